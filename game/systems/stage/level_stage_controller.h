#pragma once

#include <memory>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/math/vector3.h"
#include "engine/render/label_3d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/stage/level_stage_piece.h"

/// The road of a level: stage pieces attached one after another in a current direction, the piece the
/// next one joins (the reference piece), and the stage position (a pivot plus a pivot offset) from which
/// level scripts place everything through a grid of cells. A plain node, so the pieces it holds as children
/// sit in world coordinates. While the developer setting "DEV_MANAGER.STAGE_VISUALS_ENABLED" is on it
/// shows the grid, built from duplicates of its debug visuals.
class LevelStageController : public eng::Clones<LevelStageController, eng::Node> {
public:
    using AttachmentDirection = LevelStagePiece::AttachmentDirection;
    /// An axis of the pivot offset; any other value reads as `Z`.
    enum Axis : int { X, Y, Z };

    LevelStageController() = default;
    /// Copies the settings and the debug visuals, not the road or the grid built from them.
    LevelStageController(const LevelStageController& other) = default;

    /// The controller that became ready last; it stays set after it leaves.
    static eng::Weak<LevelStageController> instance;

    // Debug Setup: what the developer grid duplicates.
    eng::Weak<eng::Node3D> visuals_black;   ///< cell lines
    eng::Weak<eng::Node3D> visuals_red;     ///< the border
    eng::Weak<eng::Node3D> visuals_white;   ///< the marker on the attachment pivot
    eng::Weak<eng::Label3D> visual_labelZ;  ///< row numbers
    eng::Weak<eng::Label3D> visual_labelX;  ///< column numbers

    /// After every attachment, with the piece.
    eng::Signal<LevelStagePiece*> attached_piece;

    // ---------------------------------------------------------------- stage position and grid

    /// The stage position: pivot plus pivot offset.
    eng::Vector3 get_pos() const { return _stage_pivot + _stage_pivot_offset; }
    float get_pos_x() const { return get_pos().x; }
    float get_pos_z() const { return get_pos().z; }
    /// The distance of cell (x, z) from the stage position: cell centres, shifted half a cell along Z.
    eng::Vector3 get_grid_distance(float x, float z) const;
    /// The world point of cell (x, z).
    eng::Vector3 get_grid(float x, float z) const { return get_pos() + get_grid_distance(x, z); }
    /// `get_grid` mirrored to the side the stage was offset to: x negated when `x_in_direction` and the
    /// offset's x is negative, z likewise.
    eng::Vector3 get_grid_in_offset_direction(int x, int z, bool x_in_direction = true,
                                              bool z_in_direction = false) const;
    /// A point on the lines between cells, without the half-cell shift in Z.
    eng::Vector3 get_grid_line(int x, int z) const;
    /// The cells marked (not 0) in a map of rows (z) and columns (x), the last marked cell first.
    std::vector<eng::Vector3> get_grid_positions(const std::vector<std::vector<int>>& grid,
                                                 int offsetGridX = 0, int offsetGridZ = 0) const;

    /// The pivot the first piece lands on.
    eng::Vector3 get_stage_pivot() const { return _stage_pivot; }
    /// Sets the pivot.
    void set_stage_pivot(eng::Vector3 pivot) { _stage_pivot = pivot; }
    void set_pivot_offset(eng::Vector3 offset) { _stage_pivot_offset = offset; }
    void add_pivot_offset(eng::Vector3 offset) { _stage_pivot_offset += offset; }
    void set_pivot_offset_x(float v) { _stage_pivot_offset.x = v; }
    void set_pivot_offset_y(float v) { _stage_pivot_offset.y = v; }
    void set_pivot_offset_z(float v) { _stage_pivot_offset.z = v; }
    eng::Vector3 get_pivot_offset() const { return _stage_pivot_offset; }
    /// Sets the offset so that the stage position is `where`.
    void set_pivot_offset_to_exactly(eng::Vector3 where) { _stage_pivot_offset = where - _stage_pivot; }
    /// Sets the offset so that the stage position is the node's global position at height 0.
    void set_pivot_offset_to_exactly_node(const eng::Node3D& node);
    /// Negates one component of the offset.
    void invert_pivot_offset(Axis axis = X);

    /// The size of the playing area (for `repivot` and the grid).
    eng::Vector3 get_stage_size() const { return _stage_size; }
    /// Sets the size of the playing area; the grid is built again.
    void set_stage_size(eng::Vector3 size);
    /// The cell size.
    eng::Vector3 get_grid_spacing() const { return _grid_spacing; }
    /// Sets the cell size; the grid is built again.
    void set_grid_spacing(float x, float z);

    // ---------------------------------------------------------------- pieces

    /// The direction the next piece attaches in.
    AttachmentDirection get_attachment_direction() const { return _direction; }
    /// Sets the direction and moves the reference to the free end of the pieces already linked that way.
    void set_attachment_direction(AttachmentDirection direction);
    /// The piece the next one joins, or null.
    LevelStagePiece* get_reference_piece() const { return _run->_reference_piece.get(); }
    /// Attaches a piece that sits in the tree: it joins the reference piece (or lands on the pivot) and
    /// moves under the controller, keeping its global transform.
    void attach_piece(LevelStagePiece* new_piece);
    /// Attaches a piece without a parent; it becomes a child of the controller.
    LevelStagePiece* attach_piece(std::unique_ptr<LevelStagePiece> new_piece);
    /// Instantiates the scene and attaches it; null (after an error line) for a missing scene or one whose
    /// root is no stage piece.
    LevelStagePiece* create_piece_and_attach(const std::shared_ptr<eng::PackedScene>& piece_scene);
    /// Attaches random pieces of the set until the end of the road is `distance` past the stage position in
    /// the current direction; stops with an error for an empty set, a bad scene or a piece that does not
    /// take the end of the road on.
    void fill_with(const std::vector<std::shared_ptr<eng::PackedScene>>& piece_scene_set, float distance);
    /// Moves the stage pivot to the end of the road in the current direction (see the rules per direction).
    void repivot();
    /// The world point of the reference piece's pivot for `direction`; the origin without a reference piece.
    eng::Vector3 get_pivot_position(AttachmentDirection direction) const;

    /// The developer grid's container, or null before it was first built.
    eng::Node3D* get_grid_container() const { return _run->_grid_container.get(); }
    /// The marker on the attachment pivot in the grid, or null.
    eng::Node3D* get_grid_pivot_marker() const { return _run->_grid_marker.get(); }
    /// Builds the developer grid again (made once, and again after a change of size or spacing).
    void rebuild_grid();

protected:
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void place_and_link(LevelStagePiece& new_piece);
    void finish_attachment(LevelStagePiece& new_piece);
    bool is_past(eng::Vector3 pivot, float distance) const;
    float progress_along_direction(eng::Vector3 point) const;

    eng::Vector3 _stage_pivot;
    eng::Vector3 _stage_pivot_offset;
    eng::Vector3 _stage_size;
    eng::Vector3 _grid_spacing{1.0f, 0.0f, 1.0f};
    AttachmentDirection _direction = LevelStagePiece::FORWARD;
    struct Run {
        eng::Weak<LevelStagePiece> _reference_piece;
        eng::Weak<eng::Node3D> _grid_container;
        eng::Weak<eng::Node3D> _grid_marker;
        bool _grid_dirty = true;
    };
    eng::RunState<Run> _run;
};
