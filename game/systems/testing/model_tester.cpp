/*
 * Builds a test stage for 3D models and drives it from two option lists and a button.
 * `build_scene` makes the nodes and the model list and links them to the tester; `_ready` then
 * fills the model options and connects the controls. Picking a model replaces the shown one and
 * refills the animation options from its player, and picking an animation plays it on that player.
 * Option indices are positions in `modelInfos` or in the player's animation list, so the options
 * must keep the order of those lists.
 */
#include "game/systems/testing/model_tester.h"

#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/coro/await_frame.h"
#include "engine/io/dir_access.h"
#include "engine/io/project_settings.h"
#include "engine/render/render_service.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_layer.h"
#include "engine/ui/option_button.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/enemy/chaser/graphic_perseguidora.h"
#include "game/elements/enemy/roboto_jacare/graphic_carpa.h"
#include "game/elements/enemy/roboto_jacare/graphic_jacare.h"
#include "game/elements/enemy/statue/graphic_statue_ivo.h"
#include "game/elements/enemy/tucano/graphic_tucano.h"
#include "game/systems/utils/log_utils.h"
#include "game/tests/test_scene_light.h"

namespace {

const eng::Color BACKGROUND(0.22f, 0.24f, 0.3f);

// A null scene is accepted here; `on_model_selected` tests for it before instantiating.
std::shared_ptr<ModelInfo> model(std::string_view path, std::string name) {
    auto info = std::make_shared<ModelInfo>();
    info->scene = eng::load<eng::PackedScene>(path);
    info->name = std::move(name);
    return info;
}

std::unique_ptr<eng::Node> build_scene() {
    auto stage = std::make_unique<eng::Node3D>();
    stage->set_name("ModelStage");
    add_camera_and_sun(*stage, eng::Vector3(0.0f, 2.5f, 7.0f), eng::Vector3(0.0f, 1.0f, 0.0f), BACKGROUND);
    auto* models = stage->add_new<eng::Node3D>("Models");

    auto* tester = stage->add_new<eng::CanvasLayer>("Interface")->add_new<ModelTester>("ModelTester");
    tester->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    tester->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    auto* column = tester->add_new<eng::VBoxContainer>("Column");
    column->set_position(eng::Vector2(24.0f, 24.0f));
    auto* models_list = column->add_new<eng::OptionButton>("Models");
    auto* animations = column->add_new<eng::OptionButton>("Animations");
    // `_ready` finds this button by its node name, so renaming it here alone would leave it
    // unconnected.
    column->add_new<eng::Button>("Screenshot", "Screenshot")->set_auto_translate(false);
    // `_ready` and the selection handlers reach the other nodes only through these references, so
    // they are filled in while the scene is being built.
    tester->parentContainer = models;
    tester->modelSelectButton = models_list;
    tester->animationSelectButton = animations;
    tester->modelInfos = {
        model(Graphic_Statue_Ivo::SCENE_PATH, "Statue"), model(Graphic_Tucano::SCENE_PATH, "Tucano"),
        model(Graphic_Jacare::SCENE_PATH, "Jacare"), model(Graphic_Carpa::SCENE_PATH, "Carpa"),
        model(Graphic_Perseguidora::SCENE_PATH, "Perseguidora")};
    return stage;
}

}  // namespace

