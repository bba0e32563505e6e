#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"

/// Makes `container` hold `count` displays of type D, display i filled by `fill(display, i)`: the displays
/// among its children are kept in child order, those beyond the count are freed from the last, and `scene`
/// is instantiated for the missing ones, each filled before it joins the container so that its layout is
/// worked out once. Without the scene (or when it makes no D) fewer are shown, after one error line.
template <class D, class Fill>
void reconcile_credits_displays(eng::Control& container, const std::shared_ptr<eng::PackedScene>& scene,
                                std::size_t count, std::string_view what, Fill fill) {
    std::vector<D*> displays;
    for (D* display : container.find_children_of_type<D>(false))
        if (!display->is_queued_for_deletion()) displays.push_back(display);
    while (displays.size() > count) {
        displays.back()->queue_free();
        displays.pop_back();
    }
    for (std::size_t i = 0; i < displays.size(); ++i) fill(*displays[i], i);
    for (std::size_t i = displays.size(); i < count; ++i) {
        std::unique_ptr<D> made = scene ? scene->instantiate_as<D>() : nullptr;
        if (!made) {
            eng::push_error(eng::str("[CREDITS] No ", what, " scene to show the credits with"));
            return;
        }
        fill(*made, i);
        container.add_child(std::move(made));
    }
}

/// Gives every control of the list `color` as its own tint.
inline void tint_credits_controls(const std::vector<eng::Weak<eng::Control>>& controls, eng::Color color) {
    for (const eng::Weak<eng::Control>& control : controls)
        if (eng::Control* c = control.get()) c->set_self_modulate(color);
}

/// Writes a label's text; the label shows only while the text is not empty.
inline void show_credits_text(eng::Label* label, const std::string& text) {
    if (!label) return;
    label->set_text(text);
    label->set_visible(!text.empty());
}

/// Puts a picture into its holder; the holder shows only while there is one.
inline void show_credits_picture(eng::TextureRect* holder, const std::shared_ptr<eng::Texture2D>& picture) {
    if (!holder) return;
    holder->set_texture(picture);
    holder->set_visible(picture != nullptr);
}
