#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

/// A start-up prompt of the developer manager: its texts, when to show it, and the days on which it may be
/// shown at all.
class PromptInfo : public eng::ResourceClones<PromptInfo> {
public:
    /// When the developer manager shows the prompt.
    enum class WhenToShow { Manually, Always, OnceIfFirstPlay, OnceIfVersionChanged, Once, Cooldown };

    std::string prompt_id;
    std::string title = "Prompt Title";
    std::string text = "Prompt Text";
    WhenToShow when_to_show = WhenToShow::Manually;
    double cooldown_hours = 24.0;  ///< used with `Cooldown`
    std::shared_ptr<eng::Texture2D> icon;

    /// The first day the prompt may be shown ("d/m/y", "y-m-d" or "yyyymmdd"; empty for no bound).
    const std::string& get_good_since() const { return _good_since; }
    void set_good_since(std::string date);
    /// The last day the prompt may be shown, in the same forms.
    const std::string& get_good_until() const { return _good_until; }
    void set_good_until(std::string date);
    /// Three lines for the editor: both bounds in Unix seconds (-1 when absent) and today's answer.
    const std::string& get_validate() const { return _validate; }

    /// Whether the current UTC time lies inside the window of days.
    bool is_good_for_today() const;

    /// The Unix second at which the day of `date` begins (or, with `end_of_day`, its last second), UTC; none
    /// for a text that names no day.
    static std::optional<std::int64_t> bound_of(std::string_view date, bool end_of_day);

private:
    void refresh_validate();

    std::string _good_since;
    std::string _good_until;
    std::string _validate;
};
