/*
 * Runs the audio manager inside a test world and compares its effects in four places: the recorded
 * sound engine calls, the settings document, the log and the volume sliders of the menu. Most
 * tests seed the stored settings if they need to, call `start()`, then act and step frames. The
 * order matters, since stored values are applied during start-up and menu rows and the listener
 * are updated by frames. Expected calls are compared as text, so their wording and order are part
 * of what is checked.
 */
#include "game/systems/audio_sonvex/audio_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/viewport.h"
#include "engine/ui/h_slider.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/modules/menu_system/menu.h"
#include "tests/support/audio_world.h"
#include "tests/support/camera_rig.h"
#include "tests/support/log_capture.h"

namespace {

// The value is passed as text because the recorder writes whole numbers without a fraction: "100"
// here, while the settings document holds "100.0".
std::string parameter_line(eng::SoundId id, const char* value) {
    return eng::str("parameter ", id, " = ", value, " global");
}

// Needs an existing menu, since the instance is dereferenced unchecked. The order is sound
// effects, music, panning, and the tests index by it. The pointers are raw, so fetch them again
// after rows were freed.
std::vector<eng::HSlider*> volume_sliders() {
    return Menu::instance.get()->get_aggregator({"General", "Volume"})->find_children_of_type<eng::HSlider>();
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioWorld world;
    // Declared after `world`, so it captures what `start()` logs in a test body but not what the
    // construction of the world logs.
    LogCapture log;
};

TEST_F(AudioManagerTest, StartsUpInOrderOnceTheMiddlewareIsUp) {
    // While the middleware is not ready, three frames must pass without a single call and without
    // a listener.
    world.record().set_ready(false);
    eng::start(world.audio->await_initialize());
    world.tree.step_frames(3);
    EXPECT_TRUE(world.record().calls().empty());
    EXPECT_EQ(world.audio->get_listener(), nullptr);
    world.record().set_ready(true);
    world.tree.step_frames(1);
    std::vector<std::string> calls = world.record().calls();
    // Keeps the start-up sequence only: two listener calls, eight banks and one registration make
    // 11. The `min` stops `resize` from padding a shorter list with empty strings.
    calls.resize(std::min<std::size_t>(calls.size(), 11));
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "register AudioManagerListener", "listener AudioManagerListener", "load_bank Music",
                         "load_bank SFX_Ambience", "load_bank SFX_Enemy", "load_bank SFX_Interactable",
                         "load_bank SFX_NPC", "load_bank SFX_Player", "load_bank SFX_Power",
                         "load_bank SFX_UI", "register AudioManager"}));
}

TEST_F(AudioManagerTest, FirstRunSetsTheDefaultsAndStoresThemAsRealNumbers) {
    world.start();
    const std::vector<std::string> calls = world.record().calls();
    // The parameters are the last calls of start-up, so the final three are taken. This needs at
    // least three recorded calls.
    const std::vector<std::string> parameters(calls.end() - 3, calls.end());
    EXPECT_EQ(parameters,
              (std::vector<std::string>{parameter_line(ZK::GAME_PARAMETERS::UI_BUS_SOUNDEFFECTS, "100"),
                                        parameter_line(ZK::GAME_PARAMETERS::UI_BUS_MUSIC, "100"),
                                        parameter_line(ZK::GAME_PARAMETERS::UI_ACC_PANNING, "50")}));
    GameSave* settings = world.settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->get_data(AudioManager::SAVE_VOLUME_SFX), "100.0");
    EXPECT_EQ(settings->get_data(AudioManager::SAVE_VOLUME_MUSIC), "100.0");
    EXPECT_EQ(settings->get_data(AudioManager::SAVE_PANNING), "50.0");
    EXPECT_EQ(log.count(eng::str(
                  "[AUDIO MANAGER] VOLUME SFX - 100.0 (id:", ZK::GAME_PARAMETERS::UI_BUS_SOUNDEFFECTS, ")")),
              1);
    EXPECT_EQ(
        log.count(eng::str("[AUDIO MANAGER] PANNING - 50.0 (id:", ZK::GAME_PARAMETERS::UI_ACC_PANNING, ")")),
        1);

    MenuAggregator* section = Menu::instance.get()->get_aggregator({"General", "Volume"});
    EXPECT_EQ(section->get_title(), "menu_volume_title");
    EXPECT_EQ(section->get_priority(), 5);
    std::vector<eng::HSlider*> sliders = volume_sliders();
    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(sliders.size(), 3u);
    EXPECT_EQ(sliders[0]->get_value(), 100);
    EXPECT_EQ(sliders[2]->get_value(), 50);
}

