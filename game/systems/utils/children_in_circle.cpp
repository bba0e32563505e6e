/*
 * Keeps an angle for each node and turns angles into positions only in walk_elements; adding just
 * records the angle. With automatic spacing, rebuild_from_children refills the list at ready and
 * after every change of child order, then walks by zero to place the nodes. Nodes are held weakly,
 * so a freed one stays listed until the next walk or rebuild.
 */
#include "game/systems/utils/children_in_circle.h"

#include <cmath>

#include "engine/core/str.h"
#include "engine/math/math_funcs.h"
#include "game/systems/utils/number_utils.h"

std::string ChildrenInCircle::CircleElement::to_string() const {
    const eng::Node3D* n = node.get();
    return eng::str(n ? n->get_name() : "<freed>", " (offset: ", offset, ")");
}

// The flag is read only here, so changing it afterwards neither starts nor stops the rebuilding.
void ChildrenInCircle::_ready() {
    if (!automatically_add_children_to_circle_equally_spaced) return;
    child_order_changed.connect(this, &ChildrenInCircle::rebuild_from_children);
    rebuild_from_children();
}

std::string ChildrenInCircle::get_angles_string() const {
    std::string out = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) out += eng::str(i ? ", " : "", elements[i].offset);
    return out + "]";
}

eng::Vector3 ChildrenInCircle::get_circle_position(float radius, float offset_angle,
                                                   eng::Vector2 circ_multiplier) {
    return radius * eng::Vector3(std::sin(offset_angle) * circ_multiplier.x, 0.0f,
                                 std::cos(offset_angle) * circ_multiplier.y);
}

void ChildrenInCircle::add_element(eng::Node3D* what, float angle, bool also_add_child) {
    if (also_add_child && what->get_parent() != this) what->reparent(this);
    elements.push_back({what, angle});
    added_element.emit();
}

void ChildrenInCircle::add_element(std::unique_ptr<eng::Node3D> what, float angle) {
    eng::Node3D* added = add_child(std::move(what));
    elements.push_back({added, angle});
    added_element.emit();
}

void ChildrenInCircle::add_elements_equally_spaced(const std::vector<eng::Node3D*>& what, float arc_min,
                                                   float arc_max, bool also_add_child) {
    const int n = int(what.size());
    // One number more than there are nodes, so that the end of the arc is left unused. Four nodes
    // on a full circle take 0, π/2, π and 3π/2; a fifth at 2π would fall on the first.
    const std::vector<float> angles = NumberUtils::get_equally_separated_numbers(arc_min, arc_max, n + 1);
    for (int i = 0; i < n; ++i) add_element(what[std::size_t(i)], angles[std::size_t(i)], also_add_child);
}

// On an arc the angle wraps at both ends. With an arc from 1 to 3, going from 2.5 by 1 gives 3.5,
// which wraps to 1.5; going from 1.2 by -0.5 gives 0.7, which wraps to 2.7. Without an arc the
// angle simply keeps growing or shrinking.
void ChildrenInCircle::walk_elements(float delta_angle) {
    const bool on_arc = walk_min_arc != walk_max_arc;
    int dropped = 0;
    for (CircleElement& element : elements) {
        eng::Node3D* node = element.node.get();
        if (!node) {
            ++dropped;
            continue;
        }
        element.offset += delta_angle;
        if (on_arc)
            element.offset =
                eng::fposmod(element.offset - walk_min_arc, walk_max_arc - walk_min_arc) + walk_min_arc;
        node->set_position(offset_position + get_circle_position(radius, element.offset, circ_multiplier));
    }
    if (dropped == 0) return;
    std::erase_if(elements, [](const CircleElement& e) { return !e.node.get(); });
    // Emitted after the loop and the erase, so a listener sees the shortened list and cannot
    // disturb the iteration by changing it.
    for (int i = 0; i < dropped; ++i) removed_element.emit();
}

void ChildrenInCircle::rebuild_from_children() {
    // Clearing emits no removed_element, although each node added again below emits added_element.
    elements.clear();
    std::vector<eng::Node3D*> children;
    for (eng::Node* child : get_children())
        if (auto* node = dynamic_cast<eng::Node3D*>(child)) children.push_back(node);
    const bool on_arc = walk_min_arc != walk_max_arc;
    add_elements_equally_spaced(children, on_arc ? walk_min_arc : 0.0f, on_arc ? walk_max_arc : eng::TAU,
                                false);
    walk_elements(0.0f);
}
