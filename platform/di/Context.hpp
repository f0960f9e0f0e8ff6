#pragma once
// A context holds the objects of one scope of the game (the project, or one loaded
// scene) and hands them out by type. It is the typed registry behind the
// installers: each binding names an object, or a factory that makes it, and the
// types it may be asked for; the context makes one instance per binding and drives
// the objects' Initialize and Dispose.
//
// Resolving looks at the context's own bindings first, then at each parent in the
// order given (a parent's own parents before the next parent; a context reached
// twice is looked at once). So a scene's context sees the project's objects, and
// the project never sees a scene's.
//
// Lifetime, in order:
//   1. bind (installers);
//   2. Build(): every binding's instance is made, in binding order, then every
//      object that is an IInitializable gets Initialize, in binding order. A lazy
//      build (BuildMode::Lazy, the scenes' contexts) makes only the bindings that
//      are initialisable or were already asked for; the others are made when first
//      resolved, so a presenter bound in a scene but never used is never created.
//      An object made after the build that turns out initialisable is initialised
//      as it is made;
//   3. tear-down (Dispose() or the destructor): every object that is an IDisposable
//      gets Dispose, exactly once, then every instance is released, both in the
//      reverse of the order the objects came to exist (a ready-made instance when it
//      was bound, a factory's object when its factory returned). So an object is
//      always disposed while everything it was built from still stands. For
//      factories that resolve only earlier bindings this is reverse binding order.
// A context must be torn down before each of its parents; tearing a parent down
// first is refused (Dispose() throws, the destructor aborts), because the child
// would be left resolving from a dead context.
//
// Main thread only. Contexts are neither copied nor moved: children and the signal
// bus refer to them by address.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "di/BindingId.hpp"
#include "di/Lifecycle.hpp"
#include "di/TypeName.hpp"

namespace vt::di {

class IInstaller;

// A resolve that cannot be answered: no binding, two candidates for one, a factory
// that needs its own product, or a factory that made nothing. The message names the
// type asked for.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How Build treats bindings nobody has asked for yet.
enum class BuildMode { Eager, Lazy };

class Context {
public:
    // Parents must outlive the context (enforced at their tear-down) and must not
    // be torn down already.
    explicit Context(std::string name, std::vector<Context*> parents = {});
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const std::string& Name() const { return _name; }
    // The contexts it resolves from, in the order given (empty once torn down).
    const std::vector<Context*>& Parents() const { return _parents; }

    // --- bindings ---------------------------------------------------------------
    // Binds an existing object under the listed types (each the object's class or a
    // public base of it); with no type listed, under its own class. Bindings are
    // refused once the context is built.
    //   context.BindInstance(time);                                  // as TimeEntity
    //   context.BindInstance<TimeEntity, IPausable>(time);           // as both
    //   context.BindInstance<IInitializable, IDisposable>(useCase);  // interfaces only
    template <typename... Exposed, typename Concrete>
    void BindInstance(std::shared_ptr<Concrete> instance) {
        AddBinding(MakeInstanceBinding<Concrete, Exposed...>(std::move(instance), std::nullopt));
    }
    template <typename... Exposed, typename Concrete>
    void BindInstance(std::shared_ptr<Concrete> instance, BindingId id) {
        AddBinding(MakeInstanceBinding<Concrete, Exposed...>(std::move(instance), id));
    }

    // Binds a factory, called once with this context (to resolve what the object is
    // built from) when the binding is first resolved, or at Build().
    //   context.BindFactory<IClock>([](Context& c) {
    //       return std::make_shared<Clock>(c.Resolve<IFrameSource>());
    //   });
    template <typename... Exposed, typename Factory>
    void BindFactory(Factory factory) {
        AddBinding(MakeFactoryBinding<Exposed...>(std::move(factory), std::nullopt));
    }
    template <typename... Exposed, typename Factory>
    void BindFactory(Factory factory, BindingId id) {
        AddBinding(MakeFactoryBinding<Exposed...>(std::move(factory), id));
    }

    // Runs the installer's bindings on this context.
    void Install(IInstaller& installer);

    // --- resolving ----------------------------------------------------------------
    // The one object bound as T without an id (or with `id`), from the first
    // context in lookup order that has one. Throws ResolveError when there is none,
    // or when that context holds more than one.
    template <typename T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), std::nullopt, true));
    }
    template <typename T>
    std::shared_ptr<T> Resolve(BindingId id) {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), id, true));
    }
    // As Resolve, but null when nothing is bound (two candidates still throw).
    template <typename T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), std::nullopt, false));
    }
    template <typename T>
    std::shared_ptr<T> TryResolve(BindingId id) {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), id, false));
    }
    // Every object bound as T, with or without an id: this context's in binding
    // order, then each parent's. Empty when none is bound.
    template <typename T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (Erased& object : ResolveEvery(typeid(T))) {
            all.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return all;
    }

    // --- lifecycle ----------------------------------------------------------------
    // Makes every binding's instance (in a lazy build, only those described
    // above), then initialises; once only.
    void Build(BuildMode mode = BuildMode::Eager);
    // Tears the context down (see above). A second call does nothing. An exception
    // from an object's Dispose is logged and the tear-down goes on.
    void Dispose();
    bool IsBuilt() const { return _built; }
    bool IsTornDown() const { return _tornDown; }

    // Expires when the context is torn down. Lets a holder that may outlive the
    // context (the signal bus's routes) tell whether its objects are still there.
    std::weak_ptr<const void> LifetimeToken() const { return _lifetime; }

