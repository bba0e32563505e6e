/*
 * Animates the boss's body by turning calls about the fight into tilt, shake, cap tweens and
 * orders to the lamps, doors, screens and cabin sprite. Hits and the constant shake only store
 * numbers in the run state; _process() applies them to the tumbler and shaker on each frame and
 * lets them fade. Timed sequences run as coroutines, and the cap has one tween for its angle and
 * one for its height. Parts are held through weak references and checked before use, so a body
 * lacking some of them still works with the rest.
 */
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito.h"

#include <algorithm>
#include <cmath>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp_graphic.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_nando_e_nene.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_ornament.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_screen.h"
#include "game/elements/enemy/bosses/pirulito/graphic_column_door_sound.h"
#include "game/systems/math/transform_utils.h"

namespace {

constexpr float PI = 3.14159265f;
// This is -72 degrees; CAP_CLOSE_OVERSHOOT below is 4.5 degrees to the other side of the closed
// position.
constexpr float CAP_OPEN_ANGLE = -0.4f * PI;
constexpr float CAP_OPEN_HEIGHT = 1.75f;
constexpr float CAP_CLOSE_OVERSHOOT = 0.025f * PI;
constexpr float TILT_RETURN = 500.0f;
constexpr float SIDE_WEIGHT = 30.0f;
constexpr float HIT_SHAKE = 3.0f;
constexpr float SHAKE_FALL = 16.0f;
constexpr float SHAKE_DISTANCE = 0.06f;
const eng::Vector3 TUMBLE_CORNER(5.0f, 0.0f, 5.0f);

}  // namespace

std::vector<Boss_Pirulito_Lamp_Graphic*> Graphic_Boss_Pirulito::lamps() const {
    std::vector<Boss_Pirulito_Lamp_Graphic*> all;
    // A front lamp counts only if both the lamp and its graphic exist, while the back ones are
    // held directly as graphics. The result can therefore have fewer than four entries, but it has
    // no null ones.
    for (const eng::Weak<Boss_Pirulito_Lamp>& lamp : {lamp_left, lamp_right})
        if (const Boss_Pirulito_Lamp* l = lamp.get(); l && l->lamp_graphic.get())
            all.push_back(l->lamp_graphic.get());
    for (const eng::Weak<Boss_Pirulito_Lamp_Graphic>& lamp : {lamp_back_left, lamp_back_right})
        if (lamp.get()) all.push_back(lamp.get());
    return all;
}

eng::Node3D* Graphic_Boss_Pirulito::shot_left_origin() const {
    Graphic_Column_Door_Sound* door = column_sound_left.get();
    return door ? door->get_aim_position() : nullptr;
}

eng::Node3D* Graphic_Boss_Pirulito::shot_right_origin() const {
    Graphic_Column_Door_Sound* door = column_sound_right.get();
    return door ? door->get_aim_position() : nullptr;
}

void Graphic_Boss_Pirulito::_ready() {
    if (Boss_Pirulito_Lamp* lamp = lamp_left.get()) lamp->set_thunder_target(lamp_target_left.get());
    if (Boss_Pirulito_Lamp* lamp = lamp_right.get()) lamp->set_thunder_target(lamp_target_right.get());
}

void Graphic_Boss_Pirulito::_process(double delta) {
    const float dt = float(delta);
    // The velocity is computed afresh from the tilt instead of accumulating, so the top eases back
    // without swinging past upright at ordinary frame times. With dt = 1/60, a tilt of 1 loses 500
    // / 3600 = 0.139 and becomes about 0.861.
    _run->tilt_velocity = -_run->tilt * TILT_RETURN * dt;
    _run->tilt += _run->tilt_velocity * dt;
    if (eng::Node3D* t = tumbler.get())
        TransformUtils::tumble_rect(t, _run->tilt_direction * (_run->tilt * 0.5f), TUMBLE_CORNER,
                                    eng::Vector3::UP);
    // Only the hit shake fades: 3 / 16 gives about 0.19 s until it is still. The constant force is
    // added in get_shake_force() and stays until feedback_shake(false).
    _run->shake_force = std::max(0.0f, _run->shake_force - SHAKE_FALL * dt);
    if (eng::Node3D* s = shaker.get())
        TransformUtils::tremble(s, eng::Vector3(1.0f, 0.0f, 1.0f) * (get_shake_force() * SHAKE_DISTANCE));
}

eng::Coro<> Graphic_Boss_Pirulito::set_lights(bool on) {
    std::vector<Boss_Pirulito_Lamp_Graphic*> left = lamps();
    // The sequence lasts many frames, and a lamp may be freed during one of the waits. Weak
    // references let the loop skip such a lamp where the raw pointers from lamps() would dangle.
    std::vector<eng::Weak<Boss_Pirulito_Lamp_Graphic>> pending(left.begin(), left.end());
    while (!pending.empty()) {
        // The loop condition guarantees at least one entry, so the upper bound is never negative.
        // Erasing the chosen entry means that no lamp is switched twice.
        const std::size_t at = std::size_t(eng::randi_range(0, int(pending.size()) - 1));
        if (Boss_Pirulito_Lamp_Graphic* lamp = pending[at].get()) lamp->set_on(on);
        pending.erase(pending.begin() + std::ptrdiff_t(at));
        // The wait also follows the last lamp, so four lamps take 0.4 to 1 s in total before the
        // coroutine ends.
        co_await eng::seconds(0.1 + eng::randf() * 0.15);
    }
}

