/*
 * Runs one TV screen: a queue of lasting panels, short interruptions over them, and a spring that
 * tips the box. Interruptions go through play_panel(), which raises a call counter; panel_cycle()
 * then waits for one end or loop and reports whether that call is still the newest, so only the
 * newest returns to the queue. Presses and hits change the tilt or its velocity, and _process()
 * turns these into motion.
 */
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_screen.h"

#include <algorithm>
#include <vector>

#include "engine/coro/await_signal.h"
#include "game/elements/player/player_token.h"
#include "game/systems/math/transform_utils.h"

namespace {

constexpr double STATIC_SPEED = 6.0;
constexpr double NO_SIGNAL_SPEED = 8.0;
constexpr float PRESS_TILT = 1.25f;
constexpr float SPRING = 40.0f;
constexpr float DAMPING = 4.0f;

}  // namespace

void Graphic_Boss_Pirulito_Screen::show_queue() {
    if (_run->queue.empty()) return;
    // The queue works as a stack: the newest name plays, and older ones return when it is erased.
    if (eng::AnimatedSprite3D* sprite = panel.get()) sprite->play(_run->queue.back());
}

void Graphic_Boss_Pirulito_Screen::add_queue(const std::string& name) {
    _run->queue.push_back(name);
    show_queue();
}

void Graphic_Boss_Pirulito_Screen::erase_queue(const std::string& name) {
    std::vector<std::string>& queue = _run->queue;
    // Removes every equal name, so a panel queued twice by repeated shows disappears in one call.
    queue.erase(std::remove(queue.begin(), queue.end(), name), queue.end());
    show_queue();
}

bool Graphic_Boss_Pirulito_Screen::play_panel(const std::string& name, double speed) {
    ++_run->calls;
    eng::AnimatedSprite3D* sprite = panel.get();
    if (!sprite) return false;
    sprite->play(name, speed);
    return true;
}

eng::Coro<bool> Graphic_Boss_Pirulito_Screen::panel_cycle(int call) {
    eng::AnimatedSprite3D* sprite = panel.get();
    if (!sprite) co_return false;
    // Either end counts: a one-off ends, a looping one loops.
    std::vector<eng::SignalRef> ends;
    ends.emplace_back(sprite->animation_finished);
    ends.emplace_back(sprite->animation_looped);
    co_await eng::any_of(std::move(ends));
    co_return call == _run->calls;
}

void Graphic_Boss_Pirulito_Screen::nando_damage(double speed) {
    if (_run->exploded || !play_panel("panel_nando_hurt", speed)) return;
    // play_panel() has just raised the counter, so its present value is this call's own number.
    eng::start(hurt_then_queue(_run->calls));
}

eng::Coro<> Graphic_Boss_Pirulito_Screen::hurt_then_queue(int call) {
    const bool current = co_await panel_cycle(call);
    if (current) show_queue();
}

void Graphic_Boss_Pirulito_Screen::on_health_hit(const Health::DamagePtr& damage, Health*) {
    // The push comes before the exploded check, so a dead screen still rocks when hit although its
    // panel no longer reacts.
    if (damage) _run->tilt_velocity += damage->amount;
    if (_run->exploded || !play_panel("panel_static", STATIC_SPEED)) return;
    eng::start(no_signal(_run->calls));
}

eng::Coro<> Graphic_Boss_Pirulito_Screen::no_signal(int call) {
    bool current = co_await panel_cycle(call);
    if (!current || !play_panel("panel_no_signal", NO_SIGNAL_SPEED)) co_return;
    // Each play_panel() takes a new number, so the following wait needs the current counter, not
    // the original argument. A hit numbered 7 goes on as 8 and 9; if Nando's hurt face takes 8
    // first, the first wait returns false and the chain stops.
    current = co_await panel_cycle(_run->calls);
    if (!current || !play_panel("panel_static", STATIC_SPEED)) co_return;
    current = co_await panel_cycle(_run->calls);
    if (current) show_queue();
}

void Graphic_Boss_Pirulito_Screen::on_pressed_process(const Player::Touch& touch, double) {
    const PlayerToken* token = touch ? touch->instance.get() : nullptr;
    if (!token) return;
    // The finger sets the tilt directly from its height, so 0.8 gives 0.8 * 1.25 = 1. Clearing the
    // velocity stops the spring from gathering speed while the press lasts.
    _run->tilt = token->get_global_position().y * PRESS_TILT;
    _run->tilt_velocity = 0.0f;
}

void Graphic_Boss_Pirulito_Screen::set_show(bool on) {
    _run->shown = on;
    eng::AnimationPlayer* player = animation_tree.get();
    if (!player) {
        // Without an animation player there is no end to wait for, so the panel is queued at once.
        if (on) add_queue("panel_nando_show");
        return;
    }
    player->play(on ? "show" : "hide");
    if (on) eng::start(queue_show_when_up());
}

eng::Coro<> Graphic_Boss_Pirulito_Screen::queue_show_when_up() {
    eng::AnimationPlayer* player = animation_tree.get();
    if (!player) co_return;
    co_await player->animation_finished;
    // The screen may have been hidden while rising, and the end of the hide animation wakes this
    // wait too; the flag keeps the panel out of the queue then.
    if (_run->shown) add_queue("panel_nando_show");
}

void Graphic_Boss_Pirulito_Screen::explode_tv() {
    add_queue("panel_static");
    // From here on, nando_damage() and on_health_hit() leave the panel alone, so new hits do not
    // cover the static.
    _run->exploded = true;
}

void Graphic_Boss_Pirulito_Screen::_process(double delta) {
    const float dt = float(delta);
    if (eng::Node3D* t = tumbler.get()) {
        const eng::Node3D* corner = tumble_corner.get();
        const eng::Node3D* mesh = screen.get();
        TransformUtils::tumble_rect(t, -get_global_basis().z_axis() * (2.0f * _run->tilt),
                                    corner ? corner->get_position() : eng::Vector3(),
                                    mesh ? mesh->get_global_basis().y_axis().normalized() : eng::Vector3::UP);
    }
    // Velocity is updated before tilt, which keeps the spring steady at ordinary frame times. With
    // dt = 1/60 and a resting tilt of 1, velocity becomes -0.667, damping makes it -0.622, and
    // tilt drops to about 0.99. The damping is light enough for the box to swing past centre
    // before it settles.
    _run->tilt_velocity -= _run->tilt * SPRING * dt;
    _run->tilt_velocity -= _run->tilt_velocity * DAMPING * dt;
    _run->tilt += _run->tilt_velocity * dt;
}
