/*
 * Keeps one level look in force and fits it to the graphics settings. The static setters reach the
 * current node through the weak `main_environment` and do nothing when it is gone. `_ready` takes
 * over that place, notes the effects the scene was made with and then runs
 * `graphic_settings_updated`, which is also connected to later changes of the settings. Since that
 * method overwrites the effects in the environment, the noted values are what it works from.
 */
#include "game/systems/environment/level_environment.h"

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"

eng::Weak<LevelEnvironment> LevelEnvironment::main_environment;

LevelEnvironment::LevelEnvironment(const LevelEnvironment& other)
    : Clones(other), set_state_as_tree_boolean(other.set_state_as_tree_boolean) {}

void LevelEnvironment::set_state(const std::string& state) {
    LevelEnvironment* main = main_environment.get();
    if (!main) return;
    eng::AnimationTree* tree = main->_tree.get();
    // Both conditions are needed for the tree: with the flag set but no tree, the state is still
    // played on the animation player, if there is one.
    if (main->set_state_as_tree_boolean && tree) {
        tree->set(state, eng::Variant(true));
    } else if (eng::AnimationPlayer* player = main->_animation.get()) {
        player->play(state);
    }
}

void LevelEnvironment::set_tree_parameter(const std::string& parameter, const eng::Variant& value) {
    LevelEnvironment* main = main_environment.get();
    if (eng::AnimationTree* tree = main ? main->_tree.get() : nullptr) tree->set(parameter, value);
}

void LevelEnvironment::set_animation_speed_scale(double speed_scale) {
    LevelEnvironment* main = main_environment.get();
    if (eng::AnimationPlayer* player = main ? main->_animation.get() : nullptr)
        player->set_speed_scale(speed_scale);
}

void LevelEnvironment::_ready() {
    if (LevelEnvironment* previous = main_environment.get(); previous && previous != this)
        previous->queue_free();
    main_environment = this;
    eng::start(move_to_root());
    const eng::WorldEnvironment* world = _environment.get();
    if (const eng::Environment* look = world ? world->get_environment().get() : nullptr) {
        _glow = look->is_glow_enabled();
        _fog = look->is_fog_enabled();
        _adjustment = look->is_adjustment_enabled();
        _tonemapper = look->get_tonemapper();
    }
    if (GraphicSettingsManager* settings = GraphicSettingsManager::instance.get())
        settings->any_settings_changed.connect(this, &LevelEnvironment::graphic_settings_updated);
    graphic_settings_updated();
}

eng::Coro<> LevelEnvironment::move_to_root() {
    co_await eng::next_frame();
    reparent(get_tree()->get_root());
}

void LevelEnvironment::graphic_settings_updated() {
    const GraphicSettingsManager* settings = GraphicSettingsManager::instance.get();
    using Quality = GraphicSettingsManager::Quality;
    const Quality shadows = settings ? settings->get_shadows_quality() : Quality::Ultra;
    const Quality light_quality = settings ? settings->get_light_quality() : Quality::Ultra;
    const bool post_process = settings ? settings->get_post_process_enabled() : true;

    bool low_light = false;
    // With no sun `low_light` stays false, so the scene keeps its own environment even at the
    // lowest light quality.
    if (eng::DirectionalLight3D* light = _light.get()) {
        light->set_shadow(shadows != Quality::Low);
        low_light = light_quality == Quality::Low;
        light->set_visible(!low_light);
    }
    eng::WorldEnvironment* world = _environment.get();
    if (!world) return;
    // A second update at low light must not store again: it would put the flat environment over
    // the scene's own, which would then be lost.
    if (low_light && world->get_environment() && !_stored_scene_environment) {
        _stored_scene_environment = world->get_environment();
        auto flat = std::make_shared<eng::Environment>();
        flat->set_ambient_light_color(*eng::Color::from_html(LOW_LIGHT_AMBIENT_COLOR));
        flat->set_ambient_light_energy(LOW_LIGHT_AMBIENT_ENERGY);
        world->set_environment(std::move(flat));
    } else if (!low_light && _stored_scene_environment) {
        world->set_environment(std::move(_stored_scene_environment));
        // The empty pointer is what tells the next update that no swap is in force.
        _stored_scene_environment = nullptr;
    }
    eng::Environment* look = world->get_environment().get();
    if (!look) return;
    // An effect needs both the setting and the noted value, so switching post-processing off and
    // on again brings back fog where the scene had it and adds none elsewhere.
    look->set_glow_enabled(post_process && _glow);
    look->set_fog_enabled(post_process && _fog);
    look->set_adjustment_enabled(post_process && _adjustment);
    look->set_tonemapper(post_process ? _tonemapper : eng::Environment::ToneMapper::Linear);
}
