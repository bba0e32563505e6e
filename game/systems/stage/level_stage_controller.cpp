/*
 * Joins stage pieces into a road and works out grid positions on the stage. The reference piece is
 * the current end of the road: each attachment links the new piece to it in the current direction,
 * then makes the new piece the reference. The piece's own callback and the attached_piece signal
 * come last, when the piece is placed and in the tree. Attaching leaves the stage pivot where it
 * is; repivot moves it to the road's end. _process shows a developer grid of the same layout.
 */
#include "game/systems/stage/level_stage_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/modules/dev_manager/src/dev_manager.h"

namespace {

// The developer grid: bars 0.1 thick, the pivot marker this high above the attachment pivot.
constexpr float BAR_THICKNESS = 0.1f;
constexpr float MARKER_HEIGHT = 0.1f;

// A copy of a debug visual, shown at `position` with `scale` in the container.
template <class T>
T* add_copy(eng::Node3D& container, const eng::Weak<T>& visual, eng::Vector3 position,
            eng::Vector3 scale = eng::Vector3(1, 1, 1)) {
    const T* original = visual.get();
    // A visual that is unset or gone is simply left out, so callers must accept null.
    if (!original) return nullptr;
    std::unique_ptr<eng::Node> copy = original->duplicate();
    // A copy of a T is again a T, so the cast needs no check.
    auto* node = static_cast<T*>(container.add_child_node(std::move(copy)));
    node->set_position(position);
    node->set_scale(scale);
    node->set_visible(true);
    return node;
}

void add_label(eng::Node3D& container, const eng::Weak<eng::Label3D>& visual, eng::Vector3 position,
               int number) {
    if (eng::Label3D* label = add_copy(container, visual, position)) label->set_text(std::to_string(number));
}

}  // namespace

eng::Weak<LevelStageController> LevelStageController::instance;

void LevelStageController::_ready() {
    instance = this;
}

// ---------------------------------------------------------------- stage position and grid

eng::Vector3 LevelStageController::get_grid_distance(float x, float z) const {
    // Only z gets half a row: x counts from the stage's centre line, z from its edge, so a whole z
    // means the middle of a row. With spacing 2 by 4, cell (1, 0) lies at (2, 0, 2) and cell (0,
    // 1) at (0, 0, 6).
    return eng::Vector3(_grid_spacing.x * x, 0.0f, _grid_spacing.z * z + _grid_spacing.z * 0.5f);
}

eng::Vector3 LevelStageController::get_grid_in_offset_direction(int x, int z, bool x_in_direction,
                                                                bool z_in_direction) const {
    // Mirrors the cell on an axis whose pivot offset is negative: with an offset of -3 in x, x = 2
    // becomes -2. An offset of zero mirrors nothing.
    if (x_in_direction && _stage_pivot_offset.x < 0.0f) x = -x;
    if (z_in_direction && _stage_pivot_offset.z < 0.0f) z = -z;
    return get_grid(float(x), float(z));
}

eng::Vector3 LevelStageController::get_grid_line(int x, int z) const {
    const float s = _grid_spacing.x;
    float lx = 0.0f;
    // Counts column borders outward from the centre, with 0 as the centre line itself: at spacing
    // 2, x = 1 lies at 1, x = 2 at 3 and x = -1 at -1.
    if (x > 0) lx = float(x - 1) * s + s / 2.0f;
    if (x < 0) lx = float(x + 1) * s - s / 2.0f;
    // z names a border between rows here, so it gets no half row, unlike in get_grid_distance.
    return get_pos() + eng::Vector3(lx, 0.0f, float(z) * _grid_spacing.z);
}

// Outer entries are rows along z, inner ones columns along x, and rows may differ in length. With
// zero offsets, {{1, 0}, {0, 1}} gives cell (1, 1) first, then (0, 0).
std::vector<eng::Vector3> LevelStageController::get_grid_positions(const std::vector<std::vector<int>>& grid,
                                                                   int offsetGridX, int offsetGridZ) const {
    std::vector<eng::Vector3> positions;
    for (std::size_t z = 0; z < grid.size(); ++z)
        for (std::size_t x = 0; x < grid[z].size(); ++x)
            if (grid[z][x] != 0)
                positions.push_back(get_grid(float(int(x) + offsetGridX), float(int(z) + offsetGridZ)));
    // Each cell goes to the front: the last marked cell comes first.
    std::reverse(positions.begin(), positions.end());
    return positions;
}

