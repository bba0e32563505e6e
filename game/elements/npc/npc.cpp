/*
 * Runs a crowd character as a small state machine: it stands, walks, is pressed, runs away and
 * dies. Nothing starts until on_enter_screen, which picks the look, creates the timer and enters
 * the first state; from then on the timer and the end of a speech both call on_state_timer, which
 * chooses between stand and walk. Presses and death come in from outside and override that cycle,
 * and on_state_timer leaves their states alone. The speaker's bubble signals feed _talking, which
 * decides between the idle and the talk animation. The last part builds the scene, whose child
 * names the methods above look up.
 */
#include "game/elements/npc/npc.h"

#include <cmath>
#include <numbers>

#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/coro/await_signal.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/levels/level_infos.h"
#include "game/elements/npc/npc_draws.h"
#include "game/elements/npc/npc_looks.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_info.h"

namespace {

constexpr float WALK_SPEED = 2.0f;  // units per second
constexpr float RUN_SPEED = 4.0f;   // units per second
constexpr float IDLE_SECONDS_MIN = 0.5f;
constexpr float IDLE_SECONDS_MAX = 3.0f;
constexpr float WALK_SECONDS_MIN = 1.0f;
constexpr float WALK_SECONDS_MAX = 3.0f;
// Used as randi() % 3 == 0, which holds for one draw in three.
constexpr std::uint32_t WALK_ONE_IN = 3;
constexpr std::uint32_t TALK_ONE_IN = 5;
// Chances of a believer being fanatic once level 3, or only level 2, is complete.
constexpr float FANATIC_CHANCE_LVL_3 = 0.7f;
constexpr float FANATIC_CHANCE_LVL_2 = 0.2f;
// The running wiggle: its phase grows this much per second; the turn per frame is up to this many degrees.
constexpr double WIGGLE_PHASE_PER_SECOND = 200.0;
constexpr double WIGGLE_DEGREES = 10.0;

using Anim = Graphic_NPC::NPCAnimation;
using LookType = GraphicNPC_RegularRandomizer::Type;

// A horizontal direction of x and z each uniform in [-1, 1], normalised, of length `speed`.
eng::Vector3 random_direction(float speed) {
    NPCDraws& draws = NPCDraws::current();
    // Two separate statements fix the order of the draws; as constructor arguments they could be
    // evaluated in either order, and the same sequence of draws could give another direction.
    const float x = draws.randf_range(-1.0f, 1.0f);
    const float z = draws.randf_range(-1.0f, 1.0f);
    return eng::Vector3(x, 0.0f, z).normalized() * speed;
}

bool level_complete(std::string_view path) {
    // A level whose resource does not exist counts as not complete.
    if (!eng::ResourceLoader::exists(path)) return false;
    const std::shared_ptr<LevelInfo> level = eng::load<LevelInfo>(path);
    return level && level->is_complete();
}

LookType look_of(NPC::Kind kind) {
    switch (kind) {
        case NPC::Kind::Follower:
            return LookType::Magenta;
        case NPC::Kind::BelieverFanatic:
            return LookType::BelieverFanatic;
        case NPC::Kind::Believer:
            break;
    }
    return LookType::Believer;
}

}  // namespace

// ------------------------------------------------------------------ kinds

NPC::Kind NPC::GetNPCTypeOnPlayerHP() {
    const Player* player = Player::instance.get();
    if (!player) return GetNPCTypeOfBeliever();
    // A player without a maximum counts as one at full health.
    const bool has_max = player->maxHP > 0;
    const double ratio = has_max ? double(player->hp) / double(player->maxHP) : 1.0;
    eng::print_line(eng::str("CHECKING NPC TYPE ", "random", " <= ", ratio));
    // With 3 of 10 health the ratio is 0.3, so a draw of 0.3 or more, about 70% of them, gives a
    // follower. At 0 health every draw does. Without a maximum, the short circuit skips the draw
    // altogether.
    if (has_max && double(NPCDraws::current().randf_range(0.0f, 1.0f)) >= ratio) return Kind::Follower;
    return GetNPCTypeOfBeliever();
}

NPC::Kind NPC::GetNPCTypeOfBeliever() {
    return believer_kind(level_complete(level_infos::LVL_INFO_2), level_complete(level_infos::LVL_INFO_3),
                         level_complete(level_infos::LVL_INFO_4));
}

