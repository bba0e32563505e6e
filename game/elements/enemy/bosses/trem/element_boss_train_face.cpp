/*
 * Runs one face of the train and builds its scene: a health that starts empty, three animated
 * blends and a glowing overlay. `set_value` tweens a blend's numbers; each frame `write_blends`
 * combines them with a shared clock into a wave for the animation tree. The health's death and
 * revival signals set off a sound, a contrast group and one of two looks, which share one tween
 * slot and the face's own overlay copy. `_enter_tree` makes that copy before `_ready` starts the
 * first dead look. `_ready` finds nodes by the names `build_scene` gives them, and a missing one
 * only drops its own effect.
 */
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"

#include <cmath>
#include <utility>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend2.h"
#include "engine/anim/animation_node_blend_space_1d.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/health/health.h"
#include "game/systems/utils/spawn_area.h"

namespace {

constexpr float TAU = 6.28318531f;

// The dead look: a grey-white flash, then dark with a red glow that fades.
const eng::Color DEAD_FLASH_ALBEDO(0.25f, 0.25f, 0.25f, 0.5f);
constexpr double DEAD_FLASH_SECONDS = 0.125;
constexpr float DEAD_FLASH_ENERGY = 5.0f;
constexpr double DEAD_FLASH_ENERGY_SECONDS = 0.1;
const eng::Color DEAD_ALBEDO(0.0f, 0.0f, 0.0f, 0.7f);
constexpr double DEAD_ALBEDO_SECONDS = 0.5;
constexpr double DEAD_EMISSION_SECONDS = 0.45;
constexpr double DEAD_ENERGY_SECONDS = 1.0;
// The revival look: after a short random wait, a pale flash that clears.
constexpr double REVIVAL_WAIT = 0.4;
constexpr double REVIVAL_WAIT_RANDOM = 0.5;
const eng::Color REVIVAL_FLASH_ALBEDO(1.0f, 1.0f, 1.0f, 0.25f);
constexpr float REVIVAL_FLASH_ENERGY = 0.8f;
constexpr double REVIVAL_FLASH_SECONDS = 0.25;
const eng::Color CLEAR(0.0f, 0.0f, 0.0f, 0.0f);
constexpr double REVIVAL_ALBEDO_SECONDS = 0.45;
constexpr double REVIVAL_EMISSION_SECONDS = 0.1;
constexpr double REVIVAL_ENERGY_SECONDS = 0.35;

// These paths are "parameters/" plus the node names given in `add_tree` plus the node's own
// parameter. Renaming a blend node means changing its path here too, or `write_blends` no longer
// reaches it.
constexpr const char* SAD_TO_ANGRY = "parameters/BlendTree/SadToAngry/blend_position";
constexpr const char* STUNNED = "parameters/BlendTree/Stunned/blend_amount";
constexpr const char* OPENED = "parameters/BlendTree/Opened/blend_amount";

// Adds one step to `tween`: the albedo track opens it and the other two join through `parallel()`.
// The step therefore lasts as long as its longest track, and whatever is chained after it waits
// for that one.
void tween_material(eng::Tween& tween, const std::shared_ptr<eng::StandardMaterial3D>& material,
                    eng::Color albedo, double albedo_seconds, eng::Color emission, double emission_seconds,
                    float energy, double energy_seconds) {
    tween.tween_property(material, eng::prop::material::albedo, albedo, albedo_seconds);
    tween.parallel().tween_property(material, eng::prop::material::emission, emission, emission_seconds);
    tween.parallel().tween_property(material, eng::prop::material::emission_energy, energy, energy_seconds);
}

}  // namespace

// ---------------------------------------------------------------- life

void Boss_Trem_Face::_enter_tree() {
    // The copy is made once and kept if the face enters the tree again. Without it, faces sharing
    // one overlay resource would all flash when one of them died.
    if (!_run->overlay_copy && overlay)
        _run->overlay_copy = std::static_pointer_cast<eng::StandardMaterial3D>(overlay->duplicate());
    for (const eng::Weak<eng::GeometryInstance3D>& mesh : overlay_meshes)
        if (eng::GeometryInstance3D* m = mesh.get()) m->set_material_overlay(_run->overlay_copy);
}

