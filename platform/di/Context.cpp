/*
 * Finds objects by type and optional id across a context and its ancestors, and runs their
 * creation, initialisation and teardown. Bindings are added before Build and indexed under each
 * type they expose; a resolve walks the lookup order, goes through that index and makes the object
 * by its factory on first need. The order in which objects came into being is recorded, and
 * Dispose walks it backwards. Contexts hold plain pointers to their parents and children, so
 * children must be torn down first.
 */
#include "di/Context.hpp"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <unordered_set>
#include <utility>

#include "di/Installer.hpp"
#include "log/Log.hpp"

namespace vt::di {
namespace {

std::string Quoted(const std::vector<Context*>& contexts) {
    std::string names;
    for (const Context* context : contexts) {
        if (!names.empty()) {
            names += ", ";
        }
        names += "'" + context->Name() + "'";
    }
    return names;
}

// Starts with a space so that it can follow a type name directly; without an id it adds nothing.
std::string WithId(const std::optional<BindingId>& id) {
    return id ? " with id " + id->ToString() : std::string();
}

}  // namespace

// The lookup order is this context, then each parent's own order with repeats dropped: parents A
// and B over a shared root R give this, A, R, B. It is worked out once, which holds because a
// context with children refuses to be torn down. Registering with the parents comes last, so a
// rejected parent leaves no pointer to a half-made context behind.
Context::Context(std::string name, std::vector<Context*> parents)
    : _name(std::move(name)), _parents(std::move(parents)), _lifetime(std::make_shared<int>(0)) {
    for (Context* parent : _parents) {
        if (parent == nullptr) {
            throw std::invalid_argument("Context '" + _name + "' was given a null parent");
        }
        if (parent->_tornDown) {
            throw std::logic_error("Context '" + _name + "' cannot resolve from '" + parent->_name +
                                   "': that context is torn down");
        }
    }
    _lookupOrder.push_back(this);
    for (Context* parent : _parents) {
        for (Context* ancestor : parent->_lookupOrder) {
            if (std::find(_lookupOrder.begin(), _lookupOrder.end(), ancestor) ==
                _lookupOrder.end()) {
                _lookupOrder.push_back(ancestor);
            }
        }
    }
    for (Context* parent : _parents) {
        parent->_children.push_back(this);
    }
}

Context::~Context() {
    if (!_children.empty()) {
        // The children still hold this context's address and would resolve through
        // freed memory; there is no safe way on.
        log::Error("Context '{}' destroyed while its child contexts {} still stand", _name,
                   Quoted(_children));
        std::abort();
    }
    // With no children left, the one throw inside Dispose about them cannot escape this
    // destructor.
    Dispose();
}

void Context::Install(IInstaller& installer) {
    installer.InstallBindings(*this);
}

void Context::AddBinding(Binding binding) {
    ThrowIfTornDown("bind");
    if (_built) {
        throw std::logic_error("Context '" + _name + "' is already built; " +
                               DemangledName(binding.concreteType) +
                               " must be bound by its installer before Build");
    }
    // A type listed twice is one exposure, not two candidates.
    std::vector<Exposure> unique;
    for (const Exposure& exposure : binding.exposures) {
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const Exposure& seen) { return seen.type == exposure.type; })) {
            unique.push_back(exposure);
        }
    }
    binding.exposures = std::move(unique);

    const std::size_t index = _bindings.size();
    // A binding that arrives with its object counts as created now, so it is disposed in its place
    // among the others and Build only has to initialise it.
    const bool made = binding.state == State::Created;
    _bindings.push_back(std::move(binding));
    for (const Exposure& exposure : _bindings.back().exposures) {
        _index[exposure.type].push_back(index);
    }
    if (made) {
        _created.push_back(index);
    }
}

// The nearest context with a match wins. The id must be equal, so a request without an id matches
// only bindings without one, and a nearer binding with a different id does not hide an ancestor's.
Context::Erased Context::ResolveOne(std::type_index type, const std::optional<BindingId>& id,
                                    bool required) {
    ThrowIfTornDown("resolve");
    for (Context* context : _lookupOrder) {
        const auto found = context->_index.find(type);
        if (found == context->_index.end()) {
            continue;
        }
        std::optional<std::size_t> match;
        int count = 0;
        for (const std::size_t index : found->second) {
            if (context->_bindings[index].id == id) {
                ++count;
                match = index;
            }
        }
        // Ambiguity throws even for an optional request; `required` only decides what happens when
        // nothing matches.
        if (count > 1) {
            throw ResolveError(std::to_string(count) + " bindings of " + DemangledName(type) +
                               WithId(id) + " in context '" + context->_name +
                               "'; give each an id, or resolve them all");
        }
        if (match) {
            // Called on the owning context, so the factory receives the owner and not the context
            // that asked.
            return context->Expose(*match, type);
        }
    }
    if (required) {
        throw ResolveError("No binding of " + DemangledName(type) + WithId(id) + " in context '" +
                           _name + "' (looked in " + LookupNames() + ")");
    }
    return nullptr;
}

// Ids are ignored here. Results run from this context outwards, in binding order within each, and
// may be empty.
std::vector<Context::Erased> Context::ResolveEvery(std::type_index type) {
    ThrowIfTornDown("resolve");
    std::vector<Erased> all;
    for (Context* context : _lookupOrder) {
        const auto found = context->_index.find(type);
        if (found == context->_index.end()) {
            continue;
        }
        // Copied: a factory run from here may bind more of the type.
        const std::vector<std::size_t> indices = found->second;
        for (const std::size_t index : indices) {
            all.push_back(context->Expose(index, type));
        }
    }
    return all;
}

