/*
 * Runs the hub from its opening to the change into a level. `prepare_level` works out the current
 * and previous story levels, picks a reception from them and issues commands that play it, show
 * the phone, unlock the controls and move to the play lane. From then on signals drive it: a
 * finished lane sets the priest's basic talk and may start the ringing, a closed chat unlocks and
 * selects the current level, and a finished hold on the play button leaves with `selected_level`.
 * Changes of selection, lock, ringing or lane end in `update_tutorial`, which works out the
 * pointer's target anew.
 */
#include "game/elements/levels/lvl_hub/hub_level.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/player/player.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/ui/hud/hud_coins.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/modules/dev_manager/src/test_info.h"
#include "game/modules/menu_system/menu.h"
#include "game/modules/prompt_system/prompt_window.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/time/time_manager.h"

namespace {

const eng::Vector3 CAMERA_OFFSET(0.0f, 26.0f, 13.0f);
constexpr double CALM_SECONDS = 2.0;
constexpr double AFTER_WELCOME_SECONDS = 1.0;
constexpr double BEFORE_PLAY_LANE_SECONDS = 0.5;
constexpr double MARKER_MOVE_SECONDS = 0.3;
constexpr double MARKER_SCALE_SECONDS = 0.35;
const eng::Vector3 MARKER_HIDDEN_SCALE(7.0f, 1.0f, 7.0f);
// Lane numbers as passed to `set_lane_tab` and handed back to `_on_lane_set_finished`; both sides
// depend on the same values.
constexpr int LANE_PLAY = 0;
constexpr int LANE_STARS = 1;
constexpr int LANE_WELCOME = 2;
const char* const INTRO_LINES[] = {"dial_hub_intro_1", "dial_hub_intro_2", "dial_hub_intro_3",
                                   "dial_hub_intro_4"};

}  // namespace

eng::Weak<HUBLevel> HUBLevel::instance;

// -------------------------------------------------------------------------------------------------------
// Lifecycle

void HUBLevel::_enter_tree() {
    // Before the level's own entry, so that the hub's parts find it when they become ready.
    instance = this;
    Level::_enter_tree();
}

void HUBLevel::_ready() {
    instance = this;
    prepare_level();
    Graphic_Altar* altar = _play_button_altar.get();
    eng::Node3D* place = altar ? altar->get_instantiate_place() : nullptr;
    if (place && _play_button_scene) {
        std::unique_ptr<eng::Node> made = _play_button_scene->instantiate();
        // The plain pointer is taken before `add_child` receives the ownership. It is null when
        // the scene's root is no `Holdable`; the node is still added, but no hold is connected.
        auto* play = dynamic_cast<Holdable*>(made.get());
        // The play lane slides off the screen and back: the button stays.
        if (play) play->protect_against_leaving_screen();
        _play_holdable_button = play;
        place->add_child(std::move(made));
    }
    eng::start(after_first_frame());
}

void HUBLevel::_exit_tree() {
    Level::_exit_tree();
    // The button was handed to the menu, not to the hub's own tree, so it has to be freed here.
    if (eng::Control* button = _button_return_to_load.get()) button->queue_free();
    if (AudioManager* audio = AudioManager::instance.get())
        audio->post_one_shot_event(ZK::EVENTS::MUSIC_HUB_END);
    // A hub left in the middle of a reception has not reached the command that gives time control
    // back.
    if (TimeManager* time = TimeManager::instance.get()) time->remove_control_requester(this);
}

eng::Coro<> HUBLevel::after_first_frame() {
    co_await eng::next_frame();
    if (AudioManager* audio = AudioManager::instance.get())
        audio->post_music_event(ZK::EVENTS::MUSIC_HUB_START);
    if (MenuAggregator* menu = Menu::instance.get()) {
        menu->set_info("", "");
        std::unique_ptr<ExtendedButton> back = UIFactory::get_button(
            "menu_back_to_load", {this, &HUBLevel::_on_back_pressed, "_on_back_pressed"});
        back->set_theme_type_variation("button_magenta_main");
        _button_return_to_load = menu->add_element(std::move(back));
    }
    if (Holdable* play = _play_holdable_button.get())
        play->button_hold_finished.connect(this, &HUBLevel::_on_play_button_hold_finished);
    if (Pressable* phone = _mobile_phone_pressable.get()) phone->pressed.connect(this, &HUBLevel::open_phone);
    // A press on the priest opens the phone as well. `get_priest` gives null for a priest that is
    // being removed, so nothing is connected to it.
    if (HUBNpc* priest = get_priest()) priest->pressed.connect(this, &HUBLevel::open_phone);
    if (HUBMobilePhone* phone = _hub_mobile.get())
        phone->zap_finished.connect(this, &HUBLevel::_on_zap_finished);
    if (HUBLanesSystem* lanes = _lanes_system.get())
        lanes->lane_set_finished.connect(this, &HUBLevel::_on_lane_set_finished);
}

