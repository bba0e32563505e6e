#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/math/aabb.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/timer.h"

class Health;

/// The primitives the road's robots are modelled from: each adds a mesh under `parent` at `at`, painted
/// with a material of its own so that flashes and tints touch one part only.
namespace robot_parts {

/// A flat-shaded material of `color`, glowing by `glow` (0: none).
std::shared_ptr<eng::StandardMaterial3D> paint(eng::Color color, float glow = 0.0f);
/// A box of `size` centred on `at`.
eng::MeshInstance3D* box(eng::Node* parent, const std::string& name, eng::Vector3 size, eng::Color color,
                         eng::Vector3 at = {});
/// An upright cylinder of `radius` and `height` centred on `at`.
eng::MeshInstance3D* cylinder(eng::Node* parent, const std::string& name, float radius, float height,
                              eng::Color color, eng::Vector3 at = {});
/// A sphere of `radius` centred on `at`.
eng::MeshInstance3D* sphere(eng::Node* parent, const std::string& name, float radius, eng::Color color,
                            eng::Vector3 at = {});
/// A flat ring lying on the ground around `at`.
eng::MeshInstance3D* ring(eng::Node* parent, const std::string& name, float inner, float outer,
                          eng::Color color, eng::Vector3 at = {});
/// A screen notifier around a box of `size` whose base stands at the node's origin.
eng::VisibleOnScreenNotifier3D* notifier(eng::Node* parent, eng::Vector3 size,
                                         const std::string& name = "VisibleOnScreenNotifier3D");
/// A 3-D sound emitter of the event called `event`.
eng::SoundEmitter3D* sound(eng::Node* parent, const char* name, const char* event);
/// A one-shot timer of `seconds` that starts when asked.
eng::Timer* timer(eng::Node* parent, const char* name, double seconds);
/// What makes a robot a target, below its hittable `body`: its health of `max_amount` as the body's first
/// child (the player's shots look for it below what they touch; the enemies' health group lets a level kill
/// every robot at once), the score giver that pays the score kind at `score` when a scoring hit kills it,
/// and the point at `aim` that the player's homing shots aim at. Answers the health.
Health* make_target(eng::Node3D* body, float max_amount, std::string_view score, eng::Vector3 aim = {});
/// The box of `size` standing on the origin.
eng::AABB standing_box(eng::Vector3 size);

}  // namespace robot_parts
