#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/texture_2d.h"
#include "engine/ui/control.h"

/// One entry of an advanced prompt: a good or bad button, a check box of the prompt's one radio group, the
/// start or end of a box that groups the entries between, a separator, or a control of the caller's.
struct PromptEntry {
    /// What the entry makes.
    enum class EntryStyle {
        ButtonGood,
        ButtonBad,
        ButtonCheck,
        HBoxBegin,
        VBoxBegin,
        BoxEnd,
        Separator,
        Custom
    };

    /// A caller's control waiting to be placed: the first window built from the entry takes it.
    struct CustomControl {
        std::unique_ptr<eng::Control> control;
    };

    PromptEntry() = default;
    /// An entry of `style` with its text and id.
    explicit PromptEntry(EntryStyle style_, std::string text_ = "", int entry_id_ = -1)
        : style(style_), entry_id(entry_id_), text(std::move(text_)) {}

    EntryStyle style = EntryStyle::ButtonGood;
    int entry_id = -1;     ///< what a button reports, or what a check box selects
    std::string text;      ///< the button's or check box's text, as a rule a translation key
    bool toggled = false;  ///< whether a check box starts checked
    std::shared_ptr<eng::Texture2D> icon;
    std::shared_ptr<CustomControl> custom;  ///< the control of a `Custom` entry

    /// A button entry: a check box when `check`, else a bad (magenta) button when `bad_button`, else a good
    /// one.
    static PromptEntry CreateButton(std::string text = "", int entry_id = -1, bool bad_button = false,
                                    bool check = false, bool toggled = false,
                                    std::shared_ptr<eng::Texture2D> icon = nullptr);
    /// An entry that places `control` where it stands among the entries.
    static PromptEntry CreateCustom(std::unique_ptr<eng::Control> control);
};
