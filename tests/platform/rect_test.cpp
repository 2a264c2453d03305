// The user32 rectangle helpers, NULL arguments included (Wine's rules, which the
// Linux layer follows; the module itself never passes NULL).
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "zwin/win32.h"

// In the global namespace, beside RECT, so that GoogleTest finds them.
bool operator==(const RECT& a, const RECT& b) {
  // Two empty rectangles at different places are unequal here. The checks compare through this
  // operator and not through EqualRect, which is itself under test.
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace zelvo_test {
namespace {

// What IntersectRect and UnionRect must write when the result is empty.
constexpr RECT kZero{0, 0, 0, 0};
// Put into a destination before a call. It matches no expected result, so it shows whether the
// function wrote anything.
constexpr RECT kSentinel{111, 222, 333, 444};

std::string Describe(const std::optional<RECT>& r) {
  if (!r) return "NULL";
  std::ostringstream out;
  out << *r;
  return out.str();
}

// The pointer leads into the optional passed in, so that object must outlive its use; a temporary
// would leave it dangling.
const RECT* PointerTo(const std::optional<RECT>& r) { return r ? &*r : nullptr; }

// An absent a or b stands for a NULL argument. The expected rectangle is checked even when the
// result is FALSE.
struct BinaryCase {
  std::optional<RECT> a;
  std::optional<RECT> b;
  BOOL result;
  RECT expected;
};

// The result takes the larger left and top and the smaller right and bottom. For {-20,-20,-5,-5}
// and {-10,-30,0,-8} that is {-10,-20,-5,-8}. Rectangles touching at x = 10 would give left 10 and
// right 10, which is empty, so the answer is FALSE and the destination is zeroed.
TEST(RectTest, IntersectRect) {
  const BinaryCase cases[] = {
      {RECT{0, 0, 10, 10}, RECT{5, 5, 15, 15}, TRUE, {5, 5, 10, 10}},
      {RECT{5, 5, 15, 15}, RECT{0, 0, 10, 10}, TRUE, {5, 5, 10, 10}},
      {RECT{0, 0, 10, 10}, RECT{2, 3, 4, 5}, TRUE, {2, 3, 4, 5}},
      {RECT{-20, -20, -5, -5}, RECT{-10, -30, 0, -8}, TRUE, {-10, -20, -5, -8}},
      {RECT{0, 0, 10, 10}, RECT{10, 0, 20, 10}, FALSE, kZero},  // touching edges
      {RECT{0, 0, 10, 10}, RECT{0, 10, 10, 20}, FALSE, kZero},
      {RECT{0, 0, 10, 10}, RECT{20, 20, 30, 30}, FALSE, kZero},
      {RECT{5, 5, 5, 10}, RECT{0, 0, 10, 10}, FALSE, kZero},   // empty input
      {RECT{0, 0, 10, 10}, RECT{10, 10, 0, 0}, FALSE, kZero},  // inverted input
  };
  for (const BinaryCase& c : cases) {
    SCOPED_TRACE(Describe(c.a) + " and " + Describe(c.b));
    RECT out = kSentinel;
    EXPECT_EQ(c.result, IntersectRect(&out, PointerTo(c.a), PointerTo(c.b)));
    EXPECT_EQ(c.expected, out);
  }
}

// A NULL source is not treated like an empty one: the call fails before writing, so the
// destination is not even zeroed.
TEST(RectTest, IntersectRectWithNullLeavesTheDestination) {
  const RECT r{0, 0, 10, 10};
  const std::optional<RECT> cases[][2] = {
      {std::nullopt, r}, {r, std::nullopt}, {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c[0]) + " and " + Describe(c[1]));
    RECT out = kSentinel;
    EXPECT_EQ(FALSE, IntersectRect(&out, PointerTo(c[0]), PointerTo(c[1])));
    EXPECT_EQ(kSentinel, out);
  }
  EXPECT_EQ(FALSE, IntersectRect(nullptr, &r, &r));
}

// An empty rectangle is skipped, not merged: {1,1,1,9} with {5,5,20,15} gives {5,5,20,15}, where
// plain minima would give {1,1,20,15}. Unlike in IntersectRect, a NULL source does not stop the
// write, and two of them still zero the destination.
TEST(RectTest, UnionRect) {
  const BinaryCase cases[] = {
      {RECT{0, 0, 10, 10}, RECT{5, 5, 20, 15}, TRUE, {0, 0, 20, 15}},
      {RECT{-5, 2, 0, 3}, RECT{10, -4, 11, 0}, TRUE, {-5, -4, 11, 3}},
      {RECT{0, 0, 0, 0}, RECT{5, 5, 20, 15}, TRUE, {5, 5, 20, 15}},  // empty ignored
      {RECT{5, 5, 20, 15}, RECT{1, 1, 1, 9}, TRUE, {5, 5, 20, 15}},
      {RECT{9, 9, 1, 1}, RECT{2, 2, 3, 3}, TRUE, {2, 2, 3, 3}},  // inverted is empty
      {RECT{1, 1, 1, 9}, RECT{4, 4, 4, 4}, FALSE, kZero},        // both empty
      {std::nullopt, RECT{2, 2, 3, 3}, TRUE, {2, 2, 3, 3}},      // NULL counts as empty
      {RECT{2, 2, 3, 3}, std::nullopt, TRUE, {2, 2, 3, 3}},
      {std::nullopt, std::nullopt, FALSE, kZero},
  };
  for (const BinaryCase& c : cases) {
    SCOPED_TRACE(Describe(c.a) + " and " + Describe(c.b));
    RECT out = kSentinel;
    EXPECT_EQ(c.result, UnionRect(&out, PointerTo(c.a), PointerTo(c.b)));
    EXPECT_EQ(c.expected, out);
  }
  const RECT r{0, 0, 1, 1};
  EXPECT_EQ(FALSE, UnionRect(nullptr, &r, &r));
}

// The sources must be read before the destination is written. Zeroing it first would make the
// intersection empty and would turn the union into {5,5,15,15}.
TEST(RectTest, DestinationMayBeASource) {
  RECT a{0, 0, 10, 10};
  const RECT b{5, 5, 15, 15};
  EXPECT_EQ(TRUE, IntersectRect(&a, &a, &b));
  // The extra parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ((RECT{5, 5, 10, 10}), a);

  RECT c{0, 0, 10, 10};
  EXPECT_EQ(TRUE, UnionRect(&c, &b, &c));
  EXPECT_EQ((RECT{0, 0, 15, 15}), c);
}

// Empty means right <= left or bottom <= top. The edges have to be compared directly: for INT_MIN
// to INT_MAX, a width computed in 32 bits would wrap to -1 and look empty.
TEST(RectTest, IsRectEmpty) {
  struct Case {
    std::optional<RECT> r;
    BOOL empty;
  };
  const Case cases[] = {
      {RECT{0, 0, 0, 0}, TRUE},      {RECT{0, 0, 1, 1}, FALSE},
      {RECT{0, 0, 10, 0}, TRUE},     {RECT{0, 0, 0, 10}, TRUE},
      {RECT{10, 0, 0, 10}, TRUE},    {RECT{0, 10, 10, 0}, TRUE},
      {RECT{-5, -5, -4, -4}, FALSE}, {RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, FALSE},
      {std::nullopt, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.r));
    EXPECT_EQ(c.empty, IsRectEmpty(PointerTo(c.r)));
  }
}

// Right and bottom lie outside, so a width of 10 from 0 covers 0 to 9. It follows that {5,5,5,5}
// does not contain its own corner, and an inverted rectangle contains no point.
TEST(RectTest, PtInRectIncludesLeftAndTopOnly) {
  struct Case {
    std::optional<RECT> r;
    POINT pt;
    BOOL inside;
  };
  const RECT r{0, 0, 10, 10};
  const Case cases[] = {
      {r, {0, 0}, TRUE},
      {r, {9, 9}, TRUE},
      {r, {5, 0}, TRUE},
      {r, {10, 5}, FALSE},
      {r, {5, 10}, FALSE},
      {r, {-1, 5}, FALSE},
      {r, {5, -1}, FALSE},
      {r, {10, 10}, FALSE},
      {RECT{5, 5, 5, 5}, {5, 5}, FALSE},
      {RECT{10, 10, 0, 0}, {5, 5}, FALSE},
      {std::nullopt, {0, 0}, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.r) + " point (" + std::to_string(c.pt.x) + "," +
                 std::to_string(c.pt.y) + ")");
    EXPECT_EQ(c.inside, PtInRect(PointerTo(c.r), c.pt));
  }
}

