// An element's holder may release it from inside what the element calls: the
// owner's two notices and the surface's update region. The element lives on
// until its own call returns and then goes, once.
#include <gtest/gtest.h>

#include <functional>

#include "element_fixture.h"
#include "frame/live_component_table.h"
#include "host_hooks.h"
#include "zelvo/card_hand.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/number_display.h"

namespace zelvo_test {
namespace {

// Picks both the hook that is armed and the call that should reach it: SetVisible for kVisible,
// SetClipRect for kRect, Draw for kRegion.
enum class Notice { kVisible, kRect, kRegion };

struct ReentryCase {
  const char* what;
  int id;
  Notice notice;
};

class ElementReentry : public ElementTest, public ::testing::WithParamInterface<ReentryCase> {
 protected:
  // The closure keeps the concrete interface type, which the fixture's Release needs to find the
  // component again; an IVisualElement pointer alone has lost it.
  struct Made {
    IVisualElement* element = nullptr;
    std::function<void()> release;
  };
  template <class Main>
  Made Make(int id) {
    Main* main = Create<Main>(id);
    // Release empties the fixture's own holder, so TearDown does not release the element a second
    // time. If creation failed, main is null and the test stops before calling this.
    return {main, [this, main] { Release(main); }};
  }
  Made NewElement(int id) {
    switch (id) {
      case ID_CARD_HAND:
        return Make<ICardHandView>(id);
      case ID_DIGIT_COUNTER:
        return Make<IDigitCounter>(id);
      case ID_CELL_GRID:
        return Make<ICellGrid>(id);
      // Every id not listed above ends up here, so a case for another element needs its own
      // branch.
      default:
        return Make<INumberDisplay>(id);
    }
  }
};

TEST_P(ElementReentry, ReleasedByItsHolderInsideTheCallItGoesWhenTheCallReturns) {
  const ReentryCase& c = GetParam();
  Made made = NewElement(c.id);
  IVisualElement* element = made.element;
  ASSERT_NE(element, nullptr) << c.what;
  SurfacePtr target = NewSurface(20, 20);
  CHookedSurface surface(target.get());
  CHookedOwner owner;
  const RECT clip = {0, 0, 20, 20};
  // Set before the owner is attached, so this first clip cannot count as a call of owner.rect.
  element->SetClipRect(&clip);
  element->SetOwner(&owner, nullptr);
  HookPoint& point = c.notice == Notice::kVisible ? owner.visible
                     : c.notice == Notice::kRect  ? owner.rect
                                                  : surface.region;
  // Counted once everything is set up, so the element's own end is the only change expected from
  // here on.
  const size_t before = LiveComponentCount();
  size_t inside = 0;
  // Runs in the middle of the element's call. The count is taken right after the release, while
  // that call is still on the stack.
  point.armed = [&] {
    made.release();
    inside = LiveComponentCount();
  };
  switch (c.notice) {
    case Notice::kVisible:
      element->SetVisible(0);
      break;
    case Notice::kRect: {
      // Differs from the 20 by 20 clip set earlier, so the element sees a real change.
      const RECT smaller = {0, 0, 10, 10};
      element->SetClipRect(&smaller);
      break;
    }
    case Notice::kRegion:
      element->Draw(&surface, 0, 0);
      break;
  }
  // Without this, a hook that never ran would leave inside at 0 and the element unreleased, and
  // the counts below would mislead.
  ASSERT_GT(point.calls, 0) << c.what;
  // With 5 components live beforehand, inside must still be 5, and the count after the call must
  // be 4.
  EXPECT_EQ(inside, before) << c.what << ": freed inside its own call";
  EXPECT_EQ(LiveComponentCount(), before - 1) << c.what;
}

// Four elements times three notices. The generated test names carry only an index, so the text in
// each case identifies it in a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementReentry,
    ::testing::Values(ReentryCase{"card hand, visibility", ID_CARD_HAND, Notice::kVisible},
                      ReentryCase{"card hand, clip", ID_CARD_HAND, Notice::kRect},
                      ReentryCase{"card hand, region", ID_CARD_HAND, Notice::kRegion},
                      ReentryCase{"digit counter, visibility", ID_DIGIT_COUNTER, Notice::kVisible},
                      ReentryCase{"digit counter, clip", ID_DIGIT_COUNTER, Notice::kRect},
                      ReentryCase{"digit counter, region", ID_DIGIT_COUNTER, Notice::kRegion},
                      ReentryCase{"cell grid, visibility", ID_CELL_GRID, Notice::kVisible},
                      ReentryCase{"cell grid, clip", ID_CELL_GRID, Notice::kRect},
                      ReentryCase{"cell grid, region", ID_CELL_GRID, Notice::kRegion},
                      ReentryCase{"number display, visibility", ID_NUMBER_DISPLAY,
                                  Notice::kVisible},
                      ReentryCase{"number display, clip", ID_NUMBER_DISPLAY, Notice::kRect},
                      ReentryCase{"number display, region", ID_NUMBER_DISPLAY, Notice::kRegion}));

}  // namespace
}  // namespace zelvo_test
