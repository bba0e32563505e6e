#include "engine/render/shader_params.h"

#include <algorithm>

namespace eng {

ShaderParams::Entry& ShaderParams::slot(std::string_view name) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != _entries.end()) return *it;
    _entries.push_back({std::string(name)});
    return _entries.back();
}

const ShaderParams::Entry* ShaderParams::find(std::string_view name) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

void ShaderParams::set_float(std::string_view name, float value) {
    Entry& e = slot(name);
    e.is_color = false;
    e.number = value;
}

void ShaderParams::set_color(std::string_view name, Color value) {
    Entry& e = slot(name);
    e.is_color = true;
    e.color = value;
}

void ShaderParams::erase(std::string_view name) {
    std::erase_if(_entries, [&](const Entry& e) { return e.name == name; });
}

std::optional<float> ShaderParams::find_float(std::string_view name) const {
    const Entry* e = find(name);
    if (!e || e->is_color) return std::nullopt;
    return e->number;
}

std::optional<Color> ShaderParams::find_color(std::string_view name) const {
    const Entry* e = find(name);
    if (!e || !e->is_color) return std::nullopt;
    return e->color;
}

}  // namespace eng
