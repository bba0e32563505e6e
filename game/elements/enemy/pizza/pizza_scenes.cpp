// The pizza family's scenes: walkers (plain, rusty, rusty with a cannon) and splitters (plain and super),
// each a round pizza on two legs in its own paint.
#include <memory>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/cylinder_shape_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/attacks/ai_cannon.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/enemy/robot_scores.h"
#include "game/systems/graphics/animation_player_proxy.h"
#include "game/systems/health/health.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

// Sizes taken from here are unscaled; `dress` applies the look's scale where it is needed.
constexpr road_robots_tuning::Pizza TUNING = road_robots_tuning::PIZZA;
// Pie thickness and leg length at scale 1; together they make a pizza 0.7 high.
constexpr float THICKNESS = 0.25f;
constexpr float LEG_HEIGHT = 0.45f;
const eng::Color CHEESE(1.0f, 0.78f, 0.25f);
const eng::Color CRUST(0.78f, 0.45f, 0.18f);
const eng::Color RUST(0.55f, 0.3f, 0.2f);
const eng::Color SUPER_CHEESE(1.0f, 0.55f, 0.75f);

// What sets one pizza apart from another. `health` and `speed` are final values, while `scale`
// multiplies the sizes inside `dress` and `walker`.
struct Look {
    eng::Color top;
    float scale;
    float health;
    float speed;
};

// The legs step while it walks; the body bobs while it waits.
std::shared_ptr<eng::Animation> walk() {
    // One full step takes 0.4 s. The last key equals the first, so the loop closes without a jump,
    // and the two legs carry opposite signs, so one swings forward while the other swings back.
    auto animation = std::make_shared<eng::Animation>(0.4);
    animation->set_loop(true);
    animation->add_value_track("LegL", eng::prop::rotation_x)
        .insert_key(0, -0.5f)
        .insert_key(0.2, 0.5f)
        .insert_key(0.4, -0.5f);
    animation->add_value_track("LegR", eng::prop::rotation_x)
        .insert_key(0, 0.5f)
        .insert_key(0.2, -0.5f)
        .insert_key(0.4, 0.5f);
    return animation;
}

std::shared_ptr<eng::Animation> idle() {
    auto animation = std::make_shared<eng::Animation>(1.0);
    animation->set_loop(true);
    // The pie's centre rests at 0.45 + 0.125 = 0.575 and rises to 0.655 halfway through. The rest
    // height must match where `dress` puts the pie, or it would jump when the animation starts.
    animation->add_value_track("Pie", eng::prop::position_y)
        .insert_key(0, LEG_HEIGHT + THICKNESS / 2)
        .insert_key(0.5, LEG_HEIGHT + THICKNESS / 2 + 0.08f)
        .insert_key(1.0, LEG_HEIGHT + THICKNESS / 2);
    return animation;
}

// Builds both clips of the "AI" player. Hurt, it is a single 0.2 s squash that eases back to full
// size; otherwise it is a 1 s loop that holds the size still.
std::shared_ptr<eng::Animation> flinch(bool hurt) {
    auto animation = std::make_shared<eng::Animation>(hurt ? 0.2 : 1.0);
    animation->set_loop(!hurt);
    animation->add_value_track("../Body/Render", eng::prop::scale)
        .insert_key(0, hurt ? eng::Vector3(1.2f, 0.85f, 1.2f) : eng::Vector3::ONE)
        .insert_key(hurt ? 0.2 : 1.0, eng::Vector3::ONE);
    return animation;
}

