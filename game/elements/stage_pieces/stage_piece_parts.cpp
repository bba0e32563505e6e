/*
 * Supplies the wiring, materials and simple geometry that code-built stage pieces share. add_frame
 * completes a piece that already exists, while post adds a cylinder coloured through paint. paint
 * and paint_glowing each keep a list that lasts as long as the program, so a repeated request
 * returns the same material object.
 */
#include "game/elements/stage_pieces/stage_piece_parts.h"

#include <utility>
#include <vector>

#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/stage/stage_screen_measure.h"

// Call this once for a piece: another call would add a second set of nodes and point the pivots at
// the new ones.
void stage_piece_parts::add_frame(LevelStagePiece& piece, float length, float half_width,
                                  eng::AABB screen_box) {
    auto add_pivot = [&piece](const char* name, eng::Vector3 at) {
        auto* pivot = piece.add_new<eng::Node3D>(name);
        pivot->set_position(at);
        return pivot;
    };
    piece.pivot_forward = add_pivot("PivotForward", eng::Vector3(0, 0, -length));
    piece.pivot_backward = add_pivot("PivotBackward", eng::Vector3());
    piece.pivot_right = add_pivot("PivotRight", eng::Vector3(half_width, 0, -length / 2));
    piece.pivot_left = add_pivot("PivotLeft", eng::Vector3(-half_width, 0, -length / 2));
    auto* notifier = piece.add_new<eng::VisibleOnScreenNotifier3D>("Notifier");
    notifier->set_aabb(screen_box);
    notifier->screen_entered.connect(&piece, &LevelStagePiece::_on_screen_entered);
    notifier->screen_exited.connect(&piece, &LevelStagePiece::_on_screen_exited);
    auto* measure = piece.add_child(
        eng::load<eng::PackedScene>(StageMeasure::SCENE_PATH)->instantiate_as<StageMeasure>());
    measure->set_position(eng::Vector3(0, 0, -length / 2));
}

std::shared_ptr<eng::Material> stage_piece_parts::paint(eng::Color color) {
    // Callers share what they get back, so altering a returned material alters everything painted
    // in that colour.
    static std::vector<std::pair<eng::Color, std::shared_ptr<eng::Material>>> made;
    for (const auto& [known, material] : made)
        if (known == color) return material;
    made.emplace_back(color, std::make_shared<eng::StandardMaterial3D>(color));
    return made.back().second;
}

std::shared_ptr<eng::Material> stage_piece_parts::paint_glowing(eng::Color color, float energy) {
    struct Glowing {
        eng::Color color;
        float energy;
        std::shared_ptr<eng::Material> material;
    };
    // The key is colour and energy together, so one colour at energies 1 and 2 gives two
    // materials. The list is apart from paint's, so plain and glowing materials do not mix.
    static std::vector<Glowing> made;
    for (const Glowing& known : made)
        if (known.color == color && known.energy == energy) return known.material;
    // Kept under its concrete type until the emission is set, as the list holds it as a plain
    // Material.
    auto material = std::make_shared<eng::StandardMaterial3D>(color);
    material->set_emission_enabled(true);
    material->set_emission(color);
    material->set_emission_energy(energy);
    made.push_back({color, energy, material});
    return material;
}

void stage_piece_parts::post(eng::Node* parent, const char* name, float height, float radius, eng::Vector3 at,
                             eng::Color color) {
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(radius);
    mesh->set_bottom_radius(radius);
    mesh->set_height(height);
    auto* made = parent->add_new<eng::MeshInstance3D>(name, mesh);
    // The cylinder is centred on its position, so raising it by half its height puts its foot at
    // `at`.
    made->set_position(at + eng::Vector3(0, height / 2, 0));
    made->set_material_override(paint(color));
}
