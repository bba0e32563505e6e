/*
 * Builds a small level around the heads-up display and turns key presses into calls on the systems
 * it shows. build_scene creates the nodes and the level and boss data, and _ready fills the card,
 * sets the timer range and arms the player. Key presses pass from _unhandled_input to on_key,
 * which handles the display, coins and safe area and leaves the rest to on_player_key. Meanwhile
 * _process advances the clock and drains the boss's life, which the boss bar reads through a
 * callback.
 */
#include "game/tests/hud_scene.h"

#include <array>
#include <memory>
#include <string>

#include "engine/events/input_event.h"
#include "engine/render/display_server.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/player/player.h"
#include "game/elements/player/projectiles/player_shot_scenes.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/hud/hud_coins.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/ui/level_info_display.h"
#include "game/systems/ui/safe_area_margin_container.h"
#include "game/systems/ui/timed_button.h"
#include "game/systems/ui/toggle_button_pair.h"
#include "game/tests/test_scene_light.h"
#include "game/tests/test_scene_rig.h"
#include "game/tests/test_scene_services.h"

namespace {

const eng::Vector3 EYE(0.0f, 12.0f, 8.0f);
const eng::Color GROUND(0.3f, 0.42f, 0.5f);
constexpr int COINS_STEP = 25;
constexpr int INSET = 80;
// A full life of 1.0 lasts ten seconds at this rate.
constexpr double BOSS_LOSS_PER_SECOND = 0.1;
constexpr int UI_LAYER = 4;
// W walks through this list in order and starts over after the last entry; the first one is handed
// out by _ready.
constexpr std::array<std::string_view, 4> HOLD_WEAPONS = {
    player_shot_scenes::WEAPON_HOLD_BLUE, player_shot_scenes::WEAPON_HOLD_YELLOW,
    player_shot_scenes::WEAPON_HOLD_GREEN, player_shot_scenes::WEAPON_HOLD_RED};
// The colours come in another order than in the hold list: the second hold weapon is yellow, the
// second tap weapon green.
constexpr std::array<std::string_view, 4> TAP_WEAPONS = {
    player_shot_scenes::WEAPON_TAP_BLUE, player_shot_scenes::WEAPON_TAP_GREEN,
    player_shot_scenes::WEAPON_TAP_RED, player_shot_scenes::WEAPON_TAP_YELLOW};

void add_world(eng::Node3D& root) {
    add_background_and_sun(root, eng::Color(0.16f, 0.18f, 0.26f));
    auto ground = std::make_shared<eng::PlaneMesh>();
    ground->set_size(eng::Vector2(30, 30));
    root.add_new<eng::MeshInstance3D>(ground)->set_material_override(
        std::make_shared<eng::StandardMaterial3D>(GROUND));
}

// Translation is off because these are literal texts, not translation keys. The parent owns the
// label; the returned pointer is for callers that change the text later.
eng::Label* add_label(eng::Control& parent, const char* name, const std::string& text) {
    auto* label = parent.add_new<eng::Label>(name, text);
    label->set_auto_translate(false);
    return label;
}

// The level's card: a band of its colour with its name, goal and highscore.
void add_card(eng::Control& column) {
    // _ready looks the card up by this node name, so both places must change together.
    auto* card = column.add_new<LevelInfoDisplay>("LevelCard");
    card->set_custom_minimum_size(eng::Vector2(300, 96));
    auto* band = card->add_new<eng::ColorRect>("Band");
    band->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* lines = card->add_new<eng::VBoxContainer>("Lines");
    lines->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect, 8);
    // The card reaches its parts through these fields, so each part is both added as a child and
    // assigned here. The name and goal start empty and are left for set_level.
    card->_to_set_level_color = {band};
    card->_label_level_name = lines->add_new<eng::Label>("Name", "");
    card->_level_goal_text = lines->add_new<eng::Label>("Goal", "");
    card->_level_highscore_text = lines->add_new<eng::Label>("Highscore", "");
    // Reads the label back from the field, so it must come after the name label has been assigned.
    card->_to_set_level_highlight_color = {card->_label_level_name.get()};
}

// A button held by the mouse, with its share held written beside it.
void add_timed_button(eng::Control& column) {
    auto* button = column.add_new<TimedButton>("HoldToConfirm");
    button->set_text("hold to confirm");
    button->target_time = 1.5;
    auto* state = add_label(column, "HoldState", "0%");
    // The callbacks hold the label weakly and check it on each call, so a label that has been
    // freed is skipped.
    const eng::Weak<eng::Label> shown = state;
    // The cast cuts the fraction off rather than rounding: a ratio of 0.337 shows 33%.
    button->time_changed.connect(state, [shown](double ratio) {
        if (eng::Label* label = shown.get()) label->set_text(std::to_string(int(ratio * 100)) + "%");
    });
    // The word stays until the next time_changed writes a percentage over it.
    button->time_completed.connect(state, [shown] {
        if (eng::Label* label = shown.get()) label->set_text("confirmed");
    });
}

