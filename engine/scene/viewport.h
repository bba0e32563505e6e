#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/math/rect2.h"
#include "engine/math/vector2.h"
#include "engine/scene/node.h"

namespace eng {

/// One 3-D world: the state that engine modules keep per world (a physics space, a render scenario).
class World3D : public Object {
public:
    /// Per-world state of a module, made on first use.
    template <class T>
    T& ext() {
        auto it = _parts.find(std::type_index(typeid(T)));
        if (it != _parts.end()) return *static_cast<T*>(it->second.get());
        auto made = std::shared_ptr<T>(new T(*this));
        T& ref = *made;
        _parts.emplace(std::type_index(typeid(T)), std::move(made));
        return ref;
    }
    /// The module state of type T if it exists.
    template <class T>
    T* find_ext() const {
        auto it = _parts.find(std::type_index(typeid(T)));
        return it == _parts.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _parts;
};

/// A node that owns a 3-D world or shares its parent viewport's; the tree's root is one, and so is the
/// level's sub-viewport.
class Viewport : public Clones<Viewport, Node> {
public:
    /// The game's base resolution: the size a tree's root has headless, and the content scale that a
    /// desktop window fits to itself, so the interface lays out alike in both.
    static constexpr Vector2i BASE_SIZE{720, 1280};

    Viewport() = default;
    Viewport(const Viewport& other) : Clones(other), _own_world(other._own_world), _size(other._size) {}

    /// Size in pixels (the window's for the root; the sub-viewport's own otherwise).
    Vector2i get_size() const { return _size; }
    void set_size(Vector2i size);
    /// The rectangle the viewport shows, from (0, 0) to its size: the space its cameras project into and
    /// its canvas draws in.
    virtual Rect2 get_visible_rect() const {
        return Rect2(Vector2(), Vector2(float(_size.x), float(_size.y)));
    }
    /// Emitted when the size changes.
    Signal<> size_changed;

    /// The world this viewport draws and simulates: its own, or the one of the viewport above it.
    World3D* get_world_3d() const;
    /// Gives the viewport a world of its own.
    void set_use_own_world_3d(bool own);
    bool is_using_own_world_3d() const { return _own_world; }

private:
    bool _own_world = false;
    Vector2i _size = BASE_SIZE;
    mutable std::shared_ptr<World3D> _world;
};

/// The root viewport of a tree. Its size is the window's, in window pixels. With a content scale size (the
/// base resolution) the visible rectangle is that size fitted to the window by the aspect rule, and the
/// canvas, cameras and interface work in it; the picture is stretched onto the window.
class Window : public Clones<Window, Viewport> {
public:
    /// Whether the content scale applies.
    enum class ContentScaleMode { Disabled, CanvasItems, Viewport };
    /// How the base resolution is fitted to the window.
    enum class ContentScaleAspect {
        Ignore,  ///< the base resolution stretched to the window, distorting
        Keep,    ///< the base resolution, scaled uniformly and centred with bars
        Expand,  ///< scaled uniformly so the base fits; the visible size grows on the longer side
    };

    Window() { set_use_own_world_3d(true); }

    /// The base resolution (0 by 0 for none).
    Vector2i get_content_scale_size() const { return _content_size; }
    void set_content_scale_size(Vector2i size);
    ContentScaleMode get_content_scale_mode() const { return _content_mode; }
    void set_content_scale_mode(ContentScaleMode mode);
    ContentScaleAspect get_content_scale_aspect() const { return _content_aspect; }
    void set_content_scale_aspect(ContentScaleAspect aspect);

    // See Viewport::get_visible_rect
    Rect2 get_visible_rect() const override;
    /// Where the visible rectangle lands in the window, in window pixels.
    Rect2 get_stretch_rect() const;
    /// A point in window pixels (a mouse or touch position) in visible-rectangle coordinates.
    Vector2 window_to_viewport(Vector2 window_point) const;

private:
    bool scaled() const;

    Vector2i _content_size;
    ContentScaleMode _content_mode = ContentScaleMode::Disabled;
    ContentScaleAspect _content_aspect = ContentScaleAspect::Ignore;
};

}  // namespace eng
