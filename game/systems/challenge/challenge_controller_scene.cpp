// The challenge controller's scene: the begin panel in the middle of the screen, shown once by its
// animation; the metrics panel at the top with its display area and two fountains of sparks; the victory
// panel's title over the prize altars; and the popping text.
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_event.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/cpu_particles_2d.h"
#include "engine/ui/label.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/systems/challenge/challenge_controller.h"
#include "game/systems/challenge/challenge_panel_begin.h"
#include "game/systems/challenge/challenge_panel_metrics.h"
#include "game/systems/challenge/challenge_panel_victory.h"
#include "game/systems/challenge/challenge_text_pop.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// Lengths of the panels' own animations, in seconds.
constexpr double BEGIN_IN = 0.3;
// The three begin lengths add up to 0.3 + 1.6 + 0.4 = 2.3 seconds, which is how long a begin
// command that waits holds up the level script.
constexpr double BEGIN_HOLD = 1.6;
constexpr double BEGIN_OUT = 0.4;
constexpr double POP_IN = 0.15;
constexpr double POP_HOLD = 1.2;
constexpr double POP_OUT = 0.35;
// Takes the place of POP_HOLD for a failure, so that text lasts 0.15 + 2.0 + 0.35 = 2.5 seconds
// against 1.7 for an ordinary pop.
constexpr double FAIL_HOLD = 2.0;

constexpr float PANEL_WIDTH = 560.0f;
// The Y values are offsets from the panel's own anchor: the begin panel counts from the screen's
// centre, so -120 with a height of 180 spans -120 to 60, while the metrics and victory panels
// count down from the top edge.
constexpr float BEGIN_Y = -120.0f;
constexpr float METRICS_Y = 90.0f;
constexpr float VICTORY_Y = 110.0f;
constexpr int TITLE_SIZE = 44;
constexpr int TEXT_SIZE = 28;
constexpr int POP_SIZE = 56;
const eng::Color BAND(0.0f, 0.0f, 0.0f, 0.55f);

// Lets the mouse through to whatever lies beneath, and hands the control back with its concrete
// type so that creation and setup fit in one expression.
template <class T>
T* ignoring_mouse(T* control) {
    control->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    return control;
}

// A panel across the screen's width at `y` from the anchor the preset gives.
template <class Panel>
Panel* add_panel(eng::Control& root, const char* name, eng::Control::LayoutPreset preset, float y,
                 float height) {
    auto* panel = ignoring_mouse(root.add_new<Panel>(name));
    panel->set_anchors_and_offsets_preset(preset);
    // Half the width to the left centres the panel on its anchor: x runs from -280 to 280.
    panel->set_position(eng::Vector2(-PANEL_WIDTH / 2, y));
    panel->set_size(eng::Vector2(PANEL_WIDTH, height));
    // The scale track works around this point; without it the panel would grow out of its top left
    // corner instead of its middle.
    panel->set_pivot_offset(eng::Vector2(PANEL_WIDTH / 2, height / 2));
    return panel;
}

eng::Label* add_label(eng::Control& parent, const char* name, int size, eng::Color color) {
    // The text starts empty because the panel's `set_info` or the popping text fills it in later.
    auto* label = ignoring_mouse(parent.add_new<eng::Label>(name, ""));
    label->add_theme_font_size_override("font_size", size);
    label->add_theme_color_override("font_color", color);
    label->set_horizontal_alignment(eng::HorizontalAlignment::Center);
    label->set_autowrap_mode(eng::AutowrapMode::WordSmart);
    label->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    return label;
}

// A column of texts on a dark band filling the panel.
eng::VBoxContainer* add_column(eng::Control& panel) {
    // Added before the column so that it is drawn behind the texts.
    auto* band = ignoring_mouse(panel.add_new<eng::ColorRect>("Band", BAND));
    band->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* column = ignoring_mouse(panel.add_new<eng::VBoxContainer>("Column"));
    column->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    column->set_alignment(eng::BoxContainer::Alignment::Center);
    return column;
}

