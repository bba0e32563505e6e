/*
 * Paints a car body and keeps the headlights of all armours blinking in step. The first armour to
 * need it makes a shared headlight material and a looping tween on it, and later ones just put
 * that material on their lamps. A count of armours in the tree decides when the two are dropped.
 * Body paint works the other way round: each armour gets its own copy on the first call that
 * touches its colour.
 */
#include "game/elements/neutral/car/mesh/graphic_car_armor.h"

#include "engine/anim/gradient.h"
#include "engine/render/gradient_texture_1d.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_tree.h"

namespace {

// The headlights' blink: up from white to their own glow, a hold, and a flash back to white.
constexpr double BLINK_FADE = 0.7;
constexpr double BLINK_HOLD = 0.6;
// One round of the blink lasts 0.7 + 0.6 + 0.12 = 1.42 seconds.
constexpr double BLINK_FLASH = 0.12;
constexpr float HEADLIGHT_ENERGY = 10.0f;

// The state behind the common blink; `material` and `blink` are made together and dropped
// together, and `armours_in_tree` counts their users.
struct SharedHeadlights {
    std::shared_ptr<eng::StandardMaterial3D> material;
    std::shared_ptr<eng::Tween> blink;
    int armours_in_tree = 0;
};

SharedHeadlights& shared() {
    static SharedHeadlights headlights;
    return headlights;
}

std::shared_ptr<eng::StandardMaterial3D> first_surface_material(const eng::MeshInstance3D& mesh) {
    return std::dynamic_pointer_cast<eng::StandardMaterial3D>(mesh.get_active_material(0));
}

}  // namespace

std::shared_ptr<eng::StandardMaterial3D> Graphic_Car_Armor::get_shared_headlight_material() {
    return shared().material;
}

void Graphic_Car_Armor::_enter_tree() {
    // Counted even for an armour without a "farol", since `_exit_tree` takes one off regardless;
    // the two must stay paired.
    ++shared().armours_in_tree;
    // On the first entry `_ready` is still to come and does the sharing. An armour that comes back
    // is ready already and has to fetch the material here, as the earlier one may have been
    // dropped meanwhile.
    if (is_node_ready()) share_headlights();
}

void Graphic_Car_Armor::_exit_tree() {
    SharedHeadlights& headlights = shared();
    if (--headlights.armours_in_tree > 0) return;
    // The tween works on a plain reference to the material, so it is stopped before the material
    // is let go.
    if (headlights.blink) headlights.blink->kill();
    // Resets the count along with the pointers, so the next armour to share its headlights builds
    // a new material and blink.
    headlights = {};
}

void Graphic_Car_Armor::_ready() {
    share_headlights();
}

void Graphic_Car_Armor::share_headlights() {
    auto* farol = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("farol"));
    if (!farol) return;
    SharedHeadlights& headlights = shared();
    if (!headlights.material) {
        const std::shared_ptr<eng::StandardMaterial3D> own = first_surface_material(*farol);
        if (!own) return;
        // A copy, so the blink doesn't animate the material the mesh was built with.
        headlights.material = std::static_pointer_cast<eng::StandardMaterial3D>(own->duplicate());
        eng::StandardMaterial3D& blinking = *headlights.material;
        // Read from the original, because the copy's emission is set to white, the colour from
        // which the blink starts.
        const eng::Color glow = own->get_emission();
        blinking.set_emission_enabled(true);
        blinking.set_emission(eng::Color::WHITE);
        blinking.set_emission_energy(HEADLIGHT_ENERGY);
        headlights.blink = get_tree()->create_tween();
        // Zero loops means the tween repeats without end.
        headlights.blink->set_loops(0);
        headlights.blink->tween_property(&blinking, eng::prop::material::emission, glow, BLINK_FADE);
        headlights.blink->tween_interval(BLINK_HOLD);
        headlights.blink->tween_property(&blinking, eng::prop::material::emission, eng::Color::WHITE,
                                         BLINK_FLASH);
    }
    // Reached by the armour that made the material and by those that found it there; the override
    // leaves the mesh's own material in place.
    farol->set_surface_override_material(0, headlights.material);
}

eng::StandardMaterial3D* Graphic_Car_Armor::body_material() {
    // The copy is made once and kept, so repainting changes the same material and `get_color`
    // reads what `set_color` wrote.
    if (_body_material) return _body_material.get();
    auto* lataria = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("lataria"));
    const std::shared_ptr<eng::StandardMaterial3D> own = lataria ? first_surface_material(*lataria) : nullptr;
    if (!own) return nullptr;
    _body_material = std::static_pointer_cast<eng::StandardMaterial3D>(own->duplicate());
    // The highlight gradient is this car's own too, or every car would share the last car's highlight.
    if (auto strip = std::dynamic_pointer_cast<eng::GradientTexture1D>(_body_material->get_detail_albedo());
        strip && strip->get_gradient()) {
        // The gradient sits inside the texture, which sits inside the material, so each of the
        // three is copied and then linked to its own copy.
        auto gradient = std::static_pointer_cast<eng::Gradient>(strip->get_gradient()->duplicate());
        auto own_strip = std::static_pointer_cast<eng::GradientTexture1D>(strip->duplicate());
        own_strip->set_gradient(gradient);
        _body_material->set_detail_albedo(own_strip);
    }
    // `lataria` can't be null here: without it `own` would be null and the method would have
    // returned.
    lataria->set_surface_override_material(0, _body_material);
    return _body_material.get();
}

void Graphic_Car_Armor::set_color(eng::Color albedo, eng::Color highlight) {
    eng::StandardMaterial3D* material = body_material();
    if (!material) return;
    material->set_albedo(albedo);
    auto strip = std::dynamic_pointer_cast<eng::GradientTexture1D>(material->get_detail_albedo());
    // A body without a gradient strip still gets its albedo; only the highlight is left out.
    if (!strip || !strip->get_gradient()) return;
    eng::Gradient& gradient = *strip->get_gradient();
    for (int i = 0; i < gradient.get_point_count(); ++i) gradient.set_color(i, highlight);
}

eng::Color Graphic_Car_Armor::get_color() {
    const eng::StandardMaterial3D* material = body_material();
    // White stands in when there is no body mesh or its material is of another kind.
    return material ? material->get_albedo() : eng::Color::WHITE;
}

void Graphic_Car_Armor::set_light(bool on) {
    if (auto* farol = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("farol"))) farol->set_visible(on);
}
