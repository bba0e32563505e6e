#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace eng {

namespace detail {
/// Whether the first of the arguments is a text (the name `Node::add_new` gives its child).
template <class... A>
concept leads_with_name =
    sizeof...(A) > 0 && std::convertible_to<std::tuple_element_t<0, std::tuple<A...>>, std::string_view>;
}  // namespace detail

class SceneTree;
class Viewport;
class WaitHost;
class InputEvent;
class Tween;
class Node3D;

/// The unit of the scene tree. A node owns its children; a parent frees its subtree with it.
///
/// Lifecycle: `_enter_tree` on every entry (parent first), `_ready` once per instance (children first),
/// `_exit_tree` on every exit (children first). `_process` and `_physics_process` run in tree order for
/// nodes that override them (the base versions do nothing and switch that processing off).
///
/// Duplicating: a node class derives through `Clones<Self, Base>` so `duplicate()` copies it through its
/// copy constructor. Fields pointing into the node's own subtree must be looked up again in `_ready`,
/// since a copy's pointers would still refer to the original's children.
///
/// Scene connections: a signal copies as empty, so a copy has none of the original's connections. The
/// connections a node's scene relies on among the nodes of its own subtree (a row's buttons to the row)
/// are made in its `_connect_scene`, which runs once per instance, just before the node first enters a
/// tree, parents before children. A copy is a new instance, so it makes its own, to its own nodes.
/// Connections to nodes outside the subtree are made by whoever places the copy.
class Node : public Object {
public:
    /// How a node behaves while the tree is paused.
    enum class ProcessMode : std::uint8_t { Inherit, Pausable, WhenPaused, Always, Disabled };

    /// Notifications that reach every node through `_notification`.
    enum Notification : int {
        NOTIFICATION_WM_CLOSE_REQUEST = 1006,
        NOTIFICATION_WM_GO_BACK_REQUEST = 1007,
        NOTIFICATION_WM_SIZE_CHANGED = 1008,
        NOTIFICATION_APPLICATION_RESUMED = 2014,
        NOTIFICATION_APPLICATION_PAUSED = 2015,
        NOTIFICATION_APPLICATION_FOCUS_IN = 2016,
        NOTIFICATION_APPLICATION_FOCUS_OUT = 2017,
        NOTIFICATION_TRANSLATION_CHANGED = 2010,
    };

    Node();
    /// Copies the node's own fields and groups; not its children, parent, tree or connections.
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // ---------------------------------------------------------------- name and hierarchy

    /// The node's name (may repeat among siblings; lookups find the first).
    const std::string& get_name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    /// The parent, or null.
    Node* get_parent() const { return _parent; }
    /// This node as a 3-D node, or null: what a dynamic_cast tells, without its cost, for the walks over
    /// children that every move makes.
    virtual Node3D* as_node_3d() { return nullptr; }
    /// The tree the node is in, or null.
    SceneTree* get_tree() const { return _tree; }
    /// Whether the node is in a scene tree.
    bool is_inside_tree() const { return _tree != nullptr; }
    /// Where the node keeps the tree the coroutines it owns wait in (its own, or null outside a tree).
    WaitHost* const* wait_host_slot() const { return &_wait_host; }
    /// Whether `_ready` has run for this instance.
    bool is_node_ready() const { return _ready_done; }
    /// The nearest viewport at or above the node (valid inside the tree).
    Viewport* get_viewport() const { return _viewport; }

