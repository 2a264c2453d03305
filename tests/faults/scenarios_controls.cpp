// The wheel, the slot grid, the number control and the card hand control: each
// is given a placed property set, created in the world's tree, attached to its
// container, painted, ticked, clicked and hovered, and released.
#include "scenario.h"
#include "zelvo/alignment.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/component_ids.h"
#include "zelvo/event_source.h"
#include "zelvo/number_control.h"
#include "zelvo/property_ids.h"
#include "zelvo/slot_grid.h"
#include "zelvo/wheel_control.h"

namespace zelvo_faults {

namespace {

// A press and release of the left button at (x, y), the pointer moved there first.
void Click(ScenarioContext& context, int x, int y) {
  context.world->MouseMove(x, y);
  context.world->MouseDown(x, y, REFHOST_BUTTON_LEFT);
  context.world->MouseUp(x, y, REFHOST_BUTTON_LEFT);
}

// Spins the wheel, asks it to stop, and starts it again so that it is released in motion.
class WheelRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.PlacedSet(10, 10, 60, 60);
    if (m_set == nullptr) return;
    m_set->SetString(PID_WHEEL_IMAGE, context.host.Picture("wheel.png").c_str());
    // Small phase times suit a run that moves the clock by only 27 ticks, 27 * 20 = 540 ms in all.
    m_set->SetFloat(PID_WHEEL_ADD_TIME, 0.1f);
    m_set->SetFloat(PID_WHEEL_SUB_TIME, 0.1f);
    m_set->SetFloat(PID_WHEEL_AV_TIME, 0.1f);
    m_set->SetFloat(PID_WHEEL_MAX_SPEED, 720.0f);
    m_set->SetFloat(PID_WHEEL_STOP_ANGLE, 90.0f);
    m_set->SetString(PID_TOOLTIP, "Spin");
    // A set of its own for reading back, so that GetProperties does not write over the values that
    // were applied.
    m_readBack = context.NewSet();
  }
  void Run(ScenarioContext& context) override {
    IWheelControl* wheel = context.Create<IWheelControl>(ID_WHEEL);
    if (wheel == nullptr) return;
    if (Shown(context, wheel, m_set)) {
      context.ExpectFlag(wheel->StartSpin(), "StartSpin");
      context.Tick(12);
      // The request comes after 12 * 20 = 240 ms of spinning, and the next Tick gives the wheel as
      // long again to act on it.
      wheel->RequestStop();
      context.Tick(12);
      // Only 60 ms follow this start and nothing later moves the clock, so the tooltip, focus and
      // alignment calls meet a turning wheel.
      wheel->StartSpin();
      context.Tick(3);
      // The wheel covers 10 to 70 both ways, so the pointer rests on it when the tooltip is asked
      // for.
      context.world->MouseMove(30, 30);
      wheel->ShowTooltip();
      Handled(context, wheel, m_readBack);
    }
    // Released while it still spins.
    context.Release(wheel);
  }

 private:
  IPropertySet* m_set = nullptr;
  IPropertySet* m_readBack = nullptr;
};

// Works on a grid that is partly filled from the start, so that adding, finding and removing items
// each have something to act on.
class SlotGridRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.PlacedSet(20, 20, 80, 60);
    if (m_set == nullptr) return;
    // Kept as a member because Run hands the same path to AddItem and AppendItem.
    m_item = context.host.Picture("item.png");
    // Each entry is slot, picture and value. Two rows of three give slots 0 to 5; the list fills
    // 0, 2 and 4 with the values 10, 30 and 50 and leaves 1, 3 and 5 free.
    const std::string items = "0," + m_item + ",10;2," + m_item + ",30;4," + m_item + ",50;";
    m_set->SetInt(PID_SLOTGRID_ROWS, 2);
    m_set->SetInt(PID_SLOTGRID_COLUMNS, 3);
    m_set->SetInt(PID_SLOTGRID_CELL_WIDTH, 20);
    m_set->SetInt(PID_SLOTGRID_CELL_HEIGHT, 20);
    m_set->SetInt(PID_SLOTGRID_BORDER, 1);
    m_set->SetInt(PID_SLOTGRID_LINE_WIDTH, 1);
    m_set->SetInt(PID_SLOTGRID_HIGHLIGHT, 1);
    m_set->SetInt(PID_SLOTGRID_HOVER_LIMIT, -1);
    m_set->SetInt(PID_DECORATION_SHOW, 1);
    m_set->SetString(PID_SLOTGRID_ITEMS, items.c_str());
    m_readBack = context.NewSet();
  }
  void Run(ScenarioContext& context) override {
    ISlotGridControl* grid = context.Create<ISlotGridControl>(ID_SLOT_GRID);
    if (grid == nullptr) return;
    if (Shown(context, grid, m_set)) {
      // Slot 1 is one the list left free.
      grid->AddItem(1, m_item.c_str(), 20);
      grid->AppendItem(m_item.c_str(), 60);
      // 5 pixels into the grid is the first cell. The next move, to x 48, is 28 pixels in, past
      // one 20 pixel cell and so in the second column: the hover passes from cell to cell before
      // the click.
      context.world->MouseMove(25, 25);
      context.world->MouseMove(48, 25);
      Click(context, 48, 25);
      // Outside the grid, which ends at (100, 80), but still inside the 320 by 240 world, so the
      // pointer leaves the grid.
      context.world->MouseMove(300, 200);
      // Changes the 30 from the list to 33, the value the next call looks for.
      grid->SetItemValue(2, 33);
      grid->FindItemByValue(33);
      grid->RemoveItem(0);
      context.Paint();
      // The grid is painted empty after this, and its properties are read back with no items left.
      grid->RemoveAllItems();
      context.Paint();
      Handled(context, grid, m_readBack);
    }
    context.Release(grid);
  }

 private:
  IPropertySet* m_set = nullptr;
  IPropertySet* m_readBack = nullptr;
  std::string m_item;
};

class NumberControlRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.PlacedSet(30, 30, 80, 20);
    if (m_set == nullptr) return;
    m_set->SetString(PID_NUMBER_IMAGE, context.host.Picture("digits@10.png").c_str());
    m_set->SetInt(PID_NUMBER_VALUE, 5);
    m_set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(H_ALIGN_CENTRE));
    // 60 ms is three ticks; the tick counts in Run are chosen against it.
    m_set->SetInt(PID_SHOW_FADE_MS, 60);
    m_set->SetInt(PID_HIDE_FADE_MS, 60);
    // Holds both a tag and an escaped character, so the tooltip text is more than plain
    // characters.
    m_set->SetString(PID_TOOLTIP_MARKUP, "<b>Score</b> &amp; more");
    m_readBack = context.NewSet();
  }
  void Run(ScenarioContext& context) override {
    INumberControl* number = context.Create<INumberControl>(ID_NUMBER_CONTROL);
    if (number == nullptr) return;
    if (Shown(context, number, m_set)) {
      number->SetValue(123);
      number->SetVisible(0);
      // 5 * 20 = 100 ms, enough for the 60 ms hide fade to finish.
      context.Tick(5);
      number->SetVisible(1);
      // 40 ms of the 60 ms show fade. No later call moves the clock, so the fade is still under
      // way at the release.
      context.Tick(2);
      number->SetValue(-45);
      context.world->MouseMove(40, 35);
      number->ShowTooltip();
      // Changes place and size together: from 80 by 20 at (30, 30) to 100 by 24 at (40, 40).
      const RECT moved = {40, 40, 140, 64};
      number->SetRect(&moved);
      context.Paint();
      Handled(context, number, m_readBack);
    }
    // Released in the middle of its fade.
    context.Release(number);
  }

 private:
  IPropertySet* m_set = nullptr;
  IPropertySet* m_readBack = nullptr;
};

// Clicks one card, then drags across several, using the offset the control reports to find them.
class CardHandControlRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.PlacedSet(10, 100, 160, 60);
    if (m_set == nullptr) return;
    m_set->SetString(PID_CARD_IMAGE, context.host.Picture("cards@55.png").c_str());
    m_set->SetUInt(PID_CARD_SPACING, 14);
    m_set->SetUInt(PID_CARD_RAISE, 6);
    m_set->SetString(PID_CARD_LIST, "[3,1];[2,7];[4,9];[1,11];[3,12]");
    m_listener = context.NewListener();
    m_readBack = context.NewSet();
  }
  void Run(ScenarioContext& context) override {
    ICardHandControl* cards = context.Create<ICardHandControl>(ID_CARD_HAND_CONTROL);
    if (cards == nullptr) return;
    // Advised before the control is shown, so the listener is in place from creation on.
    if (m_listener != nullptr)
      EventSourceOf(cards)->Advise(reinterpret_cast<IEventListener*>(m_listener), 1);
    if (Shown(context, cards, m_set)) {
      // Zeros stand if the call below writes nothing, and the clicks then start from the control's
      // own corner.
      int offset[2] = {0, 0};
      cards->GetHandOffset(offset);
      // World coordinates: the control's place (10, 100) plus the hand's offset in it. The 14 rows
      // down are more than the raise of 6 and less than the 28 rows of a card picture. With a zero
      // offset the point is (10, 114).
      const int x = 10 + offset[0], y = 100 + offset[1] + 14;
      Click(context, x + 5, y);
      // With cards 14 apart, x + 2 is on the first card and x + 40 on the third (40 / 14 = 2), so
      // the drag crosses cards. The paint between draws it with the button still down.
      context.world->MouseDown(x + 2, y, REFHOST_BUTTON_LEFT);
      context.world->MouseMove(x + 40, y + 5);
      context.Paint();
      context.world->MouseUp(x + 40, y + 5, REFHOST_BUTTON_LEFT);
      // The offset read above is for the old alignment, so x and y are not to be used after this.
      cards->SetHandAlign(CARD_HAND_ALIGN_CENTRE);
      cards->SetBandColor(0x80FF0000u);
      context.Paint();
      Handled(context, cards, m_readBack);
    }
    context.Release(cards);
  }

 private:
  IPropertySet* m_set = nullptr;
  IPropertySet* m_readBack = nullptr;
  IRefHostListener* m_listener = nullptr;
};

}  // namespace

// The id in each entry must be the one its run passes to Create, since FindScenario goes by it.
void AddControlScenarios(std::vector<Scenario>* out) {
  out->push_back({"wheel", ID_WHEEL, &Make<WheelRun>});
  out->push_back({"slot grid", ID_SLOT_GRID, &Make<SlotGridRun>});
  out->push_back({"number control", ID_NUMBER_CONTROL, &Make<NumberControlRun>});
  out->push_back({"card hand control", ID_CARD_HAND_CONTROL, &Make<CardHandControlRun>});
}

}  // namespace zelvo_faults
