// The time counter, the colour grid panel and the message box: components built
// of others (the digit counter, the cell grid, a host window) and telling
// listeners what happens.
#include "scenario.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/component_ids.h"
#include "zelvo/event_source.h"
#include "zelvo/msgbox.h"
#include "zelvo/property_ids.h"
#include "zelvo/time_counter.h"

namespace zelvo_faults {

namespace {

// Counts once down to time-up showing digits, then twice as a bar, with the listener told of it
// throughout.
class TimeCounterRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.PlacedSet(10, 10, 80, 20);
    // Without a set the listener stays null as well, which Run checks before it advises.
    if (m_set == nullptr) return;
    m_set->SetString(PID_TIMER_DIGIT_IMAGE, context.host.Picture("digits@10.png").c_str());
    m_set->SetUInt(PID_TIMER_DIGIT_SPACING, 2);
    m_set->SetUInt(PID_TIMER_DIGIT_X, 4);
    m_set->SetUInt(PID_TIMER_DIGIT_Y, 2);
    m_listener = context.NewListener();
  }
  void Run(ScenarioContext& context) override {
    ITimeCounterCtrl* counter = context.Create<ITimeCounterCtrl>(ID_TIME_COUNTER);
    if (counter == nullptr) return;
    if (m_listener != nullptr)
      EventSourceOf(counter)->Advise(reinterpret_cast<IEventListener*>(m_listener), 1);
    if (Shown(context, counter, m_set)) {
      // The ten steps below make 2500 ms, half a second more than this range of 2 seconds, so the
      // count ends inside the loop.
      counter->SetRange(0, 2);
      counter->SetWarningTime(1);
      counter->Start(0);
      // Through the warning zone to time-up, in quarter seconds.
      for (int i = 0; i < 10; ++i) {
        context.host.Clock().Advance(250);
        context.world->RunTimers();
        context.Paint();
      }
      counter->SetDisplayMode(TIMER_DISPLAY_BAR);
      counter->SetBarDirection(TIMER_BAR_FROM_LEFT);
      // The bar pictures reach a control that is already shown, through its setters; the digit
      // picture came with the property set before creation.
      counter->SetBarImage(context.host.Picture("bar.png").c_str());
      counter->SetBarBackImage(context.host.Picture("barback.png").c_str());
      counter->Start(1);
      context.Tick(3);
      counter->Stop();
      counter->SetTime(1);
      // Tick(2) moves the clock by only 2 * 20 = 40 ms, far short of the time of 1 just set, so
      // the counter is still running when it is released below.
      counter->Start(0);
      context.Tick(2);
      Handled(context, counter, nullptr);
    }
    // Released while it counts.
    context.Release(counter);
  }

 private:
  IPropertySet* m_set = nullptr;
  IRefHostListener* m_listener = nullptr;
};

// Three cells of 12 with 2 between them take 3 * 12 + 2 * 2 = 40 pixels each way, which leaves
// room for gaps and decoration in the 60 by 60 place.
class ColorGridPanelRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override {
    m_set = context.PlacedSet(100, 10, 60, 60);
    if (m_set == nullptr) return;
    m_set->SetInt(PID_GRID_ROWS, 3);
    m_set->SetInt(PID_GRID_COLUMNS, 3);
    m_set->SetInt(PID_GRID_HGAP, 2);
    m_set->SetInt(PID_GRID_VGAP, 2);
    m_set->SetInt(PID_GRID_CELL_WIDTH, 12);
    m_set->SetInt(PID_GRID_CELL_HEIGHT, 12);
    m_set->SetInt(PID_DECORATION_SHOW, 1);
    // Set before the panel exists, so the watch is there when the click in Run reaches a cell.
    context.world->WatchEventProperty(PID_GRID_EVENT_CELL);
  }
  void Run(ScenarioContext& context) override {
    IColorGridPanel* panel = context.Create<IColorGridPanel>(ID_COLOR_GRID_PANEL);
    if (panel == nullptr) return;
    if (Shown(context, panel, m_set)) {
      ICellGridData* cells = CellGridDataOf(panel);
      // Fills all 3 * 3 cells, each with its own colour: 0 for cell 0, 0x203040 for cell 1,
      // 0xE151C0 for cell 7.
      for (int i = 0; i < 9; ++i) cells->SetCell(i, 0x203040u * static_cast<unsigned>(i));
      context.Paint();
      // The middle of the first cell, a pixel of decoration and a gap in.
      context.world->MouseMove(100 + 1 + 2 + 6, 10 + 1 + 2 + 6);
      // The point is (109, 19); the 6 is half of a 12 pixel cell. Press and release share it, so
      // the pair is a click on one cell.
      context.world->MouseDown(100 + 1 + 2 + 6, 10 + 1 + 2 + 6, REFHOST_BUTTON_LEFT);
      context.world->MouseUp(100 + 1 + 2 + 6, 10 + 1 + 2 + 6, REFHOST_BUTTON_LEFT);
      cells->RemoveCell(3);
      cells->GetCell(4);
      context.Paint();
      cells->ClearCells();
      context.Paint();
      Handled(context, panel, nullptr);
    }
    context.Release(panel);
  }

 private:
  IPropertySet* m_set = nullptr;
};

