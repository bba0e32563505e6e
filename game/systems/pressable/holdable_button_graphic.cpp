/*
 * Recolours and animates a button that is built elsewhere and handed over through weak references,
 * so a missing node or material turns the matching call into a no-op. Icon and colour calls write
 * straight into shared materials. Press and release both go through `squash`, which owns the
 * single running tween, and nodes added with the remote transform move along because they hang
 * under the node being scaled.
 */
#include "game/systems/pressable/holdable_button_graphic.h"

#include "engine/render/image_texture.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/remote_transform_3d.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

// A press snaps the button to a tenth of its height, slightly widened, then spreads it from 1.1 to
// 1.25 while it stays flat.
const eng::Vector3 PRESS_FROM(1.1f, 0.1f, 1.1f);
const eng::Vector3 PRESS_TO(1.25f, 0.1f, 1.25f);
constexpr double PRESS_SECONDS = 0.15;
// A release starts stretched to twice the height and settles at scale 1, so the button ends at its
// normal size whatever the press left behind.
const eng::Vector3 RELEASE_FROM(1.05f, 2.0f, 1.05f);
const eng::Vector3 RELEASE_TO(1.0f, 1.0f, 1.0f);
constexpr double RELEASE_SECONDS = 0.45;

// A mesh's own material: its override, else its first surface's.
std::shared_ptr<eng::Material> material_of(const eng::MeshInstance3D& mesh) {
    if (const auto& whole = mesh.get_material_override()) return whole;
    return mesh.get_surface_override_material(0);
}

// The first material among the children of `container`, a non-mesh child searched one level further.
std::shared_ptr<eng::Material> find_material(const eng::Node* container) {
    if (!container) return nullptr;
    for (const eng::Node* child : container->get_children()) {
        if (const auto* mesh = dynamic_cast<const eng::MeshInstance3D*>(child)) {
            if (auto found = material_of(*mesh)) return found;
            // A mesh child without a material is passed over, and its own children are not
            // searched.
            continue;
        }
        for (const eng::Node* grandchild : child->get_children())
            if (const auto* mesh = dynamic_cast<const eng::MeshInstance3D*>(grandchild))
                if (auto found = material_of(*mesh)) return found;
    }
    return nullptr;
}

}  // namespace

void HoldableButtonGraphic::set_icon(std::shared_ptr<eng::Texture2D> texture, eng::Color color) {
    if (eng::Sprite3D* sprite = _icon_sprite.get()) {
        // The sprite gets a copy of the pointer because the mesh branch below moves `texture`
        // away.
        sprite->set_texture(texture);
        sprite->set_modulate(KV7Colors::BUTTON_ICON);
    }
    const eng::MeshInstance3D* mesh = _icon_mesh.get();
    auto* material =
        mesh ? dynamic_cast<eng::StandardMaterial3D*>(mesh->get_material_override().get()) : nullptr;
    if (!material) return;
    material->set_albedo_texture(std::move(texture));
    material->set_albedo(color);
}

void HoldableButtonGraphic::set_colors(eng::Color base_color, eng::Color highlight_color) {
    // A configured material wins outright; the container is searched only when none is set.
    const std::shared_ptr<eng::Material> found =
        _material_to_set_colors ? _material_to_set_colors : find_material(_mesh_container.get());
    auto* material = dynamic_cast<eng::StandardMaterial3D*>(found.get());
    if (!material) return;
    if (material->get_emission_enabled()) material->set_emission(highlight_color);
    material->set_albedo(base_color);
    material->set_detail_albedo(eng::ImageTexture::create_filled(1, 1, highlight_color));
}

void HoldableButtonGraphic::btn_graphic_press() {
    squash(PRESS_FROM, PRESS_TO, PRESS_SECONDS);
}

void HoldableButtonGraphic::btn_graphic_unpress() {
    squash(RELEASE_FROM, RELEASE_TO, RELEASE_SECONDS);
}

void HoldableButtonGraphic::btn_graphic_add_remote_transform(eng::Node3D* node) {
    eng::Node3D* button = _button_parent.get();
    if (!button || !node) return;
    auto* remote = button->add_new<eng::RemoteTransform3D>("RemoteTransform3D");
    // Placing the remote at the node's present global transform before linking keeps the node from
    // jumping when the remote starts to drive it.
    remote->set_global_transform(node->get_global_transform());
    remote->remote_node = node;
}

void HoldableButtonGraphic::set_full_graphic(bool) {}

void HoldableButtonGraphic::squash(eng::Vector3 from, eng::Vector3 to, double seconds) {
    eng::Node3D* button = _button_parent.get();
    if (!button || !get_parent()) return;
    // The earlier tween must stop first, or a quick release would leave two tweens writing the
    // same scale. A release 0.05 s into the 0.15 s press kills the press tween and starts at once
    // from height 2.0.
    if (_squash) _squash->kill();
    button->set_scale(from);
    _squash = create_tween();
    _squash->tween_property(button, eng::prop::scale, to, seconds)
        .set_trans(eng::Trans::Circ)
        .set_ease(eng::Ease::Out);
}
