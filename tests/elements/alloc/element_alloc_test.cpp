// The four elements with memory running out: painting needs none, and every
// slot that does answers its failure value, lets nothing unwind into the host
// and keeps what it held. Only the program's own code (the module's objects)
// is counted and failed, never the reference host's.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "elements/card_marks.h"
#include "elements/cell_list.h"
#include "frame/exports.h"
#include "frame/live_component_table.h"
#include "png_strip.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "test_folder.h"
#include "zelvo/card_hand.h"
#include "zelvo/cards.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_cast.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/host/property_set.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

class ElementAllocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CountOneOwnAllocation(), 1);
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_digits = WriteStripPng(m_folder, "digits@10.png", 10, 6, 9, &SolidFramePixel);
    m_cards = WriteStripPng(m_folder, "cards@55.png", 55, 12, 16, &SolidFramePixel);
    m_surface = m_session.Client()->CreateSurface(120, 80);
    ASSERT_NE(m_surface, nullptr);
    // Three pieces of damage, as a window hands them to what it paints.
    const RECT damage[] = {{0, 0, 30, 30}, {40, 0, 80, 40}, {0, 50, 120, 80}};
    m_surface->SetUpdateRects(damage, 3);
  }
  void TearDown() override {
    for (IComponent* component : m_components) component->Release(0);
    for (IPropertySet* set : m_sets) set->Release(0);
    if (m_surface != nullptr) m_surface->Destroy();
    EXPECT_EQ(LiveComponentCount(), 0u);
    m_session.Finish();
  }

  template <class T>
  T* Make(int id) {
    IComponent* component = CreateComponent(id, 0);
    EXPECT_NE(component, nullptr);
    if (component == nullptr) return nullptr;
    m_components.push_back(component);
    return ComponentAs<T>(component);
  }
  IPropertySet* NewSet() {
    IPropertySet* set =
        InterfaceFromComponent<IPropertySet>(m_session.Client()->CreateComponent(282, 0));
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }

  ICardHandView* Hand() {
    ICardHandView* hand = Make<ICardHandView>(ID_CARD_HAND);
    if (hand == nullptr) return nullptr;
    InterfaceCast<ICardHand>(hand)->SetImages(m_cards.c_str(), nullptr);
    for (int rank = 1; rank <= 4; ++rank)
      InterfaceCast<ICardHand>(hand)->AddCard(PackCard(MakeCard(1, rank)));
    return hand;
  }
  ICellGrid* Grid() {
    ICellGrid* grid = Make<ICellGrid>(ID_CELL_GRID);
    IPropertySet* set = NewSet();
    if (grid == nullptr || set == nullptr) return nullptr;
    set->SetInt(PID_GRID_ROWS, 2);
    set->SetInt(PID_GRID_COLUMNS, 3);
    set->SetInt(PID_GRID_CELL_WIDTH, 8);
    set->SetInt(PID_GRID_CELL_HEIGHT, 8);
    set->SetString(PID_GRID_CELLS, "0,FF0000;4,00FF00;");
    grid->ApplyProperties(set);
    return grid;
  }
  IDigitCounter* Counter() {
    IDigitCounter* counter = Make<IDigitCounter>(ID_DIGIT_COUNTER);
    if (counter == nullptr) return nullptr;
    counter->SetImage(m_digits.c_str());
    counter->SetDigitCount(3);
    counter->SetValue(57);
    counter->SetSize(30, 12);
    return counter;
  }
  INumberDisplay* Display() {
    INumberDisplay* display = Make<INumberDisplay>(ID_NUMBER_DISPLAY);
    IPropertySet* set = NewSet();
    if (display == nullptr || set == nullptr) return nullptr;
    set->SetString(PID_NUMBER_IMAGE, m_digits.c_str());
    set->SetInt(PID_NUMBER_VALUE, 40321);
    display->ApplyProperties(set);
    return display;
  }

  TestFolder m_folder;
  RefHostSession m_session;
  std::string m_digits, m_cards;
  IRefHostSurface* m_surface = nullptr;
  std::vector<IComponent*> m_components;
  std::vector<IPropertySet*> m_sets;
};

