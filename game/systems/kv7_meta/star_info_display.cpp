/*
 * Fills a label and an optional icon from one star as it stands at the call; a star won later
 * shows only after the next `set_star`.
 */
#include "game/systems/kv7_meta/star_info_display.h"

#include "engine/core/log.h"
#include "engine/scene/resource_loader.h"

void StarInfoDisplay::set_star(const std::shared_ptr<StarInfo>& star, const LevelInfo* level,
                               const std::string&) {
    set_visible(star != nullptr);
    if (!star) return;
    eng::Label* label = label_text.get();
    if (!label) {
        eng::push_error("[StarInfoDisplay] " + get_name() + " has no label_text to show the star in");
        return;
    }
    // Read once, so the label's variation and the icon agree on the same state.
    const bool won = star->is_unlocked();
    label->set_text(star->get_instruction(level));
    label->set_theme_type_variation(won ? label_text_type_variation_unlocked
                                        : label_text_type_variation_normal);
    if (eng::TextureRect* icon = texture_rect_star_icon.get())
        icon->set_texture(eng::load<eng::Texture2D>(won ? StarInfo::ICON_STAR : StarInfo::ICON_STAR_EMPTY));
}
