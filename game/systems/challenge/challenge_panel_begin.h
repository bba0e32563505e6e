#pragma once

#include <memory>

#include "engine/ui/label.h"
#include "game/systems/challenge/challenge_panel.h"

class ChallengeInfo;

/// The panel that announces a challenge; its scene makes it one-shot, so it hides itself.
class ChallengePanelBegin : public eng::Clones<ChallengePanelBegin, ChallengePanel> {
public:
    eng::Weak<eng::Label> _title;  ///< the challenge's begin title
    eng::Weak<eng::Label> _text;   ///< its instruction

    /// Takes the info's begin title and instruction.
    void set_info(const ChallengeInfo& info);
};
