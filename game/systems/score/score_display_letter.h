#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/coro/coro.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/systems/utils/control_shaker.h"

/// One character of the score display. It flips to a new character after a delay (the newest call wins),
/// is dimmed while it is a leading zero, glows and shakes by an intensity that fades by 0.1 per second,
/// and rides a wave while the boost is full.
class ScoreDisplayLetter : public eng::Clones<ScoreDisplayLetter, eng::Control> {
public:
    /// The letter scene the display makes its letters from.
    static constexpr std::string_view SCENE_PATH = "res://systems/score/score_display_letter";

    eng::Weak<eng::Label> _letter_label;                    ///< shows the character
    eng::Weak<ControlShaker> _shaker;                       ///< shakes the letter by intensity, or none
    std::shared_ptr<eng::Curve> _shaker_amplitude_curve;    ///< shake amplitude by intensity
    std::shared_ptr<eng::Curve> _shaker_frequency_curve;    ///< shake frequency by intensity
    eng::Weak<eng::AnimationPlayer> _animation_player;      ///< plays "change" when the letter flips
    eng::Weak<eng::Control> _to_set_leading_zero_feedback;  ///< dimmed for a leading zero, else coloured
    std::shared_ptr<eng::Gradient> _intensity_color;        ///< colour by intensity
    eng::Weak<eng::Control> _to_set_letter_position;        ///< moved up and down by the boost wave
    float _position_multiplier = 1.0f;                      ///< phase step of the wave per letter
    float _wave_speed = 1.0f;                               ///< wave speed per second
    float _height_multiplier = 1.0f;                        ///< wave height
    bool _force_boost = false;                              ///< waves even without full boost

    /// The character last asked for.
    const std::string& letter_set() const { return _letter; }
    /// Shows `letter` at place `position` of the display after `change_delay` seconds of game time (at once
    /// for 0), with the "change" animation when `animate`; a call made later that is shown first wins.
    void set_letter(int position, std::string letter, float intensity, bool animate, float change_delay,
                    bool is_leading_zero);
    /// Colours and shakes the letter by `intensity` (0 to 1); a leading zero keeps its dimmed look.
    void set_intensity(float intensity);
    /// The intensity now.
    float get_intensity() const { return _intensity; }
    /// The character shown now.
    std::string get_shown_letter() const;
    /// Whether it is a leading zero.
    bool is_leading_zero() const { return _is_leading_zero; }

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    struct Change {
        std::uint64_t call;
        std::string letter;
        float intensity;
        bool animate;
        bool is_leading_zero;
    };

    eng::Coro<> apply_after(Change change, float delay);
    void apply(const Change& change);

    std::string _letter;
    bool _is_leading_zero = false;
    float _intensity = 0.0f;
    int _position = 0;
    std::uint64_t _calls = 0;
    std::uint64_t _last_applied = 0;
};
