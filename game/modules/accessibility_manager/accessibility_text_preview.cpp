#include "game/modules/accessibility_manager/accessibility_text_preview.h"

#include <memory>

#include "engine/access/accessibility.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "game/modules/text_flow/text_flow_look.h"

namespace {

constexpr float MIN_HEIGHT = 120.0f;
// Dialogue is read on the light ground of the speech bubbles, so the sample is shown on one.
const eng::Color GROUND(0.98f, 0.97f, 0.93f, 0.96f);
constexpr float GROUND_CORNER = 16.0f;
constexpr float GROUND_PADDING = 14.0f;

std::unique_ptr<eng::Node> build_scene() {
    auto preview = std::make_unique<AccessibilityTextPreview>();
    preview->set_name("AccessibilityTextPreview");
    preview->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    preview->add_theme_stylebox_override("panel", text_flow_panel_box(GROUND, GROUND_CORNER, GROUND_PADDING));
    auto* label = preview->add_new<eng::RichTextLabel>("Label", "");
    label->set_custom_minimum_size(eng::Vector2(0, MIN_HEIGHT));
    label->set_fit_content(true);
    // The preview translates its sample itself, before the service reworks it.
    label->set_auto_translate(false);
    preview->_label = label;
    return preview;
}

}  // namespace

void AccessibilityTextPreview::re_parse() {
    eng::RichTextLabel* label = _label.get();
    eng::SceneTree* tree = get_tree();
    if (!label || !tree) return;
    label->set_text(eng::Accessibility::of(*tree).parse_bbcode(
        eng::tr(_text), label->get_theme_font_size("normal_font_size")));
}

const eng::SceneRegistration registration{AccessibilityTextPreview::SCENE_PATH, build_scene};
