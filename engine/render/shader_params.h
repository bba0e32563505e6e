#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace eng {

/// Named shader parameters (floats and colours): a shader material's own, or one instance's overrides.
/// The names the shaders know: "albedo" and "emission" (colours), "alpha", "transparency", "cut_off" and
/// "emission_energy" (floats).
class ShaderParams {
public:
    /// Sets a float parameter (replacing a colour of the same name).
    void set_float(std::string_view name, float value);
    /// Sets a colour parameter (replacing a float of the same name).
    void set_color(std::string_view name, Color value);
    /// Forgets a parameter.
    void erase(std::string_view name);
    /// The float of that name, if set as a float.
    std::optional<float> find_float(std::string_view name) const;
    /// The colour of that name, if set as a colour.
    std::optional<Color> find_color(std::string_view name) const;
    /// Whether nothing is set.
    bool is_empty() const { return _entries.empty(); }

    bool operator==(const ShaderParams&) const = default;

private:
    struct Entry {
        std::string name;
        bool is_color = false;
        float number = 0.0f;
        Color color;
        bool operator==(const Entry&) const = default;
    };
    Entry& slot(std::string_view name);
    const Entry* find(std::string_view name) const;

    std::vector<Entry> _entries;
};

}  // namespace eng
