// The powerup buttons and the sign: the hold button's scene dressed with the powerup graphic (three
// shapes, an icon and the ring that marks a full button) and the task that a finished hold starts.
#include <memory>
#include <string_view>

#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/image_texture.h"
#include "engine/render/quad_mesh.h"
#include "engine/render/sprite_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/torus_mesh.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/icons/icon_drawing.h"
#include "game/elements/player/weapons/player_weapon.h"
#include "game/elements/powerups/button/graphic_powerup_button.h"
#include "game/elements/powerups/button/powerup_buttons.h"
#include "game/elements/powerups/button/powerup_graphic_info.h"
#include "game/elements/powerups/button/powerup_sign.h"
#include "game/systems/pressable/holdable.h"
#include "game/systems/tasks/specific/task_add_weapon.h"
#include "game/systems/tasks/specific/task_player_effect.h"

namespace {

// The sizes of the button and the sign, in world units.
struct ButtonLook {
    float width = 1.5f;        // across a shape
    float height = 0.3f;       // of a shape
    // Must stay below half of `width`, or the boxes of the cross, `width` − 2 × `corner` on their
    // short side, would have no size left: here 1.5 − 0.6 = 0.9.
    float corner = 0.3f;       // radius of the rounded corners; depth of the cut-in ones
    float icon = 1.0f;         // the icon's side
    float ring_radius = 1.0f;  // the full button's ring
    float sign_width = 1.6f;   // the sign's background
    float sign_icon = 1.1f;    // the sign's icon
    float lift = 0.1f;         // the button stands this high on its base
};
constexpr ButtonLook LOOK{};

// Makes a new material on every call, so colouring one shape leaves the other shapes, and other
// buttons, as they are.
std::shared_ptr<eng::StandardMaterial3D> shape_material() {
    auto material = std::make_shared<eng::StandardMaterial3D>(KV7Colors::BLACK);
    material->set_emission_enabled(true);
    return material;
}

// Adds a part of a shape in the shape's one material, so that colouring the shape colours all of it.
void add_part(eng::Node3D* shape, const std::shared_ptr<eng::Mesh>& mesh, eng::Vector3 at,
              const std::shared_ptr<eng::Material>& material) {
    auto* part = shape->add_new<eng::MeshInstance3D>("Part", mesh);
    part->set_position(at);
    part->set_material_override(material);
}

// The height is fixed to `LOOK.height`, as in `prism`, so that boxes and discs in one shape are
// flush at top and bottom.
std::shared_ptr<eng::Mesh> box(float x, float z) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(eng::Vector3(x, LOOK.height, z));
    return mesh;
}

// Equal radii give straight sides. The number of sides decides the outline: 16 passes for a disc,
// 8 makes the octagon.
std::shared_ptr<eng::Mesh> prism(float radius, int sides) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(radius);
    mesh->set_bottom_radius(radius);
    mesh->set_height(LOOK.height);
    mesh->set_radial_segments(sides);
    return mesh;
}

// A square whose corners are rounded outward: a cross of two boxes and a disc at each corner.
eng::Node3D* add_corners_out(eng::Node3D* parent) {
    auto* shape = parent->add_new<eng::Node3D>("HoldShape");
    const auto material = shape_material();
    const float w = LOOK.width;
    const float r = LOOK.corner;
    // The two boxes measure 1.5 × 0.9 and 0.9 × 1.5; together they leave an empty square of 0.3 at
    // each corner.
    add_part(shape, box(w, w - 2 * r), eng::Vector3(), material);
    add_part(shape, box(w - 2 * r, w), eng::Vector3(), material);
    // Each disc's centre lies one radius in from both edges: 0.75 − 0.3 = 0.45. Its rim then
    // reaches 0.75 and meets the sides of the cross without a step.
    const float c = w / 2 - r;
    for (const float x : {-c, c})
        for (const float z : {-c, c}) add_part(shape, prism(r, 16), eng::Vector3(x, 0, z), material);
    return shape;
}

// A square whose corners are cut inward: a cross of two boxes.
eng::Node3D* add_corners_in(eng::Node3D* parent) {
    auto* shape = parent->add_new<eng::Node3D>("TapShape");
    const auto material = shape_material();
    const float w = LOOK.width;
    // The same cross as in `add_corners_out`, but the 0.3 squares at its corners stay empty and
    // form the notches.
    add_part(shape, box(w, w - 2 * LOOK.corner), eng::Vector3(), material);
    add_part(shape, box(w - 2 * LOOK.corner, w), eng::Vector3(), material);
    return shape;
}