// -------------------------------------------------------------------------------------------------------
// Preparing

void HUBLevel::fetch_current_and_previous_levels() {
    // Walks the story from its last level to its first and stops choosing at the first unlocked
    // one. With A complete, B unlocked and C and D locked, C ends up as the candidate, B becomes
    // current and A previous. With B complete too, B is previous and the candidate C is current.
    _current_level = nullptr;
    _previous_level = nullptr;
    std::shared_ptr<LevelInfo> candidate;
    bool found = false;
    for (auto it = _zap_levels.rbegin(); it != _zap_levels.rend(); ++it) {
        const std::shared_ptr<LevelInfo>& level = *it;
        if (!level) continue;
        // Repairs gaps in the progress: a complete level also counts as unlocked, and the levels
        // before the one found are marked unlocked and complete, whatever was stored for them.
        if (level->is_complete() || found) {
            level->set_unlocked();
            level->set_complete();
        }
        if (found) continue;
        if (!level->is_unlocked()) {
            // Overwritten at each locked level on the way, so it ends as the one right after the
            // unlocked level, or as the first of the story if none is unlocked.
            candidate = level;
            continue;
        }
        found = true;
        if (level->is_complete()) {
            _previous_level = level;
            _current_level = candidate;
        } else {
            _current_level = level;
            if (std::next(it) != _zap_levels.rend()) _previous_level = *std::next(it);
        }
    }
    // Nothing unlocked yet: the story starts at its first level.
    if (!found) _current_level = candidate;
    if (_previous_level) _previous_level->set_unlocked();
    // Reached when the last story level is complete, since no candidate was met before it, and
    // also when the story has no levels.
    if (!_current_level) _current_level = _arcade_level;
}

void HUBLevel::prepare_level() {
    if (LevelCameraController* rig = LevelCameraController::instance.get()) rig->set_offset(CAMERA_OFFSET);
    if (std::shared_ptr<eng::PackedScene> weapon = eng::load<eng::PackedScene>(WEAPON_HOLD_TOUCH_ONLY)) {
        std::unique_ptr<eng::Node> made = weapon->instantiate();
        auto* hold = dynamic_cast<PlayerWeapon*>(made.get());
        add_child(std::move(made));
        if (Player* player = Player::instance.get(); player && hold) player->add_weapon(hold);
    }
    hide_phone();
    // Runs before the reception is queued, so lanes and selection are blocked until the
    // `unlock_controls` command below.
    lock_controls();
    // The chat, the priest's look and the reception below read the two levels found here.
    fetch_current_and_previous_levels();
    HUBMobilePhone* phone = _hub_mobile.get();
    if (TextFlowPlayerZap* chat = phone ? phone->_zap_player.get() : nullptr)
        chat->zap_set_levels(_zap_levels, _current_level);
    if (HUBNpc* priest = _main_npc.get(); priest && _current_level) {
        if (_current_level->npc_mode == LevelInfo::NPCMode::Fanatic) priest->set_fanatic();
        // From here on `get_priest` returns null, so the reception's talks become commands that do
        // nothing.
        if (_current_level->npc_mode == LevelInfo::NPCMode::Dead) priest->queue_free();
    }
    if (HUBInfoPanel* panel = _info_panel.get()) panel->show_level_info();
    if (!_current_level) {
        eng::push_error("[HUB] No story level and no arcade level: the hub opens without a reception");
    } else {
        queue_reception();
    }
    const bool welcome = _current_level && _reception == Reception::Welcome;
    // Issued after the reception's commands. A welcome gets 1 s before the phone appears, the
    // other receptions 0 s; the play lane follows 0.5 s after the controls are unlocked. The
    // request for the coins display spans these steps.
    cmd_array({cmd_wait_seconds(welcome ? AFTER_WELCOME_SECONDS : 0.0), cmd_callable([this] {
                   if (HUDCoins* coins = HUDCoins::instance.get()) coins->add_hud_request(this);
               }),
               cmd_callable({this, &HUBLevel::show_phone}), cmd_callable({this, &HUBLevel::unlock_controls}),
               cmd_wait_seconds(BEFORE_PLAY_LANE_SECONDS), cmd_callable({this, &HUBLevel::set_hub_play}),
               cmd_callable([this] {
                   if (HUDCoins* coins = HUDCoins::instance.get()) coins->remove_hud_request(this);
               })},
              false);
    // A welcome is spoken on the play lane. The other receptions take place in the welcome area,
    // and the command above moves the hub to the play lane afterwards.
    if (welcome || !_current_level) {
        set_hub_play();
    } else {
        set_hub_welcome();
    }
    cmd(cmd_wait_seconds(CALM_SECONDS), true);
}