TEST_F(ElementAllocationTest, PaintingAllocatesNothing) {
  const struct {
    const char* name;
    IVisualElement* element;
  } cases[] = {
      {"card hand", Hand()},
      {"cell grid", Grid()},
      {"digit counter", Counter()},
      {"number display", Display()},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.element, nullptr) << c.name;
    const RECT all = {0, 0, 120, 80};
    c.element->SetClipRect(&all);
    m_surface->ClearOps();
    EXPECT_EQ(CountOwnAllocations([&] { c.element->Draw(m_surface, 2, 3); }), 0) << c.name;
    EXPECT_GT(m_surface->GetOpCount(), 0) << c.name << " drew nothing";
  }
}

// A region of more rectangles than a paint keeps on its stack needs memory the
// first time; without it the paint draws nothing and nothing reaches the host,
// and the next paint with memory draws.
TEST_F(ElementAllocationTest, AManyRectangleRegionWithoutMemoryIsNotDrawn) {
  const struct {
    const char* name;
    IVisualElement* element;
  } cases[] = {
      {"card hand", Hand()},
      {"cell grid", Grid()},
  };
  std::vector<RECT> strips;
  for (int i = 0; i < 40; ++i) strips.push_back(RECT{i * 3, 0, i * 3 + 3, 80});
  for (const auto& c : cases) {
    ASSERT_NE(c.element, nullptr) << c.name;
    const RECT all = {0, 0, 120, 80};
    c.element->SetClipRect(&all);
    ASSERT_EQ(m_surface->SetUpdateRects(strips.data(), static_cast<int>(strips.size())), 1);
    m_surface->ClearOps();
    StartCountingAllocations(AllocationOrigin::kThisProgram);
    FailCountedAllocation(1, true);
    EXPECT_NO_THROW(c.element->Draw(m_surface, 0, 0)) << c.name;
    EXPECT_GT(FailedAllocationCount(), 0) << c.name << ": the paint needed no memory";
    StopCountingAllocations();
    EXPECT_EQ(m_surface->GetOpCount(), 0) << c.name;
    c.element->Draw(m_surface, 0, 0);
    EXPECT_GT(m_surface->GetOpCount(), 0) << c.name << " drew nothing with memory";
  }
}

// Each case runs one slot under every failing allocation; check looks at what
// the element holds afterwards.
struct SlotCase {
  const char* name;
  std::function<int()> call;  // the slot's answer; 1 for a void slot
  int failed;                 // what the slot answers when memory ran out
  std::function<bool()> intact;
};