struct MoveCase {
  RECT r;
  int dx;
  int dy;
  RECT expected;
};

// Left and top lose the amount while right and bottom gain it: -6 on {0,0,10,10} gives left 6 and
// right 4, still with TRUE. Each edge wraps at 32 bits, so INT_MIN - 1 becomes INT_MAX. Signed
// overflow is undefined in C++, so an implementation cannot get this from plain int arithmetic.
TEST(RectTest, InflateRectGrowsShrinksAndWraps) {
  const MoveCase cases[] = {
      {{0, 0, 10, 10}, 2, 3, {-2, -3, 12, 13}},
      {{0, 0, 10, 10}, -6, -6, {6, 6, 4, 4}},  // inverts, no clamping
      {{0, 0, 10, 10}, 0, 0, {0, 0, 10, 10}},
      {{INT_MIN, 0, INT_MAX, 0}, 1, 0, {INT_MAX, 0, INT_MIN, 0}},
      {{0, INT_MIN, 0, INT_MAX}, 0, 2, {0, INT_MAX - 1, 0, INT_MIN + 1}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(Describe(c.r) + " by " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    RECT r = c.r;
    EXPECT_EQ(TRUE, InflateRect(&r, c.dx, c.dy));
    EXPECT_EQ(c.expected, r);
  }
  EXPECT_EQ(FALSE, InflateRect(nullptr, 1, 1));
}

// Each edge wraps by itself, so a move can invert a rectangle: by -1, a left of INT_MIN becomes
// INT_MAX while a right of INT_MIN + 5 becomes INT_MIN + 4.
TEST(RectTest, OffsetRectMovesAndWraps) {
  const MoveCase cases[] = {
      {{1, 2, 3, 4}, 10, 20, {11, 22, 13, 24}},
      {{1, 2, 3, 4}, -5, -1, {-4, 1, -2, 3}},
      {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, 1, 1, {INT_MIN, INT_MIN, INT_MIN, INT_MIN}},
      {{INT_MIN, 0, INT_MIN + 5, 0}, -1, 0, {INT_MAX, 0, INT_MIN + 4, 0}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(Describe(c.r) + " by " + std::to_string(c.dx) + "," + std::to_string(c.dy));
    RECT r = c.r;
    EXPECT_EQ(TRUE, OffsetRect(&r, c.dx, c.dy));
    EXPECT_EQ(c.expected, r);
  }
  EXPECT_EQ(FALSE, OffsetRect(nullptr, 1, 1));
}

TEST(RectTest, EqualRectComparesAllFourNumbers) {
  struct Case {
    std::optional<RECT> a;
    std::optional<RECT> b;
    BOOL equal;
  };
  const RECT r{1, 2, 3, 4};
  // Four rows differ from r in a single field, each in another one, so a forgotten comparison
  // makes its own row fail.
  const Case cases[] = {
      {r, r, TRUE},
      {RECT{0, 0, 0, 0}, RECT{5, 5, 5, 5}, FALSE},  // both empty, still different
      {r, RECT{9, 2, 3, 4}, FALSE},
      {r, RECT{1, 9, 3, 4}, FALSE},
      {r, RECT{1, 2, 9, 4}, FALSE},
      {r, RECT{1, 2, 3, 9}, FALSE},
      {std::nullopt, r, FALSE},
      {r, std::nullopt, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.a) + " and " + Describe(c.b));
    EXPECT_EQ(c.equal, EqualRect(PointerTo(c.a), PointerTo(c.b)));
  }
}

TEST(RectTest, SettersAndCopy) {
  RECT r = kSentinel;
  // Right and bottom are smaller than left and top on purpose: SetRect must not swap them.
  EXPECT_EQ(TRUE, SetRect(&r, 10, 20, 5, 1));
  EXPECT_EQ((RECT{10, 20, 5, 1}), r);  // order kept
  EXPECT_EQ(TRUE, SetRectEmpty(&r));
  EXPECT_EQ(kZero, r);

  RECT copy = kSentinel;
  const RECT source{-1, -2, 3, 4};
  EXPECT_EQ(TRUE, CopyRect(&copy, &source));
  EXPECT_EQ(source, copy);
  EXPECT_EQ(TRUE, CopyRect(&copy, &copy));
  EXPECT_EQ(source, copy);

  // After the copies above the content equals the source, so the sentinel is put back to show that
  // a failed copy writes nothing.
  copy = kSentinel;
  EXPECT_EQ(FALSE, CopyRect(&copy, nullptr));
  EXPECT_EQ(kSentinel, copy);
  EXPECT_EQ(FALSE, CopyRect(nullptr, &source));
  EXPECT_EQ(FALSE, SetRect(nullptr, 1, 2, 3, 4));
  EXPECT_EQ(FALSE, SetRectEmpty(nullptr));
}

}  // namespace
}  // namespace zelvo_test
