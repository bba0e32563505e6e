#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"

/// The graphics quality the player chose, one of four levels, and the quality questions the rest of the
/// game asks of it. A node of the start-up that lives for the whole run; it publishes itself in
/// `instance` when its initialisation has run, which must be before the first level becomes ready.
class GraphicSettingsManager : public eng::Clones<GraphicSettingsManager, eng::Node> {
public:
    /// The overall graphics quality, best first.
    enum class Quality { Ultra, High, Mid, Low };

    /// The manager, once initialised.
    static eng::Weak<GraphicSettingsManager> instance;

    /// Emitted after every change of quality.
    eng::Signal<> any_settings_changed;

    /// Publishes the manager; the quality is `Ultra` until the settings store another.
    eng::Coro<> await_initialize();

    /// The overall quality.
    Quality get_quality() const { return _quality; }
    /// Sets the quality and emits `any_settings_changed`.
    void set_quality(Quality quality);
    /// Post-processing (glow, fog, adjustments, tone mapping) runs at `Ultra` and `High`.
    bool get_post_process_enabled() const { return _quality == Quality::Ultra || _quality == Quality::High; }
    /// Props sway in the wind at every quality but `Low`; asked every frame, so a change counts at once.
    bool get_wind_feedback_enabled() const { return _quality != Quality::Low; }
    /// The quality of shadows: the overall quality.
    Quality get_shadows_quality() const { return _quality; }
    /// The quality of lights: the overall quality.
    Quality get_light_quality() const { return _quality; }

private:
    Quality _quality = Quality::Ultra;
};
