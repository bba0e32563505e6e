/*
 * Keeps one healing orb near the fingers, driven by the heal's signals. The start creates the orb,
 * steps and progress are handed on to it, and either end drops the handle and lets the orb play
 * its exit alone. In between, _process pulls the orb towards a place computed from the middle of
 * the fingers.
 */
#include "game/elements/player/emergency_heal_graphic.h"

#include <utility>

#include "game/elements/player/emergency_heal.h"
#include "game/elements/player/emergency_healing_element.h"
#include "game/elements/player/player.h"

namespace {

// The orb's place from the middle of the fingers.
const eng::Vector3 ABOVE_FINGERS(0, 2, -3);

}  // namespace

void EmergencyHealGraphic::listen_to(EmergencyHeal& heal) {
    heal.healing_start.connect(this, &EmergencyHealGraphic::on_healing_start);
    heal.healing_step.connect(this, &EmergencyHealGraphic::on_healing_step);
    heal.healing_change_total.connect(this, &EmergencyHealGraphic::on_healing_change_total);
    heal.healing_completed.connect(this, &EmergencyHealGraphic::on_healing_completed);
    heal.healing_decayed.connect(this, &EmergencyHealGraphic::on_healing_decayed);
}

eng::Vector3 EmergencyHealGraphic::target() const {
    // With no finger down the orb keeps to its last place.
    const Player* player = Player::instance.get();
    if (!player || player->currentTouches.empty()) return _target;
    return Player::get_medium_position() + ABOVE_FINGERS;
}

void EmergencyHealGraphic::on_healing_start() {
    if (!_orb.get() && object_scene)
        _orb = add_child(object_scene->instantiate_as<EmergencyHealingElement>());
    EmergencyHealingElement* orb = _orb.get();
    if (!orb) return;
    _target = target();
    // Taking the offset off again puts the orb at the middle of the fingers, from where _process
    // lifts it to its place.
    orb->set_global_position(_target - ABOVE_FINGERS);
    _speed = eng::Vector3();
    eng::start(orb->begin());
}

void EmergencyHealGraphic::on_healing_step() {
    if (EmergencyHealingElement* orb = _orb.get()) eng::start(orb->step());
}

void EmergencyHealGraphic::on_healing_change_total(float progress) {
    if (EmergencyHealingElement* orb = _orb.get()) orb->set_val(progress);
}

void EmergencyHealGraphic::on_healing_completed() {
    // The handle is emptied before the exit starts. Otherwise _process would go on pulling the orb
    // back while it flies up, and the next heal would reuse an orb that is about to be freed.
    if (EmergencyHealingElement* orb = std::exchange(_orb, {}).get()) eng::start(orb->leave(true));
}

void EmergencyHealGraphic::on_healing_decayed() {
    if (EmergencyHealingElement* orb = std::exchange(_orb, {}).get()) eng::start(orb->leave(false));
}

void EmergencyHealGraphic::_process(double delta) {
    EmergencyHealingElement* orb = _orb.get();
    if (!orb) return;
    const float dt = float(delta);
    _target = target();
    // Friction first, then the pull, then the cap. At 60 frames a second an orb 1 unit off loses
    // up to 0.5 of speed per frame and gains about 0.83; the cap of 10 limits it to about 0.17
    // units of travel per frame.
    _speed = _speed.move_toward(eng::Vector3(), decay * dt);
    _speed += (_target - orb->get_global_position()) * acceleration * dt;
    _speed = _speed.limit_length(speed_max);
    orb->global_translate(_speed * dt);
}
