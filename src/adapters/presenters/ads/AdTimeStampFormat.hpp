#pragma once
// The text form of an advert watch stamp in the settings store: the local date
// and time of the reward as "MM/dd/yyyy HH:mm:ss" (3 May 2024 at 14:03:09 is
// "05/03/2024 14:03:09"), the form the stored stamps of earlier builds have.

#include <optional>
#include <string>
#include <string_view>

#include "usecases/ports/PortTypes.hpp"

namespace vt {

class AdTimeStampFormat {
public:
    static std::string Format(LocalDateTime stamp);
    // The time a stamp names; none for any other text (a hand-edited file),
    // impossible calendar dates included.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // The stamp of a key that holds nothing: 1 January of the year 1, 00:00:00.
    static std::string NeverWatched() { return "01/01/0001 00:00:00"; }
};

}  // namespace vt
