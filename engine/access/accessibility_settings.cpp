/*
 * Converts the accessibility settings to compact JSON and back. Reading starts from a default
 * object and overwrites a field only when its key holds a usable value, so partial or damaged
 * input still yields complete settings. Clamping comes last, which keeps out-of-range stored
 * numbers from reaching callers. The key names in the writer and the reader must match, or a
 * setting silently returns to its default.
 */
#include "engine/access/accessibility_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

std::string color_text(Color color) {
    return "#" + color.to_html(true);
}

// The type check comes before `get`, which would throw on a mismatch; a missing or mistyped key
// leaves `value` untouched.
void read(const Json& object, const char* key, bool& value) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) value = it->get<bool>();
}

void read(const Json& object, const char* key, float& value) {
    auto it = object.find(key);
    // Integers count as numbers too, so a stored 1 is read as 1.0.
    if (it != object.end() && it->is_number()) value = it->get<float>();
}

void read(const Json& object, const char* key, Color& value) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return;
    // A string that does not parse as a colour also keeps the value already there.
    if (std::optional<Color> color = Color::from_html(it->get_ref<const std::string&>())) value = *color;
}

}  // namespace

std::string AccessibilitySettings::to_text() const {
    Json groups = Json::object();
    for (const auto& [name, color] : high_contrast.group_colors) groups[name] = color_text(color);
    // Each inner pair starts with a string, which makes the library build an object instead of an
    // array.
    Json json = {
        {"tts_enabled", tts_enabled},
        {"tts_dialogues_enabled", tts_dialogues_enabled},
        {"tts_speed", tts_speed},
        {"tts_volume", tts_volume},
        {"tts_dialogue_speed", tts_dialogue_speed},
        {"tts_dialogue_volume", tts_dialogue_volume},
        {"high_contrast_enabled", high_contrast.enabled},
        {"high_contrast_background_visibility", high_contrast.background_visibility},
        {"high_contrast_groups", groups},
        {"font_size_ratio", font_size_ratio},
        {"font_color_default", color_text(font_color_default)},
        {"font_color_highlight", color_text(font_color_highlight)},
        {"bbcode_removed_tags", bbcode_removed_tags},
    };
    // Invalid UTF-8 in a tag name is written as the replacement character; the default handler
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

AccessibilitySettings AccessibilitySettings::from_text(std::string_view text) {
    AccessibilitySettings settings;
    if (text.empty()) return settings;
    // With exceptions off, malformed text gives a discarded value, which fails the object check
    // below just as a valid array or number does.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        push_warning("[ACCESSIBILITY] The stored settings cannot be read; the defaults apply");
        return settings;
    }
    read(json, "tts_enabled", settings.tts_enabled);
    read(json, "tts_dialogues_enabled", settings.tts_dialogues_enabled);
    read(json, "tts_speed", settings.tts_speed);
    read(json, "tts_volume", settings.tts_volume);
    read(json, "tts_dialogue_speed", settings.tts_dialogue_speed);
    read(json, "tts_dialogue_volume", settings.tts_dialogue_volume);
    read(json, "high_contrast_enabled", settings.high_contrast.enabled);
    read(json, "high_contrast_background_visibility", settings.high_contrast.background_visibility);
    // The loop walks the default groups, not the stored ones, so unknown names are ignored, absent
    // groups keep their colour and the list order stays fixed.
    if (auto groups = json.find("high_contrast_groups"); groups != json.end() && groups->is_object())
        for (auto& [name, color] : settings.high_contrast.group_colors) read(*groups, name.c_str(), color);
    read(json, "font_size_ratio", settings.font_size_ratio);
    read(json, "font_color_default", settings.font_color_default);
    read(json, "font_color_highlight", settings.font_color_highlight);
    if (auto tags = json.find("bbcode_removed_tags"); tags != json.end() && tags->is_array())
        for (const Json& tag : *tags)
            if (tag.is_string()) settings.bbcode_removed_tags.push_back(tag.get<std::string>());
    settings.clamp();
    return settings;
}

void AccessibilitySettings::clamp() {
    tts_speed = std::clamp(tts_speed, SPEED_MIN, SPEED_MAX);
    tts_dialogue_speed = std::clamp(tts_dialogue_speed, SPEED_MIN, SPEED_MAX);
    tts_volume = std::clamp(tts_volume, 0.0f, 1.0f);
    tts_dialogue_volume = std::clamp(tts_dialogue_volume, 0.0f, 1.0f);
    high_contrast.background_visibility = std::clamp(high_contrast.background_visibility, 0.0f, 1.0f);
    font_size_ratio = std::clamp(font_size_ratio, FONT_RATIO_MIN, FONT_RATIO_MAX);
}

}  // namespace eng