private:
    using Erased = std::shared_ptr<void>;
    using Cast = Erased (*)(const Erased& concrete);
    using Factory = std::function<Erased(Context&)>;

    struct Exposure {
        std::type_index type;
        Cast cast;
    };

    enum class State { Pending, Creating, Created };

    struct Binding {
        std::type_index concreteType = typeid(void);
        std::vector<Exposure> exposures;
        std::optional<BindingId> id;
        Factory factory;
        Erased instance;
        IInitializable* (*asInitializable)(const Erased&) = nullptr;
        IDisposable* (*asDisposable)(const Erased&) = nullptr;
        State state = State::Pending;
        // Known from the bound class to take part in Initialize.
        bool initializable = false;
    };

    template <typename Concrete, typename As>
    static Erased CastTo(const Erased& concrete) {
        return Erased(concrete, static_cast<As*>(static_cast<Concrete*>(concrete.get())));
    }
    // The object as a lifecycle hook, or null. Asked of the object itself, not of the
    // type the binding knows it by: a factory may hand out a disposable by interface.
    template <typename Concrete, typename Hook>
    static Hook* HookOf(const Erased& concrete) {
        return dynamic_cast<Hook*>(static_cast<Concrete*>(concrete.get()));
    }

    template <typename Concrete, typename... Exposed>
    static Binding MakeBinding(std::optional<BindingId> id) {
        static_assert(std::is_class_v<Concrete> && !std::is_const_v<Concrete>,
                      "bind objects of a (non-const) class type");
        static_assert((std::is_convertible_v<Concrete*, Exposed*> && ...),
                      "each type a binding is exposed as must be the object's class or a public "
                      "base of it");
        Binding binding;
        binding.concreteType = typeid(Concrete);
        binding.id = id;
        if constexpr (sizeof...(Exposed) == 0) {
            binding.exposures.push_back({typeid(Concrete), &CastTo<Concrete, Concrete>});
        } else {
            (binding.exposures.push_back({typeid(Exposed), &CastTo<Concrete, Exposed>}), ...);
        }
        binding.initializable = std::is_base_of_v<IInitializable, Concrete>;
        if constexpr (std::is_polymorphic_v<Concrete>) {
            binding.asInitializable = &HookOf<Concrete, IInitializable>;
            binding.asDisposable = &HookOf<Concrete, IDisposable>;
        }
        return binding;
    }

    template <typename Concrete, typename... Exposed>
    static Binding MakeInstanceBinding(std::shared_ptr<Concrete> instance,
                                       std::optional<BindingId> id) {
        Binding binding = MakeBinding<Concrete, Exposed...>(id);
        if (instance == nullptr) {
            throw std::invalid_argument("A null " + TypeName<Concrete>() +
                                        " cannot be bound; bind a factory to make it later");
        }
        binding.instance = std::move(instance);
        binding.state = State::Created;
        return binding;
    }

    template <typename... Exposed, typename FactoryFunction>
    static Binding MakeFactoryBinding(FactoryFunction factory, std::optional<BindingId> id) {
        using Product = std::invoke_result_t<FactoryFunction&, Context&>;
        using Concrete = typename Product::element_type;
        static_assert(std::is_same_v<Product, std::shared_ptr<Concrete>>,
                      "a factory takes the context and returns a std::shared_ptr");
        Binding binding = MakeBinding<Concrete, Exposed...>(id);
        binding.factory = [make = std::move(factory)](Context& context) -> Erased {
            return make(context);
        };
        return binding;
    }

    void AddBinding(Binding binding);
    Erased ResolveOne(std::type_index type, const std::optional<BindingId>& id, bool required);
    std::vector<Erased> ResolveEvery(std::type_index type);
    // The object of binding `index` seen as `type`, made if need be.
    Erased Expose(std::size_t index, std::type_index type);
    void Create(std::size_t index);
    void ThrowIfTornDown(const char* action) const;
    std::string LookupNames() const;

    std::string _name;
    std::vector<Context*> _parents;
    // This context, then every ancestor once, in lookup order.
    std::vector<Context*> _lookupOrder;
    std::vector<Context*> _children;

    // A deque keeps each binding in place while a factory adds more.
    std::deque<Binding> _bindings;
    // For each type, the bindings exposed as it (indices, in binding order).
    std::unordered_map<std::type_index, std::vector<std::size_t>> _index;
    // Indices of made bindings, in the order their instances came to exist.
    std::vector<std::size_t> _created;
    // Objects that had Initialize; one object bound twice is initialised once.
    std::unordered_set<IInitializable*> _initialised;

    std::shared_ptr<const void> _lifetime;
    bool _built = false;
    bool _initialisedAll = false;  // the build's Initialize pass has begun
    bool _tornDown = false;
};

}  // namespace vt::di
