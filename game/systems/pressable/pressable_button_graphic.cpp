/*
 * Reads and writes a button's look directly in the override materials of two meshes, keeping no
 * copy of the colours or the icon. The setters and getters go through `material_of`, which gives
 * null when the mesh, its override or the expected material type is absent. The pressed state
 * takes another route: `set_graphic_pressed` sets the animation switch, and the switch's own
 * signals are passed on as `graphic_turned_on` and `graphic_turned_off`.
 */
#include "game/systems/pressable/pressable_button_graphic.h"

#include <utility>

#include "engine/render/image_texture.h"

namespace {

// Only the override counts: a material set on a mesh surface is not found. As the material is held
// by shared pointer, a change shows on whatever else uses it.
eng::StandardMaterial3D* material_of(const eng::Weak<eng::MeshInstance3D>& mesh) {
    const eng::MeshInstance3D* node = mesh.get();
    return node ? dynamic_cast<eng::StandardMaterial3D*>(node->get_material_override().get()) : nullptr;
}

}  // namespace

void PressableButtonGraphic::_ready() {
    // Connected once, here, so the animation player has to be assigned before the graphic becomes
    // ready.
    if (Switch_Oning_Offing_AnimationPlayer* animations = _on_off_animation_player.get()) {
        animations->turned_on.connect(this, [this] { graphic_turned_on.emit(); });
        animations->turned_off.connect(this, [this] { graphic_turned_off.emit(); });
    }
}

void PressableButtonGraphic::set_icon(std::shared_ptr<eng::Texture2D> texture) {
    eng::MeshInstance3D* mesh = _icon_mesh.get();
    if (!mesh) return;
    // Visibility is decided before `texture` is moved from, since the pointer is null afterwards.
    mesh->set_visible(texture != nullptr);
    if (eng::StandardMaterial3D* material = material_of(_icon_mesh))
        material->set_albedo_texture(std::move(texture));
}

std::shared_ptr<eng::Texture2D> PressableButtonGraphic::get_icon() const {
    const eng::StandardMaterial3D* material = material_of(_icon_mesh);
    return material ? material->get_albedo_texture() : nullptr;
}

void PressableButtonGraphic::set_icon_color(eng::Color color) {
    if (eng::StandardMaterial3D* material = material_of(_icon_mesh)) material->set_albedo(color);
}

eng::Color PressableButtonGraphic::get_icon_color() const {
    const eng::StandardMaterial3D* material = material_of(_icon_mesh);
    // Black is also a valid colour, so this result alone does not show that the material is
    // missing.
    return material ? material->get_albedo() : eng::Color::BLACK;
}

void PressableButtonGraphic::set_button_color(eng::Color color) {
    if (eng::StandardMaterial3D* material = material_of(_button_mesh)) material->set_albedo(color);
}

eng::Color PressableButtonGraphic::get_button_color() const {
    const eng::StandardMaterial3D* material = material_of(_button_mesh);
    return material ? material->get_albedo() : eng::Color::BLACK;
}

void PressableButtonGraphic::set_look(eng::Color button, eng::Color highlight,
                                      std::shared_ptr<eng::Texture2D> icon, eng::Color icon_color) {
    // The parts are applied independently: with a null icon the mesh is hidden, yet its colour is
    // still stored for a later icon.
    set_button_color(button);
    set_button_highlight_color(highlight);
    set_icon(std::move(icon));
    set_icon_color(icon_color);
}

void PressableButtonGraphic::set_button_highlight_color(eng::Color color) {
    if (eng::StandardMaterial3D* material = material_of(_button_mesh))
        material->set_detail_albedo(eng::ImageTexture::create_filled(1, 1, color));
}

eng::Color PressableButtonGraphic::get_button_highlight_color() const {
    const eng::StandardMaterial3D* material = material_of(_button_mesh);
    const eng::Texture2D* detail = material ? material->get_detail_albedo().get() : nullptr;
    const std::shared_ptr<const eng::Image> image = detail ? detail->get_image() : nullptr;
    // The setter fills a single pixel, so pixel (0, 0) is the whole colour; for a larger detail
    // texture this is only its corner.
    return image ? image->get_pixel(0, 0) : eng::Color::BLACK;
}

void PressableButtonGraphic::set_graphic_pressed(bool pressed) {
    // Momentary buttons pass `is_pressed()` here and toggles pass their new state.
    if (Switch_Oning_Offing_AnimationPlayer* animations = _on_off_animation_player.get())
        animations->set_switch(pressed);
}
