/*
 * Drives a carried altar's body with tweens and matches the character's walking rate to the
 * distance the body really covers. The movement calls tween either `position` or an offset along a
 * path, once `check_velocity` has refused speeds that give no usable duration. The walk animation
 * knows nothing of the tweens: it compares the body's position from frame to frame. The screen
 * handlers and `_exit_tree` maintain `visible_altars`, a list shared by the class, which the
 * static lookups filter by id or open state.
 */
#include "game/elements/powerups/altar/altar_tweenable.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/curve_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"

std::vector<eng::Weak<AltarTweenable>> AltarTweenable::visible_altars;

namespace {

bool same_id(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
    // The casts keep negative char values out of std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The visible altars that still exist and pass `keep`.
template <class Keep>
std::vector<AltarTweenable*> visible_where(Keep keep) {
    std::vector<AltarTweenable*> found;
    for (const eng::Weak<AltarTweenable>& weak : AltarTweenable::visible_altars)
        if (AltarTweenable* altar = weak.get(); altar && keep(*altar)) found.push_back(altar);
    return found;
}

}  // namespace

void AltarTweenable::_ready() {
    Altar::_ready();
    if (Graphic_NPC* npc = get_npc()) npc->play_animation(npc->anim_walk);
    // Seeds the position so that the first frame does not measure a step from the origin.
    if (const eng::CharacterBody3D* body = get_body()) _last_position = body->get_global_position();
}

void AltarTweenable::_process(double) {
    const eng::CharacterBody3D* body = get_body();
    if (!body) return;
    const eng::Vector3 now = body->get_global_position();
    const float moved = (now - _last_position).length();
    _last_position = now;
    // A body at rest still walks at half rate. At 6 units per second and 60 frames per second it
    // moves 0.1 a frame, and the default multiplier gives 0.5 + 0.5 * 0.1 * 10 = 1.0.
    if (Graphic_NPC* npc = get_npc())
        npc->set_animation_speed(0.5 + 0.5 * moved * npc_velocity_to_animation_multiplier);
}

void AltarTweenable::_exit_tree() {
    forget_visible();
    Altar::_exit_tree();
}

bool AltarTweenable::check_velocity(float velocity) const {
    // NaN fails this test as well as zero and negatives; callers divide by the value.
    if (velocity > 0.0f) return true;
    eng::push_error(eng::str("[ALTAR] ", get_name(), " cannot move at velocity ", velocity, ": it stays"));
    return false;
}

std::shared_ptr<eng::Tween> AltarTweenable::keep_moving(eng::Vector3 direction, float velocity,
                                                        float distance_loop, eng::Trans trans,
                                                        eng::Ease ease) {
    eng::CharacterBody3D* body = get_body();
    if (!body || !check_velocity(velocity)) return nullptr;
    auto tween = create_tween();
    tween->set_loops(0);
    tween
        ->tween_property(body, eng::prop::position, direction.normalized() * distance_loop,
                         distance_loop / velocity)
        .as_relative()
        .set_trans(trans)
        .set_ease(ease);
    return tween;
}

eng::PropertyTweener<eng::Node3D, eng::Vector3>* AltarTweenable::tween_distance(
    const std::shared_ptr<eng::Tween>&, eng::Vector3 distance, float velocity) {
    eng::CharacterBody3D* body = get_body();
    if (!body || !check_velocity(velocity)) return nullptr;
    // The duration comes from the straight length: (3, 4, 0) at velocity 2 takes 5 / 2 = 2.5
    // seconds.
    return &create_tween()
                ->tween_property(body, eng::prop::position, distance, distance.length() / velocity)
                .as_relative();
}

std::shared_ptr<eng::Tween> AltarTweenable::tween_path(eng::Path3D* path, float velocity, Style style,
                                                       eng::Trans trans, eng::Ease ease) {
    if (!path || !path->get_curve()) {
        eng::push_error(eng::str("[ALTAR] ", get_name(), " has no path to follow"));
        return nullptr;
    }
    if (!get_body() || !check_velocity(velocity)) return nullptr;
    const float length = path->get_curve()->get_baked_length();
    const double seconds = length / velocity;
    const eng::Weak<eng::Path3D> followed(path);
    // The path is held weakly, so one freed in mid-run leaves the body where it is instead of
    // being read after its death.
    const auto place = eng::Callable<void(float)>::bind(
        this, [this, followed](float offset) { place_on_path(followed, offset); }, "place_on_path");
    auto tween = create_tween();
    tween->tween_method(place, 0.0f, length, seconds).set_trans(trans).set_ease(ease);
    // Steps of a tween run one after another, so the way back doubles the time: 20 units at
    // velocity 4 take 5 seconds out and 5 back.
    if (style == Style::PING_PONG)
        tween->tween_method(place, length, 0.0f, seconds).set_trans(trans).set_ease(ease);
    return tween;
}

void AltarTweenable::place_on_path(eng::Weak<eng::Path3D> path, float offset) const {
    const eng::Path3D* followed = path.get();
    eng::CharacterBody3D* body = get_body();
    if (!followed || !body) return;
    // The sample is in the path's own space; multiplying by the path's global transform lets a
    // moving path carry the body along.
    body->set_global_transform(followed->get_global_transform() *
                               followed->get_curve()->sample_baked_with_rotation(offset, true));
}

void AltarTweenable::_on_screen_entered() {
    entered_screen = true;
    // Drops an earlier entry first, so that a repeated entry signal cannot list the altar twice.
    forget_visible();
    visible_altars.emplace_back(this);
}

void AltarTweenable::_on_screen_exited() {
    forget_visible();
    if (queue_free_on_out_of_screen) queue_free();
}

void AltarTweenable::forget_visible() {
    std::erase_if(visible_altars, [this](const eng::Weak<AltarTweenable>& weak) {
        // Entries of altars that no longer exist are swept out on the same pass.
        return weak.get() == this || weak.get() == nullptr;
    });
}

std::vector<AltarTweenable*> AltarTweenable::get_altars_by_id(std::string_view id) {
    return visible_where([id](const AltarTweenable& altar) { return same_id(altar.id, id); });
}

void AltarTweenable::close_all_altars_with_id(std::string_view id) {
    for (AltarTweenable* altar : get_altars_by_id(id)) altar->close(0);
}

AltarTweenable* AltarTweenable::get_random_unopened_altar() {
    const std::vector<AltarTweenable*> unopened = get_random_unopened_altars(1);
    return unopened.empty() ? nullptr : unopened.front();
}

std::vector<AltarTweenable*> AltarTweenable::get_random_unopened_altars(int amount) {
    std::vector<AltarTweenable*> unopened =
        visible_where([](const AltarTweenable& altar) { return !altar.is_open(); });
    // Shuffling before the cut makes the survivors a random choice, not the ones that came on
    // screen first. A negative amount counts as 0 and yields an empty list.
    eng::global_rng().shuffle(unopened);
    if (int(unopened.size()) > std::max(amount, 0)) unopened.resize(std::size_t(std::max(amount, 0)));
    return unopened;
}