void Graphic_Boss_Pirulito::set_open(bool open) {
    eng::Node3D* cap = cap_base_2.get();
    if (!cap) return;
    // A cap still moving from an earlier call must be released first, otherwise old and new tweens
    // would pull the same angle and height in different directions.
    if (_run->cap_rotation) _run->cap_rotation->kill();
    if (_run->cap_height) _run->cap_height->kill();
    _run->cap_rotation = create_tween();
    _run->cap_height = create_tween();
    if (open) {
        _run->cap_rotation->tween_property(cap, eng::prop::rotation_x, CAP_OPEN_ANGLE, 1.0)
            .set_trans(eng::Trans::Bounce)
            .set_ease(eng::Ease::Out);
        _run->cap_height->tween_property(cap, eng::prop::position_y, CAP_OPEN_HEIGHT, 1.0)
            .set_trans(eng::Trans::Bounce)
            .set_ease(eng::Ease::Out);
        eng::start(show_screens());
        return;
    }
    // An already closed cap must not run the closing motion, which would swing it through the
    // overshoot. The exact comparison with zero fits because closing ends on exactly 0.
    if (cap->get_rotation().x == 0.0f) return;
    // Closing falls slightly past zero and then settles back. The two steps take 0.55 + 0.25 = 0.8
    // s, the same as the height tween, so angle and height finish together.
    _run->cap_rotation->tween_property(cap, eng::prop::rotation_x, CAP_CLOSE_OVERSHOOT, 0.55)
        .set_trans(eng::Trans::Circ)
        .set_ease(eng::Ease::In);
    _run->cap_rotation->tween_property(cap, eng::prop::rotation_x, 0.0f, 0.25)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::Out);
    _run->cap_height->tween_property(cap, eng::prop::position_y, 0.0f, 0.8)
        .set_trans(eng::Trans::Sine)
        .set_ease(eng::Ease::Out);
}

eng::Coro<> Graphic_Boss_Pirulito::show_screens() {
    // The left screen appears 1 to 2 s after opening, once the 1 s cap motion is over, and the
    // right one up to a second after the left.
    co_await eng::seconds(1.0 + eng::randf());
    if (Graphic_Boss_Pirulito_Screen* screen = screen_left.get()) screen->set_show(true);
    co_await eng::seconds(eng::randf());
    if (Graphic_Boss_Pirulito_Screen* screen = screen_right.get()) screen->set_show(true);
}

void Graphic_Boss_Pirulito::set_open_sound(bool open) {
    for (const eng::Weak<Graphic_Column_Door_Sound>& door : {column_sound_left, column_sound_right})
        if (Graphic_Column_Door_Sound* d = door.get()) d->set_open(open);
}

void Graphic_Boss_Pirulito::set_open_sound_central(bool open) {
    // Only opening is passed on; a call with false is ignored, as the ornament has no way to
    // close.
    if (Graphic_Boss_Pirulito_Ornament* o = ornament.get(); o && open) o->set_open();
}

void Graphic_Boss_Pirulito::set_vulnerable(bool vulnerable) {
    if (eng::AccessibilityHighContrastObject* contrast = high_contrast_base.get())
        contrast->change_group(vulnerable ? "neutral" : "danger");
}

void Graphic_Boss_Pirulito::feedback_get_shot(const eng::Node3D* origin) {
    eng::Vector3 direction;
    if (origin) {
        direction = get_global_position() - origin->get_global_position();
        // Weighting x before normalising makes even a small sideways offset dominate. An offset of
        // (1, 0, -10) becomes (30, 0, -10), which normalises to about (0.95, 0, -0.32).
        direction.x *= SIDE_WEIGHT;
        // A shot from the boss's own position gives no direction, and normalising a zero vector
        // would divide by zero.
        direction = direction.is_zero_approx() ? eng::Vector3() : direction.normalized();
    }
    _run->tilt_direction = direction;
    // Tilt and shake are set, not added, so rapid hits restart the motion without building up.
    // Without an origin the direction is zero, which cancels the tilt in _process() while the
    // shake still runs.
    _run->tilt = 1.0f;
    _run->shake_force = HIT_SHAKE;
    for (const eng::Weak<Graphic_Boss_Pirulito_Screen>& screen : {screen_left, screen_right})
        if (Graphic_Boss_Pirulito_Screen* s = screen.get()) s->nando_damage(1.0);
}

void Graphic_Boss_Pirulito::feedback_shake(bool on) {
    _run->constant_shake_force = on ? HIT_SHAKE : 0.0f;
}

void Graphic_Boss_Pirulito::explode_tvs() {
    for (const eng::Weak<Graphic_Boss_Pirulito_Screen>& screen : {screen_left, screen_right})
        if (Graphic_Boss_Pirulito_Screen* s = screen.get()) s->explode_tv();
}

void Graphic_Boss_Pirulito::hide_main_graphic() {
    for (eng::Node3D* part : {tumbler.get(), base.get()})
        if (part) part->hide();
}

void Graphic_Boss_Pirulito::destroy() {
    // Unlike hide_main_graphic(), this does not hide the tumbler itself, only the cap and the
    // base.
    for (eng::Node3D* part : {cap_base_2.get(), base.get()})
        if (part) part->hide();
    if (Graphic_Boss_Pirulito_NandoENene* sprite = nando_e_nene()) sprite->finish();
}