void add_interface(eng::Node3D& root) {
    auto* layer = root.add_new<eng::CanvasLayer>("Interface", UI_LAYER);
    auto* safe = layer->add_new<SafeAreaMarginContainer>("SafeArea");
    safe->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // This container spans the whole screen and would catch the mouse everywhere. Ignoring it here
    // and on the column lets input through to the scene, while the buttons inside still take
    // theirs.
    safe->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    safe->apply_horizontal = true;
    safe->min_horizontal_margin = 16;
    auto* column = safe->add_new<eng::VBoxContainer>("Column");
    column->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // In the middle: the player panels take the bottom of the screen.
    column->set_alignment(eng::BoxContainer::Alignment::Center);
    add_card(*column);
    add_timed_button(*column);
    auto* pair = column->add_new<ToggleButtonPair>("SoundToggle");
    pair->set_text("toggle");
    // The two hints repeat the bindings in on_key and on_player_key by hand; change them whenever
    // a key changes there.
    add_label(*column, "Hint",
              "1-5: effects at the mouse   B/K: boss bar and death   L: sign   C/V: coins   H/J: hurt, heal  "
              " S: inset");
    add_label(*column, "WeaponHint",
              "W/T: next hold/tap weapon   U/F/G/E: hold level, fire rate, warm-up, extra shot   R: fill the "
              "tap bar");
}

std::shared_ptr<LevelInfo> make_level_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_hud_test";
    info->level_goal_text = "Encontre e derrote!";
    info->lvl_color = KV7Colors::MAGENTA;
    info->lvl_color_highlight = KV7Colors::MAGENTA_VERY_BRIGHT;
    return info;
}

std::shared_ptr<BossInfo> make_boss_info() {
    auto boss = std::make_shared<BossInfo>();
    boss->boss_id = "The Boss";
    boss->boss_presentation_text = "GO GO GO";
    return boss;
}

// The infos are set before the scene enters the tree, because _ready already passes level_info to
// the card.
std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<HudTestScene>();
    root->set_name("HudTest");
    root->level_info = make_level_info();
    root->boss_info = make_boss_info();
    add_world(*root);
    add_camera_rig(*root, EYE);
    root->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate_as<Player>());
    root->add_new<ScoreManager>();
    root->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    add_interface(*root);
    return root;
}

}  // namespace

void HudTestScene::_enter_tree() {
    test_scenes::start_accessibility(*get_tree());
    // Puts this scene forward as the current one, so that its clock and time limit are the ones in
    // force. _exit_tree withdraws it with the same pointer.
    current.set(this, this);
}

void HudTestScene::_exit_tree() {
    current.clear(this);
    // The simulated area belongs to the display server, not to this scene, so an inset left on
    // would carry over into whatever runs next.
    eng::DisplayServer::get().set_simulated_safe_area(std::nullopt);
}

void HudTestScene::_ready() {
    // Run on its own the scene is no level of the manager, whose first transition would have shown it.
    if (LevelManager* manager = LevelManager::instance.get()) manager->set_visible(true);
    if (HUDCoins* coins = HUDCoins::instance.get()) coins->add_hud_request(this);
    if (auto* card = dynamic_cast<LevelInfoDisplay*>(find_child("LevelCard", true)))
        card->set_level(level_info);
    // The same constant that get_score_max_seconds returns, so the timer display and the scoring
    // limit agree.
    if (HUD* hud = HUD::instance.get()) hud->set_timer_range(SCORE_MAX_SECONDS);
    // The level starts with a hold and a tap weapon and two hold levels, which the panels announce.
    if (Player* player = Player::instance.get()) {
        // Going through the key handler also advances the weapon counters, so the first W a user
        // presses gives the yellow hold weapon and the first T the green tap weapon.
        on_player_key(*player, eng::Key::W);
        on_player_key(*player, eng::Key::T);
        player->add_hold_level(2);
    }
}

void HudTestScene::_process(double delta) {
    _timer += delta;
    HUD* hud = HUD::instance.get();
    if (hud) hud->set_seconds_in_game(_timer);
    // Life drains only while the boss bar is switched on, and stops at 0: a frame of 0.5 s takes
    // 0.05. Reaching 0 triggers nothing here; the death is shown by K.
    if (hud && hud->_boss_hud_animation.get() && hud->_boss_hud_animation.get()->is_set_to_on())
        _boss_life = std::max(0.0, _boss_life - delta * BOSS_LOSS_PER_SECOND);
}

