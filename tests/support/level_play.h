#pragma once

// A scripted player for whole story levels, as a person plays them with two fingers: one holds low on the
// screen below what it shoots and steps aside from what comes down on it, the other taps the most urgent
// enemy whenever the tap bar allows. It takes the tap weapons from the altars, holds the free wares of shops
// and prizes, knocks down the buildings and doors of challenges and branches, keeps a finger clear of the
// traffic, strikes the goalkeeper's ball and shoots the bosses. Only mouse and touch events reach the
// engine, one fixed frame at a time, with the developer tools off.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/tab_container.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"
#include "game/elements/enemy/bosses/trem/adao/boss_lvl_3_adao_wall.h"
#include "game/elements/enemy/bosses/trem/boss_trem.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/elements/enemy/lair_door/enemy_lair_door.h"
#include "game/elements/enemy/roboto_jacare/enemy_jacare.h"
#include "game/elements/levels/lvl_3/lvl_3_sub_boss.h"
#include "game/elements/levels/lvl_hub/hub_level.h"
#include "game/elements/levels/lvl_load/slot_panel_button.h"
#include "game/elements/levels/lvl_sub_challenge_traffic.h"
#include "game/elements/neutral/props/element_pampulha_church.h"
#include "game/elements/player/player.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/powerups/altar/graphic_altar.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/text_flow/zap/text_flow_player_zap.h"
#include "game/startup/startup_scene.h"
#include "game/systems/health/health.h"
#include "game/systems/kv7_meta/kv7_meta_manager.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_cmd_utils.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_manager.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pressable/holdable.h"
#include "tests/support/log_capture.h"
#include "tests/support/screen_clicks.h"
#include "tests/support/temp_user_dir.h"

struct LevelPlay {
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr int LOADING_FRAMES = 60 * 20;
    static constexpr auto LOADER_GRACE = std::chrono::seconds(10);
    // Frames a press on a hub button is given to take.
    static constexpr int PRESS_TRIES = 20;

    // How the fingers play, in screen pixels of the 720 x 1280 headless screen unless said otherwise.
    struct Style {
        float margin = 40.0f;        ///< kept from the screen's edges
        float hold_row = 0.84f;      ///< the holding finger's height on the screen, as a share of it
        float lowest_hold = 0.55f;   ///< the holding finger stays below this share of the screen's height
        float max_move = 45.0f;      ///< how far the holding finger moves in one frame
        float step = 70.0f;          ///< the sideways steps it weighs when it dodges
        float shot_radius = 70.0f;   ///< an enemy shot this close to a finger hurts it
        float body_radius = 120.0f;  ///< an enemy body this close
        float car_radius = 130.0f;   ///< a car of the traffic this close
        int foresight = 40;          ///< frames ahead the finger sees where each of them goes
        int drive_foresight = 90;    ///< the same while it only drives, for the traffic's cars and copters
        float highest_drive = 0.3f;  ///< a finger that only drives stays below this share of the height
        float tap_ahead = 1.2f;      ///< world units in front of its target where a tap lands
        int tap_every = 12;          ///< frames between taps while the bar allows
        int tap_down = 3;            ///< frames a tap stays down
    };

    // Where the holding finger shoots, and where the tapping finger taps if anywhere.
    struct Aim {
        eng::Vector3 hold;
        std::optional<eng::Vector3> tap;
    };

    LevelPlay(std::string_view info_path, std::uint64_t seed) { start(info_path, seed); }
    // The game as a player starts it, at the save-slot screen, over a user folder that already holds the
    // slot documents `slots` (each file's keys and values), stored as the game stores them.
    using Slots = std::map<std::string, std::map<std::string, std::string>>;
    LevelPlay(const Slots& slots, std::uint64_t seed) {
        for (const auto& [name, stored] : slots)
            std::ofstream(user_dir.path() / name, std::ios::binary)
                << GameSave::to_stored_form(stored) << "\n";
        start("", seed);
    }
    ~LevelPlay() {
        mouse_up();
        tap_off();
        eng::Time::set_ticks_source(nullptr);
        eng::OS::set_auto_accept_quit(true);
        FileManager::reset();
    }
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // Starts the game at the level of the description at `info_path`, or at the save-slot screen.
    void start(std::string_view info_path, std::uint64_t seed) {
        FileManager::reset();
        eng::seed(seed);
        eng::Time::set_ticks_source([this] { return now_usec; });
        ok = kv7::install_startup_scene(tree, {.level = std::string(info_path)});
    }

