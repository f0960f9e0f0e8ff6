#pragma once
// The two hooks a context drives on the objects it holds.
//
// After a context is built, every object it holds that is an IInitializable gets
// Initialize, once, in binding order: this is where a use case subscribes to the
// entities' streams, once everything it may reach exists. When the context is torn
// down, every object that is an IDisposable gets Dispose, once, before the context
// lets go of it: this is where the subscriptions are released.
//
// An object takes part by what it is, not by the types it was bound under, so a
// binding that forgets to list IDisposable cannot leak its subscriptions.

namespace vt::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace vt::di