void Boss_Trem_Face::_ready() {
    _run->health = dynamic_cast<Health*>(get_node_or_null("StaticBody3D/Health"));
    _run->tree = dynamic_cast<eng::AnimationTree*>(get_node_or_null("AnimationTree"));
    _run->spawn = dynamic_cast<SpawnArea*>(get_node_or_null("SpawnArea"));
    _run->contrast =
        dynamic_cast<eng::AccessibilityHighContrastObject*>(get_node_or_null("FaceHighContrastObject"));
    // The entries must stand in the order of `index(Value)`, since `set_value` picks its blend by
    // that index.
    _run->blends = {Blend{0.0f, 0.1f, 0.5f}, Blend{0.0f, 0.0f, 0.5f},
                    Blend{sad_to_angry_initial_value, 0.0f, 0.0f}};
    if (Health* h = _run->health.get()) {
        h->set_max_health(max_health, false);
        // Written directly: no death event, so the health still counts the face alive.
        h->currentAmount = 0.0f;
        // Connected after the amounts are written, so nothing in the setup above can set off the
        // death or revival sound.
        h->dead_parameterless.connect(this, &Boss_Trem_Face::on_dead);
        h->revived_parameterless.connect(this, &Boss_Trem_Face::on_revived);
    }
    // Called directly because the health gives no death event here. The face starts out looking
    // dead, without the immunity sound or the group change of `on_dead`.
    play_dead_look();
}

void Boss_Trem_Face::_process(double delta) {
    write_blends();
    // The multiplier scales the step and not the total, so changing it alters the pace from now on
    // without making the waves jump. At multiplier 2, a blend of frequency 0.5 swings once a
    // second.
    _run->counter += delta * double(anxiety_multiplier);
}

// Each blend is its value plus a sine of its own frequency and amplitude, folded back into the
// range its tree node takes. With frequency or amplitude at 0 the sine adds nothing and the value
// stands still.
void Boss_Trem_Face::write_blends() {
    eng::AnimationTree* tree = _run->tree.get();
    if (!tree) return;
    const auto level = [this](Value v) {
        const Blend& b = get_blend(v);
        return b.value + std::sin(float(_run->counter) * TAU * b.frequency) * b.amplitude;
    };
    const float s = level(Value::SAD_TO_ANGRY);
    const float sign = s > 0.0f ? 1.0f : (s < 0.0f ? -1.0f : 0.0f);
    // The fold yields no negative numbers, so the sign is put back to keep the sad side: -0.3
    // folds to 0.3 and is written as -0.3. Past the end the value turns round instead of sticking,
    // so 1.2 becomes 0.8.
    tree->set(SAD_TO_ANGRY, double(sign * eng::pingpong(s, 1.0f)));
    tree->set(STUNNED, double(eng::pingpong(level(Value::STUNNED), 1.0f)));
    tree->set(OPENED, double(eng::pingpong(level(Value::OPENED), 1.0f)));
}

// ---------------------------------------------------------------- values

std::shared_ptr<eng::Tween> Boss_Trem_Face::set_value(Value value, float amount, float amplitude,
                                                      float frequency, double duration, double delay) {
    // One tween slot for each value: a new call replaces the running change of the same blend and
    // leaves the other two going.
    std::shared_ptr<eng::Tween>& running = _run->animations[index(value)];
    if (running) running->kill();
    running = create_tween();
    running->set_parallel(true).set_trans(eng::Trans::Cubic).set_ease(eng::Ease::Out);
    Blend& blend = _run->blends[index(value)];
    const auto field = [&](float Blend::*member, float to, const char* name) {
        // The start is read now, not when the delay ends, so a replaced change carries on from
        // where it stopped. The callback holds a reference into `_run->blends`, which must stay in
        // place while the tween runs.
        running
            ->tween_method(eng::Callable<void(float)>([&blend, member](float v) { blend.*member = v; }, name),
                           blend.*member, to, duration)
            .set_delay(delay);
    };
    field(&Blend::value, amount, "value");
    field(&Blend::frequency, frequency, "frequency");
    field(&Blend::amplitude, amplitude, "amplitude");
    return running;
}

// Only asks the health. The sound, the contrast group and the revival look follow from its revived
// signal in `on_revived`.
void Boss_Trem_Face::restore() {
    if (Health* h = get_health()) h->restore();
}

Health* Boss_Trem_Face::get_health() const {
    return _run->health.get();
}

// Starts the spawning and returns at once. `on_dead` does not call it, so a death alone brings no
// explosion from here.
void Boss_Trem_Face::explode() {
    if (SpawnArea* area = _run->spawn.get()) eng::start(area->do_spawn_default());
}

