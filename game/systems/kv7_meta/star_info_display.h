#pragma once

#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/kv7_meta/star_info.h"

/// One star with the instruction that wins it: the label takes the unlocked theme variation and the icon
/// the full star once the star is won. Its label must be set.
class StarInfoDisplay : public eng::Clones<StarInfoDisplay, eng::Control> {
public:
    eng::Weak<eng::Label> label_text;                    ///< the instruction; required
    std::string label_text_type_variation_normal;        ///< the label's variation while not won
    std::string label_text_type_variation_unlocked;      ///< the label's variation once won
    eng::Weak<eng::TextureRect> texture_rect_star_icon;  ///< the star, when set

    /// Shows the star read with `level` as its context (none hides the display). `text` is not shown.
    void set_star(const std::shared_ptr<StarInfo>& star, const LevelInfo* level,
                  const std::string& text = "");
};
