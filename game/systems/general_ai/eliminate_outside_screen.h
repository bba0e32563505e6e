#pragma once

#include "engine/scene/node.h"

/// Frees its enemy once the enemy has spent `time_without_process` seconds unable to run after it had
/// run at least once; an enemy that never ran is never freed. The stretches add up: running again does
/// not give the seconds back. The watcher runs while its enemy is stopped, and counts nothing while the
/// game is paused.
class EliminateOutsideScreen : public eng::Clones<EliminateOutsideScreen, eng::Node> {
public:
    EliminateOutsideScreen();

    float time_to_check = 2.0f;          ///< seconds of grace before the watch begins
    float time_without_process = 20.0f;  ///< seconds the enemy may be stopped in all
    eng::Weak<eng::Node> base;           ///< the enemy; none: the scene owner, else the parent

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Node* watched() const;

    bool _has_run = false;
};
