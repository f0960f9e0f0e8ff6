/*
 * Records what a component type offers as type-erased closures in a ComponentTypeInfo, so that
 * callers can work with a plain Component. Ports, fields and handlers are appended, the inject
 * function is set, and each call returns the builder for chaining. The typed work, such as picking
 * a codec or a way to resolve a parameter, is settled at compile time. The closures cast down to T
 * without a check, so an entry may be used only with components of its own type.
 */
#pragma once
// The builder a component type describes itself through, in a static member that
// sees its private fields (the registry is explicit; there is no reflection):
//
//   static void Describe(engine::ComponentType<SideMenuView>& type) {
//       type.Exposes<ISideMenuView>()
//           .Field("button", &SideMenuView::_button)
//           .Handler<&SideMenuView::OnOpen>("OnOpen")
//           .Inject<&SideMenuView::Construct>();
//   }
//
// Inject<&F> deduces F's parameters: a std::shared_ptr<T> is Resolve<T>() of the
// scene's context, a std::vector<std::shared_ptr<T>> ResolveAll<T>(), and a
// tasks::FrameScheduler& the engine's scheduler.

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/Context.hpp"
#include "di/TypeName.hpp"
#include "engine/core/ComponentTypeInfo.hpp"
#include "engine/core/EngineServices.hpp"
#include "engine/core/FieldCodec.hpp"
#include "tasks/FrameScheduler.hpp"

namespace vt::engine {

namespace detail {

// "vt::IClockView" -> "IClockView".
std::string ShortTypeName(const std::string& name);

// Declared without a body, so an Inject method with a parameter of a kind not specialized below
// fails to compile instead of failing when a scene loads.
template <class P>
struct Injected;
template <class T>
struct Injected<std::shared_ptr<T>> {
    static std::shared_ptr<T> Get(di::Context& context, EngineServices&) {
        return context.Resolve<T>();
    }
};
template <class T>
struct Injected<std::vector<std::shared_ptr<T>>> {
    static std::vector<std::shared_ptr<T>> Get(di::Context& context, EngineServices&) {
        return context.ResolveAll<T>();
    }
};
template <>
struct Injected<tasks::FrameScheduler&> {
    static tasks::FrameScheduler& Get(di::Context&, EngineServices& services) {
        return services.Scheduler();
    }
};

// Picks the specialization for a parameter type. A mutable lvalue reference is kept, so
// tasks::FrameScheduler& matches as written; otherwise const and the reference are dropped, so a
// const std::shared_ptr<T>& is resolved as std::shared_ptr<T>.
template <class P>
using InjectedOf = Injected<std::conditional_t<std::is_lvalue_reference_v<P> &&
                                                   !std::is_const_v<std::remove_reference_t<P>>,
                                               P, std::remove_cvref_t<P>>>;

// Gives a handler the type it declares, whatever the caller sent. Bool and float convert both
// ways: 0.5 reaches a bool handler as true, and true reaches a float handler as 1.0. Other
// mismatches give false, 0 or an empty string without an error, so a wrongly wired handler still
// runs.
template <class Arg>
Arg HandlerArgAs(const HandlerArg& argument) {
    using Plain = std::remove_cvref_t<Arg>;
    if constexpr (std::is_same_v<Plain, bool>) {
        if (const bool* value = std::get_if<bool>(&argument)) {
            return *value;
        }
        if (const float* value = std::get_if<float>(&argument)) {
            return *value != 0;
        }
        return false;
    } else if constexpr (std::is_same_v<Plain, float>) {
        if (const float* value = std::get_if<float>(&argument)) {
            return *value;
        }
        if (const bool* value = std::get_if<bool>(&argument)) {
            return *value ? 1.0F : 0.0F;
        }
        return 0.0F;
    } else {
        static_assert(std::is_same_v<Plain, std::string>, "a handler takes a bool, float or string");
        if (const std::string* value = std::get_if<std::string>(&argument)) {
            return *value;
        }
        return std::string();
    }
}

// Takes a member function pointer apart into its parameter types. It matches non-const methods; a
// const handler or Inject method finds no definition and does not compile.
template <auto Method>
struct MethodTraits;
template <class C, class R, class... P, R (C::*Method)(P...)>
struct MethodTraits<Method> {
    using Class = C;
    using Params = std::tuple<P...>;
};

}  // namespace detail

template <class T>
class ComponentType {
public:
    explicit ComponentType(ComponentTypeInfo& info) : _info(info) {}

