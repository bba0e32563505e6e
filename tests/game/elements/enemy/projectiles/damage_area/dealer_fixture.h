#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/time.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/health/health.h"

// A tree whose real-time clock moves on with the frames it steps, and victims: unit boxes with a health
// below them that takes every hit (a hundred points, no settling time) and counts them.
struct DealerFixture {
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;

    DealerFixture() {
        eng::Time::set_ticks_source([this] { return now_usec; });
    }
    ~DealerFixture() { eng::Time::set_ticks_source({}); }
    DealerFixture(const DealerFixture&) = delete;
    DealerFixture& operator=(const DealerFixture&) = delete;

    static std::shared_ptr<eng::BoxShape3D> unit_box() {
        return std::make_shared<eng::BoxShape3D>(eng::Vector3(1, 1, 1));
    }
    // A body of type T at `position` under `parent`, with a box shape and a health below it.
    template <class T = eng::StaticBody3D>
    T* add_victim(eng::Node* parent, const std::string& name, eng::Vector3 position) {
        auto* body = parent->add_new<T>(name);
        body->set_position(position);
        body->template add_new<eng::CollisionShape3D>(unit_box());
        add_health(body);
        return body;
    }
    static Health* add_health(eng::Node* under) {
        auto made = std::make_unique<Health>();
        made->max_amount = 100.0f;
        made->immunity_after_ready = 0.0f;
        made->use_default_sound = false;
        return under->add_child(std::move(made));
    }
    // Hits taken so far by the health below `body`.
    static float taken(eng::Node* body) {
        const Health* health = Health::FindHealth(body, true, true);
        return health->get_max_amount() - health->get_health();
    }
    // Steps `frames` frames of 1/60 s, the clock moving with them.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            now_usec += 16'667;
            tree.step(1.0 / 60.0);
        }
    }
};
