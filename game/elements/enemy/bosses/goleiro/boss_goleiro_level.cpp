/*
 * Runs the goalkeeper fight as a tree of level commands that start_level() builds once and queues:
 * the intro, the fight, a pause and the clearing of the measures. During the fight a loop of ball
 * plays and a loop of timed hand attacks run side by side until Ju's health is gone. The ball's
 * goal signals end a play, and the winning side decides where the next kick-off goes and whether
 * Ju is shown or enemies are called. Plays add and remove entries in a shared list of camera
 * targets, which the camera callback averages while the fight is on.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/enemy/roboto_jacare/enemy_jacare.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/general_ai/ai_walk_and_do.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/level_stage_piece.h"

namespace {

// The approach, its skip and the reveal.
constexpr double APPROACH_SECONDS = 4.0;
// Slightly longer than the approach itself, so the 4.0 s camera move is over before the intro goes
// on.
constexpr double APPROACH_WAIT = 4.1;
constexpr double SKIP_SECONDS = 0.1;
constexpr double AFTER_APPROACH = 0.25;
constexpr double REVEAL_SECONDS = 2.5;
constexpr double UNVEIL_SECONDS = 0.15;
const eng::Color UNVEILED(0.15f, 0.15f, 0.0f, 0.0f);
constexpr double AFTER_INTRO = 1.5;
// The match.
constexpr double FIRST_PLAY_AFTER = 1.0;
constexpr double BETWEEN_PLAYS = 1.0;
constexpr double KICK_OFF_AFTER = 1.25;
constexpr double AFTER_PLAYER_GOAL = 3.0;
// Counted from the player's goal. The next kick-off comes no sooner than 3.0 + 1.0 + 1.25 = 5.25 s
// after that goal when no active ball cuts the waits short, so the window closes just before it.
constexpr double VULNERABLE_SECONDS = 5.0;
constexpr float HANDS_FROM = 0.9f;
constexpr double HANDS_AFTER = 1.0;
constexpr double AFTER_FIGHT = 1.0;
// The enemies come in this far toward the player from the stage grid they are written at, walk 4 units
// and stop.
constexpr float GROUP_Z = 12.0f;
constexpr float ENEMY_WALK = 4.0f;

// The wait before a timed hand attack: uniform between 1.5 + 2h and 2 + 3h seconds at health fraction h.
double hand_wait(float h) {
    // At full health this gives 3.5 to 5 s, at half health 2.5 to 3.5 s and near zero 1.5 to 2 s,
    // so the attacks come faster as Ju weakens.
    return eng::randf_range(1.5f + 2.0f * h, 2.0f + 3.0f * h);
}

// sign(v) × min(|v + shift|, border), with sign(0) = 0.
float bordered(float v, float shift, float border) {
    // The sign is taken before the shift. With shift 1 and border 3, v = -2 gives -min(1, 3) = -1
    // and v = 4 gives min(5, 3) = 3. A zero stays zero whatever the shift, which lets the camera
    // return to its centre when there is nothing to follow.
    const float sign = v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
    return sign * std::min(std::abs(v + shift), border);
}

float move_toward(float from, float to, float step) {
    // Landing exactly on the goal once it is within one step avoids swinging back and forth around
    // it.
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

// A group's name is also the key its enemies are registered and counted under, so two groups with
// the same name would be taken for one. The numbers are stage grid x and z; create_group() adds
// GROUP_Z to z, so 3 becomes 15.
std::vector<Boss_Goleiro_Level::EnemyGroup> Boss_Goleiro_Level::enemy_groups() {
    const std::string_view pizza = AI_Pizza_Roboto_Shooter::SCENE_PATH;
    const std::string_view jacare = Enemy_Jacare::SCENE_PATH;
    return {
        {"pizza_1", {{pizza, -1.0f, 3.0f}, {pizza, 1.0f, 3.0f}}},
        {"pizza_2", {{pizza, -4.0f, 3.0f}, {pizza, 4.0f, 3.0f}}},
        {"pizza_left", {{pizza, -7.0f, 3.0f}, {pizza, -9.0f, 3.0f}}},
        {"pizza_right", {{pizza, 7.0f, 3.0f}, {pizza, 9.0f, 3.0f}}},
        {"jac_right", {{jacare, 2.5f, 2.0f}}},
        {"jac_left", {{jacare, -2.5f, 2.0f}}},
    };
}

// ---------------------------------------------------------------- life

// The match's wiring: the ball's goals and touches reach Ju, and her locks drive her stuck pose.
void Boss_Goleiro_Level::_connect_scene() {
    // Ju's own lock signal is wired even when there is no ball; the rest needs both.
    Boss_Goleiro* b = boss.get();
    if (b) b->change_locked.connect(b, &Boss_Goleiro::on_change_locked);
    Boss_Goleiro_Ball* football = ball.get();
    if (!b || !football) return;
    football->goal_allied.connect(b, &Boss_Goleiro::on_goal_allied);
    football->goal_enemy.connect(b, &Boss_Goleiro::on_goal_enemy);
    football->hit_boss.connect(b, &Boss_Goleiro::bumped_ball);
    for (const auto& [hit, sound] : {std::pair{&football->hit_boss, "SFX/BossHitSFX"},
                                     std::pair{&football->hit_player, "SFX/PlayerHitSFX"}}) {
        // The emitter is looked up once, here, and held weakly. If the node is absent or of
        // another type the cast gives null and the hit is simply silent.
        eng::Weak<eng::SoundEmitter3D> emitter(
            dynamic_cast<eng::SoundEmitter3D*>(football->get_node_or_null(sound)));
        hit->connect(football, [emitter] {
            if (eng::SoundEmitter3D* e = emitter.get()) e->post_event();
        });
    }
}

void Boss_Goleiro_Level::_ready() {
    // A node already assigned is kept; the search by name is only the fallback.
    if (!ball_origin) ball_origin = dynamic_cast<eng::Node3D*>(find_child("Ball Origin"));
    eng::start(queue_when_ready());
}

void Boss_Goleiro_Level::_exit_tree() {
    // The fight made every draw follow from the equipment; later play draws freely again.
    if (_seeded) eng::randomize();
    _seeded = false;
    Level::_exit_tree();
}

eng::Coro<> Boss_Goleiro_Level::queue_when_ready() {
    co_await await_for_level_ready();
    start_level();
}

// Lists the absent parts in one message, for example "ball, campo", and returns whether there were
// any. start_level() goes on either way, so each step has to check for itself the parts it uses.
bool Boss_Goleiro_Level::report_missing_parts() const {
    std::string missing;
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing += eng::str(missing.empty() ? "" : ", ", name);
    };
    need(boss.get(), "boss");
    need(ball.get(), "ball");
    need(piece.get(), "piece");
    need(campo.get(), "campo");
    need(boss_occlusion_material != nullptr, "boss_occlusion_material");
    need(ball_origin.get(), "Ball Origin");
    if (missing.empty()) return false;
    eng::push_error(
        eng::str("[BOSS] ", get_name(), " lacks ", missing, "; the steps that need it are left out"));
    return true;
}

void Boss_Goleiro_Level::start_level() {
    report_missing_parts();
    using Run = eng::Coro<> (*)(Boss_Goleiro&);
    // Run is a plain function pointer, so these lambdas must stay free of captures. Each one only
    // forwards to a coroutine of the goalkeeper it is given.
    const auto single = [](const char* name, Run run) { return HandAttack{name, run}; };
    std::vector<HandAttack> easy{
        single("right single", [](Boss_Goleiro& b) { return b.right_hand_attack(); }),
        single("left single", [](Boss_Goleiro& b) { return b.left_hand_attack(); }),
        single("right machine gun 8", [](Boss_Goleiro& b) { return b.right_hand_machine_gun(8, 0.25); }),
        single("left machine gun 8", [](Boss_Goleiro& b) { return b.left_hand_machine_gun(8, 0.25); }),
    };
    std::vector<HandAttack> hard{
        single("right single", [](Boss_Goleiro& b) { return b.right_hand_attack(); }),
        single("left single", [](Boss_Goleiro& b) { return b.left_hand_attack(); }),
        single("right machine gun 4", [](Boss_Goleiro& b) { return b.right_hand_machine_gun(4, 0.5); }),
        single("left machine gun 4", [](Boss_Goleiro& b) { return b.left_hand_machine_gun(4, 0.5); }),
        single("right machine gun 12", [](Boss_Goleiro& b) { return b.right_hand_machine_gun(12, 0.1); }),
        single("left machine gun 12", [](Boss_Goleiro& b) { return b.left_hand_machine_gun(12, 0.1); }),
    };
    // The two lists are shuffled apart and then joined, so the four easy attacks come before the
    // six hard ones. After the tenth the cycle starts over with the same easy ones, in the same
    // order.
    eng::shuffle(easy);
    eng::shuffle(hard);
    _hand_cycle = std::move(easy);
    _hand_cycle.insert(_hand_cycle.end(), hard.begin(), hard.end());
    hand_attack_names.clear();
    for (const HandAttack& attack : _hand_cycle) hand_attack_names.push_back(attack.name);

    // The intro reads the current measure for its camera moves, so the index has to be set before
    // the commands run.
    set_current_measure(0);
    LevelStageController* road = stage();
    if (LevelStagePiece* arena = piece.get(); arena && road) {
        road->attach_piece(arena);
        road->repivot();
    }
    // The cover starts black; reveal() fades it to UNVEILED.
    if (boss_occlusion_material) boss_occlusion_material->set_albedo(KV7Colors::BLACK);
    // The whole tree is built at this moment, before the first command runs. Whatever the builders
    // read directly, such as the boss and ball pointers, is therefore fixed here; only what sits
    // inside callables is read during play.
    cmd_array({cmd_intro(), boss_cmd(), cmd_wait_seconds(AFTER_FIGHT), cmd_clear_measures(true)});
}

// ---------------------------------------------------------------- the intro

eng::Vector3 Boss_Goleiro_Level::measure_position(int offset) const {
    const eng::Node3D* measure = get_current_measure(offset);
    // Without a measure this is the world origin, so callers check get_current_measure() before
    // they send the camera there.
    return measure ? measure->get_global_position() : eng::Vector3();
}

void Boss_Goleiro_Level::approach() {
    LevelCameraController* rig = LevelCameraController::instance.get();
    const eng::Node3D* measure = get_current_measure();
    if (!rig || !measure) return;
    rig->tween_position_vector(measure->get_global_position(), APPROACH_SECONDS, eng::Trans::Sine,
                               eng::Ease::In);
    eng::print(eng::str("[BOSS] checking it on ", measure->get_name(), " -> ", measure->get_global_position(),
                        " (", current_measure_index, ")"));
}

void Boss_Goleiro_Level::skip_approach() {
    LevelCameraController* rig = LevelCameraController::instance.get();
    if (!rig || !get_current_measure()) return;
    // The slow approach is stopped first so that two moves do not pull at the camera together. The
    // destination is the same measure; only the time shrinks from 4 s to 0.1 s.
    rig->stop_all_camera_movement();
    rig->tween_position_vector(measure_position(0), SKIP_SECONDS, eng::Trans::Sine, eng::Ease::In);
}

void Boss_Goleiro_Level::reveal() {
    // The step to the next measure must come first: measure_position(0) below then means the new
    // measure. Nothing here waits for the 2.5 s camera move, so the following commands run while
    // it is under way.
    walk_measure(1);
    LevelCameraController* rig = LevelCameraController::instance.get();
    if (rig && get_current_measure())
        rig->tween_position_vector(measure_position(0), REVEAL_SECONDS, eng::Trans::Quart, eng::Ease::In);
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::LongFlash);
    if (eng::SoundEmitter3D* sound = sfx_reveal.get()) sound->post_event();
    if (boss_occlusion_material)
        create_tween()->tween_property(boss_occlusion_material.get(), eng::prop::material::albedo, UNVEILED,
                                       UNVEIL_SECONDS);
}

Level::CmdRef Boss_Goleiro_Level::cmd_intro() {
    const auto call = [this](void (Boss_Goleiro_Level::*method)(), const char* name) {
        return cmd_callable(eng::Callable<void()>(this, method, name));
    };
    const auto s_held = eng::Callable<eng::Variant()>(
        [] { return eng::Variant(eng::Input::is_key_pressed(eng::Key::S)); }, "S held");
    Boss_Goleiro* b = boss.get();
    // The closing 1 of the parallel lets whichever branch finishes first end it: the full wait, or
    // S held and the skip. After a skip, the 0.25 s pause that follows covers the 0.1 s camera
    // move. Without a boss the speeches become empty commands and the rest of the intro still
    // plays.
    return cmd_sequence({
        call(&Boss_Goleiro_Level::approach, "approach"),
        cmd_parallel(
            {cmd_wait_seconds(APPROACH_WAIT),
             cmd_sequence({cmd_wait_callable(s_held), call(&Boss_Goleiro_Level::skip_approach, "skip")})},
            1),
        cmd_wait_seconds(AFTER_APPROACH),
        b ? b->cmd_speak_wait(b->speech_intro_before) : Level::CmdRef(cmd_nop()),
        call(&Boss_Goleiro_Level::reveal, "reveal"),
        cmd_level_environment("boss"),
        b ? b->cmd_speak_wait(b->speech_intro) : Level::CmdRef(cmd_nop()),
        cmd_wait_seconds(AFTER_INTRO),
    });
}

// ---------------------------------------------------------------- the fight

float Boss_Goleiro_Level::health_fraction() const {
    const Boss_Goleiro* b = boss.get();
    const Health* h = b ? b->health() : nullptr;
    // A missing boss or health counts as 0, which meets the threshold for the hand attacks and
    // gives their shortest waits.
    return h ? h->get_health_percentage() : 0.0f;
}

void Boss_Goleiro_Level::open_fight() {
    Boss_Goleiro* b = boss.get();
    if (HUD* hud = HUD::instance.get(); hud && b)
        hud->show_boss_life(eng::load<BossInfo>(BossInfo::BOSS_2), boss_fight::life_getter(b->health()));
    // Measures where the ball's origin lies relative to the field, so that the camera callback
    // reads zero for a target standing there. With the field at z = 10 and the origin at z = 8 the
    // offset is -2, and a target at z = 8 gives 8 - (10 - 2) = 0.
    if (const eng::Node3D* field = campo.get(); field && ball_origin)
        ball_camera_offset = ball_origin.get()->get_global_position() - field->get_global_position();
    if (b) {
        b->set_target(ball.get());
        b->show_high_contrast();
    }
    if (LevelCameraController* rig = LevelCameraController::instance.get())
        rig->add_dynamic_positioner(eng::Callable<eng::Vector3(double)>(
            this, &Boss_Goleiro_Level::cam_boss_position_process, "cam_boss_position_process"));
}

void Boss_Goleiro_Level::show_death() {
    if (HUD* hud = HUD::instance.get()) hud->show_boss_death();
    // The ball and any earlier entries are dropped so that the camera follows Ju's body alone.
    // This runs before the awaited death coroutine, so the camera is already heading there while
    // she dies.
    _camera_targets.clear();
    if (Boss_Goleiro* b = boss.get(); b && b->body()) _camera_targets.emplace_back(b->body());
}

Level::CmdRef Boss_Goleiro_Level::boss_cmd() {
    Boss_Goleiro* b = boss.get();
    if (!b) return cmd_nop();
    // The polled callables below hold the level weakly and look it up on each call, since they are
    // kept by commands and must not rely on a captured raw pointer.
    eng::Weak<Boss_Goleiro_Level> self(this);
    const auto at_most = eng::Callable<eng::Variant()>(
        [self] {
            // A level that is gone answers true, so the wait ends instead of polling for ever.
            const Boss_Goleiro_Level* level = self.get();
            return eng::Variant(!level || level->health_fraction() <= HANDS_FROM);
        },
        "health at most 0.9");
    const auto wait = eng::Callable<double()>(
        [self] {
            const Boss_Goleiro_Level* level = self.get();
            return level ? hand_wait(level->health_fraction()) : 0.0;
        },
        "hand wait");
    // The first kick-off comes about 1 + 1 + 1.25 = 3.25 s after open_fight(). The hand loop
    // sleeps until health is at most 0.9, then waits 1 s and a drawn time before its first attack:
    // at exactly 0.9 that is 3.3 to 4.7 s more. The two loops do not wait for each other.
    return cmd_sequence({
        cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::open_fight, "open_fight")),
        boss_fight::cmd_phase(
            boss_fight::cmd_wait_health_dead(b->health()),
            {cmd_sequence({cmd_wait_seconds(FIRST_PLAY_AFTER),
                           boss_fight::cmd_loop({cmd_wait_ball_or_time(BETWEEN_PLAYS), cmd_launch_ball()})}),
             cmd_sequence({cmd_wait_callable(at_most), cmd_wait_seconds(HANDS_AFTER),
                           boss_fight::cmd_loop({cmd_wait_seconds_dynamic(wait), cmd_boss_shoot_hand()})})}),
        cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::show_death, "show_death")),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(b, &Boss_Goleiro::die, "die"), b),
    });
}

// ---------------------------------------------------------------- plays

Level::CmdRef Boss_Goleiro_Level::cmd_wait_ball_or_time(double time, Level::CmdRef if_waited_cmd) {
    eng::Weak<Boss_Goleiro_Ball> watched = ball;
    const auto active = eng::Callable<eng::Variant()>(
        [watched] {
            const Boss_Goleiro_Ball* b = watched.get();
            return eng::Variant(b && b->is_active());
        },
        "ball active");
    // Ends after `time` and the optional command, or as soon as the ball is active, whichever is
    // first. If the ball becomes active early, the optional command is skipped, so a ball already
    // in play is not kicked off again.
    return cmd_parallel({cmd_sequence({cmd_wait_seconds(time), if_waited_cmd ? if_waited_cmd : cmd_nop()}),
                         cmd_wait_callable(active)},
                        1);
}

Level::CmdRef Boss_Goleiro_Level::cmd_launch_ball() {
    Boss_Goleiro* b = boss.get();
    Boss_Goleiro_Ball* football = ball.get();
    // Waiting for ever parks the play loop; an empty command would let it come round again and
    // again with nothing to play. The hand attack loop is not held up by this.
    if (!b || !football) return cmd_wait_forever();
    eng::Weak<Boss_Goleiro_Level> self(this);
    const auto stop = eng::Callable<void()>(
        [self] {
            Boss_Goleiro_Level* level = self.get();
            if (!level) return;
            if (Boss_Goleiro* bb = level->boss.get()) bb->set_target(nullptr);
            if (Boss_Goleiro_Ball* ball = level->ball.get()) ball->stop();
        },
        "stop the ball");
    const auto kick_off = eng::Callable<void()>(
        [self] {
            // The kick-off goes away from the last scorer's side: after a goal by the player
            // start(true) sends the ball toward Ju, after one of hers it comes toward the player.
            Boss_Goleiro_Level* level = self.get();
            if (Boss_Goleiro_Ball* ball = level ? level->ball.get() : nullptr)
                ball->start(level->last_win == FieldSide::ALLY);
        },
        "kick-off");
    const auto in_play = eng::Callable<void()>(
        [self] {
            // Ju's target was cleared at the start of the play and is set again only now. The
            // camera entry added here is taken out by end_play(), so each run needs its matching
            // end.
            Boss_Goleiro_Level* level = self.get();
            Boss_Goleiro* bb = level ? level->boss.get() : nullptr;
            if (!bb) return;
            bb->set_target(level->ball.get());
            bb->speak(bb->speech_idle, true);
            if (Boss_Goleiro_Ball* ball = level->ball.get()) level->_camera_targets.emplace_back(ball);
        },
        "ball in play");
    const auto remove_body = eng::Callable<void()>(
        [self] {
            Boss_Goleiro_Level* level = self.get();
            if (Boss_Goleiro* bb = level ? level->boss.get() : nullptr) level->remove_target(bb->body());
        },
        "camera leaves Ju");
    // Only one goal is expected per play, so the parallel must end with the first finished branch.
    // A goal by the player holds the play open for up to 3 s while the camera shows Ju; a goal by
    // her goes straight on to the enemies. In both cases end_play() tidies up before the loop
    // comes round.
    return cmd_sequence({
        cmd_callable(stop),
        cmd_wait_ball_or_time(KICK_OFF_AFTER, cmd_callable(kick_off)),
        cmd_callable(in_play),
        cmd_parallel({cmd_sequence({cmd_wait_signal(football->goal_allied, football, "goal_allied"),
                                    cmd_print_log("gol de você!", "cyan"),
                                    cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::player_goal,
                                                                       "player_goal")),
                                    cmd_wait_ball_or_time(AFTER_PLAYER_GOAL), cmd_callable(remove_body)}),
                      cmd_sequence({cmd_wait_signal(football->goal_enemy, football, "goal_enemy"),
                                    cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::boss_goal,
                                                                       "boss_goal")),
                                    cmd_print_log("gol do inimigo!", "magenta"), cmd_call_enemy()})},
                     1),
        cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::end_play, "end_play")),
    });
}

void Boss_Goleiro_Level::player_goal() {
    last_win = FieldSide::ALLY;
    Boss_Goleiro* b = boss.get();
    if (!b) return;
    b->speak(b->speech_goal_player);
    // Each goal takes a new number and its own timer, and only the timer of the latest goal may
    // end the vulnerable time. With goals at 0 s and 4 s, the first timer wakes at 5 s, finds 1
    // against 2 and does nothing; the second ends it at 9 s.
    const int goal = ++_vulnerable_index;
    if (b->body()) _camera_targets.emplace_back(b->body());
    eng::start(back_to_normal(goal));
}

eng::Coro<> Boss_Goleiro_Level::back_to_normal(int goal) {
    co_await eng::seconds(VULNERABLE_SECONDS);
    Boss_Goleiro* b = boss.get();
    if (b && goal == _vulnerable_index) b->set_vulnerable(false);
}

void Boss_Goleiro_Level::boss_goal() {
    if (Boss_Goleiro* b = boss.get()) b->speak(b->speech_goal_enemy);
    last_win = FieldSide::BOSS;
}

void Boss_Goleiro_Level::end_play() {
    Boss_Goleiro* b = boss.get();
    if (b) b->set_target(nullptr);
    if (Boss_Goleiro_Ball* football = ball.get()) {
        football->stop();
        remove_target(football);
    }
    // After a goal by the player the body has usually been removed already; the second call then
    // finds nothing and changes nothing.
    if (b) remove_target(b->body());
}

void Boss_Goleiro_Level::remove_target(const eng::Node3D* target) {
    // Takes out one entry per call, so a node added twice stays until a second call. A node that
    // is not in the list is ignored.
    const auto at = std::find_if(_camera_targets.begin(), _camera_targets.end(),
                                 [target](const eng::Weak<eng::Node3D>& t) { return t.get() == target; });
    if (at != _camera_targets.end()) _camera_targets.erase(at);
}

// ---------------------------------------------------------------- enemies and hands

Level::CmdRef Boss_Goleiro_Level::cmd_call_enemy() {
    const Player* player = Player::instance.get();
    // This seeding and shuffling happens when the command is built, not at each goal. The order of
    // the groups is thus fixed once for the fight and follows from the equipped items, as do later
    // draws from the shared generator. The hand attacks were shuffled before this point and do not
    // depend on the seed.
    eng::seed(std::uint64_t(player ? player->get_seed_based_on_equipped_items() : 0));
    _seeded = true;
    possible_enemies = enemy_groups();
    eng::shuffle(possible_enemies);
    // The condition runs at each goal by Ju. Enemies come only if the group whose turn it is has
    // none left; otherwise she attacks with a hand instead.
    return cmd_branch(
        eng::Callable<bool()>(this, &Boss_Goleiro_Level::advance_group_pointer, "group is gone"),
        cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::create_group, "create group")),
        cmd_boss_shoot_hand());
}

bool Boss_Goleiro_Level::advance_group_pointer() {
    if (possible_enemies.empty()) return false;
    // The test also moves the turn on, even when the group still lives, so it must run exactly
    // once per goal. With six groups, index 5 is followed by 0. create_group() relies on the index
    // left here.
    index_now = (index_now + 1) % int(possible_enemies.size());
    const LevelObjectsController* objects = objs();
    return !objects || objects->peek_group_elements_count(possible_enemies[std::size_t(index_now)].name) <= 0;
}

void Boss_Goleiro_Level::create_group() {
    LevelObjectsController* objects = objs();
    if (!objects || possible_enemies.empty()) return;
    const EnemyGroup& group = possible_enemies[std::size_t(index_now)];
    for (const GroupEntry& entry : group.entries) {
        eng::Node3D* enemy = objects->create_object(eng::load<eng::PackedScene>(entry.scene), group.name,
                                                    stage_grid(entry.x, entry.z + GROUP_Z));
        if (!enemy) continue;
        // Only enemies with this walking behaviour get the limited walk; others just fall in.
        if (auto* walker = dynamic_cast<AI_WalkAndDo*>(enemy)) {
            walker->distanceMax = ENEMY_WALK;
            walker->walkAndStop = true;
        }
        // Processing stays off during the fall and is given back by fall_in(), so the enemy does
        // not act in mid-air. Skipping that coroutine would leave it frozen.
        enemy->set_process_mode(eng::Node::ProcessMode::Disabled);
        eng::print(eng::str("[boss] created enemy ", enemy->get_name()));
        eng::start(fall_in(enemy));
    }
}

eng::Coro<> Boss_Goleiro_Level::fall_in(eng::Weak<eng::Node3D> enemy) {
    // The tween comes from the tree and not from the enemy, whose processing is off. The enemy is
    // held weakly because it may be gone before the fall ends; the loop then stops and nothing
    // more is touched.
    auto tween = get_tree()->create_tween();
    TransformUtils::tween_fall(enemy.get(), *tween);
    while (enemy.get() && tween->is_valid() && tween->is_running()) co_await eng::next_frame();
    eng::Node3D* fallen = enemy.get();
    if (!fallen) co_return;
    eng::print(eng::str("[boss] enemy fell ", fallen->get_name()));
    fallen->set_process_mode(eng::Node::ProcessMode::Inherit);
}

void Boss_Goleiro_Level::boss_shoot_hand() {
    Boss_Goleiro* b = boss.get();
    if (!b || _hand_cycle.empty()) return;
    // The timed loop and the goals without new enemies draw from this one cycle and share its
    // counter. With ten attacks, counter 10 picks entry 0 again.
    const HandAttack& attack = _hand_cycle[std::size_t(current_hand_attack % int(_hand_cycle.size()))];
    ++current_hand_attack;
    // The attack runs on by itself, so the command finishes at once and the next timed wait
    // already counts while the hands are still busy.
    eng::start(attack.run(*b));
}

Level::CmdRef Boss_Goleiro_Level::cmd_boss_shoot_hand() {
    return cmd_callable(eng::Callable<void()>(this, &Boss_Goleiro_Level::boss_shoot_hand, "boss_shoot_hand"));
}

Level::CmdRef Boss_Goleiro_Level::cmd_boss_shoot() {
    eng::Weak<Boss_Goleiro> b = boss;
    return cmd_callable(eng::Callable<void()>(
        [b] {
            if (Boss_Goleiro* bb = b.get()) bb->shoot();
        },
        "boss shoot"));
}

// ---------------------------------------------------------------- the camera

eng::Vector3 Boss_Goleiro_Level::cam_boss_position_process(double delta) {
    // Sums each living target's offset from the ball's origin and averages them: offsets (4, 0, 2)
    // and (0, 0, -6) give (2, 0, -2). With no target the offset stays zero, which brings the
    // camera back.
    eng::Vector3 d;
    const eng::Node3D* field = campo.get();
    int count = 0;
    for (const eng::Weak<eng::Node3D>& target : _camera_targets) {
        const eng::Node3D* t = target.get();
        if (!t) continue;
        d += t->get_global_position() -
             ((field ? field->get_global_position() : eng::Vector3()) + ball_camera_offset);
        ++count;
    }
    if (count > 0) d /= float(count);
    // The border and speed pairs are flat, so their y applies to the world's z.
    d.x = bordered(d.x, camera_border_offset.x, camera_border.x);
    d.z = bordered(d.z, camera_border_offset.y, camera_border.y);
    // The step grows with the remaining distance, so the camera starts fast and settles gently.
    // With 0.02 s, a distance of 5 and a speed of 2 an axis moves at most 0.02 × 5 × 2 = 0.2.
    // _curr_dist carries the result over to the next call.
    const float m = float(delta) * (_curr_dist - d).length();
    _curr_dist.x = move_toward(_curr_dist.x, d.x, m * camera_speed.x);
    _curr_dist.z = move_toward(_curr_dist.z, d.z, m * camera_speed.y);
    _curr_dist.y = 0.0f;
    return _curr_dist;
}
