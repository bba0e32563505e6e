#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/scene/node_3d.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"

/// One of the lollipop boss's two TV screens. Once shown it plays the top of its panel queue
/// ("panel_nando_show" first); Nando's hurt face, or a burst of static and "no signal" when the screen itself
/// is shot, play in between. A finger pressing it tips it, a spring brings it back. After it explodes it
/// shows static for good.
///
/// Parts: "ScreenAnimation" (its "show" animation pops the screen up), "Tumbler" with
/// "Tumbler/Pivot/Box/TumbleCorner", "Tumbler/Pivot/Box/Screen" and the panel sprite
/// "Tumbler/Pivot/Box/Panel".
class Graphic_Boss_Pirulito_Screen : public eng::Clones<Graphic_Boss_Pirulito_Screen, eng::Node3D> {
public:
    eng::Weak<eng::AnimationPlayer> animation_tree;
    eng::Weak<eng::Node3D> tumbler;
    eng::Weak<eng::Node3D> tumble_corner;
    eng::Weak<eng::Node3D> screen;
    eng::Weak<eng::AnimatedSprite3D> panel;

    /// Nando's hurt face at `speed`, then the queue.
    void nando_damage(double speed);
    /// Static for good.
    void explode_tv();
    /// Pops the screen up (or down); once up, "panel_nando_show" joins the queue.
    void set_show(bool on);
    void add_queue(const std::string& name);
    void erase_queue(const std::string& name);
    /// Its own health was hit.
    void on_health_hit(const Health::DamagePtr& damage, Health* health);
    /// A finger presses it, every frame of the press.
    void on_pressed_process(const Player::Touch& touch, double delta);

    bool is_exploded() const { return _run->exploded; }
    bool is_shown() const { return _run->shown; }
    float get_tilt() const { return _run->tilt; }
    const std::vector<std::string>& get_queue() const { return _run->queue; }

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    void show_queue();
    /// Plays `name` at `speed` under a new call number; false when the panel cannot.
    bool play_panel(const std::string& name, double speed);
    /// Waits for the panel's next loop or end; false when a newer call came meanwhile.
    eng::Coro<bool> panel_cycle(int call);
    eng::Coro<> hurt_then_queue(int call);
    eng::Coro<> no_signal(int call);
    eng::Coro<> queue_show_when_up();

    struct Run {
        int calls = 0;
        float tilt = 0.0f;
        float tilt_velocity = 0.0f;
        bool exploded = false;
        bool shown = false;
        std::vector<std::string> queue;
    };
    eng::RunState<Run> _run;
};
