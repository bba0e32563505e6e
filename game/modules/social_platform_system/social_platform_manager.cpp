/*
 * Gives the game one entry point for achievements, leaderboards and cloud documents, and forwards
 * each call to a single platform back-end. initialize() creates that back-end from the injected
 * factory or by platform, adds it as a child and waits for its own start-up, so it has to run
 * before the forwarding calls can have an effect. Having no back-end is a normal state: actions do
 * nothing, queries give false, cloud requests fail with "Not supported", and icons and texts fall
 * back to defaults. Number-to-name tables and the default icons live here too.
 */
#include "game/modules/social_platform_system/social_platform_manager.h"

#include <cassert>

#include "engine/core/log.h"
#include "engine/io/os.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/modules/social_platform_system/social_platform_game_center.h"
#include "game/modules/social_platform_system/social_platform_google_play_games.h"

namespace {

// The default social icons are drawn in code: a gold medal, and three rising bars.
std::shared_ptr<eng::Resource> make_achievements_icon() {
    auto image = eng::Image::create(32, 32);
    const eng::Color gold(0.96f, 0.76f, 0.2f);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The disc has radius 12 around (15.5, 17.5). Pixel (15, 6) gives 0.25 + 132.25 =
            // 132.5, within 144, and is gold; (15, 5) gives 156.5 and stays out.
            float dx = float(x) - 15.5f;
            float dy = float(y) - 17.5f;
            if (dx * dx + dy * dy <= 12.0f * 12.0f) image->set_pixel(x, y, gold);
        }
    // Covers rows 0 to 5, ending just above the disc's first row, 6. Columns 12 to 19 share the
    // disc's centre, 15.5.
    image->fill_rect(eng::Rect2i(12, 0, 8, 6), gold.darkened(0.3f));
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<eng::Resource> make_leaderboards_icon() {
    auto image = eng::Image::create(32, 32);
    const eng::Color bar(0.3f, 0.75f, 0.95f);
    // All three bars stand on the bottom edge: 18 + 14, 6 + 26 and 12 + 20 are each 32. They are 8
    // wide with gaps of 2, and the middle one is the tallest.
    image->fill_rect(eng::Rect2i(2, 18, 8, 14), bar);
    image->fill_rect(eng::Rect2i(12, 6, 8, 26), bar);
    image->fill_rect(eng::Rect2i(22, 12, 8, 20), bar);
    return eng::ImageTexture::create_from_image(image);
}

// Indexed by the achievement number, so the order has to follow the enumerator values: 0 gives
// ACH_NONE, 7 gives ACH_START. Inserting a name in the middle shifts those after it.
constexpr std::string_view ACHIEVEMENT_NAMES[] = {
    "ACH_NONE",       "ACH_BEAT_LVL_1",      "ACH_BEAT_LVL_2",  "ACH_BEAT_LVL_3", "ACH_BEAT_LVL_4",
    "ACH_BEAT_LVL_5", "ACH_BEAT_LVL_ARCADE", "ACH_START",       "ACH_ENDING",     "ACH_USE_STAR_1",
    "ACH_GET_STAR_9", "ACH_GET_STAR_12",     "ACH_GET_STAR_18",
};
// Indexed by the leaderboard number in the same way: 7 gives HS_RICHEST, while 8 and -1 give an
// empty view.
constexpr std::string_view LEADERBOARD_NAMES[] = {
    "HS_NONE", "HS_LVL_1", "HS_LVL_2", "HS_LVL_3", "HS_LVL_4", "HS_LVL_5", "HS_LVL_ARCADE", "HS_RICHEST",
};

// N is deduced from the table, so the bound follows when names are added. The views point at
// string literals and stay valid for the whole run.
template <std::size_t N>
std::string_view name_in(const std::string_view (&names)[N], int value) {
    return value >= 0 && std::size_t(value) < N ? names[value] : std::string_view();
}

}  // namespace

