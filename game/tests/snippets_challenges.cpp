/*
 * Plays two sub levels one after the other, a snippets level built here and the traffic challenge,
 * and can play through the challenge by itself. _ready registers both and starts two coroutines:
 * one begins the play a frame later, the other is a scripted finger that waits for the game to
 * reach certain points. The finger goes in as ordinary touch input, so the player and the altars
 * meet it as they would a real one. _process only reports the progress.
 */
#include "game/tests/snippets_challenges.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank_node.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/levels/lvl_sub_challenge_traffic.h"
#include "game/elements/player/player.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/challenge/challenge_panel_victory.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_piece_children.h"
#include "game/systems/level/level_set.h"
#include "game/systems/level/level_snippet_altars.h"
#include "game/systems/level/level_snippet_sequence_use_measures.h"
#include "game/systems/level/level_snippet_until_specific_dead.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "game/systems/ui/display_semaphor.h"
#include "game/tests/test_scene_level.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

// High enough that the prizes at the bottom of the stage grid are on the screen.
const eng::Vector3 EYE(0.0f, 34.0f, 6.0f);
const eng::Color BACKGROUND(0.5f, 0.62f, 0.7f);
constexpr int UI_LAYER = 4;
constexpr int TEXT_SIZE = 20;
constexpr float MARGIN = 16.0f;
// As many measures as there are snippets directly under Walk in build_snippets_level: Altars,
// UntilDead and Stop. Change the two together.
constexpr int MEASURES = 3;
constexpr double GUARD_TIME = 3.0;
// The scripted finger: not hurt by the cars it stays among, lifted once a prize is taken.
constexpr int SCRIPT_FINGER = 0;
constexpr double IMMUNE_FOR_EVER = 1e9;
const char* const BANKS[] = {"Music",   "SFX_Ambience", "SFX_Enemy", "SFX_Interactable",
                             "SFX_NPC", "SFX_Player",   "SFX_Power", "SFX_UI"};

// A secondary objective that is met after a while: the time the player has to beat the guard.
class GuardTimeSnippet : public eng::Clones<GuardTimeSnippet, Level_Snippet_Node> {
public:
    Level::CmdRef _cmd(Level* /*level*/) override { return cmd_wait_seconds(GUARD_TIME); }
};

// A street piece of the traffic challenge with a measure in its middle.
std::unique_ptr<LevelStagePiece> measured_street() {
    auto piece = eng::load<eng::PackedScene>(LevelChallengeTraffic::STREET_PIECE_PATH)
                     ->instantiate_as<LevelStagePiece>();
    // As a child of the piece, the measure moves with it; the -5 is in the piece's own space.
    auto* measure = piece->add_child(
        eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>());
    measure->set_position(eng::Vector3(0.0f, 0.0f, -5.0f));
    return piece;
}

// Builds the street and the sequence that runs along it. The plain pointers used to wire the
// snippets together stay good because the level's tree owns every node made here.
std::unique_ptr<eng::Node> build_snippets_level() {
    auto level = std::make_unique<LevelPieceChildren>();
    level->set_name("SnippetsLevel");
    for (int i = 0; i < MEASURES; ++i) level->add_child(measured_street());
    // The order in which the snippets are added below is their order as children of Walk.
    auto* walk = level->add_new<Level_Snippet_Sequence_UseMeasures>("Walk");
    walk->time_to_camera_to_go = 1.5;
    walk->time_to_wait_before_wave = 0.5;
    auto* altars = walk->add_new<Level_Snippet_Altars>("Altars");
    altars->items = {eng::load<eng::PackedScene>(Level_Cmd_Utils::HOLD_FIRE_RATE),
                     eng::load<eng::PackedScene>(Level_Cmd_Utils::HOLD_WARMUP)};
    auto* until_dead = walk->add_new<Level_Snippet_Until_Element_Dead>("UntilDead");
    // A bare node with a Health and no mesh or shape, so there is nothing on the street to aim at.
    // It hangs on the level and not under Walk, which keeps it out of the sequence.
    auto* target = level->add_new<eng::Node3D>("Target");
    target->add_new<Health>("Health");
    until_dead->element_to_wait = target;
    // The guard is a child of UntilDead, not of Walk, so it is no step of its own: it runs its
    // wait of 3 s as the while_snippet of the step that owns it.
    until_dead->while_snippet = until_dead->add_new<GuardTimeSnippet>("Guard");
    walk->add_new<Level_Snippet_Node>("Stop");
    // Names the snippet that the level is to run; adding Walk as a child does not set this.
    level->level_snippet = walk;
    return level;
}

}  // namespace