void HudTestScene::_unhandled_input(const eng::InputEvent& event) {
    // Key events carry no position, so the last mouse position is kept for the screen effects.
    if (const auto* motion = event.as<eng::InputEventMouseMotion>()) _mouse = motion->position;
    const auto* key = event.as<eng::InputEventKey>();
    // Repeats from a held key are dropped; otherwise holding W would run through the weapons.
    if (key && key->pressed && !key->echo) on_key(key->keycode);
}

// The managers are fetched anew on each press and may be null. A branch whose manager is missing
// doesn't match, and the key moves on down the chain.
void HudTestScene::on_key(eng::Key key) {
    HUD* hud = HUD::instance.get();
    Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    Player* player = Player::instance.get();
    if (hud && key >= eng::Key::Num1 && key <= eng::Key::Num5) {
        // The point stays empty without a player, or when the mouse position has no place in the
        // world, and the effect is then requested without one.
        std::optional<eng::Vector3> at =
            player ? player->touch_position_to_world_position(_mouse) : std::nullopt;
        // The key's offset from 1 is the effect's number: key 3 gives 2, the third effect. This
        // relies on the effects being numbered from 0 in the order of the keys.
        hud->make_screen_effect(ScreenEffect(int(key) - int(eng::Key::Num1)), at);
    } else if (hud && key == eng::Key::B) {
        // Refilled before the bar is shown, so pressing B again starts the fight over at full
        // life.
        _boss_life = 1.0;
        // The bar is given a function to ask for the life, so _process only has to change the
        // number.
        hud->show_boss_life(boss_info, eng::Callable<double()>(this, &HudTestScene::get_boss_life));
    } else if (hud && key == eng::Key::K) {
        hud->show_boss_death();
    } else if (hud && key == eng::Key::L) {
        hud->show_level_info(level_info);
    } else if (meta && key == eng::Key::C) {
        meta->gain_coins(COINS_STEP);
    } else if (meta && key == eng::Key::V) {
        meta->spend_coins(COINS_STEP);
    } else if (key == eng::Key::S) {
        toggle_inset();
    } else if (player) {
        on_player_key(*player, key);
    }
}

// Shared by on_key and _ready. It takes a reference, so the null check is up to the caller.
void HudTestScene::on_player_key(Player& player, eng::Key key) {
    if (key == eng::Key::H) {
        player.damage();
    } else if (key == eng::Key::J) {
        player.heal(1);
    } else if (key == eng::Key::W) {
        // The counter only grows and the remainder picks the entry: presses 0 to 3 go through the
        // list and press 4 gives the first again.
        give_weapon(player, HOLD_WEAPONS[std::size_t(_hold_weapon++) % HOLD_WEAPONS.size()]);
    } else if (key == eng::Key::T) {
        give_weapon(player, TAP_WEAPONS[std::size_t(_tap_weapon++) % TAP_WEAPONS.size()]);
    } else if (key == eng::Key::U) {
        player.add_hold_level(1);
    } else if (key == eng::Key::F) {
        player.upgrade_hold_firerate_level();
    } else if (key == eng::Key::G) {
        player.upgrade_hold_warmup_level();
    } else if (key == eng::Key::E) {
        player.add_extra_shot_level(1);
    } else if (key == eng::Key::R) {
        player.charge_tap_bar_fully();
    }
}

// The player takes the weapon from the scene, which holds it until then.
void HudTestScene::give_weapon(Player& player, std::string_view scene) {
    // Each call makes a new weapon, also when the list has come round to a scene given before.
    player.add_weapon(add_child(eng::load<eng::PackedScene>(scene)->instantiate_as<PlayerWeapon>()));
}

// Imitates a phone's status bar: the safe area starts 80 window pixels down.
void HudTestScene::toggle_inset() {
    _inset = !_inset;
    eng::DisplayServer& display = eng::DisplayServer::get();
    const eng::Vector2i size = display.window_get_size();
    const eng::Vector2i corner = display.window_get_position();
    // The area is in screen coordinates, hence the window's corner. A 720 by 1280 window at (100,
    // 50) gets an area at (100, 130) of 720 by 1200, so the bottom edge stays at 1330. An empty
    // value ends the simulation.
    if (_inset)
        display.set_simulated_safe_area(
            eng::Rect2i(corner + eng::Vector2i(0, INSET), size - eng::Vector2i(0, INSET)));
    else
        display.set_simulated_safe_area(std::nullopt);
}

const eng::SceneRegistration registration{HudTestScene::SCENE_PATH, build_scene};
