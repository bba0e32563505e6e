#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/coro/coro.h"
#include "game/systems/level/level.h"

class LevelShopStagePiece;

/// A stop at the shop, played as a sub-level: once it is ready it attaches the shop piece at the road's
/// end, glides the camera over its rows and opens the shop with the wares of the current level's
/// description. When the shop is over the level's music events for what follows are posted (the shop ended
/// the gameplay music with its own) and the stop ends; the next stretch lays its road beyond the shop.
class ShopStop : public eng::Clones<ShopStop, Level> {
public:
    /// How long the camera takes to reach the shop.
    static constexpr double CAMERA_SECONDS = 2.5;
    /// Where the camera frames the shop, from the piece's near end: every row on the screen, the start row
    /// (the nearest, whose ware ends the shop) well above the bottom edge.
    static constexpr float VIEW_DEPTH = 13.0f;

    std::vector<eng::SoundId> music_after;  ///< posted in order when the shop is over

    /// The scene of a stop named `name` (a level's scenes are named under the levels folder).
    static std::shared_ptr<eng::PackedScene> scene(std::string name, std::vector<eng::SoundId> music_after);

    /// The shop piece, once the stop has attached it.
    LevelShopStagePiece* get_shop() const { return _shop.get(); }

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> open_when_ready();

    eng::Weak<LevelShopStagePiece> _shop;
};
