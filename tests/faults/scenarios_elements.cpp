// The four drawable elements: each is given its properties, placed in the
// world's element container, painted with the window, changed, painted again,
// taken out and released.
#include "scenario.h"
#include "zelvo/card_hand.h"
#include "zelvo/cards.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace zelvo_faults {

namespace {

// In the container for the paints between, out of it before the release.
template <class T, class Fn>
void Shown(ScenarioContext& context, T* element, int x, int y, Fn&& between) {
  IElementContainer* container = context.world->GetContainer();
  // Insertion may fail. The paints and the changes in between still run then, and only the removal
  // is skipped, as the container has nothing to give back.
  const int inserted = container->InsertElement(element, x, y, 0);
  context.Paint();
  between();
  context.Paint();
  if (inserted != 0) container->RemoveElement(element);
}

// Fills a hand card by card, then selects, hits, spreads and removes cards between two paints.
class CardHandRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.NewSet();
    if (m_set == nullptr) return;
    m_set->SetString(PID_CARD_IMAGE, context.host.Picture("cards@55.png").c_str());
    m_set->SetString(PID_CARD_EXTRA_IMAGE, context.host.Picture("specials@3.png").c_str());
    m_set->SetUInt(PID_CARD_SPACING, 12);
    m_set->SetUInt(PID_CARD_RAISE, 6);
    m_set->SetString(PID_CARD_MARKED, "[1,1];[4,13]");
  }
  void Run(ScenarioContext& context) override {
    ICardHandView* view = context.Create<ICardHandView>(ID_CARD_HAND);
    if (view == nullptr) return;
    view->ApplyProperties(m_set);
    // A second interface of the same component. Only view is released, and hand must not be used
    // after that.
    ICardHand* hand = InterfaceCast<ICardHand>(view);
    // The first argument runs 2, 3, 4, 1, 2 for ranks 1 to 5, so the first card added is
    // MakeCard(2, 1), the one RemoveCard takes out below.
    for (int rank = 1; rank <= 5; ++rank) hand->AddCard(PackCard(MakeCard(1 + rank % 4, rank)));
    Shown(context, view, 10, 10, [&] {
      context.ExpectFlag(hand->ToggleSelectAt(1), "ToggleSelectAt");
      Card card{};
      view->HitTestCard(14, 20, &card);
      view->ToggleBand(0, 0, 60, 40);
      hand->SetGap(2, 8);
      hand->RemoveCard(PackCard(MakeCard(2, 1)));
      Card cards[8];
      // Five cards were offered and one was taken out again, so 8 places are more than enough. The
      // answer is held against the room and not against an exact count.
      if (hand->GetCards(cards, 8) > 8) context.Problem("GetCards wrote past its room");
      // Comes after the cards are read, so the second paint in Shown draws the hand without the
      // selected ones.
      hand->RemoveSelected();
    });
    context.Release(view);
  }

 private:
  IPropertySet* m_set = nullptr;
};

class DigitCounterRun final : public ScenarioRun {
 public:
  // Nothing to hold beforehand: this run gives the counter its picture and numbers through
  // setters.
  void Prepare(ScenarioContext&) override {}
  void Run(ScenarioContext& context) override {
    IDigitCounter* counter = context.Create<IDigitCounter>(ID_DIGIT_COUNTER);
    if (counter == nullptr) return;
    // The picture is read from a file, so 0 is as good an answer as 1 here; the run goes on either
    // way.
    context.ExpectFlag(counter->SetImage(context.host.Picture("digits@10.png").c_str()),
                       "SetImage");
    counter->SetDigitCount(3);
    counter->SetSpacing(1);
    counter->SetLeadingZeros(1);
    // 42 is one digit short of the three set above, so a leading zero is called for; 907 later
    // fills all three.
    counter->SetValue(42);
    Shown(context, counter, 20, 20, [&] {
      counter->SetValue(907);
      counter->SetPosition(2, 3);
      // Larger than the digits need: three of 8 pixels with 1 between take 26 by 12.
      counter->SetSize(40, 14);
    });
    context.Release(counter);
  }
};

// Fills cells from the property list and through the data interface, then changes them while the
// grid is in the container.
class CellGridRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.NewSet();
    if (m_set == nullptr) return;
    m_set->SetInt(PID_GRID_ROWS, 3);
    m_set->SetInt(PID_GRID_COLUMNS, 4);
    m_set->SetInt(PID_GRID_CELL_WIDTH, 10);
    m_set->SetInt(PID_GRID_CELL_HEIGHT, 10);
    m_set->SetInt(PID_GRID_HGAP, 1);
    m_set->SetInt(PID_GRID_VGAP, 1);
    m_set->SetInt(PID_GRID_FRAME, 1);
    // Cells are numbered from 0, so in a grid of 3 by 4 the 11 is the last one.
    m_set->SetString(PID_GRID_CELLS, "0,FF0000;5,00FF00;11,0000FF;");
  }
  void Run(ScenarioContext& context) override {
    ICellGrid* grid = context.Create<ICellGrid>(ID_CELL_GRID);
    if (grid == nullptr) return;
    grid->ApplyProperties(m_set);
    ICellGridData* data = InterfaceCast<ICellGridData>(grid);
    // Sets the even cells 0 to 10, from 0x102030 for cell 0 to 0xB16210 for cell 10. Cell 0 loses
    // the colour the list gave it; 5 and 11 keep theirs.
    for (int i = 0; i < 12; i += 2) data->SetCell(i, 0x102030u * static_cast<unsigned>(i + 1));
    Shown(context, grid, 30, 30, [&] {
      // With cells 10 wide and 1 apart, x 15 is in the second column and y 4 in the first row.
      grid->HitTest(15, 4);
      // The loop above filled cells 4 and 2, so there is something to remove and to read; cell 7
      // was empty until it is set here.
      data->RemoveCell(4);
      data->GetCell(2);
      data->SetCell(7, 0xffffffu);
    });
    // Cleared once the grid is out of the container, so no paint follows.
    data->ClearCells();
    context.Release(grid);
  }

 private:
  IPropertySet* m_set = nullptr;
};

// Goes from four digits to one and then to seven.
class NumberDisplayRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.NewSet();
    if (m_set == nullptr) return;
    m_set->SetString(PID_NUMBER_IMAGE, context.host.Picture("digits@10.png").c_str());
    m_set->SetInt(PID_NUMBER_VALUE, 1234);
    m_set->SetUInt(PID_NUMBER_SPACING, 2);
  }
  void Run(ScenarioContext& context) override {
    INumberDisplay* display = context.Create<INumberDisplay>(ID_NUMBER_DISPLAY);
    if (display == nullptr) return;
    display->ApplyProperties(m_set);
    Shown(context, display, 40, 40, [&] {
      display->SetValue(7);
      // Both values are set between two paints, so 7 is never drawn and the second paint shows
      // 1000000.
      display->SetValue(1000000);
    });
    context.Release(display);
  }

 private:
  IPropertySet* m_set = nullptr;
};

}  // namespace

// Scenarios calls this first, so these entries head the list.
void AddElementScenarios(std::vector<Scenario>* out) {
  out->push_back({"card hand", ID_CARD_HAND, &Make<CardHandRun>});
  out->push_back({"digit counter", ID_DIGIT_COUNTER, &Make<DigitCounterRun>});
  out->push_back({"cell grid", ID_CELL_GRID, &Make<CellGridRun>});
  out->push_back({"number display", ID_NUMBER_DISPLAY, &Make<NumberDisplayRun>});
}

}  // namespace zelvo_faults
