// What every element shares, seen through the digit counter: visibility and its
// notifications, the clip and visible rectangles, drawing through the surface's
// dirty rectangles, and the configuration path.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "zelvo/card_hand.h"
#include "zelvo/cell_grid.h"
#include "zelvo/digit_counter.h"
#include "zelvo/number_display.h"
#include "frame/module_state.h"
#include "zelvo/component_ids.h"
#include "recording_owner.h"

namespace zelvo_test {
namespace {

// Checks the behaviour the elements have in common by driving real ones and reading two recorders:
// an owner that stores each notification and a surface that stores each draw operation. The first
// fixture prepares a digit counter with image, size and owner, and its tests cover notifications,
// clipping, painting and configuration paths. The second creates the element named by its
// parameter and leaves it untouched, so that initial values show and one set of tests runs against
// each listed type. Drawing tests must set a clip rectangle first, because a new element has an
// empty one and paints nothing.
class VisualElementTest : public ElementTest {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use m_element without
  // checking it for null.
  void SetUp() override {
    ElementTest::SetUp();
    m_element = Create<IDigitCounter>(ID_DIGIT_COUNTER);
    ASSERT_NE(m_element, nullptr);
    ASSERT_EQ(m_element->SetImage(Strip("digits", 10, 12, 20).c_str()), 1);
    m_element->SetSize(60, 40);
    // Attached after image and size are set, so that nothing done during setup reaches the
    // recorder; the tests compare its lists against exact counts starting from zero.
    m_element->SetOwner(&m_owner, nullptr);
  }

  IDigitCounter* m_element = nullptr;
  RecordingOwner m_owner;
};

TEST_F(VisualElementTest, ANewElementIsVisibleOpaqueUntaggedAndUnclipped) {
  EXPECT_EQ(m_element->IsVisible(), 1);
  EXPECT_EQ(m_element->GetAlpha(), 255);
  EXPECT_EQ(m_element->GetTag(), 0);
  // Filled with values other than zero, so that the zeros expected below must have been written by
  // the call. The call must also return the very pointer it was given.
  RECT clip = {1, 2, 3, 4};
  EXPECT_EQ(m_element->GetClipRect(&clip), &clip);
  EXPECT_EQ(clip, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(m_element->ReservedQuery1(1, 2), 0);
  EXPECT_EQ(m_element->ReservedQuery2(1, 2), 0);
}

TEST_F(VisualElementTest, VisibilityChangesAreAnnouncedOnlyWhenAFlagChanges) {
  IVisualElement* self = m_element;
  m_element->SetVisible(0);
  m_element->SetVisible(0);
  m_element->SetParentVisible(0);
  m_element->SetVisible(1);
  m_element->SetParentVisible(1);
  ASSERT_EQ(m_owner.visibility.size(), 4u);
  // Five calls give four notifications, because the second SetVisible(0) changes nothing. The
  // value announced is the combined state: SetVisible(1) still reports 0 while the parent flag is
  // 0, and the last call, with both flags set, reports 1.
  const int announced[] = {0, 0, 0, 1};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m_owner.visibility[i].element, self);
    EXPECT_EQ(m_owner.visibility[i].visible, announced[i]);
  }
  EXPECT_EQ(m_element->IsVisible(), 1);
}

TEST_F(VisualElementTest, TheClipRectangleDecidesTheVisibleRectangleAndIsAlwaysAnnounced) {
  struct Case {
    RECT clip;
    RECT visible;
  };
  // The visible rectangle is the clip intersected with the element's {0, 0, 60, 40}. So {10, 5,
  // 100, 100} is cut to {10, 5, 60, 40}, {70, 0, 90, 10} starts right of 60 and becomes all zeros,
  // and the negative corner of the last case moves to 0. The repeated first case shows that
  // setting an equal clip is announced again.
  const Case cases[] = {{{10, 5, 100, 100}, {10, 5, 60, 40}},
                        {{10, 5, 100, 100}, {10, 5, 60, 40}},
                        {{70, 0, 90, 10}, {0, 0, 0, 0}},
                        {{-5, -5, 20, 20}, {0, 0, 20, 20}}};
  for (const Case& c : cases) m_element->SetClipRect(&c.clip);
  ASSERT_EQ(m_owner.rects.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m_owner.rects[i].element, static_cast<IVisualElement*>(m_element));
    EXPECT_EQ(m_owner.rects[i].visible, cases[i].visible);
  }
  RECT clip;
  // The getter gives back the clip as it was set, {-5, -5, 20, 20}, not the part cut to the
  // element.
  EXPECT_EQ(*m_element->GetClipRect(&clip), cases[std::size(cases) - 1].clip);
}

