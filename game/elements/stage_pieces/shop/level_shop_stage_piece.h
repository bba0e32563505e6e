#pragma once

#include "game/systems/stage/level_stage_piece.h"

/// The in-level shop's stage piece. In arcade levels the shops count how many have opened since the level
/// began; the gameplay root resets that count when an arcade level starts.
class LevelShopStagePiece : public eng::Clones<LevelShopStagePiece, LevelStagePiece> {
public:
    /// Shops opened since the arcade level began.
    static int arcade_shop_counter;
    /// Resets the arcade shop counter to 0.
    static void arcade_shop_clear() { arcade_shop_counter = 0; }
};
