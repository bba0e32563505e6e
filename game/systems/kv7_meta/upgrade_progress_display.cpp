/*
 * Draws one level of an upgrade from its index: numeral, price in stars, and whether it is bought.
 * set_progress compares the index with the upgrade's progress, asks stars for enough images to
 * cover the price, then sets their icon and the two modulation colours. The star images are cached
 * as weak links and grow by copying, while link_parts_as_in prepares a duplicated display to be
 * filled on its own.
 */
#include "game/systems/kv7_meta/upgrade_progress_display.h"

#include "engine/scene/resource_loader.h"
#include "game/systems/kv7_meta/star_info.h"
#include "game/systems/ui/links_in_copy.h"

namespace {

const eng::Color OPAQUE_WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const eng::Color HALF_WHITE(1.0f, 1.0f, 1.0f, 0.5f);

}  // namespace

void UpdateProgressDisplay::link_parts_as_in(const UpdateProgressDisplay& original) {
    _label_progress_text = link_in_copy(original, *this, original._label_progress_text);
    _container_stars = link_in_copy(original, *this, original._container_stars);
}

// The stars, the first copied until there are at least `count`.
std::vector<eng::TextureRect*> UpdateProgressDisplay::stars(int count) {
    eng::Control* container = _container_stars.get();
    if (!container) return {};
    // Copies are added to the cache as they are made, so a later call finds them without searching
    // the container again.
    if (_stars->empty())
        for (eng::TextureRect* star : container->find_children_of_type<eng::TextureRect>(false))
            _stars->push_back(star);
    std::vector<eng::TextureRect*> live;
    for (const eng::Weak<eng::TextureRect>& star : *_stars)
        if (eng::TextureRect* s = star.get()) live.push_back(s);
    // A container without any live star has nothing to copy, so the result can be shorter than the
    // count; it can also be longer, as surplus stars are returned for the caller to hide.
    while (!live.empty() && int(live.size()) < count) {
        std::unique_ptr<eng::Node> copy = live.front()->duplicate();
        auto* star = static_cast<eng::TextureRect*>(copy.get());
        container->add_child(std::move(copy));
        _stars->push_back(star);
        live.push_back(star);
    }
    return live;
}

void UpdateProgressDisplay::set_progress(const UpgradeInfo& upgrade, int index) {
    set_visible(index >= 0);
    if (index < 0) return;
    // The index counts from 0 but the numeral from 1, so index 0 asks for the text of 1.
    if (eng::Label* label = _label_progress_text.get()) label->set_text(upgrade.get_progress_text(index + 1));
    const int price = upgrade.get_required_stars(index);
    const int progress = upgrade.get_progress();
    // Progress is the number of levels bought: at progress 2, indices 0 and 1 are bought and index
    // 2 is not.
    const bool bought = index < progress;
    const auto icon = eng::load<eng::Texture2D>(bought ? StarInfo::ICON_STAR : StarInfo::ICON_STAR_EMPTY);
    const std::vector<eng::TextureRect*> all = stars(price);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->set_visible(int(i) < price);
        if (int(i) < price) all[i]->set_texture(icon);
    }
    set_modulate(bought ? OPAQUE_WHITE : HALF_WHITE);
    // At progress 2, index 0 gets an opaque modulate with a half-white self modulate, index 1 is
    // opaque in both, and index 2 has a half-white modulate with an opaque self modulate.
    set_self_modulate(bought && index != progress - 1 ? HALF_WHITE : OPAQUE_WHITE);
}
