/*
 * Carries a level from its start to its tally. `_ready` registers this node and prepares the
 * shared services, a frame later the two end signals are connected, and `_process` advances the
 * timer until `_game_finished` is set. Both end handlers test and set that flag first, so
 * whichever ending comes first shuts out the other. The helpers for coins, score and stars do two
 * jobs at once: they write lines to the menu, and they pay, submit or unlock, so they have to run
 * even when no menu could be made. `_exit_tree` empties the pool and takes the give-up button out
 * of the pause menu again.
 */
#include "game/systems/game/game.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "game/elements/enemy/projectiles/projectile_killable.h"
#include "game/elements/player/player.h"
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/text_flow/text_flow_player.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/level_progress.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_hud.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/time/time_manager.h"

namespace {

constexpr eng::Key FAST_TIMER_KEY = eng::Key::Num2;
// Nearest targets are searched from this squared distance down.
constexpr float NEAREST_BOUND = 999999.0f;
// The coins are a tenth of the score, halved when the level is lost.
constexpr int COINS_DIVISOR = 10;
constexpr int LOST_COINS_DIVISOR = 2;

using LineStyle = LevelEndMenu::LineStyle;
using LineColor = LevelEndMenu::LineColor;

std::shared_ptr<eng::Texture2D> icon(std::string_view path) {
    return eng::ResourceLoader::exists(path) ? eng::load<eng::Texture2D>(path) : nullptr;
}

std::shared_ptr<LevelInfo> current_level_info() {
    LevelManager* manager = LevelManager::instance.get();
    return manager ? manager->current_level_info : nullptr;
}

// Where the tally goes when its menu is missing: the sums are made and paid all the same.
class NoLevelEndMenu : public LevelEndMenu, public LevelEndMenu::StarsLine {
public:
    void set_level(const std::shared_ptr<LevelInfo>&) override {}
    void set_performance(const std::string&) override {}
    void add_group(const std::shared_ptr<eng::Texture2D>&) override {}
    void add_line(const std::string&, const std::string&, const std::shared_ptr<eng::Texture2D>&, LineStyle,
                  LineColor) override {}
    void add_separator() override {}
    void add_resume(const std::string&, const std::shared_ptr<eng::Texture2D>&, bool) override {}
    // Returning itself instead of null matters: `add_stars` calls `add_star` on the result without
    // a check.
    LevelEndMenu::StarsLine* add_stars_line() override { return this; }
    void set_star_gained() override {}
    void add_star(int, bool, bool) override {}
};

// A missing service of the level is reported once where its step is skipped.
template <class T>
T* required(T* service, const char* what) {
    // The pointer is handed back unchanged, null included, so a call can stand inside an `if`
    // condition and the caller still decides what to skip.
    if (!service) eng::push_error(eng::str("[GAME] No ", what, " in the level; its step is skipped"));
    return service;
}

}  // namespace

eng::Weak<Game> Game::instance;

Game::Game(const Game& other)
    : Clones(other),
      _game_over_scene(other._game_over_scene),
      _level_clear_scene(other._level_clear_scene),
      enemy_positional_node_group_name(other.enemy_positional_node_group_name),
      enemy_health_group_name(other.enemy_health_group_name),
      enemy_projectile_group_name(other.enemy_projectile_group_name) {}

std::optional<double> Game::get_score_max_seconds() const {
    std::shared_ptr<LevelInfo> info = current_level_info();
    if (!info) return std::nullopt;
    return double(info->score_max_seconds);
}

