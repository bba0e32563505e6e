// The lollipop boss's scenes, built from primitive meshes: the boss with its body graphic, columns, lamps,
// screens, ornament, cabin sprite and Zur's shield; its pizzas; Nando; the laser hand; and the sprites of
// Nando, Nene and the screens' panels, drawn in code.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/core/str.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/physics/ray_cast_3d.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/attacks/ai_cannon.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_hand.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp_graphic.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_nando_sidekick.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"
#include "game/elements/enemy/bosses/pirulito/element_zur_shield.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_nando_e_nene.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_ornament.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito_screen.h"
#include "game/elements/enemy/bosses/pirulito/graphic_column_door_sound.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/enemy/robot_scores.h"
#include "game/elements/player/player_token.h"
#include "game/modules/text_flow/text_flow_player_bubbles.h"
#include "game/systems/graphics/animation_player_proxy.h"
#include "game/systems/graphics/scaled_mesh_line.h"
#include "game/systems/health/health.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

// Each of these three paths is used twice: registered at the end of the file with the function
// that draws the frames, and passed to add_sprite, which loads the frames by path. Sharing the
// constant keeps both sides equal.
constexpr std::string_view CABIN_FRAMES = "res://elements/enemy/bosses/pirulito/nando_e_nene_frames";
constexpr std::string_view NANDO_FRAMES = "res://elements/enemy/bosses/pirulito/nando_defeat_frames";
constexpr std::string_view PANEL_FRAMES = "res://elements/enemy/bosses/pirulito/screen_panel_frames";
constexpr float PI = 3.14159265f;

// The boss's health, and the sizes of its body, in world units; the boss stands on its origin, facing +z.
constexpr float BOSS_HEALTH = 120.0f;
// The plinth's height (y = 1) is also where the ornament and the tumbler sit, and half its depth
// (1.3) is where the ornament's front edge lies, so a change here moves them too.
const eng::Vector3 BASE_SIZE(5.0f, 1.0f, 2.6f);
// Column nodes sit at the top of their pillar, this far above the base, so parts lower down a
// column have a negative y.
constexpr float COLUMN_HEIGHT = 2.4f;
constexpr float FRONT_COLUMN_X = 2.3f;
constexpr float BACK_COLUMN_X = 1.6f;
constexpr float FRONT_COLUMN_Z = 0.9f;
constexpr float BACK_COLUMN_Z = -0.9f;
constexpr float TOP_HEIGHT = 1.0f;
constexpr float CANDY_RADIUS = 1.3f;
// With a thickness of 0.3 the shield fills z 2.45 to 2.75. The muzzles at 2.6 + 0.7 = 3.3 are thus
// 0.55 clear of its front face.
constexpr float SHIELD_Z = 2.6f;
const eng::Vector3 SHIELD_SIZE(7.5f, 3.2f, 0.3f);
// The shots leave in front of the shield.
constexpr float MUZZLE_Z = SHIELD_Z + 0.7f;
// Measured from the boss's origin. Each muzzle marker subtracts the offset of its own parents from
// it, so that shots from the doors and the ornament leave at the same height.
constexpr float MUZZLE_HEIGHT = 0.5f;
const eng::Color CANDY(0.95f, 0.35f, 0.6f);
const eng::Color STICK(0.95f, 0.92f, 0.85f);
const eng::Color METAL(0.45f, 0.45f, 0.52f);
const eng::Color GOLD(0.95f, 0.75f, 0.25f);
const eng::Color SCREEN(0.1f, 0.12f, 0.15f);
const eng::Color GLASS(0.55f, 0.85f, 1.0f, 0.25f);
const eng::Color WRECK(0.25f, 0.22f, 0.22f);
const eng::Color LAMP_LIGHT(1.0f, 0.9f, 0.45f);

// ---------------------------------------------------------------- sprites drawn in code

using Painter = std::function<void(eng::Image&, int frame)>;

// One animation to be drawn: make_frames calls `paint` once for each index from 0 to frames - 1,
// on a new image each time, so a painter can't build on the frame before.
struct SpriteAnim {
    std::string name;
    int frames;
    double fps;
    bool loop;
    Painter paint;
};

// Paints every frame up front into its own texture. The built-in "default" animation is removed
// first, so that just the names in `anims` remain. Width and height must suit the pixel
// coordinates written into the painters.
std::shared_ptr<eng::Resource> make_frames(int width, int height, const std::vector<SpriteAnim>& anims) {
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const SpriteAnim& anim : anims) {
        frames->add_animation(anim.name);
        frames->set_animation_speed(anim.name, anim.fps);
        frames->set_animation_loop(anim.name, anim.loop);
        for (int f = 0; f < anim.frames; ++f) {
            auto image = eng::Image::create(width, height);
            anim.paint(*image, f);
            frames->add_frame(anim.name, eng::ImageTexture::create_from_image(image));
        }
    }
    return frames;
}

// A face: a head of `skin` with hair, eyes and a mouth that opens with `mouth` (0 to 3 pixels), tears when
// `cry`, and the whole head raised by `lift`.
void face(eng::Image& image, int x, int y, eng::Color skin, eng::Color hair, int mouth, bool cry,
          int lift = 0) {
    // Rows count downwards, so subtracting raises the head. From here it takes 13 rows: hair in y
    // to y + 2, skin in y + 3 to y + 12. A mouth of 3 fills y + 10 to y + 12, the last rows of
    // skin, which is why 3 is the limit.
    y -= lift;
    image.fill_rect(eng::Rect2i(x, y, 12, 3), hair);
    image.fill_rect(eng::Rect2i(x, y + 3, 12, 10), skin);
    image.fill_rect(eng::Rect2i(x + 2, y + 6, 2, 2), KV7Colors::GREY_DARK);
    image.fill_rect(eng::Rect2i(x + 8, y + 6, 2, 2), KV7Colors::GREY_DARK);
    if (mouth > 0) image.fill_rect(eng::Rect2i(x + 4, y + 10, 4, mouth), KV7Colors::RED_LIGHT);
    // The tear starts in the row right below the left eye, which ends at y + 7.
    if (cry) image.fill_rect(eng::Rect2i(x + 2, y + 8, 1, 3), KV7Colors::BLUE);
}

