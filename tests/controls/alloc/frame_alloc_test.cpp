// What a steady-state frame of every component allocates: nothing. Each case
// warms its component up with a few frames and then counts the next ones: an
// element drawn by its host with one dirty rectangle, several, or more than a
// draw keeps on its stack; a control painted by the host's compositor the same
// ways; and the timer-driven runs (the wheel's spin, a fade, the time counter,
// the message box's countdown) ticking with the window repainted after each.
//
// Counted are the calls of the module's code linked into this program and, on
// ELF, of the built module that the reference factory routes a control's own
// elements to (a number control's display, a time counter's digits). A Windows
// module allocates with functions of its own, so there only the program's part
// is counted; the reference host's drawing is its business on both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "msgbox/msgbox.h"
#include "png_strip.h"
#include "quiet_world.h"
#include "refhost/msgbox_window.h"
#include "zelvo/card_hand.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/cell_grid.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/control_base.h"
#include "zelvo/digit_counter.h"
#include "zelvo/number_control.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"
#include "zelvo/slot_grid.h"
#include "zelvo/time_counter.h"
#include "zelvo/wheel_control.h"

namespace zelvo_test {
namespace {

// A case first builds its component's scene, which leaves closures in the fixture: m_paint draws a
// list of rectangles, m_startTick begins a timed run and m_tick moves it one step. CountFrames
// picks the closure the Frame value asks for, runs it three times uncounted and twelve times
// counted, and sums what it reports as drawn, so that a scene showing nothing fails instead of
// passing with zero allocations. The scene must therefore be built first. Components and property
// sets belong to the fixture, while the closures hold plain pointers to them.
enum class Frame {
  kOneRect,
  kSeveralRects,  // the same area in strips
  kManyRects,     // more strips than a draw keeps on its stack
  // Moves the clock instead of naming a region, so it has no strips.
  kTick,
};

constexpr int kWorldWidth = 400;
constexpr int kWorldHeight = 300;
constexpr int kTickMs = 17;
constexpr int kWarmUpFrames = 3;
constexpr int kCountedFrames = 12;
// 240 wide, which both strip counts divide evenly: 8 strips are 30 wide, 24 strips are 10 wide.
constexpr RECT kBox = {20, 30, 260, 130};
// Larger than the whole 400 by 300 world, so it cuts nothing off an element drawn at kBox.
constexpr RECT kNoClip = {0, 0, 8192, 8192};
// Ties the layout file to the dialog: MakeMsgBox registers the file under this number and creates
// the box with the same one.
constexpr int kLayoutArgument = 7;
const char kMsgBoxLayout[] =
    "dialog 320 170 Message\n"
    "richedit QvMsgBoxRichEdit 10 28 310 110\n"
    "static QvMsgBoxStaticTime 10 116 80 134\n"
    "button QvMsgBoxBtnOK 90 136 160 162 OK\n";

// Each edge is computed from the full width, not by adding up a rounded strip width, so neighbours
// share an edge and the last strip ends at box.right even when the division leaves a remainder.
// For kBox and 24, strip 1 runs from 20 + 240 * 1 / 24 = 30 to 40.
std::vector<RECT> Strips(const RECT& box, int count) {
  std::vector<RECT> strips;
  const int width = box.right - box.left;
  for (int i = 0; i < count; ++i)
    strips.push_back(RECT{box.left + width * i / count, box.top,
                          box.left + width * (i + 1) / count, box.bottom});
  return strips;
}

// The count for kManyRects has to stay above the number of rectangles a draw keeps on its stack;
// if that limit grows to 24 or more, the case still passes but no longer covers the larger region.
// A tick answers 0, and CountFrames does not ask for it.
int StripCount(Frame frame) {
  switch (frame) {
    case Frame::kOneRect:
      return 1;
    case Frame::kSeveralRects:
      return 8;
    case Frame::kManyRects:
      return 24;
    case Frame::kTick:
      break;
  }
  return 0;
}

struct FrameCase {
  std::string name;
  int component;
  Frame frame;
};

// Without this, GoogleTest would print the struct's raw bytes as the parameter.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// Owns what the scenes create through New and NewSet and releases it in TearDown, so a scene can
// stop at a failed assertion without cleaning up after itself.
class FrameAllocation : public ::testing::TestWithParam<FrameCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(CountOneOwnAllocation(), 1) << "the counter must see the program's calls";
    ASSERT_NO_FATAL_FAILURE(m_quiet.Start(kWorldWidth, kWorldHeight));
    ASSERT_NO_FATAL_FAILURE(m_quiet.RouteToModule());
    ASSERT_NE(m_quiet.ModuleCode(), nullptr);
    // Tick cases move time through this clock's Advance, so it is in place before Make builds a
    // component.
    m_clock = std::make_unique<TestClock>(1000, std::initializer_list<const char*>{kRefHostModuleFile});
    ASSERT_TRUE(m_clock->FollowProgram());
    m_surface = m_quiet.client->CreateSurface(kWorldWidth, kWorldHeight);
    ASSERT_NE(m_surface, nullptr);
  }
  // Runs after a SetUp that stopped early too, so the surface and the layout hook are checked
  // first. Components are released before the sets they were configured from, and the world is
  // finished last.
  void TearDown() override {
    if (m_surface != nullptr) m_surface->Destroy();
    for (IComponent* component : m_components) component->Release(0);
    for (IPropertySet* set : m_sets) set->Release(0);
    m_components.clear();
    m_sets.clear();
    if (m_unsetLayout) m_unsetLayout();
    m_clock.reset();
    m_quiet.Finish();
  }

