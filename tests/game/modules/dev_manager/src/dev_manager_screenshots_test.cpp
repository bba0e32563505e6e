/*
 * Checks the screenshot tool without looking at pixels: file names and folders, picture sizes from
 * the PNG header, the P shortcut, the restored screen size and the folders it refuses. The fixture
 * swaps the process's home folder, time zone, clock and locale for fixed ones and puts them back
 * afterwards. A test first calls `world` to build a manager over chosen settings; `take` and
 * `root_size` work on that world and need it to exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/viewport.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/ui/safe_area_margin_container.h"
#include "tests/support/dev_manager_world.h"
#include "tests/support/temp_user_dir.h"

namespace {

namespace fs = std::filesystem;

const eng::DateTime LOCAL_NOW{2025, 3, 3, 14, 5, 9};
constexpr const char* TIME_TEXT = "2025-03-03_14-05-09";

// The width and height written in a PNG file's header; none when the file is not a PNG.
std::optional<eng::Vector2i> png_size(const fs::path& file) {
    // These 24 bytes reach just past the width and height, which a PNG stores at offsets 16 and
    // 20. A shorter file fails the read and gives no size.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P') return std::nullopt;
    // Joins four bytes with the highest first: 1320 is stored as 0, 0, 5, 40, and 5 * 256 + 40
    // gives 1320 again.
    const auto word = [&](int at) {
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    return eng::Vector2i(word(16), word(20));
}

// Every file below `folder`, as paths relative to it, sorted.
std::vector<std::string> files_below(const fs::path& folder) {
    std::vector<std::string> found;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
         ++it)
        if (it->is_regular_file()) found.push_back(fs::relative(it->path(), folder).string());
    // Directory iteration has no fixed order, so the list is sorted before tests compare it.
    std::sort(found.begin(), found.end());
    return found;
}

// A user-data folder and a home folder of their own, local time read as UTC and standing at LOCAL_NOW,
// the French language, and a developer manager with its tools and shortcuts on.
class Screenshots : public testing::Test {
protected:
    // The old values are copied into strings before setenv runs, because the pointers from getenv
    // may not outlive it. The C library picks up the new zone at tzset, which is why that call
    // follows the change of TZ.
    Screenshots() {
        if (const char* home = std::getenv("HOME")) _home = home;
        if (const char* tz = std::getenv("TZ")) _tz = tz;
        _locale = eng::TranslationServer::get_locale();
        fs::create_directories(home());
        ::setenv("HOME", home().c_str(), 1);
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        eng::Time::set_unix_time_source([] { return double(eng::Time::unix_from_datetime(LOCAL_NOW)); });
        eng::TranslationServer::set_locale("fr");
    }
    ~Screenshots() override {
        eng::TranslationServer::set_locale(_locale);
        eng::Time::set_unix_time_source(nullptr);
        // The margin override is static, so one set by a test would otherwise reach the next.
        SafeAreaMarginContainer::set_top_margin_override(-1);
        restore("HOME", _home);
        restore("TZ", _tz);
        ::tzset();
    }

    fs::path home() const { return user.path() / "home"; }
    fs::path shots() const { return user.path() / "shots"; }

    // Replaces the world of an earlier call, so references and node pointers taken from that one
    // are no longer valid. The master switch is stored as the JSON word "true" and the toggles as
    // "TRUE"; the manager does not accept one spelling for the other.
    DevManagerWorld& world(const std::string& folder, int option = 0) {
        _world.emplace(std::map<std::string, std::string>{
            {DevManager::SETTING_ENABLED, "true"},
            {DevManager::SETTING_DEV_SHORTCUTS_ENABLED, "TRUE"},
            {DevManager::SETTING_SCREENSHOT_PATH, folder},
            {DevManager::SETTING_SCREENSHOT_OPTION, std::to_string(option)},
        });
        return *_world;
    }
    // Takes a screenshot with `preset` and steps until it is done.
    void take(int preset) {
        bool done = false;
        eng::start(run(_world->dev, preset, &done), _world->dev);
        // One call may take several pictures, as SCREENSHOT_ALL does, and all of them have to
        // finish within these 40 frames.
        for (int frame = 0; frame < 40 && !done; ++frame) _world->tree.step(1.0 / 60);
        EXPECT_TRUE(done);
    }
    eng::Vector2i root_size() const { return _world->tree.get_root()->get_size(); }

    TempUserDir user;

private:
    static eng::Coro<> run(DevManager* dev, int preset, bool* done) {
        co_await dev->_take_screenshot(preset);
        *done = true;
    }
    // A variable that was not set before is removed again, which is not the same as leaving it
    // empty.
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::optional<std::string> _home;
    std::optional<std::string> _tz;
    std::string _locale;
    // Declared after `user`, so it is destroyed first and the folders are still there while the
    // world goes down.
    std::optional<DevManagerWorld> _world;
};

// The preset is read back from the stored option 3, so the test also covers the way from the
// settings to the picture.
TEST_F(Screenshots, FileIsNamedAfterLocalePresetSizeAndLocalTimeInThePresetsFolder) {
    DevManagerWorld& w = world(shots().string(), 3);
    const eng::Vector2i start = root_size();
    take(w.dev->get_screenshot_option());

    const fs::path file = shots() / "Phone69pol" / "KV7_fr_Phone69pol_1320x2868_2025-03-03_14-05-09.png";
    EXPECT_EQ(files_below(shots()), std::vector<std::string>{fs::relative(file, shots()).string()});
    EXPECT_EQ(png_size(file), eng::Vector2i(1320, 2868));
    // The preset's size applies only while the picture is taken.
    EXPECT_EQ(root_size(), start);
    EXPECT_EQ(w.log.count("[DEV] Screenshot saved to: " + file.string()), 1);
}

TEST_F(Screenshots, FileNameKeepsOnlyPlainCharactersOfLocaleAndPreset) {
    struct Case {
        std::string locale;
        std::string preset;
        std::string name;
    };
    // Letters, digits, underscores and hyphens stay; dots and slashes go. "../../etc/x" becomes
    // "etcx" and "Tab/../let" becomes "Tablet", so neither part can add a folder to the path.
    const Case cases[] = {
        {"pt_BR", "Original", std::string("KV7_pt_BR_Original_900x1800_") + TIME_TEXT + ".png"},
        {"../../etc/x", "Tab/../let", std::string("KV7_etcx_Tablet_900x1800_") + TIME_TEXT + ".png"},
        {"", "Phone-6", std::string("KV7__Phone-6_900x1800_") + TIME_TEXT + ".png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevManager::screenshot_file_name(c.locale, c.preset, {900, 1800}, LOCAL_NOW), c.name)
            << c.locale;
}

TEST_F(Screenshots, AllTakesEveryOtherPresetInItsOwnFolderAndEndsAtTheStartingSize) {
    DevManagerWorld& w = world(shots().string(), DevManager::SCREENSHOT_ALL);
    const eng::Vector2i start = root_size();
    take(DevManager::SCREENSHOT_ALL);

    // The clock stands still, so the four files share one time and differ only by preset and size.
    const std::string stamp = std::string("_") + TIME_TEXT + ".png";
    // Sorted by path, so this says nothing about the order in which the pictures are taken. The
    // two phone presets share a size and are told apart by their names alone.
    EXPECT_EQ(files_below(shots()), (std::vector<std::string>{
                                        "Original/KV7_fr_Original_900x1800" + stamp,
                                        "Phone65pol/KV7_fr_Phone65pol_1320x2868" + stamp,
                                        "Phone69pol/KV7_fr_Phone69pol_1320x2868" + stamp,
                                        "Tablet13pol/KV7_fr_Tablet13pol_2064x2752" + stamp,
                                    }));
    EXPECT_EQ(root_size(), start);
    // One reset per picture: the starting size returns after each preset, not just after the last.
    EXPECT_EQ(w.log.count("[DEV MANAGER] WILL RESET window size: " + eng::str(start)), 4);
    EXPECT_TRUE(w.log.problems.empty()) << w.log.problems.front();
}

TEST_F(Screenshots, HoldingPWritesOneScreenshotAndOnlyWhileShortcutsAreOn) {
    DevManagerWorld& w = world(shots().string(), 0);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::P, true));
    // The key stays down for all these frames, which leaves the picture time to be written before
    // the release.
    w.tree.step_frames(20);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::P, false));
    w.tree.step_frames(2);
    EXPECT_EQ(files_below(shots()).size(), 1u);

    w.dev->set_setting(DevManager::SETTING_DEV_SHORTCUTS_ENABLED, false);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::P, true));
    w.tree.step_frames(10);
    eng::Input::parse_input_event(eng::InputEventKey(eng::Key::P, false));
    EXPECT_EQ(files_below(shots()).size(), 1u);
}

TEST_F(Screenshots, ThePresetsSizeAndMarginHoldUntilTheScreenIsReset) {
    DevManagerWorld& w = world(shots().string(), 3);
    auto* safe_area = w.tree.get_root()->add_new<SafeAreaMarginContainer>();
    // With no minimum and no equalising, the top margin read below comes from the override alone.
    safe_area->min_vertical_margin = 0;
    safe_area->equalize_vertical_margins = false;
    w.dev->_set_screen_resolution(eng::Vector2i(1320, 2868), 186);
    EXPECT_EQ(root_size(), eng::Vector2i(1320, 2868));
    EXPECT_EQ(w.log.last(), "[DEV MANAGER] JUST SET window size: (1320, 2868) and margin: 186");
    // The window keeps its size, so the margin is told in its pixels: the same share of the height.
    const eng::Vector2i window = SafeAreaMarginContainer::get_window_size();
    // 186 of 2868 is about 6.5 percent of the height, so a window 1800 high would get a margin of
    // about 117. The tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(float(safe_area->get_theme_constant("margin_top")) / float(window.y), 186.0f / 2868.0f,
                0.002f);

    // Cleared so that the front line below is the first one written by the reset.
    w.log.lines.clear();
    // Without arguments the call goes back to the base size and drops the margin.
    w.dev->_set_screen_resolution();
    EXPECT_EQ(w.log.lines.front(),
              "[DEV MANAGER] WILL RESET window size: " + eng::str(eng::Viewport::BASE_SIZE));
    EXPECT_EQ(root_size(), eng::Viewport::BASE_SIZE);
    EXPECT_EQ(safe_area->get_theme_constant("margin_top"), 0);
}

TEST_F(Screenshots, AFolderNotChosenOrOutsideHomeAndUserDataWritesNothing) {
    // This path starts with the same characters as the user folder's path, so comparing text
    // prefixes would accept it; only comparing whole path parts refuses it.
    const fs::path outside = user.path().parent_path() / (user.path().filename().string() + "-outside");
    fs::create_directories(outside);
    fs::create_directories(shots());
    // The link itself lies in an allowed folder but leads out of it, so the manager has to judge
    // the place it resolves to.
    fs::create_symlink(outside, shots() / "link");
    struct Case {
        std::string folder;
        std::string warning;
    };
    // The third folder climbs from shots past the user folder and down into the outside one. The
    // last one names a folder that does not exist behind the link, so resolving must also work
    // when the end of a path is missing. The warning repeats the folder as it was given, not as
    // resolved.
    const Case cases[] = {
        {"", "Screenshot folder not selected"},
        {outside.string(), "Screenshot folder not allowed: " + outside.string()},
        {(shots() / ".." / ".." / outside.filename()).string(),
         "Screenshot folder not allowed: " + (shots() / ".." / ".." / outside.filename()).string()},
        {(shots() / "link").string(), "Screenshot folder not allowed: " + (shots() / "link").string()},
        {(shots() / "link" / "deeper").string(),
         "Screenshot folder not allowed: " + (shots() / "link" / "deeper").string()},
    };
    for (const Case& c : cases) {
        // A new world for each case starts with an empty log, so the problems below belong to this
        // folder only.
        DevManagerWorld& w = world(c.folder, 0);
        const eng::Vector2i start = root_size();
        take(0);
        EXPECT_EQ(w.log.problems, std::vector<std::string>{c.warning}) << c.folder;
        EXPECT_EQ(root_size(), start);
    }
    EXPECT_TRUE(files_below(outside).empty());
    // Lies beside the temporary user folder, not in it, so the test removes it itself.
    fs::remove_all(outside);
}

TEST_F(Screenshots, AChosenFolderIsStoredAndAPromptClosedWithoutAChoiceKeepsThePreset) {
    DevManagerWorld& w = world(shots().string(), 4);
    EXPECT_EQ(w.dev->get_screenshot_option(), 4);
    EXPECT_EQ(w.dev->get_screenshot_folder(), shots().string());
    w.dev->_on_screenshot_folder_selected(home().string());
    EXPECT_EQ(w.stored(DevManager::SETTING_SCREENSHOT_PATH), home().string());
    // A closed prompt reports -1, which must not be stored as a preset.
    w.dev->_on_screenshot_resolution_selected(-1);
    EXPECT_EQ(w.dev->get_screenshot_option(), 4);
    w.dev->_on_screenshot_resolution_selected(2);
    EXPECT_EQ(w.dev->get_screenshot_option(), 2);
}

}  // namespace