void HUBLevel::queue_reception() {
    // Needs a current level; `prepare_level` checks that before the call.
    const LevelInfo& current = *_current_level;
    const bool current_locked = !current.is_unlocked();
    // Tested before the victory, whose condition also holds here when the last story level is the
    // previous one and the arcade level is still locked.
    if (_current_level == _arcade_level && current_locked) {
        _reception = Reception::Ending;
    } else if (_previous_level && current_locked) {
        _reception = Reception::Victory;
    } else if (!get_has_shown_intro() && !_previous_level) {
        _reception = Reception::Introduction;
    } else {
        // What remains is mainly a current level that is already unlocked, but also a locked first
        // level whose introduction was shown before.
        _reception = Reception::Welcome;
    }
    switch (_reception) {
        case Reception::Introduction: {
            CmdList talk{cmd_time_control(true)};
            for (const char* line : INTRO_LINES) talk.push_back(cmd_npc_speak(line));
            // Marked after the last line, so a hub left during the introduction plays it again
            // next time.
            talk.push_back(cmd_callable({this, &HUBLevel::set_has_shown_intro}));
            talk.push_back(cmd_time_control(false));
            talk.push_back(cmd_unlock_achievement(SocialPlatformManager::ACH_START));
            cmd(cmd_sequence(talk), false);
            break;
        }
        case Reception::Victory: {
            CmdList talk{cmd_time_control(true)};
            // The single line comes before the lines of the array. Either may be empty; time
            // control is taken and given back all the same.
            if (!_previous_level->dial_hub_win.empty())
                talk.push_back(cmd_npc_speak(_previous_level->dial_hub_win));
            for (const std::string& line : _previous_level->dial_hub_win_array)
                talk.push_back(cmd_npc_speak(line));
            talk.push_back(cmd_time_control(false));
            cmd(cmd_sequence(talk), false);
            break;
        }
        case Reception::Welcome:
            // The last argument makes the command return without waiting for the talk, so the
            // steps after it run while the priest speaks.
            cmd(cmd_npc_speak(current.dial_hub_welcome, true, false), false);
            break;
        case Reception::Ending: {
            // The area is made now instead of when the command runs, because the wait below needs
            // the letter's signal to be built.
            prepare_hub_welcome();
            HUBWelcome* area = _hub_welcome.get();
            HUBLetter* letter = area ? area->letter.get() : nullptr;
            if (!letter) {
                eng::push_error("[HUB] The welcome area has no letter for the ending");
                break;
            }
            // The letter's opening is started without being awaited; the sequence goes on to wait
            // for `letter_closed`, and the achievement comes after that.
            cmd(cmd_sequence({cmd_callable([this] { eng::start(show_letter()); }),
                              cmd_wait_signal(letter->letter_closed, letter, "letter_closed"),
                              cmd_unlock_achievement(SocialPlatformManager::ACH_ENDING)}),
                false);
            break;
        }
    }
}

eng::Coro<> HUBLevel::show_letter() {
    HUBWelcome* area = _hub_welcome.get();
    if (HUBLetter* letter = area ? area->letter.get() : nullptr) co_await letter->show_letter();
}

