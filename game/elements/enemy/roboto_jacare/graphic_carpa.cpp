#include "game/elements/enemy/roboto_jacare/graphic_carpa.h"

#include <vector>

#include "engine/render/array_mesh.h"
#include "engine/render/skeleton_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"

namespace {

constexpr const char* HEAD_PATH = "rig_peixe/Skeleton3D/head";
const eng::Color SCALES(1.0f, 0.55f, 0.15f);

// The head: a ball whose fear shape stretches it tall and pushes its front out, a gaping face.
std::shared_ptr<eng::ArrayMesh> head_mesh() {
    auto mesh = std::make_shared<eng::ArrayMesh>();
    mesh->add_blend_shape("fear");
    eng::MeshArrays ball = std::make_shared<eng::SphereMesh>()->get_surface(0)->get_arrays();
    std::vector<eng::Vector3> fear = ball.positions;
    for (eng::Vector3& p : fear) {
        p.y *= 1.35f;
        if (p.z > 0.0f) p.z *= 1.3f;
    }
    mesh->add_surface_from_arrays(eng::MeshSurface::Primitive::Triangles, ball, {fear},
                                  enemy_model::lit(SCALES));
    return mesh;
}

std::unique_ptr<eng::Node> build_scene() {
    auto fish = std::make_unique<Graphic_Carpa>();
    fish->set_name("roboto_carpa");
    fish->face_progress = std::make_shared<eng::Curve>();
    fish->face_progress->add_point(eng::Vector2(0, 0));
    fish->face_progress->add_point(eng::Vector2(1, 1), 2.0f);
    auto* rig = fish->add_new<eng::Node3D>("rig_peixe");
    auto* skeleton = rig->add_new<eng::Skeleton3D>("Skeleton3D");
    skeleton->add_bone("head");
    auto* head = skeleton->add_new<eng::MeshInstance3D>("head", head_mesh());
    head->set_position(eng::Vector3(0, 0, 0.45f));
    head->set_scale(eng::Vector3(0.8f, 0.8f, 0.7f));
    enemy_model::add_ball(skeleton, "body", eng::Vector3(0.9f, 0.8f, 1.4f), eng::Vector3(0, 0, -0.2f),
                          SCALES);
    enemy_model::add_box(skeleton, "tail", eng::Vector3(0.1f, 0.7f, 0.5f), eng::Vector3(0, 0, -1.0f),
                         KV7Colors::RED_LIGHT);
    for (const float side : {-1.0f, 1.0f})
        enemy_model::add_ball(head, side < 0 ? "eye_l" : "eye_r", eng::Vector3(0.25f, 0.25f, 0.25f),
                              eng::Vector3(side * 0.28f, 0.18f, 0.38f), eng::Color(1, 1, 1));
    return fish;
}

}  // namespace

void Graphic_Carpa::set_fear(float face01) {
    eng::MeshInstance3D* head = get_head();
    if (!head) return;
    const float face = face_progress ? face_progress->sample_baked(face01) : face01;
    head->set_blend_shape_value(0, face * 2.0f - 1.0f);
}

eng::MeshInstance3D* Graphic_Carpa::get_head() const {
    return dynamic_cast<eng::MeshInstance3D*>(get_node_or_null(HEAD_PATH));
}

namespace {
const eng::SceneRegistration registration{Graphic_Carpa::SCENE_PATH, build_scene};
}  // namespace
