/*
 * Copies a challenge's begin title and instruction into the panel's labels, skipping a label that
 * is gone.
 */
#include "game/systems/challenge/challenge_panel_begin.h"

#include "game/systems/challenge/challenge_info.h"

void ChallengePanelBegin::set_info(const ChallengeInfo& info) {
    if (eng::Label* title = _title.get()) title->set_text(info.challenge_begin_title);
    if (eng::Label* text = _text.get()) text->set_text(info.challenge_instruction_text);
}