void LevelStageController::set_pivot_offset_to_exactly_node(const eng::Node3D& node) {
    eng::Vector3 where = node.get_global_position();
    where.y = 0.0f;
    // The node's height is dropped, so only its x and z shape the offset.
    set_pivot_offset_to_exactly(where);
}

void LevelStageController::invert_pivot_offset(Axis axis) {
    const int i = axis == X ? 0 : axis == Y ? 1 : 2;
    // A flip in x or z also changes the side to which get_grid_in_offset_direction mirrors.
    _stage_pivot_offset[i] = -_stage_pivot_offset[i];
}

void LevelStageController::set_stage_size(eng::Vector3 size) {
    _stage_size = size;
    // The grid is rebuilt by the next _process that shows it, so several changes in a row cost one
    // rebuild.
    _run->_grid_dirty = true;
}

void LevelStageController::set_grid_spacing(float x, float z) {
    _grid_spacing = eng::Vector3(x, 0.0f, z);
    _run->_grid_dirty = true;
}

// ---------------------------------------------------------------- pieces

void LevelStageController::set_attachment_direction(AttachmentDirection direction) {
    _direction = direction;
    // Walks to the last piece in the new direction, so that the next one does not join where a
    // piece already hangs. With A, B and C linked forward and A as the reference, FORWARD makes C
    // the reference. Without a reference only the direction is kept.
    LevelStagePiece* end = _run->_reference_piece.get();
    if (!end) return;
    // A chain that leads back into itself ends at the first piece seen again.
    std::vector<const LevelStagePiece*> seen{end};
    while (LevelStagePiece* next = end->get_attached_piece(direction)) {
        if (std::find(seen.begin(), seen.end(), next) != seen.end()) break;
        seen.push_back(next);
        end = next;
    }
    _run->_reference_piece = end;
}

// The step shared by both attach_piece overloads: the first piece goes to the stage pivot, later
// ones join the reference piece.
void LevelStageController::place_and_link(LevelStagePiece& new_piece) {
    if (LevelStagePiece* reference = _run->_reference_piece.get()) {
        new_piece.attach_to_piece(*reference, _direction);
    } else {
        new_piece.set_global_position(_stage_pivot);
    }
    // Set last, because the link above needs the former end.
    _run->_reference_piece = &new_piece;
}

// Needs the piece placed and in the tree: listeners such as ConstantPieceCreator read its global
// pivots at once.
void LevelStageController::finish_attachment(LevelStagePiece& new_piece) {
    new_piece._on_piece_just_attached();
    attached_piece.emit(&new_piece);
}

void LevelStageController::attach_piece(LevelStagePiece* new_piece) {
    if (!new_piece) return;
    // Joining the reference to itself would make a chain that loops on one piece.
    if (new_piece == _run->_reference_piece.get()) {
        eng::push_error(eng::str("[LEVEL STAGE CONTROLLER] ", new_piece->get_name(),
                                 " is the piece it would join: not attached"));
        return;
    }
    // A raw pointer passes no ownership, so only a piece that some node already holds can be moved
    // here; a loose one goes through the unique_ptr overload.
    if (!new_piece->get_parent()) {
        eng::push_error("[LEVEL STAGE CONTROLLER] A piece without a parent is attached by handing it over");
        return;
    }
    place_and_link(*new_piece);
    // true keeps the global place that place_and_link has just given the piece.
    if (new_piece->get_parent() != this) new_piece->reparent(this, true);
    finish_attachment(*new_piece);
}

LevelStagePiece* LevelStageController::attach_piece(std::unique_ptr<LevelStagePiece> new_piece) {
    if (!new_piece) return nullptr;
    // Done before add_child, so the piece has its place and its link when it enters the tree.
    place_and_link(*new_piece);
    LevelStagePiece* piece = add_child(std::move(new_piece));
    finish_attachment(*piece);
    return piece;
}

