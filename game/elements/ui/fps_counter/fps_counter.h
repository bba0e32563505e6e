#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace eng {
class Label;
}  // namespace eng

/// Shows the engine's frames per second in its label "Label", every frame, through a format text with
/// one number conversion. A format that has none, or more than one, or one of another kind, is shown as it
/// stands, with one error.
class FpsCounter : public eng::Clones<FpsCounter, eng::Control> {
public:
    /// The counter's scene: the control with its label.
    static constexpr std::string_view SCENE_PATH = "res://elements/ui/fps_counter/fps_counter";

    /// The format the frame rate is shown through.
    std::string template_text = "FPS: %6.2f";

    /// The text for `fps` through `format`; none when the format does not hold exactly one conversion of
    /// a floating-point number ("%%" stands for "%").
    static std::optional<std::string> format_fps(const std::string& format, double fps);
    /// The label that shows the text, or null.
    eng::Label* get_label() const;

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    std::string _reported_template;
};
