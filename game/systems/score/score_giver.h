#pragma once

#include <memory>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "game/systems/health/health.h"
#include "game/systems/qor.h"
#include "game/systems/score/score_info.h"

/// Pays its `ScoreInfo` to the level's score manager once per life: when its health dies by a scoring hit,
/// or when asked. A giver that leaves the tree unpaid reports a miss. The paid mark clears on every entry
/// into the tree, so a pooled thing pays again in its next life.
class ScoreGiver : public eng::Clones<ScoreGiver, QOR> {
public:
    std::shared_ptr<ScoreInfo> info;        ///< what it pays
    eng::Weak<Health> health;               ///< whose death by a scoring hit makes it pay, or none
    eng::Weak<eng::Node3D> point_position;  ///< where the pop-up shows; none: the nearest 3-D ancestor

    /// Pays the info to the live score manager (if any) and sends `score_given`; refused with an error when
    /// it has already paid in this life.
    void give_score();
    /// Whether it has paid in this life.
    bool has_given() const { return *_given; }
    /// The global position of `point_position`, else of the nearest 3-D ancestor (kept as `point_position`
    /// from then on), else the origin.
    eng::Vector3 get_score_position();

    /// It paid.
    eng::Signal<ScoreGiver*> score_given;
    /// It left the tree unpaid while a score manager existed.
    eng::Signal<ScoreGiver*> score_missed;

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void on_health_dead(const std::shared_ptr<Health::DamageData>& damage);

    eng::RunState<bool> _given;
};