Level::CmdRef HUBLevel::cmd_time_control(bool on) {
    return cmd_callable([this, on] {
        TimeManager* time = TimeManager::instance.get();
        if (!time) return;
        // The hub is its own requester, so `_exit_tree` can withdraw the same request.
        on ? time->add_control_requester(this) : time->remove_control_requester(this);
    });
}

Level::CmdRef HUBLevel::cmd_unlock_achievement(SocialPlatformManager::Achievement achievement) {
    return cmd_callable([achievement] {
        if (SocialPlatformManager* social = SocialPlatformManager::instance.get())
            social->unlock_achievement(achievement);
    });
}

Level::CmdRef HUBLevel::cmd_npc_speak(const std::string& dialogue, bool main, bool waits_if_main) {
    HUBNpc* priest = get_priest();
    if (!priest) return cmd_nop();
    // The priest is looked up here to choose the kind of command, and again when the command runs,
    // as it may be gone by then. The key is captured by value, because the reference may not
    // outlive this call.
    if (main && waits_if_main)
        return cmd_await_async_callable(
            eng::Callable<eng::Coro<>()>::bind(
                this, [this, dialogue] { return priest_main_talk(dialogue); }, "do_main_talk"),
            this);
    if (main)
        return cmd_callable(
            eng::Callable<void()>::bind(this, [this, dialogue] { start_priest_main_talk(dialogue); }));
    return cmd_callable(
        eng::Callable<void()>::bind(this, [this, dialogue] { set_priest_basic_talk(dialogue); }));
}

HUBNpc* HUBLevel::get_priest() const {
    HUBNpc* priest = _main_npc.get();
    // A priest queued for deletion still exists until it is freed, but counts as gone here so that
    // it gets no new lines.
    return priest && !priest->is_queued_for_deletion() ? priest : nullptr;
}

void HUBLevel::set_priest_basic_talk(const std::string& dialogue) const {
    if (HUBNpc* priest = get_priest()) priest->set_basic_talk(dialogue);
}

eng::Coro<> HUBLevel::priest_main_talk(std::string dialogue) {
    if (HUBNpc* priest = get_priest()) co_await priest->do_main_talk(std::move(dialogue));
}

void HUBLevel::start_priest_main_talk(const std::string& dialogue) const {
    if (HUBNpc* priest = get_priest()) eng::start(priest->do_main_talk(dialogue));
}

bool HUBLevel::get_has_shown_intro() const {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    // Without a meta manager the introduction counts as not shown.
    return meta && meta->get_quick_bool(INTRO_SHOWN);
}

void HUBLevel::set_has_shown_intro() {
    if (Kv7MetaManager* meta = Kv7MetaManager::instance.get()) meta->set_quick_bool(INTRO_SHOWN, true);
}

bool HUBLevel::get_is_current_level_unlocked() const {
    return _current_level && _current_level->is_unlocked();
}

// -------------------------------------------------------------------------------------------------------
// Selection

void HUBLevel::select_level(const std::shared_ptr<LevelInfo>& level_info) {
    Graphic_Altar* altar = _play_button_altar.get();
    // Three cases: an unlocked level is selected, a locked one leaves the selection as it was, and
    // null clears it. The panel and `level_selected` then get the resulting selection in all
    // three, so a press on a locked level reports the old selection again.
    if (level_info && level_info->is_unlocked()) {
        selected_level = level_info;
        if (altar) altar->set_open(true);
        Holdable* play = _play_holdable_button.get();
        if (HoldableButtonGraphic* graphic = play ? play->button_graphic.get() : nullptr)
            graphic->set_colors(level_info->lvl_color, level_info->lvl_color_highlight);
        show_map_marker(*level_info);
    } else if (level_info) {
        // The line belongs to the current level, not to the locked one that was pressed, and is
        // held back until the level is ready.
        if (is_level_ready() && _current_level)
            start_priest_main_talk(_current_level->dial_hub_lvl_still_locked);
    } else {
        if (altar) altar->set_open(false);
        selected_level = nullptr;
        hide_map_marker();
    }
    if (HUBInfoPanel* panel = _info_panel.get()) panel->set_level_info(selected_level);
    level_selected.emit(selected_level);
    update_tutorial();
}

