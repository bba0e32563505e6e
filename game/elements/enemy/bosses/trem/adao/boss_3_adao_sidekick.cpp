/*
 * Runs a scripted scene as one coroutine: converse() waits, plays the first dialogue, switches the
 * phone off, plays the second dialogue and hands over to run(), which frees the node. Beside that
 * sequence, signals do the small work: dialogue lines swap the idle and speech animations, and a
 * change to the phone animation posts its sound. The two meet in the sprite's current animation,
 * which decides whether a swap may happen. build_scene() creates the child nodes under the names
 * that the getters look up.
 */
#include "game/elements/enemy/bosses/trem/adao/boss_3_adao_sidekick.h"

#include <cstdint>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/bosses/trem/adao/adao_sprite.h"
#include "game/modules/text_flow/quick_dialogue.h"

namespace {

// Waits as asked; no wait at all for 0, so that a conversation with no pauses runs straight through.
eng::Coro<> pause(double seconds) {
    // A negative time skips the wait as well.
    if (seconds > 0.0) co_await eng::seconds(seconds, {.process_always = false});
}

}  // namespace

// Looked up anew on each call; a missing node or one of another type gives null, which the callers
// test for.
eng::AnimatedSprite3D* Boss_Trem_AdaoSidekick::get_sprite() const {
    return dynamic_cast<eng::AnimatedSprite3D*>(get_node_or_null("AnimatedSprite3D_CorrectSize"));
}

QuickDialogue* Boss_Trem_AdaoSidekick::get_dialogue(bool second) const {
    return dynamic_cast<QuickDialogue*>(
        get_node_or_null(second ? "QuickDialogue-Run" : "QuickDialogue-Idle"));
}

void Boss_Trem_AdaoSidekick::_connect_scene() {
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>(false))
        notifier->screen_exited.connect(this, &Boss_Trem_AdaoSidekick::_on_screen_exited);
}

void Boss_Trem_AdaoSidekick::_ready() {
    eng::AnimatedSprite3D* sprite = get_sprite();
    if (!sprite) return;
    // Connected before the first play, so that this change already reaches the handler that posts
    // the phone sound.
    sprite->animation_changed.connect(this, &Boss_Trem_AdaoSidekick::on_animation_changed);
    adao_sprite::play(*sprite, first_idle);
    bind_speech(get_dialogue(false), first_idle, first_speech);
    bind_speech(get_dialogue(true), second_idle, second_speech);
}

// Going back from the speech to the idle animation after a line counts as a change too, so with
// "idle_phone" as first_idle the sound is posted again then.
void Boss_Trem_AdaoSidekick::on_animation_changed() {
    const eng::AnimatedSprite3D* sprite = get_sprite();
    if (!sprite || sprite->get_animation() != sfx_phone_animation) return;
    if (eng::SoundEmitter3D* sound = sfx_phone.get()) sound->post_event();
}

// A change happens only from the animation it starts from, so a dialogue never overrides another pose.
void Boss_Trem_AdaoSidekick::bind_speech(QuickDialogue* dialogue, const std::string& idle,
                                         const std::string& speech) {
    if (!dialogue) return;
    const auto swap = [this](const std::string& from, const std::string& to) {
        eng::AnimatedSprite3D* sprite = get_sprite();
        if (sprite && sprite->get_animation() == from) adao_sprite::play(*sprite, to);
    };
    // The names are copied into the handlers, so changing the fields after _ready() has no effect
    // on them. A line that starts during "run" finds neither idle name and leaves the sprite
    // alone.
    dialogue->speech_start.connect(this, [swap, idle, speech] { swap(idle, speech); });
    dialogue->speech_end.connect(this, [swap, idle, speech] { swap(speech, idle); });
}

// Ends with the flow, whether it finished or was stopped from outside.
eng::Coro<> Boss_Trem_AdaoSidekick::talk(QuickDialogue* dialogue) {
    if (!dialogue) co_return;
    auto stopped = std::make_shared<bool>(false);
    // Connected before the start, so that a flow which stops at once is not missed and the loop
    // below can end.
    const std::uint64_t id = dialogue->flow_stopped.connect(
        this, [stopped] { *stopped = true; }, eng::ConnectFlags::OneShot);
    dialogue->start_dialogue();
    while (!*stopped) co_await eng::next_frame();
    dialogue->flow_stopped.disconnect(id);
}

