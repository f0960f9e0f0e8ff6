#pragma once
// The settings screen's support link: opens, in the system browser, the
// support page of the current language (the text `SupportUrl` of the text
// table, so each language leads to its own page).

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"

namespace vt::engine {
class IUrlOpener;
}

namespace vt {

class SupportButton final : public engine::Component {
public:
    void Construct(std::shared_ptr<engine::IUrlOpener> urlOpener) { _urlOpener = std::move(urlOpener); }
    void OnClick();

    static void Describe(engine::ComponentType<SupportButton>& type);

private:
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
};

}  // namespace vt