void HUBLevel::show_map_marker(const LevelInfo& level) {
    eng::Node3D* marker = _level_map_coordinate_display.get();
    if (!marker) return;
    marker->set_visible(level.map_scale > 0.0f);
    // A tween still running from the last selection would pull the marker towards its old place at
    // the same time.
    if (_marker_tween) _marker_tween->kill();
    _marker_tween = marker->create_tween();
    // Move and scaling run side by side, 0.3 s and 0.35 s long, so the marker arrives slightly
    // before it has its final size.
    _marker_tween->set_parallel(true).set_trans(eng::Trans::Sine).set_ease(eng::Ease::InOut);
    _marker_tween->tween_property(marker, eng::prop::position, level.map_coordinate, MARKER_MOVE_SECONDS);
    const eng::Vector3 scale(level.map_scale, 1.0f, level.map_scale);
    _marker_tween->tween_property(marker, eng::prop::scale, scale, MARKER_SCALE_SECONDS);
}

void HUBLevel::hide_map_marker() {
    eng::Node3D* marker = _level_map_coordinate_display.get();
    if (!marker) return;
    // Killed before the values are set, or the tween would overwrite them on its next step.
    if (_marker_tween) _marker_tween->kill();
    _marker_tween.reset();
    marker->set_position(eng::Vector3());
    // The next selection starts from this size: with a `map_scale` of 2 the marker shrinks from 7
    // to 2 while it moves in from the origin.
    marker->set_scale(MARKER_HIDDEN_SCALE);
    marker->set_visible(false);
}

void HUBLevel::select_upgrade_set(const std::shared_ptr<UpgradeSet>& upgrade_set) {
    if (upgrade_set == _selected_upgrade_set) return;
    _selected_upgrade_set = upgrade_set;
    // Runs between storing the new set and the signal, so an index chosen in the old set is
    // dropped before listeners hear of the new one.
    deselect_upgrade_index();
    upgrade_set_selected.emit(upgrade_set);
}

void HUBLevel::select_upgrade_index(int index) {
    // Choosing the same index again neither emits nor repeats the description.
    if (index == _selected_upgrade_index) return;
    _selected_upgrade_index = index;
    upgrade_index_selected.emit(index);
    if (std::shared_ptr<UpgradeInfo> upgrade = get_selected_upgrade_info())
        start_priest_main_talk(upgrade->get_upgrade_description());
}

std::shared_ptr<UpgradeInfo> HUBLevel::get_selected_upgrade_info() const {
    // The index has a meaning only together with the set; without a set there is no upgrade and
    // the priest stays quiet.
    return _selected_upgrade_set ? _selected_upgrade_set->get_upgrade(_selected_upgrade_index) : nullptr;
}

// -------------------------------------------------------------------------------------------------------
// Controls, lanes and phone

void HUBLevel::lock_controls() {
    _controls_locked = true;
    if (HUBLanesSystem* lanes = _lanes_system.get()) lanes->set_locked(true);
    // Clears the selection, which closes the altar and hides the map marker. `unlock_controls`
    // does not bring it back.
    select_level(nullptr);
    if (HUBInfoPanel* panel = _info_panel.get()) panel->panel_hide();
    update_tutorial();
}

void HUBLevel::unlock_controls() {
    _controls_locked = false;
    if (HUBLanesSystem* lanes = _lanes_system.get()) lanes->set_locked(false);
    if (HUBInfoPanel* panel = _info_panel.get()) panel->panel_show();
    update_tutorial();
}

void HUBLevel::set_hub_play() {
    if (HUBLanesSystem* lanes = _lanes_system.get()) lanes->set_lane_tab(LANE_PLAY);
    // The area stays for its delay while the lanes slide; `prepare_hub_welcome` keeps it if the
    // hub returns in time.
    if (HUBWelcome* area = _hub_welcome.get()) area->set_to_destroy();
}

void HUBLevel::set_hub_stars() {
    if (HUBLanesSystem* lanes = _lanes_system.get()) lanes->set_lane_tab(LANE_STARS);
    if (HUBWelcome* area = _hub_welcome.get()) area->set_to_destroy();
}

void HUBLevel::set_hub_welcome() {
    // The area is in place before the lanes start to move towards it.
    prepare_hub_welcome();
    if (HUBLanesSystem* lanes = _lanes_system.get()) lanes->set_lane_tab(LANE_WELCOME);
}

