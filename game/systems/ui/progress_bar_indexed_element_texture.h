#pragma once

#include <memory>

#include "engine/render/texture_2d.h"
#include "engine/ui/texture_rect.h"
#include "game/systems/ui/progress_bar_indexed_element.h"

/// An element that shows a filled picture while lit and an empty one otherwise.
class ProgressBarIndexedElementTexture
    : public eng::Clones<ProgressBarIndexedElementTexture, ProgressBarIndexedElement> {
public:
    std::shared_ptr<eng::Texture2D> _texture_filled;  ///< shown while lit
    std::shared_ptr<eng::Texture2D> _texture_empty;   ///< shown otherwise
    eng::Weak<eng::TextureRect> _texture_rect;        ///< shows one of them

    // See ProgressBarIndexedElement::set_state
    void set_state(int index, int max, int fill, bool imediate) override;
    // See ProgressBarIndexedElement::link_parts_as_in
    void link_parts_as_in(const ProgressBarIndexedElement& original) override;
};
