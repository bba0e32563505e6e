/*
 * Runs a boss fight as one tree of level commands that cmd_boss builds up front. An intro wave,
 * phase 1 with its shooting patterns, phase 2 with Nando, and the death follow one another, and
 * waits on health end the two phases. Steps reach the boss through a weak reference and do nothing
 * once it is gone. The shared state lives in _run: the phase, the open flag, the current pattern
 * and the count of finished bubbles that cmd_talk waits on. The phase has to be set before the
 * boss opens or talks, because set_vulnerable and the bubble handlers choose their animations by
 * it.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"

#include <algorithm>
#include <utility>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/enemy/attacks/ai_cannon.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"
#include "game/elements/enemy/bosses/pirulito/element_zur_shield.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_nando_e_nene.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/ui/hud/hud.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/utils/vfx_utils.h"

using Entry = Graphic_Boss_Pirulito_NandoENene::Entry;

// Read as matrix[y][x], where 1 is a pizza and 0 a gap. M0 holds 9 pizzas and is placed once on
// each side, so the intro wave has 18; M1 gives 5 a side and M2 gives 3.
const Boss_Pirulito::Matrix Boss_Pirulito::M0{{0, 1, 0}, {1, 0, 1}, {0, 1, 0},
                                              {1, 0, 1}, {1, 0, 1}, {0, 1, 0}};
const Boss_Pirulito::Matrix Boss_Pirulito::M1{{1, 0, 1}, {0, 1, 0}, {1, 0, 1}};
// The empty top row still takes up its spacing: the first pizzas of this wave stand on row 4.0 +
// 1.2 = 5.2.
const Boss_Pirulito::Matrix Boss_Pirulito::M2{{0, 0, 0}, {1, 0, 1}, {0, 1, 0}};

namespace {

constexpr double FIGHT_START = 0.15;
constexpr double DOORS_AFTER = 1.0;
constexpr double INTRO_AFTER = 1.25;
constexpr double INTRO_BAR_AFTER = 2.0;
constexpr double INTRO_TALK_AFTER = 1.0;
constexpr double WAVE_SETTLES = 0.8;
// Counted after WAVE_SETTLES, so the boss closes 0.8 + 0.65 = 1.45 seconds after a wave is placed.
constexpr double SHIELD_CLOSES = 0.65;
constexpr double LAMP_LASER_GAP = 3.5;
constexpr double COPTERS_AFTER = 0.15;
constexpr double COPTERS_EVERY = 2.0;
constexpr float WAVE_FIRST_ROW = 4.0f;
constexpr float WAVE_ROW_SPACING = 1.2f;
constexpr double AFTER_WRECK = 2.25;
constexpr double FREE_AFTER = 5.0;

constexpr const char* DIAL_INTRO = "dial_lvl1_boss_part1_intro";
constexpr const char* DIAL_INTRO_FINISH = "dial_lvl1_boss_part1_intro_finish";
constexpr const char* DIAL_IDLE = "dial_lvl1_boss_part1_idle";
constexpr const char* DIAL_OPEN_IDLE = "dial_lvl1_boss_part1_open_idle";
constexpr const char* DIAL_2_INTRO = "dial_lvl1_boss_part2_intro";
constexpr const char* DIAL_2_IDLE = "dial_lvl1_boss_part2_idle";
constexpr const char* DIAL_2_END = "dial_lvl1_boss_part2_end";
constexpr const char* DIAL_NANDO_END = "dial_lvl1_boss_nando_end";

}  // namespace

// ---------------------------------------------------------------- life

void Boss_Pirulito::_connect_scene() {
    if (Health* h = health.get()) {
        h->hit.connect(this, &Boss_Pirulito::_on_health_hit);
        h->dead.connect(this, &Boss_Pirulito::_on_health_dead);
    }
}

void Boss_Pirulito::_ready() {
    set_vulnerable(false);
    if (AI_Cannon* cannon = cannon_middle_surprise.get()) cannon->disabled = true;
    Graphic_Boss_Pirulito_NandoENene* sprite = graphic.get() ? graphic->nando_e_nene() : nullptr;
    // Owned by _run, while the flow player below gets a plain pointer to it. Without a sprite the
    // bubbles are attached to the boss itself.
    _run->speaker = std::make_shared<TextFlowBubbleSpeaker>(sprite ? sprite->position_bubble.get() : this,
                                                            eng::Vector3(), SpeakerVoice::Nando);
    _run->speaker->bubble_started.connect(this, &Boss_Pirulito::on_bubble_started);
    _run->speaker->bubble_finished.connect(this, &Boss_Pirulito::on_bubble_finished);
    if (TextFlowPlayerBubbles* player = _flow_player.get())
        player->set_speaker(_run->speaker.get(), std::string(SPEAKER_ID));
    else
        eng::push_error(eng::str("[BOSS] ", get_name(), " has no flow player: the boss says nothing"));
    // Has to come after set_vulnerable(false), which switches the shield on; the fight raises it
    // again in cmd_boss just before the intro wave.
    if (Element_ZurShield* s = shield.get()) s->set_on(false, false);
}

void Boss_Pirulito::_process(double) {
    Health* h = health.get();
    if (h && eng::Input::is_key_pressed(eng::Key::K) && !_run->key_fired) {
        auto damage = std::make_shared<Health::DamageData>(KEY_DAMAGE, this, false);
        damage->set_immunity(0.0f);
        h->damage(damage);
        _run->key_fired = true;
        return;
    }
    _run->key_fired = false;
}

float Boss_Pirulito::health_fraction() const {
    const Health* h = health.get();
    return h ? h->get_health_percentage() : 0.0f;
}

void Boss_Pirulito::post(std::string_view node) const {
    if (auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(get_node_or_null(node))) emitter->post_event();
}

Boss_Pirulito_Nando_Sidekick* Boss_Pirulito::get_nando() const {
    return _run->nando.get();
}

Boss_Pirulito_Lamp* Boss_Pirulito::lamp_left() const {
    return graphic.get() ? graphic->lamp_left.get() : nullptr;
}

Boss_Pirulito_Lamp* Boss_Pirulito::lamp_right() const {
    return graphic.get() ? graphic->lamp_right.get() : nullptr;
}

// ---------------------------------------------------------------- phases, opening, talking

void Boss_Pirulito::set_phase(Phase phase) {
    _run->phase = phase;
    Graphic_Boss_Pirulito_NandoENene* sprite = graphic.get() ? graphic->nando_e_nene() : nullptr;
    // Empties the stack before the new idle is added, so that open or speaking poses from the
    // phase before do not linger in it.
    if (sprite) sprite->clear_stack();
    switch (phase) {
        case Phase::Phase_Intro:
            if (sprite) sprite->add_stack(Entry(sprite->animation_intro_idle));
            post("Sounds/SFX_FirstPhase");
            break;
        case Phase::Phase_1:
            if (sprite) sprite->add_stack(Entry(sprite->animation_1_idle));
            break;
        case Phase::Phase_2:
            if (sprite) sprite->add_stack(Entry(sprite->animation_2_idle));
            post("Sounds/SFX_SecondPhase");
            break;
        case Phase::Phase_Losing:
            if (sprite) sprite->add_stack(Entry(sprite->animation_losing_idle));
            post("Sounds/SFX_Death");
            break;
    }
}

// Switches together what depends on whether the boss is open: pose, shield, body and, in phase 1,
// the looping talk. Every call also asks the HUD for a flash, whether it opens, closes or changes
// nothing.
void Boss_Pirulito::set_vulnerable(bool vulnerable) {
    Graphic_Boss_Pirulito* body = graphic.get();
    if (Graphic_Boss_Pirulito_NandoENene* sprite = body ? body->nando_e_nene() : nullptr) {
        std::string open;
        if (_run->phase == Phase::Phase_Intro) open = sprite->animation_intro_idle;
        if (_run->phase == Phase::Phase_1) open = sprite->animation_1_open_idle;
        if (_run->phase == Phase::Phase_2) open = sprite->animation_2_idle;
        // Empty in the losing phase, so the losing idle put there by set_phase is left alone.
        if (!open.empty()) {
            if (vulnerable)
                sprite->add_stack(Entry(open));
            else
                sprite->erase_stack(Entry(open));
        }
    }
    if (_run->phase == Phase::Phase_1) start_talk(vulnerable ? DIAL_OPEN_IDLE : DIAL_IDLE, true);
    if (Element_ZurShield* s = shield.get()) s->set_on(!vulnerable, true);
    if (body) body->set_vulnerable(vulnerable);
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::ShortFlash);
    // Read by on_bubble_started: in phase 1 the speaking pose is used only while the boss is open.
    _run->open = vulnerable;
}

void Boss_Pirulito::start_talk(const std::string& id, bool loop, bool voice_nene) {
    // Set before the flow starts, so that its first bubble already has the right voice, and on
    // every call, so that a voice chosen for one talk does not carry over to the next.
    if (_run->speaker) _run->speaker->set_voice(voice_nene ? SpeakerVoice::Nene : SpeakerVoice::Nando);
    if (TextFlowPlayerBubbles* player = _flow_player.get()) player->start_flow(id, loop);
}

// Builds a talk command that ends when the first bubble after its start has finished, not when the
// whole flow has. The start and the wait share one number: with 4 bubbles finished at the start,
// the wait ends when the counter reaches 5.
Level::CmdRef Boss_Pirulito::cmd_talk(const std::string& id, bool voice_nene) {
    // The count of finished bubbles when the talk starts; -1 for a flow that shows nothing.
    auto since = std::make_shared<int>(0);
    eng::Weak<Boss_Pirulito> self(this);
    return cmd_sequence({cmd_callable(eng::Callable<void()>(
                             [self, since, id, voice_nene] {
                                 Boss_Pirulito* boss = self.get();
                                 if (!boss) return;
                                 boss->start_talk(id, false, voice_nene);
                                 // The count is taken after start_talk, so a bubble that finishes
                                 // inside that call does not end the wait.
                                 const TextFlowPlayerBubbles* player = boss->_flow_player.get();
                                 *since = boss->_run->bubbles_finished;
                                 // With no player, or a flow that did not start, no bubble would
                                 // ever finish; the -1 set below ends the wait at once, so the
                                 // fight goes on instead of hanging here.
                                 if (player && player->is_playing()) return;
                                 eng::push_warning(eng::str("[BOSS] the flow \"", id, "\" shows nothing"));
                                 *since = -1;
                             },
                             eng::str("talk ", id))),
                         cmd_wait_callable(eng::Callable<eng::Variant()>(
                             [self, since] {
                                 const Boss_Pirulito* boss = self.get();
                                 return eng::Variant(!boss || *since < 0 ||
                                                     boss->_run->bubbles_finished > *since);
                             },
                             "bubble finished"))});
}

void Boss_Pirulito::on_bubble_started() {
    Graphic_Boss_Pirulito_NandoENene* sprite = graphic.get() ? graphic->nando_e_nene() : nullptr;
    if (!sprite) return;
    if (_run->phase == Phase::Phase_Intro) sprite->add_stack(Entry(sprite->animation_intro_speak));
    if (_run->phase == Phase::Phase_1 && _run->open) sprite->add_stack(Entry(sprite->animation_1_open_speak));
}

void Boss_Pirulito::on_bubble_finished() {
    // Counted before the sprite is looked up, since cmd_talk waits on this number even when there
    // is no sprite to animate.
    ++_run->bubbles_finished;
    Graphic_Boss_Pirulito_NandoENene* sprite = graphic.get() ? graphic->nando_e_nene() : nullptr;
    if (!sprite) return;
    // Both poses are erased whatever the phase, because it may have changed while the bubble was
    // up.
    sprite->erase_stack(Entry(sprite->animation_intro_speak));
    sprite->erase_stack(Entry(sprite->animation_1_open_speak));
}

void Boss_Pirulito::_on_health_hit(const Health::DamagePtr& damage, Health*) {
    Graphic_Boss_Pirulito* body = graphic.get();
    if (!body) return;
    body->feedback_get_shot(damage ? damage->origin.get() : nullptr);
    Graphic_Boss_Pirulito_NandoENene* sprite = body->nando_e_nene();
    if (!sprite) return;
    if (_run->phase == Phase::Phase_Intro || _run->phase == Phase::Phase_1)
        sprite->play(Entry(sprite->animation_1_open_hurt));
    else if (_run->phase == Phase::Phase_2)
        sprite->play(Entry(sprite->animation_2_hurt));
}

// Runs from the health's signal, apart from the command sequence, which has its own wait for the
// death and then goes on to die.
void Boss_Pirulito::_on_health_dead(Health*) {
    set_phase(Phase::Phase_Losing);
}

// ---------------------------------------------------------------- waves and windows

Level::CmdRef Boss_Pirulito::step(std::function<void(Boss_Pirulito&)> action, std::string name) {
    // The action runs when the level reaches the command, not when the command is built. The weak
    // reference is resolved at that moment, and the action is skipped if the boss is gone.
    eng::Weak<Boss_Pirulito> self(this);
    return cmd_callable(eng::Callable<void()>(
        [self, action = std::move(action)] {
            if (Boss_Pirulito* boss = self.get()) action(*boss);
        },
        std::move(name)));
}

// Puts one pizza on the stage grid for each 1 in the matrix, relative to the boss. Columns count
// up from first_column; rows start at 4.0 and lie 1.2 apart, so the six rows of M0 reach 4.0 + 5 *
// 1.2 = 10.0.
void Boss_Pirulito::place_wave(Level* level, const Matrix& matrix, float first_column) {
    LevelObjectsController* objects = level ? level->objs() : nullptr;
    const LevelStageController* stage = level ? level->stage() : nullptr;
    if (!objects || !stage || !pizza_scene) {
        eng::push_error("[BOSS] a pizza wave needs a level with objects, a stage and the pizza scene");
        return;
    }
    for (std::size_t y = 0; y < matrix.size(); ++y)
        for (std::size_t x = 0; x < matrix[y].size(); ++x) {
            if (matrix[y][x] != 1) continue;
            const eng::Vector3 at = get_global_position() +
                                    stage->get_grid_distance(first_column + float(x),
                                                             WAVE_FIRST_ROW + WAVE_ROW_SPACING * float(y));
            // Created in the CROWD group, which is what cmd_wait_crowd_gone counts; outside that
            // group the wave would pass as beaten at once.
            auto* pizza = dynamic_cast<Boss_Pirulito_Pizza*>(
                objects->create_object(pizza_scene, std::string(CROWD), at));
            if (!pizza) continue;
            // The sign of the first column decides the side for the whole matrix, not pizza by
            // pizza.
            if (first_column < 0.0f)
                pizza->come_from_left();
            else
                pizza->come_from_right();
        }
}

namespace {

// Looks the level up anew on every check; a level or object controller that is gone counts as an
// empty crowd, so the fight does not get stuck waiting for it.
Level::CmdRef cmd_wait_crowd_gone(Level* level) {
    eng::Weak<Level> weak(level);
    return cmd_wait_callable(eng::Callable<eng::Variant()>(
        [weak] {
            Level* l = weak.get();
            LevelObjectsController* objects = l ? l->objs() : nullptr;
            return eng::Variant(!objects ||
                                objects->peek_group_elements_count(std::string(Boss_Pirulito::CROWD)) <= 0);
        },
        "crowd gone"));
}

}  // namespace

// One full round: place both halves, let them settle, attack while the crowd is there, then open
// the boss for a while. The wave goes first because the wait on the crowd would end at once on an
// empty group.
Level::CmdRef Boss_Pirulito::cmd_make_pizzas_and_wait(Level* level, const Matrix& pizza_l,
                                                      const Matrix& pizza_r, float distance,
                                                      Level::CmdRef cmd_while) {
    eng::Weak<Level> weak_level(level);
    return cmd_sequence({
        step(
            [weak_level, pizza_l, pizza_r, distance](Boss_Pirulito& boss) {
                // The halves lie evenly around column 0. With a distance of 2 and matrices 3 wide,
                // the first covers columns 1 to 3 and comes from the right, the second covers -3
                // to -1 and comes from the left; a distance of 3 gives 2 to 4 and -4 to -2.
                boss.place_wave(weak_level.get(), pizza_l, -1.0f + distance);
                boss.place_wave(weak_level.get(), pizza_r, -1.0f - distance);
            },
            "place wave"),
        cmd_wait_seconds(WAVE_SETTLES),
        cmd_parallel({cmd_wait_crowd_gone(level), std::move(cmd_while),
                      cmd_sequence({cmd_wait_seconds(SHIELD_CLOSES),
                                    step([](Boss_Pirulito& boss) { boss.set_vulnerable(false); }, "close")})},
                     2),
        cmd_vulnerable(level),
    });
}

Level::CmdRef Boss_Pirulito::cmd_vulnerable(Level* level, double seconds, bool make_invulnerable_again) {
    eng::Weak<Boss_Pirulito> self(this);
    Level::CmdList open{step([](Boss_Pirulito& boss) { boss.set_vulnerable(true); }, "open"),
                        cmd_wait_seconds(seconds)};
    // Without this step the boss stays open after the window until something else closes it, such
    // as the delayed close in the next pizza round.
    if (make_invulnerable_again)
        open.push_back(step([](Boss_Pirulito& boss) { boss.set_vulnerable(false); }, "close"));
    // A callable, so that health is read when the branch is decided and not when the fight is
    // built: an unhurt boss opens without copters, one below full health sends them during its
    // window.
    const auto hurt =
        eng::Callable<bool()>([self] { return self.get() && self->health_fraction() < 1.0f; }, "boss hurt");
    return cmd_parallel_complete(
        {cmd_sequence(std::move(open)), cmd_branch(hurt, cmd_copters(level), cmd_nop())});
}

Level::CmdRef Boss_Pirulito::cmd_copters(Level* level, int repeats) {
    eng::Weak<Level> weak_level(level);
    // The line is drawn inside the step, so each repeat may send its pair along a different one.
    const auto make = step(
        [weak_level](Boss_Pirulito& boss) {
            Level* l = weak_level.get();
            LevelObjectsController* objects = l ? l->objs() : nullptr;
            std::vector<ChildLine3D*> lines;
            for (const eng::Weak<ChildLine3D>& line : boss.copter_lines)
                if (line.get()) lines.push_back(line.get());
            // The check for an empty list has to come before the draw below, whose upper bound
            // would otherwise be 0 - 1 = -1.
            if (!objects || lines.empty() || !boss.copter_scene) return;
            ChildLine3D* line = lines[std::size_t(eng::randi_range(0, int(lines.size()) - 1))];
            // Both copters share the chosen line, at two different offsets, and move along it at
            // half their usual line speed.
            for (const float offset : {-2.0f, -1.0f}) {
                auto* copter = dynamic_cast<AI_Roboto_Copter*>(
                    objects->create_object(boss.copter_scene, "", line->get_global_position()));
                if (!copter) continue;
                copter->set_line(line, true, offset);
                copter->velocityLine *= 0.5f;
            }
        },
        "copters");
    // With these waits, pairs come at about 0.15, 2.15 and 4.15 seconds, and so on for the given
    // repeats; the last pair is followed by its 2 seconds as well.
    return cmd_sequence(
        {cmd_wait_seconds(COPTERS_AFTER), cmd_sequence({make, cmd_wait_seconds(COPTERS_EVERY)}, repeats)});
}

// The attack's commands are built right away, but the letter and the count in _run change only
// when the pattern's turn comes, so they tell which pattern was begun last.
Level::CmdRef Boss_Pirulito::pattern(Level* level, char name) {
    return cmd_sequence({step(
                             [name](Boss_Pirulito& boss) {
                                 boss._run->pattern = name;
                                 ++boss._run->patterns_begun;
                             },
                             eng::str("pattern ", name)),
                         pattern_attack(level, name)});
}

// Muzzles and sound nodes are read from the graphic while building, so the graphic has to be in
// place before cmd_boss is called; without it they are null. Each pattern loops its volleys as the
// attack part of a pizza round, which decides when they stop.
Level::CmdRef Boss_Pirulito::pattern_attack(Level* level, char name) {
    Graphic_Boss_Pirulito* body = graphic.get();
    eng::Node3D* left = body ? body->shot_left_origin() : nullptr;
    eng::Node3D* right = body ? body->shot_right_origin() : nullptr;
    eng::Node3D* sound_left = body ? body->sfx_shot_left.get() : nullptr;
    eng::Node3D* sound_right = body ? body->sfx_shot_right.get() : nullptr;
    // The same direction with x turned round: (0.5, 0, -1) becomes (-0.5, 0, -1). Pattern C uses
    // it to make the right muzzle's volleys mirror those of the left.
    const eng::Vector3 mirror(-posteShotDirectionRight.x, posteShotDirectionRight.y,
                              posteShotDirectionRight.z);
    switch (name) {
        case 'A':
            return cmd_make_pizzas_and_wait(
                level, M1, M1, 2.0f,
                boss_fight::cmd_loop(
                    {cmd_shotgun(level, left, sound_left, {0, 15, 30}, posteShotDirectionRight),
                     cmd_wait_seconds(1.0),
                     cmd_shotgun_in_player_direction(level, right, sound_right, {0, 15, 30}),
                     cmd_wait_seconds(1.0)}));
        case 'B':
            return cmd_make_pizzas_and_wait(
                level, M2, M2, 3.0f,
                boss_fight::cmd_loop(
                    {cmd_machine_gun(level, 240, 0.05f, 90.0f, 18, 12, 6), cmd_wait_seconds(2.0)}));
        // The waits are uneven, 0.45 seconds between the left and the right volley and 0.9 after
        // the pair, so the volleys come in doubles.
        case 'C':
            return cmd_make_pizzas_and_wait(
                level, M2, M2, 2.0f,
                boss_fight::cmd_loop({cmd_shotgun(level, left, sound_left, {0, 22}, posteShotDirectionRight),
                                      cmd_wait_seconds(0.45),
                                      cmd_shotgun(level, right, sound_right, {0, 22}, mirror),
                                      cmd_wait_seconds(0.9)}));
        // Takes D and also any letter without a case. It differs from B only in passing 120
        // instead of 240 to the machine gun.
        default:
            return cmd_make_pizzas_and_wait(
                level, M2, M2, 3.0f,
                boss_fight::cmd_loop(
                    {cmd_machine_gun(level, 120, 0.05f, 90.0f, 18, 12, 6), cmd_wait_seconds(2.0)}));
    }
}

// Letters are cut off the end after the shuffle: the unshuffled call with less_amount 2 leaves AB,
// while a shuffled one would drop patterns at random. The order is settled while building, so
// every repeat runs the same one.
Level::CmdRef Boss_Pirulito::cmd_phase_1_shooting_phases(Level* level, bool shuffle, int less_amount,
                                                         int repeats) {
    std::string order = "ABCD";
    if (shuffle)
        for (int i = int(order.size()) - 1; i > 0; --i)
            std::swap(order[std::size_t(i)], order[std::size_t(eng::randi_range(0, i))]);
    // Clamped at 0 because a negative length would turn into a huge size_t.
    order.resize(std::size_t(std::max(0, int(order.size()) - less_amount)));
    if (shuffle) _run->order = order;
    Level::CmdList patterns;
    for (const char name : order) patterns.push_back(pattern(level, name));
    return cmd_sequence(std::move(patterns), repeats);
}

// ---------------------------------------------------------------- the fight

void Boss_Pirulito::show_life_and_open_cap() {
    // Two branches of the intro lead here, one after 2 seconds and one when the wave is gone, so
    // this can run twice in a fight.
    if (HUD* hud = HUD::instance.get())
        hud->show_boss_life(eng::load<BossInfo>(BossInfo::BOSS_1), boss_fight::life_getter(health.get()));
    if (Graphic_Boss_Pirulito* body = graphic.get()) body->set_open(true);
}

void Boss_Pirulito::start_phase_2() {
    eng::print_line("boss phase 2 start");
    // The letters belong to phase 1; clearing this one shows that no pattern is running any more.
    _run->pattern = 0;
    set_phase(Phase::Phase_2);
    if (Graphic_Boss_Pirulito* body = graphic.get()) {
        body->explode_tvs();
        body->set_open(true);
        body->set_open_sound(true);
    }
    if (Boss_Pirulito_Lamp* lamp = lamp_right()) {
        lamp->set_flight(true, false);
        lamp->set_flight_alternate(true);
    }
    if (Boss_Pirulito_Lamp* lamp = lamp_left()) {
        lamp->set_flight(true, true);
        lamp->set_flight_alternate(true);
    }
}

void Boss_Pirulito::release_nando() {
    // Comes before Nando is created, so the sweep cannot take him along.
    if (Game* game = Game::instance.get()) game->kill_all_enemies();
    eng::Node* parent = get_parent();
    if (!nando_scene || !parent) return;
    // Nando is added beside the boss, not under it, so he is not hidden or freed together with it;
    // die and wreck reach him through the reference kept in _run.
    auto* nando = dynamic_cast<Boss_Pirulito_Nando_Sidekick*>(parent->add_child(nando_scene->instantiate()));
    if (!nando) return;
    _run->nando = nando;
    const eng::Node3D* destination = nando_destination.get();
    if (!destination) eng::push_error("[BOSS] the lollipop has no \"Nando Destination\": Nando stays put");
    // Started without waiting, so the fight goes on during the jump. Without a destination he
    // jumps to the spot where he starts.
    eng::start(nando->jump(get_global_position(),
                           destination ? destination->get_global_position() : get_global_position()));
}

void Boss_Pirulito::die() {
    eng::print_line("boss finished");
    set_phase(Phase::Phase_Losing);
    // Cannon and lasers are stopped before the projectiles are swept away below, so that neither
    // adds new ones afterwards.
    if (AI_Cannon* cannon = cannon_middle_surprise.get()) cannon->disabled = true;
    for (Boss_Pirulito_Lamp* lamp : {lamp_left(), lamp_right()})
        if (lamp) lamp->stop_laser_constant();
    if (Boss_Pirulito_Nando_Sidekick* nando = get_nando()) nando->pre_lose();
    start_talk(DIAL_2_END, false, true);
    if (HUD* hud = HUD::instance.get()) {
        hud->show_boss_death();
        hud->make_screen_effect(ScreenEffect::LongFlash);
    }
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    // The shaking goes on through the explosions until wreck turns it off.
    if (Graphic_Boss_Pirulito* body = graphic.get()) body->feedback_shake(true);
}

// Ends only when the explosions are over, and cmd_boss waits for that before wreck. Without a
// region it returns at once, so the boss is still replaced by its wreck.
eng::Coro<> Boss_Pirulito::explode() {
    eng::VisibleOnScreenNotifier3D* region = explosion_region.get();
    if (!region) {
        eng::push_error("[BOSS] the lollipop has no \"Explosion Region\": no explosion");
        co_return;
    }
    co_await VFX_Utils::make_boss_explosion(this, region);
}

void Boss_Pirulito::wreck() {
    Graphic_Boss_Pirulito* body = graphic.get();
    if (body) body->destroy();
    if (Boss_Pirulito_Nando_Sidekick* nando = get_nando()) nando->hide();
    if (eng::Node3D* lights = lights_parent.get()) lights->hide();
    if (body) {
        body->feedback_shake(false);
        body->hide_main_graphic();
    }
    if (eng::Node3D* wreck = destroyed.get()) wreck->show();
    // Nando is hidden by now, but the speaker belongs to the boss, so the boss has to outlive this
    // talk's start: it is freed 2.25 + 5.0 = 7.25 seconds later.
    start_talk(DIAL_NANDO_END, false, false);
}

// Started but not awaited by the fight's last step, so the command sequence can end while the boss
// stays for 5 more seconds.
eng::Coro<> Boss_Pirulito::free_later() {
    co_await eng::seconds(FREE_AFTER);
    queue_free();
}

// Builds the whole fight before any of it runs. What is read here directly, such as health, lamps,
// graphic and thresholds, is fixed for the fight, so these parts must be set beforehand; what a
// step reads is looked up when the step runs.
Level::CmdRef Boss_Pirulito::cmd_boss(Level* level) {
    _run->level = level;
    Health* h = health.get();
    if (!h) eng::push_error("[BOSS] the lollipop has no health: its phases end at once");
    const float maximum = h ? h->get_max_amount() : 0.0f;
    float curtain_threshold = 0.0f;
    // The phase 2 limit is an amount, but the curtain needs a fraction: 300 of a maximum of 1200
    // would give 0.25. A maximum of 0 cannot be divided by, so the threshold then stays 0.
    if (maximum > 0.0f)
        curtain_threshold = amount_life_phase_2 / maximum;
    else
        eng::push_error("[BOSS] the lollipop's health has no maximum: the curtain's threshold is 0");
    eng::Weak<Boss_Pirulito> self(this);
    eng::Weak<Health> weak_health(h);
    const float threshold = amount_life_phase_2;
    // True only strictly below the amount; at exactly the amount phase 1 goes on. Health that is
    // gone counts as below, so the phase cannot hang on it.
    const auto below_phase_2 = cmd_wait_callable(eng::Callable<eng::Variant()>(
        [weak_health, threshold] {
            const Health* hh = weak_health.get();
            return eng::Variant(!hh || hh->get_health() < threshold);
        },
        "health below phase 2"));
    // Fixed now: which lamp fires first, and the order of the endless patterns.
    const bool left_first = eng::randf() < 0.5f;
    Boss_Pirulito_Lamp* first = left_first ? lamp_left() : lamp_right();
    Boss_Pirulito_Lamp* second = left_first ? lamp_right() : lamp_left();
    // The two lamps take turns, with 3.5 seconds after each laser; the loop stops with phase 1,
    // whose endless patterns run beside it.
    const Level::CmdRef lamp_lasers =
        boss_fight::cmd_loop({cmd_laser(level, first, left_first), cmd_wait_seconds(LAMP_LASER_GAP),
                              cmd_laser(level, second, !left_first), cmd_wait_seconds(LAMP_LASER_GAP)});
    // Phase 1 opens with A and B in that order; after them all four patterns run, shuffled, over
    // and over until health ends the phase.
    const Level::CmdRef first_patterns = cmd_phase_1_shooting_phases(level, false, 2, 1);
    const Level::CmdRef endless_patterns = cmd_phase_1_shooting_phases(level, true, 0, -1);
    const float cannon_below = cannon_baby_middle_percentage;
    // Closes with a wait forever because it runs beside the wait for the boss's death: if it came
    // to an end after enabling the cannon, it would end that parallel block, and with it the
    // fight, too early.
    const auto cannon = cmd_sequence({boss_fight::cmd_wait_health_below(h, cannon_below),
                                      step(
                                          [](Boss_Pirulito& boss) {
                                              if (AI_Cannon* c = boss.cannon_middle_surprise.get())
                                                  c->disabled = false;
                                          },
                                          "middle cannon"),
                                      cmd_wait_forever()});
    // Branches that close with cmd_wait_forever leave it to a sibling to end their parallel block:
    // in the intro that is the pizza round with its open window, in phase 2 the wait for the
    // boss's death. Phase 1 ends through below_phase_2 instead, whichever pattern is running.
    return cmd_sequence({
        cmd_wait_seconds(FIGHT_START),
        step(
            [](Boss_Pirulito& boss) {
                boss.set_phase(Phase::Phase_Intro);
                if (Graphic_Boss_Pirulito* body = boss.graphic.get()) eng::start(body->set_lights(true));
            },
            "lights"),
        cmd_wait_seconds(DOORS_AFTER),
        step(
            [](Boss_Pirulito& boss) {
                if (Graphic_Boss_Pirulito* body = boss.graphic.get()) body->set_open_sound(true);
            },
            "doors"),
        cmd_wait_seconds(INTRO_AFTER),
        cmd_parallel({
            cmd_sequence({step(
                              [](Boss_Pirulito& boss) {
                                  if (Element_ZurShield* s = boss.shield.get()) s->set_on(true, true);
                              },
                              "shield"),
                          cmd_make_pizzas_and_wait(level, M0, M0, 2.0f, cmd_wait_forever())}),
            cmd_parallel_complete({
                cmd_sequence({cmd_wait_crowd_gone(level),
                              step(
                                  [](Boss_Pirulito& boss) {
                                      boss.show_life_and_open_cap();
                                      boss.start_talk(DIAL_INTRO_FINISH, false);
                                  },
                                  "intro wave gone"),
                              cmd_wait_forever()}),
                cmd_sequence({cmd_wait_seconds(INTRO_BAR_AFTER),
                              step([](Boss_Pirulito& boss) { boss.show_life_and_open_cap(); }, "life bar"),
                              cmd_wait_seconds(INTRO_TALK_AFTER), cmd_talk(DIAL_INTRO), cmd_wait_forever()}),
            }),
        }),
        step([](Boss_Pirulito& boss) { boss.set_phase(Phase::Phase_1); }, "phase 1"),
        boss_fight::cmd_phase(
            below_phase_2, {cmd_sequence({first_patterns, cmd_parallel({endless_patterns, lamp_lasers})})}),
        step([](Boss_Pirulito& boss) { boss.start_phase_2(); }, "phase 2"),
        step([](Boss_Pirulito& boss) { boss.release_nando(); }, "Nando"),
        cmd_parallel({
            cmd_sequence(
                {cmd_talk(DIAL_2_INTRO, true),
                 step([](Boss_Pirulito& boss) { boss.start_talk(DIAL_2_IDLE, true, true); }, "talk phase 2"),
                 cmd_wait_forever()}),
            cannon,
            boss_fight::cmd_wait_health_dead(h),
            _cmd_shoot_constant(level, curtain_threshold),
        }),
        step([](Boss_Pirulito& boss) { boss.die(); }, "death"),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &Boss_Pirulito::explode, "explode"),
                                 this),
        step([](Boss_Pirulito& boss) { boss.wreck(); }, "wreck"),
        cmd_wait_seconds(AFTER_WRECK),
        step([](Boss_Pirulito& boss) { eng::start(boss.free_later()); }, "free later"),
    });
}