  template <class T>
  T* New(int id) {
    IComponent* component = CreateComponent(id, 0);
    EXPECT_NE(component, nullptr);
    if (component == nullptr) return nullptr;
    // Recorded before the cast, so the component is released even when it lacks the interface
    // asked for and the caller gets null.
    m_components.push_back(component);
    return ComponentAs<T>(component);
  }
  IPropertySet* NewSet() {
    IPropertySet* set = m_quiet.NewSet();
    EXPECT_NE(set, nullptr);
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }
  // Places the control exactly on kBox in the window, so the strips that a paint case invalidates
  // cover the whole control and nothing beside it.
  IPropertySet* PlacedSet() {
    IPropertySet* set = NewSet();
    m_quiet.world->PutHostObjects(set, 0);
    set->SetInt(PID_LEFT, kBox.left);
    set->SetInt(PID_TOP, kBox.top);
    set->SetInt(PID_WIDTH, kBox.right - kBox.left);
    set->SetInt(PID_HEIGHT, kBox.bottom - kBox.top);
    return set;
  }
  std::string Strip(const char* name, int frames, int width, int height) {
    return WriteStripPng(m_quiet.folder, name, frames, width, height, &SolidFramePixel);
  }

  // An element drawn at kBox's corner, as a holder draws it with the region
  // the host gives.
  void UseElement(IVisualElement* element) {
    ASSERT_NE(element, nullptr);
    element->SetClipRect(&kNoClip);
    // The old requests are cleared before the draw, so the answer counts this draw alone; the
    // update rectangles are replaced on each call.
    m_paint = [this, element](const std::vector<RECT>& rects) {
      m_surface->SetUpdateRects(rects.data(), static_cast<int>(rects.size()));
      m_surface->ClearOps();
      element->Draw(m_surface, kBox.left, kBox.top);
      return m_surface->GetOpCount();
    };
  }
  // A control created with set and shown in the world; painted by the world.
  template <class T>
  void UseControl(T* control, IPropertySet* set) {
    ASSERT_TRUE(control != nullptr && set != nullptr);
    control->ApplyProperties(set);
    ASSERT_EQ(control->Create(0, nullptr), 1);
    ASSERT_GT(m_quiet.world->AttachControls(control->GetHandle()), 0);
    // Each rectangle is invalidated on its own, but one paint follows for all of them, so the
    // compositor meets the several rectangles in a single frame.
    m_paint = [this](const std::vector<RECT>& rects) {
      for (const RECT& rect : rects) m_quiet.world->InvalidateWindow(&rect);
      return PaintDamage();
    };
    // Kept for FadeWhenUntimed. Only controls get here, so a bare element leaves it null and has
    // no timed run to offer.
    m_fading = m_quiet.world->GetElementHost()->GetControlBase(control->GetHandle());
  }
  int PaintDamage() {
    m_surface->ClearOps();
    m_quiet.world->Paint(m_surface);
    m_surface->ResetUpdateRects();
    return m_surface->GetOpCount();
  }
  // One timer interval of the world, and its repaint; the requests painted.
  int WorldTick() {
    // Time has to move before the timers run, or an interval of 17 ms would not yet have passed
    // when they are looked at.
    m_clock->Advance(kTickMs);
    m_quiet.world->RunTimers();
    return PaintDamage();
  }

