#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/math/easing.h"
#include "game/systems/qor3d.h"

class Boss_Ivo_Graphic_Tree;

/// Ivo's coffin: an upper and a lower door that bumps open and shut again, several at once adding up,
/// and the two points where spirits leave through them.
class Boss_Ivo_Graphic : public eng::Clones<Boss_Ivo_Graphic, QOR3D> {
public:
    /// The coffin model.
    static constexpr std::string_view SCENE_PATH = "res://elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo";

    struct Bump {
        float value = 0.0f;
    };

    eng::Weak<eng::Node3D> instantiate_place_sup;  ///< where spirits leave the upper door
    eng::Weak<eng::Node3D> instantiate_place_inf;  ///< where spirits leave the lower door
    float limit_opened = 0.05f;                    ///< a door counts as open above this

    eng::Signal<> door_superior_opened;
    eng::Signal<> door_superior_closed;
    eng::Signal<> door_inferior_opened;
    eng::Signal<> door_inferior_closed;

    Boss_Ivo_Graphic() = default;
    /// A copy has the settings; it finds its parts when it becomes ready.
    Boss_Ivo_Graphic(const Boss_Ivo_Graphic& other);

    /// A bump of the upper (`sup`) or lower door: to `val_in` over `duration_in`, then to `val_out` over
    /// `duration_out`, each leg with its ease and transition; then it is gone.
    void bump(bool sup, float val_in, eng::Ease ease_in, eng::Trans trans_in, double duration_in,
              eng::Ease ease_out, eng::Trans trans_out, double duration_out, float val_out = 0.0f);
    float get_door_sup() const { return _sup.value; }
    /// Opens the upper door to `value`, reporting it opened or closed as it crosses the limit.
    void set_door_sup(float value);
    float get_door_inf() const { return _inf.value; }
    void set_door_inf(float value);

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    struct Door {
        float value = 0.0f;
        bool open = false;
    };
    void write_door(Door& door, float value, eng::Signal<>& opened, eng::Signal<>& closed);

    eng::Weak<Boss_Ivo_Graphic_Tree> _tree;
    std::vector<std::shared_ptr<Bump>> _bumps_sup;
    std::vector<std::shared_ptr<Bump>> _bumps_inf;
    Door _sup;
    Door _inf;
};
