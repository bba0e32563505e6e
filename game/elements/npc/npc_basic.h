#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "game/elements/npc/graphic_npc.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/qor3d.h"

class Health;

/// A light crowd body that a scene moves from outside: it walks toward the point it is sent to, shows
/// whether it walks, talks, cheers or is pressed, and dies when its health does. Every frame, in order:
/// it takes its displacement since the last frame as `velocity`; it tells when walking starts or stops;
/// it steps toward its target; it picks its animation; its cheering time runs down.
///
/// Its flow player is the child "TextFlowPlayerBubbles"; the body does not hand it its speaker, so a
/// caller that makes it talk registers `get_speaker()` with the player first.
class NPC_Basic : public eng::Clones<NPC_Basic, QOR3D> {
public:
    /// Where the body's scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://elements/npc/npc_basic";

    eng::Weak<Graphic_NPC> graphic;      ///< its sprite
    eng::Weak<eng::Node3D> flow_offset;  ///< the point its bubbles follow
    float max_velocity = 5.0f;           ///< units per second toward its target
    bool control_animation = true;       ///< it picks its own animation every frame

    /// Set by its bubbles while one shows.
    bool is_talking = false;
    /// Its displacement during the last frame.
    eng::Vector3 velocity;

    /// Walks toward `position` (a world point) from now on; the target stays after arrival.
    void walk_to(eng::Vector3 position);
    /// Puts it at `position` at once, with no target.
    void teleport_to(eng::Vector3 position);
    /// Starts the flow `dialogue` on its player and emits `begin_dialogue`.
    void talk(const std::string& dialogue, bool loop = false);
    /// Its speaker, made on first use, following `flow_offset` with the voice of its look.
    TextFlowBubbleSpeaker* get_speaker();
    /// Cheers for `time` seconds.
    void cheer(double time) { cheering_time = time; }
    /// Counts `add` more (or fewer) fingers on it; emits `pressed` and `unpressed` as it becomes pressed
    /// or stops being so.
    void change_press(int add);

    bool is_walking() const { return velocity.length_squared() > WALKING_SQUARED; }
    bool is_cheering() const { return cheering_time > 0; }
    bool is_pressed() const { return pressed_count > 0; }
    bool is_dead() const { return _dead; }
    TextFlowPlayerBubbles* get_flow_player() const;

    double cheering_time = 0;  ///< seconds of cheering left
    int pressed_count = 0;     ///< fingers on it

    // Handlers its scene connects
    void _on_press_area_body_entered(eng::Node3D* body);
    void _on_press_area_body_exited(eng::Node3D* body);
    void _on_visible_on_screen_notifier_3d_screen_exited();
    void _on_health_dead(Health* health);

    eng::Signal<> start_walk;
    eng::Signal<> end_walk;
    eng::Signal<> start_talk;
    eng::Signal<> end_talk;
    eng::Signal<> begin_dialogue;
    eng::Signal<> pressed;
    eng::Signal<> unpressed;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    static constexpr float WALKING_SQUARED = 0.0001f;

    void pick_animation();
    eng::Coro<> free_after_hit();

    eng::Vector3 _target;
    bool _has_target = false;
    eng::Vector3 _last_position;
    bool _dead = false;
    std::shared_ptr<TextFlowBubbleSpeaker> _speaker;
};