NPC::Kind NPC::believer_kind(bool lvl_2_complete, bool lvl_3_complete, bool lvl_4_complete) {
    float chance = 0.0f;
    // The highest completed level decides, whatever the lower ones say. Only the two middle cases
    // reach the draw at the end; level 4 and no level at all return without using one.
    if (lvl_4_complete)
        return Kind::BelieverFanatic;
    else if (lvl_3_complete)
        chance = FANATIC_CHANCE_LVL_3;
    else if (lvl_2_complete)
        chance = FANATIC_CHANCE_LVL_2;
    else
        return Kind::Believer;
    return NPCDraws::current().randf_range(0.0f, 1.0f) < chance ? Kind::BelieverFanatic : Kind::Believer;
}

std::string NPC::dialogue_key(Kind kind, std::string_view moment) {
    const char* name = kind == Kind::Follower ? "follower" : kind == Kind::Believer ? "believer" : "fanatic";
    // Follower and "touched" give "dial_npc_follower_touched"; the dialogue keys must follow this
    // pattern.
    return eng::str("dial_npc_", name, "_", moment);
}

// ------------------------------------------------------------------ start and look

void NPC::_ready() {
    Pressable::_ready();
    if (force_depth_draw_always)
        if (Graphic_NPC* graphic = get_graphic()) graphic->set_no_depth_test(true);
}

void NPC::on_enter_screen() {
    TextFlowPlayerBubbles* player = get_flow_player();
    // _started makes the setup happen once, however often the character comes back on screen.
    // Without a flow player it stays false, and the character then neither changes state nor
    // reacts to presses.
    if (!player || _started || is_queued_for_deletion()) return;
    _started = true;
    // Comes before the first state, because the kind chosen here goes into the dialogue keys that
    // stand() builds.
    reset_graphics();
    auto* timer = add_new<eng::Timer>("StateTimer");
    timer->one_shot = true;
    _timer = timer;
    timer->timeout.connect(this, &NPC::on_state_timer);
    // talk() stops the timer, so the end of the speech has to move the state on as a timeout
    // would.
    player->flow_finished.connect(this, &NPC::on_state_timer);
    player->set_speaker(get_speaker());
    on_state_timer();
}

void NPC::apply_kind(Kind kind) {
    // Recorded even when there is no randomizer, since the dialogue depends on it too.
    _kind = kind;
    GraphicNPC_RegularRandomizer* randomizer = get_graphic() ? get_graphic()->get_randomizer() : nullptr;
    if (!randomizer) return;
    switch (kind) {
        case Kind::BelieverFanatic:
            randomizer->make_fanatic();
            break;
        case Kind::Believer:
            randomizer->make_believer();
            break;
        case Kind::Follower:
            randomizer->make_follower();
            break;
    }
}

void NPC::make_random_believer() {
    apply_kind(Kind::Believer);
}

void NPC::reset_graphics() {
    switch (graphic_mode) {
        case GraphicMode::RandomOnHP:
            randomize_on_player_hp();
            break;
        case GraphicMode::RandomBeliever:
            make_random_believer();
            break;
        case GraphicMode::RandomFollower:
            make_random_follower();
            break;
        case GraphicMode::Custom:
            // Bypasses apply_kind, which would show a random look of the kind; make_custom shows
            // the given frames and still records the matching type.
            _kind = custom_kind;
            if (GraphicNPC_RegularRandomizer* randomizer =
                    get_graphic() ? get_graphic()->get_randomizer() : nullptr)
                randomizer->make_custom(look_of(custom_kind), custom_spriteframes);
            break;
    }
}

// ------------------------------------------------------------------ speech

TextFlowPlayerBubbles* NPC::get_flow_player() const {
    return dynamic_cast<TextFlowPlayerBubbles*>(get_node_or_null("TextFlowPlayerBubbles"));
}

Graphic_NPC* NPC::get_graphic() const {
    return dynamic_cast<Graphic_NPC*>(get_node_or_null("NPC_Graphic_Regular"));
}

void NPC::talk(const std::string& dialogue, bool loop) {
    if (_state == NPCState::DEAD) return;
    // Whoever wants the timer to run during the speech must start it after this call, as stand()
    // does.
    stop_timer();
    if (TextFlowPlayerBubbles* player = get_flow_player()) player->start_flow(dialogue, loop);
}

