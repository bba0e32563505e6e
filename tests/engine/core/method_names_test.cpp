#include "engine/core/method_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/node_3d.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

// Spawn markers as a weapon level walks them: some offer a shot of their own or want to hear of each shot,
// found through method names the weapon holds in its fields.
class Marker : public Clones<Marker, Node3D> {};
class SpecificMarker : public Clones<SpecificMarker, Marker> {
public:
    int projectile = 7;
    std::vector<int> told;
    int get_projectile() const { return projectile; }
    void instantiated_here(int shot) { told.push_back(shot); }
};
inline constexpr Method<SpecificMarker, int()> get_projectile{
    [](SpecificMarker& m) { return m.get_projectile(); }, "get_projectile"};
inline constexpr Method<SpecificMarker, void(int)> instantiated_here{
    [](SpecificMarker& m, int shot) { m.instantiated_here(shot); }, "instantiated_here"};
const MethodNames<get_projectile, instantiated_here> specific_marker_method_names;

// What a weapon level does with one marker: the shot it spawns there, told to the marker if it listens.
int spawn_at(Marker& marker, const std::string& get_projectile_method,
             const std::string& instantiated_here_method) {
    Callable<int()> own = find_method<int()>(marker, get_projectile_method);
    const int shot = own.is_null() ? 1 : own.call();
    if (Callable<void(int)> tell = find_method<void(int)>(marker, instantiated_here_method); !tell.is_null())
        tell.call(shot);
    return shot;
}

}  // namespace

TEST(MethodNames, MethodsNamedInFieldsAreCalledWhereTheyExist) {
    LogCapture log;
    Marker plain;
    SpecificMarker specific;
    EXPECT_FALSE(has_method(plain, "get_projectile"));
    EXPECT_TRUE(has_method(specific, "get_projectile"));
    EXPECT_EQ(spawn_at(plain, "get_projectile", "instantiated_here"), 1);
    EXPECT_EQ(spawn_at(specific, "get_projectile", "instantiated_here"), 7);
    EXPECT_EQ(spawn_at(specific, "get_other_projectile", "instantiated_here"), 1);
    EXPECT_EQ(specific.told, (std::vector<int>{7, 1}));
    EXPECT_TRUE(log.problems.empty());
}

TEST(MethodNames, AnotherSignatureIsOneErrorAndNoCall) {
    LogCapture log;
    SpecificMarker specific;
    EXPECT_TRUE(find_method<float()>(specific, "get_projectile").is_null());
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(
        log.problems[0],
        "[Method] (anonymous namespace)::SpecificMarker's method 'get_projectile' is int (), not float ()");
}

TEST(MethodNames, TheFoundCallableDiesWithItsObject) {
    auto specific = std::make_unique<SpecificMarker>();
    Callable<int()> own = find_method<int()>(*specific, "get_projectile");
    EXPECT_TRUE(own.is_valid());
    EXPECT_EQ(own.get_method(), "get_projectile");
    EXPECT_EQ(own.get_object(), specific.get());
    specific.reset();
    EXPECT_FALSE(own.is_valid());
    LogCapture log;
    EXPECT_EQ(own.call(), 0);
    EXPECT_EQ(log.problems.size(), 1u);
}