std::string_view SocialPlatformManager::achievement_name(int achievement_id) {
    return name_in(ACHIEVEMENT_NAMES, achievement_id);
}

std::string_view SocialPlatformManager::leaderboard_name(int leaderboard_id) {
    return name_in(LEADERBOARD_NAMES, leaderboard_id);
}

// Null is a regular result on other platforms; initialize() still completes with it.
std::unique_ptr<SocialPlatformSystem> SocialPlatformManager::make_platform_backend() {
    // Each finds its platform singleton ("PlayGames", "GameCenter") on first use.
    if (eng::OS::has_feature("android")) return std::make_unique<SocialPlatformGooglePlayGames>();
    if (eng::OS::has_feature("ios")) return std::make_unique<SocialPlatformGameCenter>();
    return nullptr;
}

SocialPlatformManager::SocialPlatformManager() {
    set_name("SocialPlatformManager");
}

// Hands on the factory but not the running back-end, so a copy has to go through its own
// initialize().
SocialPlatformManager::SocialPlatformManager(const SocialPlatformManager& other)
    : Clones(other), _backend_factory(other._backend_factory) {}

eng::Instance<SocialPlatformManager> SocialPlatformManager::instance;

// The shared instance is published on entering the tree and withdrawn on leaving it, not at
// construction.
void SocialPlatformManager::_enter_tree() {
    instance.set(this);
}

void SocialPlatformManager::_exit_tree() {
    instance.clear(this);
}

// Reaches the flag and the signal with or without a back-end, so those waiting for it are released
// on every platform.
eng::Coro<> SocialPlatformManager::initialize() {
    eng::print("[SOCIAL PLATFORM MANAGER] - WILL INITIALIZE");
    {
        // A factory that is set replaces the platform choice entirely, even when it returns null.
        if (std::unique_ptr<SocialPlatformSystem> made =
                _backend_factory ? _backend_factory() : make_platform_backend()) {
            // Set before the node joins the tree. The Game Center back-end empties its answer
            // queue in _process, so its answers depend on that processing going on.
            made->set_process_mode(ProcessMode::Always);
            // Ownership passes to the tree here; from now on the returned raw pointer is the one
            // to use, as the unique_ptr is empty.
            SocialPlatformSystem* backend = add_child(std::move(made));
            _social_platform_system = backend;
            co_await backend->initialize_async();
        }
    }
    // Set before the signal, so a listener that checks the flag finds it true. Code arriving later
    // must check the flag, as the signal has passed.
    is_initialized = true;
    initialized.emit();
    eng::print("[SOCIAL PLATFORM MANAGER] - INITIALIZED");
}

bool SocialPlatformManager::is_authenticated() {
    SocialPlatformSystem* backend = get_backend();
    return backend && backend->is_authenticated();
}

void SocialPlatformManager::authenticate() {
    if (SocialPlatformSystem* backend = get_backend()) backend->authenticate();
}

// ACH_NONE stands for no achievement and is dropped before it reaches a back-end. The completion
// banner is requested each time, though a back-end may ignore it.
void SocialPlatformManager::unlock_achievement(Achievement achievement_id) {
    SocialPlatformSystem* backend = get_backend();
    if (achievement_id == ACH_NONE || !backend) return;
    backend->unlock_achievement(achievement_id, true);
}

void SocialPlatformManager::reveal_achievement(Achievement achievement_id) {
    SocialPlatformSystem* backend = get_backend();
    if (achievement_id == ACH_NONE || !backend) return;
    backend->reveal_achievement(achievement_id);
}

void SocialPlatformManager::show_all_achievements() {
    if (SocialPlatformSystem* backend = get_backend()) backend->show_all_achievements();
}

// Unlike submit_score(), this passes HS_NONE on and leaves the number to the back-end's own
// lookup.
void SocialPlatformManager::show_leaderboard(Leaderboard leaderboard_id) {
    if (SocialPlatformSystem* backend = get_backend()) backend->show_leaderboard(leaderboard_id);
}