// A missing dialogue or sprite skips its own step, but the signals are still emitted and the run
// still follows.
eng::Coro<> Boss_Trem_AdaoSidekick::converse() {
    co_await pause(time_before_talk);
    co_await talk(get_dialogue(false));
    talked_to_zur.emit();
    co_await pause(time_before_animation);
    if (eng::AnimatedSprite3D* sprite = get_sprite()) {
        if (eng::SoundEmitter3D* sound = sfx_phone_shutdown.get()) sound->post_event();
        co_await adao_sprite::play_one_cycle(*sprite, first_to_second);
        // The second dialogue swaps to its speech animation only from second_idle, so this has to
        // be playing before that talk begins.
        adao_sprite::play(*sprite, second_idle);
    }
    co_await pause(time_between_talks);
    co_await talk(get_dialogue(true));
    talked_to_god.emit();
    co_await pause(time_after_talk);
    co_await run();
}

eng::Coro<> Boss_Trem_AdaoSidekick::run() {
    // run() can be called without converse(), so a dialogue may still be open here.
    for (const bool second : {false, true})
        if (QuickDialogue* dialogue = get_dialogue(second)) dialogue->stop_dialogue();
    // Connected before "pre_run", so an exit during the wind-up counts too. One shot keeps
    // ran_away to a single emission; if he is still in view when the tween ends, it is not
    // emitted.
    const std::uint64_t away_id = exited_screen.connect(
        this, [this] { ran_away.emit(); }, eng::ConnectFlags::OneShot);
    if (eng::AnimatedSprite3D* sprite = get_sprite()) {
        co_await adao_sprite::play_one_cycle(*sprite, "pre_run");
        adao_sprite::play(*sprite, "run");
    }
    auto away = create_tween();
    // The target is taken from where he stands after "pre_run". The quadratic ease in starts
    // slowly: halfway through the time he has covered a quarter of the way, 2 of 8 units.
    away->tween_property(this, eng::prop::position, get_position() + eng::Vector3(RUN_DISTANCE, 0.0f, 0.0f),
                         run_duration)
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::In);
    co_await away->finished;
    // Freed in view, his notifier still reports an exit: that is no running away.
    exited_screen.disconnect(away_id);
    queue_free();
}

// ---------------------------------------------------------------- the scene

namespace {

const eng::Vector3 BUBBLE_AT(0.0f, 1.9f, 0.0f);
const eng::AABB BOX(eng::Vector3(-0.6f, 0.0f, -0.3f), eng::Vector3(1.2f, 1.6f, 0.6f));

QuickDialogue* add_dialogue(eng::Node3D& adao, const char* name, const char* key, eng::Node3D* followee) {
    auto* dialogue = adao.add_new<QuickDialogue>(name);
    dialogue->dialogue_id = key;
    // Keeps the dialogue waiting until talk() starts it.
    dialogue->needs_call = true;
    dialogue->voice = SpeakerVoice::Adao;
    dialogue->speakers_followee = {followee};
    return dialogue;
}

// The parent owns the emitter; the caller keeps the returned pointer just as a weak reference.
eng::SoundEmitter3D* add_sound(eng::Node& parent, const char* name, const char* event) {
    auto* emitter = parent.add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

std::unique_ptr<eng::Node> build_scene() {
    auto adao = std::make_unique<Boss_Trem_AdaoSidekick>();
    adao->set_name("boss_3_adao_sidekick");
    // On his phone at first, then it goes back in his pocket.
    adao->first_idle = "idle_phone";
    adao_sprite::dress(*adao->add_new<eng::AnimatedSprite3D>("AnimatedSprite3D_CorrectSize"));
    // The bubbles' speaker: its name is the speaker id the flows hand lines to.
    auto* speaker = adao->add_new<eng::Node3D>("adao");
    speaker->set_position(BUBBLE_AT);
    add_dialogue(*adao, "QuickDialogue-Idle", "dial_lvl3_boss_adao_intro", speaker);
    add_dialogue(*adao, "QuickDialogue-Run", "dial_lvl3_boss_adao_run", speaker);
    adao->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D")->set_aabb(BOX);
    adao->sfx_phone = add_sound(*adao, "SFX_Phone", "PLAY_BOSS_LV3_ANIM_FIRSTPHASE_PHONE");
    adao->sfx_phone_shutdown = add_sound(*adao, "SFX_PhoneShutdown", "PLAY_BOSS_LV3_ANIM_FIRSTPHASE_PHONE");
    return adao;
}

const eng::SceneRegistration registration{Boss_Trem_AdaoSidekick::SCENE_PATH, build_scene};

}  // namespace
