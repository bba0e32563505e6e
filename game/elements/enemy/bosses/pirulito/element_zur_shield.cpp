/*
 * Drives a glass shield that can be switched on and off and that flashes when something meets it.
 * Scene signals lead to try_hit() or on_damaged(), and both pass a colour, a brightness and their
 * end values to flash(), whose tween then calls set_light() and set_transparency(). Those two
 * setters write the mesh instance parameters and the override material together. The run state
 * keeps the on flag, the resting colour read in _ready() and the current flash tween.
 */
#include "game/elements/enemy/bosses/pirulito/element_zur_shield.h"

#include <string>

#include "engine/physics/area_3d.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/systems/health/health.h"

namespace {

const eng::Color TRANSPARENT_RED(1.0f, 0.0f, 0.0f, 0.0f);
constexpr double HIT_COLOR_SECONDS = 0.25;
constexpr double DAMAGE_COLOR_SECONDS = 0.5;
constexpr double FADE_SECONDS = 2.0;

}  // namespace

Element_ZurShield::Element_ZurShield()
    : hit_color(KV7Colors::BUTTON_ICON), damage_color(KV7Colors::RED_LIGHT) {}

void Element_ZurShield::_connect_scene() {
    // Each part is looked up by name and is optional: a missing node, or one of another type,
    // gives null from the cast, and its signals are not connected.
    if (auto* area = dynamic_cast<eng::Area3D*>(get_node_or_null("HitArea"))) {
        area->area_entered.connect(this, [this](eng::Area3D*) { try_hit(); });
        area->body_entered.connect(this, [this](eng::Node3D*) { try_hit(); });
    }
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health"))) {
        // Every shot that meets the glass ends on it: a window left open by the last shot would let the
        // next one through to the boss.
        health->try_damage.connect(this, [](Health* h) {
            h->immunityMark = Health::WINDOW_CLOSED;
            h->currentImmunityPriority = 0;
        });
        health->try_damage_parameterless.connect(this, &Element_ZurShield::try_hit);
    }
    if (auto* hurt = dynamic_cast<DamageArea*>(get_node_or_null("DamageArea")))
        hurt->onDamaged.connect(this, &Element_ZurShield::on_damaged);
}

void Element_ZurShield::_ready() {
    // The resting colour has to be read before a flash overwrites "Light2", because try_hit()
    // fades back to it. White stands in when the parameter is unset.
    if (const eng::MeshInstance3D* m = mesh.get())
        _run->default_color =
            m->get_instance_shader_parameter<eng::Color>("Light2").value_or(eng::Color(1, 1, 1, 1));
    set_transparency(min_transparency);
}

eng::Color Element_ZurShield::get_light() const {
    const eng::MeshInstance3D* m = mesh.get();
    return m ? m->get_instance_shader_parameter<eng::Color>("Light2").value_or(eng::Color()) : eng::Color();
}

float Element_ZurShield::get_transparency() const {
    const eng::MeshInstance3D* m = mesh.get();
    return m ? m->get_instance_shader_parameter<float>("Transparency").value_or(0.0f) : 0.0f;
}

void Element_ZurShield::set_light(eng::Color color) {
    eng::MeshInstance3D* m = mesh.get();
    if (!m) return;
    m->set_instance_shader_parameter("Light2", color);
    if (auto* glass = dynamic_cast<eng::StandardMaterial3D*>(m->get_material_override().get())) {
        // The glass keeps its own alpha, which set_transparency() controls. Taking color.a instead
        // would make the glass vanish as the red flash nears TRANSPARENT_RED, whose alpha is 0.
        const float alpha = glass->get_albedo().a;
        glass->set_albedo(eng::Color(color.r, color.g, color.b, alpha));
    }
}

// Transparency 0 is the resting glass and 1 the flash at its brightest.
void Element_ZurShield::set_transparency(float value) {
    eng::MeshInstance3D* m = mesh.get();
    if (!m) return;
    m->set_instance_shader_parameter("Transparency", value);
    // Maps 0..1 to an alpha of 0.25 to 0.85, so the glass stays faintly visible at rest; a value
    // of 0.5 gives 0.25 + 0.6 * 0.5 = 0.55.
    if (auto* glass = dynamic_cast<eng::StandardMaterial3D*>(m->get_material_override().get()))
        glass->set_alpha(0.25f + 0.6f * value);
}

void Element_ZurShield::post(const char* sound) {
    if (auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(get_node_or_null(sound))) emitter->post_event();
}

void Element_ZurShield::set_on(bool on, bool sound) {
    _run->on = on;
    if (eng::MeshInstance3D* m = mesh.get()) m->set_visible(on);
    if (eng::CollisionShape3D* shape = collision.get()) shape->set_disabled(!on);
    if (auto* health = dynamic_cast<Health*>(get_node_or_null("Health"))) {
        // Every shot that meets the glass ends on it: a window left open by the last shot would let the
        // next one through to the boss.
        health->try_damage.connect(this, [](Health* h) {
            h->immunityMark = Health::WINDOW_CLOSED;
            h->currentImmunityPriority = 0;
        });
        health->try_damage_parameterless.connect(this, &Element_ZurShield::try_hit);
    }
    if (auto* hurt = dynamic_cast<DamageArea*>(get_node_or_null("DamageArea"))) hurt->enabled = on;
    if (sound) post(on ? "EnableSFX" : "DisableSFX");
}

// Jumps to the starting colour and brightness at once, then tweens each to its own end value. The
// colour takes color_seconds and the brightness FADE_SECONDS, so a reflected shot has 0.25 s for
// its colour and 2 s for its fade.
void Element_ZurShield::flash(eng::Color color, float transparency, eng::Color back_to, double color_seconds,
                              float transparency_end) {
    // The earlier tween must stop first, or both would keep writing the same two values. The
    // pointer is null until the first flash.
    if (_run->flash) _run->flash->kill();
    set_transparency(transparency);
    set_light(color);
    _run->flash = create_tween();
    _run->flash
        ->tween_method(eng::Callable<void(eng::Color)>(this, &Element_ZurShield::set_light, "set_light"),
                       color, back_to, color_seconds)
        .set_ease(eng::Ease::In);
    _run->flash
        ->tween_method(
            eng::Callable<void(float)>(this, &Element_ZurShield::set_transparency, "set_transparency"),
            transparency, transparency_end, FADE_SECONDS)
        .set_ease(eng::Ease::InOut);
}

void Element_ZurShield::try_hit() {
    if (_run->flash) _run->flash->kill();
    post("ReflectSFX");
    flash(hit_color, max_transparency, _run->default_color, HIT_COLOR_SECONDS, min_transparency);
}

// Unlike try_hit(), this plays no sound, ends on transparent red instead of default_color, and
// uses fixed strengths 1 and 0 rather than the min and max fields.
void Element_ZurShield::on_damaged() {
    flash(damage_color, 1.0f, TRANSPARENT_RED, DAMAGE_COLOR_SECONDS, 0.0f);
}
