#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"
#include "game/systems/score/score_display_letter.h"

/// The score as a row of letters that flip one after another from the first changed one, each glowing by
/// the largest digit up to it. Letters are added as the text grows and never removed.
class ScoreDisplay : public eng::Clones<ScoreDisplay, eng::Control> {
public:
    std::shared_ptr<eng::PackedScene> _score_letter_scene;  ///< makes a letter (root `ScoreDisplayLetter`)
    eng::Weak<eng::Control> _score_letters_container;       ///< holds the letters in order

    /// Shows `text`, one character per letter.
    void set_text(std::string_view text);
    /// The letters, in order.
    std::vector<ScoreDisplayLetter*> get_letters() const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::RunState<std::vector<eng::Weak<ScoreDisplayLetter>>> _letters;
};
