/*
 * Builds the shop's stage piece in code and registers the builder under the piece's scene path.
 * build_scene makes the node tree with the helpers for the floor texture, the lamp boxes and the
 * closing animation, then stores the parts, the sacrifice offers and the loaded title and altar
 * scenes in the piece's fields. The piece starts at its origin and runs towards negative z, which
 * is why positions along the road are negative.
 */
#include <memory>

#include "engine/anim/animation.h"
#include "engine/render/box_mesh.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/property_names.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/powerups/altar/generic_altar.h"
#include "game/elements/stage_pieces/shop/level_shop_stage_piece.h"
#include "game/elements/stage_pieces/shop/shop_object_info.h"
#include "game/elements/stage_pieces/shop/shop_text_title.h"
#include "game/systems/level/level_cmd_utils.h"

namespace {

// Pivots, floor, lamps and the notifier's box derive from these two, so a change here moves them
// together.
constexpr float LENGTH = 40.0f;
constexpr float WIDTH = 12.0f;
// Counts bands of two pixel rows: 8 bands make an image 16 rows high.
constexpr int STRIPES = 8;
constexpr int PILLARS_PER_SIDE = 5;
constexpr double STOP_SECONDS = 0.6;
constexpr int SACRIFICE_PAYS = 150;

// The floor's texture: light and dark bands across the road, so its scroll shows.
std::shared_ptr<eng::StandardMaterial3D> striped_floor() {
    auto image = eng::Image::create(4, STRIPES * 2);
    // The integer division y / 2 gives two rows to a band: rows 0 and 1 are dark, 2 and 3 light.
    // The last band is light and the first dark, so the pattern carries on when the texture
    // repeats.
    for (int y = 0; y < STRIPES * 2; ++y)
        for (int x = 0; x < 4; ++x)
            image->set_pixel(x, y, (y / 2) % 2 == 0 ? KV7Colors::GREY_DARK : KV7Colors::GREY);
    auto material = std::make_shared<eng::StandardMaterial3D>(eng::Color::WHITE);
    material->set_albedo_texture(eng::ImageTexture::create_from_image(image));
    return material;
}

// `at` is the box's centre relative to `parent`. Mesh and material are new on each call, so one
// box can change without affecting another.
void add_box(eng::Node3D* parent, const char* name, eng::Vector3 size, eng::Vector3 at, eng::Color color) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent->add_new<eng::MeshInstance3D>(name, mesh);
    box->set_position(at);
    box->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
}

// The lights along the shop's sides dim when it closes.
std::shared_ptr<eng::Animation> stop_animation() {
    auto stop = std::make_shared<eng::Animation>(STOP_SECONDS);
    // The track finds its target by name, so it must match the "Objects" node in build_scene.
    // Scaling y to 0.2 takes a post of 3.0 down to 0.6, and its foot stays on the ground because
    // the container sits at y = 0.
    stop->add_value_track("Objects", eng::prop::scale)
        .insert_key(0.0, eng::Vector3(1, 1, 1))
        .insert_key(STOP_SECONDS, eng::Vector3(1, 0.2f, 1));
    return stop;
}

