/*
 * Runs the social platform code against fake services and shows what happens. use_service() is the
 * hub: it makes fresh fakes and a new SocialPlatformManager with a backend for one of them, and
 * the buttons then call that manager or provoke a fake directly. Results of reads and writes come
 * back through callbacks to note(), which logs them, and the log listener from _ready() picks up
 * these and the services' own lines. _process() shows the last of them below the latest calls the
 * active fake received.
 */
#include "game/tests/platform_services_scene.h"

#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/fake_game_center.h"
#include "engine/services/fake_game_center_saved_game.h"
#include "engine/services/fake_in_app_review_plugin.h"
#include "engine/services/fake_play_games_plugin.h"
#include "engine/ui/button.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/menus/achievements_button.h"
#include "game/elements/ui/menus/in_app_review_wrapper.h"
#include "game/elements/ui/menus/leaderboard_button.h"
#include "game/modules/social_platform_system/social_platform_game_center.h"
#include "game/modules/social_platform_system/social_platform_google_play_games.h"
#include "game/modules/social_platform_system/social_platform_manager.h"

namespace {

constexpr std::size_t SHOWN_LINES = 14;
constexpr std::size_t SHOWN_CALLS = 6;
const char* const SLOT = "slot_1";

eng::Button* add_button(eng::Node* row, const std::string& text, std::function<void()> action) {
    auto* button = row->add_new<eng::Button>(text, text);
    button->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    button->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    button->pressed.connect(button, std::move(action));
    return button;
}

eng::HBoxContainer* add_row(eng::Node* column) {
    auto* row = column->add_new<eng::HBoxContainer>();
    row->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    return row;
}

// The tag may stand anywhere in the line, not just at its start. The entry with no closing bracket
// matches any tag that goes on after that text.
bool is_service_line(const std::string& line) {
    for (const char* prefix : {"[PlayGames]", "[GameCenter]", "[GAME CENTER]", "[IN APP REVIEW]", "[scene]",
                               "[GaneSaveManager", "[SOCIAL PLATFORM MANAGER]"})
        if (line.find(prefix) != std::string::npos) return true;
    return false;
}

}  // namespace

void PlatformServicesScene::_ready() {
    // Listening starts before build() and use_service(), so their lines are shown as well. The
    // listener captures this, so _exit_tree() must remove it; a line logged after the scene is
    // gone would otherwise reach a dead object.
    _log_listener = eng::Log::add_listener([this](const eng::LogLine& line) {
        if (!is_service_line(line.text)) return;
        // The oldest line goes first: a 15th pushes out the 1st.
        _lines.push_back(line.text);
        while (_lines.size() > SHOWN_LINES) _lines.pop_front();
    });
    build();
    // build() must come first: use_service() fills the row of social buttons, and does not fill it
    // while that row is missing.
    use_service(false);
}

void PlatformServicesScene::_exit_tree() {
    eng::Log::remove_listener(_log_listener);
}

void PlatformServicesScene::note(const std::string& line) {
    // The [scene] tag is what lets the line through is_service_line(), so a note reaches the panel
    // by way of the log.
    eng::print("[scene] " + line);
}

void PlatformServicesScene::build() {
    set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    auto* margin = add_new<eng::MarginContainer>();
    margin->set_anchors_and_offsets_preset(LayoutPreset::FullRect);
    for (const char* side : {"margin_left", "margin_right", "margin_top", "margin_bottom"})
        margin->add_theme_constant_override(side, 12);
    auto* column = margin->add_new<eng::VBoxContainer>();
    column->add_new<eng::Label>("Title", "Platform services on the fakes")
        ->set_horizontal_alignment(eng::HorizontalAlignment::Center);

    eng::HBoxContainer* services = add_row(column);
    add_button(services, "Play Games", [this] { use_service(false); });
    add_button(services, "Game Center", [this] { use_service(true); });

    eng::HBoxContainer* play = add_row(column);
    add_button(play, "Sign in", [this] { sign_in(); });
    add_button(play, "Unlock ACH_START", [this] {
        if (SocialPlatformManager* m = _manager.get())
            m->unlock_achievement(SocialPlatformManager::ACH_START);
    });
    add_button(play, "Post 1 234 to HS_LVL_1", [this] {
        if (SocialPlatformManager* m = _manager.get()) m->submit_score(SocialPlatformManager::HS_LVL_1, 1234);
    });

    eng::HBoxContainer* saves = add_row(column);
    add_button(saves, "Write slot_1", [this] { write(); });
    add_button(saves, "Read slot_1", [this] { read(); });
    add_button(saves, "Make a conflict", [this] { make_conflict(); });
    add_button(saves, "Fail the next write", [this] { fail_next_write(); });

    // Left empty here; rebuild_social_buttons() fills it for each service and again at each
    // sign-in signal.
    _social_row = add_row(column);

    eng::HBoxContainer* review = add_row(column);
    add_button(review, "Review: info ready", [this] { launch_review(0); });
    add_button(review, "Review: info slow", [this] { launch_review(1); });
    add_button(review, "Review: info fails", [this] { launch_review(2); });

    auto* panel = column->add_new<eng::Label>("Panel", "");
    panel->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    panel->set_v_size_flags(SIZE_EXPAND_FILL);
    panel->add_theme_font_size_override("font_size", 13);
    _panel = panel;
}

