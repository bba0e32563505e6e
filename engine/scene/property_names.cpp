/*
 * Finds properties by name in the shared name table and turns failed lookups into error lines. The
 * typed finders hand back an entry only when its value type matches, while get_property and
 * set_property go through the entry's read and write functions, which convert to and from Variant.
 */
#include "engine/scene/property_names.h"

#include "engine/core/log.h"
#include "engine/core/name_table.h"
#include "engine/core/str.h"

namespace eng {

namespace {

using Names = NameTable<NamedProperty>;

void report_unknown(const Object& object, std::string_view name) {
    push_error(str("[Property] ", type_name_of(typeid(object)), " has no property '", name, "'"));
}

void report_type(const Object& object, const NamedProperty& p, const std::type_info& wanted) {
    push_error(str("[Property] ", type_name_of(typeid(object)), "'s property '", p.name, "' holds ",
                   type_name_of(*p.value), ", not ", type_name_of(wanted)));
}

}  // namespace

namespace detail {

const NamedProperty* named_property_of(const Object& object, std::string_view name,
                                       const std::type_info& value) {
    const NamedProperty* p = Names::of(object, name);
    // A wrong type gives null just as a missing name does, without an error; erased_get and
    // erased_set then fall back to a default value or no write.
    return p && *p->value == value ? p : nullptr;
}

const NamedProperty* find_named_property(const Object& object, std::string_view name) {
    const NamedProperty* p = Names::of(object, name);
    if (!p) report_unknown(object, name);
    return p;
}

const NamedProperty* find_named_property(const Object& object, std::string_view name,
                                         const std::type_info& value) {
    // An unknown name is already reported by this call, so only a type mismatch is left to report
    // below and each failure gives one line.
    const NamedProperty* p = find_named_property(object, name);
    // The types must be identical: asking for a double where the property holds a float fails,
    // because find_property casts the untyped handle to Property<Object, V>.
    if (p && *p->value != value) {
        report_type(object, *p, value);
        return nullptr;
    }
    return p;
}

const NamedProperty* find_named_property(std::string_view name, const std::type_info& value) {
    // No object narrows the search, so the first entry of the right type wins, whichever class it
    // belongs to.
    for (const NamedProperty* p : Names::called(name))
        if (*p->value == value) return p;
    push_error(str("[Property] no class has a property '", name, "' holding ", type_name_of(value)));
    return nullptr;
}

}  // namespace detail

bool has_property(const Object& object, std::string_view name) {
    return Names::of(object, name) != nullptr;
}

Variant get_property(const Object& object, std::string_view name) {
    const NamedProperty* p = detail::find_named_property(object, name);
    if (!p) return Variant();
    Variant value = p->read(object);
    // Nil is what to_variant gives for a type it cannot convert, such as a pointer.
    if (value.is_nil())
        push_error(str("[Property] ", type_name_of(typeid(object)), "'s property '", name, "' holds ",
                       type_name_of(*p->value), ", which is no dynamic value"));
    return value;
}

bool set_property(Object& object, std::string_view name, const Variant& value) {
    const NamedProperty* p = detail::find_named_property(object, name);
    if (!p) return false;
    // Where from_variant finds no matching kind the object stays untouched: an integer goes into a
    // float property, a string does not.
    if (p->write(object, value)) return true;
    push_error(str("[Property] ", type_name_of(typeid(object)), "'s property '", name, "' holds ",
                   type_name_of(*p->value), ": a ", Variant::type_name(value.get_type()),
                   " cannot be written to it"));
    return false;
}

}  // namespace eng