std::unique_ptr<eng::Node> build_scene() {
    auto piece = std::make_unique<LevelShopStagePiece>();
    piece->set_name("StagePieceShop");
    auto add_pivot = [&](const char* name, eng::Vector3 at) {
        auto* pivot = piece->add_new<eng::Node3D>(name);
        pivot->set_position(at);
        return pivot;
    };
    piece->pivot_forward = add_pivot("PivotForward", eng::Vector3(0, 0, -LENGTH));
    piece->pivot_backward = add_pivot("PivotBackward", eng::Vector3());
    piece->pivot_right = add_pivot("PivotRight", eng::Vector3(WIDTH / 2, 0, -LENGTH / 2));
    piece->pivot_left = add_pivot("PivotLeft", eng::Vector3(-WIDTH / 2, 0, -LENGTH / 2));

    auto floor_mesh = std::make_shared<eng::PlaneMesh>();
    floor_mesh->set_size(eng::Vector2(WIDTH, LENGTH));
    auto* floor = piece->add_new<eng::MeshInstance3D>("Floor", floor_mesh);
    // The plane is centred on its own position, so it moves half the length ahead to cover z from
    // 0 to -40.
    floor->set_position(eng::Vector3(0, -0.01f, -LENGTH / 2));
    // The piece and the floor share this one material, so a change made through mat_to_move shows
    // on the floor.
    piece->mat_to_move = striped_floor();
    // Works out as 8 / 40 * 4 = 0.8: the floor shows 0.8 of the texture, about 6.4 bands of 6.25
    // units.
    piece->mat_to_move->set_uv1_scale(eng::Vector3(1, float(STRIPES) / LENGTH * 4, 1));
    floor->set_material_override(piece->mat_to_move);
    piece->mat_to_move_speed_multiplier = 1.0f / LENGTH;

    auto* objects = piece->add_new<eng::Node3D>("Objects");
    const float step = LENGTH / PILLARS_PER_SIDE;
    for (int i = 0; i < PILLARS_PER_SIDE; ++i) {
        // With a step of 8 the lamp pairs stand at z = -4, -12, -20, -28 and -36, half a step in
        // from both ends.
        const float z = -step * (float(i) + 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            auto* lamp = objects->add_new<eng::Node3D>(side < 0 ? "LampLeft" : "LampRight");
            lamp->set_position(eng::Vector3(side * (WIDTH / 2 + 0.6f), 0, z));
            add_box(lamp, "Post", eng::Vector3(0.4f, 3.0f, 0.4f), eng::Vector3(0, 1.5f, 0),
                    KV7Colors::GREY_LIGHT);
            // Spans 2.95 to 3.25 in height, so it overlaps the post's top at 3.0 and leaves no
            // gap.
            add_box(lamp, "Light", eng::Vector3(0.8f, 0.3f, 0.8f), eng::Vector3(0, 3.1f, 0),
                    KV7Colors::GREENISH_BLUE);
        }
    }
    piece->objs_container = objects;

    // An arcade run's later shops ask for a sacrifice, which pays coins back; the extra turns grow with
    // each shop.
    piece->sacrifice_line = {ShopObjectInfo::make(Level_Cmd_Utils::SACRIFICE_TAP, -SACRIFICE_PAYS),
                             ShopObjectInfo::make(Level_Cmd_Utils::SACRIFICE_HOLD, -SACRIFICE_PAYS),
                             ShopObjectInfo::make(Level_Cmd_Utils::SACRIFICE_BUFFS, -SACRIFICE_PAYS)};
    piece->repeated_sacrifices_setup = {0, 1, 1, 2};
    piece->second_sacrifices_text = {"shop_sacrifice"};

    auto* animation = piece->add_new<eng::AnimationPlayer>("AnimationPlayer");
    animation->add_animation(LevelShopStagePiece::STOP_ANIMATION, stop_animation());
    piece->animation = animation;

    auto* notifier = piece->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // The box is given as a corner and a size. The extra unit on each side takes in the lights,
    // which reach 6 + 0.6 + 0.4 = 7.
    notifier->set_aabb(
        eng::AABB(eng::Vector3(-WIDTH / 2 - 1, 0, -LENGTH), eng::Vector3(WIDTH + 2, 4, LENGTH)));
    // The plain pointer stays valid after the return, since handing on the unique_ptr does not
    // move the piece itself.
    notifier->screen_entered.connect(piece.get(), &LevelStagePiece::_on_screen_entered);
    notifier->screen_exited.connect(piece.get(), &LevelStagePiece::_on_screen_exited);

    piece->line_title_scene = eng::load<eng::PackedScene>(ShopTextTitle::SCENE_PATH);
    piece->altar_scene = eng::load<eng::PackedScene>(GenericAltar::SCENE_PATH);
    // The delay falls from 0.15 to 0.05 as the curve's input goes from 0 to 1.
    auto delay = std::make_shared<eng::Curve>();
    delay->add_point(eng::Vector2(0, 0.15f));
    delay->add_point(eng::Vector2(1, 0.05f));
    piece->altars_appear_delay = delay;
    return piece;
}

// Constructing this object at start-up ties the path to build_scene. The list names the scenes the
// builder loads, so keep the two in step.
const eng::SceneRegistration registration{
    LevelShopStagePiece::SCENE_PATH, build_scene, {ShopTextTitle::SCENE_PATH, GenericAltar::SCENE_PATH}};

}  // namespace