  void MakeCardHand() {
    ICardHandView* view = New<ICardHandView>(ID_CARD_HAND);
    ICardHand* hand = InterfaceCast<ICardHand>(view);
    ASSERT_NE(hand, nullptr);
    hand->SetImages(Strip("cards@55.png", 55, 24, 36).c_str(), nullptr);
    hand->SetSpacing(20);
    hand->SetRaise(8);
    const Card cards[] = {{1, 1}, {2, 5}, {3, 9}, {4, 13}, {1, 7}, {2, 2}};
    hand->SetCards(cards, 6);
    // Comes after SetCards, since it picks a card by its place in the hand; the scene then holds a
    // selected card among unselected ones.
    hand->ToggleSelectAt(2);
    UseElement(view);
  }
  void MakeDigitCounter() {
    IDigitCounter* counter = New<IDigitCounter>(ID_DIGIT_COUNTER);
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->SetImage(Strip("digits@10.png", 10, 10, 16).c_str()), 0);
    counter->SetDigitCount(4);
    counter->SetSize(48, 16);
    counter->SetClipRect(&kNoClip);
    // Four digits, as many as the digit count set above, so every place shows a digit of the
    // number.
    counter->SetValue(1234);
    UseElement(counter);
  }
  void MakeCellGrid() {
    ICellGrid* grid = New<ICellGrid>(ID_CELL_GRID);
    IPropertySet* set = NewSet();
    ASSERT_TRUE(grid != nullptr && set != nullptr);
    set->SetInt(PID_GRID_ROWS, 3);
    set->SetInt(PID_GRID_COLUMNS, 8);
    set->SetInt(PID_GRID_HGAP, 2);
    set->SetInt(PID_GRID_VGAP, 2);
    set->SetInt(PID_GRID_CELL_WIDTH, 12);
    set->SetInt(PID_GRID_CELL_HEIGHT, 12);
    set->SetUInt(PID_GRID_FRAME_COLOR, 0x202020);
    grid->ApplyProperties(set);
    ICellGridData* cells = InterfaceCast<ICellGridData>(grid);
    ASSERT_NE(cells, nullptr);
    // The bound is the 3 rows times 8 columns set above. Every cell gets a colour of its own, from
    // 0x3030E0 for cell 0 to 0x303250 for cell 23.
    for (int i = 0; i < 24; ++i) cells->SetCell(i, 0x3030E0u + static_cast<unsigned>(i) * 0x10u);
    UseElement(grid);
  }
  void MakeNumberDisplay() {
    INumberDisplay* display = New<INumberDisplay>(ID_NUMBER_DISPLAY);
    IPropertySet* set = NewSet();
    ASSERT_TRUE(display != nullptr && set != nullptr);
    set->SetString(PID_NUMBER_IMAGE, Strip("signed@22.png", 22, 10, 16).c_str());
    // Negative, so this scene covers a signed number, whereas MakeNumberControl shows a positive
    // one.
    set->SetInt(PID_NUMBER_VALUE, -4213);
    set->SetUInt(PID_NUMBER_SPACING, 2);
    display->ApplyProperties(set);
    UseElement(display);
  }
  void MakeWheel() {
    IWheelControl* wheel = New<IWheelControl>(ID_WHEEL);
    IPropertySet* set = PlacedSet();
    set->SetString(PID_WHEEL_IMAGE, Strip("wheel.png", 1, 90, 90).c_str());
    set->SetFloat(PID_WHEEL_AV_TIME, 4.0f);
    ASSERT_NO_FATAL_FAILURE(UseControl(wheel, set));
    // Only stored here; CountFrames calls it for a tick case, so the paint cases draw a wheel
    // whose spin was not started.
    m_startTick = [wheel] { wheel->StartSpin(); };
    m_tick = [this] { return WorldTick(); };
  }
  // Two items on a grid of eight cells, so filled and empty cells are painted together. It sets no
  // m_tick, and its tick case therefore runs through a fade.
  void MakeSlotGrid() {
    ISlotGridControl* grid = New<ISlotGridControl>(ID_SLOT_GRID);
    IPropertySet* set = PlacedSet();
    set->SetInt(PID_SLOTGRID_ROWS, 2);
    set->SetInt(PID_SLOTGRID_COLUMNS, 4);
    set->SetInt(PID_SLOTGRID_CELL_WIDTH, 32);
    set->SetInt(PID_SLOTGRID_CELL_HEIGHT, 32);
    set->SetInt(PID_SLOTGRID_LINE_WIDTH, 1);
    const std::string item = Strip("item.png", 1, 30, 30);
    set->SetString(PID_SLOTGRID_ITEMS, ("0," + item + ",1;5," + item + ",2;").c_str());
    ASSERT_NO_FATAL_FAILURE(UseControl(grid, set));
  }
  void MakeNumberControl() {
    INumberControl* control = New<INumberControl>(ID_NUMBER_CONTROL);
    IPropertySet* set = PlacedSet();
    set->SetString(PID_NUMBER_IMAGE, Strip("digits@10.png", 10, 10, 16).c_str());
    set->SetInt(PID_NUMBER_VALUE, 4711);
    set->SetUInt(PID_NUMBER_SPACING, 2);
    ASSERT_NO_FATAL_FAILURE(UseControl(control, set));
  }
  void MakeCardHandControl() {
    ICardHandControl* control = New<ICardHandControl>(ID_CARD_HAND_CONTROL);
    IPropertySet* set = PlacedSet();
    set->SetString(PID_CARD_IMAGE, Strip("cards@55.png", 55, 24, 36).c_str());
    set->SetUInt(PID_CARD_SPACING, 20);
    // The same first four cards as MakeCardHand, given as text through the property set instead of
    // as an array.
    set->SetString(PID_CARD_LIST, "[1,1];[2,5];[3,9];[4,13];");
    ASSERT_NO_FATAL_FAILURE(UseControl(control, set));
  }
  void MakeTimeCounter() {
    ITimeCounterCtrl* counter = New<ITimeCounterCtrl>(ID_TIME_COUNTER);
    IPropertySet* set = PlacedSet();
    set->SetString(PID_TIMER_DIGIT_IMAGE, Strip("digits@10.png", 10, 10, 16).c_str());
    ASSERT_NO_FATAL_FAILURE(UseControl(counter, set));
    // The three warm-up and twelve counted ticks take 15 seconds, so the count stays well inside
    // this range and does not reach its end while allocations are counted.
    counter->SetRange(0, 600);
    counter->SetDisplayMode(TIMER_DISPLAY_DIGITS);
    m_startTick = [counter] { counter->Start(1); };
    // A second a tick, so that every frame shows another number.
    m_tick = [this] {
      // Adds what WorldTick leaves out: 983 ms here and 17 ms there make one second.
      m_clock->Advance(1000 - kTickMs);
      return WorldTick();
    };
  }
  void MakeColorGridPanel() {
    IColorGridPanel* panel = New<IColorGridPanel>(ID_COLOR_GRID_PANEL);
    IPropertySet* set = PlacedSet();
    set->SetInt(PID_GRID_ROWS, 2);
    set->SetInt(PID_GRID_COLUMNS, 4);
    set->SetInt(PID_GRID_HGAP, 2);
    set->SetInt(PID_GRID_VGAP, 2);
    set->SetInt(PID_GRID_CELL_WIDTH, 20);
    set->SetInt(PID_GRID_CELL_HEIGHT, 20);
    ASSERT_NO_FATAL_FAILURE(UseControl(panel, set));
    // The cells are coloured through the panel's second interface after it is shown; without
    // colours the grid would have only empty cells.
    ICellGridData* cells = CellGridDataOf(panel);
    ASSERT_NE(cells, nullptr);
    for (int i = 0; i < 8; ++i) cells->SetCell(i, 0x3030E0u + static_cast<unsigned>(i) * 0x10u);
  }
  void MakeMsgBox() {
    HMODULE refhost = m_quiet.RefHost();
    auto setFile = GetProcAs<PFN_RefHostSetDialogLayoutFile>(refhost, "RefHostSetDialogLayoutFile");
    auto windowCount = GetProcAs<PFN_RefHostMsgBoxWindowCount>(refhost, "RefHostMsgBoxWindowCount");
    auto getWindow = GetProcAs<PFN_RefHostGetMsgBoxWindow>(refhost, "RefHostGetMsgBoxWindow");
    ASSERT_TRUE(setFile && windowCount && getWindow);
    m_quiet.folder.WriteFile("msgbox.layout", kMsgBoxLayout);
    // The file must exist and be registered before Create below, which is given the same number.
    ASSERT_EQ(setFile(kLayoutArgument, m_quiet.folder.PathOf("msgbox.layout").c_str()), 1);
    // The registration lives in the reference host, not in the box, so TearDown has to take it
    // back. It is stored only once registering has succeeded.
    m_unsetLayout = [setFile] { setFile(kLayoutArgument, nullptr); };
    IMsgBox* box = New<IMsgBox>(ID_MSGBOX);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Create(kLayoutArgument), 0);
    ASSERT_GT(windowCount(), 0);
    // The newest window is the last in the host's list, so the count is read after Create.
    IRefHostMsgBoxWindow* window = getWindow(windowCount() - 1);
    box->SetCountdown(600);
    m_startTick = [box] { box->Show(); };
    // A second a tick; what the box changes is the text its window shows.
    m_tick = [this, window] {
      // The box's window has timers and records of its own, so the world is not involved; the
      // difference in records is what this tick changed. The scene sets no m_paint, which is why
      // AllCases gives the box no paint cases.
      const int before = window->GetRecordCount();
      m_clock->Advance(1000);
      window->RunTimers();
      return window->GetRecordCount() - before;
    };
  }

  // A component added to AllCases needs a case here as well, or its tests end at the failure below
  // the switch.
  void Make(int component) {
    switch (component) {
      case ID_CARD_HAND: return MakeCardHand();
      case ID_DIGIT_COUNTER: return MakeDigitCounter();
      case ID_CELL_GRID: return MakeCellGrid();
      case ID_NUMBER_DISPLAY: return MakeNumberDisplay();
      case ID_WHEEL: return MakeWheel();
      case ID_SLOT_GRID: return MakeSlotGrid();
      case ID_NUMBER_CONTROL: return MakeNumberControl();
      case ID_CARD_HAND_CONTROL: return MakeCardHandControl();
      case ID_TIME_COUNTER: return MakeTimeCounter();
      case ID_COLOR_GRID_PANEL: return MakeColorGridPanel();
      case ID_MSGBOX: return MakeMsgBox();
    }
    FAIL() << "no scene for " << component;
  }

  // A control without a timed run of its own ticks through a fade out.
  void FadeWhenUntimed() {
    // A run the scene has set up itself wins. With neither a run nor a control, m_tick stays empty
    // and CountFrames stops with its own message.
    if (m_tick || m_fading == nullptr) return;
    IControlBase* base = m_fading;
    m_startTick = [base] { base->FadeTo(0, 4000); };
    m_tick = [this] { return WorldTick(); };
  }

  // What the frames allocated; what they drew (requests, or texts for the box).
  void CountFrames(Frame frame, int* allocations, int* drawn) {
    std::function<int()> one;
    if (frame == Frame::kTick) {
      FadeWhenUntimed();
      ASSERT_TRUE(m_tick) << "no timed run";
      // Started outside the counted part, so whatever starting a run allocates is not held against
      // the frames.
      if (m_startTick) m_startTick();
      one = m_tick;
    } else {
      // Built and copied into the closure before counting starts; m_paint takes the list by
      // reference, so the test's own vectors add nothing to the count.
      const std::vector<RECT> rects = Strips(kBox, StripCount(frame));
      one = [this, rects] { return m_paint(rects); };
    }
    // What a first frame sets up and later ones reuse is allocated here; the results are ignored.
    for (int i = 0; i < kWarmUpFrames; ++i) one();
    *drawn = 0;
    *allocations = CountCodeAllocations(m_quiet.ModuleCode(), [&] {
      // The sum goes through the caller's pointer, so adding it up needs no storage of its own.
      for (int i = 0; i < kCountedFrames; ++i) *drawn += one();
    });
  }

  QuietWorld m_quiet;
  std::unique_ptr<TestClock> m_clock;
  IRefHostSurface* m_surface = nullptr;
  // Empty for the message box; calling it then would throw.
  std::function<int(const std::vector<RECT>&)> m_paint;
  std::function<void()> m_startTick;
  std::function<int()> m_tick;
  std::function<void()> m_unsetLayout;
  IControlBase* m_fading = nullptr;

 private:
  std::vector<IComponent*> m_components;
  std::vector<IPropertySet*> m_sets;
};

