#include "engine/core/property.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

struct Mover {
    Vector3 position;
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
constexpr Property<Mover, Vector3> from_pointers{+[](const Mover& m) { return m.position; }, &write_position,
                                                 "position"};
constexpr Property<Mover, std::string> label{[](const Mover& m) { return m.label; },
                                             [](Mover& m, const std::string& v) { m.label = v; }, "label"};

}  // namespace

// A tween's write goes through the handle's own setter, whichever way the handle was built, and lands on
// the value the plain interpolation gives.
TEST(Property, SetInterpolatedWritesTheInterpolationThroughTheSetter) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(5, -2, 7);
    for (const Property<Mover, Vector3>* handle : {&from_lambdas, &from_pointers}) {
        Mover m;
        ASSERT_NE(handle->set_interpolated, nullptr);
        handle->set_interpolated(*handle, m, a, b, 0.25);
        EXPECT_EQ(m.position, interpolate_value(a, b, 0.25));
        EXPECT_EQ(m.writes, 1);
    }
}

TEST(Property, ValuesThatDoNotInterpolateHaveNoInterpolatedWrite) {
    EXPECT_EQ(label.set_interpolated, nullptr);
    Mover m;
    label.set(m, "moved");
    EXPECT_EQ(label.get(m), "moved");
}
