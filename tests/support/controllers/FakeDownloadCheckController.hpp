#pragma once
// A recording fake of the download prompt's confirm button.

#include "support/controllers/FakeTapController.hpp"
#include "usecases/ports/controllers/IDownloadCheckController.hpp"

namespace vt::fakes {

using FakeDownloadCheckController = FakeTapController<IDownloadCheckController>;

}  // namespace vt::fakes
