#pragma once

#include <string>

#include "engine/ui/label.h"

/// A label that takes the pointer (passing on what it does not use) and speaks its text, or its custom
/// text, when the pointer enters it.
class ExtendedLabel : public eng::Clones<ExtendedLabel, eng::Label> {
public:
    ExtendedLabel();
    /// A label showing `text`.
    explicit ExtendedLabel(std::string text);

    /// The label's pointer filter, applied at once (pass by default).
    MouseFilter get_extended_mouse_filter() const { return _extended_mouse_filter; }
    void set_extended_mouse_filter(MouseFilter filter);

    bool _tts_disabled = false;    ///< nothing is spoken when the pointer enters
    std::string _tts_custom_text;  ///< spoken in place of the text when not empty

protected:
    // See Node::_ready
    void _ready() override;

private:
    MouseFilter _extended_mouse_filter = MouseFilter::Pass;
};
