#pragma once

#include <string_view>

#include "engine/anim/animation_tree.h"
#include "engine/scene/node_3d.h"

/// The coffin's animation tree: every frame it writes the drawer and the two doors into its blend
/// amounts, which open the hinges "gaveta", "porta_inf" and "porta_sup" of the coffin model.
class Boss_Ivo_Graphic_Tree : public eng::Clones<Boss_Ivo_Graphic_Tree, eng::AnimationTree> {
public:
    static constexpr std::string_view GAVETA = "parameters/BlendTree/gaveta/blend_amount";
    static constexpr std::string_view PORTA_INF = "parameters/BlendTree/porta_inf/blend_amount";
    static constexpr std::string_view PORTA_SUP = "parameters/BlendTree/porta_sup/blend_amount";

    float gaveta = 0.0f;          ///< the drawer, 0 to 1
    float porta_inferior = 0.0f;  ///< the lower door, 0 to 1
    float porta_superior = 0.0f;  ///< the upper door, 0 to 1

    // The hinges the blend amounts turn, and how far each opens at 1.
    eng::Weak<eng::Node3D> hinge_gaveta;
    eng::Weak<eng::Node3D> hinge_inf;
    eng::Weak<eng::Node3D> hinge_sup;
    float drawer_reach = 0.6f;
    float door_angle = 1.6f;

    // See AnimationTree::set
    void set(std::string_view path, const eng::Variant& value) override;
    // See AnimationTree::get
    eng::Variant get(std::string_view path) const override;

protected:
    // See AnimationMixer::_advance
    void _advance(double delta) override;

private:
    float _blend_gaveta = 0.0f;
    float _blend_inf = 0.0f;
    float _blend_sup = 0.0f;
};