void HUBLevel::prepare_hub_welcome() {
    if (HUBWelcome* area = _hub_welcome.get()) {
        // An area still waiting to be freed is used again as it stands, with the crowd it has
        // left.
        area->cancel_destroy();
        return;
    }
    eng::Node3D* container = _hub_welcome_container.get();
    if (!container || !_hub_welcome_scene) return;
    std::unique_ptr<eng::Node> made = _hub_welcome_scene->instantiate();
    // Taken before the ownership moves to the container. If the root has another type the pointer
    // is null, and the crowd is not thinned.
    auto* area = dynamic_cast<HUBWelcome*>(made.get());
    container->add_child(std::move(made));
    _hub_welcome = area;
    if (area && _current_level) area->set_npc_max_count(_current_level->church_npc_max_count);
}

void HUBLevel::hide_phone() {
    if (HUBMobilePhone* phone = _hub_mobile.get()) phone->set_visible(false);
}

void HUBLevel::show_phone() {
    if (HUBMobilePhone* phone = _hub_mobile.get()) phone->set_visible(true);
}

void HUBLevel::start_phone_ringing() {
    if (HUBMobilePhone* phone = _hub_mobile.get()) phone->start_ringing();
    update_tutorial();
}

void HUBLevel::stop_phone_ringing() {
    if (HUBMobilePhone* phone = _hub_mobile.get()) phone->stop_ringing();
    update_tutorial();
}

void HUBLevel::_on_lane_set_finished(int index) {
    HUBInfoPanel* panel = _info_panel.get();
    if (index == LANE_PLAY) {
        if (panel) panel->show_level_info();
        // The arcade level has no chat to unlock it, so reaching the play lane does. A locked
        // story level keeps the priest on the line for before the unlock until `_on_zap_finished`.
        if (_current_level && !_current_level->is_unlocked()) {
            if (_current_level == _arcade_level) {
                _current_level->set_unlocked();
                set_priest_basic_talk(_current_level->dial_hub_pos_unlock);
            } else {
                set_priest_basic_talk(_current_level->dial_hub_pre_unlock);
            }
        } else if (_current_level) {
            set_priest_basic_talk(_current_level->dial_hub_pos_unlock);
        }
        HUBMobilePhone* phone = _hub_mobile.get();
        TextFlowPlayerZap* chat = phone ? phone->_zap_player.get() : nullptr;
        // Asked on every arrival at the play lane, so an unread chat rings again; `start_ringing`
        // plays its sound just once while the ringing lasts.
        if (chat && chat->has_incoming_message()) start_phone_ringing();
    } else if (index == LANE_STARS) {
        const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
        // Stage 0 is locked, 1 to 9 use the line for the first unlocks and 10 or more the full
        // one. A missing meta manager counts as stage 0.
        const int stage = meta ? meta->get_upgrade_unlock_stage() : 0;
        if (_current_level)
            set_priest_basic_talk(stage == 0   ? _current_level->dial_hub_stars_locked
                                  : stage < 10 ? _current_level->dial_hub_stars_unlocked_first
                                               : _current_level->dial_hub_stars_unlocked_full);
        if (panel) panel->show_stars_info();
    } else if (panel) {
        panel->panel_hide();
    }
    update_tutorial();
}

void HUBLevel::open_phone() {
    HUBMobilePhone* phone = _hub_mobile.get();
    // `is_on` turns false as soon as the phone starts to go down; the controls, locked until
    // `show_zap` returns, keep a second press out during that time.
    if (_controls_locked || !phone || !phone->is_visible() || phone->is_on()) return;
    eng::start(run_phone());
}

