/*
 * Runs a shop visit as a sub-level. scene() wraps the settings in a factory; once the level is
 * ready, open_when_ready attaches the shop piece and queues the camera move, the shop itself, a
 * wait for its end and the closing music. When the stage, the camera or the piece is missing, it
 * finishes the level and queues nothing.
 */
#include "game/elements/levels/level_structure/shop_stop.h"

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/levels/level_structure/story_level.h"
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/level_stage_controller.h"

std::shared_ptr<eng::PackedScene> ShopStop::scene(std::string name, std::vector<eng::SoundId> music_after) {
    auto made = std::make_shared<eng::PackedScene>([=] {
        auto stop = std::make_unique<ShopStop>();
        stop->set_name(name);
        stop->music_after = music_after;
        return stop;
    });
    made->set_path(std::string(StoryLevel::LEVELS_FOLDER) + name);
    return made;
}

void ShopStop::_ready() {
    eng::start(open_when_ready());
}

eng::Coro<> ShopStop::open_when_ready() {
    co_await await_for_level_ready();
    LevelStageController* road = stage();
    LevelCameraController* rig = cam();
    if (!road || !rig) {
        eng::push_error(eng::str("[LEVEL] ", get_name(), " has no stage or camera: the shop is skipped"));
        set_level_finished();
        co_return;
    }
    auto* shop = dynamic_cast<LevelShopStagePiece*>(
        road->create_piece_and_attach(eng::load<eng::PackedScene>(LevelShopStagePiece::SCENE_PATH)));
    if (!shop) {
        set_level_finished();
        co_return;
    }
    // Set before the commands are queued, because their wait reads it and takes an empty _shop for
    // a shop that is over; a piece freed early therefore ends the wait too.
    _shop = shop;
    // Ahead is -Z: with the piece at z = -40 the camera's point goes to z = -53.
    const eng::Vector3 view = shop->get_global_position() + eng::Vector3(0.0f, 0.0f, -VIEW_DEPTH);
    CmdList commands{
        rig->cmd_position_vector_wait(view, CAMERA_SECONDS),
        cmd_await_async_callable(
            eng::Callable<eng::Coro<>()>(shop, &LevelShopStagePiece::start_shop, "start_shop"), shop),
        cmd_wait_callable(eng::Callable<eng::Variant()>::bind(
            this, [this] { return eng::Variant(!_shop.get() || _shop.get()->is_finishing()); },
            "shop_is_over"))};
    for (eng::SoundId event : music_after) commands.push_back(cmd_music_event(event));
    cmd_array(commands);
}
