// The scenes of the carried altars: a body that moves, its character walking under the box, and the altar
// graphic riding on the character's raised arms.
#include <memory>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/powerups/altar/altar_look.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "game/elements/powerups/altar/altar_walk_and_open.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"

namespace {

// The parts every carried altar has; returns the body's screen notifier for the altar to listen to.
eng::VisibleOnScreenNotifier3D* add_carried_parts(Altar& altar) {
    const AltarLook& look = ALTAR_LOOK;
    auto* body = altar.add_new<eng::CharacterBody3D>("Body");
    // The body walks through fingers and other altars alike.
    body->set_collision_layer(0);
    body->set_collision_mask(0);
    body->add_new<eng::CollisionShape3D>(
        std::make_shared<eng::CylinderShape3D>(look.body_radius, look.carrier_height));
    auto* npc = body->add_new<Graphic_NPC>("NPC_Graphic_Regular");
    auto frames = eng::load<eng::SpriteFrames>(Graphic_NPC::CARRIER_FRAMES_PATH);
    npc->set_sprite_frames(frames);
    npc->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    if (auto texture = frames ? frames->get_frame_texture("idle", 0) : nullptr) {
        npc->set_pixel_size(look.carrier_width / float(texture->get_width()));
        npc->set_position(
            eng::Vector3(0, look.carrier_width * texture->get_height() / texture->get_width() / 2, 0));
    }
    auto* notifier = body->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    const float half = look.notifier_size / 2;
    notifier->set_aabb(eng::AABB(eng::Vector3(-half, 0, -half), eng::Vector3(1, 1, 1) * look.notifier_size));
    auto graphic = eng::load<eng::PackedScene>(Graphic_Altar::SCENE_PATH)->instantiate_as<Graphic_Altar>();
    graphic->set_name("Altar_Graphic");
    graphic->offset = eng::Vector3(0, look.carrier_height, 0);
    altar.add_child(std::move(graphic));
    altar.vfx_explode = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    return notifier;
}

// A carried altar of kind `T`, whose screen handlers its notifier calls.
template <class T>
std::unique_ptr<eng::Node> build_altar(const char* name) {
    auto altar = std::make_unique<T>();
    altar->set_name(name);
    eng::VisibleOnScreenNotifier3D* notifier = add_carried_parts(*altar);
    T* self = altar.get();
    notifier->screen_entered.connect(self, &T::_on_screen_entered);
    notifier->screen_exited.connect(self, &T::_on_screen_exited);
    return altar;
}

const eng::SceneRegistration walking_registration{
    AltarWalkAndOpen::SCENE_PATH,
    [] { return build_altar<AltarWalkAndOpen>("Altar"); },
    {Graphic_Altar::SCENE_PATH, Graphic_NPC::CARRIER_FRAMES_PATH, vfx_explosion::SCENE_PATH}};
const eng::SceneRegistration tweenable_registration{
    AltarTweenable::SCENE_PATH,
    [] { return build_altar<AltarTweenable>("AltarTweenable"); },
    {Graphic_Altar::SCENE_PATH, Graphic_NPC::CARRIER_FRAMES_PATH, vfx_explosion::SCENE_PATH}};

}  // namespace