    /// Where an internal child sits: before the other children or after them. Internal children are
    /// skipped by child queries.
    enum class InternalMode : std::uint8_t { Disabled, Front, Back };
    /// Adds a child at the end (internal children sit before the others and are skipped by child queries).
    Node* add_child_node(std::unique_ptr<Node> child, bool internal = false) {
        return add_child_node(std::move(child), internal ? InternalMode::Front : InternalMode::Disabled);
    }
    /// Adds a child among the others (at their end) or as an internal child before or after them.
    Node* add_child_node(std::unique_ptr<Node> child, InternalMode internal);
    /// Adds a child and returns it with its own type.
    template <class T>
    T* add_child(std::unique_ptr<T> child, bool internal = false) {
        return static_cast<T*>(add_child_node(std::move(child), internal));
    }
    /// Adds a child with the given internal mode and returns it with its own type.
    template <class T>
    T* add_child(std::unique_ptr<T> child, InternalMode internal) {
        return static_cast<T*>(add_child_node(std::move(child), internal));
    }
    /// Builds a child in place and adds it. A leading text is the child's name, set before it enters the
    /// tree; the other arguments go to T's constructor: `add_new<Label>("Title", tr("menu_title"))`,
    /// `add_new<ColorRect>(colour)`.
    // clang-format off
    template <class T, class... A>
        requires(!detail::leads_with_name<A...>)
    T* add_new(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    /// See add_new
    template <class T, class N, class... A>
        requires std::convertible_to<N, std::string_view>
    T* add_new(N&& name, A&&... args) {
        static_assert(!std::is_constructible_v<T, N, A...>,
                      "add_new: the leading text names the child; pass the name first, then the text");
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        child->set_name(std::string(std::forward<N>(name)));
        return add_child(std::move(child));
    }
    // clang-format on
    /// Inserts `sibling` right after this node under the same parent.
    Node* add_sibling(std::unique_ptr<Node> sibling);
    /// Takes a child out (leaving the tree) and hands its ownership back.
    std::unique_ptr<Node> remove_child(Node* child);
    /// Takes a child out at the end of the frame; `receiver` gets it (or it is freed without one).
    void remove_child_deferred(Node* child, std::function<void(std::unique_ptr<Node>)> receiver = {});
    /// Takes this node out of its parent and hands it back.
    std::unique_ptr<Node> detach();
    /// Frees the node at the end of the frame; until then it stays in the tree and counts.
    void queue_free();
    /// See Object::is_queued_for_deletion
    bool is_queued_for_deletion() const override { return _queued; }
    /// True while the node (or an ancestor) is being freed: tells "leaving the tree" from "being freed".
    bool is_being_freed() const { return _freeing; }
    /// Moves the node under `new_parent`, keeping its global transform when asked.
    void reparent(Node* new_parent, bool keep_global_transform = true);

    /// Number of children (internal ones only when asked).
    int get_child_count(bool include_internal = false) const;
    /// A child by index; negative counts from the end; null when out of range.
    Node* get_child(int index, bool include_internal = false) const;
    /// The children in order.
    std::vector<Node*> get_children(bool include_internal = false) const;
    /// The node's index among its parent's children (-1 without parent).
    int get_index(bool include_internal = false) const;
    /// Whether the node is an internal child of its parent, and where (Disabled without a parent).
    InternalMode get_internal_mode() const {
        return _parent ? _parent->mode_at(_index) : InternalMode::Disabled;
    }
    /// Moves a child to an index among the normal children (negative counts from the end).
    void move_child(Node* child, int to_index);

    /// The node at a relative path ("A/B", "..", "../C", "%Unique", "/root/X" from the tree root), or null.
    Node* get_node_or_null(std::string_view path) const;
    /// The node at a path; an error when missing.
    Node* get_node(std::string_view path) const;
    /// The node at a path with a type; null (and an error) when missing or of another type.
    template <class T>
    T* get_node(std::string_view path) const {
        Node* node = get_node(path);
        T* found = dynamic_cast<T*>(node);
        if (node && !found) report_wrong_type(path, *node, typeid(T));
        return found;
    }
    /// Whether a node exists at the path.
    bool has_node(std::string_view path) const { return get_node_or_null(path) != nullptr; }
    /// The absolute path ("/root/Level/elements"); the name alone outside the tree.
    std::string get_path() const;
    /// The path from this node to `target` ("../B/C").
    std::string get_path_to(const Node* target) const;

    /// The root of the scene this node was instantiated in (null for scene roots and loose nodes).
    Node* get_owner() const { return _owner.get(); }
    void set_owner(Node* owner) { _owner = owner; }
    /// Makes the node findable as "%Name" from any node of its owner's scene.
    void set_unique_name_in_owner(bool unique) { _unique_name = unique; }
    bool is_unique_name_in_owner() const { return _unique_name; }
    /// The scene resource path this node was instantiated from ("" for nodes built by hand).
    const std::string& get_scene_file_path() const { return _scene_file_path; }
    void set_scene_file_path(std::string path) { _scene_file_path = std::move(path); }

    /// The first child (descendant with `recursive`) whose name matches `pattern`, where `*` stands for
    /// any run of characters ("*Wave*"), or null.
    Node* find_child(std::string_view pattern, bool recursive = true) const;
    /// The first descendant of a type, depth-first, processing or not.
    template <class T>
    T* find_child_of_type(bool recursive = true) const {
        T* found = nullptr;
        visit_descendants(recursive, [&](Node* n) {
            if (!found) found = dynamic_cast<T*>(n);
            return found == nullptr;
        });
        return found;
    }
    /// Every descendant of a type, depth-first.
    template <class T>
    std::vector<T*> find_children_of_type(bool recursive = true) const {
        std::vector<T*> out;
        visit_descendants(recursive, [&](Node* n) {
            if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
            return true;
        });
        return out;
    }
    /// The nearest ancestor of a type, or null.
    template <class T>
    T* find_parent_of_type() const {
        for (Node* p = _parent; p; p = p->_parent)
            if (T* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
    /// The last child of a type, or null.
    template <class T>
    T* get_last_child_of_type() const {
        for (auto it = _children.rbegin(); it != _children.rend(); ++it)
            if (T* t = dynamic_cast<T*>(it->get())) return t;
        return nullptr;
    }
    /// Whether this node is an ancestor of `node`.
    bool is_ancestor_of(const Node* node) const;
    /// Whether this node comes after `other` in tree order.
    bool is_greater_than(const Node* other) const;

    /// A deep copy of the subtree: fields and groups copied, connections not (its scene connections a copy
    /// makes again in `_connect_scene`).
    std::unique_ptr<Node> duplicate() const;

    // ---------------------------------------------------------------- processing

    /// Switches `_process` on or off.
    void set_process(bool enabled);
    bool is_processing() const { return _process_on && !_process_unused; }
    /// Switches `_physics_process` on or off.
    void set_physics_process(bool enabled);
    bool is_physics_processing() const { return _physics_on && !_physics_unused; }
    /// Switches `_input` and `_unhandled_input` on or off.
    void set_process_input(bool enabled);
    void set_process_unhandled_input(bool enabled);
    /// How the node behaves while paused.
    void set_process_mode(ProcessMode mode);
    ProcessMode get_process_mode() const { return _process_mode; }
    /// Whether the node would process now (inside the tree, given pause and its process mode).
    bool can_process() const;
    /// Whether a node whose effective process mode is `mode` processes while its tree's pause is `paused`.
    static constexpr bool processes_in(ProcessMode mode, bool paused) {
        switch (mode) {
            case ProcessMode::Always:
                return true;
            case ProcessMode::Disabled:
                return false;
            case ProcessMode::WhenPaused:
                return paused;
            default:
                return !paused;
        }
    }
    /// `can_process` of a node inside a tree whose pause is `paused`: inline, for the tweens that ask it
    /// every frame, as the tree's pause is out of this header's sight.
    bool can_process_while(bool paused) const;

    /// Calls `_notification` on this node.
    void notification(int what) { _notification(what); }
    /// Calls `_notification` on this node and every descendant, parents first.
    void propagate_notification(int what);

    // ---------------------------------------------------------------- groups

    /// Joins a group (registered with the tree while inside it).
    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const { return _groups; }

    /// A tween bound to this node: it stops while the node cannot process and dies with it.
    std::shared_ptr<Tween> create_tween();

    // ---------------------------------------------------------------- signals

    Signal<> ready;
    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> tree_exited;
    Signal<> child_order_changed;
    Signal<Node*> child_entered_tree;
    Signal<Node*> child_exiting_tree;

protected:
    virtual void _enter_tree() {}
    virtual void _exit_tree() {}
    virtual void _ready() {}
    virtual void _process(double delta);
    virtual void _physics_process(double delta);
    virtual void _input(const InputEvent& event);
    virtual void _unhandled_input(const InputEvent& event);
    virtual void _notification(int /*what*/) {}
    /// Connects the signals of this node's subtree that its scene relies on (once per instance, before its
    /// first `_enter_tree`; see the class comment).
    virtual void _connect_scene() {}

    /// A copy of this node alone; `Clones` implements it.
    virtual std::unique_ptr<Node> _clone() const;
    /// Called after the node got a new parent or lost its parent.
    virtual void _parent_changed() {}
    /// A function that restores the node's global placement after a reparent (none by default).
    virtual std::function<void()> _global_restorer() { return {}; }

private:
    friend class SceneTree;
    friend class DeletionQueue;
    friend struct NodeFlags;

    // Leaves the parent and the tree marked as being freed, then deletes the subtree.
    void free_from_parent();
    void report_wrong_type(std::string_view path, const Node& found, const std::type_info& wanted) const;
    void visit_descendants(bool recursive, const std::function<bool(Node*)>& visit) const;
    bool visit_descendants_impl(bool recursive, const std::function<bool(Node*)>& visit) const;
    Node* find_unique(std::string_view name) const;
    void insert_child(std::unique_ptr<Node> child, std::size_t at, InternalMode internal);
    // Which part of the children the child at `index` belongs to.
    InternalMode mode_at(int index) const;
    // The index of the first child after the other children (the first internal one at the back).
    int back_start() const { return static_cast<int>(_children.size()) - _internal_back_count; }
    std::unique_ptr<Node> take_child(Node* child);
    void propagate_enter_tree(SceneTree* tree);
    void propagate_ready();
    void propagate_exit_tree();
    void propagate_after_exit();
    void propagate_freeing();
    void update_process_owner();
    void mark_processing_dirty() const;
    void reindex_children(std::size_t from);
    std::unique_ptr<Node> duplicate_impl(const Node* original_root, Node* copy_root) const;

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    int _internal_count = 0;       // internal children before the others
    int _internal_back_count = 0;  // internal children after the others
    int _index = -1;
    // Beside the tree, so that asking whether the node processes reads one cache line of it.
    ProcessMode _effective_mode = ProcessMode::Pausable;
    SceneTree* _tree = nullptr;
    WaitHost* _wait_host = nullptr;  ///< `_tree` as where coroutines wait
    Viewport* _viewport = nullptr;
    Weak<Node> _owner;
    std::string _scene_file_path;
    std::vector<std::string> _groups;

    ProcessMode _process_mode = ProcessMode::Inherit;
    int _process_slot = -1;
    int _physics_slot = -1;
    int _input_slot = -1;
    int _unhandled_slot = -1;
    bool _process_on = true;
    bool _physics_on = true;
    bool _input_on = true;
    bool _unhandled_input_on = true;
    bool _process_unused = false;
    bool _physics_unused = false;
    bool _input_unused = false;
    bool _unhandled_input_unused = false;
    bool _ready_done = false;
    bool _scene_connected = false;
    bool _queued = false;
    bool _freeing = false;
    bool _unique_name = false;
};

namespace detail {
/// `Node::processes_in` of every effective mode (Disabled is the last), while the tree runs and while it is
/// paused: one read where a walk or a tween step asks it of node after node.
inline constexpr auto node_processes = [] {
    constexpr std::size_t modes = std::size_t(Node::ProcessMode::Disabled) + 1;
    std::array<std::array<bool, modes>, 2> runs{};
    for (std::size_t mode = 0; mode < modes; ++mode)
        for (const bool paused : {false, true})
            runs[paused][mode] = Node::processes_in(Node::ProcessMode(mode), paused);
    return runs;
}();
}  // namespace detail

inline bool Node::can_process_while(bool paused) const {
    return detail::node_processes[paused][static_cast<std::size_t>(_effective_mode)];
}

/// Implements `_clone` for a node class through its copy constructor: `class Foo : public Clones<Foo,
/// Node3D>`.
template <class Self, class Base>
class Clones : public Base {
public:
    using Base::Base;

protected:
    std::unique_ptr<Node> _clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

}  // namespace eng