TEST_F(VisualElementTest, DrawPaintsOnlyWhereTheDirtyRectanglesMeetTheVisibleRectangle) {
  SurfacePtr surface = NewSurface(200, 100);
  // Having nothing to paint is still a success: Draw returns 1 here, as it does for a hidden
  // element or an empty update region.
  EXPECT_EQ(m_element->Draw(surface.get(), 0, 0), 1);
  EXPECT_EQ(surface->GetOpCount(), 0) << "a clip rectangle was never set";

  const RECT all = {0, 0, 60, 40};
  m_element->SetClipRect(&all);
  const RECT dirty[] = {{0, 0, 25, 200}, {100, 0, 200, 100}, {40, 10, 45, 15}};
  ASSERT_EQ(surface->SetUpdateRects(dirty, 3), 1);
  EXPECT_EQ(m_element->Draw(surface.get(), 10, 0), 1);
  // Moved by (10, 0) the element covers {10, 0, 70, 40}: the first and the last
  // dirty rectangle meet it, and each draws both digits clipped to its part.
  std::vector<RECT> clips;
  for (const RefHostDrawOp& op : Ops(surface.get())) clips.push_back(op.clip);
  // Operations come in order of dirty rectangle, then digit. A digit that misses the current
  // rectangle still records an operation, with an all-zero clip: the second digit for the first
  // rectangle, the first digit for the last. The middle rectangle starts at x = 100, beyond the
  // element's right edge at 70, and records none.
  EXPECT_EQ(clips,
            (std::vector<RECT>{{18, 8, 25, 28}, {0, 0, 0, 0}, {0, 0, 0, 0}, {40, 10, 45, 15}}));
  EXPECT_EQ(surface->GetPixel(20, 10), SolidFrameColour(4));
  EXPECT_EQ(surface->GetPixel(27, 10), 0u) << "outside every dirty rectangle";
  EXPECT_EQ(surface->GetPixel(41, 12), SolidFrameColour(5));
  EXPECT_EQ(surface->GetPixel(39, 12), 0u);
}

// However many dirty rectangles a region holds, and however that number moves
// from one draw to the next, Draw paints as if given each rectangle on its own.
TEST_F(VisualElementTest, DrawWithManyDirtyRectanglesPaintsEachOfThemInTurn) {
  // The expected result comes from the element itself: each strip is drawn alone, the recorded
  // operations are joined in order, and one draw with the whole region must give the same list.
  SurfacePtr surface = NewSurface(200, 100);
  const RECT all = {0, 0, 60, 40};
  m_element->SetClipRect(&all);
  m_element->SetValue(47);
  // Thin strips across the element and past both of its sides.
  auto strips = [](int count) {
    std::vector<RECT> rects;
    // One pixel wide with a gap of one pixel: i = 0 gives x from -4 to -3 and i = 2 gives 0 to 1,
    // the first strip that meets the element. From i = 32, at x = 60, they lie past its right
    // side.
    for (int i = 0; i < count; ++i) rects.push_back(RECT{2 * i - 4, 0, 2 * i - 3, 50});
    return rects;
  };
  auto ops = [&](const std::vector<RECT>& rects) {
    // Without this, operations of earlier draws would be returned again and the lists could not be
    // compared.
    surface->ClearOps();
    EXPECT_EQ(surface->SetUpdateRects(rects.data(), static_cast<int>(rects.size())), 1);
    m_element->Draw(surface.get(), 0, 0);
    // Plain numbers let whole lists be compared with ==. The clip's top and bottom are left out,
    // as the strips all run from 0 to 50.
    std::vector<std::vector<long>> out;
    for (const RefHostDrawOp& op : Ops(surface.get()))
      out.push_back({op.kind, op.clip.left, op.clip.right, op.x, op.y, op.frame});
    return out;
  };
  // The number grows to 40 and then falls back to 3 on the same element, so a rectangle kept from
  // a larger region would show up as extra operations.
  for (int count : {3, 16, 17, 40, 20, 3}) {
    SCOPED_TRACE(count);
    const std::vector<RECT> rects = strips(count);
    std::vector<std::vector<long>> oneByOne;
    for (const RECT& rect : rects) {
      std::vector<std::vector<long>> part = ops({rect});
      oneByOne.insert(oneByOne.end(), part.begin(), part.end());
    }
    ASSERT_FALSE(oneByOne.empty());
    EXPECT_EQ(ops(rects), oneByOne);
  }
}

