/*
 * Tests float and integer rectangles, which are stored as a position and a size. The shared RECT
 * spans x from 10 to 40 and y from 20 to 60, and expected results can be read off those edges. The
 * start edges belong to a rectangle and the end edges do not, a rule that also decides overlap and
 * how integer rectangles grow.
 */
#include "engine/math/rect2.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

const Rect2 RECT(10, 20, 30, 40);

TEST(Rect2, HasPointIncludesTheStartAndExcludesTheEnd) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The point (39.9, 59.9) is just inside the far corner, while x = 40 and y = 60 already lie
    // outside.
    const Case cases[] = {{{10, 20}, true},  {{39.9f, 59.9f}, true}, {{40, 30}, false},
                          {{20, 60}, false}, {{9.9f, 30}, false},    {{25, 40}, true}};
    for (const Case& c : cases) EXPECT_EQ(RECT.has_point(c.point), c.inside) << c.point;
    EXPECT_TRUE(Rect2i(0, 0, 4, 4).has_point({3, 3}));
    EXPECT_FALSE(Rect2i(0, 0, 4, 4).has_point({4, 0}));
}

TEST(Rect2, OverlapAndIntersection) {
    struct Case {
        Rect2 other;
        bool intersects, encloses;
        Rect2 intersection;
    };
    // The second row shares x from 30 to 40 and y from 50 to 60, hence a 10 by 10 overlap.
    // Rectangles without overlap return a default one. The last row surrounds RECT, so the overlap
    // is RECT itself, but RECT does not enclose it.
    const Case cases[] = {
        {Rect2(20, 30, 5, 5), true, true, Rect2(20, 30, 5, 5)},
        {Rect2(30, 50, 20, 20), true, false, Rect2(30, 50, 10, 10)},
        {Rect2(40, 20, 5, 5), false, false, Rect2()},  // touching the right edge
        {Rect2(0, 0, 5, 5), false, false, Rect2()},
        {Rect2(0, 0, 100, 100), true, false, RECT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RECT.intersects(c.other), c.intersects) << c.other;
        EXPECT_EQ(RECT.encloses(c.other), c.encloses) << c.other;
        EXPECT_EQ(RECT.intersection(c.other), c.intersection) << c.other;
    }
    EXPECT_EQ(Rect2i(0, 0, 10, 10).intersection(Rect2i(5, -5, 10, 10)), Rect2i(5, 0, 5, 5));
}

TEST(Rect2, GrowMergeExpandAndAbs) {
    EXPECT_EQ(RECT.grow(5), Rect2(5, 15, 40, 50));
    // The amounts apply to left, top, right and bottom in that order: the start moves to (9, 18)
    // and the size grows to 30 + 1 + 3 and 40 + 2 + 4.
    EXPECT_EQ(RECT.grow_individual(1, 2, 3, 4), Rect2(9, 18, 34, 46));
    EXPECT_EQ(RECT.merge(Rect2(0, 50, 5, 20)), Rect2(0, 20, 40, 50));
    EXPECT_EQ(RECT.expand({50, 0}), Rect2(10, 0, 40, 60));
    // A negative size means the rectangle extends backwards, so the start moves to 10 - 4 and 10 -
    // 6 while the covered area stays the same.
    EXPECT_EQ(Rect2(10, 10, -4, -6).abs(), Rect2(6, 4, 4, 6));
    EXPECT_FLOAT_EQ(RECT.get_area(), 1200.0f);
    EXPECT_EQ(RECT.get_center(), Vector2(25, 40));
    EXPECT_EQ(RECT.end(), Vector2(40, 60));
    // An integer rectangle grows to hold the whole cell of the point.
    const Rect2i cells = Rect2i(0, 0, 2, 2).expand({4, 1});
    // The end is exclusive, so including column 4 needs a width of 5. Row 1 was already covered
    // and the height stays 2.
    EXPECT_EQ(cells, Rect2i(0, 0, 5, 2));
    EXPECT_TRUE(cells.has_point({4, 1}));
    EXPECT_EQ(Rect2i(2, 2, -2, 3).abs(), Rect2i(0, 2, 2, 3));
}

}  // namespace
}  // namespace eng
