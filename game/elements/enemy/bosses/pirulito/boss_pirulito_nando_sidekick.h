#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/tween.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/health/health.h"

class ScoreGiver;
class TextFlowBubbleSpeaker;
class TextFlowPlayerBubbles;

/// Nando, thrown out of the lollipop boss at its second phase: he jumps to his place, cries there, is
/// pushed back by every hit that lands on him and crawls back; each time he is back in place he says a
/// line, and the first time he pays his score.
///
/// Parts: the sprite "Boss_Nando_Defeat_Graphic", the "ScoreGiver", "Pivot/Bubble Origin" for his bubbles
/// and a health whose hits push him.
class Boss_Pirulito_Nando_Sidekick : public eng::Clones<Boss_Pirulito_Nando_Sidekick, eng::Node3D> {
public:
    /// The Nando scene.
    static constexpr std::string_view SCENE_PATH =
        "res://elements/enemy/bosses/pirulito/enemy_boss_pirulito_nando_sidekick";
    static constexpr std::string_view DIAL_START = "dial_lvl1_boss_nando_start";
    static constexpr std::string_view DIAL_AFTER_CRAWL = "dial_lvl1_boss_nando_after_crawl";
    /// Crawling speed, units a second.
    static constexpr float CRAWL_SPEED = 1.85f;

    enum class State { Hurt, Jumping, Moving, Finished, Idle };

    /// Direction of a push, used normalized.
    eng::Vector3 hit_direction{-0.4f, 0.0f, -1.0f};
    /// His own bubble player.
    eng::Weak<TextFlowPlayerBubbles> flow;
    eng::Weak<eng::AnimatedSprite3D> sprite;
    eng::Weak<ScoreGiver> score_giver;
    eng::Weak<eng::Node3D> bubble_origin;

    /// Jumps from `from` to `to`, his place.
    eng::Coro<> jump(eng::Vector3 from, eng::Vector3 to);
    /// Pushed back by `damage` (half a unit per point).
    eng::Coro<> arreda(float damage = 1.0f);
    /// The fight is lost: once he is settled he shows his losing face.
    void pre_lose() { _run->finished = true; }
    void on_health_hit(const Health::DamagePtr& damage, Health* health);

    State get_state() const { return _run->state; }
    bool is_hurt() const { return _run->is_hurt; }
    bool is_jumping() const { return _run->is_jumping; }
    eng::Vector3 get_jump_target() const { return _run->jump_target; }

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    State work_out_state() const;
    void play(std::string_view animation);
    void kill_tween();

    struct Run {
        bool is_hurt = false;
        bool is_jumping = false;
        bool finished = false;
        eng::Vector3 jump_target;
        std::shared_ptr<eng::Tween> tween;
        int pushes = 0;
        int hurts = 0;
        State state = State::Idle;
        bool state_known = false;
        std::shared_ptr<TextFlowBubbleSpeaker> speaker;
    };
    eng::RunState<Run> _run;
};
