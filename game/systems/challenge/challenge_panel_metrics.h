#pragma once

#include <memory>

#include "engine/ui/control.h"
#include "game/systems/challenge/challenge_panel.h"

/// The panel that stays up while a challenge runs: it hosts the displays a challenge adds and runs its
/// particles while shown.
class ChallengePanelMetrics : public eng::Clones<ChallengePanelMetrics, ChallengePanel> {
public:
    eng::Weak<eng::Control> _displays_container;   ///< holds the metric displays
    eng::Weak<eng::Control> _displays_parent;      ///< shown only while there is a display
    eng::Weak<eng::Control> _particles_container;  ///< holds 2-D particle emitters

    /// Hands a display to the panel.
    void add_metric_display(std::unique_ptr<eng::Control> instance);
    /// Stops the particles, hides the panel and frees every display.
    void hide_and_clear();
    /// Shows the panel, its display area only when it has a display, and starts the particles.
    void panel_show() override;

protected:
    // See Node::_ready
    void _ready() override;

private:
    void set_particles_emitting(bool emitting) const;
};
