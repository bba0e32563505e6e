/*
 * Splits a text over a row of letter nodes and tells each one what to show, when to flip and how
 * strongly to glow. Letters already in the container are taken over in _ready, and set_text adds
 * the rest from the scene.
 */
#include "game/systems/score/score_display.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace {

// The first letter to change flips after this long; each later one 0.1 s after the one before.
constexpr float FIRST_FLIP_DELAY = 0.01f;
constexpr float FLIP_STEP = 0.1f;

int digit_value(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

void ScoreDisplay::_ready() {
    eng::Control* container = _score_letters_container.get();
    if (!container) return;
    // set_text appends to the same list, so it has to come after this, or letters it made would be
    // listed twice.
    for (ScoreDisplayLetter* letter : container->find_children_of_type<ScoreDisplayLetter>(false))
        _letters->push_back(letter);
}

std::vector<ScoreDisplayLetter*> ScoreDisplay::get_letters() const {
    std::vector<ScoreDisplayLetter*> letters;
    for (const eng::Weak<ScoreDisplayLetter>& letter : *_letters)
        if (ScoreDisplayLetter* live = letter.get()) letters.push_back(live);
    return letters;
}

void ScoreDisplay::set_text(std::string_view text) {
    eng::Control* container = _score_letters_container.get();
    while (_letters->size() < text.size()) {
        std::unique_ptr<ScoreDisplayLetter> made =
            _score_letter_scene && container ? _score_letter_scene->instantiate_as<ScoreDisplayLetter>()
                                             : nullptr;
        if (!made) {
            eng::push_error("[SCORE DISPLAY] No letter scene to show " + std::string(text));
            return;
        }
        _letters->push_back(container->add_child(std::move(made)));
    }
    bool leading = true;
    int first_changed = -1;
    int largest_digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ScoreDisplayLetter* letter = (*_letters)[i].get();
        if (!letter) continue;
        const std::string character(1, text[i]);
        if (text[i] != '0') leading = false;
        if (first_changed < 0 && letter->letter_set() != character) first_changed = int(i);
        const bool animate = first_changed >= 0;
        // Going from "0120" to "0130", index 2 changes first and flips after 0.01 s; index 3
        // follows after 0.11 s although its zero is the same.
        const float delay =
            animate ? FIRST_FLIP_DELAY + FLIP_STEP * float(int(i) - first_changed) : FIRST_FLIP_DELAY;
        // In "0130" the largest digit runs 0, 1, 3, 3, so the last zero glows with 3/9.
        if (!leading) largest_digit = std::max(largest_digit, digit_value(text[i]));
        letter->set_letter(int(i), character, float(largest_digit) / 9.0f, animate, delay, leading);
    }
}
