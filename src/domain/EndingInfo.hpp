#pragma once
// One row of the ending table ("EndingInfo"): an ending's event key, its
// comment in Japanese and English, and the figure shown with it. All four are
// texts; the repositories parse the key and the figure name.
//
// A plain record, equal when all four texts are. JSON: {"EventKey", "Comment",
// "English", "EndingFigure"}, read through the constructor.

#include <string>
#include <utility>

namespace vt {

struct EndingInfo {
    EndingInfo() = default;
    EndingInfo(std::string eventKey, std::string comment, std::string english,
               std::string endingFigure)
        : EventKey(std::move(eventKey)),
          Comment(std::move(comment)),
          English(std::move(english)),
          EndingFigure(std::move(endingFigure)) {}

    friend bool operator==(const EndingInfo&, const EndingInfo&) = default;

    // The ending's `EventKey` name.
    std::string EventKey;
    std::string Comment;
    std::string English;
    // The name of an `EndingFigure` member.
    std::string EndingFigure;
};

}  // namespace vt
