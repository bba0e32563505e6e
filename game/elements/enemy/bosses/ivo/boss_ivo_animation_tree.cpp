/*
 * Keeps three clamped blend amounts outside the base tree and turns them into hinge positions and
 * rotations. _advance copies the public fields through set each time, so a value written to one of
 * the three paths from elsewhere lasts only until the next _advance; to move a part, change its
 * field.
 */
#include "game/elements/enemy/bosses/ivo/boss_ivo_animation_tree.h"

#include <algorithm>

void Boss_Ivo_Graphic_Tree::set(std::string_view path, const eng::Variant& value) {
    const float amount = std::clamp(float(value.as_float()), 0.0f, 1.0f);
    if (path == GAVETA) {
        _blend_gaveta = amount;
    } else if (path == PORTA_INF) {
        _blend_inf = amount;
    } else if (path == PORTA_SUP) {
        _blend_sup = amount;
    } else {
        AnimationTree::set(path, value);
    }
}

eng::Variant Boss_Ivo_Graphic_Tree::get(std::string_view path) const {
    if (path == GAVETA) return eng::Variant(double(_blend_gaveta));
    if (path == PORTA_INF) return eng::Variant(double(_blend_inf));
    if (path == PORTA_SUP) return eng::Variant(double(_blend_sup));
    return AnimationTree::get(path);
}

void Boss_Ivo_Graphic_Tree::_advance(double delta) {
    set(GAVETA, eng::Variant(double(gaveta)));
    set(PORTA_INF, eng::Variant(double(porta_inferior)));
    set(PORTA_SUP, eng::Variant(double(porta_superior)));
    // Overwrites the drawer's local position: a blend of 0.5 with a reach of 0.6 puts it at z =
    // 0.3.
    if (eng::Node3D* drawer = hinge_gaveta.get())
        drawer->set_position(eng::Vector3(0, 0, drawer_reach * _blend_gaveta));
    // The doors swing open toward the camera, the upper one up, the lower one down.
    if (eng::Node3D* door = hinge_sup.get()) door->set_rotation(eng::Vector3(-door_angle * _blend_sup, 0, 0));
    if (eng::Node3D* door = hinge_inf.get()) door->set_rotation(eng::Vector3(door_angle * _blend_inf, 0, 0));
    AnimationTree::_advance(delta);
}
