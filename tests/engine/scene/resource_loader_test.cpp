/*
 * Loads resources by path through factories registered at namespace scope, which run before the
 * tests start. Blob is a plain resource with a value to recognise it by, and the scene names two
 * more Blobs as dependencies. The threaded test follows the order a caller needs: request, poll
 * the status once per frame until it leaves InProgress, then take the result and instantiate it.
 */
#include "engine/scene/resource_loader.h"

#include <gtest/gtest.h>

#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

struct Blob : ResourceClones<Blob> {
    int value = 0;
};

class SceneRoot : public Clones<SceneRoot, Node> {};

// The value 7 differs from the member's default of 0, so a test can tell this factory's Blob from
// a default-made one.
std::shared_ptr<Resource> make_blob() {
    auto b = std::make_shared<Blob>();
    b->value = 7;
    return b;
}

std::unique_ptr<Node> make_scene() {
    auto root = std::make_unique<SceneRoot>();
    root->add_new<Node>("child");
    return root;
}

const ResourceRegistration blob{"res://tests/loader/blob", make_blob};
const ResourceRegistration dep_a{"res://tests/loader/dep_a", [] { return std::make_shared<Blob>(); }};
const ResourceRegistration dep_b{"res://tests/loader/dep_b", [] { return std::make_shared<Blob>(); }};
const SceneRegistration scene{
    "res://tests/loader/scene", make_scene, {"res://tests/loader/dep_a", "res://tests/loader/dep_b"}};

}  // namespace

TEST(ResourceLoader, SamePathGivesTheSameResourceWhileHeld) {
    ASSERT_TRUE(blob.is_registered());
    auto a = load<Blob>("res://tests/loader/blob");
    auto b = load<Blob>("res://tests/loader/blob");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(a->get_path(), "res://tests/loader/blob");
    EXPECT_EQ(a->get_id_from_path(), "blob");
    // A duplicate carries the value over but has an empty path, so it does not pass for the
    // resource registered there.
    auto copy = std::dynamic_pointer_cast<Blob>(a->duplicate());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->value, 7);
    EXPECT_EQ(copy->get_path(), "");
}

TEST(ResourceLoader, UnknownPathsAndWrongTypesGiveNull) {
    EXPECT_EQ(ResourceLoader::load("res://tests/loader/missing"), nullptr);
    // The path exists but yields a Blob, so the typed load gives null instead of a wrongly cast
    // pointer.
    EXPECT_EQ(load<PackedScene>("res://tests/loader/blob"), nullptr);
    EXPECT_FALSE(ResourceLoader::load_threaded_request("res://tests/loader/missing"));
}

TEST(ResourceLoader, ThreadedLoadReportsProgressEndsAtOneAndInstantiatesOnTheMainThread) {
    SceneTree tree;
    const std::string path = "res://tests/loader/scene";
    ASSERT_TRUE(ResourceLoader::load_threaded_request(path));
    // Starts below last, so the first comparison in the loop fails if the status call leaves
    // progress unwritten.
    float progress = -1;
    float last = 0;
    ResourceLoader::ThreadLoadStatus status;
    // Polled once per frame, as the level manager does.
    while ((status = ResourceLoader::load_threaded_get_status(path, &progress)) ==
           ResourceLoader::ThreadLoadStatus::InProgress) {
        EXPECT_GE(progress, last);
        last = progress;
        tree.step(1.0 / 60);
    }
    EXPECT_EQ(status, ResourceLoader::ThreadLoadStatus::Loaded);
    EXPECT_FLOAT_EQ(progress, 1.0f);
    auto scene = std::dynamic_pointer_cast<PackedScene>(ResourceLoader::load_threaded_get(path));
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(ResourceLoader::has_cached("res://tests/loader/dep_a"));
    std::unique_ptr<Node> instance = scene->instantiate();
    EXPECT_EQ(instance->get_scene_file_path(), path);
    EXPECT_EQ(instance->get_child(0)->get_owner(), instance.get());
    tree.get_root()->add_child_node(std::move(instance));
    // Taking the result ended the request, so the path no longer has a status to report.
    EXPECT_EQ(ResourceLoader::load_threaded_get_status(path),
              ResourceLoader::ThreadLoadStatus::InvalidResource);
}
