#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/name_table.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace eng {

/// One typed property handle of a class under its name, with what reads and writes it on any object:
/// typed through `handle` (a `Property<Object, V>`), or as a dynamic value.
struct NamedProperty {
    const char* name;                        ///< The handle's name ("position:x").
    const std::type_info* owner;             ///< The class that has the property.
    const std::type_info* value;             ///< The type of its value.
    bool (*applies)(const Object&);          ///< Whether an object is of that class.
    const void* handle;                      ///< The handle over any object, a `Property<Object, V>`.
    Variant (*read)(const Object&);          ///< The value as a dynamic value (nil for other types).
    bool (*write)(Object&, const Variant&);  ///< Writes a dynamic value; false when it does not convert.
    Object* (*reach)(Node&);                 ///< The node itself when it has the property (for tracks).
};

namespace detail {

template <class P>
struct HandleTraits;
template <class C, class V>
struct HandleTraits<Property<C, V>> {
    using Class = C;
    using Value = V;
};
template <const auto& H>
using HandleClass = typename HandleTraits<std::remove_cvref_t<decltype(H)>>::Class;
template <const auto& H>
using HandleValue = typename HandleTraits<std::remove_cvref_t<decltype(H)>>::Value;

/// The property `name` of type `value` that `object`'s class has, or null (silently).
const NamedProperty* named_property_of(const Object& object, std::string_view name,
                                       const std::type_info& value);
/// The property `name` of `object`'s class, or null with one error line.
const NamedProperty* find_named_property(const Object& object, std::string_view name);
/// The property `name` of type `value` of `object`'s class, or null with one error line.
const NamedProperty* find_named_property(const Object& object, std::string_view name,
                                         const std::type_info& value);
/// The first property called `name` with a value of type `value`, or null with one error line.
const NamedProperty* find_named_property(std::string_view name, const std::type_info& value);

/// `v` as a V where the dynamic value has a matching kind (numbers convert among themselves).
template <class V>
std::optional<V> from_variant(const Variant& v) {
    using T = Variant::Type;
    if constexpr (std::is_same_v<V, bool>) {
        if (v.get_type() == T::Bool || v.is_number()) return v.as_bool();
    } else if constexpr (std::is_enum_v<V> || std::is_integral_v<V>) {
        if (v.is_number() || v.get_type() == T::Bool) return static_cast<V>(v.as_int());
    } else if constexpr (std::is_floating_point_v<V>) {
        if (v.is_number()) return static_cast<V>(v.as_float());
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (v.get_type() == T::String) return v.as_string();
    } else if constexpr (std::is_same_v<V, Vector2>) {
        if (v.get_type() == T::Vector2) return v.as_vector2();
    } else if constexpr (std::is_same_v<V, Vector3>) {
        if (v.get_type() == T::Vector3) return v.as_vector3();
    } else if constexpr (std::is_same_v<V, Color>) {
        if (v.get_type() == T::Color) return v.as_color();
    }
    return std::nullopt;
}
/// `value` as a dynamic value; nil for types a variant does not hold.
template <class V>
Variant to_variant(const V& value) {
    if constexpr (std::is_enum_v<V>) {
        return Variant(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_constructible_v<Variant, V> && !std::is_pointer_v<V>) {
        return Variant(value);
    } else {
        return Variant();
    }
}

// The handle H read and written on any object. An object of another class that has a property of the same
// name and type (a handle found by name alone) is served by that class's handle.
template <const auto& H>
HandleValue<H> erased_get(const Object& object) {
    using V = HandleValue<H>;
    if (const auto* owner = dynamic_cast<const HandleClass<H>*>(&object)) return H.get(*owner);
    if (const NamedProperty* other = named_property_of(object, H.name, typeid(V)))
        return static_cast<const Property<Object, V>*>(other->handle)->get(object);
    return V{};
}
template <const auto& H>
void erased_set(Object& object, const HandleValue<H>& value) {
    using V = HandleValue<H>;
    if (auto* owner = dynamic_cast<HandleClass<H>*>(&object)) return H.set(*owner, value);
    if (const NamedProperty* other = named_property_of(object, H.name, typeid(V)))
        static_cast<const Property<Object, V>*>(other->handle)->set(object, value);
}
template <const auto& H>
inline constexpr Property<Object, HandleValue<H>> erased_handle{&erased_get<H>, &erased_set<H>, H.name};

template <const auto& H>
bool applies(const Object& object) {
    return dynamic_cast<const HandleClass<H>*>(&object) != nullptr;
}
template <const auto& H>
Variant read_variant(const Object& object) {
    return to_variant(erased_get<H>(object));
}
template <const auto& H>
bool write_variant(Object& object, const Variant& value) {
    std::optional<HandleValue<H>> typed = from_variant<HandleValue<H>>(value);
    if (typed) erased_set<H>(object, *typed);
    return typed.has_value();
}
template <const auto& H>
Object* reach_having(Node& node) {
    if (applies<H>(node) || named_property_of(node, H.name, typeid(HandleValue<H>))) return &node;
    return nullptr;
}
template <const auto& H>
inline constexpr NamedProperty named_property{
    H.name,           &typeid(HandleClass<H>), &typeid(HandleValue<H>), &applies<H>, &erased_handle<H>,
    &read_variant<H>, &write_variant<H>,       &reach_having<H>};

// What a name that finds nothing reads and writes: nothing.
template <class V>
inline constexpr Property<Object, V> no_property{[](const Object&) { return V{}; }, [](Object&, const V&) {},
                                                 "(unknown property)"};

}  // namespace detail

/// Names a class's property handles for the run, so that data (an animation track, a tween, a parameter
/// a scene sets) can address a field by its name. Declare one beside the handles, once:
/// `inline const PropertyNames<prop::position, prop::position_x> node_3d_property_names;`.
template <const auto&... H>
class PropertyNames {
public:
    PropertyNames() { (NameTable<NamedProperty>::add(detail::named_property<H>), ...); }
};

/// Whether `object`'s class has a property called `name`.
bool has_property(const Object& object, std::string_view name);
/// The property `name` of `object` as a dynamic value; nil and one error line when its class has no
/// such property (or its type is not one a variant holds).
Variant get_property(const Object& object, std::string_view name);
/// Writes the property `name` of `object` from a dynamic value of a matching kind; false and one error
/// line (and no write) when the class has no such property or the value does not convert.
bool set_property(Object& object, std::string_view name, const Variant& value);

/// The property `name` of `object`'s class as a typed handle on any object; nullopt and one error line
/// when the class has no such property or it holds another type.
template <class V>
std::optional<Property<Object, V>> find_property(const Object& object, std::string_view name) {
    const NamedProperty* found = detail::find_named_property(object, name, typeid(V));
    if (!found) return std::nullopt;
    return *static_cast<const Property<Object, V>*>(found->handle);
}
/// The property called `name` holding a V, on whichever registered class has it (for data that names a
/// field before there is an object); nullopt and one error line when no class has one.
template <class V>
std::optional<Property<Object, V>> find_property(std::string_view name) {
    const NamedProperty* found = detail::find_named_property(name, typeid(V));
    if (!found) return std::nullopt;
    return *static_cast<const Property<Object, V>*>(found->handle);
}

}  // namespace eng
