/*
 * Builds the speech bubble scene and runs a bubble's life. `start` sizes the panel from the
 * visible text, places it, voices the line and fades it in; from then on each frame projects the
 * speaker's position to the screen, smooths it and keeps the panel on screen. `finish`, called
 * from outside or by `follow` when the followee is gone, tells the speaker and fades the bubble
 * out before freeing it. The speaker and the text must be set before `start`.
 */
#include "game/modules/text_flow/text_flow_bubble.h"

#include <algorithm>

#include "engine/access/accessibility.h"
#include "engine/audio/sound_engine.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/font.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/modules/text_flow/text_flow_look.h"
#include "game/systems/switchable/switch_animations.h"

namespace {

// Near an edge of the screen the bubble is kept whole on screen; within this margin of an edge (or off
// screen) it follows its speaker out.
constexpr float CLAMP_MARGIN = 140;
// Room kept above the panel when it is pushed down from the top edge.
constexpr float TOP_ROOM = 50;

// The look of the bubble scene.
constexpr int FONT_SIZE = 22;
constexpr float PANEL_PADDING = 14;
constexpr float PANEL_CORNER = 16;
const eng::Color PANEL_COLOR(0.98f, 0.97f, 0.93f, 0.96f);

std::unique_ptr<eng::Node> build_scene() {
    auto bubble = std::make_unique<TextFlowBubble>();
    bubble->set_name("TextFlowBubble");
    auto* panel = bubble->add_new<eng::PanelContainer>("Panel");
    panel->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    panel->add_theme_stylebox_override("panel",
                                       text_flow_panel_box(PANEL_COLOR, PANEL_CORNER, PANEL_PADDING));
    auto* label = panel->add_new<eng::RichTextLabel>("Label", "");
    label->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    label->set_fit_content(true);
    label->add_theme_font_size_override("normal_font_size", FONT_SIZE);
    label->add_theme_color_override("default_color", KV7Colors::BLACK);
    auto* anim = bubble->add_new<Switch_Oning_Offing_AnimationPlayer>("OnOff");
    // Addresses the panel by its node name, so the two strings must stay the same.
    SwitchAnimations::add_control_fade(*anim, "Panel");
    auto* sfx = bubble->add_new<eng::SoundEmitter3D>("SfxBubble");
    sfx->event = std::make_shared<eng::SoundEvent>("PLAY_NPC_VOICE");
    // The bubble keeps weak references to parts that its own node tree owns; its methods check
    // them before use.
    bubble->_panel = panel;
    bubble->_label = label;
    bubble->_anim = anim;
    bubble->_sfx_bubble = sfx;
    return bubble;
}

// The bubble's place for the smoothed point: inside the inner rectangle of the screen it is moved so that
// the panel, centred on the point and standing above it, stays whole on screen.
eng::Vector2 clamped(eng::Vector2 point, eng::Vector2 screen, eng::Vector2 panel) {
    // On a 1280 by 720 screen with a 400 by 100 panel, the point (150, 145) is inside the margins:
    // x becomes 200, half the panel's width, and y becomes 150, which leaves TOP_ROOM above the
    // panel. The point (130, 145) is returned unchanged.
    if (point.x < CLAMP_MARGIN || point.y < CLAMP_MARGIN || point.x > screen.x - CLAMP_MARGIN ||
        point.y > screen.y - CLAMP_MARGIN)
        return point;
    const float half = panel.x * 0.5f;
    if (point.x - half < 0) {
        point.x = half;
    } else if (point.x + half > screen.x) {
        point.x = screen.x - half;
    }
    const float top = point.y - panel.y - TOP_ROOM;
    // `top` is negative here, so subtracting it moves the point down, at most to the bottom edge.
    if (top < 0) point.y = std::min(point.y - top, screen.y);
    return point;
}

// The character count of the longest part between single spaces.
int longest_word(const std::string& text) {
    // Only spaces separate, not line breaks; two spaces in a row give an empty part of length 0,
    // and an empty text gives 0.
    std::size_t longest = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(' ', from);
        const std::string_view word =
            std::string_view(text).substr(from, at == std::string::npos ? at : at - from);
        // Counts characters, not bytes, so accented letters do not widen the panel.
        longest = std::max(longest, eng::utf8_length(word));
        if (at == std::string::npos) return static_cast<int>(longest);
        from = at + 1;
    }
}

}  // namespace

TextFlowBubble::TextFlowBubble() {
    set_mouse_filter(MouseFilter::Ignore);
    // Stays hidden until `follow` has found a place for it, so it does not flash at the origin.
    hide();
}

// With the default settings, 24 characters give t = 19 / 95 = 0.2 and a ramp of 300; a longest
// word of 16 needs 16 * 18 + 30 = 318, which wins. `max_char` must differ from `min_char`, as
// their difference is the divisor.
float TextFlowBubble::get_width(int characters, int longest, float font_ratio) const {
    // The ramp is not clamped below: a line shorter than `min_char` gets a narrower panel.
    const float t = static_cast<float>(characters - min_char) / static_cast<float>(max_char - min_char);
    const float ramp = min_char_width + (max_char_width - min_char_width) * t;
    const float word = static_cast<float>(longest) * long_word_width_per_char + long_word_extra_space;
    // The font factor applies after the cap, so large text may pass `actual_max_width`: 450 at a
    // factor of 1.5 gives 675.
    return std::min(std::max(ramp, word), actual_max_width) * font_ratio;
}