TEST_F(VisualElementTest, AHiddenElementDrawsNothingThroughDraw) {
  SurfacePtr surface = NewSurface(100, 100);
  const RECT all = {0, 0, 60, 40};
  // Needed for the test to mean something: without a clip the operation count would be 0 even for
  // a visible element. Hiding through the parent flag alone must be enough.
  m_element->SetClipRect(&all);
  m_element->SetParentVisible(0);
  EXPECT_EQ(m_element->Draw(surface.get(), 0, 0), 1);
  EXPECT_EQ(surface->GetOpCount(), 0);
}

TEST_F(VisualElementTest, GetConfigPathCopiesTheNameOrTheModulePathWhenItFits) {
  SetDLLRegistry("C:\\Games\\Zelvo.ini");
  struct Case {
    const char* name;
    int size;
    std::string expected;
  };
  // The size counts the terminating null: "abc" fits in 4, while "sixsix" needs 7 and leaves the
  // buffer as it was, with no shortened copy. A null or empty name selects the path given to
  // SetDLLRegistry.
  const Case cases[] = {{"cards.ini", 260, "cards.ini"},
                        {nullptr, 260, "C:\\Games\\Zelvo.ini"},
                        {"", 260, "C:\\Games\\Zelvo.ini"},
                        {"sixsix", 4, "old"},
                        {"abc", 4, "abc"},
                        {"abc", 0, "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    // Set afresh for each case, so that "old" afterwards means the call wrote nothing.
    char buffer[260] = "old";
    m_element->GetConfigPath(c.name, buffer, c.size);
    EXPECT_EQ(std::string(buffer), c.expected);
  }
  // There is no result to compare; the call just has to return when given no buffer.
  m_element->GetConfigPath("x", nullptr, 10);
  // The path belongs to the module, not to this element, so it is pointed back at the test
  // folder's file.
  SetDLLRegistry(m_folder.PathOf("Zelvo.ini").c_str());
}

TEST_F(VisualElementTest, TagsAndHostValuesAreKeptButNotInterpreted) {
  m_element->SetTag(77);
  m_element->SetHostValue(5);
  EXPECT_EQ(m_element->GetTag(), 77);
  // Neither setter may reach the owner as a visibility or rectangle notification.
  EXPECT_TRUE(m_owner.visibility.empty());
  EXPECT_TRUE(m_owner.rects.empty());
}

TEST_F(VisualElementTest, AnEmptyUpdateRegionDrawsNothing) {
  SurfacePtr surface = NewSurface(100, 100);
  const RECT all = {0, 0, 60, 40};
  m_element->SetClipRect(&all);
  // A region of zero rectangles means nothing is dirty, which differs from having no region set:
  // after ResetUpdateRects the same Draw records one operation for each of the two digits.
  ASSERT_EQ(surface->SetUpdateRects(nullptr, 0), 1);
  EXPECT_EQ(m_element->Draw(surface.get(), 0, 0), 1);
  EXPECT_EQ(surface->GetOpCount(), 0);
  surface->ResetUpdateRects();
  EXPECT_EQ(m_element->Draw(surface.get(), 0, 0), 1);
  EXPECT_EQ(surface->GetOpCount(), 2) << "the whole surface is dirty again";
}

// What the base gives every element, the same for all four but their size and
// whether SetAlpha takes.
struct BaseCase {
  const char* name;
  int id;
  int width;  // before any operation that sizes the element
  int height;
  // 100 where the element takes the new alpha, 255 where it ignores the call and stays opaque.
  int alphaAfterSetAlpha100;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter, where it
// would otherwise dump the struct's bytes.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class EveryElementTest : public ElementTest, public ::testing::WithParamInterface<BaseCase> {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_element = CreateElement(GetParam().id);
    ASSERT_NE(m_element, nullptr);
  }

  // Creates each element through its own interface and hands it back as the common base. An id
  // without a case gives null, which fails the ASSERT in SetUp, so a new element needs a case here
  // as well as an entry in the instantiation below.
  IVisualElement* CreateElement(int id) {
    switch (id) {
      case ID_CARD_HAND:
        return Create<ICardHandView>(id);
      case ID_CELL_GRID:
        return Create<ICellGrid>(id);
      case ID_DIGIT_COUNTER:
        return Create<IDigitCounter>(id);
      case ID_NUMBER_DISPLAY:
        return Create<INumberDisplay>(id);
      default:
        return nullptr;
    }
  }

  IVisualElement* m_element = nullptr;
  RecordingOwner m_owner;
};

