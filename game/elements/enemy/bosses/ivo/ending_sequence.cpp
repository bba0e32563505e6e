/*
 * Plays the ending as one coroutine on a fixed timetable: a white flash that clears over the map,
 * a shake, explosions, then a fade to dark. The early steps share one parallel tween, while the
 * later ones wait behind co_await. The parts are held by weak references, and a step is skipped
 * when its part is gone.
 */
#include "game/elements/enemy/bosses/ivo/ending_sequence.h"

#include "engine/anim/tween.h"
#include "engine/coro/await_frame.h"
#include "engine/input/input.h"
#include "engine/math/easing.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/spawn_area.h"

namespace {

const eng::Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const eng::Color DARK(0.1f, 0.1f, 0.1f, 1.0f);
// Same tone as DARK with alpha 0, so the late fade changes only the opacity.
const eng::Color DARK_CLEAR(0.1f, 0.1f, 0.1f, 0.0f);
// The map drops in from a little low and twice its size.
constexpr float MAP_DROP = -0.2f;
constexpr float MAP_GROWTH = 2.0f;
constexpr double MAP_SECONDS = 1.0;
constexpr double WHITE_FADE_SECONDS = 0.5;
// The shake builds up from 2 s to 3 s.
constexpr double SHAKE_FROM = 2.0;
constexpr double SHAKE_SECONDS = 1.0;
// Explosions from 3 s: a short burst, then a long one over and over.
constexpr double EXPLOSIONS_AT = 3.0;
constexpr int FIRST_BURST = 20;
constexpr double FIRST_BURST_SECONDS = 1.5;
constexpr int SECOND_BURST = 100;
constexpr double SECOND_BURST_SECONDS = 6.0;
// The dark from 5.5 s to 9 s.
constexpr double DARK_FROM = 5.5;
constexpr double DARK_SECONDS = 3.5;

}  // namespace

void EndingSequence::_ready() {
    hide();
}

void EndingSequence::_process(double) {
    // A developer shortcut straight from the keyboard, in every build.
    if (!in_sequence && eng::Input::is_key_pressed(eng::Key::Num7)) eng::start(ending_sequence());
}

eng::Coro<> EndingSequence::ending_sequence() {
    // Set before the first wait, which keeps the shortcut in _process from starting a second run.
    in_sequence = true;
    show();
    if (HUD* hud = HUD::instance.get()) hud->deactivate_all_over_screen();
    eng::ColorRect* cover = black_screen_over.get();
    if (cover) {
        cover->show();
        cover->set_color(WHITE);
    }
    if (Node3DShaker* shaker = ending_shake.get()) shaker->set_shake_amplitude_ratio(0.0f);

    auto tween = create_tween();
    // Without this the steps would run one after another, and the shake's delay would count from
    // the end of the fade.
    tween->set_parallel();
    if (eng::Sprite3D* map = ending_map.get()) {
        eng::Vector3 low = map->get_position();
        low.y = MAP_DROP;
        map->set_position(low);
        // The scale found here is the goal: a map scaled 1.5 starts at 3 and shrinks back.
        const eng::Vector3 scale = map->get_scale();
        map->set_scale(scale * MAP_GROWTH);
        tween->tween_property(map, eng::prop::position, eng::Vector3(low.x, 0.0f, low.z), MAP_SECONDS)
            .set_trans(eng::Trans::Quad)
            .set_ease(eng::Ease::Out);
        tween->tween_property(map, eng::prop::scale, scale, MAP_SECONDS)
            .set_trans(eng::Trans::Circ)
            .set_ease(eng::Ease::Out);
    }
    if (cover)
        tween->tween_property(cover, eng::prop::ui::color, DARK_CLEAR, WHITE_FADE_SECONDS)
            .set_trans(eng::Trans::Quad)
            .set_ease(eng::Ease::Out);
    if (Node3DShaker* shaker = ending_shake.get())
        tween
            ->tween_method(eng::Callable<void(float)>(shaker, &Node3DShaker::set_shake_amplitude_ratio), 0.0f,
                           1.0f, SHAKE_SECONDS)
            .set_delay(SHAKE_FROM);

    co_await eng::seconds(EXPLOSIONS_AT);
    if (SpawnArea* area = ending_explosion.get()) {
        // Connected before the first burst starts, so its end cannot be missed. OneShot makes the
        // endless loop start once only.
        area->tween_finish.connect(
            area,
            [area] {
                auto again = area->create_tween();
                again->set_loops(0);
                if (eng::MethodTweener<float>* step =
                        area->spawn_tweener(*again, SECOND_BURST, SECOND_BURST_SECONDS))
                    step->set_ease(eng::Ease::InOut).set_trans(eng::Trans::Linear);
            },
            eng::ConnectFlags::OneShot);
        area->spawn_tween(FIRST_BURST, FIRST_BURST_SECONDS);
    }
    // Fetched again, as the node may have been freed during the wait.
    cover = black_screen_over.get();
    if (cover) {
        cover->show();
        cover->set_color(DARK_CLEAR);
    }

    co_await eng::seconds(DARK_FROM - EXPLOSIONS_AT);
    if ((cover = black_screen_over.get()))
        create_tween()
            ->tween_property(cover, eng::prop::ui::color, DARK, DARK_SECONDS)
            .set_trans(eng::Trans::Linear)
            .set_ease(eng::Ease::InOut);

    // The waits of 3, 2.5 and DURATION - 5.5 seconds add up to DURATION.
    co_await eng::seconds(DURATION - DARK_FROM);
    // Only the flag is reset; the node stays shown.
    in_sequence = false;
}
