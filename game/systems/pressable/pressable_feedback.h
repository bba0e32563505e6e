#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/node_3d.h"
#include "game/systems/qor.h"

/// A hint that something can be pressed: it lays the shared overlay material over the meshes it finds and
/// flashes them by the overlay's per-instance "InstanceAlpha". Unless `needs_call`, it flashes once by
/// itself a random while after every entry into the tree (once on screen, with `only_if_seen`), so a
/// pooled object hints again on every use.
class PressableFeedback : public eng::Clones<PressableFeedback, QOR> {
public:
    /// The overlay material that reads "InstanceAlpha".
    static constexpr std::string_view MATERIAL_PATH = "res://elements/ui/pressable/m_pressable_feedback";

    std::vector<eng::Weak<eng::Node3D>> mesh_getter;  ///< roots of the mesh search
    int getter_height = 4;                  ///< deepest level searched below a root (the root is level 0)
    std::vector<std::string> cancel_names;  ///< a node whose name contains one is skipped with its subtree
    bool needs_call = false;                ///< the flash runs only when `do_effect` is called
    float random_wait_before_min = 1.0f;    ///< smallest wait in seconds before the automatic flash
    float random_wait_before_max = 2.0f;    ///< largest wait in seconds before the automatic flash
    eng::Weak<eng::VisibleOnScreenNotifier3D>
        only_if_seen;                        ///< the automatic flash waits until it is on screen
    float effect_tween_delay = 0.0f;         ///< seconds of fixed delay inside the flash
    float effect_tween_delay_random = 0.0f;  ///< largest random extra delay inside the flash, in seconds

    /// One flash: up to 1 in 0.2 s, back to 0 in 1.0 s; returns when it has ended.
    eng::Coro<> do_effect();
    /// The flash's strength now.
    float get_effect_value() const { return _effect_value; }
    /// Sets the strength on every found mesh that still exists.
    void set_effect_value(float value);
    /// The meshes found.
    const std::vector<eng::Weak<eng::MeshInstance3D>>& get_meshes() const { return _meshes; }

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    void search(eng::Node* node, int level, const std::shared_ptr<eng::Material>& overlay);
    eng::Coro<> flash_by_itself();

    std::vector<eng::Weak<eng::MeshInstance3D>> _meshes;
    float _effect_value = 0.0f;
};