Context::Erased Context::Expose(std::size_t index, std::type_index type) {
    Binding& binding = _bindings[index];
    // An object still being made also goes to Create, which reports the cycle.
    if (binding.state != State::Created) {
        Create(index);
    }
    for (const Exposure& exposure : binding.exposures) {
        if (exposure.type == type) {
            return exposure.cast(binding.instance);
        }
    }
    return nullptr;  // not reached: the index lists the binding under this type
}

void Context::Create(std::size_t index) {
    Binding& binding = _bindings[index];
    if (binding.state == State::Creating) {
        throw ResolveError("Circular dependency: making " + DemangledName(binding.concreteType) +
                           WithId(binding.id) + " in context '" + _name +
                           "' needs that same object");
    }
    // Set before the factory runs so that re-entry shows: if A needs B and B needs A, the second
    // Create of A finds Creating and throws.
    binding.state = State::Creating;
    Erased made;
    try {
        made = binding.factory(*this);
    } catch (...) {
        // Back to Pending, so a later resolve tries again instead of reporting a false cycle.
        binding.state = State::Pending;
        throw;
    }
    if (made == nullptr) {
        binding.state = State::Pending;
        throw ResolveError("The factory of " + DemangledName(binding.concreteType) +
                           WithId(binding.id) + " in context '" + _name + "' made no object");
    }
    binding.instance = std::move(made);
    binding.state = State::Created;
    // The factory is not needed again; drop what it captured.
    binding.factory = nullptr;
    // Recorded after the factory returns, so whatever it resolved on the way stands earlier in the
    // list and is disposed later.
    _created.push_back(index);
    if (_initialisedAll && binding.asInitializable != nullptr) {
        // Made lazily after the build: it missed the build's Initialize.
        IInitializable* object = binding.asInitializable(binding.instance);
        if (object != nullptr && _initialised.insert(object).second) {
            object->Initialize();
        }
    }
}

// Works in two passes, first making objects and then initialising them in binding order, so an
// Initialize can count on the whole first pass being done. Outside Eager mode only the
// initializable bindings are made here.
void Context::Build(BuildMode mode) {
    ThrowIfTornDown("build");
    if (_built) {
        throw std::logic_error("Context '" + _name + "' is built twice");
    }
    // Set first, so a factory run by this build can no longer add bindings to this context.
    _built = true;
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        Binding& binding = _bindings[index];
        // Given ready-made, or already made as a dependency of an earlier binding.
        if (binding.state == State::Created) {
            continue;
        }
        if (mode == BuildMode::Eager || binding.initializable) {
            Create(index);
        }
    }
    // From here an object made on demand is initialised as it is made.
    _initialisedAll = true;
    for (Binding& binding : _bindings) {
        if (binding.asInitializable == nullptr || binding.state != State::Created) {
            continue;
        }
        IInitializable* object = binding.asInitializable(binding.instance);
        // The set keeps one object behind two bindings from being initialised twice, and skips
        // those Create initialised during an earlier Initialize in this loop.
        if (object != nullptr && _initialised.insert(object).second) {
            object->Initialize();
        }
    }
}

void Context::Dispose() {
    if (_tornDown) {
        return;
    }
    if (!_children.empty()) {
        throw std::logic_error("Context '" + _name + "' cannot be torn down while its child " +
                               "contexts " + Quoted(_children) + " still stand");
    }
    // Set before any object is disposed, so a Dispose that tries to resolve from here gets an
    // error instead of a half-dismantled context.
    _tornDown = true;
    _lifetime.reset();
    for (Context* parent : _parents) {
        // Unlinking lets the parents be torn down in turn.
        std::erase(parent->_children, this);
    }
    _parents.clear();
    _lookupOrder.clear();

    std::unordered_set<IDisposable*> disposed;
    // Newest first, so an object is disposed before the dependencies its factory resolved.
    for (auto index = _created.rbegin(); index != _created.rend(); ++index) {
        Binding& binding = _bindings[*index];
        if (binding.asDisposable == nullptr) {
            continue;
        }
        IDisposable* object = binding.asDisposable(binding.instance);
        if (object == nullptr || !disposed.insert(object).second) {
            continue;
        }
        // A failure is logged and the loop goes on, so one bad object does not keep the rest from
        // being disposed.
        try {
            object->Dispose();
        } catch (const std::exception& error) {
            log::Error("Disposing {} in context '{}' failed: {}",
                       DemangledName(binding.concreteType), _name, error.what());
        } catch (...) {
            log::Error("Disposing {} in context '{}' failed with an unknown exception",
                       DemangledName(binding.concreteType), _name);
        }
    }
    // A separate pass, so every instance is still held while the Dispose calls run. Releasing by
    // hand keeps the reverse order, which clearing the bindings would not promise.
    for (auto index = _created.rbegin(); index != _created.rend(); ++index) {
        _bindings[*index].instance.reset();
    }
    _created.clear();
    _initialised.clear();
    _index.clear();
    _bindings.clear();
}

void Context::ThrowIfTornDown(const char* action) const {
    if (_tornDown) {
        throw std::logic_error(std::string("Cannot ") + action + " in context '" + _name +
                               "': it is torn down");
    }
}

std::string Context::LookupNames() const {
    return Quoted(_lookupOrder);
}

}  // namespace vt::di
