#pragma once
// A sound loaded whole by an audio back end ("audio/se/door"): its key and its
// length. The back end keeps the decoded samples with it; game code holds clips as
// shared handles. A missing sound is a silent clip of length zero.

#include <memory>
#include <string>

#include "tasks/FrameScheduler.hpp"

namespace vt::audio {

struct AudioClip {
    // A device may keep its decoded samples in a clip of its own kind.
    virtual ~AudioClip() = default;

    std::string key;
    tasks::Duration length{};
    bool silent = false;  // nothing was found for the key: it plays nothing
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace vt::audio