    void frame() {
        now_usec += 16'667;
        tree.step(FRAME);
        ++frames;
        pass_over_lifts_of_taken_fingers();
    }
    // Steps frames until `done` holds, doing `each` before every frame; false when `limit` frames and
    // LOADER_GRACE of real time have passed (frames stepped by hand outrun the threads that load levels on a
    // busy machine).
    bool until(const std::function<bool()>& done, int limit, const std::function<void()>& each = {}) {
        const auto grace_ends = std::chrono::steady_clock::now() + LOADER_GRACE;
        for (int i = 0; i < limit || std::chrono::steady_clock::now() < grace_ends; ++i) {
            if (done()) return true;
            if (each) each();
            frame();
        }
        return done();
    }

    // ---- Fingers: the mouse is finger 0 and clicks the interface; finger 1 taps ----
    void mouse_to(eng::Vector2 at) {
        if (!mouse_down) {
            eng::Input::parse_input_event(eng::InputEventMouseButton(eng::MouseButton::Left, at, true));
            mouse_down = true;
        } else if (at != mouse_at) {
            eng::Input::parse_input_event(eng::InputEventMouseMotion(at, at - mouse_at, 1u));
        }
        mouse_at = at;
    }
    // Moves the holding finger towards `at` no faster than a hand does.
    void glide_to(eng::Vector2 at) {
        if (mouse_down) {
            const eng::Vector2 way = at - mouse_at;
            const float length = way.length();
            if (length > style.max_move) at = mouse_at + way * (style.max_move / length);
        }
        mouse_to(at);
    }
    void mouse_up() {
        if (!mouse_down) return;
        note_if_taken(0);
        eng::Input::parse_input_event(eng::InputEventMouseButton(eng::MouseButton::Left, mouse_at, false));
        mouse_down = false;
    }
    void touch(int index, eng::Vector2 at, bool down) {
        eng::Input::parse_input_event(eng::InputEventScreenTouch(index, at, down));
    }
    void tap_off() {
        if (tap_down) {
            note_if_taken(1);
            touch(1, tap_at, false);
        }
        tap_down = false;
    }
    // A finger the player does not hold while it is down (a hit took it, or the interface had the press)
    // makes the player report its lift as the lift of a finger it does not have: what such a lift shows in
    // play, not a fault of the run, so that one report is passed over.
    void note_if_taken(int index) {
        const Player* player = Player::instance.get();
        if (player && player->find_index_in_current_touches(index) < 0) lifts_of_taken.push_back(index);
    }
    void pass_over_lifts_of_taken_fingers() {
        for (const int index : lifts_of_taken) {
            const std::string report =
                "[PLAYER] REMOVE TOUCH (BUT TOUCH NOT FOUND " + std::to_string(index) + " in ";
            const auto it = std::find_if(log.problems.begin(), log.problems.end(),
                                         [&](const std::string& line) { return line.rfind(report, 0) == 0; });
            if (it != log.problems.end()) log.problems.erase(it);
        }
        lifts_of_taken.clear();
    }
    void click(const eng::Control& control) {
        mouse_to(screen_center_of(control));
        frame();
        mouse_up();
        frame();
    }

    // ---- The screen ----
    static eng::Vector2 screen_of(eng::Vector3 world) {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        return rig ? rig->world_to_screen_position(world) : eng::Vector2();
    }
    static eng::Vector3 ground_of(eng::Vector2 screen) {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        return rig ? rig->cast_point_to_zero_height(screen) : eng::Vector3();
    }
    eng::Vector2 screen_size() const {
        const eng::Vector2i size = tree.get_root()->get_size();
        return eng::Vector2(float(size.x), float(size.y));
    }
    bool inside(eng::Vector2 at) const {
        const eng::Vector2 size = screen_size();
        return at.x > style.margin && at.y > style.margin && at.x < size.x - style.margin &&
               at.y < size.y - style.margin;
    }
    std::optional<eng::Vector2> on_screen(eng::Vector3 world) const {
        const eng::Vector2 at = screen_of(world);
        return inside(at) ? std::optional<eng::Vector2>(at) : std::nullopt;
    }