namespace {

// What the hub holds while the chat is up, given back on every way out of the chat.
class PhoneLocks {
public:
    PhoneLocks(HUBLevel* hub, HUBNpc* priest) : _hub(hub), _priest(priest) {
        // Locking also clears the selection, so the chat starts with no level chosen.
        hub->lock_controls();
        if (priest) priest->disable_talk();
        if (HUDCoins* coins = HUDCoins::instance.get()) coins->add_force_hide_request(hub);
    }
    ~PhoneLocks() {
        HUBLevel* hub = _hub.get();
        // The hub may be freed while the chat is waiting; then there is nothing left to unlock.
        // Holding it weakly makes that visible.
        if (!hub) return;
        if (HUDCoins* coins = HUDCoins::instance.get()) coins->remove_force_hide_request(hub);
        // Talk is enabled before the controls, and this starts a basic talk that was set while the
        // chat was up.
        if (HUBNpc* priest = _priest.get()) priest->enable_talk();
        hub->unlock_controls();
    }
    PhoneLocks(const PhoneLocks&) = delete;
    PhoneLocks& operator=(const PhoneLocks&) = delete;

private:
    eng::Weak<HUBLevel> _hub;
    eng::Weak<HUBNpc> _priest;
};

}  // namespace

eng::Coro<> HUBLevel::run_phone() {
    HUBMobilePhone* phone = _hub_mobile.get();
    if (!phone) co_return;
    {
        PhoneLocks locks(this, get_priest());
        // `zap_finished` is emitted inside this call, so `_on_zap_finished` runs while the locks
        // are still held.
        co_await phone->show_zap();
    }
    // Placed after the scope that holds the locks, since the pointer is switched off while the
    // controls are locked.
    update_tutorial();
}

void HUBLevel::_on_zap_finished() {
    set_hub_play();
    // A chat opened for a level that is already unlocked skips this and just selects the level
    // again.
    if (_current_level && !_current_level->is_unlocked()) {
        stop_phone_ringing();
        _current_level->set_unlocked();
        // Talk is disabled while the chat is up, so the line is stored here and starts when the
        // locks end.
        set_priest_basic_talk(_current_level->dial_hub_pos_unlock);
    }
    // Comes after `set_unlocked`, because `select_level` refuses a locked level. The selection
    // outlasts the end of the locks, as `unlock_controls` leaves it alone.
    select_level(_current_level);
    update_tutorial();
}

void HUBLevel::update_tutorial() {
    Tutorial* pointer = _tutorial.get();
    if (!pointer) return;
    const HUBLanesSystem* lanes = _lanes_system.get();
    // A previous level means that the player is past the first one and needs no pointer.
    if (_controls_locked || _previous_level || (lanes && lanes->get_lane_tab() != LANE_PLAY)) {
        pointer->stop_tutorial();
        return;
    }
    HUBMobilePhone* phone = _hub_mobile.get();
    Holdable* play = _play_holdable_button.get();
    // Follows the steps of a first visit: a ringing phone comes first, then the play button once a
    // level is selected, and otherwise the first level's button.
    if (phone && phone->is_ringing()) {
        pointer->play_tutorial_target(phone, 1.0f, 0.0f);
    } else if (selected_level && play) {
        eng::Node3D* graphic = play->button_graphic.get();
        pointer->play_tutorial_target(graphic ? graphic : play, 1.3f, -90.0f);
    } else if (eng::Node3D* first = _first_level_button.get()) {
        pointer->play_tutorial_target(first, 1.0f, 30.0f);
    }
}

// -------------------------------------------------------------------------------------------------------
// Leaving

void HUBLevel::_on_play_button_hold_finished() {
    LevelManager* manager = LevelManager::instance.get();
    // A hold that ends while a change runs would start a second change.
    if (!selected_level || !manager || manager->is_transitioning || manager->is_changing_level()) return;
    // A test profile can bar a level even if the story has unlocked it; the player gets a prompt
    // and the hub stays.
    if (std::shared_ptr<TestInfo> profile = DevManager::test_info();
        profile && profile->is_hard_locked_level(selected_level)) {
        PromptWindow::new_prompt(profile->hard_lock_title, profile->hard_lock_message, nullptr, {}, true);
        return;
    }
    eng::start(manager->change_with_transition(_play_level_transition_scene, selected_level));
}

void HUBLevel::_on_back_pressed() {
    LevelManager* manager = LevelManager::instance.get();
    if (!manager || manager->is_transitioning || manager->is_changing_level()) return;
    // The button sits in the menu, so the pause is ended before the change starts.
    if (PauseMenu* menu = Menu::instance.get()) menu->unpause();
    eng::start(
        manager->change_with_transition(_back_to_load_transition_scene, eng::load<LevelInfo>(LVL_INFO_LOAD)));
}
