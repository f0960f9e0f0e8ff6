#pragma once
// The image effects of the camera on the same object. It holds its own copy of
// the profile named in the scene ("fx/Event" reads fx/Event.profile.json), so a
// story event can switch bloom or the vignette on for this camera without
// touching the file or any other camera. With no profile, or a bad one, every
// effect is off.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/PostProcessProfile.hpp"

namespace vt::engine {

class PostProcessVolume : public Component {
public:
    template <class Type>
    static void Describe(Type& type) {
        type.Field("profile", &PostProcessVolume::_profileKey);
    }

    const std::string& ProfileKey() const { return _profileKey; }
    // The volume's own copy: changes show from the next frame drawn.
    PostProcessProfile& Profile() { return _profile; }
    const PostProcessProfile& Profile() const { return _profile; }
    void SetProfile(PostProcessProfile profile) { _profile = profile; }

protected:
    void OnCreate() override;

private:
    std::string _profileKey;
    PostProcessProfile _profile;
};

}  // namespace vt::engine