TEST_P(EveryElementTest, StartsVisibleOpaqueUntaggedAndUnclipped) {
  const BaseCase& c = GetParam();
  EXPECT_EQ(m_element->IsVisible(), 1);
  EXPECT_EQ(m_element->GetAlpha(), 255);
  EXPECT_EQ(m_element->GetTag(), 0);
  EXPECT_EQ(m_element->GetWidth(), c.width);
  EXPECT_EQ(m_element->GetHeight(), c.height);
  RECT clip = {1, 2, 3, 4};
  EXPECT_EQ(m_element->GetClipRect(&clip), &clip);
  EXPECT_EQ(clip, (RECT{0, 0, 0, 0}));
  EXPECT_EQ(m_element->ReservedQuery1(3, 4), 0);
  EXPECT_EQ(m_element->ReservedQuery2(3, 4), 0);
  m_element->SetAlpha(100);
  EXPECT_EQ(m_element->GetAlpha(), c.alphaAfterSetAlpha100);
}

TEST_P(EveryElementTest, SetOwnerTellsNobodyAndEveryClipIsAnnounced) {
  const BaseCase& c = GetParam();
  RecordingOwner previous;
  m_element->SetOwner(&previous, nullptr);
  m_element->SetOwner(&m_owner, nullptr);
  // Replacing an owner is silent on both sides: the old one hears of no loss and the new one gets
  // no initial state.
  EXPECT_TRUE(previous.rects.empty());
  EXPECT_TRUE(previous.visibility.empty());
  EXPECT_TRUE(m_owner.rects.empty());
  EXPECT_TRUE(m_owner.visibility.empty());

  struct Step {
    RECT clip;
    RECT visible;
  };
  const RECT size = {0, 0, c.width, c.height};
  const RECT inner = {10, 20, 30, 40};
  RECT innerVisible;
  // Computed because the sizes differ: the 86 by 111 card hand contains the inner rectangle whole,
  // while for an element of 0 by 0 IntersectRect reports no overlap and sets the result to zeros.
  IntersectRect(&innerVisible, &size, &inner);
  const Step steps[] = {{{0, 0, 1000, 1000}, size},
                        {{0, 0, 1000, 1000}, size},
                        {inner, innerVisible},
                        {{-50, -50, -1, -1}, {0, 0, 0, 0}}};
  for (const Step& s : steps) m_element->SetClipRect(&s.clip);
  ASSERT_EQ(m_owner.rects.size(), std::size(steps));
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m_owner.rects[i].element, m_element);
    EXPECT_EQ(m_owner.rects[i].visible, steps[i].visible);
  }
  m_element->SetOwner(nullptr, nullptr);
  m_element->SetClipRect(&inner);
  EXPECT_EQ(m_owner.rects.size(), std::size(steps)) << "a detached element tells nobody";
}

