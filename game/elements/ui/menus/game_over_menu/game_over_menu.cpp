/*
 * Runs the level-end menu from filling to leaving. _ready resets the parts and starts a coroutine
 * that waits one frame, during which the add_ methods fill the groups. show_lines then reveals
 * group after group, and the buttons come on at the end. The skip button only sets `_skipped`; the
 * coroutines poll and clear that flag, so where it is cleared decides what a press means. Parts
 * are held weakly and fetched again after each wait. Retry and continue hand the level change to a
 * coroutine started on the level manager.
 */
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"

#include <array>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/menus/in_app_review_wrapper.h"
#include "game/elements/ui/menus/leaderboard_button.h"
#include "game/elements/ui/menus/level_clear_menu/game_over_line_stars_all.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/ui/level_info_display.h"

namespace {

// The line scene of every style, in the order of the styles.
constexpr std::array<std::string_view, 8> LINE_SCENES = {
    "game_over_line_default",      "game_over_line_star_locked", "game_over_line_star_unlocked",
    "game_over_line_star_new",     "game_over_line_separator",   "game_over_line_superscript",
    "game_over_line_notification", "game_over_line_title"};

// The result is a view into the given text and must not outlive it. The cast to unsigned char is
// needed because std::isspace is undefined for negative values, which bytes of UTF-8 text can
// have.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Where the stars go when the stars line cannot be made.
class NoStarsLine : public LevelEndMenu::StarsLine {
public:
    void add_star(int, bool, bool) override {}
};

// A disabled button is fully transparent and takes no input.
void set_enabled(eng::BaseButton* button, bool enabled) {
    if (!button) return;
    button->set_disabled(!enabled);
    // Transparency instead of hiding keeps the button's place in the layout, so nothing shifts
    // when the buttons come on.
    button->set_modulate(button->get_modulate().with_alpha(enabled ? 1.0f : 0.0f));
    button->set_mouse_filter(enabled ? eng::Control::MouseFilter::Stop : eng::Control::MouseFilter::Ignore);
}

// A level change started by the menu belongs to the level manager: it goes on when the menu is freed with
// the level. The menu frees itself once the change is done, if it still exists.
eng::Coro<> change_then_free(eng::Weak<LevelManager> manager, std::shared_ptr<eng::PackedScene> transition,
                             std::shared_ptr<LevelInfo> level_info, eng::Weak<GameOverMenu> menu) {
    // The parameters are taken by value, so they live in the coroutine and stay valid over the
    // wait. The menu is held weakly because removing the old level may free it meanwhile.
    co_await manager.get()->change_with_transition(std::move(transition), std::move(level_info));
    if (GameOverMenu* still = menu.get()) still->queue_free();
}

}  // namespace

std::string GameOverMenu::line_scene_path(LineStyle style) {
    const auto index = std::size_t(style);
    // For example, index 3 gives the folder followed by "game_over_line_star_new"; an index past
    // the table gives the default line.
    return std::string(LINES_FOLDER) +
           std::string(index < LINE_SCENES.size() ? LINE_SCENES[index] : LINE_SCENES[0]);
}

std::string GameOverMenu::pick_tip(std::string_view tips) {
    std::vector<std::string_view> pieces;
    // Each turn cuts one piece up to the next "%" or the end of the text, and empty pieces are
    // dropped. "a%%b%" gives "a" at 0, nothing at 2, "b" at 3 and nothing at 5; then start is 6
    // and the loop ends.
    for (std::size_t start = 0; start <= tips.size();) {
        const std::size_t end = std::min(tips.find('%', start), tips.size());
        if (end > start) pieces.push_back(tips.substr(start, end - start));
        start = end + 1;
    }
    if (pieces.empty()) return "";
    // The range includes both ends, hence the minus one; the check above keeps it from running
    // from 0 to -1.
    return std::string(trimmed(pieces[std::size_t(eng::randi_range(0, std::int64_t(pieces.size()) - 1))]));
}

void GameOverMenu::_ready() {
    if (LevelManager* manager = LevelManager::instance.get())
        manager->removing_current_level.connect(this, [this] { queue_free(); });
    if (eng::Label* tip = _tip.get()) {
        const std::string text = pick_tip(eng::tr(TIPS_KEY));
        tip->set_text(text);
        tip->set_visible(!text.empty());
    }
    if (eng::TextureRect* icon = _group_icon.get()) icon->set_texture(nullptr);
    set_enabled(_retry_button.get(), false);
    set_enabled(_leaderboards_button.get(), false);
    set_enabled(_continue_button.get(), false);
    // One shot, so repeated presses cannot start a second level change from this button.
    if (eng::BaseButton* retry = _retry_button.get())
        retry->pressed.connect(
            this, [this] { this->retry(); }, eng::ConnectFlags::OneShot);
    if (eng::BaseButton* go = _continue_button.get())
        go->pressed.connect(
            this, [this] { go_on(); }, eng::ConnectFlags::OneShot);
    if (eng::BaseButton* skip = _skip_button.get()) {
        // Nothing is shown from here; reveal and wait_for_press see the flag on their next frame.
        skip->pressed.connect(this, [this] { *_skipped = true; });
        skip->hide();
    }
    if (Switch_Oning_Offing_AnimationPlayer* next = _next_switch.get()) next->set_switch_immediate(false);
    // Clears whatever the scene already holds in the two containers, so that only lines added by
    // the filling code are revealed.
    for (const eng::Weak<eng::Control>& container : {_lines_container, _resume_container})
        if (eng::Control* c = container.get())
            for (eng::Node* placed : c->get_children()) placed->queue_free();
    if (HUD* hud = HUD::instance.get()) hud->hide();
    post(_sfx_start);
    eng::start(show_lines_after_filling());
}