TextFlowBubbleSpeaker* NPC::get_speaker() {
    // Built on the first call and kept, so the voice settings are read only then.
    if (_speaker) return _speaker.get();
    _speaker = std::make_shared<TextFlowBubbleSpeaker>(
        dynamic_cast<eng::Node3D*>(get_node_or_null("HitArea/TextFlowOffset")));
    // A forced voice wins; otherwise the speaker is given the randomizer itself rather than its
    // present type.
    if (force_custom_voice)
        _speaker->set_voice(custom_voice, custom_voice_id);
    else if (Graphic_NPC* graphic = get_graphic())
        _speaker->voice_based_on_graphic = graphic->get_randomizer();
    _speaker->bubble_started.connect(this, [this] { on_bubble(true); });
    _speaker->bubble_finished.connect(this, [this] { on_bubble(false); });
    if (!global_speaker_id.empty()) TextFlowPlayer::SET_GLOBAL_SPEAKER(_speaker.get(), global_speaker_id);
    return _speaker.get();
}

void NPC::on_bubble(bool started) {
    // Noted in every state, while the animation changes only when idle: a walking or pressed
    // character keeps its own animation, and stand() picks the right one later.
    _talking = started;
    if (_state == NPCState::IDLE) play(started ? Anim::Talk : Anim::Idle);
}

// ------------------------------------------------------------------ states

void NPC::on_state_timer() {
    // While pressed, running or dead, a late timeout or a finished speech must not put the
    // character back into idling or walking.
    if (is_queued_for_deletion() || _state == NPCState::PRESSING || _state == NPCState::PRESSED_WALK ||
        _state == NPCState::DEAD)
        return;
    stop_timer();
    // A character that may not walk uses no draw here.
    if (may_walk_when_idle && NPCDraws::current().randi() % WALK_ONE_IN == 0)
        walk();
    else
        stand();
}

void NPC::stand() {
    stop_timer();
    _state = NPCState::IDLE;
    play(_talking ? Anim::Talk : Anim::Idle);
    NPCDraws& draws = NPCDraws::current();
    if (may_talk_when_idle && !_talking && draws.randi() % TALK_ONE_IN == 0)
        talk(dialogue_key(_kind, "talk"));
    // Started last, because talk() above stops the timer. The timer may run out before the speech
    // does; the next state then begins with the bubble still open.
    start_timer(draws.randf_range(IDLE_SECONDS_MIN, IDLE_SECONDS_MAX));
}

void NPC::walk() {
    stop_timer();
    _state = NPCState::WALK;
    play(Anim::Walk);
    velocity = random_direction(WALK_SPEED);
    start_timer(NPCDraws::current().randf_range(WALK_SECONDS_MIN, WALK_SECONDS_MAX));
}

void NPC::run_away() {
    // A repeated call keeps the direction and does not restart the speech.
    if (_state == NPCState::PRESSED_WALK) return;
    stop_timer();
    talk(dialogue_key(_kind, "touched"));
    play(Anim::Press_Walk);
    velocity = random_direction(RUN_SPEED);
    // No timer is started and on_state_timer ignores this state, so neither a timeout nor the end
    // of the speech stops the run.
    _state = NPCState::PRESSED_WALK;
}

void NPC::_process(double delta) {
    if (_state == NPCState::WALK) {
        // Both draws can come out near zero, which leaves no direction to walk in; a new one is
        // drawn until it is usable.
        if (velocity.is_zero_approx()) velocity = random_direction(WALK_SPEED);
        translate(velocity * float(delta));
    } else if (_state == NPCState::PRESSED_WALK) {
        constexpr double RAD = std::numbers::pi / 180.0;
        _wiggle += WIGGLE_PHASE_PER_SECOND * delta;
        // 50 × RAD is about 0.873, so the sine's angle is about 1.873 times _wiggle and grows by
        // some 375 degrees a second: a little over one swing left and right per second.
        const double degrees = WIGGLE_DEGREES * std::sin((_wiggle + 50.0 * _wiggle * RAD) * RAD);
        // Turning about the vertical axis changes the heading only; the speed stays at RUN_SPEED
        // and the movement stays level.
        velocity = velocity.rotated(eng::Vector3(0, 1, 0), float(degrees * RAD));
        translate(velocity * float(delta));
    }
}

void NPC::stop_timer() {
    // The timer exists only after the first time on screen; before that, stopping and starting do
    // nothing.
    if (eng::Timer* timer = _timer.get()) timer->stop();
}

void NPC::start_timer(double seconds) {
    if (eng::Timer* timer = _timer.get()) timer->start(seconds);
}

void NPC::play(Anim animation) {
    if (Graphic_NPC* graphic = get_graphic()) graphic->set_animation_npc(animation);
}

