#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "game/systems/qor3d.h"

/// The lab around the final boss: three lists of animation players, one for before the reveal, one for
/// the whole fight and one for after it, each with its animation names index for index.
class Boss_Final_Ivo_Scenery : public eng::Clones<Boss_Final_Ivo_Scenery, QOR3D> {
public:
    /// The lab's scene: glass tubes that glow slowly before the reveal and throb after it, and the
    /// machines' wheel that turns through the whole fight.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery";

    using Players = std::vector<eng::Weak<eng::AnimationPlayer>>;
    using Names = std::vector<std::string>;

    Players anim_before;
    Players anim_during;
    Players anim_after;
    Names animation_before;
    Names animation_during;
    Names animation_after;

    /// Plays `anims[i]` on `players[i]` for every index both lists hold.
    static void play(const Players& players, const Names& anims);
    /// Plays "RESET" on every player of the list.
    static void stop(const Players& players);
    /// The "before" animations play; the "after" players are reset.
    void do_before();
    /// The "after" animations play; the "before" players are reset.
    void do_after();
    /// The speed scale of the first "before" player (1 without one).
    double get_before_animation_speed_scale() const;
    /// Sets the speed scale of every "before" player.
    void set_before_animation_speed_scale(double scale);

protected:
    // See Node::_ready
    void _ready() override;
};