std::unique_ptr<eng::Node> SnippetsChallengesScene::build() {
    auto root = std::make_unique<SnippetsChallengesScene>();
    root->set_name("SnippetsChallenges");
    add_background_and_sun(*root, BACKGROUND);
    // One node for each bank, which loads it when the scene is ready and unloads it when the scene
    // leaves the tree.
    for (const char* name : BANKS) {
        auto* bank = root->add_new<eng::SoundBankNode>();
        bank->bank = name;
        bank->load_on = eng::SoundTrigger::Ready;
        bank->unload_on = eng::SoundTrigger::ExitTree;
    }
    add_camera_rig(*root, EYE);
    root->add_new<LevelStageController>("Stage");
    root->add_new<LevelObjectsController>("Objects");
    root->add_new<ScoreManager>("ScoreManager");
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    root->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    auto* layer = root->add_new<eng::CanvasLayer>("Interface", UI_LAYER);
    layer->add_child(eng::load<eng::PackedScene>(ChallengeController::SCENE_PATH)->instantiate());
    auto* label = layer->add_new<eng::Label>("Status", "");
    label->set_auto_translate(false);
    // The label lies over the play field, so it must not take touches meant for the game.
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->add_theme_font_size_override("font_size", TEXT_SIZE);
    label->add_theme_color_override("font_color", KV7Colors::MAGENTA_VERY_BRIGHT);
    label->set_position(eng::Vector2(MARGIN, MARGIN + 40.0f));
    root->_status = label;
    return root;
}

eng::Node3D* SnippetsChallengesScene::get_topmost_node() {
    return test_scenes::elements_node(*this, _elements);
}

void SnippetsChallengesScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Set before the base class enters the tree, so Level::_enter_tree already finds this scene as
    // the current one.
    current.set(this, this);
    Level::_enter_tree();
}

void SnippetsChallengesScene::_ready() {
    LevelSet set;
    // Listed in playing order: the snippets level first, then the traffic challenge.
    set.sub_levels = {eng::load<eng::PackedScene>(SNIPPETS_PATH),
                      eng::load<eng::PackedScene>(LevelChallengeTraffic::SCENE_PATH)};
    add_sub_set(set);
    // The set is added before either coroutine starts, so there is something to play when
    // play_level is called.
    eng::start(play_next_frame());
    eng::start(finger_script());
}

// What the level manager does with a top level it has made.
eng::Coro<> SnippetsChallengesScene::play_next_frame() {
    co_await eng::next_frame();
    play_level();
}

// Turns a point in the world into a screen position and sends it as a press or a lift. The finger
// index is what pairs the two, so callers simply pass the origin for a lift.
void SnippetsChallengesScene::touch(bool down, eng::Vector3 at) const {
    eng::Input::parse_input_event(
        eng::InputEventScreenTouch(SCRIPT_FINGER, test_scenes::screen_of(at), down));
}

// Waits for the semaphore, holds a finger until the victory, then holds the middle prize until it charges.
eng::Coro<> SnippetsChallengesScene::finger_script() {
    // The HUD may not exist yet, so both it and the semaphore are looked up afresh on each frame.
    while (!(HUD::instance.get() && HUD::instance.get()->find_child_of_type<DisplaySemaphor>()))
        co_await eng::next_frame();
    // Checked before anything is changed, so a person who already holds this finger keeps normal
    // immunity and the script stays out of the way.
    if (test_scenes::finger_down(SCRIPT_FINGER)) co_return;  // someone plays it
    // Must come before the press, as the finger could otherwise be hurt as soon as it lands.
    if (Player* player = Player::instance.get()) player->immunity_count = IMMUNE_FOR_EVER;
    const LevelCameraController* rig = LevelCameraController::instance.get();
    // Presses at the camera rig's position, or at the world origin if there is no rig.
    touch(true, rig ? rig->get_pos() : eng::Vector3());
    ChallengeController* challenges = ChallengeController::instance.get();
    // Without a controller this is null; the wait below then ends at once and the list of altars
    // stays empty.
    ChallengePanelVictory* victory = challenges ? challenges->_panel_victory.get() : nullptr;
    while (victory && victory->get_state() != ChallengePanel::State::Shown) co_await eng::next_frame();
    std::vector<GenericAltar*> altars = victory ? victory->get_altars() : std::vector<GenericAltar*>();
    // The index 1 used below needs at least two altars; with three it is the middle one.
    if (altars.size() < 2) co_return;
    touch(false, eng::Vector3());
    // The frame between the lift and the next press lets the game see the finger leave before it
    // comes back on the prize.
    co_await eng::next_frame();
    // Held until the whole level reports that it is finished, and only then lifted.
    touch(true, altars[1]->get_global_position());
    while (!is_level_finished()) co_await eng::next_frame();
    touch(false, eng::Vector3());
}

void SnippetsChallengesScene::_process(double delta) {
    // The base class goes first, so the line shows the state after this frame's step.
    Level::_process(delta);
    eng::Label* status = _status.get();
    if (!status) return;
    // Null while no sub level is current, in which case the line reads "playing -".
    const Level* sub = get_current_sub_level();
    status->set_text(is_level_finished()
                         ? std::string("finished: prize taken")
                         : std::string("playing ") + (sub ? sub->get_name() : std::string("-")));
}

namespace {

const eng::SceneRegistration scene{SnippetsChallengesScene::SCENE_PATH, SnippetsChallengesScene::build};
// _ready loads the snippets level by this path, so the entry is needed although the level is not a
// scene to start by itself.
const eng::SceneRegistration snippets{SnippetsChallengesScene::SNIPPETS_PATH, build_snippets_level};

}  // namespace