TEST_P(FrameAllocation, SteadyStateFramesAllocateNothing) {
  const FrameCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Make(c.component));
  // Starts at -1, so a count that was never taken cannot pass for zero.
  int allocations = -1, drawn = 0;
  ASSERT_NO_FATAL_FAILURE(CountFrames(c.frame, &allocations, &drawn));
  EXPECT_GT(drawn, 0) << "the frames must have drawn something to count";
  EXPECT_EQ(allocations, 0);
}

// Ten components paint in three ways each and seven tick, which makes 37 cases.
std::vector<FrameCase> AllCases() {
  struct Component {
    const char* name;
    int id;
    bool paints;
    bool ticks;
  };
  static const Component components[] = {
      {"CardHand", ID_CARD_HAND, true, false},
      {"DigitCounter", ID_DIGIT_COUNTER, true, false},
      {"CellGrid", ID_CELL_GRID, true, false},
      {"NumberDisplay", ID_NUMBER_DISPLAY, true, false},
      {"Wheel", ID_WHEEL, true, true},
      {"SlotGrid", ID_SLOT_GRID, true, true},
      {"NumberControl", ID_NUMBER_CONTROL, true, true},
      {"CardHandControl", ID_CARD_HAND_CONTROL, true, true},
      {"TimeCounter", ID_TIME_COUNTER, true, true},
      {"ColorGridPanel", ID_COLOR_GRID_PANEL, true, true},
      // The host draws the box's dialog; its own work is the countdown.
      {"MsgBox", ID_MSGBOX, false, true},
  };
  std::vector<FrameCase> cases;
  for (const Component& component : components) {
    const std::pair<const char*, Frame> frames[] = {{"OneRect", Frame::kOneRect},
                                                    {"SeveralRects", Frame::kSeveralRects},
                                                    {"ManyRects", Frame::kManyRects},
                                                    {"Tick", Frame::kTick}};
    for (const auto& [suffix, frame] : frames) {
      // A tick row depends on ticks, the other three on paints: CardHand yields three cases, Wheel
      // four and MsgBox just MsgBoxTick.
      if (frame == Frame::kTick ? !component.ticks : !component.paints) continue;
      cases.push_back({std::string(component.name) + suffix, component.id, frame});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryComponent, FrameAllocation, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // a new component name or suffix must keep to that.
                           return info.param.name;
                         });

}  // namespace
}  // namespace zelvo_test
