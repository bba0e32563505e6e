/*
 * Wires a breakable prop together from its scene's children and its own settings. _connect_scene
 * finds the health, the pressable and the exploder and passes their signals on as the prop's own;
 * _ready then hands them the settings and moves the exploding parts under the exploder. At death
 * the health triggers both sink, which lowers the model, and the exploder, whose main burst calls
 * free_nodes. Each of the three children may be absent, and the steps that need it are then
 * skipped.
 */
#include "game/elements/neutral/props/generic_body_and_presseable.h"

#include "engine/anim/method_tweener.h"
#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/render/visible_on_screen_enabler_3d.h"
#include "game/systems/math/vector_utils.h"

void GenericBodyAndPresseable::_connect_scene() {
    _health = dynamic_cast<Health*>(get_node_or_null("Health"));
    _pressable = dynamic_cast<Pressable_Kill*>(get_node_or_null("Pressable_Kill"));
    _exploder = dynamic_cast<GenericExploder*>(get_node_or_null("Exploder"));
    if (Pressable_Kill* press = _pressable.get()) {
        press->pressed.connect(this, [this] { pressed.emit(); });
        press->released.connect(this, [this] { unpressed.emit(); });
    }
    if (Health* h = _health.get()) {
        h->try_damage_parameterless.connect(this, [this] { try_hit.emit(); });
        h->hit_parameterless.connect(this, [this] { hit.emit(); });
        h->dead_parameterless.connect(this, &GenericBodyAndPresseable::sink);
    }
    if (GenericExploder* exploder = _exploder.get())
        exploder->exploded.connect(this, &GenericBodyAndPresseable::free_nodes);
}

void GenericBodyAndPresseable::_ready() {
    Health* health = _health.get();
    Pressable_Kill* press = _pressable.get();
    GenericExploder* exploder = _exploder.get();
    // Feedback already set on the health itself wins; the prop's list only fills an empty one.
    if (health && !visual_feedback_of_health.empty() && health->feedback.empty()) {
        health->feedback = visual_feedback_of_health;
        health->feedback_deepness = visual_feedback_deepness;
        health->prepare_visual_feedback();
    }

    // Collected before anything moves, since the reparenting below changes the list of children
    // being walked.
    std::vector<eng::CollisionShape3D*> shapes;
    std::vector<eng::Node3D*> places;
    for (eng::Node* child : get_children()) {
        if (auto* shape = dynamic_cast<eng::CollisionShape3D*>(child)) {
            shapes.push_back(shape);
        } else if (dynamic_cast<eng::PhysicsBody3D*>(child)) {
            // Physics bodies never count as places of this prop. A nested breakable keeps its own
            // parts, and its exploder is chained to this one instead.
            auto* nested = dynamic_cast<GenericBodyAndPresseable*>(child);
            if (GenericExploder* inner = nested ? nested->get_exploder() : nullptr; inner && exploder)
                exploder->extra_explosions.push_back(inner);
        } else if (dynamic_cast<eng::VisibleOnScreenEnabler3D*>(child)) {
            // Skipped although it may be a 3-D node, so that it stays under the body and is not
            // treated as a piece to explode.
            continue;
        } else if (auto* place = dynamic_cast<eng::Node3D*>(child);
                   place && child != press && child != exploder) {
            places.push_back(place);
        }
    }
    // A finger presses the prop wherever its body is.
    if (eng::Area3D* area = press ? press->pressable_area.get() : nullptr)
        for (const eng::CollisionShape3D* shape : shapes) area->add_child_node(shape->duplicate());

    if (exploder && explosion_vfx) {
        // The exploder takes its own children as places, so a part left under the body would get
        // no effect.
        for (eng::Node3D* place : places) place->reparent(exploder);
        exploder->assign_health(health);
        exploder->explosion_VFX = explosion_vfx;
        exploder->extra_vfx = extra_vfx;
        exploder->pre_time_exploding = exploding_pre_time;
    } else if (exploder) {
        exploder->queue_free();
        // Cleared at once so that get_exploder stops handing out a node that is queued to be
        // freed.
        _exploder = nullptr;
    }
    // With no health to kill, a press still reaches the pressed and unpressed signals, which are
    // connected separately.
    if (press) press->health_to_kill = press_is_kill ? health : nullptr;
    if (health) {
        health->set_max_health(life_value);
        health->intangible = intangible;
    }
    if (GenericTumbler* tumbler = generic_tumbler.get(); tumbler && health) tumbler->assign_health(health);
}

void GenericBodyAndPresseable::sink() {
    GenericTumbler* tumbler = generic_tumbler.get();
    if (eng::Node3D* model = tumbler ? tumbler->get_tumbled() : nullptr) {
        // The sway would pull the sinking model back up.
        tumbler->disabled = true;
        // Every step starts from this fixed position, so the random jitter never adds up. With a
        // shake of 0.5 each axis strays at most 0.25: when `down` is 1, the model is 1 below its
        // start, give or take 0.25.
        const eng::Vector3 at_death = model->get_position();
        const float shake = death_generic_tumbler_model_shake_strength;
        const std::shared_ptr<eng::Tween> tween = model->create_tween();
        tween->tween_method(
            eng::Callable<void(float)>::bind(
                model,
                [model, at_death, shake](float down) {
                    model->set_position(at_death - eng::Vector3(0.0f, down, 0.0f) +
                                        VectorUtils::rand_vector3_range(-shake, shake) * 0.5f);
                },
                "sink"),
            0.0f, exploding_sink_y_distance, exploding_pre_time);
    }
    // Sent as the sinking starts, not when it ends, and also when there is no tumbler or model to
    // sink.
    dead.emit();
}

void GenericBodyAndPresseable::free_nodes() {
    for (const eng::Weak<eng::Node>& node : nodes_to_free)
        if (eng::Node* n = node.get()) n->queue_free();
}