TEST_F(ElementAllocationTest, SlotsAnswerTheirFailureValueWhenMemoryRunsOut) {
  ICardHandView* view = Hand();
  ICellGrid* grid = Grid();
  ASSERT_TRUE(view != nullptr && grid != nullptr);
  ICardHand* hand = InterfaceCast<ICardHand>(view);
  ICellGridData* cells = InterfaceCast<ICellGridData>(grid);
  IPropertySet* marks = NewSet();
  IPropertySet* list = NewSet();
  ASSERT_TRUE(marks != nullptr && list != nullptr);
  marks->SetString(PID_CARD_MARKED, "[1,1];[2,2];[3,3]");
  list->SetString(PID_GRID_CELLS, "1,0000FF;2,00FFFF;3,FFFFFF;");
  const Card next[] = {MakeCard(4, 9), MakeCard(4, 10)};
  auto cardCount = [&] { return hand->GetCards(nullptr, 0); };
  // A whole hand: the four cards, or the two that replace them.
  auto wholeHand = [&] { return cardCount() == 4 || cardCount() == 2; };
  auto colouredCells = [&] {
    int coloured = 0;
    for (int i = 0; i < 6; ++i) coloured += cells->GetCell(i) != 0xFFFFFFFFu ? 1 : 0;
    return coloured;
  };
  const SlotCase cases[] = {
      {"ICardHand::AddCard",
       [&] {
         hand->AddCard(PackCard(MakeCard(2, 5)));
         return 1;
       },
       1, [&] { return cardCount() == 4 || cardCount() == 5; }},
      {"ICardHand::SetCards",
       [&] {
         hand->SetCards(next, 2);
         return 1;
       },
       1, wholeHand},
      {"ICardHand::SetGap",
       [&] {
         hand->SetGap(2, 6);
         return 1;
       },
       1, wholeHand},
      {"ICardHandView::ApplyProperties",
       [&] {
         view->ApplyProperties(marks);
         return 1;
       },
       1, wholeHand},
      {"ICellGridData::SetCell", [&] { return cells->SetCell(5, 0x123456u); }, 0,
       [&] { return colouredCells() == 2 || colouredCells() == 3; }},
      // The old cells stay until the new list is read whole.
      {"ICellGrid::ApplyProperties", [&] { return grid->ApplyProperties(list); }, 0,
       [&] { return colouredCells() == 2 || colouredCells() == 3; }},
  };
  for (const SlotCase& c : cases) {
    bool threw = false;
    int answer = 0;
    const int allocations = ForEachFailedOwnAllocation(
        [&] {
          try {
            answer = c.call();
          } catch (...) {
            threw = true;
          }
        },
        [&](int n, bool persistent) {
          SCOPED_TRACE(::testing::Message()
                       << c.name << ", allocation " << n << (persistent ? " and on" : ""));
          EXPECT_FALSE(threw);
          if (n > 0 && answer != 1) {
            EXPECT_EQ(answer, c.failed);
          }
          EXPECT_TRUE(c.intact());
          // Back to the state each run starts from.
          hand->ClearCards();
          for (int rank = 1; rank <= 4; ++rank) hand->AddCard(PackCard(MakeCard(1, rank)));
          cells->ClearCells();
          cells->SetCell(0, 0xFF0000u);
          cells->SetCell(4, 0x00FF00u);
          threw = false;
          answer = 0;
        });
    EXPECT_GT(allocations, 0) << c.name << " allocated nothing to fail";
  }
}

// A list the parsers cannot hold fails whole, as std::bad_alloc for the slot
// around them to answer: never a shorter list, and the marks shown so far stay.
TEST(ListParserAllocationTest, AListThatCannotBeHeldFailsWholeAndKeepsTheOldMarks) {
  ASSERT_EQ(CountOneOwnAllocation(), 1);
  const char* const cells = "0,1;1,2;2,3;3,4;4,5";
  bool threw = false;
  const int cellAllocations = ForEachFailedOwnAllocation(
      [&] {
        threw = false;
        try {
          EXPECT_EQ(ParseCellList(cells).size(), 5u);
        } catch (const std::bad_alloc&) {
          threw = true;
        }
      },
      [&](int n, bool) { EXPECT_EQ(threw, n != 0) << "failing allocation " << n; });
  EXPECT_GT(cellAllocations, 0);

  const Card kept{2, 7}, added{1, 5};
  const int markAllocations =
      ForEachFailedOwnAllocation([&] { ReplaceMarkedCards("[2,7]"); },
                                 [&] {
                                   threw = false;
                                   try {
                                     ReplaceMarkedCards("[1,1];[1,2];[1,3];[1,4];[1,5]");
                                   } catch (const std::bad_alloc&) {
                                     threw = true;
                                   }
                                 },
                                 [&](int n, bool persistent) {
                                   SCOPED_TRACE(std::to_string(n) + (persistent ? " on" : " once"));
                                   EXPECT_EQ(threw, n != 0);
                                   EXPECT_EQ(IsMarkedCard(added), !threw);
                                   EXPECT_EQ(IsMarkedCard(kept), threw);
                                 });
  EXPECT_GT(markAllocations, 0);
  ReplaceMarkedCards(nullptr);
}

}  // namespace
}  // namespace zelvo_test
