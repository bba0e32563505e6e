/*
 * Moves a walking altar by physics and runs two countdowns, one until its doors open and one until
 * it is freed. The mode sets a target speed, and `_physics_process` eases the current speed
 * towards it. A press slows the pressed altar and, through the shared `altars_in_game` list, sends
 * the others running. Entering and leaving the tree keep that list up to date.
 */
#include "game/elements/powerups/altar/altar_walk_and_open.h"

#include <algorithm>

#include "engine/core/random.h"

std::vector<eng::Weak<AltarWalkAndOpen>> AltarWalkAndOpen::altars_in_game;

namespace {

// Before it first shows, an altar spends its off-screen budget this much slower.
constexpr double UNSEEN_BUDGET_RATE = 0.2;

}  // namespace

void AltarWalkAndOpen::_enter_tree() {
    Altar::_enter_tree();
    altars_in_game.emplace_back(this);
}

void AltarWalkAndOpen::_exit_tree() {
    std::erase_if(altars_in_game, [this](const eng::Weak<AltarWalkAndOpen>& weak) {
        return weak.get() == this || weak.get() == nullptr;
    });
    Altar::_exit_tree();
}

void AltarWalkAndOpen::_ready() {
    Altar::_ready();
    for (eng::Node* child : get_children()) {
        // "Body" and "Altar_Graphic" are names given by the scene builder and must match it; the
        // first other 3D child becomes the carried object.
        if (!dynamic_cast<eng::Node3D*>(child) || child->get_name() == "Body" ||
            child->get_name() == "Altar_Graphic")
            continue;
        carry(child);
        break;
    }
    if (Graphic_NPC* npc = get_npc()) npc->set_animation_npc(Graphic_NPC::NPCAnimation::Walk);
    // The mode is Normal by default, so this is a fast entrance that brakes at once: from 12 to
    // 2.5 at 15 per second takes about 0.63 seconds.
    _speed = speed_turbo;
}

float AltarWalkAndOpen::target_speed() const {
    switch (currentMode) {
        case MovementMode::Turbo:
            return speed_turbo;
        case MovementMode::Slow:
            return speed_slow;
        case MovementMode::Normal:
            break;
    }
    return speed_normal;
}

void AltarWalkAndOpen::_physics_process(double delta) {
    const float target = target_speed();
    const float dt = float(delta);
    if (_speed < target) {
        // The clamp to the target stops the speed from overshooting and then hunting around it.
        _speed = std::min(target, _speed + acceleration_up * dt);
    } else if (_speed > target) {
        _speed = std::max(target, _speed - acceleration_down * dt);
    }
    if (eng::CharacterBody3D* body = get_body()) {
        body->set_velocity(direction * _speed);
        body->move_and_slide();
    }
    Altar::_physics_process(delta);
}

void AltarWalkAndOpen::_process(double delta) {
    // The clock runs from the first showing, even if the altar has since left the screen.
    if (entered_screen && time_to_open > 0) {
        time_to_open -= delta;
        if (time_to_open <= 0)
            if (Graphic_Altar* graphic = get_graphic()) graphic->set_open(true);
    }
    if (_on_screen) return;
    // With the default 2 seconds, an altar that has not yet shown lasts 10 seconds, since 2 / 0.2
    // = 10. Coming back on screen pauses the budget but does not refill it.
    time_outside_screen -= entered_screen ? delta : delta * UNSEEN_BUDGET_RATE;
    if (time_outside_screen < 0 || (entered_screen && !carried.get())) queue_free();
}

void AltarWalkAndOpen::_on_screen_entered() {
    // Half the range to either side: 0.15 gives up to 0.075 seconds, so 0.8 becomes 0.725 to
    // 0.875.
    const double jitter = time_to_open_random * 0.5;
    time_to_open += eng::randf_range(float(-jitter), float(jitter));
    entered_screen = true;
    _on_screen = true;
}

void AltarWalkAndOpen::on_carried_pressed(const Player::Touch& touch) {
    Altar::on_carried_pressed(touch);
    set_mode(MovementMode::Slow);
    run_away_all_altars(this);
}

void AltarWalkAndOpen::on_carried_released(const Player::Touch& touch) {
    Altar::on_carried_released(touch);
    set_mode(MovementMode::Normal);
}

void AltarWalkAndOpen::set_mode(MovementMode mode) {
    currentMode = mode;
    if (mode != MovementMode::Turbo) return;
    if (Graphic_Altar* graphic = get_graphic()) graphic->set_open(false);
    // Skips the slow part of the start: an altar held at 0.75 jumps to 3 and reaches 12 after
    // another 1.5 seconds at 6 per second.
    _speed = std::max(_speed, speed_min_turbo);
}

void AltarWalkAndOpen::run_away_all_altars(const AltarWalkAndOpen* except) {
    // Turning Turbo changes no list, but copy anyway: a handler may free an altar.
    const std::vector<eng::Weak<AltarWalkAndOpen>> altars = altars_in_game;
    for (const eng::Weak<AltarWalkAndOpen>& weak : altars)
        if (AltarWalkAndOpen* altar = weak.get(); altar && altar != except)
            altar->set_mode(MovementMode::Turbo);
}

void AltarWalkAndOpen::remove_carried() {
    eng::Node* object = carried.get();
    if (object && get_parent()) object->reparent(get_parent(), true);
}
