#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/texture_2d.h"

/// One entry of an advanced prompt: a good or bad button, a check box of the prompt's one group, or the
/// start or end of a box that groups the entries between.
struct PromptEntry {
    /// What the entry makes.
    enum class EntryStyle { ButtonGood, ButtonBad, ButtonCheck, HBoxBegin, VBoxBegin, BoxEnd };

    PromptEntry() = default;
    /// An entry of `style` with its text and id.
    explicit PromptEntry(EntryStyle style_, std::string text_ = "", int entry_id_ = -1)
        : text(std::move(text_)),
          entry_id(entry_id_),
          bad_button(style_ == EntryStyle::ButtonBad),
          check(style_ == EntryStyle::ButtonCheck),
          style(style_) {}

    std::string text;
    int entry_id = -1;
    bool bad_button = false;
    bool check = false;
    bool toggled = false;
    std::shared_ptr<eng::Texture2D> icon;
    EntryStyle style = EntryStyle::ButtonGood;

    /// A button entry (a bad one in the magenta style, or a check box) with its text, id and icon.
    static PromptEntry CreateButton(std::string text = "", int entry_id = -1, bool bad_button = false,
                                    bool check = false, bool toggled = false,
                                    std::shared_ptr<eng::Texture2D> icon = nullptr);
};
