// The rectangle helpers on coordinates drawn towards the integer limits, inverted and
// empty rectangles, null arguments and a destination that is also a source.
#include <climits>
#include <string>

#include "case_families.h"
#include "case_rng.h"
#include "zwin/win32.h"

namespace conformance {
namespace {

// Half of the draws pick a value from the edge list, a quarter take 32 arbitrary bits and a
// quarter lie between -20 and 20, where small rectangles often meet.
LONG Coordinate(CaseRng& rng) {
  static const LONG kEdges[] = {LONG_MIN, LONG_MIN + 1, -(1L << 30), -100, -1, 0, 1, 5, 10,
                                100, 1L << 30, LONG_MAX - 1, LONG_MAX};
  switch (rng.Below(4)) {
    case 0: return static_cast<LONG>(static_cast<uint32_t>(rng.Next()));
    case 1: return static_cast<LONG>(rng.Below(41)) - 20;
    default: return rng.Pick(kEdges);
  }
}

RECT Rectangle(CaseRng& rng) {
  RECT r{};
  r.left = Coordinate(rng);
  r.top = Coordinate(rng);
  r.right = Coordinate(rng);
  r.bottom = Coordinate(rng);
  // Mostly well-formed, so that overlaps and unions are common.
  if (rng.Below(3) != 0) {
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
  }
  return r;
}

// `edge - by`, wrapping like the coordinates themselves.
LONG Before(LONG edge, uint32_t by) {
  // Subtracting as unsigned avoids signed overflow, which is undefined: LONG_MIN less 1 becomes
  // LONG_MAX.
  return static_cast<LONG>(static_cast<uint32_t>(edge) - by);
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

}  // namespace

// Draws a function and then a full set of arguments, whether or not that function uses them, so
// the order of draws does not hang on the function picked.
void RunRectCases(uint64_t seed, int count, Results& results) {
  // The order must match the case numbers in the switch below; SetRectEmpty, the last, is its
  // default.
  static const char* const kNames[] = {"IntersectRect", "UnionRect", "OffsetRect", "InflateRect",
                                       "PtInRect", "IsRectEmpty", "EqualRect", "CopyRect",
                                       "SetRect", "SetRectEmpty"};
  constexpr int kFunctions = sizeof(kNames) / sizeof(kNames[0]);
  CaseRng rng(seed);
  for (int i = 0; i < count; ++i) {
    int function = static_cast<int>(rng.Below(kFunctions));
    RECT a = Rectangle(rng);
    // An exact copy now and then, since two separate draws would rarely give EqualRect equal
    // input.
    RECT b = rng.OneIn(8) ? a : Rectangle(rng);
    RECT dst = Rectangle(rng);
    // 0: all given; 1..3: one argument null; 4: destination is the first source.
    uint32_t shape = rng.OneIn(6) ? 1 + rng.Below(4) : 0;
    RECT* pa = shape == 2 ? nullptr : &a;
    RECT* pb = shape == 3 ? nullptr : &b;
    // In shape 4 the call writes into `a` while reading it, and `dst` keeps its drawn value.
    RECT* pd = shape == 1 ? nullptr : shape == 4 ? &a : &dst;
    int dx = Coordinate(rng);
    int dy = Coordinate(rng);
    POINT pt{};
    pt.x = Coordinate(rng);
    pt.y = Coordinate(rng);
    if (rng.OneIn(3)) pt = POINT{a.left, a.top};
    if (rng.OneIn(4)) {
      // PtInRect leaves the right and bottom edges out, so a draw of 0 puts the point just outside
      // and 1 on the last column or row inside a well-formed rectangle.
      pt.x = Before(a.right, rng.Below(2));
      pt.y = Before(a.bottom, rng.Below(2));
    }

    // Built before the call, which may overwrite `a` or `dst`.
    std::string input = std::string("fn=") + kNames[function] + " a=" + Show(a) + " b=" + Show(b) +
                        " dst=" + Show(dst) + " shape=" + std::to_string(shape);
    BOOL ret = FALSE;
    switch (function) {
      case 0: ret = IntersectRect(pd, pa, pb); break;
      case 1: ret = UnionRect(pd, pa, pb); break;
      case 2: ret = OffsetRect(pd, dx, dy); input += " d=" + std::to_string(dx) + "," + std::to_string(dy); break;
      case 3: ret = InflateRect(pd, dx, dy); input += " d=" + std::to_string(dx) + "," + std::to_string(dy); break;
      case 4: ret = PtInRect(pa, pt); input += " pt=" + std::to_string(pt.x) + "," + std::to_string(pt.y); break;
      case 5: ret = IsRectEmpty(pa); break;
      case 6: ret = EqualRect(pa, pb); break;
      case 7: ret = CopyRect(pd, pa); break;
      case 8: ret = SetRect(pd, dx, dy, pt.x, pt.y); input += " set=" + std::to_string(dx) + "," + std::to_string(dy) + "," + std::to_string(pt.x) + "," + std::to_string(pt.y); break;
      default: ret = SetRectEmpty(pd); break;
    }
    // `a` is printed as well because it is the destination in shape 4; otherwise it shows that the
    // source was left alone.
    std::string output = Field("ret", ret) + Field("a", Show(a)) + Field("dst", Show(dst));
    results.Add("rect." + std::to_string(i), std::move(input), std::move(output));
  }
}

}  // namespace conformance
