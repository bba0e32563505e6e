/*
 * Stores named parameters in a vector searched from the front, and gives some names a default
 * role. `set` keeps each name once, so a lookup has at most one match.
 */
#include "engine/render/shader_params.h"

#include <algorithm>
#include <array>
#include <utility>

namespace eng {

namespace {

// Names match exactly, case included: "Cutoff" has a role here, "cutoff" has none. The array's
// size must grow with the list.
constexpr std::array<std::pair<std::string_view, ShaderRole>, 12> kDefaultRoles{{
    {"albedo", ShaderRole::Albedo},
    {"albedo_color", ShaderRole::Albedo},
    {"Light", ShaderRole::Tint},
    {"Light2", ShaderRole::Tint},
    {"alpha", ShaderRole::Alpha},
    {"transparency", ShaderRole::Transparency},
    {"Transparency", ShaderRole::Transparency},
    {"cut_off", ShaderRole::CutOff},
    {"Cutoff", ShaderRole::CutOff},
    {"emission", ShaderRole::Emission},
    {"emission_energy", ShaderRole::EmissionEnergy},
    {"emission_energy_multiplier", ShaderRole::EmissionEnergy},
}};

}  // namespace

ShaderRole default_shader_role(std::string_view name) {
    for (const auto& [known, role] : kDefaultRoles)
        if (known == name) return role;
    return ShaderRole::None;
}

void ShaderParams::set(std::string_view name, ShaderValue value) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    // Overwriting in place keeps the entry's position. Equality compares positions too, so the
    // same values first set in another order compare unequal.
    if (it != _entries.end())
        it->value = value;
    else
        _entries.push_back({std::string(name), value});
}

void ShaderParams::erase(std::string_view name) {
    std::erase_if(_entries, [&](const Entry& e) { return e.name == name; });
}

// The pointer leads into the vector, so adding or erasing a parameter can leave it dangling.
const ShaderValue* ShaderParams::find(std::string_view name) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &it->value;
}

}  // namespace eng
