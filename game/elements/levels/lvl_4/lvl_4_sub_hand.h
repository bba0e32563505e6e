#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Boss_EvilHand;
class Element_StreetBarrier;

/// The evil hand's arena of the last story level: once ready it lays the arena on the screen the camera
/// shows, with the hand, Zur outside her car and barriers on both sides lying flat; the fight switches the
/// arena on near the end of its intro (the environment's "mid_boss" look, the barriers raised), and when
/// the hand is beaten the level's hand music ends.
class LevelBossHand : public eng::Clones<LevelBossHand, Level> {
public:
    /// The sub-level scene.
    static constexpr std::string_view SCENE_PATH = "res://elements/levels/lvl_4/lvl_4_sub_hand";

    std::shared_ptr<eng::PackedScene> hand_scene;
    std::shared_ptr<eng::PackedScene> barrier_scene;
    /// The stage pieces laid under the screen when the arena is played first and there is no road yet.
    std::vector<std::string_view> road;
    /// Where the arena lies from the point the camera looks at.
    eng::Vector3 arena_offset{0.0f, 0.0f, 0.0f};
    /// Where the barriers stand from the arena's origin.
    std::vector<eng::Vector3> barriers_at{{-8.0f, 0.0f, -2.0f}, {8.0f, 0.0f, -2.0f}};

    Boss_EvilHand* get_hand() const { return _hand.get(); }

    /// Switches the arena on: the environment's "mid_boss" look and the barriers raised.
    void arena_on();

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> queue_when_ready();
    bool place();

    eng::Weak<Boss_EvilHand> _hand;
    std::vector<eng::Weak<Element_StreetBarrier>> _barriers;
};
