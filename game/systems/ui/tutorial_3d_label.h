#pragma once

#include "engine/render/label_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"

/// A tutorial text in the world that pulses for ever: it fades out quickly, back in slowly, rests, and
/// goes again. It starts hidden (its level shows it) and is freed once its notifier reports that it has
/// left the screen.
class Tutorial3DLabel : public eng::Clones<Tutorial3DLabel, eng::Label3D> {
public:
    eng::Weak<eng::VisibleOnScreenNotifier3D> _notifier;  ///< reports that the label left the screen

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_connect_scene
    void _connect_scene() override;
};
