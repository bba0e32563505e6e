// The final boss's scene: Ivo in his coffin on the camera-following frame, his laser, the conveyor, Zur's
// three sprites with the fight's dialogues, Zur's car, the sounds, the particles and the ending.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/sprite_3d.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/enemy/bosses/ivo/boss_final_ivo_esteira.h"
#include "game/elements/enemy/bosses/ivo/ending_sequence.h"
#include "game/elements/enemy/bosses/ivo/ivo_boss_deactivate_activate_roboto.h"
#include "game/elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo.h"
#include "game/elements/enemy/projectiles/final_laser/final_laser.h"
#include "game/elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/health/health.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/sine_movement.h"
#include "game/systems/utils/spawn_area.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

// A single finger with the blue hold raised all the way takes about a minute and a half.
constexpr float BOSS_MAX_HEALTH = 60.0f;
constexpr std::string_view SPIRIT_SHOT = "res://elements/enemy/projectiles/proj_super/proj_enemy_super";
// Registered at the end of this unit beside the boss, so build_scene can load the rock by path
// like any other scene.
constexpr std::string_view ROCK_FALL = "res://elements/enemy/bosses/ivo/boss_ivo_rock_fall";
// Where Ivo's body hooks onto the car, the car's size, and where Zur waits before the intro.
const eng::Vector3 IVO_TARGET(0.0f, 0.0f, 1.5f);
const eng::Vector3 CAR_SIZE(2.0f, 0.8f, 1.2f);
// Sizes the body's collision box alone. The coffin that is drawn comes from its own scene, so a
// change here alters what can be hit and not what is seen.
const eng::Vector3 COFFIN_SIZE(2.4f, 1.6f, 4.0f);
// Shares its height and depth with Zur1's place in the lab, (-2.5, 0.8, -1), so the two points lie
// 6.5 units apart along x alone.
const eng::Vector3 ZUR_WAITS_AT(-9.0f, 0.8f, -1.0f);
constexpr int SPAWN_PARTICLES = 12;
constexpr int STONE_PARTICLES = 24;
constexpr int SMOKE_PARTICLES = 16;
// The ending's map hangs above the road; its cover draws over the heads-up display.
const eng::Vector3 ENDING_MAP_AT(0.0f, 6.0f, 4.0f);
constexpr int ENDING_LAYER = 20;

// Zur, drawn in code on a small grid: her hair, face and suit, and her arms raised by `arms` (0 to 1).
constexpr int ZUR_SIZE = 24;
// World units per grid cell: 24 cells of 0.07 make the whole image 1.68 units high.
constexpr float ZUR_PIXEL = 0.07f;

// The look of one frame. The animation table fills it with bare braces, so the order arms, shout,
// suit matters, and a field left out keeps its default: {0.3f, true} shouts in the magenta suit.
struct ZurPose {
    float arms = 0.0f;
    bool shout = false;
    eng::Color suit = KV7Colors::MAGENTA;
};

// Paints the pose as flat rectangles, given as x, y, width and height with y growing downward.
// They are painted in list order, so a later one covers an earlier one where they meet.
std::shared_ptr<eng::Texture2D> draw_zur_pose(const ZurPose& pose) {
    auto image = eng::Image::create(ZUR_SIZE, ZUR_SIZE);
    struct Block {
        eng::Rect2i rect;
        eng::Color color;
    };
    // The product is cut to a whole number: arms 0 gives row 11, level with the top of the suit,
    // 0.6 gives 11 - 5 = 6, and 1 gives 2. An arm is eight cells long, so the range 0 to 1 keeps
    // it inside the 24 rows.
    const int arm_top = 11 - int(pose.arms * 9.0f);
    const Block blocks[] = {
        {{8, 1, 8, 3}, KV7Colors::GREY_DARK},
        {{8, 4, 8, 7}, KV7Colors::MAGENTA_VERY_BRIGHT},
        {{7, 11, 10, 8}, pose.suit},
        {{4, arm_top, 2, 8}, KV7Colors::MAGENTA_VERY_BRIGHT},
        {{18, arm_top, 2, 8}, KV7Colors::MAGENTA_VERY_BRIGHT},
        {{8, 19, 3, 5}, KV7Colors::GREY_DARK},
        {{13, 19, 3, 5}, KV7Colors::GREY_DARK},
    };
    for (const Block& block : blocks) image->fill_rect(block.rect, block.color);
    // The mouth lies inside the face, which fills rows 4 to 10, so it has to be painted after the
    // blocks or the face would hide it.
    if (pose.shout) image->fill_rect(eng::Rect2i(10, 8, 4, 2), KV7Colors::RED_LIGHT);
    return eng::ImageTexture::create_from_image(image);
}

