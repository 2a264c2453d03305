// The elements that draw a row of requests clip the whole row once when the
// clip holds it, and each request otherwise: whichever way, every request is
// its own rectangle met with the clip. Clips at each edge of what is drawn,
// one pixel in, on it and one pixel out, and one through the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "element_fixture.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/host/property_set.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

constexpr RECT kEverything = {-10000, -10000, 10000, 10000};
constexpr int kAtX = 17;
constexpr int kAtY = 9;

class RowClipTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    m_surface = NewSurface(400, 200);
    ASSERT_TRUE(m_surface);
  }
  void TearDown() override {
    m_sets.clear();
    ElementTest::TearDown();
  }

  typedef std::unique_ptr<IComponent, ComponentReleaser> SetHolder;
  IPropertySet* NewSet() {
    m_sets.emplace_back(m_client->CreateComponent(ID_PROPERTY_SET, 0));
    return InterfaceFromComponent<IPropertySet>(m_sets.back().get());
  }

  // The rectangle each request covers: an image's frame where it went, a
  // fill's rectangle as passed.
  static RECT Covered(const RefHostDrawOp& op) { return op.requested; }
  // What the element asked the request to be kept to.
  static RECT Kept(const RefHostDrawOp& op) {
    return op.kind == REFHOST_OP_IMAGE ? op.clip : op.requested;
  }

  // Draws with every clip; each request of a clipped draw is the matching
  // request of the unclipped one met with the clip (images), or the unclipped
  // fills that meet the clip, met with it (fills, which leave out the rest).
  void CheckEveryClip(IVisualElement* element) {
    m_surface->ClearOps();
    element->DrawClipped(m_surface.get(), kAtX, kAtY, &kEverything);
    const std::vector<RefHostDrawOp> whole = Ops(m_surface.get());
    ASSERT_GE(whole.size(), 2u);
    RECT drawn = Covered(whole[0]);
    for (const RefHostDrawOp& op : whole) {
      const RECT covered = Covered(op);
      UnionRect(&drawn, &drawn, &covered);
    }
    const LONG midX = (drawn.left + drawn.right) / 2, midY = (drawn.top + drawn.bottom) / 2;
    std::vector<RECT> clips = {drawn,
                               {drawn.left, drawn.top, midX, drawn.bottom},
                               {midX, drawn.top, drawn.right, drawn.bottom},
                               {drawn.left, drawn.top, drawn.right, midY},
                               {drawn.left + 1, drawn.top + 1, drawn.right - 1, drawn.bottom - 1}};
    for (int by : {-1, 1}) {
      clips.push_back({drawn.left - by, drawn.top, drawn.right, drawn.bottom});
      clips.push_back({drawn.left, drawn.top - by, drawn.right, drawn.bottom});
      clips.push_back({drawn.left, drawn.top, drawn.right + by, drawn.bottom});
      clips.push_back({drawn.left, drawn.top, drawn.right, drawn.bottom + by});
    }
    for (const RECT& clip : clips) {
      SCOPED_TRACE(testing::Message() << "clip " << clip << " of the drawn " << drawn);
      std::vector<RECT> expected;
      for (const RefHostDrawOp& op : whole) {
        RECT met;
        const RECT covered = Covered(op);
        const bool meets = IntersectRect(&met, &covered, &clip) != FALSE;
        if (op.kind == REFHOST_OP_IMAGE || meets) expected.push_back(met);
      }
      m_surface->ClearOps();
      element->DrawClipped(m_surface.get(), kAtX, kAtY, &clip);
      std::vector<RECT> kept;
      for (const RefHostDrawOp& op : Ops(m_surface.get())) kept.push_back(Kept(op));
      EXPECT_EQ(kept, expected);
    }
  }

  SurfacePtr m_surface;
  std::vector<SetHolder> m_sets;
};

TEST_F(RowClipTest, NumberDisplayFramesAreEachMetWithTheClip) {
  struct Display {
    int frames;
    int value;
    unsigned spacing;
  };
  for (const Display& d : {Display{10, 30517, 2}, Display{22, -4096, 0}, Display{10, 88, 5}}) {
    SCOPED_TRACE(testing::Message() << d.frames << " frames, value " << d.value);
    INumberDisplay* display = Create<INumberDisplay>(ID_NUMBER_DISPLAY);
    ASSERT_NE(display, nullptr);
    IPropertySet* set = NewSet();
    set->SetString(PID_NUMBER_IMAGE,
                   Strip("row" + std::to_string(d.frames), d.frames, 9, 13).c_str());
    set->SetInt(PID_NUMBER_VALUE, d.value);
    set->SetUInt(PID_NUMBER_SPACING, d.spacing);
    display->ApplyProperties(set);
    CheckEveryClip(display);
  }
}

TEST_F(RowClipTest, DigitCounterDigitsAreEachMetWithTheClip) {
  IDigitCounter* counter = Create<IDigitCounter>(ID_DIGIT_COUNTER);
  ASSERT_NE(counter, nullptr);
  ASSERT_EQ(counter->SetImage(Strip("counter", 10, 8, 11).c_str()), 1);
  counter->SetDigitCount(4);
  counter->SetValue(7305);
  counter->SetSpacing(3);
  CheckEveryClip(counter);
}

TEST_F(RowClipTest, CellGridCellsAreEachMetWithTheClip) {
  ICellGrid* grid = Create<ICellGrid>(ID_CELL_GRID);
  ASSERT_NE(grid, nullptr);
  IPropertySet* set = NewSet();
  set->SetInt(PID_GRID_ROWS, 3);
  set->SetInt(PID_GRID_COLUMNS, 4);
  set->SetInt(PID_GRID_HGAP, 2);
  set->SetInt(PID_GRID_VGAP, 3);
  set->SetInt(PID_GRID_CELL_WIDTH, 10);
  set->SetInt(PID_GRID_CELL_HEIGHT, 7);
  set->SetInt(PID_GRID_FRAME, 0);
  set->SetString(PID_GRID_CELLS, "0,FF;3,FF00;5,FF0000;8,FFFF;11,FF00FF;");
  grid->ApplyProperties(set);
  CheckEveryClip(grid);
}

}  // namespace
}  // namespace zelvo_test
