#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture_2d.h"
#include "engine/scene/resource.h"

/// What the heads-up display shows of a boss while its life bar is up. Every boss that shows its bar from
/// its own script has one record under "res://systems/boss/".
class BossInfo : public eng::ResourceClones<BossInfo> {
public:
    /// The statue of Ivo.
    static constexpr std::string_view BOSS_0 = "res://systems/boss/boss_0";
    /// The lollipop with Nando and Nene.
    static constexpr std::string_view BOSS_1 = "res://systems/boss/boss_1";
    /// Ju, the goalkeeper.
    static constexpr std::string_view BOSS_2 = "res://systems/boss/boss_2";
    /// The train of the third level.
    static constexpr std::string_view BOSS_3 = "res://systems/boss/boss_3";
    /// The evil hand of the last story level.
    static constexpr std::string_view BOSS_5_A = "res://systems/boss/boss_5_a";
    /// The dog of the last story level.
    static constexpr std::string_view BOSS_5_B = "res://systems/boss/boss_5_b";
    static constexpr std::string_view BOSS_5_C = "res://systems/boss/boss_5_c";

    /// Translation key of the boss's name.
    std::string boss_id;
    /// Translation key of the line that presents the boss.
    std::string boss_presentation_text;
    /// The boss's picture beside the bar.
    std::shared_ptr<eng::Texture2D> boss_icon;
};