const eng::Color NANDO_SKIN(0.95f, 0.78f, 0.62f);
const eng::Color NENE_SKIN(0.85f, 0.66f, 0.5f);

// Builds one animation of the pair in the cabin. `mouth_every` is the step between frames with an
// open mouth: 0 keeps it shut, 1 opens it in each frame, 2 opens it in frame 0 and shuts it in
// frame 1, which reads as speech.
SpriteAnim cabin(std::string name, int frames, double fps, bool loop, int mouth_every, bool cry, int lift) {
    // The painter captures by value because it runs later, in make_frames, when this function's
    // parameters are gone.
    return {std::move(name), frames, fps, loop, [=](eng::Image& image, int f) {
                // The test for > 0 has to come first: it keeps the modulo from dividing by zero
                // when the mouth stays shut.
                const int mouth = mouth_every > 0 && f % mouth_every == 0 ? 2 : 0;
                image.fill_rect(eng::Rect2i(0, 20, 32, 4), GOLD);
                // Nando rises in odd frames and Nene in even ones, so the two bob in turn; a lift
                // of 0 keeps both still. With y = 6 and the largest lift used, 4, the hair starts
                // at row 2, still inside the image.
                face(image, 2, 6, NANDO_SKIN, KV7Colors::GREY_DARK, mouth, cry, f % 2 ? lift : 0);
                face(image, 18, 6, NENE_SKIN, KV7Colors::MAGENTA, mouth, cry, f % 2 ? 0 : lift);
            }};
}

std::shared_ptr<eng::Resource> cabin_frames() {
    std::vector<SpriteAnim> anims{
        cabin("intro_idle", 2, 2.0, true, 0, false, 1),
        cabin("intro_speak", 2, 6.0, true, 2, false, 1),
        cabin("losing_idle", 2, 3.0, true, 0, true, 1),
        cabin("part_1_idle", 2, 2.0, true, 0, false, 1),
        cabin("part_1_open_idle", 2, 3.0, true, 0, false, 2),
        cabin("part_1_open_speak", 2, 6.0, true, 2, false, 2),
        cabin("part_2_idle", 2, 3.0, true, 0, false, 2),
        cabin("lost_idle", 2, 1.0, true, 0, true, 0),
    };
    // Four hurt variants for each part, with names ending in 1 to 4. The number is also the lift,
    // so higher variants jump further: hurt4 throws the heads up by 4 pixels. Three frames at 8
    // per second last 0.375 seconds, and they don't loop.
    for (int i = 1; i <= 4; ++i) {
        anims.push_back(cabin(eng::str("part_1_open_hurt", i), 3, 8.0, false, 1, true, i));
        anims.push_back(cabin(eng::str("part_2_hurt", i), 3, 8.0, false, 1, true, i));
    }
    // The cabin painter draws for exactly this size: its gold sill spans 32 columns and ends at
    // row 23.
    return make_frames(32, 24, anims);
}

// One animation of Nando alone. His mouth is open in all of them, 2 pixels when he cries and 1
// otherwise.
SpriteAnim nando(std::string name, int frames, double fps, bool loop, bool cry, int lift) {
    return {std::move(name), frames, fps, loop, [=](eng::Image& image, int f) {
                face(image, 6, 4, NANDO_SKIN, KV7Colors::GREY_DARK, cry ? 2 : 1, cry, f % 2 ? lift : 0);
                // The shirt starts at row 17, right under an unlifted head, which ends at row 16.
                // It doesn't rise with the head: a lift of 3 leaves rows 14 to 16 empty between
                // them.
                image.fill_rect(eng::Rect2i(7, 17, 10, 7), KV7Colors::BLUE);
            }};
}

std::shared_ptr<eng::Resource> nando_frames() {
    return make_frames(24, 24,
                       {nando("pirulito_nando_back", 2, 6.0, true, false, 1),
                        nando("pirulito_nando_cry", 2, 3.0, true, true, 1),
                        nando("nando_losing_idle", 2, 2.0, true, true, 0),
                        nando("pirulito_nando_fly", 2, 8.0, true, false, 3),
                        nando("pirulito_nando_fly2", 2, 8.0, false, false, 2),
                        nando("pirulito_nando_hurt1", 2, 8.0, false, true, 2),
                        nando("pirulito_nando_hurt2", 2, 8.0, false, true, 3)});
}

// Panels share a fixed rate of 4 frames per second, so their two frames repeat every half second.
SpriteAnim panel(std::string name, int frames, bool loop, std::function<void(eng::Image&, int)> paint) {
    return {std::move(name), frames, 4.0, loop, std::move(paint)};
}

// A fixed pattern instead of random numbers, so each build draws the same picture. A pixel is
// bright where the sum divides by 3, which gives diagonal stripes: pixel (0, 0) is bright in frame
// 0 (sum 0) and dark in frame 1 (sum 5), so the stripes jump between frames.
void static_noise(eng::Image& image, int f) {
    // These bounds repeat the 16 by 12 size that panel_frames passes to make_frames and must
    // change along with it.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            image.set_pixel(x, y,
                            ((x * 7 + y * 13 + f * 5) % 3) ? KV7Colors::GREY_DARK : KV7Colors::BUTTON_ICON);
}

