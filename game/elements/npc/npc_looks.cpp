/*
 * Paints the crowd's sprites pixel by pixel and builds the nodes that its characters share. A
 * RobeLook gives the colours and a Pose the posture; make_robed_frames() draws each pose of each
 * animation in one look. Nine such looks are registered under resource paths during static
 * initialization, but are painted only when their stored function is called. add_crowd_graphic()
 * then loads them by those same paths, so the path lists tie the two halves together. The
 * remaining helpers add touch areas and screen notifiers sized to match the sprite.
 */
#include "game/elements/npc/npc_looks.h"

#include <vector>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/tween.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/npc/graphic_npc.h"
#include "game/elements/npc/graphic_npc_regular_randomizer.h"

namespace {

constexpr int IMAGE_WIDTH = 24;
constexpr int IMAGE_HEIGHT = 32;

// One pose of a robed figure, drawn IMAGE_WIDTH by IMAGE_HEIGHT. Rows count from the top and the hem stands
// on the bottom row.
struct Pose {
    int stride = 0;  // feet under the hem, apart by this much (negative: the other foot forward)
    int squash = 0;  // rows the figure sinks, as when pressed or hit
    int bob = 0;     // rows the upper body lifts
    bool arms_up = false;
    bool mouth_open = false;
    bool flash = false;  // the robe lightened, as in the moment of a hit
};

struct Animation {
    const char* name;
    std::vector<Pose> poses;
    double fps;
    bool loop;
};

// Goes 55 percent of the way to white: a channel of 0.2 becomes 0.2 + 0.55 * 0.8 = 0.64.
eng::Color lighter(eng::Color color) {
    return color.lerp(eng::Color::WHITE, 0.55f);
}

// Later fills cover earlier ones, so their order matters: the hood hides the top row of the robe
// and of its stripe, and the sleeves go on last.
std::shared_ptr<eng::Texture2D> draw(const RobeLook& look, const Pose& pose) {
    auto image = eng::Image::create(IMAGE_WIDTH, IMAGE_HEIGHT);
    const eng::Color robe = pose.flash ? lighter(look.robe) : look.robe;
    const eng::Color dark = KV7Colors::BLACK;
    // Everything but the hem and the feet is placed from top, so a pose moves the upper body while
    // the feet stay on the bottom row. At rest top is 3; a squash of 5 makes it 8 and a bob of 1
    // makes it 2. A hat pushes the figure down 2 rows to make room above the hood.
    const int top = 3 + pose.squash - pose.bob + (look.hat ? 2 : 0);
    // The robe widens from the shoulders to the hem.
    for (int row = top + 9; row < IMAGE_HEIGHT - 1; ++row) {
        // Integer division widens the robe by one pixel on each side every four rows: at rest, row
        // 12 has half 4 and is 8 wide, and row 30 has half 4 + 18 / 4 = 8 and is 16 wide.
        const int half = 4 + (row - top - 9) / 4;
        image->fill_rect(eng::Rect2i(12 - half, row, half * 2, 1), robe);
    }
    // This height makes the stripe end on row 30, the robe's last, whatever top is, and leaves row
    // 31 to the feet.
    image->fill_rect(eng::Rect2i(11, top + 9, 2, IMAGE_HEIGHT - top - 10), look.trim);
    // Fourteen pixels is the robe's width on this row in the deepest squash without a hat: top is
    // 8, so half is 4 + 12 / 4 = 7. A wider band would stick out there.
    image->fill_rect(eng::Rect2i(5, IMAGE_HEIGHT - 3, 14, 1), look.trim);
    // Feet peek out under the hem.
    image->fill_rect(eng::Rect2i(8 - pose.stride, IMAGE_HEIGHT - 1, 3, 1), dark);
    image->fill_rect(eng::Rect2i(13 + pose.stride, IMAGE_HEIGHT - 1, 3, 1), dark);
    // Hood, face, eyes and mouth.
    image->fill_rect(eng::Rect2i(7, top, 10, 10), robe);
    image->fill_rect(eng::Rect2i(9, top + 2, 6, 7), look.skin);
    image->fill_rect(eng::Rect2i(10, top + 4, 1, 1), dark);
    image->fill_rect(eng::Rect2i(13, top + 4, 1, 1), dark);
    image->fill_rect(eng::Rect2i(11, top + 6, 2, pose.mouth_open ? 2 : 1), dark);
    if (look.hat) {
        image->fill_rect(eng::Rect2i(9, top - 5, 6, 5), look.robe);
        image->fill_rect(eng::Rect2i(11, top - 4, 2, 3), look.trim);
    }
    // Sleeves and hands: down at the sides, or raised over the head.
    if (pose.arms_up) {
        image->fill_rect(eng::Rect2i(3, top + 1, 3, 10), robe);
        image->fill_rect(eng::Rect2i(18, top + 1, 3, 10), robe);
        image->fill_rect(eng::Rect2i(3, top - 1, 3, 2), look.skin);
        image->fill_rect(eng::Rect2i(18, top - 1, 3, 2), look.skin);
    } else {
        image->fill_rect(eng::Rect2i(5, top + 10, 3, 8), robe);
        image->fill_rect(eng::Rect2i(16, top + 10, 3, 8), robe);
        image->fill_rect(eng::Rect2i(5, top + 18, 3, 2), look.skin);
        image->fill_rect(eng::Rect2i(16, top + 18, 3, 2), look.skin);
    }
    return eng::ImageTexture::create_from_image(image);
}

// The robed looks of the crowd, three of each kind.
constexpr RobeLook BELIEVER_LOOKS[] = {
    {KV7Colors::GREY_LIGHT, KV7Colors::SKY_BLUE, KV7Colors::MAGENTA_VERY_BRIGHT},
    {KV7Colors::SKY_BLUE, KV7Colors::BUTTON_ICON, eng::Color::from_rgba8(0xC6, 0x8C, 0x5E)},
    {KV7Colors::GREENISH_BLUE_MEDIUM, KV7Colors::GREY_LIGHT, eng::Color::from_rgba8(0x8D, 0x5A, 0x3B)},
};
constexpr RobeLook FOLLOWER_LOOKS[] = {
    {KV7Colors::MAGENTA, KV7Colors::MAGENTA_VERY_BRIGHT, KV7Colors::MAGENTA_VERY_BRIGHT},
    {KV7Colors::PINK_LIGHGT, KV7Colors::PINK_DARK, eng::Color::from_rgba8(0xC6, 0x8C, 0x5E)},
    {KV7Colors::PINK_BRIGHT, KV7Colors::MAGENTA, eng::Color::from_rgba8(0x8D, 0x5A, 0x3B)},
};
constexpr RobeLook FANATIC_LOOKS[] = {
    {KV7Colors::RED, KV7Colors::BLACK, KV7Colors::MAGENTA_VERY_BRIGHT},
    {KV7Colors::RED_DARK, KV7Colors::RED_LIGHT, eng::Color::from_rgba8(0xC6, 0x8C, 0x5E)},
    {KV7Colors::BLACK, KV7Colors::RED_LIGHT, eng::Color::from_rgba8(0x8D, 0x5A, 0x3B)},
};

// N is deduced from both arrays, so lists of paths and looks with different lengths do not
// compile.
template <std::size_t N>
void register_looks(const std::array<std::string_view, N>& paths, const RobeLook (&looks)[N],
                    std::vector<eng::ResourceRegistration>& out) {
    for (std::size_t i = 0; i < N; ++i) {
        // The stored function can run after this loop has ended, so it captures its own copy of
        // the look.
        const RobeLook look = looks[i];
        out.emplace_back(paths[i], [look] { return make_robed_frames(look); });
    }
}

const std::vector<eng::ResourceRegistration> registrations = [] {
    std::vector<eng::ResourceRegistration> out;
    // Three kinds with three looks each; with room for all nine, the vector does not move
    // registrations already made.
    out.reserve(9);
    register_looks(NPCLooks::BELIEVERS, BELIEVER_LOOKS, out);
    register_looks(NPCLooks::FOLLOWERS, FOLLOWER_LOOKS, out);
    register_looks(NPCLooks::FANATICS, FANATIC_LOOKS, out);
    return out;
}();

}  // namespace

