/*
 * Switches this sprite between named poses through adao_sprite::play(), which warns and leaves the
 * current animation running when the frames lack the name.
 */
#include "game/elements/enemy/bosses/trem/adao/boss_trem_adao_on_train.h"

#include "game/elements/enemy/bosses/trem/adao/adao_sprite.h"

void Boss_Trem_AdaoOnTrain::set_idle() {
    adao_sprite::play(*this, "idle");
}

void Boss_Trem_AdaoOnTrain::vulnerable() {
    adao_sprite::play(*this, "vulnerable");
}

void Boss_Trem_AdaoOnTrain::finish_vulnerable() {
    adao_sprite::play(*this, "idle");
}

void Boss_Trem_AdaoOnTrain::death() {
    adao_sprite::play(*this, "death");
}