eng::Coro<> GameOverMenu::show_lines_after_filling() {
    // The menu is filled in the frame in which it is placed, after _ready; show_lines copies the
    // list of groups when it starts and would find it empty without this wait.
    co_await eng::next_frame();
    co_await show_lines();
}

void GameOverMenu::post(const std::shared_ptr<eng::SoundEvent>& event) {
    if (!event) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_one_shot_event(event->id);
}

// ---------------------------------------------------------------------------------------------- filling

void GameOverMenu::set_level(const std::shared_ptr<LevelInfo>& level_info) {
    if (!level_info) return;
    // Remembered for the end of show_lines, which also requires a gained star. The review is
    // prepared here, well before it is launched.
    should_call_app_review = level_info->does_call_in_app_review;
    if (InAppReviewWrapper* review = _in_app_review.get(); review && should_call_app_review)
        review->prepare_review_flow();
    if (LevelInfoDisplay* display = _level_display.get()) display->set_level(level_info);
    if (LeaderboardButton* button = _leaderboards_button.get())
        button->leaderboard_to_show = level_info->_leaderboard_id;
}

void GameOverMenu::set_performance(const std::string& text) {
    if (eng::Label* label = _performance_label.get()) label->set_text(text);
}

void GameOverMenu::add_group(const std::shared_ptr<eng::Texture2D>& group_icon) {
    eng::Control* container = _lines_container.get();
    if (!container) {
        eng::push_error("[GAME OVER MENU] No container for the lines");
        return;
    }
    auto* group = container->add_new<GameOverLineGroup>("Group");
    group->group_icon = group_icon;
    // The order of this list is the order in which the groups are revealed.
    _line_groups->push_back(group);
}

GameOverLineGroup* GameOverMenu::last_group() {
    // Lines added before any group get a group without an icon. The list can still be empty
    // afterwards, because add_group adds nothing when there is no container.
    if (_line_groups->empty() || !_line_groups->back().get()) add_group(nullptr);
    return _line_groups->empty() ? nullptr : _line_groups->back().get();
}

std::vector<GameOverLineGroup*> GameOverMenu::get_line_groups() const {
    std::vector<GameOverLineGroup*> groups;
    // Freed groups are left out, so an index here need not match one in `_line_groups`.
    for (const eng::Weak<GameOverLineGroup>& group : *_line_groups)
        if (GameOverLineGroup* g = group.get()) groups.push_back(g);
    return groups;
}

GameOverLine* GameOverMenu::add_line_of(std::string_view scene, eng::Control& parent,
                                        const std::string& title, const std::string& value,
                                        const std::shared_ptr<eng::Texture2D>& icon, LineColor line_color) {
    auto packed = eng::ResourceLoader::exists(scene) ? eng::load<eng::PackedScene>(scene) : nullptr;
    std::unique_ptr<GameOverLine> made = packed ? packed->instantiate_as<GameOverLine>() : nullptr;
    if (!made) {
        eng::push_error(eng::str("[GAME OVER MENU] No line scene at '", scene, "'"));
        return nullptr;
    }
    // The parent takes ownership; the pointer kept from here on is only borrowed.
    GameOverLine* line = parent.add_child(std::move(made));
    line->set_info(title, value, icon, line_color);
    return line;
}

void GameOverMenu::add_line(const std::string& title, const std::string& value,
                            const std::shared_ptr<eng::Texture2D>& icon, LineStyle style,
                            LineColor line_color) {
    if (GameOverLineGroup* group = last_group())
        add_line_of(line_scene_path(style), *group, title, value, icon, line_color);
}

void GameOverMenu::add_separator() {
    add_line("", "", nullptr, LineStyle::Separator);
}

void GameOverMenu::add_resume(const std::string& value, const std::shared_ptr<eng::Texture2D>& icon,
                              bool comes_on) {
    eng::Control* container = _resume_container.get();
    if (!container) return;
    GameOverLine* line = add_line_of(RESUME_LINE_PATH, *container, "", value, icon, LineColor::Default);
    // A line skipped here counts as shown, so show_lines passes over it when it looks for the next
    // summary to reveal.
    if (line && comes_on) line->skip();
}

LevelEndMenu::StarsLine* GameOverMenu::add_stars_line() {
    // Callers never get null: when the line cannot be made, they get this shared object, which
    // ignores the stars.
    static NoStarsLine none;
    GameOverLineGroup* group = last_group();
    GameOverLine* line =
        group ? add_line_of(GameOverLineStarsAll::SCENE_PATH, *group, "", "", nullptr, LineColor::Default)
              : nullptr;
    auto* stars = dynamic_cast<GameOverLineStarsAll*>(line);
    if (stars) return stars;
    return &none;
}

