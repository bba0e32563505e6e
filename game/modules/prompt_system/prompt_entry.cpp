/*
 * Builds the prompt entries that need more than the plain constructor: buttons and controls made
 * by the caller.
 */
#include "game/modules/prompt_system/prompt_entry.h"

PromptEntry PromptEntry::CreateButton(std::string text, int entry_id, bool bad_button, bool check,
                                      bool toggled, std::shared_ptr<eng::Texture2D> icon) {
    // `check` wins over `bad_button`: with both set, the entry is a check box.
    const auto style = check        ? EntryStyle::ButtonCheck
                       : bad_button ? EntryStyle::ButtonBad
                                    : EntryStyle::ButtonGood;
    PromptEntry entry(style, std::move(text), entry_id);
    entry.toggled = toggled;
    entry.icon = std::move(icon);
    return entry;
}

PromptEntry PromptEntry::CreateCustom(std::unique_ptr<eng::Control> control) {
    PromptEntry entry(EntryStyle::Custom);
    // The shared holder keeps entries copyable although the control has one owner.
    entry.custom = std::make_shared<CustomControl>(CustomControl{std::move(control)});
    return entry;
}
