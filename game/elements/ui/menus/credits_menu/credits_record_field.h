#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"

/// A field of a credits record that a column of the imported tables can name: a text, a colour (written
/// as "#rrggbb") or a picture (named by a resource path).
template <class R>
struct CreditsRecordField {
    std::string_view name;
    std::variant<std::string R::*, eng::Color R::*, std::shared_ptr<eng::Texture2D> R::*> member;
};

/// Writes `value` into the field `column` names, through the record class's table of fields. A column
/// starting with "@" gives the path of the resource the field takes. A column naming no field, a value the
/// field cannot take or a path that does not load logs one failure line naming the column and leaves the
/// record unchanged; false then.
template <class R>
bool apply_credits_column(R& record, std::span<const CreditsRecordField<R>> fields, std::string_view column,
                          const std::string& value) {
    const bool is_resource = column.starts_with('@');
    const std::string_view name = is_resource ? column.substr(1) : column;
    const auto fail = [&](std::string_view why) {
        eng::push_error(eng::str("[Credits Info Reimport] Column '", column, "' ", why));
        return false;
    };
    const CreditsRecordField<R>* field = nullptr;
    for (const CreditsRecordField<R>& f : fields)
        if (f.name == name) field = &f;
    if (!field) return fail("names no field");
    if (auto* picture = std::get_if<std::shared_ptr<eng::Texture2D> R::*>(&field->member)) {
        if (!is_resource) return fail("needs a resource path");
        if (!eng::ResourceLoader::exists(value)) return fail(eng::str("cannot load '", value, "'"));
        auto texture = eng::load<eng::Texture2D>(value);
        if (!texture) return fail(eng::str("cannot load '", value, "' as a picture"));
        record.*(*picture) = std::move(texture);
        return true;
    }
    if (is_resource) return fail("takes no resource");
    if (auto* text = std::get_if<std::string R::*>(&field->member)) {
        record.*(*text) = value;
        return true;
    }
    const std::optional<eng::Color> color = eng::Color::from_html(value);
    if (!color) return fail(eng::str("cannot read '", value, "' as a colour"));
    record.*std::get<eng::Color R::*>(field->member) = *color;
    return true;
}
