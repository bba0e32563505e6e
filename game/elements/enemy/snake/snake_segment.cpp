/*
 * Takes a chain segment through two deaths: each Health child's death signal reaches a handler
 * that plays the effect and emits to listeners, and the second handler also frees the segment. A
 * kill from code goes through the same Health nodes, so the same handlers serve it. Too long off
 * screen ends in the same vanishing step, without a second death.
 */
#include "game/elements/enemy/snake/snake_segment.h"

#include "engine/coro/await_frame.h"
#include "game/elements/enemy/snake/graphic_snake_body.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

constexpr double SECOND_KILL_AFTER = 0.5;

}  // namespace

void SnakeSegment::_connect_scene() {
    if (auto* alive = dynamic_cast<Health*>(get_node_or_null("Alive Health")))
        alive->dead_parameterless.connect(this, &SnakeSegment::on_first_death);
    if (auto* dead = dynamic_cast<Health*>(get_node_or_null("Dead Health")))
        dead->dead_parameterless.connect(this, &SnakeSegment::on_second_death);
    if (eng::VisibleOnScreenNotifier3D* screen = notifier.get())
        screen->screen_entered.connect(this, &SnakeSegment::on_screen_entered);
}

void SnakeSegment::explode() {
    if (explosion_vfx) InstantiateUtils::InstantiateInTree(explosion_vfx, this);
}

void SnakeSegment::vanish() {
    if (_vanishing) return;
    // Set before emitting, so a listener that calls back in cannot emit or free a second time.
    _vanishing = true;
    vanished.emit();
    queue_free();
}

void SnakeSegment::kill() {
    eng::start(kill_both());
}

eng::Coro<> SnakeSegment::kill_both() {
    if (auto* alive = dynamic_cast<Health*>(get_node_or_null("Alive Health"))) alive->damage_kill(this);
    co_await eng::seconds(SECOND_KILL_AFTER, {.process_always = false});
    if (auto* dead = dynamic_cast<Health*>(get_node_or_null("Dead Health"))) dead->damage_kill(this);
}

void SnakeSegment::on_first_death() {
    explode();
    if (auto* graphic = dynamic_cast<Graphic_SnakeBody*>(get_node_or_null("snakeBody")))
        graphic->set_broken(true);
    if (eng::Node* marker = get_node_or_null("Enemy Marker")) marker->queue_free();
    died_once.emit();
}

void SnakeSegment::on_second_death() {
    explode();
    died_second.emit();
    vanish();
}

void SnakeSegment::_process(double delta) {
    const eng::VisibleOnScreenNotifier3D* screen = notifier.get();
    if (!_entered_screen || !screen || screen->is_on_screen()) return;
    // The time adds up across absences: 0.6 s off, a return, then 0.5 s off passes a limit of 1.0.
    _outside += delta;
    if (_outside > time_outside_screen) vanish();
}