// ------------------------------------------------------------------ fingers

void NPC::_start_pressing(const Player::Touch&) {
    // A further press during one under way is ignored, so the line is not spoken again. A running
    // character can be pressed again.
    if (_state == NPCState::PRESSING || _state == NPCState::DEAD || !_started) return;
    stop_timer();
    if (talks_when_pressed) talk(dialogue_key(_kind, "pressing"));
    play(Anim::Press_Idle);
    _state = NPCState::PRESSING;
}

void NPC::_end_pressing(const Player::Touch&) {
    // A character that died under the finger is no longer PRESSING, so the release cannot bring it
    // back to idling or running.
    if (_state != NPCState::PRESSING) return;
    if (Graphic_NPC* graphic = get_graphic()) NPCLooks::squash_released(*graphic);
    if (back_to_idle_after_pressed)
        stand();
    else
        run_away();
}

// ------------------------------------------------------------------ death and leaving

void NPC::_on_health_dead(Health*) {
    if (is_queued_for_deletion()) return;
    // A character that was never on screen goes at once, with no sound or animation. DEAD is set
    // first, so nothing treats it as alive until it is freed.
    if (!_started) {
        _state = NPCState::DEAD;
        queue_free();
        return;
    }
    if (_state == NPCState::DEAD) return;
    if (auto* sound = dynamic_cast<eng::SoundEmitter3D*>(get_node_or_null("SFX Die"))) sound->post_event();
    // The speech is ended before the timer, animation and state are settled: should its end call
    // back into on_bubble or on_state_timer, the lines below override what they set.
    if (TextFlowPlayerBubbles* player = get_flow_player()) player->kill_flow();
    _talking = false;
    stop_timer();
    play(Anim::Hit);
    _state = NPCState::DEAD;
    // Without its areas the body takes no more presses or hits while the hit animation plays. The
    // health that is reporting the death sits below HitArea, so the areas are queued for freeing
    // rather than deleted in the middle of its signal.
    for (const char* area : {"PressArea", "HitArea"})
        if (eng::Node* node = get_node_or_null(area)) node->queue_free();
    eng::start(free_after_hit());
}

eng::Coro<> NPC::free_after_hit() {
    // Without a graphic there is nothing to wait for, and the node is queued for freeing right
    // away.
    if (Graphic_NPC* graphic = get_graphic()) co_await graphic->animation_finished;
    queue_free();
}

void NPC::_exit_tree() {
    Pressable::_exit_tree();
    // What remains is a started character taken out of the tree without being freed: its speech
    // and its timer must not go on.
    if (!_started || is_queued_for_deletion() || is_being_freed()) return;
    if (TextFlowPlayerBubbles* player = get_flow_player()) player->kill_flow();
    stop_timer();
}

// ------------------------------------------------------------------ scene

void NPC::_connect_scene() {
    // Each child is optional; a missing one only leaves its own connection out.
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("PressArea"))) pressable_area = area;
    if (auto* notifier = dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("ScreenNotifier")))
        notifier->screen_entered.connect(this, &NPC::on_enter_screen);
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("HitArea/Health")))
        health->dead.connect(this, &NPC::_on_health_dead);
}

namespace {

// The names given here are the ones the methods above look up. A renamed child is not reported:
// the lookup gives null and its feature stops working.
std::unique_ptr<eng::Node> build_npc() {
    auto npc = std::make_unique<NPC>();
    npc->set_name("NPC");
    npc->add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    NPCLooks::add_crowd_graphic(*npc);
    auto* die = npc->add_new<eng::SoundEmitter3D>("SFX Die");
    die->event = std::make_shared<eng::SoundEvent>("PLAY_NPC_DEATH");
    NPCLooks::add_crowd_area(*npc, "PressArea");
    eng::Area3D* hit = NPCLooks::add_crowd_area(*npc, "HitArea");
    // The offset is relative to HitArea, not to the character's own origin, and get_speaker finds
    // it by the path "HitArea/TextFlowOffset".
    hit->add_new<eng::Node3D>("TextFlowOffset")
        ->set_position(eng::Vector3(0, NPCLooks::BUBBLE_HEIGHT - NPCLooks::HEIGHT / 2, 0));
    hit->add_new<Health>("Health");
    NPCLooks::add_crowd_notifier(*npc, "ScreenNotifier");
    return npc;
}

const eng::SceneRegistration registration{NPC::SCENE_PATH, build_npc};

}  // namespace