std::shared_ptr<eng::Resource> panel_frames() {
    return make_frames(16, 12,
                       {panel("panel_nando_show", 2, true,
                              [](eng::Image& image, int f) {
                                  image.fill(KV7Colors::SKY_BLUE);
                                  // The mouth is shut in frame 0 and open in frame 1, so he seems
                                  // to talk.
                                  face(image, 2, 1, NANDO_SKIN, KV7Colors::GREY_DARK, f ? 2 : 0, false);
                              }),
                        panel("panel_nando_hurt", 2, true,
                              [](eng::Image& image, int f) {
                                  image.fill(KV7Colors::RED_LIGHT);
                                  // Passing the frame index as the lift makes the head jerk up by
                                  // one row in every second frame.
                                  face(image, 2, 1, NANDO_SKIN, KV7Colors::GREY_DARK, 2, true, f);
                              }),
                        panel("panel_static", 2, true, static_noise),
                        panel("panel_no_signal", 2, true, [](eng::Image& image, int f) {
                            image.fill(KV7Colors::BLUE);
                            image.fill_rect(eng::Rect2i(3, 5, 10, 2),
                                            f ? KV7Colors::BUTTON_ICON : KV7Colors::GREY_DARK);
                        })});
}

// The frames come from the resource registered under the path `frames`. `pixel` is the size of one
// image pixel in world units, so a 32 pixel wide frame at 0.06 is 1.92 wide.
eng::AnimatedSprite3D* add_sprite(eng::Node3D& parent, const char* name, std::string_view frames,
                                  float pixel) {
    auto* sprite = parent.add_new<eng::AnimatedSprite3D>(name);
    sprite->set_sprite_frames(eng::load<eng::SpriteFrames>(frames));
    sprite->set_pixel_size(pixel);
    return sprite;
}

// ---------------------------------------------------------------- small parts

eng::Node3D* marker(eng::Node3D& parent, const char* name, eng::Vector3 at) {
    // `at` is relative to the parent, so callers must take off the offsets of the nodes above. The
    // node stays in the parent's tree, and the returned pointer is for wiring it into fields.
    auto* node = parent.add_new<eng::Node3D>(name);
    node->set_position(at);
    return node;
}

// The path is looked up from the player's root node, which the callers here set to the player's
// parent. With equal `from` and `to` the animation simply holds a pose, as "on" does for a lamp.
std::shared_ptr<eng::Animation> scale_to(const char* path, eng::Vector3 from, eng::Vector3 to,
                                         double seconds) {
    auto animation = std::make_shared<eng::Animation>(seconds);
    animation->add_value_track(path, eng::prop::scale).insert_key(0.0, from).insert_key(seconds, to);
    return animation;
}

// Angles are in radians, so the 1.4 used for an open door is about 80 degrees. Equal angles hold a
// pose, as in "open" and "closed".
std::shared_ptr<eng::Animation> turn_to(const char* path, float from, float to, double seconds) {
    auto animation = std::make_shared<eng::Animation>(seconds);
    animation->add_value_track(path, eng::prop::rotation_x).insert_key(0.0, from).insert_key(seconds, to);
    return animation;
}

// Small enough not to be seen, yet not zero: a node scaled to zero has a transform that can't be
// inverted.
const eng::Vector3 GONE(0.01f, 0.01f, 0.01f);
const eng::Vector3 WHOLE(1.0f, 1.0f, 1.0f);

// Builds a bulb with a light around it that grows and shrinks by animation. The front lamps wrap
// this graphic in a Boss_Pirulito_Lamp, while the back columns use it bare.
Boss_Pirulito_Lamp_Graphic* add_lamp_graphic(eng::Node3D& parent, const char* name) {
    auto* lamp = parent.add_new<Boss_Pirulito_Lamp_Graphic>(name);
    robot_parts::sphere(lamp, "Bulb", 0.3f, METAL);
    auto* glow = lamp->add_new<eng::Node3D>("Glow");
    // The lamp starts dark before any animation has played. At this scale the light has a radius
    // of 0.0034 and is hidden inside the bulb's 0.3; at full scale its 0.34 encloses the bulb.
    glow->set_scale(GONE);
    robot_parts::sphere(glow, "Light", 0.34f, LAMP_LIGHT)
        ->set_material_override(robot_parts::paint(LAMP_LIGHT, 2.0f));
    auto* player = lamp->add_new<eng::AnimationPlayer>("anim_emission");
    player->set_root_node("..");
    // This ends at 1.3 times full size, while "on" holds 1.0, so going from one to the other makes
    // the light flare and then settle.
    player->add_animation("emission", scale_to("Glow", GONE, WHOLE * 1.3f, 0.3));
    player->add_animation("on", scale_to("Glow", WHOLE, WHOLE, 0.1));
    player->add_animation("off", scale_to("Glow", WHOLE, GONE, 0.2));
    lamp->anim_emission = player;
    return lamp;
}

// A laser "Laser" under `parent`. Its beam burns fingers only: it starts inside the boss's hurt area and
// crosses its pizzas.
Enemy_LaserArea* add_laser(eng::Node3D& parent) {
    auto* laser = parent.add_child(
        eng::load<eng::PackedScene>(Enemy_LaserArea::SCENE_PATH)->instantiate_as<Enemy_LaserArea>());
    laser->set_name("Laser");
    laser->set_unique_name_in_owner(true);
    // Layers are numbered from 1 but mask bits from 0, hence the - 1: layer 1 would be bit 0, a
    // mask of 1. Setting the whole mask drops the other layers the laser's scene may have enabled.
    laser->set_collision_mask(1u << (PlayerToken::FINGER_LAYER - 1));
    return laser;
}