// ---------------------------------------------------------------------------------------------- showing

eng::Coro<> GameOverMenu::wait_for_press() {
    // Without a button no press could ever come, so the wait ends at once instead of holding the
    // menu forever.
    if (!_skip_button.get()) co_return;
    while (!*_skipped) co_await eng::next_frame();
}

eng::Coro<> GameOverMenu::reveal(eng::Weak<GameOverLine> line) {
    // Started and not awaited, so that a press can cut the animation short. If `_skipped` is
    // already set, the loop below does not wait and the line is skipped at once; that is how one
    // press shows the whole rest of a group.
    if (GameOverLine* shown = line.get()) eng::start(shown->line_show());
    while (line.get() && !line.get()->get_line_show_finished() && !*_skipped) co_await eng::next_frame();
    if (GameOverLine* shown = line.get(); shown && *_skipped) shown->skip();
}

eng::Coro<> GameOverMenu::show_lines() {
    if (eng::BaseButton* skip = _skip_button.get())
        skip->show();
    else
        eng::push_error("[GAME OVER MENU] No skip button: the groups show without waiting for the player");
    // A copy, so the list stays the same over the waits below; groups added later are not
    // revealed.
    const std::vector<eng::Weak<GameOverLineGroup>> groups = *_line_groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        *_skipped = false;
        // The first group comes without a press; each later one waits while the previous group is
        // still on screen.
        if (i > 0) {
            if (eng::AnimationPlayer* anims = _anims.get()) anims->play("flash");
            post(_sfx_step);
            // The flag is cleared after this pause, so a press made during the flash does not
            // count.
            co_await eng::seconds(STEP_PAUSE);
            if (Switch_Oning_Offing_AnimationPlayer* next = _next_switch.get()) next->set_switch(true);
            *_skipped = false;
            // The flag is cleared again after the wait; otherwise the press that called up this
            // group would also skip its lines.
            co_await wait_for_press();
            *_skipped = false;
            if (Switch_Oning_Offing_AnimationPlayer* next = _next_switch.get()) next->set_switch(false);
            if (GameOverLineGroup* previous = groups[i - 1].get()) previous->hide_group();
        }
        GameOverLineGroup* group = groups[i].get();
        if (!group) continue;
        group->show_group();
        if (eng::TextureRect* icon = _group_icon.get()) icon->set_texture(group->group_icon);
        // Held weakly, since lines can be freed while earlier ones are being revealed.
        std::vector<eng::Weak<GameOverLine>> lines;
        for (GameOverLine* line : group->find_children_of_type<GameOverLine>(false)) lines.emplace_back(line);
        for (const eng::Weak<GameOverLine>& line : lines) co_await reveal(line);
        if (eng::Control* summaries = _resume_container.get()) {
            for (GameOverLine* summary : summaries->find_children_of_type<GameOverLine>(false)) {
                // Each group brings on at most one summary, the first not yet shown. With A
                // already shown and B and C waiting, the first group reveals B and the second C;
                // with more summaries than groups, the rest stay unrevealed.
                if (summary->get_line_show_finished()) continue;
                eng::Weak<GameOverLine> next = summary;
                post(_sfx_step_pre);
                co_await reveal(next);
                // Leaving here also means the list of plain pointers is not used again after the
                // wait.
                break;
            }
        }
    }
    post(_sfx_complete);
    // Launched only when the level asks for it and a star was gained. It is awaited, so the
    // buttons stay disabled until the review flow returns.
    if (InAppReviewWrapper* review = _in_app_review.get(); review && should_call_app_review && *_stars_gained)
        co_await review->launch_review_flow();
    if (Switch_Oning_Offing_AnimationPlayer* next = _next_switch.get()) next->set_switch(false);
    if (eng::AnimationPlayer* anims = _anims.get()) anims->play("complete");
    if (eng::BaseButton* skip = _skip_button.get()) skip->hide();
    set_enabled(_retry_button.get(), true);
    set_enabled(_leaderboards_button.get(), true);
    set_enabled(_continue_button.get(), true);
}

// ---------------------------------------------------------------------------------------------- leaving

void GameOverMenu::retry() {
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) return;
    // Retry passes the manager's current level back to it. The last argument makes the manager,
    // not the menu, the owner of the coroutine.
    eng::start(change_then_free(manager, retry_transition_scene, manager->current_level_info, this), manager);
}

void GameOverMenu::go_on() {
    LevelManager* manager = LevelManager::instance.get();
    if (!manager) return;
    // Checked before loading, so a missing hub gives a null level description instead of a failed
    // load.
    auto hub = eng::ResourceLoader::exists(LVL_INFO_HUB) ? eng::load<LevelInfo>(LVL_INFO_HUB) : nullptr;
    eng::start(change_then_free(manager, exit_transition_scene, std::move(hub), this), manager);
}
