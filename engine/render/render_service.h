#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/math/plane.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/image.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_quality.h"
#include "engine/scene/tree_service.h"

namespace eng {

class Camera3D;
class RenderScenario;
class SceneTree;
class SubViewport;
class Viewport;
class VisibleOnScreenNotifier3D;

/// The rendering part of a scene tree. Every frame, in the tree's draw step, it gathers what the root
/// window and the sub-viewports show (3-D drawables of their worlds seen by their current cameras, then the
/// canvas lists submitted during the frame), sorts it and hands it to the rendering back-end.
/// It also resizes the root window whenever the display's window changes size.
class RenderService : public TreeService, public Object {
public:
    explicit RenderService(SceneTree& tree);
    ~RenderService() override;

    /// The render service of `tree` (made on first use).
    static RenderService& of(SceneTree& tree);

    /// Draws `list` this frame on canvas layer `layer` of `viewport` (null: the root window), above its 3-D
    /// picture; lower layers first, lists of one layer in submission order. The list is copied. Lists
    /// submitted before the draw step (or from `before_draw`) show in this frame; later ones in the next.
    void canvas_submit(int layer, const CanvasDrawList& list, const Viewport* viewport = nullptr);
    /// Emitted at the start of the draw step: the last moment to submit canvas lists for the frame.
    Signal<> before_draw;

    /// What the viewport showed in the last frame drawn, canvas included (see
    /// RenderingServer::get_viewport_image). Take it after `frame_post_draw` for the frame just drawn.
    std::shared_ptr<Image> get_viewport_image(const Viewport* viewport) const;
    /// The frame handed to the back-end last (tests read draw order from it; empty while the next one is
    /// drawn, which reuses its storage). Its material and parameter pointers are only valid while the nodes
    /// that drew them stay unchanged.
    const RenderFrame& get_last_frame() const { return _last_frame; }
    /// How much it draws (shadows, lights, glow); the game's graphics settings set it.
    const RenderQuality& get_quality() const { return _quality; }
    void set_quality(const RenderQuality& quality) { _quality = quality; }
    /// The background of the root window when no environment sets one.
    Color get_default_clear_color() const { return _clear_color; }
    void set_default_clear_color(Color color) { _clear_color = color; }

    /// Sub-viewports inside the tree (they add themselves) are drawn before the root.
    void add_sub_viewport(SubViewport* viewport);
    void remove_sub_viewport(SubViewport* viewport);
    /// On-screen notifiers inside the tree (they add themselves) are checked every frame.
    void add_notifier(VisibleOnScreenNotifier3D* notifier);
    void remove_notifier(VisibleOnScreenNotifier3D* notifier);

    // See TreeService::process
    void process(double delta, double real_delta) override;
    // See TreeService::draw
    void draw() override;

private:
    struct DrawKey;
    // Puts one list's items in draw order as they are gathered. Each item goes where the last order put its
    // key, over the last frame's item there (the list is kept from frame to frame); when the keys' order
    // turns out to be another, the items are moved into it.
    struct Ordering {
        std::vector<DrawKey> keys;         ///< In gather order; a key's index is its place here.
        std::vector<std::uint32_t> order;  ///< The keys' places in the last draw order.
        std::vector<std::uint32_t> slots;  ///< Where the last draw order put each key's place.
        std::vector<DrawItem> sorted;      ///< Reused while items move into another order.

        // Readies the list for a gather.
        void start(std::vector<DrawItem>& items) const;
        // Adds an item to the list.
        template <class Item>
        void add(Item&& item, std::vector<DrawItem>& items);
        // Takes the key of the item that a drawable added at `place` (see DrawContext::slots).
        const DrawItem& key_added(const std::vector<DrawItem>& items, std::uint32_t place);
        // Leaves the list in draw order (the keys emptied) and its runs of one draw call each in `batches`.
        void finish(std::vector<DrawItem>& items, std::vector<DrawBatch>& batches);
    };
    struct Pending {
        ObjectId viewport;
        CanvasSubmission submission;
    };

    void sync_root_size();
    // Fills the 3-D part of a pass: camera, environment, lights, items in draw order and their batches,
    // and the shadow casters.
    void gather_world(const Viewport& viewport, ViewPass& pass);
    // A pass with no settings that holds the storage of a pass of the last frame, where there is one.
    ViewPass spare_pass();
    // The lights a camera's view uses, most important first.
    void gather_lights(const RenderScenario& scenario, const std::array<Plane, 6>& frustum,
                       ViewPass& pass) const;

    SceneTree& _tree;
    std::vector<Pending> _pending;
    RenderFrame _last_frame;
    Color _clear_color{0.3f, 0.3f, 0.3f, 1.0f};
    RenderQuality _quality;
    std::vector<SubViewport*> _sub_viewports;
    std::vector<ObjectId> _released;
    std::vector<VisibleOnScreenNotifier3D*> _notifiers;
    std::vector<Weak<VisibleOnScreenNotifier3D>> _notifier_snapshot;  ///< reused by each frame's checks
    std::vector<ViewPass> _spare_passes;  ///< passes of the last frame, while the next is built
    std::vector<DrawItem> _unseen;        ///< what one drawable out of view draws, reused by each gather
    Ordering _items;                      ///< of a pass's items
    Ordering _casters;                    ///< of its shadow casters
};

}  // namespace eng
