#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/aabb.h"
#include "engine/scene/node_3d.h"
#include "game/systems/qor3d.h"

namespace eng {
class AnimationPlayer;
class Skeleton3D;
}  // namespace eng

/// The brawny's model: a torso with a head ("Rig_Brawny") and two arm rigs whose skeletons turn the arms
/// open and shut about the vertical; bone attachments along the arms are the six cannon slots, "Cannon1"
/// to "Cannon3" on the left arm and "Cannon4" to "Cannon6" on the right. Its animation player plays the
/// phases of a fight.
class Graphic_Brawny : public eng::Clones<Graphic_Brawny, QOR3D> {
public:
    /// The phases and their animations.
    enum class AnimPhase { Pre, Shoot, Post, Idle, PostFall, CloseFace, Stop, Dead };

    float minOpening = 0.0f;   ///< arm opening at ratio 0
    float maxOpening = 0.45f;  ///< arm opening at ratio 1

    /// The animation of a phase.
    static const char* animation_of(AnimPhase phase);
    /// The model, scaled to the road's brawny.
    static std::unique_ptr<Graphic_Brawny> make();
    /// A box around that model, in its own space, whatever the opening of its arms: from its back to the
    /// fists reaching forward, from the ground to the top of its head.
    static eng::AABB bounds();

    /// The head.
    eng::Node3D* get_head() const;
    /// Opens the arms by `ratio01` of their range, mirrored between them.
    void set_arms_opened(float ratio01);
    /// Puts `node` under cannon slot `whichCannon` (0 to 5) at zero local position, taking it from its
    /// parent first.
    void attach_to_cannon_slot(eng::Node* node, int whichCannon);
    /// The animation player.
    eng::AnimationPlayer* get_animator() const;
    /// Plays the animation of `phase`.
    void set_animation(AnimPhase phase);
    /// The slot of cannon `index`, or null when its arm is gone.
    eng::Node3D* get_cannon_slot(int index) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Weak<eng::Skeleton3D> _left;
    eng::Weak<eng::Skeleton3D> _right;
    int _left_pivot = -1;
    int _right_pivot = -1;
};
