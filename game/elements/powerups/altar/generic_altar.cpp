/*
 * Builds a standing altar and runs it from taking an object through opening to finishing or being
 * destroyed. An object is taken in closed and disabled; `start_altar` opens the altar and enables
 * it, and a completed hold leads to `destroy_altar`. The `_finished` flag makes the ending happen
 * once and also stops the spread along the two-way links from going round for ever. The animation
 * players, the sound loop and the object are held weakly and checked before use.
 */
#include "game/elements/powerups/altar/generic_altar.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/powerups/altar/altar_look.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/graphics/mesh_parts.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

const eng::Vector3 CLOSED_SCALE(0.4f, 0.05f, 0.4f);  // the object sunk into the pedestal
const eng::Vector3 PRESSED_SCALE(1.0f, 0.8f, 1.0f);  // the pedestal's rim pushed down

std::unique_ptr<eng::Node> build_scene() {
    const AltarLook& look = ALTAR_LOOK;
    auto altar = std::make_unique<GenericAltar>();
    altar->set_name("GenericAltar");
    mesh_parts::add_disc(altar.get(), "Pedestal", look.pedestal_radius, look.pedestal_height,
                         KV7Colors::GREY);
    auto* rim = altar->add_new<eng::Node3D>("Rim");
    rim->set_position(eng::Vector3(0, look.pedestal_height, 0));
    mesh_parts::add_disc(rim, "RimMesh", look.pedestal_radius * 1.1f, 0.08f, KV7Colors::GREENISH_BLUE_DARK);
    // Pivot and Rim are siblings, so pushing the rim down does not squash the object.
    auto* pivot = altar->add_new<eng::Node3D>("Pivot");
    pivot->set_position(eng::Vector3(0, look.pedestal_height + 0.08f, 0));
    altar->_obj_pivot = pivot;

    auto* onoff = altar->add_new<Switch_Oning_Offing_AnimationPlayer>("AnimOnOff");
    // The animations find their nodes by name, so "Pivot" here and "Rim" below must match the
    // nodes added above. The first scale belongs to the on state, the second to off.
    SwitchAnimations::add_node_scale(*onoff, "Pivot", eng::Vector3(1, 1, 1), CLOSED_SCALE);
    altar->_anim_onoff = onoff;
    auto* pressed = altar->add_new<Switch_Oning_Offing_AnimationPlayer>("AnimPressedOnOff");
    SwitchAnimations::add_node_scale(*pressed, "Rim", PRESSED_SCALE, eng::Vector3(1, 1, 1));
    altar->_anim_pressed_onoff = pressed;

    auto* loop = add_open_loop(altar.get());
    altar->_sfx_loop_open = loop;
    altar->_vfx_destroy = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    return altar;
}

}  // namespace

void GenericAltar::_ready() {
    if (!_obj_pivot.get()) _obj_pivot = this;
}

eng::Node3D* GenericAltar::pivot() {
    // Checked here as well as in `_ready`, because an object may be added before the altar is
    // ready. Without a pivot the altar itself holds the object.
    if (!_obj_pivot.get()) _obj_pivot = this;
    return _obj_pivot.get();
}

Pressable* GenericAltar::obj_pressable() const {
    // Null covers three cases: no object, an object already freed, and one that is not pressable.
    return dynamic_cast<Pressable*>(_obj.get());
}

void GenericAltar::add_obj(eng::Node* obj) {
    if (!obj) return;
    if (obj->get_parent()) {
        // `false` keeps the local transform instead of the world one, so the object moves to the
        // pivot's place.
        obj->reparent(pivot(), false);
    } else {
        // A raw pointer without a parent says nothing about who owns the node, so it is refused;
        // the unique_ptr form hands the ownership over.
        eng::push_error(eng::str("[GENERIC ALTAR] ", get_name(), " cannot take ", obj->get_name(),
                                 " without its owner: use the owning form"));
        return;
    }
    take_obj(obj);
}

void GenericAltar::add_obj(std::unique_ptr<eng::Node> obj) {
    if (!obj) return;
    take_obj(pivot()->add_child(std::move(obj)));
}

void GenericAltar::take_obj(eng::Node* obj) {
    _obj = obj;
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim_onoff.get()) {
        // A slightly different rate for each altar keeps a row from opening in lockstep.
        anim->set_speed_scale(eng::randf_range(0.9f, 1.1f));
        anim->set_switch_immediate(false);
    }
    Pressable* pressable = obj_pressable();
    if (!pressable) return;
    pressable->pressed.connect(this, [this] { set_pressed_look(true); });
    pressable->released.connect(this, [this] { set_pressed_look(false); });
    // Stays disabled until `start_altar`, so a closed altar's object cannot be pressed.
    pressable->set_disabled(true);
    if (auto* holdable = dynamic_cast<Holdable*>(pressable))
        holdable->button_hold_finished.connect(this, &GenericAltar::on_obj_hold_finished);
}

void GenericAltar::set_pressed_look(bool on) const {
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim_pressed_onoff.get()) anim->set_switch(on);
}

void GenericAltar::set_obj_disabled(bool disabled) const {
    if (Pressable* pressable = obj_pressable()) pressable->set_disabled(disabled);
}

void GenericAltar::on_obj_hold_finished() {
    // Emitted before the destruction, so listeners can still read the object. If one of them
    // finishes the altar, `destroy_altar` then returns early and the altar is not freed.
    obj_hold_finished.emit();
    destroy_altar();
}

void GenericAltar::start_altar() {
    // Clearing the flag lets an altar that has finished be opened, and finished, again.
    _finished = false;
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim_onoff.get()) anim->set_switch(true);
    if (ZkEvent3DLoop* loop = _sfx_loop_open.get()) loop->start_loop();
    set_obj_disabled(false);
}

void GenericAltar::finish_altar() {
    if (_finished) return;
    // Must be set before the links are visited: they run both ways, so a linked altar calls
    // straight back here and has to be turned away.
    _finished = true;
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim_onoff.get()) anim->set_switch(false);
    if (ZkEvent3DLoop* loop = _sfx_loop_open.get()) loop->stop_loop();
    set_obj_disabled(true);
    // Walks a copy, so links added during the calls cannot invalidate the loop.
    for (const eng::Weak<GenericAltar>& linked : std::vector(_linked))
        if (GenericAltar* other = linked.get()) other->finish_altar();
}

void GenericAltar::destroy_altar() {
    if (_finished) return;
    _finished = true;
    if (_vfx_destroy) InstantiateUtils::InstantiateInTree(_vfx_destroy, this);
    set_obj_disabled(true);
    for (const eng::Weak<GenericAltar>& linked : std::vector(_linked))
        if (GenericAltar* other = linked.get()) other->finish_altar();
    queue_free();
}

void GenericAltar::connect_altar(GenericAltar* other) {
    if (!other || other == this) return;
    if (std::any_of(_linked.begin(), _linked.end(),
                    [other](const auto& linked) { return linked.get() == other; }))
        return;
    // Must come before the call back. `other` adds this altar and calls here once more, and that
    // third call ends at the check above because the link already exists.
    _linked.emplace_back(other);
    other->connect_altar(this);
}

const eng::SceneRegistration registration{GenericAltar::SCENE_PATH, build_scene, {vfx_explosion::SCENE_PATH}};