std::string Boss_Trem_Face::get_accessibility_group() const {
    const eng::AccessibilityHighContrastObject* contrast = _run->contrast.get();
    // An empty string means the face has no contrast object.
    return contrast ? contrast->group : std::string();
}

// ---------------------------------------------------------------- death and revival

void Boss_Trem_Face::on_dead() {
    if (eng::SoundEmitter3D* sound = sfx_immune_enable.get()) sound->post_event();
    if (auto* contrast = _run->contrast.get()) contrast->change_group(on_dead_accessibility_group);
    play_dead_look();
}

void Boss_Trem_Face::on_revived() {
    if (eng::SoundEmitter3D* sound = sfx_immune_disable.get()) sound->post_event();
    if (auto* contrast = _run->contrast.get()) contrast->change_group(on_restore_accessibility_group);
    play_revival_look();
}

void Boss_Trem_Face::play_dead_look() {
    const std::shared_ptr<eng::StandardMaterial3D>& material = _run->overlay_copy;
    if (!material) return;
    // Both looks write the same three properties, so the running one is stopped first; otherwise a
    // face revived soon after its death would have two tweens pulling at one material.
    if (_run->look) _run->look->kill();
    _run->look = create_tween();
    eng::Tween& look = *_run->look;
    tween_material(look, material, DEAD_FLASH_ALBEDO, DEAD_FLASH_SECONDS, eng::Color::WHITE,
                   DEAD_FLASH_SECONDS, DEAD_FLASH_ENERGY, DEAD_FLASH_ENERGY_SECONDS);
    look.chain();
    // Takes 1 s after the 0.125 s flash. The tint is dark after 0.5 s and the colour red after
    // 0.45 s, while the energy needs the whole second to reach 0, so the glow is seen turning red
    // before it goes out.
    tween_material(look, material, DEAD_ALBEDO, DEAD_ALBEDO_SECONDS, KV7Colors::RED_LIGHT,
                   DEAD_EMISSION_SECONDS, 0.0f, DEAD_ENERGY_SECONDS);
}

void Boss_Trem_Face::play_revival_look() {
    const std::shared_ptr<eng::StandardMaterial3D>& material = _run->overlay_copy;
    if (!material) return;
    if (_run->look) _run->look->kill();
    _run->look = create_tween();
    eng::Tween& look = *_run->look;
    // Waits 0.4 to 0.9 s, drawn anew at each revival, so faces revived together do not flash in
    // step. Until then the overlay keeps whatever the dead look had reached.
    look.tween_interval(REVIVAL_WAIT + double(eng::randf()) * REVIVAL_WAIT_RANDOM);
    look.chain();
    tween_material(look, material, REVIVAL_FLASH_ALBEDO, REVIVAL_FLASH_SECONDS, eng::Color::WHITE,
                   REVIVAL_FLASH_SECONDS, REVIVAL_FLASH_ENERGY, REVIVAL_FLASH_SECONDS);
    look.chain();
    // Ends with alpha and energy both at 0, so the overlay no longer tints the face. The white
    // emission left behind does not show at zero energy.
    tween_material(look, material, CLEAR, REVIVAL_ALBEDO_SECONDS, eng::Color::WHITE, REVIVAL_EMISSION_SECONDS,
                   0.0f, REVIVAL_ENERGY_SECONDS);
}

// ---------------------------------------------------------------- the scene