// Her animations: "idle" and "speech" loop, "attack" and "pre_defeat" play once, "defeat" spins on, and
// "pos_defeat" leads into "end".
std::shared_ptr<eng::SpriteFrames> zur_frames() {
    struct Anim {
        const char* name;
        std::vector<ZurPose> poses;
        double fps;
        bool loop;
    };
    const eng::Color hurt = KV7Colors::RED_LIGHT;
    // Poses divided by fps give the length: "attack" has two at 4 a second and lasts 0.5 s, while
    // one round of "defeat" has two at 8 and takes 0.25 s. Code that plays these refers to them by
    // name, so a rename has to be made there too.
    const Anim anims[] = {
        {"idle", {{0.0f}, {0.1f}}, 2.0, true},
        {"speech", {{0.3f, true}, {0.2f}}, 6.0, true},
        {"attack", {{0.6f, true}, {1.0f, true}}, 4.0, false},
        {"pre_defeat", {{0.8f, true, hurt}, {1.0f, true, hurt}}, 2.0, false},
        {"defeat", {{1.0f, true, hurt}, {0.0f, true, hurt}}, 8.0, true},
        {"pos_defeat", {{0.5f, false, hurt}, {0.2f, false, hurt}}, 2.0, false},
        {"end", {{0.0f, false, hurt}}, 1.0, true},
    };
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const Anim& anim : anims) {
        frames->add_animation(anim.name);
        frames->set_animation_speed(anim.name, anim.fps);
        frames->set_animation_loop(anim.name, anim.loop);
        for (const ZurPose& pose : anim.poses) frames->add_frame(anim.name, draw_zur_pose(pose));
    }
    return frames;
}

// Instantiates the scene registered at `path` with a root of type T and hangs it below `parent`.
// The loaded scene is used at once without a check, so the path must be a registered one.
// Returning the child lets the caller rename it or add to it.
template <class T>
T* add_scene(eng::Node* parent, std::string_view path) {
    return parent->add_child(eng::load<eng::PackedScene>(path)->instantiate_as<T>());
}