// Builds a lamp that can also fire. The laser hangs under two nodes, the pivot and the rotation,
// which the lamp holds separately so that each can be turned without disturbing the other.
Boss_Pirulito_Lamp* add_front_lamp(eng::Node3D& column, const char* name) {
    auto* lamp = column.add_new<Boss_Pirulito_Lamp>(name);
    // Smoothstep: 0, 0.5 and 1 map to themselves, but 0.25 gives about 0.16, so a height driven by
    // this curve starts and ends gently. It expects v between 0 and 1.
    lamp->height_curve = [](float v) { return v * v * (3.0f - 2.0f * v); };
    auto* pivot = lamp->add_new<eng::Node3D>("Laser Pivot_no");
    auto* rotation = pivot->add_new<eng::Node3D>("Laser Rotation");
    Enemy_LaserArea* laser = add_laser(*rotation);
    // Its beam points at the player at rest.
    rotation->set_rotation(eng::Vector3(0.0f, PI, 0.0f));
    laser->set_position(eng::Vector3(0.0f, -0.2f, 0.0f));
    lamp->laser = laser;
    lamp->laser_pivot = pivot;
    lamp->laser_rotation = rotation;
    Boss_Pirulito_Lamp_Graphic* graphic = add_lamp_graphic(*lamp, "lamp_graphic");
    lamp->lamp_graphic = graphic;
    // A child of the graphic rather than of the lamp, so it follows the bulb when the graphic
    // moves.
    lamp->thunder_point = marker(*graphic, "ThunderPoint", eng::Vector3(0.0f, -0.3f, 0.0f));
    // Exactly one unit long in z, so its z scale can be read directly as a length.
    auto* thunder = robot_parts::box(lamp, "Thunder", eng::Vector3(0.05f, 0.05f, 1.0f), KV7Colors::SKY_BLUE);
    thunder->set_material_override(robot_parts::paint(KV7Colors::SKY_BLUE, 1.5f));
    auto* line = lamp->add_new<ScaledMeshLine>("ScaledMeshLine");
    line->line_to_scale = thunder;
    lamp->scaled_mesh_line = line;
    return lamp;
}

// Builds a door under a column whose origin is at the pillar's top. `muzzle` is relative to the
// door, not to the column or the boss.
Graphic_Column_Door_Sound* add_door(eng::Node3D& column, const char* name, eng::Vector3 muzzle) {
    auto* door = column.add_new<Graphic_Column_Door_Sound>(name);
    // -2.4 + 0.6 = -1.8 below the column's top, which puts the door 0.6 above the boss's origin.
    door->set_position(eng::Vector3(0.0f, -COLUMN_HEIGHT + 0.6f, 0.35f));
    auto* hinge = door->add_new<eng::Node3D>("Hinge");
    // The panel is 0.6 high and raised by 0.3, so its lower edge lies on the hinge and the door
    // folds about that edge.
    robot_parts::box(hinge, "Panel", eng::Vector3(0.5f, 0.6f, 0.06f), GOLD, eng::Vector3(0.0f, 0.3f, 0.0f));
    auto* player = door->add_new<eng::AnimationPlayer>("AnimationPlayer");
    player->set_root_node("..");
    // "opening" must end at the angle that "open" holds, since set_open plays them back to back;
    // different values would make the door jump. "closed" holds 0 throughout, so shutting is a
    // snap and not a swing.
    player->add_animation("opening", turn_to("Hinge", 0.0f, 1.4f, 0.4));
    player->add_animation("open", turn_to("Hinge", 1.4f, 1.4f, 0.1));
    player->add_animation("closed", turn_to("Hinge", 0.0f, 0.0f, 0.1));
    door->animation_player = player;
    // These two node names form the path "sound/aim Position" that get_aim_position looks up. If
    // either is renamed, that method falls back to the door itself and the muzzle is ignored.
    auto* sound = door->add_new<eng::Node3D>("sound");
    marker(*sound, "aim Position", muzzle);
    return door;
}

// Builds a screen that starts shrunk away and appears with "show". The visible box, the hit area
// and the press area hang under the same "Box" node, so they tumble and scale together.
Graphic_Boss_Pirulito_Screen* add_screen(eng::Node3D& parent, const char* name, eng::Vector3 at) {
    auto* screen = parent.add_new<Graphic_Boss_Pirulito_Screen>(name);
    screen->set_position(at);
    auto* tumbler = screen->add_new<eng::Node3D>("Tumbler");
    auto* box = tumbler->add_new<eng::Node3D>("Pivot")->add_new<eng::Node3D>("Box");
    box->set_scale(GONE);
    // Half the screen's width and half its depth, at its bottom: the lower front corner on the +x
    // side.
    screen->tumble_corner = marker(*box, "TumbleCorner", eng::Vector3(0.6f, 0.0f, 0.1f));
    // Raised by half its height, so the box's origin is at the bottom edge and the screen grows
    // upwards from there when it is shown.
    screen->screen = robot_parts::box(box, "Screen", eng::Vector3(1.2f, 0.9f, 0.2f), SCREEN,
                                      eng::Vector3(0.0f, 0.45f, 0.0f));
    // 16 by 12 pixels at 0.065 make a picture of 1.04 by 0.78, which leaves a dark frame around it
    // on the 1.2 by 0.9 screen.
    eng::AnimatedSprite3D* sprite = add_sprite(*box, "Panel", PANEL_FRAMES, 0.065f);
    // The screen's front face is at z = 0.1. The extra 0.01 keeps the picture from flickering
    // against it.
    sprite->set_position(eng::Vector3(0.0f, 0.45f, 0.11f));
    screen->panel = sprite;
    screen->tumbler = tumbler;
    auto* player = screen->add_new<eng::AnimationPlayer>("ScreenAnimation");
    player->set_root_node("..");
    // The track path spells out the node names created above, seen from the screen, so renaming
    // Tumbler, Pivot or Box breaks both animations.
    player->add_animation("show", scale_to("Tumbler/Pivot/Box", GONE, WHOLE, 0.4));
    player->add_animation("hide", scale_to("Tumbler/Pivot/Box", WHOLE, GONE, 0.3));
    screen->animation_tree = player;
    // Shots at a screen hurt nobody: the screen only shows static.
    auto* area = box->add_new<eng::Area3D>("ScreenArea");
    area->set_position(eng::Vector3(0.0f, 0.45f, 0.0f));
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.2f, 0.9f, 0.3f)));
    auto* health = area->add_new<Health>("Health");
    // Far more than shots are likely to drain. The health is here for its hit signal, which tells
    // the screen that it was struck.
    health->max_amount = 1.0e6f;
    health->use_default_sound = false;
    health->hit.connect(screen, &Graphic_Boss_Pirulito_Screen::on_health_hit);
    auto* pressable = box->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    auto* press = pressable->add_new<eng::Area3D>("Area3D");
    press->set_position(eng::Vector3(0.0f, 0.45f, 0.0f));
    // 0.1 wider than the screen on each side and deeper than the hit area, so a press just past
    // the edge still counts.
    press->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.4f, 1.1f, 0.6f)));
    pressable->pressed_process.connect(screen, &Graphic_Boss_Pirulito_Screen::on_pressed_process);
    return screen;
}