eng::Node3D* add_octagon(eng::Node3D* parent) {
    auto* shape = parent->add_new<eng::Node3D>("OtherShape");
    // The radius runs to the corners, so the octagon is 1.5 across its corners and a little less,
    // about 1.39, across its flat sides.
    add_part(shape, prism(LOOK.width / 2, 8), eng::Vector3(), shape_material());
    return shape;
}

// A picture lying face up, tinted through its material.
eng::MeshInstance3D* add_flat_picture(eng::Node3D* parent, const char* name, float side, float height) {
    auto quad = std::make_shared<eng::QuadMesh>();
    quad->set_size(eng::Vector2(side, side));
    auto* picture = parent->add_new<eng::MeshInstance3D>(name, quad);
    picture->set_position(eng::Vector3(0, height, 0));
    // A quarter turn back about X sends the quad's +Z side to +Y and the top of the picture to −Z.
    picture->set_rotation(eng::Vector3(-eng::PI / 2, 0, 0));
    // A material of its own for each picture, so tinting one icon does not tint another. Unshaded
    // keeps the tint the same under any light.
    auto material = std::make_shared<eng::StandardMaterial3D>(KV7Colors::BUTTON_ICON);
    material->set_transparency(eng::Material::Transparency::Alpha);
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    picture->set_material_override(material);
    return picture;
}

}  // namespace

// Builds the button outside the tree and hands it to the caller. The graphic reads its task and
// style in `_ready`, so whatever decides the look has to be set before the button enters a running
// tree.
std::unique_ptr<Holdable> PowerupButtons::make_button(std::unique_ptr<Task> task) {
    auto button = eng::load<eng::PackedScene>(Holdable::SCENE_PATH)->instantiate_as<Holdable>();
    button->set_name("PowerupButton");
    button->hold_finished_mode = Holdable::HoldFinishedMode::DESTROY;
    // The stock graphic goes first, so the new one can take over the name "Graphic".
    button->remove_child(button->get_node("Graphic"));
    auto* graphic = button->add_new<Graphic_Powerup_Button>("Graphic");
    auto* squashed = graphic->add_new<eng::Node3D>("ButtonParent");
    // The shapes are centred on their origin, so the node sits at 0.1 + 0.15 = 0.25 to leave their
    // underside 0.1 above the base.
    squashed->set_position(eng::Vector3(0, LOOK.lift + LOOK.height / 2, 0));
    graphic->_button_parent = squashed;
    // All three shapes are built whatever the task gives; `set_style` later shows one. The tree
    // owns them and the graphic holds weak references.
    graphic->_hold_mesh_container = add_corners_out(squashed);
    graphic->_tap_mesh_container = add_corners_in(squashed);
    graphic->_other_mesh_container = add_octagon(squashed);
    // Placed 0.01 above the top face, at 0.15 + 0.01 from the centre, because two faces in the
    // same plane would flicker.
    graphic->_icon_mesh = add_flat_picture(squashed, "Icon", LOOK.icon, LOOK.height / 2 + 0.01f);
    auto ring_mesh = std::make_shared<eng::TorusMesh>();
    ring_mesh->set_inner_radius(LOOK.ring_radius - 0.08f);
    ring_mesh->set_outer_radius(LOOK.ring_radius);
    auto* ring = squashed->add_new<eng::MeshInstance3D>("Label", ring_mesh);
    ring->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREENISH_BLUE));
    // Starts hidden, as a new button is not full; `set_full_graphic` shows it.
    ring->hide();
    graphic->_label = ring;
    button->button_graphic = graphic;
    // Has to come before the next step, which moves `task` away. The weak reference stays good
    // because the button then owns the same object. Any other kind of task leaves it empty, and
    // the graphic falls back to its info or defaults.
    if (auto* gives = dynamic_cast<Task_AddWeapon*>(task.get())) graphic->_task_add_weapon = gives;
    button->condition_true_task = button->add_child(std::move(task));
    return button;
}

std::unique_ptr<Holdable> PowerupButtons::make_weapon_button(std::unique_ptr<PlayerWeapon> weapon) {
    auto task = std::make_unique<Task_AddWeapon>();
    task->set_name("Task_AddWeapon");
    // The task owns the weapon as its child. Without a weapon the button is still built, with a
    // task that has no such child.
    if (weapon) task->add_child(std::move(weapon));
    return make_button(std::move(task));
}

