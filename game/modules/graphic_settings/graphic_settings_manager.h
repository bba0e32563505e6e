#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/render_quality.h"
#include "engine/scene/node.h"

class ButtonLabelPair;
class GameSave;

/// The graphics quality the player chose, one of four levels: it is stored in the settings, offered in the
/// pause menu's quality row and prompt, caps the frame rate, sets the physics rate and what the renderer
/// draws, and answers the
/// quality questions of the rest of the game. A node of the start-up that lives for the whole run; it
/// publishes itself in `instance` when its initialisation starts, and must have initialised before the
/// first level becomes ready, since levels ask it then.
///
/// The row is made again, with the stored quality applied again, whenever it has been freed; without a
/// pause menu it waits for one. Informational lines go to the console, errors to the error channel.
class GraphicSettingsManager : public eng::Clones<GraphicSettingsManager, eng::Node> {
public:
    /// The overall graphics quality, best first.
    enum class Quality { Ultra, High, Mid, Low };
    /// A question an enabler may ask instead of its list of qualities.
    enum class SpecialQualityCondition { None, ParticlesEnabled, WindEnabled };

    /// Settings key of the quality's number ("0" for `Ultra` to "3" for `Low`).
    static constexpr const char* SAVE_QUALITY = "GRAPHIC_SETTINGS_MANAGER.GRAPHIC_QUALITY";
    /// Icon of the quality row.
    static constexpr std::string_view ICON_QUALITY = "res://elements/icons/icon_star";
    /// The option texts by quality.
    static constexpr std::array<std::string_view, 4> quality_options = {
        "graphics_quality_ultra", "graphics_quality_high", "graphics_quality_mid", "graphics_quality_low"};

    /// The manager, once its initialisation has started.
    static eng::Weak<GraphicSettingsManager> instance;

    /// Emitted after every application of a quality.
    eng::Signal<> any_settings_changed;

    /// Publishes the manager and returns once the stored quality has been applied. A manager started while
    /// another is published frees itself instead.
    eng::Coro<> await_initialize();
    /// Whether the settings document is known.
    bool get_initialized() const;

    /// Applies a quality: stores it, shows it in the row and sets the frame and physics rates; before
    /// initialisation, or out of range, an error and no change.
    void set_quality(Quality val);
    /// Opens the quality prompt; each check applies its quality at once.
    void show_quality_prompt();
    /// The quality row in the pause menu, or null.
    ButtonLabelPair* get_quality_row() const;

    /// The overall quality.
    Quality get_quality() const { return _quality; }
    /// Particles show at `Ultra`, `High` and `Mid`.
    bool get_particles_enabled() const { return _quality != Quality::Low; }
    /// Props sway in the wind at every quality but `Low`; asked every frame, so a change counts at once.
    bool get_wind_feedback_enabled() const { return _quality != Quality::Low; }
    /// Post-processing (glow, fog, adjustments, tone mapping) runs at `Ultra` and `High`.
    bool get_post_process_enabled() const { return _quality == Quality::Ultra || _quality == Quality::High; }
    /// The quality of shadows: the overall quality.
    Quality get_shadows_quality() const { return _quality; }
    /// The quality of lights: the overall quality.
    Quality get_light_quality() const { return _quality; }

    /// Whether something shown only `conditions_in` (or, `negated`, all but those) is enabled; a special
    /// condition asks its question instead. Without a manager, true.
    static bool should_be_enabled(
        const std::vector<Quality>& conditions_in, bool negated,
        SpecialQualityCondition special_quality_condition = SpecialQualityCondition::None);

    /// Frame-rate cap (0: none) of a quality.
    static int frame_rate_cap(Quality quality);
    /// What the renderer draws at a quality: shadows and lights by the shadow and light quality, and the
    /// blurred glow with post-processing.
    static eng::RenderQuality render_quality(Quality quality);
    /// Physics ticks per second of a quality.
    static int physics_rate(Quality quality);
    /// The most physics steps in one frame at a physics rate: 5 at 30 or fewer, 8 at 60 or more, and
    /// rounded in a straight line between.
    static int max_physics_steps(int ticks_per_second);

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    void load_settings(GameSave* save);
    Quality read_stored_quality(GameSave& save) const;

    Quality _quality = Quality::Ultra;
    eng::Weak<GameSave> _save;
    eng::Weak<ButtonLabelPair> _row;
};