LevelStagePiece* LevelStageController::create_piece_and_attach(
    const std::shared_ptr<eng::PackedScene>& piece_scene) {
    if (!piece_scene) {
        eng::push_error("[LEVEL STAGE CONTROLLER] Scene cannot be null!");
        return nullptr;
    }
    std::unique_ptr<eng::Node> instance = piece_scene->instantiate();
    // Checked while the unique_ptr still owns the node, so a scene of another type is destroyed on
    // return. Past this point the static_cast is valid.
    if (!dynamic_cast<LevelStagePiece*>(instance.get())) {
        eng::push_error(
            "[LEVEL STAGE CONTROLLER] Level Stage piece was not actually a piece! Will destroy and not add");
        return nullptr;
    }
    return attach_piece(std::unique_ptr<LevelStagePiece>(static_cast<LevelStagePiece*>(instance.release())));
}

// Turns a point into one number that grows as the road does, so callers can compare ends whatever
// the axis. Forward runs along -z: z = -30 counts as 30.
float LevelStageController::progress_along_direction(eng::Vector3 point) const {
    switch (_direction) {
        case LevelStagePiece::FORWARD:
            return -point.z;
        case LevelStagePiece::BACKWARD:
            return point.z;
        case LevelStagePiece::RIGHT:
            return point.x;
        case LevelStagePiece::LEFT:
            return -point.x;
    }
    return -point.z;
}

bool LevelStageController::is_past(eng::Vector3 pivot, float distance) const {
    // Going forward from a stage position of z = -10 with a distance of 50, the pivot must reach z
    // = -60.
    return progress_along_direction(pivot) >= progress_along_direction(get_pos()) + distance;
}

void LevelStageController::fill_with(const std::vector<std::shared_ptr<eng::PackedScene>>& piece_scene_set,
                                     float distance) {
    if (piece_scene_set.empty()) {
        eng::push_error("[LEVEL STAGE CONTROLLER] fill_with has no pieces to fill with");
        return;
    }
    auto attach_random = [&] { return create_piece_and_attach(eng::pick(piece_scene_set)); };
    // With no reference, get_pivot_position would give the world origin, so a first piece is
    // attached before the end is measured.
    if (!_run->_reference_piece.get() && !attach_random()) return;
    while (!is_past(get_pivot_position(_direction), distance)) {
        const float before = progress_along_direction(get_pivot_position(_direction));
        if (!attach_random()) return;
        // A piece that gains no ground would keep this loop running forever: progress going from
        // 30 to 30 stops it. That piece stays attached.
        if (progress_along_direction(get_pivot_position(_direction)) <= before) {
            eng::push_error(eng::str("[LEVEL STAGE CONTROLLER] ", _run->_reference_piece.get()->get_name(),
                                     " does not take the end of the road on: fill_with stops"));
            return;
        }
    }
}

void LevelStageController::repivot() {
    LevelStagePiece* reference = _run->_reference_piece.get();
    if (!reference) return;
    eng::Vector3 pivot = reference->get_attachment_pivot_global_position(_direction);
    switch (_direction) {
        case LevelStagePiece::FORWARD:
            break;
        case LevelStagePiece::BACKWARD:
            // The stage reaches from its pivot toward +z, so the pivot goes one full length before
            // the end: an end at z = 100 and a length of 40 give 60. Going forward, the end itself
            // is the pivot.
            pivot.z -= _stage_size.z;
            break;
        case LevelStagePiece::RIGHT:
            // The stage is centred on its pivot in x, so half the width comes off: an end at x =
            // 50 and a width of 20 give 40.
            pivot.x -= _stage_size.x / 2.0f;
            // The height is taken from the forward pivot, so a side pivot at another height does
            // not raise or lower the stage.
            pivot.y = reference->get_attachment_pivot_global_position(LevelStagePiece::FORWARD).y;
            break;
        case LevelStagePiece::LEFT:
            pivot.x += _stage_size.x / 2.0f;
            pivot.y = reference->get_attachment_pivot_global_position(LevelStagePiece::FORWARD).y;
            break;
    }
    _stage_pivot = pivot;
}

