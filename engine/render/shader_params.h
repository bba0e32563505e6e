#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace eng {

/// The value of a shader parameter.
using ShaderValue = std::variant<float, Vector2, Vector3, Color>;

/// What a named parameter does to the drawn surface. Parameters without a role are kept for callers only.
enum class ShaderRole : std::uint8_t {
    None,            ///< drawn by nothing
    Albedo,          ///< a colour that replaces the base colour
    Tint,            ///< a colour that multiplies the base colour, alpha included
    Alpha,           ///< a float that multiplies the opacity
    Transparency,    ///< a float: 0 leaves the opacity, 1 makes the surface invisible
    CutOff,          ///< a float: fragments with less alpha are dropped
    Emission,        ///< a colour given off as light
    EmissionEnergy,  ///< a float that multiplies the emission
};

/// The role every material gives a parameter name unless it maps the name itself: "albedo" and
/// "albedo_color" (Albedo), "Light" and "Light2" (Tint), "alpha" (Alpha), "transparency" and
/// "Transparency" (Transparency), "cut_off" and "Cutoff" (CutOff), "emission" (Emission),
/// "emission_energy" and "emission_energy_multiplier" (EmissionEnergy). "InstanceAlpha" fades only the
/// materials that map it (the pressable hint's overlay), never the surfaces under them.
ShaderRole default_shader_role(std::string_view name);

/// Named shader parameters of any name: a shader material's own, or one instance's overrides.
class ShaderParams {
public:
    /// One parameter.
    struct Entry {
        std::string name;
        ShaderValue value;
        bool operator==(const Entry&) const = default;
    };

    /// Sets a parameter (replacing any value of that name, whatever its kind).
    void set(std::string_view name, ShaderValue value);
    /// Forgets a parameter.
    void erase(std::string_view name);
    /// The value of that name, or null.
    const ShaderValue* find(std::string_view name) const;
    /// The value of that name if it is a `T`.
    template <class T>
    std::optional<T> get(std::string_view name) const {
        const ShaderValue* value = find(name);
        const T* typed = value ? std::get_if<T>(value) : nullptr;
        return typed ? std::optional<T>(*typed) : std::nullopt;
    }
    /// Every parameter, in the order first set.
    const std::vector<Entry>& get_entries() const { return _entries; }
    /// Whether nothing is set.
    bool is_empty() const { return _entries.empty(); }

    bool operator==(const ShaderParams&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace eng
