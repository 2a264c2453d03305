// The inline rectangle helpers of the paint and per-frame paths give the platform's own answers:
// every pair of a set of rectangles (ordinary, touching, nested, empty,
// inverted, at the integer limits) through both, and moves that wrap.
#include <gtest/gtest.h>

#include <climits>

#include "frame/rect_math.h"
#include "rect_compare.h"

namespace zelvo_test {
namespace {

// Checks the rectangle and span helpers against a second source: IntersectRect, IsRectEmpty and
// OffsetRect for rectangles, a plain loop for rows of spans. The rectangle tests share one array,
// paired with itself where two are needed, so a rectangle added to it meets the others in both
// orders. The span test has its own table, because it works on a start, a step, a count and a size
// between two limits.
constexpr RECT kPaintRects[] = {
    {0, 0, 10, 10},
    {5, 5, 15, 15},
    {10, 0, 20, 10},
    {0, 10, 10, 20},
    {2, 3, 4, 5},
    {-20, -20, -5, -5},
    {-10, -30, 0, -8},
    {5, 5, 5, 10},
    {10, 10, 0, 0},
    {3, 7, 3, 7},
    {0, 0, 0, 0},
    {-1, -1, 1, 1},
    {LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX},
    {LONG_MAX - 1, 0, LONG_MAX, 1},
    {LONG_MIN, LONG_MIN, LONG_MIN + 1, LONG_MIN + 1},
    {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN},
    {9, 9, 11, 11},
    {0, 5, 10, 6},
};

TEST(RectMathTest, EveryPairIntersectsAsTheIntersectRectHelper) {
  for (const RECT& a : kPaintRects) {
    for (const RECT& b : kPaintRects) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      // Both results start from the same odd values, so the comparison also shows a helper that
      // leaves its output alone where the platform call writes it, or the reverse.
      RECT expected = {111, 222, 333, 444};
      RECT actual = expected;
      const BOOL expectedResult = IntersectRect(&expected, &a, &b);
      EXPECT_EQ(IntersectRects(&actual, a, b), expectedResult != FALSE);
      EXPECT_EQ(actual, expected);
    }
  }
}

// Checks one direction only: MayOverlap may accept a pair that has no overlap, but must not refuse
// one that has. The count keeps a version that accepts everything from passing.
TEST(RectMathTest, OnlyPairsThatMayOverlapHaveAnOverlap) {
  int refused = 0;
  for (const RECT& a : kPaintRects) {
    for (const RECT& b : kPaintRects) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      RECT overlap;
      if (IntersectRect(&overlap, &a, &b)) {
        EXPECT_TRUE(MayOverlap(a, b));
      }
      if (!MayOverlap(a, b)) ++refused;
    }
  }
  EXPECT_GT(refused, 0) << "the quick test refuses no pair of the set";
}

TEST(RectMathTest, TheResultMayReplaceASource) {
  for (const RECT& a : kPaintRects) {
    for (const RECT& b : kPaintRects) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      RECT expected = a;
      IntersectRect(&expected, &expected, &b);
      RECT actual = a;
      // The source is a reference to the result, so a helper that stored a new edge before it had
      // finished reading the old ones would differ here.
      IntersectRects(&actual, actual, b);
      EXPECT_EQ(actual, expected);
    }
  }
}

TEST(RectMathTest, EmptinessIsTheIsRectEmptyHelpers) {
  for (const RECT& r : kPaintRects) {
    SCOPED_TRACE(testing::Message() << r);
    EXPECT_EQ(RectIsEmpty(r), IsRectEmpty(&r) != FALSE);
  }
}

TEST(RectMathTest, MovesWrapAsTheOffsetRectHelper) {
  // The last three moves pass the integer limits. With 32-bit coordinates, a right edge of 10
  // moved by INT_MAX wraps to INT_MIN + 9.
  const int kPaintMoves[][2] = {{0, 0},       {3, -4},       {-7, 9},
                                {INT_MAX, 1}, {INT_MIN, -1}, {1, INT_MIN}};
  for (const RECT& r : kPaintRects) {
    for (const auto& move : kPaintMoves) {
      SCOPED_TRACE(testing::Message() << r << " by " << move[0] << ", " << move[1]);
      RECT expected = r;
      OffsetRect(&expected, move[0], move[1]);
      EXPECT_EQ(OffsetRectBy(r, move[0], move[1]), expected);
    }
  }
}

// Span i covers first + i * step up to, but not including, that start plus size. A negative step
// runs the row backwards, and high is exclusive too.
struct SpanCase {
  int first;
  int step;
  int count;
  int size;
  LONG low;
  LONG high;
};

// Each span of the row checked one by one, as the drawers would clip it.
bool EverySpanInside(const SpanCase& c) {
  // A row with no spans, or with spans of no width, counts as not inside, although the loop would
  // find nothing out of bounds.
  if (c.size <= 0 || c.count <= 0) return false;
  // The 64-bit index makes the product 64-bit as well: a step of INT_MAX at i = 2 gives
  // 4294967294, which an int cannot hold.
  for (long long i = 0; i < c.count; ++i) {
    const long long start = c.first + i * c.step;
    if (start < c.low || start + c.size > c.high) return false;
  }
  return true;
}

TEST(RectMathTest, ARowIsInsideExactlyWhenEachOfItsSpansIs) {
  // The first row starts at 10, 30, 50, 70 and 90 and ends at 90 + 15 = 105, so it fits 10 to 105
  // and fails once high is 104 or low is 11. The rows from 90 with step -20 cover the same spans
  // in reverse.
  const SpanCase cases[] = {
      {10, 20, 5, 15, 10, 105},
      {10, 20, 5, 15, 10, 104},
      {10, 20, 5, 15, 11, 105},
      {90, -20, 5, 15, 10, 105},
      {90, -20, 5, 15, 11, 105},
      {90, -20, 5, 15, 10, 104},
      {0, 0, 1, 10, 0, 10},
      {0, 0, 1, 10, 0, 9},
      {0, 5, 0, 10, 0, 100},
      {0, 5, 3, 0, 0, 100},
      {0, 5, 3, -4, 0, 100},
      {5, 1, 1, 1, 5, 6},
      {5, 1, 1, 1, 6, 5},
      {0, -3, 4, 2, -9, 2},
      {0, -3, 4, 2, -8, 2},
      {INT_MAX - 10, 1, 5, 5, 0, LONG_MAX},
      {INT_MAX - 10, 1, 5, 11, 0, LONG_MAX},
      {INT_MIN + 10, -1, 5, 3, LONG_MIN, 0},
      {INT_MIN + 2, -1, 5, 3, LONG_MIN, 0},
      {0, INT_MAX, 3, 1, LONG_MIN, LONG_MAX},
      {0, INT_MIN, 2, 1, LONG_MIN, LONG_MAX},
      {0, INT_MIN, 3, 1, LONG_MIN, LONG_MAX},
      {-5, 1000000, 3000, 10, -5, LONG_MAX},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "first " << c.first << ", step " << c.step << ", count " << c.count << ", size "
                 << c.size << ", within [" << c.low << ", " << c.high << ")");
    EXPECT_EQ(SpansInside(c.first, c.step, c.count, c.size, c.low, c.high), EverySpanInside(c));
  }
}

}  // namespace
}  // namespace zelvo_test