// A switch that fades the panel in and out and makes it visible while it is not off.
void add_switch(ChallengePanel& panel) {
    auto* sw = panel.add_new<Switch_Oning_Offing_AnimationPlayer>("Switch");
    SwitchAnimations::add_control_fade(*sw, ".");
    // `ChallengePanel::_ready` hides the panel and showing a switchable one merely turns the
    // switch on, so these keys are what makes it visible. The fade-out needs one too, or the panel
    // could vanish before it has faded.
    for (const std::string& name : {sw->oning_animation, sw->on_animation, sw->offing_animation})
        sw->get_animation(name)->add_value_track(".", eng::prop::ui::visible).insert_key(0, true);
    sw->get_animation(sw->off_animation)->add_value_track(".", eng::prop::ui::visible).insert_key(0, false);
    // `ChallengePanel` picks its style from the type of this player; a switch makes the panel stay
    // up until it is hidden.
    panel.animation = sw;
}

// Visible from the start, fading in over `in`, held, fading out over `out`, hidden at the end.
std::shared_ptr<eng::Animation> appear_once(double in, double hold, double out, float scale_from) {
    // With 0.3, 1.6 and 0.4 the end is 2.3: the alpha climbs to 1 by 0.3, stays there until 1.9
    // and is back at 0 by 2.3.
    const double end = in + hold + out;
    auto animation = std::make_shared<eng::Animation>(end);
    // The first key is needed because playing the animation is all that `panel_show` does for a
    // one-shot panel.
    animation->add_value_track(".", eng::prop::ui::visible).insert_key(0, true).insert_key(end, false);
    // The second key of 1 keeps the panel opaque during the hold; without it the fade-out would
    // start as soon as the fade-in ends.
    animation->add_value_track(".", eng::prop::ui::modulate_a)
        .insert_key(0, 0.0f)
        .insert_key(in, 1.0f)
        .insert_key(in + hold, 1.0f)
        .insert_key(end, 0.0f);
    // A start below 1 makes the panel grow into place, as the begin panel does from 0.6; one above
    // 1 makes it shrink, as the popping text does from 1.6.
    animation->add_value_track(".", eng::prop::ui::scale)
        .insert_key(0, eng::Vector2(scale_from, scale_from))
        .insert_key(in, eng::Vector2(1, 1));
    return animation;
}

void add_begin(ChallengeController& root) {
    auto* panel = add_panel<ChallengePanelBegin>(root, "PanelBegin", eng::Control::LayoutPreset::Center,
                                                 BEGIN_Y, 180.0f);
    eng::VBoxContainer* column = add_column(*panel);
    panel->_title = add_label(*column, "Title", TITLE_SIZE, KV7Colors::MAGENTA_VERY_BRIGHT);
    panel->_text = add_label(*column, "Text", TEXT_SIZE, eng::Color::WHITE);
    auto* animation = panel->add_new<eng::AnimationPlayer>("Animation");
    // The name must stay "one_shot", since `ChallengePanel::panel_show` plays the animation by
    // that name.
    animation->add_animation("one_shot", appear_once(BEGIN_IN, BEGIN_HOLD, BEGIN_OUT, 0.6f));
    panel->animation = animation;
    root._panel_begin = panel;
}

eng::CPUParticles2D* add_sparks(eng::Control& parent, const char* name, float x, eng::Vector2 direction) {
    auto* sparks = parent.add_new<eng::CPUParticles2D>(name);
    sparks->set_position(eng::Vector2(x, 0.0f));
    sparks->set_size(eng::Vector2(8, 8));
    sparks->set_amount(16);
    sparks->set_lifetime(0.8);
    // Screen y grows downwards, so the -1 given by both callers sends the sparks up, while the x
    // part leans them away from the panel's middle.
    sparks->direction = direction;
    sparks->color = KV7Colors::MAGENTA_VERY_BRIGHT;
    // Silent until `ChallengePanelMetrics::panel_show` restarts the emitter.
    sparks->set_emitting(false);
    return sparks;
}