void ModelTester::_ready() {
    eng::Window* root = get_tree()->get_root();
    root->set_content_scale_size(CONTENT_SIZE);
    root->set_content_scale_mode(eng::Window::ContentScaleMode::Viewport);
    eng::OptionButton* models = modelSelectButton.get();
    if (models) {
        models->clear();
        // A null entry still gets a row, with an empty name, so that row i keeps standing for
        // `modelInfos[i]`.
        for (std::size_t i = 0; i < modelInfos.size(); ++i)
            models->add_item(modelInfos[i] ? modelInfos[i]->name : std::string(), int(i));
        models->item_selected.connect(this, &ModelTester::on_model_selected);
    }
    if (eng::OptionButton* animations = animationSelectButton.get())
        animations->item_selected.connect(this, &ModelTester::on_animation_selected);
    // A missing child, or one that is not a button, just skips the connection. The handler is a
    // plain function that cannot await, so it starts the coroutine and returns.
    if (auto* screenshot = dynamic_cast<eng::Button*>(find_child("Screenshot")))
        screenshot->pressed.connect(this, [this] { eng::start(takeScreenshot()); });
    if (modelInfos.empty()) {
        LogUtils::log_warning("[MODEL TESTER] No models to show");
        return;
    }
    if (models) models->select(0);
    // Called directly, so the first model is shown even when there is no option list to select it
    // in.
    on_model_selected(0);
}

void ModelTester::on_model_selected(int index) {
    eng::Node3D* container = parentContainer.get();
    // The order of the tests matters: the index is checked before it is used, and the entry before
    // its scene is read. A failure leaves the shown model, its player and the animation options as
    // they were.
    if (index < 0 || index >= int(modelInfos.size()) || !modelInfos[std::size_t(index)] ||
        !modelInfos[std::size_t(index)]->scene || !container) {
        LogUtils::log_warning("[MODEL TESTER] No model to show at " + std::to_string(index));
        return;
    }
    // The old model is only queued for deletion, but `_model` moves to the new one at once, so
    // `get_model` does not return the outgoing model after this call.
    if (eng::Node* shown = _model.get()) shown->queue_free();
    _model = container->add_child(modelInfos[std::size_t(index)]->scene->instantiate());
    // Reset first, so that a model without a player does not keep the previous model's. Only
    // direct children are searched, and among several players the last one wins.
    _player = nullptr;
    if (eng::Node* shown = _model.get())
        for (eng::Node* child : shown->get_children())
            if (auto* player = dynamic_cast<eng::AnimationPlayer*>(child)) _player = player;

    eng::OptionButton* animations = animationSelectButton.get();
    if (!animations) return;
    animations->clear();
    eng::AnimationPlayer* player = _player.get();
    const std::vector<std::string> names = player ? player->get_animation_list() : std::vector<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) animations->add_item(names[i], int(i));
    // Without a player the list is empty and locked; it is unlocked again by the next model that
    // has one.
    animations->set_disabled(!player);
}

void ModelTester::on_animation_selected(int index) {
    eng::AnimationPlayer* player = _player.get();
    if (!_model.get() || !player) return;
    // The list is read again in the same order that filled the options, so the option index finds
    // the same name.
    const std::vector<std::string> names = player->get_animation_list();
    if (index < 0 || index >= int(names.size())) {
        LogUtils::log_warning("[MODEL TESTER] No animation at " + std::to_string(index));
        return;
    }
    player->play(names[std::size_t(index)]);
}

eng::Coro<> ModelTester::takeScreenshot() {
    eng::RenderService& render = eng::RenderService::of(*get_tree());
    // Waits for the next frame and then for the end of a drawing pass, so the image is taken from
    // a finished picture.
    co_await eng::next_frame();
    co_await get_tree()->frame_post_draw;
    const std::string path = eng::ProjectSettings::globalize_path(SCREENSHOT_PATH);
    // Cuts at the last slash, so "/data/shots/a.png" gives "/data/shots". The folder is made first
    // because the image is written into it.
    const std::string folder = path.substr(0, path.rfind('/'));
    if (eng::DirAccess::make_dir_recursive(folder) != eng::Error::Ok) co_return;
    if (render.get_viewport_image(nullptr)->save_png(path))
        eng::print("[MODEL TESTER] Screenshot saved to: " + path);
    else
        eng::push_error("[MODEL TESTER] Screenshot could not be saved to: " + path);
}

namespace {
// Being a namespace-scope object, it hands the path and the builder over during static
// initialization. It stands below BACKGROUND, which is therefore initialized before it.
const eng::SceneRegistration registration{ModelTester::SCENE_PATH, build_scene};
}  // namespace