// The body with its health and score giver, the model under "Body/Render/Pizza_Roboto" with its proxy and
// the notifier;
// answers the proxy.
AnimationPlayerProxy* dress(AI_WalkAndDo* pizza, const char* name, const Look& look) {
    pizza->set_name(name);
    // The scaled radius serves the collision shape and the notifier, which sit outside "Render".
    // The model uses the plain radius, because "Render" scales it already and would otherwise
    // apply the scale twice.
    const float radius = TUNING.radius * look.scale;
    // The walk heads along +Z. When a splitter sends a new walker off in a direction of its own,
    // only the length of this vector survives.
    pizza->walkVelocity = eng::Vector3(0, 0, look.speed);
    pizza->accelerationBegin = 0.0f;
    auto* anim = pizza->add_new<eng::Node>("AI")->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("damaged", flinch(true));
    anim->add_animation("idle", flinch(false));
    auto* body = pizza->add_new<eng::CharacterBody3D>("Body");
    // The offset is the top of the scaled pizza: 0.7 for the plain one, 0.7 * 1.5 = 1.05 for the
    // super splitter. The score is the same for every look.
    Health* own = robot_parts::make_target(body, look.health, robot_scores::PIZZA,
                                           eng::Vector3(0, (LEG_HEIGHT + THICKNESS) * look.scale, 0));
    // Only the radius follows the scale; the shape is 0.7 high for every look and is raised by
    // half of that, so that it stands on the body's origin.
    auto shape = std::make_shared<eng::CylinderShape3D>(radius, LEG_HEIGHT + THICKNESS);
    body->add_new<eng::CollisionShape3D>(shape)->set_position(
        eng::Vector3(0, (LEG_HEIGHT + THICKNESS) / 2, 0));
    auto* render = body->add_new<eng::Node3D>("Render");
    render->set_scale(eng::Vector3(look.scale, look.scale, look.scale));
    auto* model = render->add_new<eng::Node3D>("Pizza_Roboto");
    // Centred at 0.575, the pie spans 0.45 to 0.7 and so rests exactly on the legs. Its name is
    // the target of the idle track.
    auto* pie = robot_parts::cylinder(model, "Pie", TUNING.radius, THICKNESS, look.top,
                                      eng::Vector3(0, LEG_HEIGHT + THICKNESS / 2, 0));
    // The ring runs from 85% to 105% of the pie's radius, so the crust sticks out a little past
    // the edge.
    robot_parts::ring(pie, "Crust", TUNING.radius * 0.85f, TUNING.radius * 1.05f, CRUST,
                      eng::Vector3(0, 0.05f, 0));
    // The slices land at x = -0.25, 0 and 0.25, the middle one shifted by 0.15 in z. They are
    // centred on the pie's top face, so half of their 0.04 thickness shows.
    for (int i = 0; i < 3; ++i)
        robot_parts::cylinder(pie, "Pepperoni" + std::to_string(i + 1), 0.1f, 0.04f, KV7Colors::RED,
                              eng::Vector3(0.25f * float(i - 1), THICKNESS / 2, 0.15f * float(i % 2)));
    // Each leg node sits at hip height and its box hangs half a length below, so turning the node
    // swings the leg from the hip. The walk tracks find the legs by these two names.
    for (float side : {-1.0f, 1.0f}) {
        auto* leg = model->add_new<eng::Node3D>(side < 0 ? "LegL" : "LegR");
        leg->set_position(eng::Vector3(side * TUNING.radius * 0.45f, LEG_HEIGHT, 0));
        robot_parts::box(leg, "Leg", eng::Vector3(0.12f, LEG_HEIGHT, 0.12f), KV7Colors::GREY_DARK,
                         eng::Vector3(0, -LEG_HEIGHT / 2, 0));
    }
    auto* proxy = model->add_new<AnimationPlayerProxy>("Proxy");
    auto* moves = proxy->add_new<eng::AnimationPlayer>("AnimationPlayer");
    // Two levels up from this player is "Pizza_Roboto", the node under which the tracks look for
    // "LegL", "LegR" and "Pie". Moving the proxy deeper would need a longer path.
    moves->set_root_node("../..");
    moves->add_animation("walk", walk());
    moves->add_animation("idle", idle());
    own->feedback = {render};
    // The box is 2.2 radii wide, a little more than the body's diameter, and 0.7 + 0.3 = 1 high.
    robot_parts::notifier(body, eng::Vector3(radius * 2.2f, LEG_HEIGHT + THICKNESS + 0.3f, radius * 2.2f));
    return proxy;
}

// A template, since the two pizza classes each declare their own `simpleAnimation`,
// `walkAnimation` and `idleAnimation`. The two names must match the clips `dress` adds to the
// proxy's player.
template <class Pizza>
std::unique_ptr<Pizza> pizza_root(const char* name, const Look& look) {
    auto pizza = std::make_unique<Pizza>();
    pizza->simpleAnimation = dress(pizza.get(), name, look);
    pizza->walkAnimation = "walk";
    pizza->idleAnimation = "idle";
    return pizza;
}