std::string Game::get_time_text_from_sec(double seconds) {
    // The fraction is cut off, not rounded, and minutes do not roll over into hours: 125.9 becomes
    // 125 and gives "02:05", 3600 gives "60:00".
    const int whole = int(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void Game::_ready() {
    instance = this;
    GameplayRoot::current.set(this, this);
    _game_timer_paused = true;
    ObjectPool::clear_all();
    if (std::shared_ptr<LevelInfo> info = current_level_info(); info && info->is_arcade_mode)
        LevelShopStagePiece::arcade_shop_clear();
    TextFlowPlayer::CLEAR_GLOBAL_SPEAKERS();
    if (MenuAggregator* menu = required(Menu::instance.get(), "pause menu")) {
        menu->set_info("menu_pause_title", "menu_pause_text");
        std::unique_ptr<eng::Button> button = UIFactory::get_button(
            "menu_give_up", eng::Callable<void()>(this, &Game::give_up_pressed, "give_up_pressed"));
        button->set_theme_type_variation("button_magenta_main");
        // The menu takes ownership of the button; a weak reference is kept here so that
        // `_exit_tree` can remove it, or pass over it if it is already gone. Left in the menu, its
        // callback would still be bound to this node after the level has ended.
        _bad_menu_buttons.emplace_back(menu->add_element(std::move(button)));
    }
    eng::start(connect_next_frame());
}

eng::Coro<> Game::connect_next_frame() {
    // The level and the player are looked up one frame after `_ready`, so they need not have
    // registered themselves by the time this node is ready.
    co_await eng::next_frame();
    LevelManager* manager = LevelManager::instance.get();
    if (Level* level = required(manager ? manager->current_level.get() : nullptr, "top level"))
        level->level_finished.connect(this, &Game::on_level_finished);
    if (Player* player = required(Player::instance.get(), "player"))
        player->dead.connect(this, &Game::on_player_dead);
    LevelHud* hud = LevelHud::current.get();
    if (std::shared_ptr<LevelInfo> info = current_level_info(); info && hud)
        hud->set_timer_range(info->score_max_seconds);
}

void Game::_process(double delta) {
    LevelHud* hud = LevelHud::current.get();
    // Without a display the method stops here, so the timer stands still as well and the frame
    // skipped below is not used up.
    if (!hud) return;
    if (_skip_first_frame) {
        // The first frame that finds a display adds nothing, whatever its `delta`, so a long first
        // frame does not enter the level time.
        _skip_first_frame = false;
        return;
    }
    if (_game_finished) return;
    // With the key held, a frame of 0.02 s counts as 0.02 * 50 = 1 s.
    if (!_game_timer_paused)
        _game_timer += eng::Input::is_key_pressed(FAST_TIMER_KEY) ? delta * FAST_TIMER_FACTOR : delta;
    hud->set_seconds_in_game(_game_timer);
}

void Game::_exit_tree() {
    ObjectPool::clear_all();
    for (const eng::Weak<eng::Control>& button : _bad_menu_buttons)
        if (eng::Control* shown = button.get()) shown->queue_free();
    _bad_menu_buttons.clear();
    GameplayRoot::current.clear(this);
}

void Game::kill_all_enemies(bool force_kill) {
    for (eng::Node* node : get_tree()->get_nodes_in_group(enemy_health_group_name))
        if (auto* health = dynamic_cast<Health*>(node); health && (force_kill || health->can_process()))
            health->kill();
}

void Game::kill_all_projectiles() {
    for (eng::Node* node : get_tree()->get_nodes_in_group(enemy_projectile_group_name)) {
        // A shot already on its way out is left to go: handing it to the pool as well would keep it.
        if (node->is_queued_for_deletion()) continue;
        if (auto* killable = dynamic_cast<ProjectileKillable*>(node))
            killable->projectile_kill();
        else
            ObjectPool::repool(node);
    }
}

eng::Vector3 Game::get_best_direction_to(eng::Node3D* origin, const std::string& group_name,
                                         Target_Style style) const {
    const std::vector<eng::Node*> nodes = get_tree()->get_nodes_in_group(group_name);
    if (nodes.empty()) return eng::Vector3();
    eng::Vector3 direction = get_target_from_vector(origin, nodes, style) - origin->get_global_position();
    // Height is dropped after the subtraction and the result is not normalised: from (0, 1, 0) to
    // a target at (3, 5, 4) it is (3, 0, 4), of length 5. A caller that needs a unit vector has to
    // normalise it.
    direction.y = 0.0f;
    return direction;
}

eng::Vector3 Game::get_target_from_vector(const eng::Node3D* origin, const std::vector<eng::Node*>& nodes,
                                          Target_Style style) {
    eng::Vector3 best;
    float best_distance = NEAREST_BOUND;
    eng::Vector3 sum;
    int counted = 0;
    for (eng::Node* node : nodes) {
        auto* target = dynamic_cast<eng::Node3D*>(node);
        if (!target || !target->can_process()) continue;
        const eng::Vector3 position = target->get_global_position();
        sum += position;
        ++counted;
        const float distance = (position - origin->get_global_position()).length_squared();
        if (distance < best_distance) {
            best_distance = distance;
            best = position;
        }
    }
    // The divisor is the number of nodes that qualified, not the size of the group: positions (0,
    // 0, 0) and (4, 0, 2) next to a switched-off third node give (2, 0, 1). The test on `counted`
    // avoids a division by zero.
    if (style == Target_Style::Medium) return counted ? sum / float(counted) : eng::Vector3();
    return best;
}

void Game::give_up_pressed() {
    std::vector<PromptEntry> entries = {PromptEntry(PromptEntry::EntryStyle::VBoxBegin),
                                        PromptEntry::CreateButton("menu_back_to_hub", 0, true),
                                        PromptEntry::CreateButton("menu_restart", 1, true),
                                        PromptEntry(PromptEntry::EntryStyle::BoxEnd)};
    // The prompt's callback may run after this node has been freed, so it holds a weak reference
    // and does nothing once that is empty.
    eng::Weak<Game> self = this;
    PromptWindow::new_prompt_advanced(
        "menu_give_up", "menu_give_up_text",
        [self](int option) {
            if (Game* game = self.get()) game->give_up_chosen(option);
        },
        std::move(entries), true);
}

void Game::give_up_chosen(int option) {
    if (option != 0 && option != 1) return;
    if (LevelHud* hud = LevelHud::current.get()) hud->hide();
    LevelManager* manager = required(LevelManager::instance.get(), "level manager");
    if (!manager) return;
    const bool to_hub = option == 0;
    std::shared_ptr<LevelInfo> info = to_hub ? eng::load<LevelInfo>(HUB_LEVEL_INFO) : current_level_info();
    auto transition = eng::load<eng::PackedScene>(to_hub ? LEVEL_TRANSITION : LEVEL_TRANSITION_FADEOUT);
    eng::start(manager->change_with_transition(std::move(transition), std::move(info)));
}

void Game::hide_for_end() {
    if (LevelHud* hud = required(LevelHud::current.get(), "heads-up display")) hud->hide();
    if (MenuAggregator* menu = required(Menu::instance.get(), "pause menu")) menu->set_visible(false);
    if (Player* player = required(Player::instance.get(), "player")) player->remove_all_touches();
}

LevelEndMenu* Game::add_menu(const std::shared_ptr<eng::PackedScene>& scene, const char* what) {
    LevelManager* manager = LevelManager::instance.get();
    std::unique_ptr<eng::Node> made = scene ? scene->instantiate() : nullptr;
    // The raw pointer is taken before `made` is moved away; afterwards the level manager holds the
    // node and the pointer serves to fill the menu. A scene with another root type gives null
    // here, and its node is destroyed on return.
    auto* menu = dynamic_cast<LevelEndMenu*>(made.get());
    if (!menu || !manager) {
        eng::push_error(eng::str("[GAME] No ", what, " to show"));
        return nullptr;
    }
    manager->add_child_node(std::move(made));
    return menu;
}

void Game::on_level_finished() {
    if (_game_finished) return;
    // The flag goes up before `level_clear` is emitted, so a handler that kills the player or
    // finishes the level again finds the ending already taken.
    _game_finished = true;
    level_clear.emit();
    hide_for_end();
    ScoreManager* score_manager = required(ScoreManager::instance.get(), "score manager");
    // The combo is finished before the score is read, so whatever that changes in the score also
    // counts for the coins, the record and the stars.
    if (score_manager) score_manager->finish_combo();

    NoLevelEndMenu no_menu;
    LevelEndMenu* shown = add_menu(_level_clear_scene, "level-clear menu");
    LevelEndMenu& menu = shown ? *shown : no_menu;
    std::shared_ptr<LevelInfo> info =
        required(current_level_info().get(), "level description") ? current_level_info() : nullptr;
    if (info) info->set_complete();
    const int score = score_manager ? score_manager->get_current_score() : 0;
    const std::string score_text = StarInfo::get_score_text(score);
    menu.set_level(info);
    menu.set_performance(score_text);

    std::shared_ptr<eng::Texture2D> level_icon = info ? info->lvl_icon : nullptr;
    const std::string time_text = get_time_text_from_sec(_game_timer);
    menu.add_group(level_icon);
    menu.add_line("menu_levelclear_title", info ? info->lvl_id : std::string(), level_icon);
    menu.add_separator();
    menu.add_line("menu_levelclear_time", time_text, icon(ICON_TIME), LineStyle::Title);
    menu.add_resume(time_text, icon(ICON_TIME));
    add_coins(menu, score, false);
    add_score(menu, info, score);
    menu.add_resume(score_text, icon(ICON_SCORE));
    add_stars(menu, info, score);
}

void Game::on_player_dead() {
    if (_game_finished) return;
    _game_finished = true;
    // This ending emits no `level_clear`, submits no highscore and unlocks no stars; of the
    // helpers with lasting effects it runs just the one for coins.
    hide_for_end();
    const ScoreManager* score_manager = required(ScoreManager::instance.get(), "score manager");
    const int score = score_manager ? score_manager->get_current_score() : 0;
    LevelEndMenu* shown = add_menu(_game_over_scene, "game-over menu");
    NoLevelEndMenu no_menu;
    LevelEndMenu& menu = shown ? *shown : no_menu;
    menu.set_level(current_level_info());
    menu.set_performance(StarInfo::get_score_text(score));
    add_coins(menu, score, true);
    if (TimeManager* time = TimeManager::instance.get()) time->remove_all_time_changes();
    if (!shown) {
        // Without its menu nothing would ever unpause the tree: the player goes back to the hub.
        if (LevelManager* manager = LevelManager::instance.get())
            eng::start(manager->change_with_transition(eng::load<eng::PackedScene>(LEVEL_TRANSITION),
                                                       eng::ResourceLoader::exists(HUB_LEVEL_INFO)
                                                           ? eng::load<LevelInfo>(HUB_LEVEL_INFO)
                                                           : nullptr));
        return;
    }
    get_tree()->set_paused(true);
}

void Game::add_coins(LevelEndMenu& menu, int score, bool lost) {
    menu.add_group(icon(ICON_COIN));
    menu.add_line("menu_gameover_coins_tax", "10%");
    // Both divisions are on whole numbers and drop the remainder: a score of 1239 gives 123 coins,
    // and 61 when the level is lost. The texts "10%" and "-50%" are fixed and have to be changed
    // along with the divisors.
    int coins = score / COINS_DIVISOR;
    if (lost) {
        menu.add_line("menu_gameover_coins_fee", "-50%", nullptr, LineStyle::Default, LineColor::Bad);
        coins /= LOST_COINS_DIVISOR;
    }
    menu.add_separator();
    const std::string coins_text = eng::str(coins);
    menu.add_line("menu_gameover_coins_final", coins_text, nullptr, LineStyle::Title);
    // The coins go to the save slot directly, not through the menu, so they are gained even when
    // the lines above go nowhere.
    if (LevelProgress* progress = required(LevelProgress::current.get(), "save slot"))
        progress->gain_coins(coins);
    if (!lost) menu.add_resume(coins_text, icon(ICON_COIN));
}

void Game::add_score(LevelEndMenu& menu, const std::shared_ptr<LevelInfo>& level_info, int score) {
    menu.add_group(icon(ICON_SCORE));
    // The old record has to be read before `submit_score`, which may replace it; read afterwards,
    // a new record would equal `score` and the comparison below would miss it. The -1 used without
    // a description lies below any score from 0 up, so even 0 is then shown as a record, with "-"
    // as the old one.
    const int previous = level_info ? level_info->get_highscore() : -1;
    if (level_info) level_info->submit_score(score, ScoreManager::SCORE_INVALIDATED);
    const std::string previous_text = previous < 0 ? "-" : StarInfo::get_score_text(previous);
    const std::string score_text = StarInfo::get_score_text(score);
    // Equalling the record is not beating it: 500 against 500 takes the other branch.
    if (score > previous) {
        menu.add_line("menu_levelclear_record_current", previous_text, nullptr, LineStyle::Superscript,
                      LineColor::Bad);
        menu.add_separator();
        menu.add_line("menu_levelclear_score_final", score_text, icon(ICON_SCORE), LineStyle::Title,
                      LineColor::Good);
        menu.add_line("menu_levelclear_record_new", score_text, nullptr, LineStyle::Notification,
                      LineColor::Good);
    } else {
        menu.add_line("menu_levelclear_record_current", previous_text, icon(ICON_SCORE),
                      LineStyle::Superscript);
        menu.add_separator();
        menu.add_line("menu_levelclear_score_final", score_text, nullptr, LineStyle::Title, LineColor::Bad);
    }
    if (ScoreManager::SCORE_INVALIDATED)
        menu.add_line("SCORE INVALIDATED", "", nullptr, LineStyle::Notification, LineColor::Bad);
}

void Game::add_stars(LevelEndMenu& menu, const std::shared_ptr<LevelInfo>& level_info, int score) {
    menu.add_group(icon(ICON_STAR));
    LevelEndMenu::StarsLine* line = menu.add_stars_line();
    if (!level_info) return;
    for (const std::shared_ptr<StarInfo>& star : level_info->star_list) {
        if (!star) continue;
        // A star whose type is neither time nor score keeps this `true`: reaching the level-clear
        // tally is enough to earn it.
        bool earned = true;
        // Both limits are inclusive: with a target of 90, a time of 90.0 still earns the star and
        // 90.1 does not.
        if (star->type == StarInfo::StarType::TargetTime) earned = _game_timer <= star->get_target_time();
        if (star->type == StarInfo::StarType::TargetScore) earned = score >= star->get_target_score();
        // The short circuit keeps `set_unlocked` from being called for a star that was not earned;
        // for the others its result decides whether the star counts as new.
        const bool is_new = earned && star->set_unlocked();
        if (is_new) menu.set_star_gained();
        // The unlocked state is read after `set_unlocked`, so it covers a star gained just now as
        // well as one unlocked in an earlier run but missed this time.
        line->add_star(star->get_target_score(), star->is_unlocked(), is_new);
    }
}