Element_ZurShield* add_shield(eng::Node3D& boss) {
    auto* shield = boss.add_new<Element_ZurShield>("BossHand_Zur_Shield");
    // Raised by half its height of 3.2, so its lower edge stands on the ground.
    shield->set_position(eng::Vector3(0.0f, SHIELD_SIZE.y / 2.0f, SHIELD_Z));
    auto* shape = shield->add_new<eng::CollisionShape3D>("CollisionShape3D",
                                                         std::make_shared<eng::BoxShape3D>(SHIELD_SIZE));
    shield->collision = shape;
    auto* mesh = robot_parts::box(shield, "Mesh", SHIELD_SIZE, GLASS);
    // Set on this mesh instance, so other meshes that share the material keep their own values.
    mesh->set_instance_shader_parameter("Light2", eng::Color(0.55f, 0.85f, 1.0f, 1.0f));
    mesh->set_instance_shader_parameter("Transparency", 0.0f);
    shield->mesh = mesh;
    // Its own health takes every shot (and never dies), so shots end on it and it flashes.
    auto* health = shield->add_new<Health>("Health");
    health->max_amount = 1.0e9f;
    // The floor of 1 is what keeps the shield alive: however much damage it takes, the amount
    // never reaches 0.
    health->min_amount = 1.0f;
    health->use_default_sound = false;
    health->visual_style = Health::Style::NONE;
    // No grace period at the start, so the shield takes shots at once.
    health->immunity_after_ready = 0.0f;
    robot_parts::sound(shield, "EnableSFX", "PLAY_BOSS_SHIELD_ENABLE");
    robot_parts::sound(shield, "DisableSFX", "PLAY_BOSS_SHIELD_DISABLE");
    robot_parts::sound(shield, "ReflectSFX", "PLAY_BOSS_SHIELD_BLOCK");
    return shield;
}

// Returns a node at the top of the pillar, not at its foot. The pillar hangs from it, centred at
// -1.2 and reaching down to the base's origin, so a lamp added without an offset lands on top.
eng::Node3D* add_column(eng::Node3D& base, const char* name, float x, float z) {
    auto* column = marker(base, name, eng::Vector3(x, COLUMN_HEIGHT, z));
    robot_parts::cylinder(column, "Pillar", 0.28f, COLUMN_HEIGHT, STICK,
                          eng::Vector3(0.0f, -COLUMN_HEIGHT / 2.0f, 0.0f));
    return column;
}

