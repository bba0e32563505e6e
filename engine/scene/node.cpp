/*
 * Owns the node hierarchy and drives its callbacks. The children share one vector in three runs
 * (front internal, ordinary, back internal); two counts mark the borders and each child caches its
 * index, so whatever changes the vector must keep these in step. `insert_child` links a child,
 * then runs the enter walk and the ready walk; `take_child` runs the exit walk, unlinks, then runs
 * the after-exit walk. Handlers may change the children meanwhile, so those walks go by index.
 * Processing flags and modes live in the node and are passed on to the tree's lists.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/scene/deletion_queue.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace eng {

Node::Node() = default;

// Tree links, list slots and the ready, scene-connected, queued and unused marks keep their
// defaults, so a copy goes through `_connect_scene` and `_ready` itself. The owner is left out
// too: `duplicate_impl` sets it where it belongs to the copied scene.
Node::Node(const Node& other)
    : Object(other),
      _name(other._name),
      _scene_file_path(other._scene_file_path),
      _groups(other._groups),
      _process_mode(other._process_mode),
      _process_on(other._process_on),
      _physics_on(other._physics_on),
      _input_on(other._input_on),
      _unhandled_input_on(other._unhandled_input_on),
      _unique_name(other._unique_name) {}

Node::~Node() {
    assert(!_tree && "a node is freed while still inside the tree");
    // Children go first, last to first, while their parent is still whole.
    while (!_children.empty()) {
        // Moved out of the vector before it dies at the end of the loop body, so the vector never
        // holds a child that is being destroyed.
        std::unique_ptr<Node> last = std::move(_children.back());
        _children.pop_back();
        last->_parent = nullptr;
    }
}

// ------------------------------------------------------------------ hierarchy

Node::InternalMode Node::mode_at(int index) const {
    // The run follows from the position alone. With five children, one internal at each end, index
    // 0 is Front, 1 to 3 are Disabled and 4 is Back.
    if (index < _internal_count) return InternalMode::Front;
    if (index >= back_start()) return InternalMode::Back;
    return InternalMode::Disabled;
}

// `at` must lie inside the run of `internal` or at its end, since the run is later read back from
// the position.
void Node::insert_child(std::unique_ptr<Node> child, std::size_t at, InternalMode internal) {
    Node* c = child.get();
    c->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
    if (internal == InternalMode::Front) ++_internal_count;
    if (internal == InternalMode::Back) ++_internal_back_count;
    // Indices are put right before the first callback, so handlers already see the new order.
    reindex_children(at);
    c->_parent_changed();
    if (_tree) {
        c->propagate_enter_tree(_tree);
        child_order_changed.emit();
        // Ready waits until the child's whole subtree has entered. If this happens inside the
        // parent's own `_enter_tree`, the child is ready before its parent's walk comes by, and
        // `_ready_done` keeps it from running twice.
        if (c->_parent == this && c->_tree) c->propagate_ready();
    } else {
        child_order_changed.emit();
    }
}

Node* Node::add_child_node(std::unique_ptr<Node> child, InternalMode internal) {
    assert(child && "adding a null child");
    assert(!child->_parent && "the child has a parent already");
    assert(child.get() != this);
    Node* c = child.get();
    // With one front internal, three ordinary and one back internal child, an ordinary one goes in
    // at 4, a front one at 1 and a back one at 5: each at the end of its run.
    int at = back_start();
    if (internal == InternalMode::Front) at = _internal_count;
    if (internal == InternalMode::Back) at = static_cast<int>(_children.size());
    insert_child(std::move(child), static_cast<std::size_t>(at), internal);
    return c;
}

Node* Node::add_sibling(std::unique_ptr<Node> sibling) {
    assert(_parent && "add_sibling needs a parent");
    Node* s = sibling.get();
    // The sibling joins the run this node is in, so the matching internal count grows with it.
    _parent->insert_child(std::move(sibling), static_cast<std::size_t>(_index) + 1, _parent->mode_at(_index));
    return s;
}

// Ownership passes to the caller. The result is null when `child` is not a child here, or when an
// exit handler has already moved it elsewhere.
std::unique_ptr<Node> Node::take_child(Node* child) {
    auto it =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end()) {
        push_error(str("Cannot remove child '", child ? child->get_name() : "<null>",
                       "': it is not a child of '", _name, "'."));
        return nullptr;
    }
    const bool was_inside = _tree != nullptr;
    // The exit walk runs while the child is still linked, so its handlers can reach the parent and
    // the tree.
    if (was_inside) child->propagate_exit_tree();
    // Exit handlers may have moved the child: find it again.
    it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end()) return nullptr;
    std::size_t at = static_cast<std::size_t>(it - _children.begin());
    // Read before the erase: afterwards the position would belong to the next child and the counts
    // would not fit the vector.
    const InternalMode mode = mode_at(static_cast<int>(at));
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    if (mode == InternalMode::Front) --_internal_count;
    if (mode == InternalMode::Back) --_internal_back_count;
    reindex_children(at);
    owned->_parent = nullptr;
    owned->_index = -1;
    owned->_parent_changed();
    // `tree_exited` comes after the unlinking, so its handlers find the node without a parent or
    // tree.
    if (was_inside) owned->propagate_after_exit();
    child_order_changed.emit();
    return owned;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    return take_child(child);
}

void Node::remove_child_deferred(Node* child, std::function<void(std::unique_ptr<Node>)> receiver) {
    // Weak handles, because either node may be freed before the deferred call runs.
    Weak<Node> parent(this);
    Weak<Node> target(child);
    call_deferred([parent, target, receiver = std::move(receiver)] {
        Node* p = parent.get();
        Node* c = target.get();
        // A child that has died or moved to another parent is left alone, and the receiver is not
        // called.
        if (!p || !c || c->get_parent() != p) return;
        std::unique_ptr<Node> owned = p->remove_child(c);
        if (receiver) receiver(std::move(owned));
    });
}

std::unique_ptr<Node> Node::detach() {
    if (!_parent) return nullptr;
    return _parent->remove_child(this);
}

void Node::queue_free() {
    // The mark keeps a node from being queued twice; the flush clears it if the node has left its
    // parent by then.
    if (_queued) return;
    if (_tree && _tree->get_root() == this) {
        push_error("The root of the tree cannot be freed.");
        return;
    }
    _queued = true;
    DeletionQueue::push(this);
}

// Needs a parent, which the flush checks first. The node is deleted when `owned` goes out of
// scope, so nothing may touch `this` after the removal.
void Node::free_from_parent() {
    // Marked before the exit walk, so exit handlers can ask `is_being_freed`.
    propagate_freeing();
    std::unique_ptr<Node> owned = _parent->remove_child(this);
}

// Inside a tree this is a real exit and entry: the enter and exit callbacks run again, but
// `_ready` does not, as the instance keeps its `_ready_done`.
void Node::reparent(Node* new_parent, bool keep_global_transform) {
    assert(new_parent && "reparent needs a parent");
    if (new_parent == _parent) return;
    if (is_ancestor_of(new_parent) || new_parent == this) {
        push_error("Cannot reparent a node under itself.");
        return;
    }
    // Asked for before the removal, while the node still has its old parent; the base version
    // returns an empty function, and then nothing is restored.
    std::function<void()> restore = keep_global_transform ? _global_restorer() : std::function<void()>();
    std::unique_ptr<Node> self = _parent ? _parent->remove_child(this) : nullptr;
    if (!self) {
        push_error("Cannot reparent a node without parent.");
        return;
    }
    new_parent->add_child_node(std::move(self));
    if (restore) restore();
}

int Node::get_child_count(bool include_internal) const {
    return static_cast<int>(_children.size()) -
           (include_internal ? 0 : _internal_count + _internal_back_count);
}

Node* Node::get_child(int index, bool include_internal) const {
    // With one front internal and three ordinary children, index -1 becomes 2 and, with the offset
    // of 1, reads slot 3.
    int offset = include_internal ? 0 : _internal_count;
    int count = get_child_count(include_internal);
    if (index < 0) index += count;
    if (index < 0 || index >= count) return nullptr;
    return _children[static_cast<std::size_t>(index + offset)].get();
}

std::vector<Node*> Node::get_children(bool include_internal) const {
    std::vector<Node*> out;
    out.reserve(_children.size());
    const std::size_t end = include_internal ? _children.size() : static_cast<std::size_t>(back_start());
    for (std::size_t i = include_internal ? 0 : static_cast<std::size_t>(_internal_count); i < end; ++i)
        out.push_back(_children[i].get());
    return out;
}

int Node::get_index(bool include_internal) const {
    if (!_parent) return -1;
    // `_index` counts the front internal children too: an ordinary child in slot 3 behind two of
    // them reports 1.
    return include_internal ? _index : _index - _parent->_internal_count;
}

// The child stays within its own run, so the internal counts need no change.
void Node::move_child(Node* child, int to_index) {
    if (!child || child->_parent != this) {
        push_error("move_child: not a child of this node.");
        return;
    }
    const InternalMode mode = mode_at(child->_index);
    int first = _internal_count;
    int count = back_start() - _internal_count;
    if (mode == InternalMode::Front) {
        first = 0;
        count = _internal_count;
    } else if (mode == InternalMode::Back) {
        first = back_start();
        count = _internal_back_count;
    }
    if (to_index < 0) to_index += count;
    // The run holds at least the child itself, so `count - 1` is never negative. With one front
    // internal and three ordinary children, -1 becomes 2 and then slot 3; 9 is clamped to the same
    // slot.
    to_index = std::clamp(to_index, 0, count - 1) + first;
    int from = child->_index;
    if (from == to_index) return;
    std::unique_ptr<Node> moving = std::move(_children[static_cast<std::size_t>(from)]);
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + to_index, std::move(moving));
    // Slots before the lower of the two positions have not shifted.
    reindex_children(static_cast<std::size_t>(std::min(from, to_index)));
    // The child does not leave the tree, so no entry or exit tells the tree of the new order; it
    // has to be told here.
    if (_tree) {
        mark_processing_dirty();
        ++_tree->_moves_serial;
        _tree->groups_reordered(child);
    }
    child_order_changed.emit();
}

void Node::reindex_children(std::size_t from) {
    for (std::size_t i = from; i < _children.size(); ++i) _children[i]->_index = static_cast<int>(i);
}

// A node is not its own ancestor, and null gives false.
bool Node::is_ancestor_of(const Node* node) const {
    for (const Node* p = node ? node->_parent : nullptr; p; p = p->_parent)
        if (p == this) return true;
    return false;
}

// Both nodes must be in the same tree, since the roots themselves are not compared. Paths 0/2 and
// 0/1/5 differ at the second step, and 2 > 1 puts this node later. If one path begins the other,
// the longer one is the descendant and comes later; a node is not greater than itself.
bool Node::is_greater_than(const Node* other) const {
    // Compare the index paths from the common ancestor down.
    std::vector<int> mine;
    std::vector<int> theirs;
    for (const Node* n = this; n->_parent; n = n->_parent) mine.push_back(n->_index);
    for (const Node* n = other; n->_parent; n = n->_parent) theirs.push_back(n->_index);
    std::reverse(mine.begin(), mine.end());
    std::reverse(theirs.begin(), theirs.end());
    std::size_t n = std::min(mine.size(), theirs.size());
    for (std::size_t i = 0; i < n; ++i)
        if (mine[i] != theirs[i]) return mine[i] > theirs[i];
    return mine.size() > theirs.size();
}

// ------------------------------------------------------------------ paths

Node* Node::find_unique(std::string_view name) const {
    const auto owned_by = [name](const Node* scene_root) {
        Node* found = nullptr;
        scene_root->visit_descendants(true, [&](Node* n) {
            // The owner must be this very scene root, so a node of the same name that belongs to a
            // nested scene is not taken.
            if (n->_unique_name && n->_name == name && n->get_owner() == scene_root) found = n;
            return found == nullptr;
        });
        return found;
    };
    // The root of a scene placed inside another finds its own unique nodes first, then its owner's.
    if (Node* own = owned_by(this)) return own;
    return _owner.get() ? owned_by(_owner.get()) : nullptr;
}

// Walks one part at a time; `current` is null only while an absolute path still waits for its
// first part, which must be the root's name. An empty path gives this node.
Node* Node::get_node_or_null(std::string_view path) const {
    const Node* current = this;
    if (path.starts_with('/')) {
        if (!_tree) return nullptr;
        current = nullptr;
        path.remove_prefix(1);
    }
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" and "A/B/" both lead to "A/B".
        if (part.empty() || part == ".") continue;
        if (!current) {
            Node* root = _tree->get_root();
            if (part != root->get_name()) return nullptr;
            current = root;
            continue;
        }
        if (part == "..") {
            current = current->_parent;
        } else if (part.starts_with('%')) {
            current = current->find_unique(part.substr(1));
        } else {
            const Node* next = nullptr;
            // Internal children are matched here too, unlike in `find_child`; among equal names
            // the first one wins.
            for (const auto& c : current->_children)
                if (c->_name == part) {
                    next = c.get();
                    break;
                }
            current = next;
        }
        if (!current) return nullptr;
    }
    return const_cast<Node*>(current);
}

Node* Node::get_node(std::string_view path) const {
    Node* found = get_node_or_null(path);
    if (!found) push_error(str("Node not found: \"", path, "\" (relative to \"", get_path(), "\")."));
    return found;
}

void Node::report_wrong_type(std::string_view path, const Node& found, const std::type_info& wanted) const {
    push_error(str("Node \"", path, "\" (relative to \"", get_path(), "\") is a ",
                   type_name_of(typeid(found)), ", not a ", type_name_of(wanted), "."));
}

std::string Node::get_path() const {
    if (!_tree) return _name;
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->_parent) chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) out += str("/", (*it)->_name);
    return out;
}

// Climbs from the target until it meets one of this node's ancestors or the node itself. From A/B
// to A/C/D it collects D and C, stops at A, and writes one ".." for B and then the rest backwards:
// "../C/D". The node itself gives ".", and a target that is null or in a separate hierarchy gives
// "".
std::string Node::get_path_to(const Node* target) const {
    std::vector<const Node*> up;
    for (const Node* n = this; n; n = n->_parent) up.push_back(n);
    const Node* common = nullptr;
    std::vector<const Node*> down;
    for (const Node* n = target; n; n = n->_parent) {
        if (std::find(up.begin(), up.end(), n) != up.end()) {
            common = n;
            break;
        }
        down.push_back(n);
    }
    if (!common) return "";
    std::string out;
    for (const Node* n = this; n != common; n = n->_parent) out += out.empty() ? ".." : "/..";
    for (auto it = down.rbegin(); it != down.rend(); ++it) out += str(out.empty() ? "" : "/", (*it)->_name);
    return out.empty() ? "." : out;
}

Node* Node::find_child(std::string_view pattern, bool recursive) const {
    Node* found = nullptr;
    visit_descendants(recursive, [&](Node* n) {
        if (matches_pattern(n->_name, pattern)) found = n;
        return found == nullptr;
    });
    return found;
}

void Node::visit_descendants(bool recursive, const std::function<bool(Node*)>& visit) const {
    visit_descendants_impl(recursive, visit);
}

// Depth-first, each node before its children. A false from `visit` ends the whole walk, not just
// the branch. Internal children are passed over at every level, together with what lies below
// them.
bool Node::visit_descendants_impl(bool recursive, const std::function<bool(Node*)>& visit) const {
    for (std::size_t i = static_cast<std::size_t>(_internal_count);
         i < static_cast<std::size_t>(back_start()); ++i) {
        Node* c = _children[i].get();
        if (!visit(c)) return false;
        if (recursive && !c->visit_descendants_impl(true, visit)) return false;
    }
    return true;
}

// ------------------------------------------------------------------ duplicate

std::unique_ptr<Node> Node::_clone() const {
    return std::make_unique<Node>(*this);
}

std::unique_ptr<Node> Node::duplicate() const {
    return duplicate_impl(this, nullptr);
}

// The first call has no `copy_root`, so its own copy becomes the root for the calls below it.
std::unique_ptr<Node> Node::duplicate_impl(const Node* original_root, Node* copy_root) const {
    std::unique_ptr<Node> copy = _clone();
    const Node& made = *copy;
    // A class without its own `_clone` inherits one that builds the base type; that is reported,
    // and the copying goes on with the base copy.
    if (typeid(made) != typeid(*this))
        push_error(str("Node '", _name, "' of type ", type_name_of(typeid(*this)),
                       " duplicated as its base type: the class does not derive through Clones."));
    Node* root = copy_root ? copy_root : copy.get();
    // Only nodes owned by the duplicated root get the new root as owner. Those owned by another
    // node, such as the root of a nested scene, stay without one.
    if (copy_root && get_owner() == original_root) copy->_owner = root;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Node* child = _children[i].get();
        // Children are added in order with their own mode, each at the end of its run, which gives
        // the copy the same three runs.
        copy->add_child_node(child->duplicate_impl(original_root, root), mode_at(static_cast<int>(i)));
    }
    return copy;
}

// ------------------------------------------------------------------ tree entry and exit

void Node::propagate_enter_tree(SceneTree* tree) {
    _tree = tree;
    _wait_host = tree;
    auto* as_viewport = dynamic_cast<Viewport*>(this);
    _viewport = as_viewport ? as_viewport : (_parent ? _parent->_viewport : nullptr);
    update_process_owner();
    tree->node_entered(this);
    // The flag is per instance, so going in and out of a tree does not connect the signals twice.
    if (!_scene_connected) {
        _scene_connected = true;
        _connect_scene();
    }
    _enter_tree();
    tree_entered.emit();
    if (_parent) _parent->child_entered_tree.emit(this);
    // Indexed: an _enter_tree may add children, which enter on their own.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Node* c = _children[i].get();
        if (c->_tree != tree) c->propagate_enter_tree(tree);
    }
}

// Children first. The walk goes down even through nodes that are ready already, since a new
// descendant may not be.
void Node::propagate_ready() {
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Node* c = _children[i].get();
        if (c->_tree) c->propagate_ready();
    }
    // The tree is checked after the children, as one of their handlers may have taken this node
    // out.
    if (_ready_done || !_tree) return;
    _ready_done = true;
    _ready();
    ready.emit();
}

void Node::propagate_exit_tree() {
    for (std::size_t i = _children.size(); i-- > 0;) {
        // A handler may remove several children at once: if two of five go while index 4 is
        // handled, index 3 is past the end and is skipped, and the walk goes on at 2.
        if (i >= _children.size()) continue;
        Node* c = _children[i].get();
        if (c->_tree) c->propagate_exit_tree();
    }
    _exit_tree();
    tree_exiting.emit();
    if (_parent) _parent->child_exiting_tree.emit(this);
    // The pointers are cleared only after the callbacks and signals above, which may still use the
    // tree and the viewport.
    _tree->node_exited(this);
    _tree = nullptr;
    _wait_host = nullptr;
    _viewport = nullptr;
}

// A separate walk, so that the whole subtree is out of the tree before the first `tree_exited` is
// emitted.
void Node::propagate_after_exit() {
    for (std::size_t i = _children.size(); i-- > 0;) {
        if (i < _children.size()) _children[i]->propagate_after_exit();
    }
    tree_exited.emit();
}

void Node::propagate_freeing() {
    _freeing = true;
    for (const auto& c : _children) c->propagate_freeing();
}

// ------------------------------------------------------------------ processing

void Node::_process(double) {
    // Reached only by nodes that do not override it.
    _process_unused = true;
    if (_tree) SceneTree::unlist(*this, _tree->_process_list, &Node::_process_slot);
}

void Node::_physics_process(double) {
    _physics_unused = true;
    if (_tree) SceneTree::unlist(*this, _tree->_physics_list, &Node::_physics_slot);
}

void Node::_input(const InputEvent&) {
    _input_unused = true;
    mark_processing_dirty();
}

void Node::_unhandled_input(const InputEvent&) {
    _unhandled_input_unused = true;
    mark_processing_dirty();
}

// Outside a tree there are no lists to mark, and the flags in the node are enough.
void Node::mark_processing_dirty() const {
    if (!_tree) return;
    _tree->_process_list.dirty = true;
    _tree->_physics_list.dirty = true;
    _tree->_input_list.dirty = true;
    _tree->_unhandled_list.dirty = true;
    _tree->update_listed_mode(*this);
}

void Node::set_process(bool enabled) {
    if (_process_on == enabled && !(enabled && _process_unused)) return;
    _process_on = enabled;
    if (!_tree) return;
    // Switching on only marks the list; switching off takes this node out at once by its slot.
    if (enabled)
        _tree->_process_list.dirty = true;
    else
        SceneTree::unlist(*this, _tree->_process_list, &Node::_process_slot);
}

void Node::set_physics_process(bool enabled) {
    if (_physics_on == enabled) return;
    _physics_on = enabled;
    if (!_tree) return;
    if (enabled)
        _tree->_physics_list.dirty = true;
    else
        SceneTree::unlist(*this, _tree->_physics_list, &Node::_physics_slot);
}

void Node::set_process_input(bool enabled) {
    _input_on = enabled;
    mark_processing_dirty();
}

void Node::set_process_unhandled_input(bool enabled) {
    _unhandled_input_on = enabled;
    mark_processing_dirty();
}

void Node::set_process_mode(ProcessMode mode) {
    _process_mode = mode;
    // Outside a tree the mode is just stored; the effective one is worked out on entry.
    if (_tree) update_process_owner();
}

void Node::update_process_owner() {
    // A node with no parent in the tree inherits Pausable. Under an Always parent, an Inherit
    // child becomes Always, while a WhenPaused child keeps its own mode.
    ProcessMode inherited = _parent && _parent->_tree ? _parent->_effective_mode : ProcessMode::Pausable;
    _effective_mode = _process_mode == ProcessMode::Inherit ? inherited : _process_mode;
    if (_tree) _tree->update_listed_mode(*this);
    // Children with a mode of their own are not visited: nothing below them depends on this node.
    // During entry the children are not in the tree yet and work out their mode when they enter.
    for (const auto& c : _children)
        if (c->_tree && c->_process_mode == ProcessMode::Inherit) c->update_process_owner();
}

bool Node::can_process() const {
    return _tree && can_process_while(_tree->is_paused());
}

void Node::propagate_notification(int what) {
    _notification(what);
    // Indexed, as a handler may add children during the walk.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_notification(what);
}

// ------------------------------------------------------------------ groups

void Node::add_to_group(std::string_view group) {
    if (is_in_group(group)) return;
    _groups.emplace_back(group);
    if (_tree) _tree->group_add(this, _groups.back());
}

void Node::remove_from_group(std::string_view group) {
    auto it = std::find(_groups.begin(), _groups.end(), group);
    if (it == _groups.end()) return;
    // The tree is told before the erase, because `*it` is the very string about to be destroyed.
    if (_tree) _tree->group_remove(this, *it);
    _groups.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(_groups.begin(), _groups.end(), group) != _groups.end();
}

}  // namespace eng