    // The component may be bound as I ("bind": ["I..."] in the file).
    template <class I>
    ComponentType& Exposes() {
        static_assert(std::is_base_of_v<I, T>, "a component is exposed as one of its bases");
        _info.ports.push_back(PortInfo{detail::ShortTypeName(di::TypeName<I>()),
                                       [](di::Context& context, const std::shared_ptr<Component>& c) {
                                           context.BindInstance<I>(std::static_pointer_cast<T>(c));
                                       }});
        return *this;
    }

    template <class M, class... Attributes>
    ComponentType& Field(std::string name, M T::*member, Attributes... attributes) {
        FieldInfo info;
        info.name = std::move(name);
        // The codec follows from the member's type M. Describe can name a private member because
        // it belongs to the class; from then on the captured member pointer gives access.
        info.read = [member](Component& component, const nlohmann::json& value, FieldReader& reader) {
            FieldCodec<M>::Read(value, static_cast<T&>(component).*member, reader);
        };
        (info.attributes.push_back(FieldAttribute(std::move(attributes))), ...);
        _info.fields.push_back(std::move(info));
        return *this;
    }

    template <auto Method>
    ComponentType& Handler(std::string name) {
        using Params = typename detail::MethodTraits<Method>::Params;
        static_assert(std::tuple_size_v<Params> <= 1, "a handler takes at most one argument");
        HandlerInfo info;
        info.name = std::move(name);
        info.invoke = [](Component& component, const HandlerArg& argument) {
            T& self = static_cast<T&>(component);
            // A handler without parameters can be wired to an event that sends a value; the value
            // is dropped.
            if constexpr (std::tuple_size_v<Params> == 0) {
                (void)argument;
                (self.*Method)();
            } else {
                using Arg = std::tuple_element_t<0, Params>;
                (self.*Method)(detail::HandlerArgAs<Arg>(argument));
            }
        };
        _info.handlers.push_back(std::move(info));
        return *this;
    }

    template <auto Method>
    ComponentType& Inject() {
        using Params = typename detail::MethodTraits<Method>::Params;
        // This assigns, so a second Inject call replaces the first. A type that never calls it
        // leaves the function empty, and calling an empty std::function throws.
        _info.inject = [](Component& component, di::Context& context, EngineServices& services) {
            InjectWith<Method>(static_cast<T&>(component), context, services,
                               std::make_index_sequence<std::tuple_size_v<Params>>{});
        };
        return *this;
    }

private:
    // Braced initialization of the tuple evaluates left to right, an order that a plain call's
    // arguments would not have. The tuple holds pointers and vectors by value and the scheduler as
    // a reference; forwarding then moves the former into the call and passes the latter through.
    template <auto Method, std::size_t... I>
    static void InjectWith(T& self, di::Context& context, EngineServices& services,
                           std::index_sequence<I...>) {
        using Params = typename detail::MethodTraits<Method>::Params;
        // Arguments are resolved in parameter order.
        std::tuple<decltype(detail::InjectedOf<std::tuple_element_t<I, Params>>::Get(context, services))...>
            arguments{detail::InjectedOf<std::tuple_element_t<I, Params>>::Get(context, services)...};
        (self.*Method)(std::forward<decltype(std::get<I>(arguments))>(std::get<I>(arguments))...);
    }

    // Register moves the owning pointer into its map, not the info itself, so this reference stays
    // good and calls chained after Register still extend the stored type.
    ComponentTypeInfo& _info;
};

}  // namespace vt::engine
