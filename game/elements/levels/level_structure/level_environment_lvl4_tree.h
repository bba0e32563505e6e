#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/animation_tree.h"
#include "game/elements/levels/level_structure/level_look.h"

class LevelEnvironment;

/// The final boss's phases as the last level's look knows them.
enum class LastBossPhase : std::uint8_t { INTRO_BLACK = 0, LAB = 1, CHASE = 2, DESPERATION = 3 };

/// The last level's environment tree: how far the level has come, written by name through the level
/// environment (states raise the flags, the boss writes its phase), and the look that follows from it.
/// Flags once raised stay raised.
class Level4_AnimationTree : public eng::Clones<Level4_AnimationTree, eng::AnimationTree> {
public:
    /// The last level's environment scene, which carries this tree.
    static constexpr std::string_view ENVIRONMENT_SCENE =
        "res://elements/levels/level_structure/level_environment_lvl4";
    static constexpr std::string_view INSIDE = "inside";
    static constexpr std::string_view MID_BOSS = "mid_boss";
    static constexpr std::string_view FINAL_BOSS = "final_boss";
    static constexpr std::string_view BOSS_PHASE = "boss_phase";

    bool inside = false;
    bool mid_boss = false;
    bool final_boss = false;
    int boss_phase = 0;  ///< a LastBossPhase

    // The looks: outdoors, indoors, the mid-boss stretch and each phase of the final fight.
    LevelLook look_outside;
    LevelLook look_inside;
    LevelLook look_mid_boss;
    LevelLook look_phases[4];

    /// The look that the fields select now.
    const LevelLook& current_look() const;

    // See AnimationTree::set
    void set(std::string_view path, const eng::Variant& value) override;
    // See AnimationTree::get
    eng::Variant get(std::string_view path) const override;

protected:
    // See AnimationMixer::_advance
    void _advance(double delta) override;

private:
    const LevelLook* _applied = nullptr;
};
