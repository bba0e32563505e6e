#pragma once

#include <memory>
#include <string>

#include "engine/render/texture_2d.h"

/// One entry of an advanced prompt: a good or bad button, or a check box of the prompt's one group.
struct PromptEntry {
    std::string text;
    int entry_id = -1;
    bool bad_button = false;
    bool check = false;
    bool toggled = false;
    std::shared_ptr<eng::Texture2D> icon;

    /// A button entry (a bad one in the magenta style, or a check box) with its text, id and icon.
    static PromptEntry CreateButton(std::string text = "", int entry_id = -1, bool bad_button = false,
                                    bool check = false, bool toggled = false,
                                    std::shared_ptr<eng::Texture2D> icon = nullptr);
};