std::shared_ptr<eng::SpriteFrames> make_robed_frames(const RobeLook& look) {
    // An animation lasts its poses divided by its fps: a walk cycle takes 4 / 8 = 0.5 s and the
    // hit 3 / 8 = 0.375 s. One call paints 2 + 4 + 2 + 3 + 2 + 2 = 15 images.
    const Animation animations[] = {
        {"idle", {Pose{}, Pose{.bob = 1}}, 2, true},
        {"walk", {Pose{.stride = -2, .bob = 1}, Pose{}, Pose{.stride = 2, .bob = 1}, Pose{}}, 8, true},
        {"talk", {Pose{.mouth_open = true}, Pose{.bob = 1}}, 6, true},
        {"hit",
         {Pose{.squash = 1, .flash = true}, Pose{.squash = 3}, Pose{.squash = 5, .flash = true}},
         8,
         false},
        {"press_idle",
         {Pose{.squash = 2, .arms_up = true, .mouth_open = true}, Pose{.squash = 1, .arms_up = true}},
         4,
         true},
        {"press_walk",
         {Pose{.stride = -2, .arms_up = true, .mouth_open = true},
          Pose{.stride = 2, .bob = 1, .arms_up = true}},
         10,
         true},
    };
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const Animation& animation : animations) {
        frames->add_animation(animation.name);
        frames->set_animation_speed(animation.name, animation.fps);
        frames->set_animation_loop(animation.name, animation.loop);
        for (const Pose& pose : animation.poses) frames->add_frame(animation.name, draw(look, pose));
    }
    return frames;
}