// Builds the body as nested groups: SHAKER holds the base (plinth, columns, ornament) and TUMBLER
// (stick, candy, cap, cabin), so a shake moves both, while the candy can tip over without the
// base. The pointers stored in the body's fields refer to nodes of this same tree.
Graphic_Boss_Pirulito* build_body(Boss_Pirulito& boss) {
    auto* body = boss.add_new<Graphic_Boss_Pirulito>("pirulito");
    auto* shaker = body->add_new<eng::Node3D>("SHAKER");
    body->shaker = shaker;
    auto* base = shaker->add_new<eng::Node3D>("base");
    body->base = base;
    robot_parts::box(base, "Plinth", BASE_SIZE, METAL, eng::Vector3(0.0f, BASE_SIZE.y / 2.0f, 0.0f));
    auto* contrast = base->add_new<eng::AccessibilityHighContrastObject>("HighContrastBase");
    contrast->group = "danger";
    body->high_contrast_base = contrast;

    // The distance from a front column to the muzzle plane: 3.3 - 0.9 = 2.4.
    const float front = MUZZLE_Z - FRONT_COLUMN_Z;
    eng::Node3D* left = add_column(*base, "column", -FRONT_COLUMN_X, FRONT_COLUMN_Z);
    eng::Node3D* right = add_column(*base, "column2", FRONT_COLUMN_X, FRONT_COLUMN_Z);
    eng::Node3D* back_left = add_column(*base, "column3", -BACK_COLUMN_X, BACK_COLUMN_Z);
    eng::Node3D* back_right = add_column(*base, "column4", BACK_COLUMN_X, BACK_COLUMN_Z);
    // The front pair are full lamps with lasers and thunder; the back pair further down are
    // graphics alone.
    body->lamp_left = add_front_lamp(*left, "Lamp_Left");
    body->lamp_right = add_front_lamp(*right, "Lamp_Right");
    body->lamp_back_left = add_lamp_graphic(*back_left, "lamp3");
    body->lamp_back_right = add_lamp_graphic(*back_right, "lamp4");
    eng::Node3D* target_left = marker(*left, "Lamp Target Left", eng::Vector3(0.0f, -0.3f, 0.0f));
    eng::Node3D* target_right = marker(*right, "Lamp Target Right", eng::Vector3(0.0f, -0.3f, 0.0f));
    body->lamp_target_left = target_left;
    body->lamp_target_right = target_right;
    // Takes off the door's own offset, giving (0, -0.1, 2.05). Added back up: height 0.6 - 0.1 =
    // 0.5 and z 0.9 + 0.35 + 2.05 = 3.3, which are MUZZLE_HEIGHT and MUZZLE_Z. If the door is
    // moved in add_door, the 0.6 and 0.35 here must follow.
    const eng::Vector3 muzzle(0.0f, MUZZLE_HEIGHT - 0.6f, front - 0.35f);
    body->column_sound_left = add_door(*left, "column sound left", muzzle);
    body->column_sound_right = add_door(*right, "column sound right", muzzle);
    body->sfx_shot_left = robot_parts::sound(target_left, "SFX_ShotLeft", "PLAY_BOSS_LV1_SHOOT_SPEAKER");
    body->sfx_shot_right = robot_parts::sound(target_right, "SFX_ShotRight", "PLAY_BOSS_LV1_SHOOT_SPEAKER");

    auto* ornament = base->add_new<Graphic_Boss_Pirulito_Ornament>("boss_pirulito_ornament_graphic");
    // On the top front edge of the plinth, at (0, 1, 1.3).
    ornament->set_position(eng::Vector3(0.0f, BASE_SIZE.y, BASE_SIZE.z / 2.0f));
    auto* petals = ornament->add_new<eng::Node3D>("Petals");
    robot_parts::box(petals, "Petal", eng::Vector3(1.2f, 0.5f, 0.1f), GOLD, eng::Vector3(0.0f, 0.25f, 0.0f));
    auto* ornament_player = ornament->add_new<eng::AnimationPlayer>("AnimationPlayer");
    ornament_player->set_root_node("..");
    // The petals turn the opposite way from the doors. As there, the end angle must equal the one
    // held by "opened".
    ornament_player->add_animation("opening", turn_to("Petals", 0.0f, -1.2f, 0.5));
    ornament_player->add_animation("opened", turn_to("Petals", -1.2f, -1.2f, 0.1));
    ornament->animation_player = ornament_player;
    // Subtracts the ornament's position: (0, -0.5, 2) from (0, 1, 1.3) ends at height 0.5 and z
    // 3.3, level with the door muzzles.
    auto* origin = marker(*ornament, "shot origin",
                          eng::Vector3(0.0f, MUZZLE_HEIGHT - BASE_SIZE.y, MUZZLE_Z - BASE_SIZE.z / 2.0f));
    origin->set_unique_name_in_owner(true);
    body->shot_origin = origin;
    body->sfx_shot_middle = robot_parts::sound(origin, "SFX_ShotMiddle", "PLAY_BOSS_LV1_SHOOT_SEQUENCE");

    auto* tumbler = shaker->add_new<eng::Node3D>("TUMBLER");
    // The origin lies where the stick meets the plinth, so turning this node tips the stick and
    // candy over about the stick's foot.
    tumbler->set_position(eng::Vector3(0.0f, BASE_SIZE.y, 0.0f));
    body->tumbler = tumbler;
    robot_parts::cylinder(tumbler, "Stick", 0.25f, TOP_HEIGHT, STICK,
                          eng::Vector3(0.0f, TOP_HEIGHT / 2.0f, 0.0f));
    robot_parts::sphere(tumbler, "Candy", CANDY_RADIUS, CANDY,
                        eng::Vector3(0.0f, TOP_HEIGHT + CANDY_RADIUS, 0.0f));
    // The marker stays at the tumbler's origin and just its mesh sits up at 1 + 2.6 = 3.6, on top
    // of the candy. Turning the marker therefore swings the cap in a wide arc instead of spinning
    // it in place.
    auto* cap = marker(*tumbler, "cap_base2", eng::Vector3());
    robot_parts::cylinder(cap, "Cap", CANDY_RADIUS * 0.9f, 0.3f, GOLD,
                          eng::Vector3(0.0f, TOP_HEIGHT + 2.0f * CANDY_RADIUS, 0.0f));
    body->cap_base_2 = cap;
    auto* sprite = tumbler->add_new<Graphic_Boss_Pirulito_NandoENene>("Enemy_Boss_Nando_And_Nene");
    sprite->set_unique_name_in_owner(true);
    // Level with the candy's centre and 0.05 in front of its surface, so the sphere doesn't cover
    // the sprite.
    sprite->set_position(eng::Vector3(0.0f, TOP_HEIGHT + CANDY_RADIUS, CANDY_RADIUS + 0.05f));
    eng::AnimatedSprite3D* cabin_sprite = add_sprite(*sprite, "AnimatedSprite3D", CABIN_FRAMES, 0.06f);
    cabin_sprite->set_unique_name_in_owner(true);
    sprite->animation = cabin_sprite;
    sprite->position_bubble = marker(*sprite, "BubblePosition", eng::Vector3(0.0f, 1.2f, 0.3f));
    body->enemy_boss_nando_and_nene = sprite;
    // The screens hang on the body itself, beside SHAKER, so shaking or tumbling the boss leaves
    // them still. At x = -1.4 and 1.4 and 1.2 wide, they leave a gap of 1.6 between them.
    body->screen_left =
        add_screen(*body, "enemy_boss_pirulito_screen_graphic", eng::Vector3(-1.4f, 3.0f, 1.2f));
    body->screen_right =
        add_screen(*body, "enemy_boss_pirulito_screen_graphic2", eng::Vector3(1.4f, 3.0f, 1.2f));
    return body;
}

// Turns the points into child nodes named by index, in the order given, which is the order along
// the path. Positions are relative to the line, which sits at the boss's origin.
ChildLine3D* add_line(eng::Node3D& boss, const char* name, const std::vector<eng::Vector3>& points) {
    auto* line = boss.add_new<ChildLine3D>(name);
    // The temporary string lives until the end of this statement, so the pointer from c_str()
    // stays valid while marker uses it.
    for (std::size_t i = 0; i < points.size(); ++i) marker(*line, eng::str("Point", i).c_str(), points[i]);
    return line;
}