TEST_P(EveryElementTest, EachVisibilityFlagIsAnnouncedWhenItChanges) {
  m_element->SetOwner(&m_owner, nullptr);
  struct Step {
    bool parent;  // which flag
    int value;
    int announced;  // -1: nothing
  };
  // Flags are compared by their stored value, not by truth: going from 1 to 5 is announced as 1
  // although the element was visible already. With the own flag at 0, setting the parent to 7
  // announces 0, and the final own 1 then announces 1.
  const Step steps[] = {{false, 1, -1}, {true, 1, -1}, {false, 0, 0}, {false, 0, -1},
                        {true, 0, 0},   {false, 1, 0}, {true, 1, 1},  {true, 1, -1},
                        {false, 5, 1},  {true, 0, 0},  {false, 0, 0}, {true, 7, 0},
                        {false, 1, 1}};
  // The test's own model of the two flags, starting at 1 like a new element's, from which the
  // expected IsVisible is worked out.
  int own = 1;
  int parent = 1;
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Step& s = steps[i];
    const size_t before = m_owner.visibility.size();
    if (s.parent)
      m_element->SetParentVisible(s.value);
    else
      m_element->SetVisible(s.value);
    (s.parent ? parent : own) = s.value;
    // Asked after every change, announced or not: 1 or 0 whatever the flags hold.
    EXPECT_EQ(m_element->IsVisible(), own != 0 && parent != 0 ? 1 : 0);
    if (s.announced < 0) {
      EXPECT_EQ(m_owner.visibility.size(), before);
      continue;
    }
    // Stops the test on a missing notification, before back() could be called on an empty list.
    ASSERT_EQ(m_owner.visibility.size(), before + 1);
    EXPECT_EQ(m_owner.visibility.back().element, m_element);
    EXPECT_EQ(m_owner.visibility.back().visible, s.announced);
  }
  EXPECT_EQ(m_element->IsVisible(), 1);
  EXPECT_TRUE(m_owner.rects.empty());
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Elements, EveryElementTest,
                         ::testing::Values(BaseCase{"CardHand", ID_CARD_HAND, 86, 111, 255},
                                           BaseCase{"CellGrid", ID_CELL_GRID, 0, 0, 100},
                                           BaseCase{"DigitCounter", ID_DIGIT_COUNTER, 0, 0, 255},
                                           BaseCase{"NumberDisplay", ID_NUMBER_DISPLAY, 0, 0, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tail is the same in every element interface, at its own slot in each.
TEST_F(ElementTest, EveryElementCopiesTheConfigPathOnlyWhenItFits) {
  SetDLLRegistry("D:\\Zelvo.ini");
  auto hand = Create<ICardHandView>(ID_CARD_HAND);
  auto grid = Create<ICellGrid>(ID_CELL_GRID);
  auto counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
  auto display = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
  // The lambdas below call through these pointers, so a failed creation has to end the test here.
  ASSERT_TRUE(hand && grid && counter && display);
  // Hides the differing interface types behind one signature, so that one loop can test
  // GetConfigPath as called through each interface.
  struct Element {
    const char* name;
    std::function<void(const char*, char*, int)> get;
  };
  const Element elements[] = {
      {"CardHand", [&](const char* n, char* b, int s) { hand->GetConfigPath(n, b, s); }},
      {"CellGrid", [&](const char* n, char* b, int s) { grid->GetConfigPath(n, b, s); }},
      {"DigitCounter", [&](const char* n, char* b, int s) { counter->GetConfigPath(n, b, s); }},
      {"NumberDisplay", [&](const char* n, char* b, int s) { display->GetConfigPath(n, b, s); }},
  };
  struct PathCase {
    const char* name;
    int size;
    std::string expected;
  };
  // Both sides of the limit: "own.ini" has 7 characters and needs 8 bytes, and the module path has
  // 12 and needs 13. One byte less leaves "old" in place. The size of -1 must count as too small,
  // not wrap to a large unsigned number.
  const PathCase cases[] = {{"own.ini", 8, "own.ini"},      {"own.ini", 7, "old"},
                            {nullptr, 13, "D:\\Zelvo.ini"}, {nullptr, 12, "old"},
                            {"", 13, "D:\\Zelvo.ini"},      {"own.ini", -1, "old"}};
  for (const Element& e : elements) {
    for (const PathCase& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << e.name << " " << (c.name ? c.name : "(null)") << " size " << c.size);
      char buffer[32] = "old";
      e.get(c.name, buffer, c.size);
      EXPECT_EQ(std::string(buffer), c.expected);
    }
  }
  SetDLLRegistry(m_folder.PathOf("Zelvo.ini").c_str());
}

}  // namespace
}  // namespace zelvo_test