void PlatformServicesScene::use_service(bool game_center) {
    if (SocialPlatformManager* old = _manager.get()) old->queue_free();
    _game_center_on = game_center;
    // A pending failure and the write count belong to the old fakes, so a switch of service clears
    // both.
    _fail_next_write = false;
    _writes = 0;
    _play_games = std::make_shared<eng::FakePlayGamesPlugin>();
    // Both fakes start with the same save. This one takes its time in thousandths:
    // 1'700'000'000'000 here is the same moment as the 1'700'000'000 given to the Game Center
    // fake.
    _play_games->put_snapshot(SLOT, R"({"FROM":"the service"})", "tablet", 1'700'000'000'000);
    _game_center = std::make_shared<eng::FakeGameCenter>(*get_tree());
    _game_center->put_saved_game(SLOT, R"({"FROM":"the service"})", "tablet", 1'700'000'000, false);

    auto* manager = add_new<SocialPlatformManager>();
    // The factory and the backends get plain pointers; the fakes are owned by the scene's shared
    // pointers, not by the manager.
    eng::PlayGamesPlugin* play_games = _play_games.get();
    eng::GameCenter* center = _game_center.get();
    manager->set_backend_factory(
        [game_center, play_games, center]() -> std::unique_ptr<SocialPlatformSystem> {
            if (game_center) return std::make_unique<SocialPlatformGameCenter>(center);
            return std::make_unique<SocialPlatformGooglePlayGames>(play_games);
        });
    eng::start(manager->initialize());
    _manager = manager;
    // The social buttons decide once, when ready, whether they show: they are made again at each sign-in.
    if (SocialPlatformSystem* backend = manager->get_backend())
        backend->user_authenticated.connect(this, [this](bool) { rebuild_social_buttons(); });
    // Called once by hand too, since a sign-in during initialize() can come before the connection
    // above, and a signed-out start sends no signal to wait for.
    rebuild_social_buttons();
    note(game_center ? "Game Center fake: it signs in as it starts" : "Play Games fake: signed out");
}

void PlatformServicesScene::rebuild_social_buttons() {
    eng::HBoxContainer* row = _social_row.get();
    if (!row) return;
    for (eng::Node* child : row->get_children()) child->queue_free();
    auto* achievements = row->add_new<AchievementsButton>();
    auto* leaderboards = row->add_new<LeaderboardButton>();
    for (SocialPlatformButton* button : {static_cast<SocialPlatformButton*>(achievements),
                                         static_cast<SocialPlatformButton*>(leaderboards)}) {
        button->set_h_size_flags(SIZE_EXPAND_FILL);
        button->set_enable_text(true);
        button->set_enable_icon(true);
    }
    auto* level = row->add_new<LeaderboardButton>();
    // This button is tied to one board, while the leaderboard button above names none.
    level->leaderboard_to_show = SocialPlatformManager::HS_LVL_3;
    level->set_h_size_flags(SIZE_EXPAND_FILL);
    level->set_enable_icon(true);
    if (!achievements->is_visible()) note("Social buttons hidden: not signed in");
}

void PlatformServicesScene::sign_in() {
    SocialPlatformManager* manager = _manager.get();
    if (!manager) return;
    manager->authenticate();
}

void PlatformServicesScene::write() {
    SocialPlatformManager* manager = _manager.get();
    if (!manager || !manager->supports_cloud_save()) {
        note("Sign in first: cloud saves need it");
        return;
    }
    // The flag is read and cleared in one go, so a single write fails. A write turned away above
    // for want of a sign-in does not use it up.
    const bool fail = std::exchange(_fail_next_write, false);
    if (fail) _play_games->saves_succeed = false;
    // saves_succeed is down only while this call runs and is set back straight after it. The count
    // tells the writes apart: the first after a switch of service stores {"WRITE":"1"}, the second
    // {"WRITE":"2"}.
    manager->save_cloud_save_data(
        SLOT, eng::str(R"({"WRITE":")", ++_writes, R"("})"), [this] { note("The write was saved"); },
        [this](const std::string& error) { note("The write failed: " + error); });
    _play_games->saves_succeed = true;
}

void PlatformServicesScene::read() {
    SocialPlatformManager* manager = _manager.get();
    if (!manager || !manager->supports_cloud_save()) {
        note("Sign in first: cloud saves need it");
        return;
    }
    manager->get_cloud_save_data(
        SLOT, [this](const std::string& text) { note("Read slot_1: " + text); },
        [this](const std::string& error) { note("The read failed: " + error); });
}

void PlatformServicesScene::make_conflict() {
    if (!_manager.get() || !_manager.get()->supports_cloud_save()) {
        note("Sign in first: conflicts come from the cloud");
        return;
    }
    if (_game_center_on) {
        // A conflict needs two versions: the stored save, made on the spot if the slot has none,
        // and an unlisted copy from another phone, dated 500 seconds after the save that
        // use_service() put there.
        eng::FakeGameCenterSavedGame* stored = _game_center->find_saved_game(SLOT);
        if (!stored) stored = _game_center->put_saved_game(SLOT, "{}", "this device", 1'700'000'000, true);
        eng::FakeGameCenterSavedGame* other = _game_center->make_unlisted_copy(
            SLOT, R"({"FROM":"another phone"})", "another phone", 1'700'000'500, false);
        _game_center->emit_conflict({stored, other});
    } else {
        // This fake is given only the rival version; its time is the one used above, in
        // thousandths.
        _play_games->emit_conflict(SLOT, R"({"FROM":"another phone"})", "another phone", 1'700'000'500'000);
    }
}

void PlatformServicesScene::fail_next_write() {
    _fail_next_write = true;
    // Both ways are armed whatever service is on: the flag makes write() turn the Play Games fake
    // to failure, while this call arms the Game Center fake itself.
    _game_center->fail_next("save_game_data", "The scene failed this write");
    note("The next write fails");
}

void PlatformServicesScene::launch_review(int kind) {
    // The plugin is the wrapper's child before the wrapper is ready.
    auto made = std::make_unique<InAppReviewWrapper>();
    auto* plugin = made->add_new<eng::FakeInAppReviewPlugin>();
    plugin->flow_frames = 1;
    if (kind == 1) plugin->info_frames = 30;  // half a second: past the time-out
    if (kind == 2) plugin->info_answer = eng::FakeInAppReviewPlugin::Answer::Failure;
    InAppReviewWrapper* wrapper = add_child(std::move(made));
    // Only kind 0 prepares the flow ahead of the launch. Kinds 1 and 2 launch without it, so the
    // launch itself has to deal with the slow or failing answer.
    if (kind == 0) wrapper->prepare_review_flow();
    eng::start(wrapper->launch_review_flow());
}

void PlatformServicesScene::_process(double) {
    eng::Label* panel = _panel.get();
    if (!panel) return;
    const std::vector<std::string>& calls = _game_center_on ? _game_center->calls : _play_games->calls;
    std::string text = _game_center_on ? "Game Center calls:" : "Play Games calls:";
    // Index of the first call shown: with 9 calls it is 3, so calls 3 to 8 appear; with 6 or fewer
    // it is 0. The size is compared first because it is unsigned, and 4 - 6 would wrap to a huge
    // value.
    const std::size_t first = calls.size() > SHOWN_CALLS ? calls.size() - SHOWN_CALLS : 0;
    for (std::size_t i = first; i < calls.size(); ++i) text += "\n  " + calls[i];
    text += "\nLines:";
    for (const std::string& line : _lines) text += "\n" + line;
    // The text is put together each frame, but the label is touched only when it differs.
    if (text != panel->get_text()) panel->set_text(text);
}

namespace {

// Only the bare scene is made here. Its content waits for _ready(), because use_service() needs
// the scene tree for the Game Center fake.
std::unique_ptr<eng::Node> build_scene() {
    auto scene = std::make_unique<PlatformServicesScene>();
    scene->set_name("PlatformServices");
    return scene;
}

const eng::SceneRegistration registration{PlatformServicesScene::SCENE_PATH, build_scene};

}  // namespace
