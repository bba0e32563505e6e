/*
 * Registers a scene with one dependency and checks how long that dependency stays cached, and that
 * a second registration of the path changes nothing. Marked carries a number through the factory,
 * so an instance tells which registration built it. The tests share the namespace-scope
 * registrations, so they rely on these still being in place when they run.
 */
#include "engine/scene/scene_registration.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

struct Part : ResourceClones<Part> {};

class Marked : public Clones<Marked, Node> {
public:
    explicit Marked(int mark = 0) : mark(mark) {}
    int mark;
};

std::unique_ptr<Node> make_marked(int mark) {
    auto root = std::make_unique<Marked>(mark);
    root->add_new<Node>("Child");
    return root;
}

const ResourceRegistration part{"res://tests/registration/part", [] { return std::make_shared<Part>(); }};
const SceneRegistration first{
    "res://tests/registration/scene", [] { return make_marked(1); }, {"res://tests/registration/part"}};

}  // namespace

TEST(SceneRegistration, TheSceneHoldsItsDependenciesWhileItLives) {
    ASSERT_TRUE(first.is_registered());
    auto scene = load<PackedScene>("res://tests/registration/scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(ResourceLoader::has_cached("res://tests/registration/part"));
    std::unique_ptr<Node> instance = scene->instantiate();
    EXPECT_EQ(instance->get_scene_file_path(), "res://tests/registration/scene");
    EXPECT_EQ(instance->get_node("Child")->get_owner(), instance.get());
    // This drops the test's only reference to the scene. The instance is still alive at this
    // point, yet the part leaves the cache: the packed scene holds dependencies, its instances do
    // not.
    scene.reset();
    EXPECT_FALSE(ResourceLoader::has_cached("res://tests/registration/part"));
}

TEST(SceneRegistration, ASecondRegistrationOfAPathIsRefusedAndTheFirstStays) {
    LogCapture log;
    // A local registration is made when the test reaches it, long after the one at namespace
    // scope, so the order of the two is certain.
    const SceneRegistration second{"res://tests/registration/scene", [] { return make_marked(2); }};
    EXPECT_FALSE(second.is_registered());
    EXPECT_EQ(log.count("Resource path registered twice: res://tests/registration/scene"), 1);
    auto scene = load<PackedScene>("res://tests/registration/scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->instantiate_as<Marked>()->mark, 1);
}