    // ---- Levels ----
    static Level* top_level() {
        const LevelManager* manager = LevelManager::instance.get();
        if (!manager || manager->is_changing_level() || manager->is_transitioning) return nullptr;
        return dynamic_cast<Level*>(manager->current_level.get());
    }
    static Level* sub_level() {
        Level* top = top_level();
        return top ? top->get_current_sub_level() : nullptr;
    }
    static std::string current_level_id() {
        const LevelManager* manager = LevelManager::instance.get();
        return top_level() && manager->current_level_info ? manager->current_level_info->lvl_id : "";
    }
    static bool in_level(std::string_view id) { return current_level_id() == id; }

    // Steps until the level `id` plays on a loaded slot; its meta manager, or null when loading takes too
    // long.
    Kv7MetaManager* wait_for_level(std::string_view id) {
        Kv7MetaManager* meta = nullptr;
        const bool loaded = until(
            [&] {
                meta = Kv7MetaManager::instance.get();
                return in_level(id) && meta && meta->get_current_save();
            },
            LOADING_FRAMES);
        return loaded ? meta : nullptr;
    }

    // Plays the level `id` until its end menu shows; null when `limit` frames pass first.
    GameOverMenu* play_level(std::string_view id, int limit) {
        level_id = std::string(id);
        GameOverMenu* menu = nullptr;
        until(
            [&] {
                menu = tree.get_root()->find_child_of_type<GameOverMenu>();
                return menu != nullptr;
            },
            limit, [&] { step(); });
        mouse_up();
        tap_off();
        return menu;
    }

    // One frame of play.
    void step() {
        const Player* player = Player::instance.get();
        if (!in_level(level_id) || !player) return;
        if (each_frame) each_frame();
        // A hit takes the finger away: it is lifted and put down again.
        if (mouse_down && !player->is_holding() && !striking) return mouse_up();
        Level* sub = sub_level();
        if (const std::optional<eng::Vector2> ware = free_ware()) {
            tap_off();
            return mouse_to(*ware);
        }
        if (dynamic_cast<LevelChallengeTraffic*>(sub)) return drive();
        if (auto* match = dynamic_cast<Boss_Goleiro_Level*>(sub)) return play_match(*match);
        if (!player->get_current_tap()) {
            if (const std::optional<eng::Vector2> button = altar_button()) {
                tap_off();
                return mouse_to(*button);
            }
        }
        if (dynamic_cast<LevelBossTrem*>(sub)) train_seen = true;
        std::optional<Aim> aim;
        if (const std::optional<eng::Vector3> special = special_target()) aim = Aim{*special, special};
        if (!aim) aim = urgent_enemy();
        if (!aim) {
            tap_off();
            return glide_to(dodge(screen_size() * eng::Vector2(0.5f, 0.78f), threats()));
        }
        shoot_at(*aim);
    }

    // The hold finger behind its target and clear of what comes at it; the tap finger just in front of its
    // own (a fresh slot's tap bar fills only when a tap weapon is taken, so taps are kept for what matters).
    void shoot_at(const Aim& aim) {
        // The hold shots fly straight into the screen: the finger stands low on the screen in the line of
        // its target, so that the shots meet it all the way down.
        const eng::Vector2 size = screen_size();
        const float low_z = ground_of(eng::Vector2(size.x / 2.0f, size.y * style.hold_row)).z;
        const eng::Vector2 hold = screen_of(eng::Vector3(aim.hold.x, 0.0f, low_z));
        glide_to(dodge(hold, threats()));
        if (tap_down)
            tap(tap_at);
        else if (aim.tap)
            tap(screen_of(eng::Vector3(aim.tap->x, 0.0f, aim.tap->z + style.tap_ahead)));
    }
    void tap(eng::Vector2 at) {
        const Player* player = Player::instance.get();
        if (tap_down) {
            if (++tap_frames >= style.tap_down) tap_off();
            return;
        }
        if (!player || !player->can_use_tap() || !inside(at) || frames - last_tap < style.tap_every) return;
        tap_at = at;
        touch(1, tap_at, true);
        tap_down = true;
        tap_frames = 0;
        last_tap = frames;
    }