// Assembles the whole boss and wires its fields. The unique_ptr owns the root until it is
// returned, and the fields set from raw pointers refer to nodes inside that tree.
std::unique_ptr<eng::Node> build_boss() {
    auto boss = std::make_unique<Boss_Pirulito>();
    boss->set_name("enemy_boss_pirulito");
    // The pizza and Nando scenes are built by functions further down; the registrations at the end
    // tie these paths to them.
    boss->pizza_scene = eng::load<eng::PackedScene>(Boss_Pirulito_Pizza::SCENE_PATH);
    boss->nando_scene = eng::load<eng::PackedScene>(Boss_Pirulito_Nando_Sidekick::SCENE_PATH);
    boss->copter_scene = eng::load<eng::PackedScene>(AI_Roboto_Copter::SCENE_PATH);
    boss->shot_scene = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC);
    boss->global_shot_scene = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC_GLOBAL);
    boss->shield = add_shield(*boss);
    Graphic_Boss_Pirulito* body = build_body(*boss);
    boss->graphic = body;
    // The boss is hurt through an area: its own curtain, flying back, passes through it.
    auto* hurt = boss->add_new<eng::Area3D>("HurtArea");
    // The box covers heights 0 to 4 and z -1 to 1.6. It ends well behind the shield's back face at
    // 2.45, so a shot from the front meets the shield first.
    hurt->set_position(eng::Vector3(0.0f, 2.0f, 0.3f));
    hurt->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(5.0f, 4.0f, 2.6f)));
    auto* health = hurt->add_new<Health>("Health");
    health->set_unique_name_in_owner(true);
    health->max_amount = BOSS_HEALTH;
    // Hits on this area are shown on the body graphic, which is a separate branch of the tree.
    health->feedback = {body};
    boss->health = health;
    hurt->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");

    // The rubble is built together with the boss and kept hidden, so nothing has to be created at
    // the moment of defeat.
    auto* wreck = boss->add_new<eng::Node3D>("pirulito_destroyed");
    wreck->hide();
    robot_parts::box(wreck, "Rubble", eng::Vector3(4.5f, 0.6f, 2.4f), WRECK, eng::Vector3(0.0f, 0.3f, 0.0f));
    robot_parts::sphere(wreck, "Candy", 0.9f, WRECK, eng::Vector3(1.2f, 0.7f, 0.4f));
    // Starts at the left, x = -2, and at ground height, because the subtracted 0.5 cancels the
    // muzzle height.
    auto* curtain = marker(*boss, "GlobalShotOrigin", eng::Vector3(-2.0f, MUZZLE_HEIGHT - 0.5f, MUZZLE_Z));
    curtain->set_unique_name_in_owner(true);
    boss->global_shot_origin = curtain;
    boss->nando_destination = marker(*boss, "Nando Destination", eng::Vector3(2.8f, 0.0f, 4.0f));
    auto* region = boss->add_new<eng::VisibleOnScreenNotifier3D>("Explosion Region");
    // An AABB takes a corner and a size, not a centre: this one spans x -2.5 to 2.5, y 0 to 5 and
    // z -1.3 to 1.3, the footprint of the plinth.
    region->set_aabb(eng::AABB(eng::Vector3(-2.5f, 0.0f, -1.3f), eng::Vector3(5.0f, 5.0f, 2.6f)));
    boss->explosion_region = region;
    auto* lights = marker(*boss, "lights_parent", eng::Vector3());
    robot_parts::sphere(lights, "Glow", 0.2f, LAMP_LIGHT, eng::Vector3(0.0f, 4.5f, 0.0f))
        ->set_material_override(robot_parts::paint(LAMP_LIGHT, 2.0f));
    boss->lights_parent = lights;
    auto* sounds = boss->add_new<eng::Node3D>("Sounds");
    robot_parts::sound(sounds, "SFX_FirstPhase", "PLAY_BOSS_LV1_ANIM_FIRSTPHASE");
    robot_parts::sound(sounds, "SFX_SecondPhase", "PLAY_BOSS_LV1_ANIM_SECONDPHASE");
    robot_parts::sound(sounds, "SFX_Death", "PLAY_BOSS_LV1_ANIM_DEATH");
    auto* cannon =
        boss->add_child(eng::load<eng::PackedScene>(AI_Cannon::SCENE_PATH)->instantiate_as<AI_Cannon>());
    cannon->set_name("CannonMiddleSurprise");
    // A further 0.3 in front of the other muzzles, at z = 3.6.
    cannon->set_position(eng::Vector3(0.0f, MUZZLE_HEIGHT, MUZZLE_Z + 0.3f));
    cannon->lookAtPlayer = true;
    // The same +z that the boss faces.
    cannon->absolute_forward = eng::Vector3(0.0f, 0.0f, 1.0f);
    cannon->delayBetweenProjectiles = 0.6f;
    boss->cannon_middle_surprise = cannon;
    // The second line mirrors the first in x, so one runs from left to right and the other from
    // right to left at the same height and depths. Index 0 is the left start and index 1 the right
    // one.
    boss->copter_lines = {
        add_line(*boss, "CopterLineLeft",
                 {{-9.0f, 1.5f, 5.0f}, {-3.0f, 1.5f, 8.0f}, {3.0f, 1.5f, 7.0f}, {10.0f, 1.5f, 4.0f}}),
        add_line(*boss, "CopterLineRight",
                 {{9.0f, 1.5f, 5.0f}, {3.0f, 1.5f, 8.0f}, {-3.0f, 1.5f, 7.0f}, {-10.0f, 1.5f, 4.0f}}),
    };
    boss->_flow_player = boss->add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    return boss;
}