std::unique_ptr<eng::Node> walker(const char* name, const Look& look, bool with_cannon) {
    auto pizza = pizza_root<AI_Pizza_Roboto>(name, look);
    pizza->vfxOnVanish = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    auto* body = pizza->get_node<eng::Node3D>("Body");
    // Its contact area reaches out beyond its body, so a finger in its way is hurt by the area (and the
    // walker dies of it) before the body touches it.
    auto* contact = body->add_new<DamageArea>("DamageArea");
    contact->amountDamage = 1.0f;
    contact->scores = false;
    // It lies around the walker's own body: met again whenever the walker moves in the tree (a wave
    // handing it to its group), it would kill the walker.
    contact->negate_body = {body};
    // For the rusty look this is 1.1 * 1.4 = 1.54 plain radii, against 1.1 for the body. No beat
    // is set on the area, so it offers its hit only on entry.
    auto shape =
        std::make_shared<eng::CylinderShape3D>(TUNING.radius * look.scale * 1.4f, LEG_HEIGHT + THICKNESS);
    contact->add_new<eng::CollisionShape3D>(shape)->set_position(
        eng::Vector3(0, (LEG_HEIGHT + THICKNESS) / 2, 0));
    if (with_cannon) {
        auto* cannon =
            body->add_child(eng::load<eng::PackedScene>(AI_Cannon::SCENE_PATH)->instantiate_as<AI_Cannon>());
        // The cannon hangs on "Body", outside the scaled "Render", so its height is scaled by
        // hand: 0.7 * 1.1 + 0.25 = 1.02 on the rusty walker.
        cannon->set_position(eng::Vector3(0, (LEG_HEIGHT + THICKNESS) * look.scale + 0.25f, 0));
        cannon->lookAtPlayer = true;
        cannon->lerpAngle = 90.0f;
    }
    return pizza;
}

std::unique_ptr<eng::Node> splitter(const char* name, const Look& look, std::string_view leaves) {
    auto pizza = pizza_root<AI_Pizza_Roboto_Shooter>(name, look);
    // Loaded while the splitter is built, so its death only has to instantiate the scene.
    pizza->instantiateInPlace = eng::load<eng::PackedScene>(leaves);
    pizza->vfxVanish = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    // Left at the body's origin, so the new walker appears exactly where the body stands.
    // `on_dead` finds it by this path.
    pizza->get_node<eng::Node3D>("Body")->add_new<eng::Node3D>("SpawnPlace");
    return pizza;
}

// The looks must stay below the colours they copy: objects in one source file are initialised from
// top to bottom.
const Look PLAIN{CHEESE, 1.0f, TUNING.health, TUNING.walk_speed};
const Look RUSTY{RUST, 1.1f, TUNING.rusty_health, TUNING.walk_speed * 0.7f};
const Look SHOOTER{SUPER_CHEESE, 1.15f, TUNING.health * 2.0f, TUNING.walk_speed * 0.8f};
// The cannon walker it leaves moves at its own 0.7 of the walk speed, so it is faster than this
// splitter at 0.6.
const Look SUPER{SUPER_CHEESE, 1.5f, TUNING.rusty_health * 2.0f, TUNING.walk_speed * 0.6f};

// Each registration pairs a scene path with a function that builds a fresh tree; the looks are
// read when that function runs.
const eng::SceneRegistration plain{AI_Pizza_Roboto::SCENE_PATH,
                                   [] { return walker("PizzaRoboto", PLAIN, false); }};
const eng::SceneRegistration rusty{AI_Pizza_Roboto::RUSTY_SCENE_PATH,
                                   [] { return walker("PizzaRobotoRusty", RUSTY, false); }};
// Same look as the rusty walker; the flag alone adds the cannon.
const eng::SceneRegistration rusty_cannon{AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH,
                                          [] { return walker("PizzaRobotoRustyCannon", RUSTY, true); }};
const eng::SceneRegistration shooter{
    AI_Pizza_Roboto_Shooter::SCENE_PATH,
    [] { return splitter("PizzaRobotoShooter", SHOOTER, AI_Pizza_Roboto::SCENE_PATH); }};
const eng::SceneRegistration super_shooter{
    AI_Pizza_Roboto_Shooter::SUPER_SCENE_PATH,
    [] { return splitter("PizzaShooterSuper", SUPER, AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH); }};

}  // namespace
