/*
 * Adds a picture to the plain element's visibility, chosen by whether the index is below the fill.
 */
#include "game/systems/ui/progress_bar_indexed_element_texture.h"

#include "game/systems/ui/links_in_copy.h"

void ProgressBarIndexedElementTexture::set_state(int index, int max, int fill, bool imediate) {
    // The base call decides visibility alone, so a hidden element still gets its picture, filled
    // if the fill exceeds the maximum.
    ProgressBarIndexedElement::set_state(index, max, fill, imediate);
    if (eng::TextureRect* rect = _texture_rect.get())
        rect->set_texture(index < fill ? _texture_filled : _texture_empty);
}

void ProgressBarIndexedElementTexture::link_parts_as_in(const ProgressBarIndexedElement& original) {
    if (const auto* same = dynamic_cast<const ProgressBarIndexedElementTexture*>(&original))
        _texture_rect = link_in_copy(original, *this, same->_texture_rect);
}
