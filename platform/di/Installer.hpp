#pragma once
// An installer binds one area's objects into a context: the project-wide one binds
// the entities and the signal bus, each scene's binds that scene's rules. Installers
// are plain explicit code, one Bind call per object, run before the context is built.

namespace vt::di {

class Context;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Context& context) = 0;
};

}  // namespace vt::di