    // ---- Danger ----
    // Something that hurts a finger it meets, where it is on the screen and how far it moved since the
    // last frame.
    struct Threat {
        eng::Vector2 at;
        eng::Vector2 velocity;
        float radius;
        int foresight;
    };
    std::vector<Threat> threats() {
        std::vector<Threat> found;
        const bool driving = dynamic_cast<LevelChallengeTraffic*>(sub_level()) != nullptr;
        const int foresight = driving ? style.drive_foresight : style.foresight;
        const auto add = [&](const eng::Node3D& thing, float radius) {
            const eng::Vector2 at = screen_of(thing.get_global_position());
            const auto last = last_seen.find(&thing);
            const eng::Vector2 velocity = last != last_seen.end() && last->second.first == frames - 1
                                              ? at - last->second.second
                                              : eng::Vector2();
            seen_now[&thing] = {frames, at};
            found.push_back({at, velocity, radius, foresight});
        };
        for (eng::Node* node : tree.get_nodes_in_group("enemy_projectile"))
            if (const auto* shot = dynamic_cast<eng::Node3D*>(node); shot && shot->is_visible_in_tree())
                add(*shot, style.shot_radius);
        for (eng::Node* node : tree.get_nodes_in_group("enemy_position"))
            if (const auto* body = dynamic_cast<eng::Node3D*>(node); body && body->is_visible_in_tree())
                add(*body, style.body_radius);
        if (driving) {
            LevelObjectsController* objects = LevelObjectsController::instance.get();
            eng::Node* cars =
                objects ? objects->get_group_node(std::string(LevelChallengeTraffic::CARS)) : nullptr;
            for (eng::Node* node : cars ? cars->get_children() : std::vector<eng::Node*>{})
                if (const auto* car = dynamic_cast<eng::Node3D*>(node)) add(*car, style.car_radius);
        }
        last_seen = std::move(seen_now);
        seen_now.clear();
        return found;
    }
    // The point near `at` where nothing will meet the finger within the next moments: every threat is
    // followed along its way on the screen, and the finger along its own way there at a hand's speed, so
    // that it does not cross a line of them to reach a spot behind it. A finger that only drives may go
    // anywhere on the screen; one that shoots stays low.
    eng::Vector2 dodge(eng::Vector2 at, const std::vector<Threat>& found, bool anywhere = false) const {
        const eng::Vector2 size = screen_size();
        const float left = style.margin * 2.0f;
        const float right = size.x - style.margin * 2.0f;
        const float top = size.y * (anywhere ? style.highest_drive : style.lowest_hold);
        const float bottom = size.y - style.margin * 2.0f;
        const eng::Vector2 from = mouse_down ? mouse_at : at;
        const int rows = anywhere ? 4 : 2;
        eng::Vector2 best = at;
        float best_cost = -1.0f;
        for (int row = -rows; row <= rows; ++row) {
            for (int k = -8; k <= 8; ++k) {
                const eng::Vector2 candidate(std::clamp(at.x + float(k) * style.step, left, right),
                                             std::clamp(at.y + float(row) * style.step * 1.5f, top, bottom));
                float cost = (candidate - at).length() + (candidate - from).length() * 0.25f;
                const eng::Vector2 way = candidate - from;
                const float length = way.length();
                for (const Threat& threat : found)
                    for (int ahead = 0; ahead <= threat.foresight; ahead += ahead < 8 ? 1 : 4) {
                        // Meetings on the way there and soon weigh the most; the way is followed frame by
                        // frame, where the finger moves the most between two looks.
                        const float moved = std::min(length, float(ahead) * style.max_move);
                        const eng::Vector2 finger = length > 0.0f ? from + way * (moved / length) : from;
                        const eng::Vector2 then = threat.at + threat.velocity * float(ahead);
                        if ((then - finger).length() < threat.radius) cost += 20000.0f / float(4 + ahead);
                    }
                if (best_cost < 0.0f || cost < best_cost) {
                    best_cost = cost;
                    best = candidate;
                }
            }
        }
        return best;
    }

