#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

class LevelInfo;

/// A star that a level can award (listed in the level description's `star_list`). The resource holds
/// the design values; whether the star is won is stored per save slot through `LevelProgress`.
class StarInfo : public eng::ResourceClones<StarInfo> {
public:
    /// What wins the star.
    enum class StarType { LevelComplete, TargetTime, TargetScore };

    /// The icons of won and not won stars, and of score targets.
    static constexpr std::string_view ICON_STAR = "res://elements/icons/icon_star";
    static constexpr std::string_view ICON_STAR_EMPTY = "res://elements/icons/icon_star_empty";
    static constexpr std::string_view ICON_SCORE = "res://elements/icons/icon_score";

    /// What wins the star.
    StarType type = StarType::LevelComplete;
    /// Seconds for `TargetTime`, points for `TargetScore`; unused for `LevelComplete`.
    int _target_value_int = 180;

    /// The identifier the slot stores the star under: the one set, else the resource's file name.
    std::string get_star_id() const;
    /// Sets the identifier; an empty one gives the file name again.
    void set_star_id(std::string star_id) { _star_id = std::move(star_id); }

    /// The target as seconds.
    double get_target_time() const { return double(_target_value_int); }
    /// The target as points.
    int get_target_score() const { return _target_value_int; }
    /// Whether the active slot records the star as won; false without a progress source.
    bool is_unlocked() const;
    /// Records the star as won; true only when it was newly won. Without a progress source it reports an
    /// error and answers false.
    bool set_unlocked() const;

    /// The score icon for `TargetScore`, none otherwise.
    std::shared_ptr<eng::Texture2D> get_icon() const;
    /// How to win the star, translated: beat the level's first boss ("The Boss" without a level or a
    /// boss), finish within the target time, or the target score.
    std::string get_instruction(const LevelInfo* level) const;

    /// Points with "." before every group of three digits: 1500 "1.500", 1234567 "1.234.567", -1 "-1".
    static std::string get_score_text(std::int64_t score);
    /// Whole seconds as minutes and seconds, "%02d:%02d": 180 "03:00".
    static std::string get_time_text_from_sec(int seconds);

private:
    std::string _star_id;
};