TEST_F(AudioManagerTest, AStoredValueMovesItsSliderSilentlyAndLeavesTheDocumentClean) {
    // Must be stored before `start()`, which reads it. All three values are present and already in
    // the written form, such as "35.0", so applying them changes nothing and the document stays
    // clean.
    world.files->files["game_settings"] =
        R"({"AUDIO_MANAGER.PANNING":"50.0","AUDIO_MANAGER.VOLUME_MUSIC":"35.0","AUDIO_MANAGER.VOLUME_SFX":"100.0"})";
    world.start();
    EXPECT_EQ(volume_sliders()[1]->get_value(), 35);
    EXPECT_EQ(world.audio->get_volume_music(), 35);
    EXPECT_EQ(eng::SoundEngine::of(world.tree).get_parameter(ZK::GAME_PARAMETERS::UI_BUS_MUSIC), 35);
    EXPECT_FALSE(world.settings()->is_dirty());
    // Moving a slider to its stored value must not sound like a change made by the player.
    for (const std::string& call : world.record().calls())
        EXPECT_EQ(call.find("PLAY_UI_SLIDER_CHANGED"), std::string::npos) << call;
}

TEST_F(AudioManagerTest, MovingASliderSetsTheParameterAndTheDocument) {
    world.start();
    volume_sliders()[0]->set_value(35);
    EXPECT_EQ(eng::SoundEngine::of(world.tree).get_parameter(ZK::GAME_PARAMETERS::UI_BUS_SOUNDEFFECTS), 35);
    EXPECT_EQ(world.settings()->get_data(AudioManager::SAVE_VOLUME_SFX), "35.0");
    EXPECT_TRUE(world.settings()->is_dirty());
}