void add_metrics(ChallengeController& root) {
    auto* panel = add_panel<ChallengePanelMetrics>(root, "PanelMetrics",
                                                   eng::Control::LayoutPreset::CenterTop, METRICS_Y, 80.0f);
    // Two nested boxes, because the panel treats them differently: the outer one is hidden while
    // there are no displays, and the inner one has its children freed whenever the panel is
    // cleared.
    auto* parent = ignoring_mouse(panel->add_new<eng::VBoxContainer>("Displays"));
    parent->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* container = ignoring_mouse(parent->add_new<eng::VBoxContainer>("Container"));
    container->set_h_size_flags(eng::Control::SIZE_EXPAND_FILL);
    // The emitters must be direct children of this control, as the panel looks no deeper when it
    // starts and stops them.
    auto* particles = ignoring_mouse(panel->add_new<eng::Control>("Particles"));
    particles->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    add_sparks(*particles, "Left", 0.0f, eng::Vector2(-0.5f, -1.0f));
    // Positions are local to the panel, so x = 560 is its right edge.
    add_sparks(*particles, "Right", PANEL_WIDTH, eng::Vector2(0.5f, -1.0f));
    add_switch(*panel);
    panel->_displays_parent = parent;
    panel->_displays_container = container;
    panel->_particles_container = particles;
    root._panel_metrics = panel;
}

void add_victory(ChallengeController& root) {
    auto* panel = add_panel<ChallengePanelVictory>(root, "PanelVictory",
                                                   eng::Control::LayoutPreset::CenterTop, VICTORY_Y, 150.0f);
    eng::VBoxContainer* column = add_column(*panel);
    panel->_title = add_label(*column, "Title", TITLE_SIZE, KV7Colors::MAGENTA_VERY_BRIGHT);
    panel->_text = add_label(*column, "Text", TEXT_SIZE, eng::Color::WHITE);
    // Loaded along with the scene, so that `make_altars` has it at hand when a challenge is won.
    panel->_altar_scene = eng::load<eng::PackedScene>(GenericAltar::SCENE_PATH);
    add_switch(*panel);
    root._panel_victory = panel;
}

void add_text_pop(ChallengeController& root) {
    // A y of -60 with a height of 120 centres the text vertically on the screen.
    auto* pop =
        add_panel<ChallengeTextPop>(root, "TextPop", eng::Control::LayoutPreset::Center, -60.0f, 120.0f);
    pop->text_label = add_label(*pop, "Label", POP_SIZE, eng::Color::WHITE);
    // The pop is no box container that would lay out its child, so the label has to stretch
    // itself.
    pop->text_label.get()->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    auto* animation = pop->add_new<eng::AnimationPlayer>("Animation");
    animation->add_animation("show", appear_once(POP_IN, POP_HOLD, POP_OUT, 1.6f));
    std::shared_ptr<eng::Animation> fail = appear_once(POP_IN, FAIL_HOLD, POP_OUT, 1.6f);
    // "Label" is the path of the node named above, so the two must change together. The tint sits
    // on the label and the fade on the pop, which keeps this key from overwriting the alpha track.
    fail->add_value_track("Label", eng::prop::ui::modulate).insert_key(0, KV7Colors::RED_LIGHT);
    animation->add_animation("fail", fail);
    pop->animation = animation;
    pop->_sfx_pop = std::make_shared<eng::SoundEvent>("PLAY_UI_CHALLENGE_TEXTPOP");
    root._text_pop = pop;
}

// Builds the tree and hands its ownership to the caller. The panels' `animation` fields have to be
// set in here, because `ChallengePanel::_ready` reads them once to connect its signals.
std::unique_ptr<eng::Node> build_scene() {
    auto root = std::make_unique<ChallengeController>();
    root->set_name("ChallengeController");
    root->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // The root covers the whole screen and would otherwise catch the mouse everywhere.
    root->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    root->_sfx_begin = std::make_shared<eng::SoundEvent>("PLAY_UI_CHALLENGE_BEGIN");
    root->_sfx_fail = std::make_shared<eng::SoundEvent>("PLAY_UI_CHALLENGE_FAIL");
    root->_sfx_victory = std::make_shared<eng::SoundEvent>("PLAY_UI_CHALLENGE_VICTORY");
    // Later children are drawn over earlier ones, so the begin panel and the popping text come out
    // on top of the other two.
    add_metrics(*root);
    add_victory(*root);
    add_begin(*root);
    add_text_pop(*root);
    return root;
}

// Constructed during static initialization, which ties the path to the builder before the scene is
// asked for.
const eng::SceneRegistration registration{ChallengeController::SCENE_PATH, build_scene};

}  // namespace