// The host program's hand in the box's modal loop: the loop's time is the
// steered clock's.
class ClockDriver final : public IRefHostModalDriver {
 public:
  // Keeps a reference only, so the host must outlive the driver.
  explicit ClockDriver(SweepHost& host) : m_host(host) {}
  void AdvanceClock(int ms) override { m_host.Clock().Advance(static_cast<DWORD>(ms)); }
  // Nothing to do between turns: the scripted click is what ends the loop.
  void OnModalTurn(IRefHostMsgBoxWindow*, int) override {}

 private:
  SweepHost& m_host;
};

// Shows one box three times: closed by its countdown, by a click on Cancel, and from inside the
// modal loop.
class MsgBoxRun final : public ScenarioRun {
 public:
  void Prepare(ScenarioContext& context) override { m_listener = context.NewListener(); }
  void Run(ScenarioContext& context) override {
    IMsgBox* box = context.Create<IMsgBox>(ID_MSGBOX);
    if (box == nullptr) return;
    if (m_listener != nullptr)
      EventSourceOf(box)->Advise(reinterpret_cast<IEventListener*>(m_listener), 1);
    // Taken before Create, because the box does not hand out its window: a count that grew is how
    // the run knows one was made.
    const int windowsBefore = context.host.MsgBoxWindowCount();
    const int created = box->Create(kDialogArgument);
    // Text, countdown and Show are called whatever Create answered, so a box whose creation failed
    // gets them too.
    box->SetText("The table closes when the count reaches 0.");
    box->SetCountdown(2);
    box->Show();
    const int windows = context.host.MsgBoxWindowCount();
    IRefHostMsgBoxWindow* window =
        created != 0 && windows > windowsBefore ? context.host.MsgBoxWindow(windows - 1) : nullptr;
    if (window != nullptr) {
      // Down to 0, where the box closes itself with OK.
      for (int second = 0; second < 3; ++second) {
        // Three seconds pass against a countdown of 2, one step more than it needs.
        context.host.Clock().Advance(1000);
        window->RunTimers();
      }
      window->Paint(context.surface, 0, 0);
      // The clock stands still during this showing, so it is the click and not the countdown that
      // closes the box.
      box->SetCountdown(1);
      box->Show();
      window->Click(window->FindChild(kMsgBoxBtnCancel));
      // Modally: a countdown the script cuts short with Close, on the steered clock.
      ClockDriver driver(context.host);
      window->SetModalDriver(&driver);
      window->SetModalStep(250);
      window->SetModalLimit(5000);
      // In steps of 250 ms the click at 750 falls on the third, before the countdown of 2 seconds
      // runs out and well before the 5000 ms limit.
      window->ScriptClick(750, window->FindChild(kMsgBoxBtnClose));
      box->SetCountdown(2);
      box->DoModal();
      // The driver is a local of this block, so the window has to let go of it before the block
      // ends.
      window->SetModalDriver(nullptr);
    }
    context.Release(box);
  }

 private:
  IRefHostListener* m_listener = nullptr;
};

}  // namespace

// Make is stored as a function pointer, and each call builds a new run object, so nothing Prepare
// stored carries over from one run to the next.
void AddComposedScenarios(std::vector<Scenario>* out) {
  out->push_back({"time counter", ID_TIME_COUNTER, &Make<TimeCounterRun>});
  out->push_back({"colour grid panel", ID_COLOR_GRID_PANEL, &Make<ColorGridPanelRun>});
  out->push_back({"message box", ID_MSGBOX, &Make<MsgBoxRun>});
}

}  // namespace zelvo_faults
