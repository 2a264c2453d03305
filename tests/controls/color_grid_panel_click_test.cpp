// Component 1052 under the mouse: a left press on a coloured cell sends the
// cell's index and colour, hit-tested one pixel in while the decoration shows.
#include <cstdint>
#include <vector>

#include "color_grid_panel_fixture.h"
#include "refhost/refhost_api.h"
#include "releasing_element_host.h"

namespace zelvo_test {
namespace {

typedef std::vector<CellClick> Clicks;

class ColorGridPanelClickTest : public ColorGridPanelTest {
 protected:
  // Cells 0 (green), 4 (colour 0) and 5 (blue) coloured; 1, 2, 3 empty.
  IColorGridPanel* ColouredPanel(IPropertySet* set = nullptr) {
    IColorGridPanel* panel = ShownPanel(set);
    if (panel == nullptr) return nullptr;
    ICellGridData* data = CellGridDataOf(panel);
    EXPECT_EQ(data->SetCell(0, 0x00ff00), 1);
    EXPECT_EQ(data->SetCell(4, 0), 1);
    EXPECT_EQ(data->SetCell(5, 0xff0000), 1);
    world->ClearRecords();
    return panel;
  }
};

TEST_F(ColorGridPanelClickTest, ItsCellDataIsTheObjectsSecondInterface) {
  IColorGridPanel* panel = NewPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(CellGridDataOf(panel), static_cast<ICellGridData*>(&Object(panel)));
  EXPECT_EQ(panel->GetComponentID(), ID_COLOR_GRID_PANEL);
  EXPECT_NE(Object(panel).GetGrid(), nullptr);
  EXPECT_NE(Object(panel).GetDecoration(), nullptr);
  EXPECT_EQ(Object(panel).GetShowDecoration(), 1);
}

struct ClickCase {
  const char* what;
  int showDecoration;  // -1: not in the set
  int x, y;
  std::vector<CellClick> expected;
};

TEST_F(ColorGridPanelClickTest, TheDecorationMovesTheCellsOnePixelInForClicks) {
  const ClickCase cases[] = {
      {"shown by default: (1, 1) is the grid's gap", -1, 1, 1, {}},
      {"shown by default: (11, 11) is cell 0's last pixel", -1, 11, 11, {{0, 0x00ff00}}},
      {"shown: (2, 2) is cell 0's first pixel", 1, 2, 2, {{0, 0x00ff00}}},
      {"hidden: (1, 1) is cell 0's first pixel", 0, 1, 1, {{0, 0x00ff00}}},
      {"hidden: (11, 11) is the gap after cell 0", 0, 11, 11, {}},
      {"shown: (24, 13) is cell 5's corner", 1, 24, 13, {{5, 0xff0000}}},
      {"hidden: (32, 21) is cell 5's last pixel", 0, 32, 21, {{5, 0xff0000}}},
      {"hidden: (33, 22) is past the grid's last cell", 0, 33, 22, {}},
      {"shown: (33, 22) is cell 5's last pixel", 1, 33, 22, {{5, 0xff0000}}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    IPropertySet* set = PanelSet();
    if (c.showDecoration >= 0) set->SetInt(PID_DECORATION_SHOW, c.showDecoration);
    IColorGridPanel* panel = ColouredPanel(set);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Click(panel, c.x, c.y), 0);
    EXPECT_EQ(TakeClicks(), c.expected);
  }
}

TEST_F(ColorGridPanelClickTest, OnlyAColouredCellReportsAndColourZeroIsAColour) {
  IColorGridPanel* panel = ColouredPanel();
  ASSERT_NE(panel, nullptr);
  // Cell i's first pixel lies at (2 + 11 (i % 3), 2 + 11 (i / 3)) in the panel.
  for (int cell = 0; cell < kRows * kColumns; ++cell)
    Click(panel, 2 + 11 * (cell % 3), 2 + 11 * (cell / 3));
  EXPECT_EQ(TakeClicks(), (Clicks{{0, 0x00ff00}, {4, 0}, {5, 0xff0000}}));
  // The gap between cells 0 and 1, below the grid, past it, above it.
  for (const POINT& p : {POINT{12, 5}, POINT{5, 24}, POINT{35, 5}, POINT{5, 0}, POINT{-3, -3}})
    Click(panel, p.x, p.y);
  EXPECT_EQ(TakeClicks(), Clicks{});
}

TEST_F(ColorGridPanelClickTest, OnlyTheLeftPressClicksAndEveryMessageAnswersZero) {
  IColorGridPanel* panel = ColouredPanel();
  ASSERT_NE(panel, nullptr);
  for (int code : {0x200, 0x202, 0x203, 0x204, 0x2A3, 1})
    EXPECT_EQ(Message(panel, code, Point(5, 5)), 0) << code;
  EXPECT_EQ(TakeClicks(), Clicks{});
}

// The point's halves are signed 16-bit values: 0xFFFF is -1, which lies before
// the grid, not 65535, which lies in its fourth column of cells 20000 wide.
TEST_F(ColorGridPanelClickTest, CoordinatesAreSignExtendedFrom16Bits) {
  IPropertySet* set = PanelSet();
  set->SetInt(PID_GRID_COLUMNS, 4);
  set->SetInt(PID_GRID_CELL_WIDTH, 20000);
  set->SetInt(PID_GRID_CELL_HEIGHT, 20000);
  set->SetInt(PID_GRID_HGAP, 0);
  set->SetInt(PID_GRID_VGAP, 0);
  set->SetInt(PID_DECORATION_SHOW, 0);
  IColorGridPanel* panel = ShownPanel(set);
  ASSERT_NE(panel, nullptr);
  for (int cell = 0; cell < 8; ++cell)
    CellGridDataOf(panel)->SetCell(cell, 0x100u + static_cast<unsigned>(cell));
  Message(panel, 0x201, 0x0005FFFFu);
  Message(panel, 0x201, 0xFFFF0005u);
  Message(panel, 0x201, 0x80008000u);
  EXPECT_EQ(TakeClicks(), Clicks{});
  Message(panel, 0x201, 0x7FFF7FFFu);
  Message(panel, 0x201, 0x00004E20u);
  EXPECT_EQ(TakeClicks(), (Clicks{{5, 0x105}, {1, 0x101}}));
}

TEST_F(ColorGridPanelClickTest, BeforeItIsShownAClickSendsNothing) {
  IColorGridPanel* panel = Created(NewPanel(), PanelSet());
  ASSERT_NE(panel, nullptr);
  CellGridDataOf(panel)->SetCell(0, 0x00ff00);
  EXPECT_EQ(Click(panel, 5, 5), 0);
  EXPECT_EQ(TakeClicks(), Clicks{});
}

// The world's own mouse: a press in window coordinates reaches the panel in
// its own.
TEST_F(ColorGridPanelClickTest, TheWorldsPressReportsTheCellUnderIt) {
  IColorGridPanel* panel = ColouredPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(world->MouseTarget(10 + 25, 20 + 14), panel->GetHandle());
  EXPECT_EQ(world->MouseDown(10 + 25, 20 + 14, REFHOST_BUTTON_LEFT), 0);
  world->MouseUp(10 + 25, 20 + 14, REFHOST_BUTTON_LEFT);
  world->MouseDown(10 + 14, 20 + 3, REFHOST_BUTTON_LEFT);
  world->MouseUp(10 + 14, 20 + 3, REFHOST_BUTTON_LEFT);
  EXPECT_EQ(TakeClicks(), (Clicks{{5, 0xff0000}}));
}

// A host that cannot make the event's set hears of no click, and the next
// click it can make a set for is reported as usual.
TEST_F(ColorGridPanelClickTest, AnEventSetTheHostWillNotMakeDropsThatClickOnly) {
  IColorGridPanel* panel = ColouredPanel();
  ASSERT_NE(panel, nullptr);
  IControlBase* base = host->GetControlBase(panel->GetHandle());
  ASSERT_NE(base, nullptr);
  IPropertySet* message = NewSet();
  ASSERT_NE(message, nullptr);
  message->SetInt(PID_MESSAGE_CODE, 0x201);
  message->SetUInt(PID_MESSAGE_PARAM2, Point(3, 3));
  m_client->FailNthCreation(1);
  EXPECT_EQ(base->HandleMessage(message), 0);
  m_client->FailComponent(ID_PROPERTY_SET, 1);
  EXPECT_EQ(base->HandleMessage(message), 0);
  m_client->FailComponent(ID_PROPERTY_SET, 0);
  EXPECT_EQ(TakeClicks(), Clicks{});
  EXPECT_EQ(base->HandleMessage(message), 0);
  EXPECT_EQ(TakeClicks(), (Clicks{{0, 0x00ff00}}));
}

// The host's handler releases the panel from inside the click: the panel
// stays until the message is done with, then goes with every host component
// it held, leaving nothing in the container.
TEST_F(ColorGridPanelClickTest, ReleasedFromItsOwnClickItGoesOnceTheMessageReturns) {
  CReleasingElementHost releasing(host);
  IPropertySet* set = PanelSet();
  set->SetUInt(PID_ELEMENT_HOST, static_cast<unsigned>(reinterpret_cast<uintptr_t>(&releasing)));
  IPropertySet* message = NewSet();
  ASSERT_NE(message, nullptr);
  const int before = LiveHostComponents();
  IColorGridPanel* panel = ColouredPanel(set);
  ASSERT_NE(panel, nullptr);
  IControlBase* base = host->GetControlBase(panel->GetHandle());
  ASSERT_NE(base, nullptr);
  ASSERT_GT(world->GetContainerCount(), 0);
  Forget(panel);
  releasing.Arm(EVT_GRID_CELL_CLICKED, ComponentFromInterface(panel));
  message->SetInt(PID_MESSAGE_CODE, 0x201);
  message->SetUInt(PID_MESSAGE_PARAM2, Point(3, 3));
  EXPECT_EQ(base->HandleMessage(message), 0);
  EXPECT_EQ(releasing.Released(), 1);
  EXPECT_EQ(TakeClicks(), (Clicks{{0, 0x00ff00}}));
  EXPECT_EQ(LiveHostComponents(), before);
  EXPECT_EQ(world->GetContainerCount(), 0);
}

}  // namespace
}  // namespace zelvo_test