void SocialPlatformManager::submit_score(Leaderboard leaderboard_id, std::int64_t score) {
    SocialPlatformSystem* backend = get_backend();
    if (leaderboard_id == HS_NONE || !backend) return;
    backend->submit_score(leaderboard_id, score);
}

void SocialPlatformManager::show_all_leaderboards() {
    if (SocialPlatformSystem* backend = get_backend()) backend->show_all_leaderboards();
}

bool SocialPlatformManager::supports_cloud_save() {
    SocialPlatformSystem* backend = get_backend();
    return backend && backend->supports_cloud_save();
}

void SocialPlatformManager::get_cloud_save_data(const std::string& file_name, ReadSuccess success,
                                                Failure fail) {
    // The assert disappears in builds with NDEBUG. There a missing back-end is still answered
    // through fail, before this function returns.
    assert(supports_cloud_save() && "FIXME: check supports_cloud_save() before calling get_cloud_save_data");
    SocialPlatformSystem* backend = get_backend();
    if (!backend) {
        if (fail) fail("Not supported");
        return;
    }
    backend->get_cloud_save_data(file_name, std::move(success), std::move(fail));
}

void SocialPlatformManager::save_cloud_save_data(const std::string& file_name, const std::string& data,
                                                 WriteSuccess success, Failure fail) {
    assert(supports_cloud_save() && "FIXME: check supports_cloud_save() before calling save_cloud_save_data");
    SocialPlatformSystem* backend = get_backend();
    if (!backend) {
        if (fail) fail("Not supported");
        return;
    }
    backend->save_cloud_save_data(file_name, data, std::move(success), std::move(fail));
}

void SocialPlatformManager::clear_cloud_save_data(const std::string& file_name, WriteSuccess success,
                                                  Failure fail) {
    assert(supports_cloud_save() &&
           "FIXME: check supports_cloud_save() before calling clear_cloud_save_data");
    SocialPlatformSystem* backend = get_backend();
    // Same refusal as for reads and saves: fail may be empty, so it is tested before the call.
    if (!backend) {
        if (fail) fail("Not supported");
        return;
    }
    backend->clear_cloud_save_data(file_name, std::move(success), std::move(fail));
}

// The back-end's icon takes precedence, even if it is null; the default is loaded just when there
// is no back-end.
std::shared_ptr<eng::Texture2D> SocialPlatformManager::get_achievements_icon() {
    if (SocialPlatformSystem* backend = get_backend()) return backend->get_achievements_icon();
    return eng::load<eng::Texture2D>(DEFAULT_ICON_ACHIEVEMENTS);
}

std::shared_ptr<eng::Texture2D> SocialPlatformManager::get_leaderboards_icon() {
    if (SocialPlatformSystem* backend = get_backend()) return backend->get_leaderboards_icon();
    return eng::load<eng::Texture2D>(DEFAULT_ICON_LEADERBOARDS);
}

// Without a back-end the text is the same one the Play Games back-end returns.
std::string SocialPlatformManager::get_achievements_text() {
    if (SocialPlatformSystem* backend = get_backend()) return backend->get_achievements_text();
    return "playgames_achievements";
}

std::string SocialPlatformManager::get_leaderboards_text() {
    if (SocialPlatformSystem* backend = get_backend()) return backend->get_leaderboards_text();
    return "playgames_leaderboards";
}

// A const at namespace scope has internal linkage, so these names do not clash with the
// registrations of the same name in the Play Games source.
const eng::ResourceRegistration achievements_icon{SocialPlatformManager::DEFAULT_ICON_ACHIEVEMENTS,
                                                  make_achievements_icon};
const eng::ResourceRegistration leaderboards_icon{SocialPlatformManager::DEFAULT_ICON_LEADERBOARDS,
                                                  make_leaderboards_icon};