void TextFlowBubble::start() {
    eng::RichTextLabel* label = _label.get();
    eng::PanelContainer* panel = _panel.get();
    if (!bubble_speaker || !label || !panel || !get_tree()) return;
    eng::Accessibility& access = eng::Accessibility::of(*get_tree());
    label->set_text(_prepend + access.parse_bbcode(text, label->get_theme_font_size("normal_font_size")));
    // Measured after parsing, so markup tags count neither for the width nor for the voice, while
    // `_prepend` counts for both.
    const std::string plain = label->get_parsed_text();
    const int characters = static_cast<int>(eng::utf8_length(plain));
    const float width = get_width(characters, longest_word(plain), access.get_font_size_ratio());
    // Only the width is fixed; the height is left at 0 so that the label, which fits its content,
    // decides it.
    panel->set_custom_minimum_size(eng::Vector2(width, 0));
    _started = true;
    // Placed before it is voiced, because `follow` also moves the sound emitter to the speaker.
    follow();
    voice(plain, characters);
    bubble_speaker->bubble_started.emit();
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim.get()) anim->set_switch(true);
}

// Relies on the checks in `start`: the speaker and the tree are used here without a test.
void TextFlowBubble::voice(const std::string& plain, int characters) {
    TextFlowBubbleSpeaker& speaker = *bubble_speaker;
    const float pitch = speaker.get_sonvex_voice_pitch();
    // When the accessibility speech takes the line, the voice sound is skipped so that the two do
    // not overlap.
    if (eng::Accessibility::of(*get_tree())
            .tts_speak_dialogue(plain, false, 1, pitch, speaker.get_sonvex_voice_type()))
        return;
    eng::SoundEmitter3D* sfx = _sfx_bubble.get();
    if (!sfx) return;
    eng::SoundEngine& sound = eng::SoundEngine::of(*get_tree());
    // The parameters and switches are set on the emitter before the event is posted, so that the
    // sound starts with the values of this line.
    sound.set_parameter(ZK::GAME_PARAMETERS::CHR_TEXTLENGHT, characters, sfx);
    sound.set_parameter(ZK::GAME_PARAMETERS::CHR_VOICEPITCH, pitch, sfx);
    sound.set_switch(ZK::SWITCHES::NPC_VOICE::GROUP, speaker.get_sonvex_voice(), sfx);
    sound.set_switch(ZK::SWITCHES::NPC_VOICE_TYPE::GROUP, speaker.get_sonvex_voice_type(), sfx);
    sfx->post_event();
}

void TextFlowBubble::finish() {
    if (bubble_speaker) bubble_speaker->bubble_finished.emit();
    // Once the followee is gone, `follow` calls this each frame while the panel fades; the flag
    // keeps a second close from starting.
    if (_finishing) return;
    _finishing = true;
    eng::start(close());
}

eng::Coro<> TextFlowBubble::close() {
    if (Switch_Oning_Offing_AnimationPlayer* anim = _anim.get()) {
        anim->set_switch(false);
        // Waits for the fade to end, since freeing the bubble earlier would cut it off; without an
        // animation player the bubble is freed directly.
        co_await anim->await_turned_off();
    }
    queue_free();
}

void TextFlowBubble::_process(double) {
    if (_started) follow();
}

void TextFlowBubble::follow() {
    eng::Node3D* followee = bubble_speaker ? bubble_speaker->followee.get() : nullptr;
    if (!followee) {
        finish();
        return;
    }
    const eng::Vector3 anchor = followee->get_global_position() + bubble_speaker->offset;
    if (eng::SoundEmitter3D* sfx = _sfx_bubble.get()) sfx->set_global_position(anchor);
    const eng::Camera3D* camera = eng::Camera3D::get_viewport_camera(get_viewport());
    // Without a camera there is nothing to project with, so the bubble hides but keeps running,
    // and shows again on the first frame that has one.
    if (!camera) {
        hide();
        return;
    }
    const eng::Vector2 projected = camera->unproject_position(anchor);
    // The first point and moves of at least the threshold are taken at once, so the bubble does
    // not trail behind. Smaller ones are eased: a gap of 10 pixels shrinks to 5, then to 2.5 if
    // the target stays still.
    if (!_has_point || projected.distance_to(_smoothed) >= anti_shake_threshold) {
        _smoothed = projected;
        _has_point = true;
    } else {
        _smoothed += (projected - _smoothed) * anti_shake_lerp;
    }
    eng::Vector2 panel_size;
    if (eng::PanelContainer* panel = _panel.get()) {
        panel_size = panel->get_size();
        // Puts the middle of the panel's bottom edge on the bubble's origin, and the pivot on the
        // same spot, so that scaling the panel would keep it on the point.
        panel->set_position(eng::Vector2(-panel_size.x * 0.5f, -panel_size.y));
        panel->set_pivot_offset(eng::Vector2(panel_size.x * 0.5f, panel_size.y));
    }
    // The clamped place is not written back to `_smoothed`, so keeping the panel on screen does
    // not disturb the smoothing of later frames.
    set_global_position(clamped(_smoothed, get_viewport()->get_visible_rect().size, panel_size));
    show();
}

// Constructing this object registers the builder under the scene path during static
// initialisation, so nothing has to call it by name.
const eng::SceneRegistration registration{TextFlowBubble::SCENE_PATH, build_scene};
