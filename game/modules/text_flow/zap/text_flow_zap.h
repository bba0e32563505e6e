#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/ui/button.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/texture_rect.h"
#include "game/modules/text_flow/zap/text_flow_zap_speaker.h"
#include "game/modules/text_flow/zap/zap_images_info.h"

/// One line of the phone chat: a contact's portrait and name beside a text panel with an optional
/// picture, or, from the system scene, a centred system line. Short lines get a panel that fits them, a
/// line of `_chars_large` characters or more fills the width.
class TextFlowZap : public eng::Clones<TextFlowZap, eng::HBoxContainer> {
public:
    /// How a line appears.
    enum class AnimationStyle { None, Basic };

    /// Where the chat line scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://modules/text_flow/zap/text_flow_zap";
    /// Where the system line scene is registered.
    static constexpr std::string_view SYSTEM_SCENE_PATH = "res://modules/text_flow/zap/text_flow_zap_system";

    // Scene parts (any may be missing)
    eng::Weak<eng::Control> _speaker_part;                      ///< what goes with the name and the portrait
    eng::Weak<eng::Button> _portrait;                           ///< the contact's portrait
    eng::Weak<eng::Label> _name_label;                          ///< the contact's name
    eng::Weak<eng::PanelContainer> _text_panel;                 ///< the panel of the text
    eng::Weak<eng::RichTextLabel> _label;                       ///< the text
    eng::Weak<eng::TextureRect> _image;                         ///< the picture slot
    eng::Weak<eng::AnimationPlayer> _anim;                      ///< plays "basic"
    std::shared_ptr<eng::StyleBoxFlat> _no_speaker_background;  ///< the text panel's look without a speaker
    /// Put before the text of the line.
    std::string _prefix;
    /// Characters of a line that fills the width.
    int _chars_large = 35;
    /// The pictures that image ids name (the game's table unless set).
    std::shared_ptr<ZapImagesInfo> images;

    /// Shows the contact's name in its colour and its portrait; none hides both.
    void set_speaker(std::shared_ptr<TextFlowZapSpeaker> speaker);
    /// Shows `name` without a contact.
    void set_speaker_name(const std::string& name);
    /// Shows the text; "id|text" also shows the picture of `id`.
    void set_line(const std::string& text);
    /// Loads the picture at `path` in the background and shows it (an empty slot when it cannot load).
    void set_image(const std::string& path);
    /// Plays the appearing animation of a style.
    void animate(AnimationStyle style);
    /// The portrait was pressed.
    void click_speaker();
    /// The contact of the line, or null.
    const std::shared_ptr<TextFlowZapSpeaker>& get_speaker() const { return _speaker; }

    /// The portrait was pressed; carries the contact.
    eng::Signal<std::shared_ptr<TextFlowZapSpeaker>> portrait_clicked;

protected:
    // See Node::_connect_scene
    void _connect_scene() override;

private:
    eng::Coro<> load_image(std::string path);

    std::shared_ptr<TextFlowZapSpeaker> _speaker;
};
