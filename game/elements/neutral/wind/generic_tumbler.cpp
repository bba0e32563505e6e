/*
 * Tumbles a node by the wind a receiver announces and by the hits a health reports. Signals only
 * store the latest force or change the moment; the process step then advances the spring and
 * applies the pose. Connections follow entry into and exit from the tree, while the rest position
 * and up axis are taken once, when the node becomes ready.
 */
#include "game/elements/neutral/wind/generic_tumbler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/elements/neutral/wind/tumbler.h"
#include "game/systems/math/basis_utils.h"
#include "game/systems/math/transform_utils.h"

eng::Node3D* GenericTumbler::get_tumbled() {
    eng::Node3D* node = to_tumble.get();
    return node ? node : this;
}

// Without tumble data processing is switched off, which lets the process step use the data
// unchecked.
void GenericTumbler::_ready() {
    if (!tumble_data) {
        eng::push_error("GenericTumbler " + get_path() + " needs its tumble data");
        set_process(false);
        return;
    }
    _moment = ForceTumbleData::Moment(random_force);
    eng::Node3D* node = get_tumbled();
    // A getter node's own up axis wins; otherwise the relative up is turned by the rotation that
    // carries world up onto the parent's up.
    if (const eng::Node3D* getter = up_from_circle_getter.get()) {
        _up = getter->get_global_basis().y_axis().normalized();
    } else {
        const eng::Node3D* parent = node->get_parent_node_3d();
        const eng::Vector3 parent_up = parent ? parent->get_global_basis().y_axis() : eng::Vector3::UP;
        _up = BasisUtils::rotate_from_up_to(parent_up).xform(up_from_circle_relative);
    }
    _up_rotation = BasisUtils::rotate_from_up_to(_up.normalized());
    // Trembling and deactivation refer to this position, so it is taken before any tumble moves
    // the node.
    _rest_position = node->get_position();
}

void GenericTumbler::_enter_tree() {
    if (ForceReceiver* source = receiver.get()) {
        source->force_received.connect(this, &GenericTumbler::on_force);
        // Remembered separately, so the exit disconnects from this receiver even if the receiver
        // field has since been changed.
        _connected_receiver = source;
    }
    if (Health* h = health.get()) assign_health(h);
}

void GenericTumbler::_exit_tree() {
    if (ForceReceiver* source = _connected_receiver.get())
        source->force_received.disconnect(this, &GenericTumbler::on_force);
    _connected_receiver = nullptr;
    if (Health* h = _connected_health.get()) deassign_health(h);
}

// The previous health is disconnected first, so hits come from one health at a time; null just
// disconnects.
void GenericTumbler::assign_health(Health* h) {
    if (Health* old = _connected_health.get()) old->hit.disconnect(this, &GenericTumbler::on_hit);
    _connected_health = h;
    if (h) h->hit.connect(this, &GenericTumbler::on_hit);
}

void GenericTumbler::deassign_health(Health* h) {
    if (!h) return;
    h->hit.disconnect(this, &GenericTumbler::on_hit);
    // The record is cleared only for the health it names, so releasing another one keeps the
    // current connection known.
    if (_connected_health.get() == h) _connected_health = nullptr;
}

void GenericTumbler::deactivate() {
    disabled = true;
    eng::Node3D* node = get_tumbled();
    node->set_quaternion(eng::Quaternion());
    node->set_position(_rest_position);
}

// The force is kept until the next announcement, so processing goes on with it in between.
void GenericTumbler::on_force(eng::Vector3 force) {
    _last_force = force;
}

void GenericTumbler::on_hit(const Health::DamagePtr& damage) {
    _tremble_left = tremble_duration;
    // Hits can arrive with no tumble data, since the connection is made on entering the tree
    // regardless of it.
    if (tumble_data) tumble_data->hit(damage, *this, _moment);
}

void GenericTumbler::_process(double delta) {
    eng::Node3D* node = get_tumbled();
    // Returning here freezes the spring, the flutter and the remaining tremble time as well as the
    // pose.
    if (disabled || !Tumbler::is_tumbling_allowed(*node, only_in_screen.get())) return;
    const eng::Vector3 v = tumble_data->change_and_tumble_process(
        _moment, _last_force, node->get_global_basis().get_scale(), delta);
    // Compared with the last applied tumble rather than the last computed one, so tiny changes add
    // up until they are applied.
    if (!v.is_equal_approx(_last_applied)) {
        const eng::Vector3 rotated = _up_rotation.xform(v);
        if (const eng::Node3D* corner = tumble_box_corner.get())
            TransformUtils::tumble_rect(node, rotated, corner->get_position(), _up);
        else
            TransformUtils::tumble_circle(node, rotated, tumble_radius, _up);
        _last_applied = v;
    }
    if (_tremble_left > 0.0f) {
        _tremble_left = std::max(0.0f, _tremble_left - float(delta));
        // The tremble fades linearly: with a duration of 0.4 and 0.1 left, a quarter of it
        // remains. Time can only be left if the hit found a duration above zero.
        TransformUtils::tremble(node, tremble_direction * (_tremble_left / tremble_duration), _rest_position);
    }
}