eng::SoundEmitter3D* add_sound(eng::Node& parent, const char* name, const char* event) {
    auto* emitter = parent.add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

// Each loop owns its two emitters as children, which is why "Start" and "Stop" can be used again
// for every loop without clashing.
void add_loop(eng::Node& parent, const char* name, const char* start, const char* stop) {
    auto* loop = parent.add_new<ZkEvent3DLoop>(name);
    loop->set_loop_begin_event(add_sound(*loop, "Start", start));
    loop->set_loop_finish_event(add_sound(*loop, "Stop", stop));
}

// A dialogue that plays only when the fight calls it, its bubble over `parent`.
void add_dialogue(eng::Node3D& parent, const char* key, bool loops) {
    // The key serves twice, as the node name by which the boss finds the dialogue and as the id of
    // the dialogue to play, so both change together.
    auto* dialogue = parent.add_new<QuickDialogue>(key);
    dialogue->dialogue_id = key;
    dialogue->needs_call = true;
    dialogue->loops = loops;
    dialogue->voice = SpeakerVoice::Fanatic;
    dialogue->set_position(eng::Vector3(0.0f, 1.4f, 0.0f));
}

// The strength goes to x and y alone; z stays 0, so the shake has no part along the depth axis.
std::shared_ptr<CameraShakeData> shake(float strength, double in, double out) {
    auto data = std::make_shared<CameraShakeData>();
    data->absolute_strength = eng::Vector3(strength, strength, 0.0f);
    data->durationIn = in;
    data->durationOut = out;
    return data;
}

// Particles start switched off and wait for the fight to set them going. With `one_shot` they give
// a single burst per start; without it they keep flowing until switched off.
eng::CPUParticles3D* add_particles(eng::Node3D& parent, const char* name, int amount, bool one_shot,
                                   eng::Vector3 at) {
    auto* particles = parent.add_new<eng::CPUParticles3D>(name);
    particles->set_amount(amount);
    particles->set_one_shot(one_shot);
    particles->set_emitting(false);
    particles->set_position(at);
    return particles;
}

// The ending's map: the city's land between two rivers, the lab marked in its middle.
std::shared_ptr<eng::Texture2D> draw_ending_map() {
    constexpr int SIZE = 32;
    auto image = eng::Image::create(SIZE, SIZE);
    // Painting order matters: land first, then the rivers on rows 6 to 8 and 24 to 26, then the
    // grey strip that exactly fills rows 9 to 23 between them, and last the lab, which covers the
    // strip and sticks out one cell on each side.
    image->fill_rect(eng::Rect2i(0, 0, SIZE, SIZE), eng::Color(0.45f, 0.62f, 0.38f));
    image->fill_rect(eng::Rect2i(0, 6, SIZE, 3), eng::Color(0.3f, 0.5f, 0.8f));
    image->fill_rect(eng::Rect2i(0, 24, SIZE, 3), eng::Color(0.3f, 0.5f, 0.8f));
    image->fill_rect(eng::Rect2i(14, 9, 4, 15), KV7Colors::GREY_DARK);
    image->fill_rect(eng::Rect2i(13, 14, 6, 5), KV7Colors::MAGENTA);
    return eng::ImageTexture::create_from_image(image);
}

// The rock of the end: a grey boulder.
std::unique_ptr<eng::Node> build_rock() {
    auto rock = std::make_unique<eng::MeshInstance3D>();
    rock->set_name("RockFall");
    auto mesh = std::make_shared<eng::SphereMesh>();
    // The height is less than the diameter of 3.0, which flattens the sphere a little so that it
    // looks less like a ball.
    mesh->set_radius(1.5f);
    mesh->set_height(2.6f);
    rock->set_mesh(mesh);
    rock->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREY_DARK));
    return rock;
}

// The ending: the map above the road in front of the camera, its explosions and shake, and the cover over
// the whole screen.
void add_ending(Boss_Final& boss, eng::Node3D& follow) {
    // Being a child of the camera-following frame, the map stays in front of the camera wherever
    // the chase has led. Its 32 cells of 0.5 make it 16 units wide, and it stays hidden until the
    // ending shows it.
    auto* map = follow.add_new<eng::Sprite3D>("EndingMap");
    map->set_texture(draw_ending_map());
    map->set_pixel_size(0.5f);
    map->set_billboard_mode(eng::Material::BillboardMode::Enabled);
    map->set_position(ENDING_MAP_AT);
    map->set_visible(false);
    auto* shaker = map->add_new<Node3DShaker>("EndingShake");
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(29, 0.05f));
    auto* explosions = follow.add_new<SpawnArea>("EndingExplosion");
    explosions->scenes = {eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION)};
    // The box is given as a corner and a size, so it spans -6 to 6 in x, 0 to 4 in y and -4 to 4
    // in z.
    explosions->set_aabb(eng::AABB(eng::Vector3(-6.0f, 0.0f, -4.0f), eng::Vector3(12.0f, 4.0f, 8.0f)));
    explosions->set_position(ENDING_MAP_AT);
    // The ending itself is a screen control, so it lives on a canvas layer, while the map and the
    // explosions it drives stay in the 3D world below `follow`.
    auto* layer = boss.add_new<eng::CanvasLayer>("EndingLayer", ENDING_LAYER);
    auto* ending = layer->add_new<EndingSequence>("Ending");
    ending->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // The control fills the whole screen, so it must ignore the mouse or it would take input meant
    // for what lies below it. The same goes for the cover.
    ending->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* cover = ending->add_new<eng::ColorRect>("BlackScreenOver");
    cover->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    cover->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // White with zero alpha: the cover is there from the start but can't be seen until its alpha
    // is raised.
    cover->set_color(eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // The ending gets its parts by pointer, since they sit in different branches of the tree.
    ending->ending_map = map;
    ending->ending_explosion = explosions;
    ending->ending_shake = shaker;
    ending->black_screen_over = cover;
}

