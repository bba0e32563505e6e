/*
 * Checks that a property handle reads and writes through its own getter and setter, and that a
 * move, which bundles a target, a handle and two end values, writes through that same setter.
 * Handles built from lambdas and from function pointers go through one loop, and a text property
 * covers values without interpolation.
 */
#include "engine/core/property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace eng;

namespace {

struct Mover : Object {
    Vector3 position;
    // Counts setter runs, so a move that wrote position directly would leave this at 0.
    int writes = 0;
    std::string label;
};

void write_position(Mover& m, const Vector3& v) {
    m.position = v;
    ++m.writes;
}

constexpr Property<Mover, Vector3> from_lambdas{[](const Mover& m) { return m.position; },
                                                [](Mover& m, const Vector3& v) { write_position(m, v); },
                                                "position"};
// The unary plus turns the lambda into a plain function pointer, so this handle takes a pointer
// for each side.
constexpr Property<Mover, Vector3> from_pointers{+[](const Mover& m) { return m.position; }, &write_position,
                                                 "position"};
constexpr Property<Mover, std::string> label{[](const Mover& m) { return m.label; },
                                             [](Mover& m, const std::string& v) { m.label = v; }, "label"};

}  // namespace

// A tween's write goes through the handle's own setter, whichever way the handle was built, lands on the
// value the plain interpolation gives, and writes nothing once the target is gone.
TEST(Property, WriteMoveWritesTheInterpolationThroughTheSetter) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(5, -2, 7);
    for (const Property<Mover, Vector3>* handle : {&from_lambdas, &from_pointers}) {
        auto m = std::make_unique<Mover>();
        const PropertyMove<Mover, Vector3> move{m.get(), *handle, a, b};
        ASSERT_NE(handle->write_move, nullptr);
        EXPECT_TRUE(handle->write_move(&move, 0.25));
        EXPECT_EQ(m->position, interpolate_value(a, b, 0.25));
        EXPECT_EQ(m->writes, 1);
        // The move still refers to the freed Mover, so the next write must notice that and return
        // false.
        m.reset();
        EXPECT_FALSE(handle->write_move(&move, 0.5));
    }
}

TEST(Property, ValuesThatDoNotInterpolateHaveNoMoveWrite) {
    EXPECT_EQ(label.write_move, nullptr);
    Mover m;
    label.set(m, "moved");
    EXPECT_EQ(label.get(m), "moved");
}