namespace {

constexpr float AREA_RADIUS = 0.45f;
constexpr float SHADOW_RADIUS = 0.45f;
// As wide as the sprite: 24 pixels at 1.6 / 32 = 0.05 units each make 1.2.
constexpr float NOTIFIER_SIZE = 1.2f;
// The squash of a release: the y scale springs back from this in the given seconds.
constexpr float SQUASH_Y = 0.8f;
constexpr double SQUASH_SECONDS = 0.5;

std::vector<std::shared_ptr<eng::SpriteFrames>> load_looks(const std::array<std::string_view, 3>& paths) {
    std::vector<std::shared_ptr<eng::SpriteFrames>> looks;
    for (std::string_view path : paths) looks.push_back(eng::load<eng::SpriteFrames>(path));
    return looks;
}

// A dark disc on the ground under the sprite, which stands centred on its height.
void add_shadow(eng::Node3D& graphic) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(SHADOW_RADIUS);
    mesh->set_bottom_radius(SHADOW_RADIUS);
    mesh->set_height(0.02f);
    auto material =
        std::make_shared<eng::StandardMaterial3D>(KV7Colors::blend_transparency(KV7Colors::BLACK, 0.35f));
    material->set_transparency(eng::Material::Transparency::Alpha);
    material->set_shading_mode(eng::Material::ShadingMode::Unshaded);
    auto* shadow = graphic.add_new<eng::MeshInstance3D>("Shadow", mesh);
    shadow->set_material_override(material);
    // The sprite's origin is half a height above the feet, so the disc sits at 0.02 - 0.8 = -0.78,
    // just over the ground; level with it, the two surfaces could flicker.
    shadow->set_position(eng::Vector3(0, 0.02f - NPCLooks::HEIGHT / 2, 0));
}

}  // namespace

Graphic_NPC* NPCLooks::add_crowd_graphic(eng::Node3D& parent) {
    auto* graphic = parent.add_new<Graphic_NPC>("NPC_Graphic_Regular");
    graphic->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    graphic->set_position(eng::Vector3(0, HEIGHT / 2, 0));
    const std::shared_ptr<eng::SpriteFrames> first = eng::load<eng::SpriteFrames>(BELIEVERS[0]);
    graphic->set_sprite_frames(first);
    // Scales the image to HEIGHT: 1.6 / 32 = 0.05 units per pixel. The registered looks all share
    // one image size, so another of them can be swapped in at the same scale. If the look did not
    // load, the pixel size stays as it was.
    if (auto texture = first ? first->get_frame_texture("idle", 0) : nullptr)
        graphic->set_pixel_size(HEIGHT / float(texture->get_height()));
    graphic->play_animation(graphic->anim_idle);
    auto* randomizer = graphic->add_new<GraphicNPC_RegularRandomizer>("RandomizeSpriteFrames");
    randomizer->believers_sprite_frames = load_looks(BELIEVERS);
    randomizer->followers_sprite_frames = load_looks(FOLLOWERS);
    randomizer->fanatic_sprite_frames = load_looks(FANATICS);
    add_shadow(*graphic);
    graphic->add_new<eng::Node3D>("NPC_HighContrastSprite")
        ->add_new<eng::AccessibilityHighContrastObject>("NPC_HighContrastSprite");
    return graphic;
}

eng::Area3D* NPCLooks::add_crowd_area(eng::Node3D& parent, const char* name) {
    auto* area = parent.add_new<eng::Area3D>(name);
    // The cylinder is centred on its area, so lifting the area by half a height makes it span from
    // the feet at 0 to 1.6.
    area->set_position(eng::Vector3(0, HEIGHT / 2, 0));
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(AREA_RADIUS, HEIGHT));
    return area;
}

eng::VisibleOnScreenNotifier3D* NPCLooks::add_crowd_notifier(eng::Node3D& parent, const char* name) {
    auto* notifier = parent.add_new<eng::VisibleOnScreenNotifier3D>(name);
    // The box is given by its lowest corner and its size, so it already starts at the feet and the
    // notifier needs no lift. Being square in x and z, it holds the sprite whichever way the
    // billboard turns.
    notifier->set_aabb(eng::AABB(eng::Vector3(-NOTIFIER_SIZE / 2, 0, -NOTIFIER_SIZE / 2),
                                 eng::Vector3(NOTIFIER_SIZE, HEIGHT, NOTIFIER_SIZE)));
    return notifier;
}

// The y scale is set outright, not multiplied, so calls in quick succession do not flatten the
// sprite further. It ends at 1 whatever it was before, and the elastic curve overshoots 1 before
// settling.
void NPCLooks::squash_released(eng::Node3D& graphic) {
    const eng::Vector3 scale = graphic.get_scale();
    graphic.set_scale(eng::Vector3(scale.x, SQUASH_Y, scale.z));
    graphic.create_tween()
        ->tween_property(&graphic, eng::prop::scale_y, 1.0f, SQUASH_SECONDS)
        .set_trans(eng::Trans::Elastic)
        .set_ease(eng::Ease::Out);
}
