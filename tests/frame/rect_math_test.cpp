// The in-place rectangle helpers give what the platform's IntersectRect and
// OffsetRect give (user32's on Windows): the result, and the rectangle written.
#include "frame/rect_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::string Text(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct RectPair {
  const char* name;
  RECT a;
  RECT b;
};

const RectPair kPairs[] = {
    {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}},
    {"inside", {0, 0, 100, 50}, {10, 10, 20, 20}},
    {"equal", {3, 4, 5, 6}, {3, 4, 5, 6}},
    {"edges touch", {0, 0, 10, 10}, {10, 0, 20, 10}},
    {"corners touch", {0, 0, 10, 10}, {10, 10, 20, 20}},
    {"apart", {0, 0, 10, 10}, {30, 30, 40, 40}},
    {"first empty", {5, 5, 5, 20}, {0, 0, 10, 10}},
    {"second empty", {0, 0, 10, 10}, {2, 8, 9, 8}},
    {"inverted", {10, 10, 0, 0}, {0, 0, 10, 10}},
    {"a line of overlap", {0, 0, 10, 10}, {9, -5, 30, 1}},
    {"negative", {-50, -40, -10, -5}, {-20, -30, 0, 0}},
    {"int range", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {-1, -1, 1, 1}},
};

TEST(RectMath, IntersectIsIntersectRect) {
  for (const RectPair& p : kPairs) {
    SCOPED_TRACE(p.name);
    RECT expected = {-7, -7, -7, -7};
    RECT got = {-7, -7, -7, -7};
    const BOOL expectedResult = IntersectRect(&expected, &p.a, &p.b);
    EXPECT_EQ(rect_math::Intersect(&got, p.a, p.b), expectedResult != FALSE);
    EXPECT_TRUE(Same(got, expected)) << "got " << Text(got) << ", IntersectRect " << Text(expected);
    EXPECT_EQ(rect_math::IsEmpty(p.a), IsRectEmpty(&p.a) != FALSE);
  }
}

TEST(RectMath, OffsetIsOffsetRectAndWrapsLikeIt) {
  struct Move {
    int dx;
    int dy;
  };
  const Move moves[] = {{0, 0}, {5, -3}, {-100, 100}, {INT_MAX, 1}, {INT_MIN, INT_MIN}};
  for (const RectPair& p : kPairs)
    for (const Move& m : moves) {
      SCOPED_TRACE(std::string(p.name) + " by " + std::to_string(m.dx) + ", " +
                   std::to_string(m.dy));
      RECT expected = p.a;
      OffsetRect(&expected, m.dx, m.dy);
      const RECT got = rect_math::Offset(p.a, m.dx, m.dy);
      EXPECT_TRUE(Same(got, expected)) << "got " << Text(got) << ", OffsetRect " << Text(expected);
    }
}

}  // namespace