eng::Vector3 LevelStageController::get_pivot_position(AttachmentDirection direction) const {
    LevelStagePiece* reference = _run->_reference_piece.get();
    // Zero stands for "no piece" as well as for a pivot at the origin; a caller that must tell
    // them apart checks the reference first, as fill_with does.
    return reference ? reference->get_attachment_pivot_global_position(direction) : eng::Vector3();
}

// ---------------------------------------------------------------- developer grid

void LevelStageController::_process(double) {
    eng::Node3D* container = _run->_grid_container.get();
    if (!DevManager::get_setting(DevManager::SETTING_STAGE_VISUALS_ENABLED)) {
        // Hidden rather than freed, so showing it again needs no rebuild unless the size or
        // spacing has changed.
        if (container) container->set_visible(false);
        return;
    }
    if (_run->_grid_dirty || !container) rebuild_grid();
    // Read again because rebuild_grid replaces the container.
    container = _run->_grid_container.get();
    container->set_visible(true);
    container->set_position(get_pos());
    // The marker is a child of the container, so its global place is set after the container has
    // moved; the other order would carry it off.
    if (eng::Node3D* marker = _run->_grid_marker.get())
        marker->set_global_position(get_pivot_position(_direction) + eng::Vector3(0.0f, MARKER_HEIGHT, 0.0f));
}

void LevelStageController::rebuild_grid() {
    _run->_grid_dirty = false;
    if (eng::Node3D* old = _run->_grid_container.get()) old->queue_free();
    auto* grid = add_new<eng::Node3D>("StageGrid");
    _run->_grid_container = grid;
    const eng::Vector3 size = _stage_size;
    const eng::Vector3 s = _grid_spacing;
    // Whole rows only: a length of 50 at spacing 4 gives 12. A spacing of zero gives none instead
    // of a division by zero.
    const int nz = s.z > 0.0f ? int(size.z / s.z) : 0;
    // Column borders on each side of the centre: a width of 20 at spacing 4 gives 2.
    const int h = s.x > 0.0f ? int(size.x / s.x / 2.0f) : 0;
    const eng::Vector3 across(size.x, 1.0f, BAR_THICKNESS);
    const eng::Vector3 along(BAR_THICKNESS, 1.0f, size.z);
    // The red frame spans z from 0 to the full length, but x from minus half to plus half the
    // width.
    add_copy(*grid, visuals_red, eng::Vector3(), across);
    add_copy(*grid, visuals_red, eng::Vector3(0.0f, 0.0f, size.z), across);
    add_copy(*grid, visuals_red, eng::Vector3(-size.x / 2.0f, 0.0f, size.z / 2.0f), along);
    add_copy(*grid, visuals_red, eng::Vector3(size.x / 2.0f, 0.0f, size.z / 2.0f), along);
    // Starts at 1, since the border at 0 is already the red frame.
    for (int i = 1; i < nz; ++i)
        add_copy(*grid, visuals_black, eng::Vector3(0.0f, 0.0f, float(i) * s.z), across);
    // Numbers sit mid-row, where get_grid_distance puts whole z values.
    for (int i = 0; i < nz; ++i)
        add_label(*grid, visual_labelZ, eng::Vector3(0.0f, 0.0f, float(i) * s.z + s.z / 2.0f), i);
    for (int i = 0; i < h; ++i) {
        // Borders lie half a cell off the centre, so column 0 straddles the centre line: at
        // spacing 4 they are at 2 and 6 on either side.
        const float x = float(i) * s.x + s.x / 2.0f;
        add_copy(*grid, visuals_black, eng::Vector3(x, 0.0f, size.z / 2.0f), along);
        add_copy(*grid, visuals_black, eng::Vector3(-x, 0.0f, size.z / 2.0f), along);
    }
    for (int i = -h; i < h; ++i)
        add_label(*grid, visual_labelX, eng::Vector3(float(i) * s.x, 0.0f, size.z / 2.0f), i);
    // The zero position is provisional: _process moves the marker to the road's end right after
    // the rebuild.
    _run->_grid_marker = add_copy(*grid, visuals_white, eng::Vector3());
}
