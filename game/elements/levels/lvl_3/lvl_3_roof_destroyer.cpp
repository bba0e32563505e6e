/*
 * Runs one coroutine from `_ready` that waits for the trigger to be seen, explodes the parent and
 * then flashes the screen.
 */
#include "game/elements/levels/lvl_3/lvl_3_roof_destroyer.h"

#include <memory>

#include "engine/coro/await_signal.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/neutral/props/generic_exploder.h"
#include "game/systems/screen/screen_effect_display.h"

void Lvl3_RoofDestroyer::_ready() {
    eng::start(destroy_when_seen());
}

eng::Coro<> Lvl3_RoofDestroyer::destroy_when_seen() {
    // If it is already in view, waiting for the next entry could stall the roof.
    if (!is_on_screen()) co_await screen_entered;
    auto* roof = dynamic_cast<GenericExploder*>(get_parent());
    // Under any other kind of parent it ends quietly, without a flash.
    if (!roof) co_return;
    // The roof's main burst may go off within the call, so the wait begins before it.
    roof->exploded.connect(
        this, [this] { _blown = true; }, eng::ConnectFlags::OneShot);
    roof->explode();
    // Had the burst already gone off inside `explode`, waiting for the signal now would miss it.
    if (!_blown) co_await roof->exploded;
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::ShortFlash);
}

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto trigger = std::make_unique<Lvl3_RoofDestroyer>();
    trigger->set_name("RoofDestroyer");
    trigger->set_aabb(eng::AABB(eng::Vector3(-2, 0, -2), eng::Vector3(4, 2, 4)));
    return trigger;
}

}  // namespace

const eng::SceneRegistration registration{Lvl3_RoofDestroyer::SCENE_PATH, build_scene};