// Builds a pizza in layers: Body carries the ray, the hurt area and the visuals, Render is what
// flashes on a hit, and the dance tilts just the pie. Each motion or effect thus has its own node.
std::unique_ptr<eng::Node> build_pizza() {
    auto pizza = std::make_unique<Boss_Pirulito_Pizza>();
    pizza->set_name("PizzaMinion");
    pizza->explosion_scene = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    auto* body = pizza->add_new<eng::Node3D>("Body");
    pizza->body = body;
    auto* ray = body->add_new<eng::RayCast3D>("RayCast3D");
    // The ray starts 2 above the body and reaches 6 down, to 4 below it, so it can find ground
    // that is higher or lower than the pizza.
    ray->set_position(eng::Vector3(0.0f, 2.0f, 0.0f));
    ray->set_target_position(eng::Vector3(0.0f, -6.0f, 0.0f));
    // The ray sees just the terrain layer; without this mask it could stop on other bodies under
    // the pizza.
    ray->set_collision_mask(1u << (PlayerToken::TERRAIN_LAYER - 1));
    auto* render = body->add_new<eng::Node3D>("Render");
    auto* model = render->add_new<eng::Node3D>("Pizza_Roboto");
    auto* pie = robot_parts::cylinder(model, "Pie", 0.45f, 0.2f, GOLD, eng::Vector3(0.0f, 0.5f, 0.0f));
    // A child of the pie, so it tilts along. The pie's top is at 0.1 and this slice reaches 0.13,
    // so it stands out by 0.03.
    robot_parts::cylinder(pie, "Pepperoni", 0.12f, 0.04f, KV7Colors::RED, eng::Vector3(0.1f, 0.11f, 0.1f));
    auto* proxy = model->add_new<AnimationPlayerProxy>("Pizza_Roboto");
    auto* dance = proxy->add_new<eng::AnimationPlayer>("AnimationPlayer");
    // Two levels up, because the player sits under the proxy and the proxy under the model. The
    // track path "Pie" is a child of the model; with ".." it would be looked up under the proxy
    // and not be found.
    dance->set_root_node("../..");
    auto animation = std::make_shared<eng::Animation>(0.6);
    animation->set_loop(true);
    // The last key repeats the first, so the loop closes without a jump: the pie rocks from -0.25
    // to 0.25 and back in 0.6 seconds.
    animation->add_value_track("Pie", eng::prop::rotation_z)
        .insert_key(0.0, -0.25f)
        .insert_key(0.3, 0.25f)
        .insert_key(0.6, -0.25f);
    dance->add_animation("PIZZA_SHOOTER_DANCE", animation);
    // The field receives the proxy, not the player under it.
    pizza->dance = proxy;
    // Hurt through an area, so the boss's own shots pass through its pizzas.
    auto* hurt = body->add_new<eng::Area3D>("HurtArea");
    hurt->add_new<eng::CollisionShape3D>(std::make_shared<eng::CylinderShape3D>(0.5f, 1.0f))
        ->set_position(eng::Vector3(0.0f, 0.5f, 0.0f));
    auto* health = hurt->add_new<Health>("Health");
    health->max_amount = 3.0f;
    // Feedback goes to Render, which leaves the ray and the hurt area out of it.
    health->feedback = {render};
    health->add_to_group("enemy_healths");
    robot_parts::notifier(body, eng::Vector3(1.2f, 1.2f, 1.2f));
    return pizza;
}

std::unique_ptr<eng::Node> build_nando() {
    auto nando = std::make_unique<Boss_Pirulito_Nando_Sidekick>();
    nando->set_name("Boss_Pirulito_Nando_Sidekick");
    eng::AnimatedSprite3D* sprite = add_sprite(*nando, "Boss_Nando_Defeat_Graphic", NANDO_FRAMES, 0.05f);
    // 24 pixels at 0.05 are 1.2 units, so raising the sprite by half of that stands it on the
    // ground.
    sprite->set_position(eng::Vector3(0.0f, 0.6f, 0.0f));
    nando->sprite = sprite;
    // The inner call makes "Pivot" at Nando's origin and the outer one puts "Bubble Origin" under
    // it, so the speech bubble's place turns with the pivot. The height of 1.6 is above the
    // sprite's top at 1.2.
    nando->bubble_origin =
        marker(*marker(*nando, "Pivot", eng::Vector3()), "Bubble Origin", eng::Vector3(0.0f, 1.6f, 0.0f));
    auto* hurt = nando->add_new<eng::Area3D>("HurtArea");
    hurt->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.0f, 1.2f, 0.6f)))
        ->set_position(eng::Vector3(0.0f, 0.6f, 0.0f));
    auto* health = hurt->add_new<Health>("Health");
    // Practically endless health: he can be hit again and again, and each hit gives feedback on
    // the sprite.
    health->max_amount = 1.0e6f;
    health->feedback = {sprite};
    auto* giver = nando->add_new<ScoreGiver>("ScoreGiver");
    giver->info = eng::load<ScoreInfo>(robot_scores::PIZZA);
    nando->score_giver = giver;
    nando->flow = nando->add_new<TextFlowPlayerBubbles>("TextFlowPlayerBubbles");
    return nando;
}

// Builds the hand with the palm at its origin and the arm running from there to z = 2. The laser
// is added without an offset, so it starts at the palm.
std::unique_ptr<eng::Node> build_hand() {
    auto hand = std::make_unique<Boss_Pirulito_Hand>();
    hand->set_name("Boss_Pirulito_Hand");
    robot_parts::box(hand.get(), "Arm", eng::Vector3(0.35f, 0.35f, 2.0f), METAL,
                     eng::Vector3(0.0f, 0.0f, 1.0f));
    robot_parts::sphere(hand.get(), "Palm", 0.45f, CANDY);
    hand->laser = add_laser(*hand);
    auto* hurt = hand->add_new<eng::Area3D>("HurtArea");
    // Centred on the palm, this cube reaches 0.5 each way: it covers the whole palm (radius 0.45)
    // but just the first quarter of the arm.
    hurt->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.0f, 1.0f, 1.0f)));
    auto* health = hurt->add_new<Health>("Health");
    health->max_amount = 10.0f;
    hand->health = health;
    return hand;
}

// These objects are constructed at program start and tie each path to the function that builds it.
// They stand last because the builders read constants such as GOLD and WHOLE, and globals in one
// file are initialised from top to bottom.
const eng::ResourceRegistration cabin_registration{CABIN_FRAMES, cabin_frames};
const eng::ResourceRegistration nando_frames_registration{NANDO_FRAMES, nando_frames};
const eng::ResourceRegistration panel_registration{PANEL_FRAMES, panel_frames};
const eng::SceneRegistration boss_registration{Boss_Pirulito::SCENE_PATH, build_boss};
const eng::SceneRegistration pizza_registration{Boss_Pirulito_Pizza::SCENE_PATH, build_pizza};
const eng::SceneRegistration nando_registration{Boss_Pirulito_Nando_Sidekick::SCENE_PATH, build_nando};
const eng::SceneRegistration hand_registration{Boss_Pirulito_Hand::SCENE_PATH, build_hand};

}  // namespace
