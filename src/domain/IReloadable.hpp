#pragma once
// How the load and reset flows replace the contents of a shared entity without
// replacing the instance, so that every subscription made to its streams
// survives a load or a return to the title.
//
// `Reload` copies state from a throw-away source built by the caller (a fresh
// default instance, or one built from a save slot). It does nothing when the
// source is null or is not of the receiver's own class.

namespace vt {

class IReloadable {
public:
    virtual ~IReloadable() = default;
    virtual void Reload(const IReloadable* instance) = 0;

protected:
    // The source as the receiver's own class, or null when it is none.
    template <typename Self>
    static const Self* SourceAs(const IReloadable* instance) {
        return dynamic_cast<const Self*>(instance);
    }
};

}  // namespace vt
