#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"

int LevelShopStagePiece::arcade_shop_counter = 0;