namespace {

// A button stepping the weapon levels as `effect` says, shown with `icon_path` in the two colours.
std::unique_ptr<eng::Node> effect_button(Task_PlayerEffect::EffectType effect, std::string_view icon_path,
                                         eng::Color normal, eng::Color highlight) {
    auto task = std::make_unique<Task_PlayerEffect>();
    task->set_name("Task_PlayerEffect");
    task->_effect_type = effect;
    auto button = PowerupButtons::make_button(std::move(task));
    auto info = std::make_shared<Powerup_Graphic_Info>();
    info->icon = eng::load<eng::Texture2D>(icon_path);
    info->normal = normal;
    info->highlight = highlight;
    // The cast holds because `make_button` has just put a `Graphic_Powerup_Button` there. Setting
    // the style now is early enough, as the graphic reads it only in `_ready`.
    static_cast<Graphic_Powerup_Button*>(button->button_graphic.get())->powerup_style = info;
    return std::unique_ptr<eng::Node>(std::move(button));
}

std::unique_ptr<eng::Node> build_sign() {
    auto sign = std::make_unique<Powerup_Sign>();
    sign->set_name("Powerup_Sign");
    auto* background =
        sign->add_new<eng::Sprite3D>("BG", eng::ImageTexture::create_filled(16, 16, eng::Color::WHITE));
    // 16 pixels at 1.6 / 16 = 0.1 units each make the background 1.6 wide; a change to the
    // texture's size must be made here too.
    background->set_pixel_size(LOOK.sign_width / 16);
    auto* icon = sign->add_new<eng::Sprite3D>("Icon");
    // Slightly in front of the background, so the two sprites do not share a plane.
    icon->set_position(eng::Vector3(0, 0, 0.01f));
    // Gives a side of 1.1 units only to a texture that is `icon_drawing::SIZE` pixels wide; others
    // scale in proportion.
    icon->set_pixel_size(LOOK.sign_icon / float(icon_drawing::SIZE));
    return sign;
}

using Effect = Task_PlayerEffect::EffectType;

// This constant and those below do their work by being constructed during static initialisation,
// so they matter although nothing uses their names.
const eng::SceneRegistration fire_rate{Level_Cmd_Utils::HOLD_FIRE_RATE, [] {
                                           return effect_button(Effect::AddFireRateLvl,
                                                                PowerupButtons::ICON_FIRE_RATE,
                                                                KV7Colors::RED, KV7Colors::RED_LIGHT);
                                       }};
const eng::SceneRegistration warmup{Level_Cmd_Utils::HOLD_WARMUP, [] {
                                        return effect_button(Effect::AddWarmUpLvl,
                                                             PowerupButtons::ICON_WARMUP, KV7Colors::PINK,
                                                             KV7Colors::PINK_BRIGHT);
                                    }};
const eng::SceneRegistration hold_level{
    Level_Cmd_Utils::HOLD_LVLUP, [] {
        return effect_button(Effect::AddHoldLevel, PowerupButtons::ICON_HOLD_LEVEL_UP,
                             KV7Colors::GREENISH_BLUE_DARK, KV7Colors::GREENISH_BLUE_MEDIUM);
    }};
// The sacrifices wear the grey of what is given up.
const eng::SceneRegistration sacrifice_tap{Level_Cmd_Utils::SACRIFICE_TAP, [] {
                                               return effect_button(Effect::DowngradeTap,
                                                                    PowerupButtons::ICON_FIRE_RATE,
                                                                    KV7Colors::GREY_DARK, KV7Colors::GREY);
                                           }};
const eng::SceneRegistration sacrifice_hold{Level_Cmd_Utils::SACRIFICE_HOLD, [] {
                                                return effect_button(Effect::DowngradeHold,
                                                                     PowerupButtons::ICON_HOLD_LEVEL_UP,
                                                                     KV7Colors::GREY_DARK, KV7Colors::GREY);
                                            }};
const eng::SceneRegistration sacrifice_buffs{Level_Cmd_Utils::SACRIFICE_BUFFS, [] {
                                                 return effect_button(Effect::RemoveAllHoldBuffs,
                                                                      PowerupButtons::ICON_WARMUP,
                                                                      KV7Colors::GREY_DARK, KV7Colors::GREY);
                                             }};
const eng::SceneRegistration sign{Powerup_Sign::SCENE_PATH, build_sign};

}  // namespace
