#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"

/// A panel that shows a sample of dialogue text as the player's text settings show it: size, colours and
/// the text effects left on.
class AccessibilityTextPreview : public eng::Clones<AccessibilityTextPreview, eng::PanelContainer> {
public:
    /// The preview's scene.
    static constexpr std::string_view SCENE_PATH =
        "res://modules/accessibility_manager/accessibility_text_preview";

    // Set in the scene
    std::string _text = "accessibility_text_preview";  ///< the sample, a translation key as a rule
    eng::Weak<eng::RichTextLabel> _label;              ///< shows it

    /// Shows the translated sample passed through the accessibility service at the label's normal font size.
    void re_parse();
};
