/*
 * Works out one state each frame from flags and position, and acts mainly when that state changes.
 * The jump and push coroutines set the flags and move him by a shared tween, while the crawl back
 * is done directly in the frame update. Starting a jump or a push replaces the tween, so each
 * coroutine checks after its wait whether it is still the latest.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"

#include <string>

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "game/modules/text_flow/text_flow_bubble_speaker.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/score/score_giver.h"

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
constexpr float JUMP_HEIGHT = 5.0f;
constexpr double JUMP_SECONDS = 0.65;
constexpr float HOP_HEIGHT = 0.5f;
constexpr double HOP_SECONDS = 0.35;
constexpr float PUSH_PER_DAMAGE = 0.5f;
constexpr float PUSH_HEIGHT = 0.15f;
constexpr double PUSH_SECONDS_PER_DAMAGE = 0.15;
constexpr double HURT_SECONDS = 1.25;
const char* const HURTS[] = {"pirulito_nando_hurt2", "pirulito_nando_hurt1"};

}  // namespace

void Boss_Pirulito_Nando_Sidekick::_connect_scene() {
    if (Health* health = Health::FindHealth(this, true, true))
        health->hit.connect(this, &Boss_Pirulito_Nando_Sidekick::on_health_hit);
}

void Boss_Pirulito_Nando_Sidekick::_ready() {
    // The run state owns the speaker because the bubble player is handed only a raw pointer.
    _run->speaker =
        std::make_shared<TextFlowBubbleSpeaker>(bubble_origin.get(), eng::Vector3(), SpeakerVoice::Nando);
    if (TextFlowPlayerBubbles* player = flow.get()) player->set_speaker(_run->speaker.get());
}

void Boss_Pirulito_Nando_Sidekick::play(std::string_view animation) {
    if (eng::AnimatedSprite3D* s = sprite.get()) s->play(animation);
}

Boss_Pirulito_Nando_Sidekick::State Boss_Pirulito_Nando_Sidekick::work_out_state() const {
    // The order is the priority: a hit during the crawl shows as Hurt, and the losing state waits
    // until he is neither hurt, jumping nor short of his place.
    if (_run->is_hurt) return State::Hurt;
    if (_run->is_jumping) return State::Jumping;
    // Only z tells whether he is in place. This relies on `hit_direction` having a negative z, so
    // that a push lowers z and the crawl raises it.
    if (get_global_position().z < _run->jump_target.z) return State::Moving;
    if (_run->finished) return State::Finished;
    return State::Idle;
}

void Boss_Pirulito_Nando_Sidekick::_process(double delta) {
    const State state = work_out_state();
    if (state == State::Moving)
        set_global_position(get_global_position() -
                            hit_direction.normalized() * (CRAWL_SPEED * float(delta)));
    const State previous = _run->state;
    // `state_known` makes the first frame count as a change even when he starts in Idle, the
    // default state, so his animation still starts.
    if (_run->state_known && state == previous) return;
    _run->state = state;
    _run->state_known = true;
    if (state == State::Moving) play("pirulito_nando_back");
    if (state == State::Finished) play("nando_losing_idle");
    if (state == State::Idle) play("pirulito_nando_cry");
    // Only the end of a crawl gets past here; reaching Idle from a jump brings no line and no
    // score.
    if (previous != State::Moving || state != State::Idle) return;
    if (TextFlowPlayerBubbles* player = flow.get()) player->start_flow(std::string(DIAL_AFTER_CRAWL));
    if (ScoreGiver* giver = score_giver.get(); giver && !giver->has_given()) giver->give_score();
}

void Boss_Pirulito_Nando_Sidekick::kill_tween() {
    if (_run->tween) _run->tween->kill();
    _run->tween = create_tween();
}

eng::Coro<> Boss_Pirulito_Nando_Sidekick::jump(eng::Vector3 from, eng::Vector3 to) {
    if (TextFlowPlayerBubbles* player = flow.get()) player->start_flow(std::string(DIAL_START));
    set_global_position(from);
    _run->jump_target = to;
    kill_tween();
    _run->is_jumping = true;
    play("pirulito_nando_fly");
    std::shared_ptr<eng::Tween> tween = _run->tween;
    TransformUtils::tween_jump_global(this, *tween, to, UP * JUMP_HEIGHT, JUMP_SECONDS)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::OutIn);
    co_await tween->finished;
    // A different tween means another move has taken over, and this jump must not go on to its
    // hop.
    if (tween != _run->tween) co_return;
    play("pirulito_nando_fly2");
    kill_tween();
    TransformUtils::tween_jump_global(this, *_run->tween, to, UP * HOP_HEIGHT, HOP_SECONDS)
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::OutIn);
    // Cleared without waiting for the hop, so a hit during the hop already counts and its push
    // replaces the hop's tween.
    _run->is_jumping = false;
}

void Boss_Pirulito_Nando_Sidekick::on_health_hit(const Health::DamagePtr& damage, Health*) {
    if (_run->is_jumping || !damage) return;
    // An amount of 6 becomes 2 points: a push of 1 unit lasting 0.3 s, then 1.25 s more of being
    // hurt.
    eng::start(arreda(damage->amount / 3.0f));
}

eng::Coro<> Boss_Pirulito_Nando_Sidekick::arreda(float damage) {
    play(HURTS[_run->hurts++ % 2]);
    kill_tween();
    // Each push takes a new number. An older routine that wakes to a higher count leaves `is_hurt`
    // alone, so repeated hits keep him hurt until the last one has run out.
    const int push = ++_run->pushes;
    _run->is_hurt = true;
    const eng::Vector3 to = get_global_position() + hit_direction.normalized() * (PUSH_PER_DAMAGE * damage);
    std::shared_ptr<eng::Tween> tween = _run->tween;
    TransformUtils::tween_jump_global(this, *tween, to, UP * PUSH_HEIGHT, PUSH_SECONDS_PER_DAMAGE * damage)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::Out);
    co_await tween->finished;
    if (push != _run->pushes) co_return;
    co_await eng::seconds(HURT_SECONDS);
    if (push != _run->pushes) co_return;
    _run->is_hurt = false;
}