// Builds the whole tree in memory and hands it to the caller. The boss looks up many of these
// nodes by name when it becomes ready, so a renamed node also needs its lookup changed.
std::unique_ptr<eng::Node> build_scene() {
    auto boss = std::make_unique<Boss_Final>();
    boss->set_name("Boss_Final");
    boss->spirit_scene = eng::load<eng::PackedScene>(Projectile_IvoSpirit::SCENE_PATH);
    boss->spirit_scene_shot = eng::load<eng::PackedScene>(SPIRIT_SHOT);
    boss->scene_rock_fall = eng::load<eng::PackedScene>(ROCK_FALL);
    boss->opening_shake = shake(0.4f, 0.1, 0.8);
    boss->crash_screen_shake = shake(0.8f, 0.05, 1.2);
    // The 8.5 equals end_duration, 4.0, plus end_duration_after_jump, 4.5. It is written out here,
    // so changing either setting doesn't carry over.
    boss->end_camera_shake = shake(0.3f, 8.5, 1.0);
    boss->key_to_damage_cheat = eng::Key::K;
    // Named explicitly because the boss searches for "FinalLaser", whatever the root of the
    // laser's scene is called.
    add_scene<FinalLaser>(boss.get(), FinalLaser::SCENE_PATH)->set_name("FinalLaser");
    // What hangs below this node travels with the camera: Ivo's body, the falling stones, Zur's
    // car, the pillar region and the ending's map. What hangs on the boss itself stays behind.
    auto* follow = boss->add_new<eng::Node3D>("CameraFollow");
    auto* body = follow->add_new<eng::CharacterBody3D>("IvoBody");
    // First below the body, so that a shot that hits the coffin finds it.
    body->add_new<Health>("BossHealth")->set_max_health(BOSS_MAX_HEALTH);
    // A box shape is centred on its node, so raising it by half its height, 0.8, puts its
    // underside at the body's origin.
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(COFFIN_SIZE))
        ->set_position(eng::Vector3(0.0f, COFFIN_SIZE.y / 2.0f, 0.0f));
    body->add_new<eng::Node3D>("Ivo Target")->set_position(IVO_TARGET);
    // A node between the body and the coffin: moving it shifts the picture with its sounds and
    // particles, while the collision box and the health beside it stay put.
    auto* wobble = body->add_new<eng::Node3D>("Wobble");
    auto* coffin = add_scene<Boss_Ivo_Graphic>(wobble, Boss_Ivo_Graphic::SCENE_PATH);
    auto* sounds = coffin->add_new<eng::Node3D>("Sounds");
    add_sound(*sounds, "SFX_Shoot", "PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE");
    add_sound(*sounds, "SFX_Death", "PLAY_FINALBOSS_LV4_FINAL_DEATH");
    // Each burst is owned by the coffin and only referred to by the boss's list, so a list can
    // hold several bursts that fire together.
    auto add_vfx = [coffin](const char* name, std::vector<eng::Weak<eng::CPUParticles3D>>& list) {
        list.push_back(add_particles(*coffin, name, SPAWN_PARTICLES, true, eng::Vector3()));
    };
    add_vfx("SpawnVfxUp", boss->spawn_vfx_up);
    add_vfx("SpawnVfxDown", boss->spawn_vfx_down);
    add_vfx("ExplodeVfx", boss->explode_vfx);
    add_particles(*follow, "Stone Particles", STONE_PARTICLES, false, eng::Vector3(0.0f, 8.0f, 0.0f));
    // The loops stay on the boss node: a loop whose node leaves the tree is cut, and the body changes hands
    // while the drag plays.
    auto* loops = boss->add_new<eng::Node3D>("Sounds");
    add_loop(*loops, "SFX_Appear", "PLAY_FINALBOSS_LV4_FINAL_APPEAR", "STOP_FINALBOSS_LV4_FINAL_APPEAR");
    add_loop(*loops, "SFX_Cry", "PLAY_FINALBOSS_LV4_FINAL_CRY", "STOP_FINALBOSS_LV4_FINAL_CRY");
    add_loop(*loops, "SFX_Drag", "PLAY_FINALBOSS_LV4_FINAL_DRAG", "STOP_FINALBOSS_LV4_FINAL_DRAG");
    add_scene<Esteira>(boss.get(), Esteira::SCENE_PATH);
    // Zur: waiting off to the side of the lab, at the wheel of her car in the chase, and beside the wreck at
    // the end.
    static const std::shared_ptr<eng::SpriteFrames> frames = zur_frames();
    // The sprites share one set of frames, built the first time the scene is built and kept for
    // later ones.
    auto add_zur = [&boss](eng::Node3D* parent, const char* name, eng::Vector3 at) {
        auto* zur = parent->add_new<eng::AnimatedSprite3D>(name);
        zur->set_sprite_frames(frames);
        zur->set_pixel_size(ZUR_PIXEL);
        zur->set_billboard_mode(eng::Material::BillboardMode::FixedY);
        zur->set_position(at);
        zur->play("idle");
        // The position in this list is the phase index, so the calls must run in the order Zur1,
        // Zur2, Zur3 to give 0, 1 and 2. In another order set_phase would show the wrong Zur.
        boss->zur_phases.push_back(zur);
        return zur;
    };
    // The bobbing moves this parent and not the sprite, so it adds to Zur1's own position and the
    // intro can move her without the two overwriting each other.
    auto* bob = boss->add_new<SineMovement>("Zur1Bob");
    bob->amplitude = eng::Vector3(0.0f, 0.25f, 0.0f);
    boss->zur_1_sine_movement.push_back(bob);
    auto* zur_1 = add_zur(bob, "Zur1", eng::Vector3(-2.5f, 0.8f, -1.0f));
    add_dialogue(*zur_1, "dial_lvl4_final_boss_intro", false);
    add_dialogue(*zur_1, "dial_lvl4_final_boss_idle", true);
    auto* waits = boss->add_new<eng::Node3D>("InitialZurPosition");
    waits->set_position(ZUR_WAITS_AT);
    boss->initial_zur_position = waits;
    // Hung on the camera-following frame so that the car, its smoke and Zur2 at the wheel keep up
    // with the camera during the chase.
    auto* car = follow->add_new<eng::Node3D>("zur_car");
    car->set_position(eng::Vector3(0.0f, 0.0f, 2.0f));
    auto car_mesh = std::make_shared<eng::BoxMesh>();
    car_mesh->set_size(CAR_SIZE);
    car->add_new<eng::MeshInstance3D>("Car", car_mesh)
        ->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::MAGENTA));
    add_particles(*car, "SmokeParticles", SMOKE_PARTICLES, false, eng::Vector3(0.0f, 0.8f, 0.0f));
    auto* zur_2 = add_zur(car, "Zur2", eng::Vector3(0.0f, 1.0f, 0.0f));
    add_dialogue(*zur_2, "dial_lvl4_final_boss_chase_idle", true);
    auto* zur_3 = add_zur(boss.get(), "Zur3", eng::Vector3(1.5f, 0.8f, 0.0f));
    // Only the crash idle repeats; the others play through once. The first entry spells out
    // std::pair so that the compiler can tell the type of the bare braces after it.
    for (const auto& [key, loops] : {std::pair{"dial_lvl4_final_boss_crash", false},
                                     {"dial_lvl4_final_boss_crash_idle", true},
                                     {"dial_lvl4_final_boss_end_prepare", false},
                                     {"dial_lvl4_final_boss_end_jump", false},
                                     {"dial_lvl4_final_boss_end", false}})
        add_dialogue(*zur_3, key, loops);
    // Found by its name when the pillars are made. On the camera's frame, its box of -5 to 5 in x
    // and -3 to 3 in z moves along with the view.
    auto* pillars = follow->add_new<SpawnArea>("PillarsOfLight");
    pillars->set_aabb(eng::AABB(eng::Vector3(-5.0f, 0.0f, -3.0f), eng::Vector3(10.0f, 4.0f, 6.0f)));
    boss->add_new<Boss_Ivo_DeactivatedRobot>("DeactivatedRobot");
    add_ending(*boss, *follow);
    return boss;
}

const eng::SceneRegistration rock_registration{ROCK_FALL, build_rock};
const eng::SceneRegistration registration{Boss_Final::SCENE_PATH, build_scene};

}  // namespace
