#include "game/modules/prompt_system/prompt_entry.h"

PromptEntry PromptEntry::CreateButton(std::string text, int entry_id, bool bad_button, bool check,
                                      bool toggled, std::shared_ptr<eng::Texture2D> icon) {
    return PromptEntry{std::move(text), entry_id, bad_button, check, toggled, std::move(icon)};
}