    // ---- What to shoot ----
    // What to shoot: a catapult that has not been hurt enough to stop its throw comes first, then the
    // enemy nearest the bottom of the screen. A tap goes to a second such catapult, which the hold cannot
    // stop in time, or to the first once its throw is charging.
    std::optional<Aim> urgent_enemy() {
        std::vector<std::pair<float, Enemy_Jacare*>> catapults;
        eng::Node3D* lowest_marker = nullptr;
        float lowest_y = 0.0f;
        for (eng::Node* node : tree.get_nodes_in_group("enemy_position")) {
            auto* marker = dynamic_cast<eng::Node3D*>(node);
            if (!marker || !marker->is_visible_in_tree()) continue;
            const eng::Vector3 world = marker->get_global_position();
            const std::optional<eng::Vector2> at = on_screen(world);
            if (!at) continue;
            if (Enemy_Jacare* jacare = jacare_of(*marker); jacare && jacare->get_health()) {
                const Health* health = jacare->get_health();
                if (health->get_max_amount() - health->get_health() < jacare->shoot_damage_tolerance)
                    catapults.emplace_back(at->y, jacare);
            }
            if (!lowest_marker || at->y > lowest_y) {
                lowest_marker = marker;
                lowest_y = at->y;
            }
        }
        if (catapults.empty()) {
            // The hold stays on one enemy until it is down or gone, so that its hits add up.
            const eng::Node3D* kept = focus.get();
            if (kept && kept->is_visible_in_tree() && on_screen(kept->get_global_position()))
                return Aim{kept->get_global_position(), std::nullopt};
            if (!lowest_marker) return std::nullopt;
            focus = lowest_marker;
            return Aim{lowest_marker->get_global_position(), std::nullopt};
        }
        std::sort(catapults.begin(), catapults.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        const auto body_of = [](Enemy_Jacare* jacare) { return jacare->get_body()->get_global_position(); };
        Aim aim{body_of(catapults.front().second), std::nullopt};
        if (catapults.size() > 1)
            aim.tap = body_of(catapults[1].second);
        else if (catapults.front().second->is_shooting())
            aim.tap = aim.hold;
        return aim;
    }
    static Enemy_Jacare* jacare_of(const eng::Node& marker) {
        for (eng::Node* node = marker.get_parent(); node; node = node->get_parent())
            if (auto* jacare = dynamic_cast<Enemy_Jacare*>(node))
                return jacare;
            else if (dynamic_cast<const Level*>(node))
                break;
        return nullptr;
    }

    // The building, door, wall or face a level puts in the fingers' way, while it stands on screen.
    std::optional<eng::Vector3> special_target() {
        if (frames - specials_seen >= 20) find_specials();
        for (const eng::Weak<eng::Node3D>& weak : specials) {
            const eng::Node3D* special = weak.get();
            if (!special || !special->is_visible_in_tree()) continue;
            if (const auto* church = dynamic_cast<const Element_PampulhaChurch*>(special)) {
                church_seen = true;
                if (church->is_destroyed()) {
                    church_down = true;
                    continue;
                }
            }
            if (const auto* door = dynamic_cast<const Enemy_Lair_Door*>(special); door && !door->is_alive())
                continue;
            if (const auto* face = dynamic_cast<const Boss_Trem_Face*>(special)) {
                const Health* health = face->get_health();
                if (!health || !health->is_alive() || health->get_health() <= 0.0f) continue;
            }
            const eng::Vector3 at = special->get_global_position();
            if (on_screen(at)) return at;
        }
        return std::nullopt;
    }
    void find_specials() {
        specials_seen = frames;
        specials.clear();
        Level* top = top_level();
        if (!top) return;
        for (auto* church : top->find_children_of_type<Element_PampulhaChurch>())
            specials.emplace_back(church);
        for (auto* door : top->find_children_of_type<Enemy_Lair_Door>()) specials.emplace_back(door);
        for (auto* wall : top->find_children_of_type<Boss_Trem_AdaoWall>()) specials.emplace_back(wall);
        for (auto* face : top->find_children_of_type<Boss_Trem_Face>()) specials.emplace_back(face);
    }

    // ---- Altars, shops and prizes ----
    // A ware with no price on an open altar: a shop's start ware, a sacrifice that pays, or a prize; a
    // stronger hold first.
    std::optional<eng::Vector2> free_ware() {
        if (frames - altars_seen >= 15) {
            altars_seen = frames;
            altars.clear();
            for (GenericAltar* altar : tree.get_root()->find_children_of_type<GenericAltar>())
                altars.emplace_back(altar);
        }
        std::optional<eng::Vector2> found;
        for (const eng::Weak<GenericAltar>& weak : altars) {
            const GenericAltar* altar = weak.get();
            const auto* ware = altar ? dynamic_cast<Holdable*>(altar->get_obj()) : nullptr;
            if (!ware || altar->is_finished() || ware->_initial_cost > 0) continue;
            const std::optional<eng::Vector2> at = on_screen(ware->get_global_position());
            if (!at) continue;
            if (ware->get_scene_file_path() == Level_Cmd_Utils::HOLD_LVLUP) return at;
            if (!found) found = at;
        }
        return found;
    }
    // The button of an open weapon altar, the blue tap weapon's first.
    std::optional<eng::Vector2> altar_button() const {
        std::optional<eng::Vector2> found;
        for (const eng::Weak<AltarWalkAndOpen>& weak : AltarWalkAndOpen::altars_in_game) {
            const AltarWalkAndOpen* altar = weak.get();
            const auto* button =
                altar && altar->is_open() ? dynamic_cast<eng::Node3D*>(altar->carried.get()) : nullptr;
            if (!button) continue;
            const std::optional<eng::Vector2> at = on_screen(button->get_global_position());
            if (!at) continue;
            if (button->get_scene_file_path() == Level_Cmd_Utils::TAP_BLUE) return at;
            if (!found) found = at;
        }
        return found;
    }

    // ---- The traffic ----
    // A finger stays down low on the screen, in the lane where no car comes.
    void drive() {
        tap_off();
        traffic_seen = true;
        const eng::Vector2 home = mouse_down ? mouse_at : screen_size() * eng::Vector2(0.5f, 0.8f);
        glide_to(dodge(home, threats(), true));
    }

    // ---- The match ----
    // A strike: from behind a slow ball on the ground through it towards Ju's goal, away from her; between
    // strikes the finger shoots from a spot away from the ball.
    void play_match(Boss_Goleiro_Level& match) {
        Boss_Goleiro* keeper = match.boss.get();
        Boss_Goleiro_Ball* ball = match.ball.get();
        if (!keeper || !ball) return;
        if (!keeper_met) {
            keeper_met = true;
            if (on_keeper) on_keeper(*keeper);
        }
        if (strike_frame > 0) {
            if (strike_frame <= STRIKE_FRAMES)
                mouse_to(screen_of(strike_from + strike_aim * ((RUN_UP + FOLLOW_THROUGH) *
                                                               float(strike_frame) / float(STRIKE_FRAMES))));
            else
                mouse_up();
            striking = strike_frame <= STRIKE_FRAMES;
            if (++strike_frame > STRIKE_FRAMES + BETWEEN_STRIKES) strike_frame = 0;
            return;
        }
        const eng::Vector3 at = ball->get_global_position();
        if (keeper->get_target() && !keeper->dead && ball->get_speed().length() <= SLOW_BALL &&
            at.y <= 0.2f) {
            tap_off();
            mouse_up();
            const eng::Vector3 goal = keeper->origin_global;
            const float side = keeper->get_global_position().x > goal.x ? -AIM_SIDE : AIM_SIDE;
            eng::Vector3 aim = goal + eng::Vector3(side, 0.0f, 0.0f) - at;
            aim.y = 0.0f;
            strike_aim = aim.normalized();
            strike_from = at - strike_aim * RUN_UP;
            mouse_to(screen_of(strike_from));
            strike_frame = 1;
            striking = true;
            return;
        }
        // Ju while she reels from a goal, else what the match sends at the fingers.
        std::optional<Aim> aim;
        if (keeper->get_state() == Boss_Goleiro::State::Vulnerable && keeper->body()) {
            const eng::Vector3 ju = keeper->body()->get_global_position();
            aim = Aim{ju, ju};
        }
        if (!aim) aim = urgent_enemy();
        if (!aim) {
            tap_off();
            return mouse_up();
        }
        const eng::Vector3 hold = ground_of(mouse_down ? mouse_at : screen_of(aim->hold));
        if ((hold - at).length() < BALL_ROOM) {
            tap_off();
            return mouse_up();
        }
        shoot_at(*aim);
    }

    // ---- After the level ----
    // Presses the end menu's continue button once it is enabled, then waits for the hub.
    bool continue_to_hub(GameOverMenu& menu) {
        eng::Weak<GameOverMenu> shown = &menu;
        const bool ready = until(
            [&] {
                eng::BaseButton* go = shown.get() ? shown.get()->_continue_button.get() : nullptr;
                return go && !go->is_disabled() && go->is_visible_in_tree();
            },
            LOADING_FRAMES,
            [&] {
                if (mouse_down) return mouse_up();
                eng::BaseButton* skip = shown.get() ? shown.get()->_skip_button.get() : nullptr;
                if (skip && skip->is_visible_in_tree() && frames % 20 == 0) mouse_to(screen_center_of(*skip));
            });
        if (!ready) return false;
        click(*shown.get()->_continue_button.get());
        return until([] { return in_level("lvl_hub"); }, LOADING_FRAMES);
    }
    // In the hub: answers the ringing phone and reads its chat to the end; the level the hub then selects.
    const LevelInfo* read_the_chat() {
        const bool open = until(
            [] {
                const HUBLevel* hub = HUBLevel::instance.get();
                return in_level("lvl_hub") && hub && !hub->are_controls_locked() &&
                       hub->_mobile_phone_pressable.get() && hub->_hub_mobile.get();
            },
            LOADING_FRAMES * 3);
        if (!open) return nullptr;
        HUBLevel* hub = HUBLevel::instance.get();
        HUBMobilePhone* phone = hub->_hub_mobile.get();
        if (!until([&] { return phone->is_on(); }, LOADING_FRAMES,
                   [&] {
                       if (frames % 30 == 29) return mouse_up();
                       mouse_to(screen_of(hub->_mobile_phone_pressable.get()->get_global_position()));
                   }))
            return nullptr;
        mouse_up();
        TextFlowPlayerZap* chat = phone->_zap_player.get();
        const auto back = [chat]() -> eng::Button* {
            eng::Button* button = chat ? chat->_back_button.get() : nullptr;
            return button && button->is_visible_in_tree() && !chat->is_playing() ? button : nullptr;
        };
        const bool closed = until([&] { return !phone->is_on(); }, LOADING_FRAMES * 3,
                                  [&] {
                                      if (mouse_down) return mouse_up();
                                      eng::Button* button = back();
                                      if (button && frames % 30 == 0) mouse_to(screen_center_of(*button));
                                  });
        return closed ? hub->selected_level.get() : nullptr;
    }

    // ---- The save-slot screen and the hub ----
    // On the save-slot screen: presses "New game" on the panel of `slot_id`.
    bool new_game(std::string_view slot_id) {
        SlotPanelButton* panel = nullptr;
        const auto button_of = [](SlotPanelButton& slot) -> eng::BaseButton* {
            for (eng::BaseButton* button : slot.find_children_of_type<eng::BaseButton>())
                if (button->is_visible_in_tree()) return button;
            return nullptr;
        };
        const bool shown = until(
            [&] {
                if (!in_level("lvl_load")) return false;
                for (SlotPanelButton* slot : tree.get_root()->find_children_of_type<SlotPanelButton>())
                    if (slot->slot_id == slot_id) panel = slot;
                return panel && button_of(*panel);
            },
            LOADING_FRAMES);
        if (!shown) return false;
        click(*button_of(*panel));
        return true;
    }
    // Clicks the "Continue" of the slot `slot_id` once its summary shows; whether the hub then opens.
    bool continue_slot(std::string_view slot_id) {
        const auto continue_button = [&]() -> eng::Button* {
            for (SlotPanelButton* panel : tree.get_root()->find_children_of_type<SlotPanelButton>()) {
                const eng::TabContainer* tabs = panel->tab_container.get();
                if (panel->slot_id != slot_id || !tabs ||
                    tabs->get_current_tab() != SlotPanelButton::TAB_SUMMARY)
                    continue;
                for (eng::Button* button : panel->find_children_of_type<eng::Button>())
                    if (button->get_text() == "menu_files_continue" && button->is_visible_in_tree())
                        return button;
            }
            return nullptr;
        };
        // A press while the screen still comes in is refused.
        if (!until([&] { return in_level("lvl_load") && continue_button(); }, LOADING_FRAMES)) return false;
        click(*continue_button());
        return until([] { return in_level("lvl_hub"); }, LOADING_FRAMES * 3);
    }
    // Holds the hub's play button until the selected level `id` runs; a press that the button does not
    // take (it may still be opening) is lifted and tried again.
    bool hold_play(std::string_view id) {
        const HUBLevel* hub = HUBLevel::instance.get();
        const Graphic_Altar* altar = hub ? hub->_play_button_altar.get() : nullptr;
        const std::vector<Holdable*> found =
            altar ? altar->find_children_of_type<Holdable>() : std::vector<Holdable*>{};
        if (found.empty()) return false;
        const eng::Weak<Holdable> play = found.front();
        const auto leaving = [] {
            const LevelManager* manager = LevelManager::instance.get();
            return manager && (manager->is_transitioning || manager->is_changing_level());
        };
        int pressed_at = frames;
        const bool held = until(leaving, LOADING_FRAMES, [&] {
            const Holdable* button = play.get();
            if (!button) return;
            if (mouse_down && !button->is_pressed() && frames - pressed_at > PRESS_TRIES) return mouse_up();
            if (!mouse_down) pressed_at = frames;
            mouse_to(screen_of(button->get_global_position()));
        });
        mouse_up();
        return held && until([id] { return in_level(id); }, LOADING_FRAMES);
    }

    // The last lines of the console, for a failure to show where the play stopped.
    std::string recent_log() const {
        std::string text = "at frame " + std::to_string(frames) + " in '" + current_level_id() + "':";
        const std::size_t from = log.lines.size() > 30 ? log.lines.size() - 30 : 0;
        for (std::size_t i = from; i < log.lines.size(); ++i) text += "\n  " + log.lines[i];
        return text;
    }
    // The stored slot's value under `key`, as the file has it ("" when absent); a level started from its
    // description plays on the debug slot.
    std::string stored(const char* key, const std::string& slot = Kv7MetaManager::DEBUG_SLOT) const {
        const std::string bytes = user_dir.bytes_of(slot);
        const std::string quoted = std::string("\"") + key + "\":";
        const std::size_t at = bytes.find(quoted);
        if (at == std::string::npos) return "";
        const std::size_t from = at + quoted.size();
        const std::size_t to = bytes.find("\",\"", from);
        return bytes.substr(from, to == std::string::npos ? std::string::npos : to - from + 1);
    }

    // The strike at the ball: from this far behind it, through it to this far beyond, in this many frames,
    // then a pause longer than the ball ignores fingers; a slower ball on the ground can be struck.
    static constexpr float SLOW_BALL = 4.0f;
    static constexpr float RUN_UP = 2.5f;
    static constexpr float FOLLOW_THROUGH = 2.5f;
    static constexpr int STRIKE_FRAMES = 4;
    static constexpr int BETWEEN_STRIKES = 36;
    static constexpr float AIM_SIDE = 1.8f;
    // The shooting finger keeps this far from the ball, in world units, so as not to stop it.
    static constexpr float BALL_ROOM = 3.0f;

    TempUserDir user_dir;
    LogCapture log;
    std::uint64_t now_usec = 0;
    eng::SceneTree tree;
    bool ok = false;
    Style style;
    std::string level_id;
    int frames = 0;
    bool mouse_down = false;
    eng::Vector2 mouse_at;
    bool tap_down = false;
    std::vector<int> lifts_of_taken;  ///< fingers lifted since the last frame that the player did not hold
    eng::Vector2 tap_at;
    int tap_frames = 0;
    int last_tap = -1000;
    std::map<const eng::Node*, std::pair<int, eng::Vector2>> last_seen;
    std::map<const eng::Node*, std::pair<int, eng::Vector2>> seen_now;
    eng::Weak<eng::Node3D> focus;
    std::vector<eng::Weak<eng::Node3D>> specials;
    std::vector<eng::Weak<GenericAltar>> altars;
    int altars_seen = -1000;
    int specials_seen = -1000;
    // Called once when the match's goalkeeper is met (a test may weaken her there).
    std::function<void(Boss_Goleiro&)> on_keeper;
    // Called before every frame of play (a test may watch or weaken a boss there).
    std::function<void()> each_frame;
    bool keeper_met = false;
    bool church_seen = false;
    bool church_down = false;
    bool traffic_seen = false;
    bool train_seen = false;
    bool striking = false;
    int strike_frame = 0;
    eng::Vector3 strike_from;
    eng::Vector3 strike_aim;
};
