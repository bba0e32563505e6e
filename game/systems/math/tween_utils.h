#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/core/property.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

/// Jumps along a parabola-like arc on any vector property, as method steps of a tween. Each function
/// appends its step and returns it, so the caller sets its ease, transition and delay.
class TweenUtils {
public:
    /// The point at `v` in [0, 1] of a jump from `origin` to `destination`, displaced by the whole of
    /// `jump` at the middle.
    static eng::Vector3 get_jump_point(eng::Vector3 origin, eng::Vector3 destination, eng::Vector3 jump,
                                       float v);
    /// The same in two dimensions.
    static eng::Vector2 get_jump_point(eng::Vector2 origin, eng::Vector2 destination, eng::Vector2 jump,
                                       float v);

    /// Jumps `property` of `node` from `origin` to `destination` over `duration` seconds.
    template <class C>
    static eng::MethodTweener<float>& tween_jump_vector2(C* node, eng::Tween& tween,
                                                         const eng::Property<C, eng::Vector2>& property,
                                                         eng::Vector2 origin, eng::Vector2 destination,
                                                         eng::Vector2 jump_height_and_direction,
                                                         double duration) {
        return jump_step<C, eng::Vector2>(
            node, tween, property, [origin] { return origin; }, [destination] { return destination; },
            jump_height_and_direction, duration);
    }
    /// Jumps `property` of `node` from `origin` to `destination`; a step does nothing once the node is gone.
    template <class C>
    static eng::MethodTweener<float>& tween_jump_vector3(C* node, eng::Tween& tween,
                                                         const eng::Property<C, eng::Vector3>& property,
                                                         eng::Vector3 origin, eng::Vector3 destination,
                                                         eng::Vector3 jump_height_and_direction,
                                                         double duration) {
        return jump_step<C, eng::Vector3>(
            node, tween, property, [origin] { return origin; }, [destination] { return destination; },
            jump_height_and_direction, duration);
    }
    /// The same with origin and destination asked again at every step.
    template <class C>
    static eng::MethodTweener<float>& tween_jump_vector3_dynamic(
        C* node, eng::Tween& tween, const eng::Property<C, eng::Vector3>& property,
        std::function<eng::Vector3()> origin_vec3, std::function<eng::Vector3()> destination_vec3,
        eng::Vector3 jump_height_and_direction, double duration) {
        return jump_step<C, eng::Vector3>(node, tween, property, std::move(origin_vec3),
                                          std::move(destination_vec3), jump_height_and_direction, duration);
    }

private:
    template <class C, class V>
    static eng::MethodTweener<float>& jump_step(C* node, eng::Tween& tween,
                                                const eng::Property<C, V>& property,
                                                std::function<V()> origin, std::function<V()> destination,
                                                V jump, double duration) {
        eng::Weak<C> target(node);
        eng::Property<C, V> prop = property;
        auto step = [target, prop, origin = std::move(origin), destination = std::move(destination),
                     jump](float v) {
            C* alive = target.get();
            if (!alive) return;
            prop.set(*alive, get_jump_point(origin(), destination(), jump, v));
        };
        return tween.tween_method(eng::Callable<void(float)>(std::move(step), "jump"), 0.0f, 1.0f, duration);
    }
};
