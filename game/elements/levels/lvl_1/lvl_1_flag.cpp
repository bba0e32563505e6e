/*
 * Assembles a breakable flag from boxes and registers its builder under the class's scene path.
 * The builder sets the life value, the parts and the collision. Once the scene is connected, the
 * death signal of the Health child leads to on_fallen(), which posts two one-shot audio events.
 */
#include "game/elements/levels/lvl_1/lvl_1_flag.h"

#include <memory>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/breakable_props.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/health/health.h"

namespace {

constexpr float POLE_HEIGHT = 4.0f;
constexpr float POLE_WIDTH = 0.18f;
const eng::Vector3 BANNER(1.8f, 1.1f, 0.08f);
const eng::Color POLE(0.75f, 0.75f, 0.8f);

std::unique_ptr<eng::Node> build_flag() {
    auto flag = std::make_unique<Lvl1Flag>();
    flag->set_name("Lvl1Flag");
    breakable_props::add_breakable_parts(*flag);
    flag->life_value = Lvl1Flag::LIFE;
    flag->press_is_kill = false;
    const eng::Vector3 base(0, 0.3f, 0);
    prop_models::add_box(flag.get(), "Base", eng::Vector3(1.0f, 0.6f, 1.0f), base, KV7Colors::GREY_DARK);
    // Centred at half its height, the pole runs from y 0 to 4. The banner is its child, so its
    // offset counts from the pole's centre: 2 - 0.55 = 1.45 puts the banner's top edge level with
    // the pole's.
    auto* model = prop_models::add_box(flag.get(), "Pole", eng::Vector3(POLE_WIDTH, POLE_HEIGHT, POLE_WIDTH),
                                       eng::Vector3(0, POLE_HEIGHT / 2, 0), POLE);
    // The banner in Ivo's colours, its stripe across, hanging from the top of the pole.
    auto* banner = prop_models::add_box(model, "Banner", BANNER,
                                        eng::Vector3(BANNER.x / 2, POLE_HEIGHT / 2 - BANNER.y / 2, 0),
                                        KV7Colors::PINK_LIGHGT);
    // Slightly deeper than the banner (0.096 against 0.08), so it stands out on both faces instead
    // of flickering in the same plane.
    prop_models::add_box(banner, "Stripe", eng::Vector3(BANNER.x, BANNER.y / 3, BANNER.z * 1.2f), {},
                         KV7Colors::BLACK);
    // Banner and stripe are children of the pole, so this one entry takes them along; the base is
    // not listed.
    flag->nodes_to_free.push_back(model);
    flag->add_new<eng::CollisionShape3D>(
            std::make_shared<eng::BoxShape3D>(eng::Vector3(2.0f, POLE_HEIGHT, 1.0f)))
        ->set_position(eng::Vector3(0.5f, POLE_HEIGHT / 2, 0));
    // Markers at y 1.6, 2.8 and 4.0 on the pole's axis.
    for (float height : {0.4f, 0.7f, 1.0f})
        flag->add_new<eng::Node3D>("Part")->set_position(eng::Vector3(0, POLE_HEIGHT * height, 0));
    return flag;
}

}  // namespace

void Lvl1Flag::_connect_scene() {
    GenericBodyAndPresseable::_connect_scene();
    // Without a Health child nothing is connected, and the fall posts no audio.
    if (auto* health = get_node<Health>("Health"))
        health->dead_parameterless.connect(this, &Lvl1Flag::on_fallen);
}

void Lvl1Flag::on_fallen() {
    AudioManager* audio = AudioManager::instance.get();
    if (!audio) return;
    // Over the level's music, not in its place: the gameplay music goes on.
    audio->post_one_shot_event(ZK::EVENTS::MUSIC_LEVEL1_FLAG_DESTROY);
    audio->post_one_shot_event(ZK::EVENTS::PLAY_AMB_LV0_FLAG_DESTROY);
}

const eng::SceneRegistration registration{Lvl1Flag::SCENE_PATH, build_flag};