TEST_F(AudioManagerTest, StoredTextsThatAreNoVolumeFallBackOrAreClamped) {
    struct Case {
        const char* stored;
        double applied;
        const char* written;
        bool warned;
    };
    // Text that is no finite number falls back to 100 with a warning. A real number out of range
    // is clamped without one: 150 becomes 100 and -5 becomes 0. A fraction such as 35.5 is kept.
    const Case cases[] = {
        {"nan", 100, "100.0", true},   {"inf", 100, "100.0", true},  {"loud", 100, "100.0", true},
        {"", 100, "100.0", true},      {"150", 100, "100.0", false}, {"-5", 0, "0.0", false},
        {"35.5", 35.5, "35.5", false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh world, so no setting carries over from the one before.
        AudioWorld other;
        other.files->files["game_settings"] = eng::str(R"({"AUDIO_MANAGER.VOLUME_SFX":")", c.stored, R"("})");
        // The log is shared by all cases, so the search starts at the lines added by this one.
        // Otherwise the warning for "loud" would also count for "150".
        const std::size_t warnings_before = log.lines.size();
        other.start();
        EXPECT_EQ(other.audio->get_volume_sfx(), c.applied) << c.stored;
        EXPECT_EQ(other.settings()->get_data(AudioManager::SAVE_VOLUME_SFX), c.written) << c.stored;
        const bool warned =
            std::any_of(log.lines.begin() + long(warnings_before), log.lines.end(),
                        [](const std::string& line) { return line.find("not a number") != line.npos; });
        EXPECT_EQ(warned, c.warned) << c.stored;
    }
}

TEST_F(AudioManagerTest, MusicFollowsAStopAndOneShotsDoNot) {
    world.start();
    // Drops the start-up calls, so the list below holds only what the following calls cause.
    world.record().clear();
    world.audio->post_music_event(ZK::EVENTS::MUSIC_STOP);
    world.audio->post_music_event(ZK::EVENTS::MUSIC_HUB_START);
    world.audio->post_one_shot_event(ZK::EVENTS::PLAY_UI_BUTTON_PRESSED);
    world.audio->music_stop_all();
    world.audio->set_global_rtpc_value(ZK::GAME_PARAMETERS::GAME_SCOREBOOST, 2.5);
    // Lines starting with "stop " are skipped and the rest are cut at " as ". A line without " as
    // " stays whole, because `find` then returns `npos`; the parameter line passes this way. Each
    // music event posts a stop first, so posting MUSIC_STOP gives two and MUSIC_HUB_START adds a
    // third before itself. The one-shot gets none, and `music_stop_all` posts one.
    std::vector<std::string> posts;
    for (const std::string& call : world.record().calls())
        if (!call.starts_with("stop ")) posts.push_back(call.substr(0, call.find(" as ")));
    EXPECT_EQ(posts, (std::vector<std::string>{
                         "post MUSIC_STOP on AudioManager", "post MUSIC_STOP on AudioManager",
                         "post MUSIC_STOP on AudioManager", "post MUSIC_HUB_START on AudioManager",
                         "post PLAY_UI_BUTTON_PRESSED on AudioManager", "post MUSIC_STOP on AudioManager",
                         parameter_line(ZK::GAME_PARAMETERS::GAME_SCOREBOOST, "2.5")}));
}

TEST_F(AudioManagerTest, FreedRowsComeBackWithinOneUnpausedFrame) {
    world.files->files["game_settings"] = R"({"AUDIO_MANAGER.VOLUME_MUSIC":"35.0"})";
    world.start();
    // The row is two levels above its slider. Deletion is queued, so the list can still be walked
    // while its rows are being marked.
    for (eng::HSlider* slider : volume_sliders()) slider->get_parent()->get_parent()->queue_free();
    world.tree.set_paused(true);
    world.tree.step_frames(2);
    EXPECT_TRUE(volume_sliders().empty()) << "nothing comes back while the game is paused";
    world.tree.set_paused(false);
    world.tree.step_frames(1);
    // Fetched anew, as the earlier sliders are gone. The second one must show 35, the value in
    // use, and not the default of 100.
    std::vector<eng::HSlider*> sliders = volume_sliders();
    ASSERT_EQ(sliders.size(), 3u);
    EXPECT_EQ(sliders[1]->get_value(), 35);
}

TEST(AudioManagerWithoutMenu, AppliesTheStoredValuesAndBuildsTheRowsOnceAMenuExists) {
    LogCapture log;
    // Built without a menu, so `volume_sliders()` must not be called until one is added below.
    AudioWorld world(false);
    world.start();
    EXPECT_EQ(world.audio->get_panning(), 50);
    const std::string line =
        eng::str("[AUDIO MANAGER] PANNING - 50.0 (id:", ZK::GAME_PARAMETERS::UI_ACC_PANNING, ")");
    world.tree.step_frames(5);
    EXPECT_EQ(log.count(line), 1) << "no line per frame without a menu";
    Menu::add_to(world.tree);
    world.tree.step_frames(1);
    EXPECT_EQ(volume_sliders().size(), 3u);
    // Building the rows logs the value once more, which brings the count from 1 to 2.
    EXPECT_EQ(log.count(line), 2);
}

TEST_F(AudioManagerTest, TheListenerFollowsTheLevelCameraAndSitsAtTheIdentityWithoutOne) {
    world.start();
    eng::Node3D* listener = world.audio->get_listener();
    ASSERT_NE(listener, nullptr);
    // The listener is moved by a frame, so one has to pass before its transform is compared.
    world.tree.step_frames(1);
    EXPECT_EQ(listener->get_global_transform(), eng::Transform3D());
    std::vector<std::string> calls = world.record().calls(true);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "position AudioManagerListener 0, 0, 0"), calls.end());

    LevelCameraController* rig = add_camera_rig(world.tree.get_root(), eng::Vector3(0, 4, 6));
    // The camera sits at (0, 4, 6) within the rig. Moving the rig by (2, 0, 0) puts it at (2, 4,
    // 6), the position expected in the recorded calls.
    rig->set_position(eng::Vector3(2, 0, 0));
    world.tree.step_frames(1);
    EXPECT_EQ(listener->get_global_transform(),
              LevelCameraController::main_camera.get()->get_global_transform());
    calls = world.record().calls(true);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "position AudioManagerListener 2, 4, 6"), calls.end());

    // A level change frees the rig: the listener goes back to the identity.
    rig->queue_free();
    // Lets the queued deletion happen and the listener update after it. `rig` must not be used
    // from here on.
    world.tree.step_frames(2);
    EXPECT_EQ(listener->get_global_transform(), eng::Transform3D());
}

TEST_F(AudioManagerTest, TheRowIconsAreDrawn) {
    for (std::string_view path :
         {AudioManager::ICON_SFX, AudioManager::ICON_MUSIC, AudioManager::ICON_PANNING}) {
        auto icon = eng::load<eng::Texture2D>(path);
        // Ends the test at the first icon that does not load, since the width is read through the
        // pointer next.
        ASSERT_NE(icon, nullptr) << path;
        EXPECT_GT(icon->get_width(), 0);
    }
}

}  // namespace