namespace {

// The face, in world units: a plate with a shutter over it, two eyes, two brows and a mouth.
const eng::Vector3 PLATE_SIZE(2.0f, 1.5f, 0.2f);
const eng::Vector3 SHUTTER_SIZE(2.1f, 1.6f, 0.1f);
// With its top level with the closed shutter's, at 0.8, the box reaches down to y = -3.2. It
// belongs to the static body, so it stays put when the shutter rises.
const eng::Vector3 HIT_BOX_SIZE(2.1f, 4.0f, 0.6f);
// The shutter is 0.1 deep and so spans z 0.11 to 0.21. The eyes, brows and mouth, centred on
// `FRONT`, end at 0.16 and are hidden behind it while it is closed.
constexpr float SHUTTER_FRONT = 0.16f;
// Lifts the lower edge of the 1.6 high shutter to 1.45 - 0.8 = 0.65, above the eyes (top at 0.36)
// and the level brows (top at 0.55).
constexpr float SHUTTER_OPEN_Y = 1.45f;
const eng::Vector3 EYE_SIZE(0.36f, 0.42f, 0.08f);
constexpr float EYE_X = 0.45f;
constexpr float EYE_Y = 0.15f;
const eng::Vector3 BROW_SIZE(0.5f, 0.1f, 0.08f);
constexpr float BROW_Y = 0.5f;
constexpr float BROW_TILT = 0.45f;
const eng::Vector3 MOUTH_SIZE(0.8f, 0.14f, 0.08f);
constexpr float MOUTH_Y = -0.4f;
// Height scale of a stunned eye: 0.42 shrinks to a slit of 0.084.
constexpr float STUNNED_EYE = 0.2f;
constexpr float FRONT = 0.12f;
constexpr double POSE_SECONDS = 1.0;
const eng::Color PLATE(0.2f, 0.22f, 0.26f);
const eng::Color SHUTTER(0.45f, 0.12f, 0.12f);
const eng::Color EYE = KV7Colors::RED_LIGHT;
const eng::Color BROW(0.08f, 0.08f, 0.1f);

// Mesh and material are made anew for each box, so changing the size or colour of one leaves the
// others as they are.
eng::MeshInstance3D* add_box(eng::Node3D& parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent.add_new<eng::MeshInstance3D>(name, mesh);
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    box->set_material_override(material);
    box->set_position(at);
    return box;
}

// A looping pose: each track held at one value.
template <class V>
std::shared_ptr<eng::Animation> pose(std::initializer_list<std::pair<const char*, V>> tracks,
                                     const eng::Property<eng::Node3D, V>& property) {
    auto animation = std::make_shared<eng::Animation>(POSE_SECONDS);
    animation->set_loop(true);
    // Equal keys at both ends leave nothing to interpolate, so the length of the loop has no
    // effect on the look.
    for (const auto& [path, value] : tracks)
        animation->add_value_track(path, property).insert_key(0.0, value).insert_key(POSE_SECONDS, value);
    return animation;
}

// The blend tree: the shutter (opened), the eyes (stunned) and the brows (sad to angry) are apart, and every
// property takes the weighted mean of the poses that move it, so the three blends mix at fixed halves.
void add_tree(Boss_Trem_Face& face) {
    auto* tree = face.add_new<eng::AnimationTree>("AnimationTree");
    // The tracks address the boxes by node name, so "Shutter", "EyeL", "EyeR", "BrowL" and "BrowR"
    // must match the names `build_scene` gives them.
    tree->add_animation("closed", pose<float>({{"Shutter", 0.0f}}, eng::prop::position_y));
    tree->add_animation("opened", pose<float>({{"Shutter", SHUTTER_OPEN_Y}}, eng::prop::position_y));
    const eng::Vector3 open_eye(1.0f, 1.0f, 1.0f);
    const eng::Vector3 shut_eye(1.0f, STUNNED_EYE, 1.0f);
    tree->add_animation("awake",
                        pose<eng::Vector3>({{"EyeL", open_eye}, {"EyeR", open_eye}}, eng::prop::scale));
    tree->add_animation("stunned",
                        pose<eng::Vector3>({{"EyeL", shut_eye}, {"EyeR", shut_eye}}, eng::prop::scale));
    // The tilts are mirrored: a positive turn about z lifts the inner end of the left brow, a
    // negative one that of the right. Raised inner ends look sad, lowered ones angry.
    tree->add_animation("sad",
                        pose<float>({{"BrowL", BROW_TILT}, {"BrowR", -BROW_TILT}}, eng::prop::rotation_z));
    tree->add_animation("calm", pose<float>({{"BrowL", 0.0f}, {"BrowR", 0.0f}}, eng::prop::rotation_z));
    tree->add_animation("angry",
                        pose<float>({{"BrowL", -BROW_TILT}, {"BrowR", BROW_TILT}}, eng::prop::rotation_z));
    const auto anim = [](const char* name) { return std::make_unique<eng::AnimationNodeAnimation>(name); };
    auto brows = std::make_unique<eng::AnimationNodeBlendSpace1D>("BlendTree/SadToAngry");
    // The points span the -1 to 1 that `write_blends` produces. At 0.5 the brows stand halfway
    // between calm and angry, the left one at -0.225.
    brows->add_blend_point(anim("sad"), -1.0)
        .add_blend_point(anim("calm"), 0.0)
        .add_blend_point(anim("angry"), 1.0);
    auto eyes =
        std::make_unique<eng::AnimationNodeBlend2>("BlendTree/Stunned", anim("awake"), anim("stunned"));
    auto shutter =
        std::make_unique<eng::AnimationNodeBlend2>("BlendTree/Opened", anim("closed"), anim("opened"));
    auto upper =
        std::make_unique<eng::AnimationNodeBlend2>("BlendTree/MixEyes", std::move(shutter), std::move(eyes));
    tree->set_root(
        std::make_unique<eng::AnimationNodeBlend2>("BlendTree/MixBrows", std::move(upper), std::move(brows)));
    // Any share strictly between 0 and 1 would give the same picture, as no property is moved by
    // two branches: with Opened at 0.3 the shutter stands at 0.3 * 1.45 = 0.435 whatever its
    // branch weighs. At 0 or 1 one branch would lose its weight.
    tree->set("parameters/BlendTree/MixEyes/blend_amount", 0.5);
    tree->set("parameters/BlendTree/MixBrows/blend_amount", 0.5);
    tree->set_active(true);
}

eng::SoundEmitter3D* add_sound(eng::Node& parent, const char* name, const char* event) {
    auto* emitter = parent.add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

// Child names matter here: `_ready` looks up "StaticBody3D/Health", "AnimationTree", "SpawnArea"
// and "FaceHighContrastObject" by path.
std::unique_ptr<eng::Node> build_scene() {
    auto face = std::make_unique<Boss_Trem_Face>();
    face->set_name("element_boss_train_face");
    auto overlay = std::make_shared<eng::StandardMaterial3D>(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Alpha blending with a starting alpha of 0 keeps the overlay unseen until a look animates it,
    // and emission has to be on for the energy tweens to show.
    overlay->set_transparency(eng::Material::Transparency::Alpha);
    overlay->set_emission_enabled(true);
    face->overlay = overlay;
    face->overlay_meshes.emplace_back(add_box(*face, "Plate", PLATE_SIZE, eng::Vector3(), PLATE));
    face->overlay_meshes.emplace_back(
        add_box(*face, "Shutter", SHUTTER_SIZE, eng::Vector3(0.0f, 0.0f, SHUTTER_FRONT), SHUTTER));
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0.0f;
        face->overlay_meshes.emplace_back(
            add_box(*face, left ? "EyeL" : "EyeR", EYE_SIZE, eng::Vector3(side * EYE_X, EYE_Y, FRONT), EYE));
        // Brows and mouth stay out of `overlay_meshes`, so the looks do not tint them.
        add_box(*face, left ? "BrowL" : "BrowR", BROW_SIZE, eng::Vector3(side * EYE_X, BROW_Y, FRONT), BROW);
    }
    add_box(*face, "Mouth", MOUTH_SIZE, eng::Vector3(0.0f, MOUTH_Y, FRONT), BROW);
    auto* body = face->add_new<eng::StaticBody3D>("StaticBody3D");
    // The fingers' shots fly low over the road: the face takes them from the ground up to its top.
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(HIT_BOX_SIZE))
        ->set_position(eng::Vector3(0.0f, SHUTTER_SIZE.y / 2.0f - HIT_BOX_SIZE.y / 2.0f, SHUTTER_FRONT));
    body->add_new<Health>("Health")->feedback = {face.get()};
    add_tree(*face);
    auto* area = face->add_new<SpawnArea>("SpawnArea");
    // Runs from the corner (-1, -0.75, -0.1) over the plate's full size, which centres the area on
    // the plate.
    area->set_aabb(eng::AABB(-PLATE_SIZE / 2.0f, PLATE_SIZE));
    area->scenes = {eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH)};
    area->spawn_multiple_default = 4;
    area->spawn_multiple_default_duration = 0.3;
    // The group until the first death or revival, when `on_dead` or `on_revived` replaces it.
    face->add_new<eng::AccessibilityHighContrastObject>("FaceHighContrastObject")->group = "enemy";
    face->sfx_immune_enable = add_sound(*face, "SFX_ImmuneEnable", "PLAY_BOSS_LV3_CHILD_IMMUNE_ENABLE");
    face->sfx_immune_disable = add_sound(*face, "SFX_ImmuneDisable", "PLAY_BOSS_LV3_CHILD_IMMUNE_DISABLE");
    return face;
}

// Ties the scene path to `build_scene` during static initialisation; nothing else here calls the
// builder.
const eng::SceneRegistration registration{Boss_Trem_Face::SCENE_PATH, build_scene};

}  // namespace
