/*
 * Looks a method up by name in the shared `NameTable` and hands it out only when its signature is
 * the one asked for.
 */
#include "engine/core/method_names.h"

#include "engine/core/log.h"
#include "engine/core/str.h"

namespace eng {

namespace detail {

const NamedMethod* find_named_method(const Object& object, std::string_view name,
                                     const std::type_info& signature) {
    const NamedMethod* method = NameTable<NamedMethod>::of(object, name);
    // `BoundMethod::bind` casts the erased handle by this signature, so a mismatch must not get
    // through.
    if (!method || *method->signature == signature) return method;
    push_error(str("[Method] ", type_name_of(typeid(object)), "'s method '", name, "' is ",
                   type_name_of(*method->signature), ", not ", type_name_of(signature)));
    return nullptr;
}

}  // namespace detail

bool has_method(const Object& object, std::string_view name) {
    return NameTable<NamedMethod>::of(object, name) != nullptr;
}

}  // namespace eng
