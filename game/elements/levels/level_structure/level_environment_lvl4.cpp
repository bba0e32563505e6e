// The last level's environment: its look follows the level-4 tree, outdoors, indoors, the mid-boss stretch
// and the four phases of the final fight.
#include <memory>
#include <string_view>

#include "engine/scene/scene_registration.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/levels/level_structure/level_look.h"
#include "game/systems/environment/level_environment.h"

namespace {

// A look from hexadecimal colours.
LevelLook look(std::string_view sky, std::string_view sun, float sun_energy, std::string_view ambient,
               float ambient_energy) {
    // A string that from_html can't read gives the default colour instead of an error, so a typing
    // mistake shows only on screen.
    auto colour = [](std::string_view html) { return eng::Color::from_html(html).value_or(eng::Color()); };
    return {colour(sky), colour(sun), sun_energy, colour(ambient), ambient_energy};
}

std::unique_ptr<eng::Node> build_scene() {
    auto environment = std::make_unique<LevelEnvironment>();
    environment->set_name("LevelEnvironment");
    add_sun_and_sky(*environment);
    auto* tree = environment->add_new<Level4_AnimationTree>("Level4_AnimationTree");
    // All looks are set before the tree advances, since current_look can pick any of them from the
    // flags and the phase.
    tree->look_outside = look("2b2340", "ffd9b0", 0.9f, "6a6390", 0.5f);
    tree->look_inside = look("15161c", "d8e4ff", 0.7f, "5b6478", 0.45f);
    tree->look_mid_boss = look("1c0f1a", "ffb0c8", 0.8f, "6b4060", 0.5f);
    // Indexed by the enum's value, the same number that is written to the tree as boss_phase; a
    // new phase needs a larger array and wider range checks in the tree.
    tree->look_phases[int(LastBossPhase::INTRO_BLACK)] = look("000000", "404050", 0.2f, "202028", 0.2f);
    tree->look_phases[int(LastBossPhase::LAB)] = look("0c1a1c", "b8fff4", 0.9f, "3d6b68", 0.5f);
    tree->look_phases[int(LastBossPhase::CHASE)] = look("24140a", "ffcf8a", 1.0f, "7a5a3a", 0.55f);
    tree->look_phases[int(LastBossPhase::DESPERATION)] = look("2a0606", "ff7a5c", 1.1f, "803030", 0.6f);
    // A plain pointer to the child added above, under the environment.
    environment->_tree = tree;
    environment->set_state_as_tree_boolean = true;
    // Gives the scene its outdoor look at once, as the tree applies a look only when it advances.
    apply_level_look(*environment, tree->look_outside);
    return environment;
}

const eng::SceneRegistration registration{Level4_AnimationTree::ENVIRONMENT_SCENE, build_scene};

}  // namespace
