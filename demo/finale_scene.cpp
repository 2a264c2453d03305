/*
 * Stages the closing scene: builds the controls in one window, then drives them through scripted
 * steps on the host's clock. Play calls one step's method, and the steps must go in order, since
 * the first one starts the counters and fixes the time the others are measured from. Time passes
 * through Run, which also keeps the dialog's timers, the number displays and the animation in
 * pace. Captions are read back from what the listeners, the dialog window and the world recorded.
 * The session releases the components and surfaces; the scene destroys its own listeners.
 */
#include "finale_scene.h"

#include <cstdio>
#include <fstream>

#include "card_faces.h"
#include "control_looks.h"
#include "host_paths.h"
#include "item_art.h"
#include "refhost/host_properties.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/color_grid_panel.h"
#include "zelvo/component_ids.h"
#include "zelvo/msgbox.h"
#include "zelvo/number_control.h"
#include "zelvo/property_ids.h"
#include "zelvo/slot_grid.h"
#include "zelvo/time_counter.h"
#include "zelvo/wheel_control.h"

namespace {

const char kMessage[] = "The table closes when the count reaches 0.";
const char kCardList[] = "[3,1];[2,7];[4,9];[1,11];[3,12];[2,13]";
constexpr int kCardSpacing = 34;
// Slot grid: 2 x 4 cells of 44 pixels, each item one of the four pictures.
constexpr int kSlotCell = 44;

}  // namespace

// When Build fails, the step list stays empty and StepCount gives 0, so no step method runs on
// controls that were never made. The step methods rely on this and use their pointers unchecked.
// The animation's size must match the half-size frames that Run adds.
CFinaleScene::CFinaleScene(CHostSession& session, const std::string& assetFolder,
                           const std::string& outputFolder)
    : m_session(session),
      m_host(session, kWidth, kHeight, kBackground, kTickMs),
      m_animation(kWidth / 2, kHeight / 2) {
  Build(assetFolder, outputFolder);
  if (!m_error.empty()) return;
  m_steps = {
      {"finale: all eleven components in one window",
       "838 \u00D7 2, 1052, 1061, 925 (926), 1127, 1050, 1119 \u00D7 2 (1120, 839, 1051 inside)",
       &CFinaleScene::Start},
      {"one second: the colour grid panel clicked",
       "colour grid panel 1052 \u2014 the world's MouseDown on a cell: EVT_GRID_CELL_CLICKED",
       &CFinaleScene::ClickPanel},
      {"two seconds: the counters in their warning zone",
       "time counter 838 \u2014 OnTimeWarning; card hand control 925 \u2014 a card clicked",
       &CFinaleScene::ClickCard},
      {"three seconds: the message box reaches 0 and closes",
       "message box 1061 \u2014 OnClose (ID_MSGBOX_OK); slot grid 1050 \u2014 hovered",
       &CFinaleScene::HoverSlot},
      {"four seconds: time up, the wheel at rest",
       "time counter 838 \u2014 OnTimeUp to the recording listeners; wheel 1127 stopped",
       &CFinaleScene::RunOut},
  };
}

CFinaleScene::~CFinaleScene() {
  // The session may have released the counters and the box already; released,
  // they tell their listeners nothing, so the listeners can go before or after.
  if (m_destroyListener != nullptr) {
    m_destroyListener(m_digitsListener);
    m_destroyListener(m_barListener);
    m_destroyListener(m_boxListener);
  }
  // Build registers the layout file under this argument, and here the same argument is given a
  // null path. This also runs when Build stopped before registering one.
  if (m_setLayoutFile != nullptr) m_setLayoutFile(kLayoutArgument, nullptr);
}

// The picture has exactly the bar's size, 330 - 30 = 300 by 96 - 76 = 20 pixels, filled with one
// opaque colour. The surface is not destroyed here, because the session keeps it and does so in
// Finish.
bool CFinaleScene::WriteBarPicture(const std::string& path, unsigned colour) {
  IRefHostSurface* picture =
      m_session.NewSurface(kBarBox.right - kBarBox.left, kBarBox.bottom - kBarBox.top);
  if (picture == nullptr) {
    m_error = "the factory has no surfaces";
    return false;
  }
  const RECT all = {0, 0, kBarBox.right - kBarBox.left, kBarBox.bottom - kBarBox.top};
  picture->FillRect(&all, colour, 255);
  if (picture->SavePng(ToHostPath(path).c_str()) == 0) {
    m_error = "cannot write " + path;
    return false;
  }
  return true;
}

// Makes one of the two counters, sharing range and warning time so that both run alike. The bar
// paths matter in bar mode only; the digits counter receives them and ignores them. Returns null
// with m_error set when the control cannot be shown.
ITimeCounterCtrl* CFinaleScene::NewCounter(const RECT& box, const std::string& digits, int mode,
                                           const std::string& bar, const std::string& back,
                                           IRefHostListener* listener) {
  ITimeCounterCtrl* counter = m_session.Create<ITimeCounterCtrl>(ID_TIME_COUNTER);
  IPropertySet* set = m_host.NewControlProperties(box);
  if (set != nullptr) {
    set->SetString(PID_TIMER_DIGIT_IMAGE, digits.c_str());
    set->SetUInt(PID_TIMER_DIGIT_SPACING, 4);
    set->SetUInt(PID_TIMER_DIGIT_X, 8);
    set->SetUInt(PID_TIMER_DIGIT_Y, 3);
  }
  if (!m_host.Show(counter, set, "time counter")) {
    m_error = m_host.Error();
    return nullptr;
  }
  counter->SetRange(0, kSeconds);
  counter->SetWarningTime(kWarnSeconds);
  counter->SetDisplayMode(mode);
  if (mode == TIMER_DISPLAY_BAR) {
    counter->SetBarDirection(TIMER_BAR_FROM_LEFT);
    counter->SetBarImage(ToHostPath(bar).c_str());
    counter->SetBarBackImage(ToHostPath(back).c_str());
  }
  // The cast changes no address, so the recorder must already have the layout the counter calls
  // through. Slots later reads back what it recorded.
  EventSourceOf(counter)->Advise(reinterpret_cast<IEventListener*>(listener), 1);
  return counter;
}

// Each failure sets m_error and returns at once, leaving later members null. Whatever was made by
// then is still cleaned up, by the session or by the destructor.
void CFinaleScene::Build(const std::string& assets, const std::string& output) {
  IRefHostWorld* world = m_host.World();
  if (world == nullptr) {
    m_error = m_host.Error();
    return;
  }
  auto createListener = m_session.FactoryExport<PFN_RefHostCreateListener>("RefHostCreateListener");
  m_destroyListener = m_session.FactoryExport<PFN_RefHostDestroyListener>("RefHostDestroyListener");
  m_setLayoutFile =
      m_session.FactoryExport<PFN_RefHostSetDialogLayoutFile>("RefHostSetDialogLayoutFile");
  if (createListener == nullptr || m_destroyListener == nullptr || m_setLayoutFile == nullptr) {
    // No listener exists yet, so clearing the pointer keeps the destructor from calling it on
    // three null listeners.
    m_destroyListener = nullptr;
    m_error = "the factory has no recording listeners or dialog layouts";
    return;
  }
  m_digitsListener = createListener();
  m_barListener = createListener();
  m_boxListener = createListener();
  m_frame = m_session.NewSurface(kWidth, kHeight);
  if (m_digitsListener == nullptr || m_barListener == nullptr || m_boxListener == nullptr ||
      m_frame == nullptr) {
    m_error = "the factory could not make listeners or a surface";
    return;
  }
  // Set up before any click, so that the recorded click event carries the cell and colour
  // PanelReport looks for.
  world->WatchEventProperty(PID_GRID_EVENT_CELL);
  world->WatchEventProperty(PID_GRID_EVENT_COLOR);

  const std::string bar = output + "/finale-bar.png";
  const std::string back = output + "/finale-bar-back.png";
  // Both files must exist before the counters are made, since NewCounter hands over their paths.
  if (!WriteBarPicture(bar, kBarColour) || !WriteBarPicture(back, kBarBackColour)) return;
  const std::string digits = assets + "\\digits@10.png";
  m_digits = NewCounter(kDigitsBox, digits, TIMER_DISPLAY_DIGITS, bar, back, m_digitsListener);
  if (m_digits == nullptr) return;
  m_bar = NewCounter(kBarBox, digits, TIMER_DISPLAY_BAR, bar, back, m_barListener);
  if (m_bar == nullptr) return;

  m_panel = m_session.Create<IColorGridPanel>(ID_COLOR_GRID_PANEL);
  IPropertySet* set = m_host.NewControlProperties(kPanelBox);
  if (set != nullptr) {
    set->SetInt(PID_GRID_ROWS, kPanelRows);
    set->SetInt(PID_GRID_COLUMNS, kPanelColumns);
    set->SetInt(PID_GRID_HGAP, kPanelGap);
    set->SetInt(PID_GRID_VGAP, kPanelGap);
    set->SetInt(PID_GRID_CELL_WIDTH, kPanelCell);
    set->SetInt(PID_GRID_CELL_HEIGHT, kPanelCell);
    set->SetInt(PID_DECORATION_SHOW, 1);
    set->SetUInt(PID_DECORATION_PARAM, REFHOST_DECORATION_FILL);
    set->SetUInt(REFHOST_PID_DECORATION_FILL_COLOR, 0x202020);
  }
  if (!m_host.Show(m_panel, set, "colour grid panel")) {
    m_error = m_host.Error();
    return;
  }
  // Cells count along the rows, as in PanelCellMiddle: cell 5 is the second cell of the second row
  // and gets 0xC04080.
  for (int i = 0; i < kPanelRows * kPanelColumns; ++i)
    CellGridDataOf(m_panel)->SetCell(i, kPanelColours[i]);

  for (int i = 0; i < 2; ++i) {
    m_numbers[i] = m_session.Create<INumberControl>(ID_NUMBER_CONTROL);
    set = m_host.NewControlProperties(kNumberBoxes[i]);
    if (set != nullptr) {
      set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(i == 0 ? H_ALIGN_LEFT : H_ALIGN_RIGHT));
      set->SetString(PID_NUMBER_IMAGE, digits.c_str());
      set->SetInt(PID_NUMBER_VALUE, 0);
      set->SetUInt(PID_NUMBER_SPACING, 2);
    }
    if (!m_host.Show(m_numbers[i], set, "number control")) {
      m_error = m_host.Error();
      return;
    }
  }

  std::string items;
  // Slot 5 is left out, so the grid also shows an empty cell. Values follow the slot, 10 for slot
  // 0 up to 80 for slot 7, and the pictures repeat once they run out.
  for (int slot = 0; slot < 8; ++slot)
    if (slot != 5)
      items += SlotGridItem(slot, assets + "\\" + kItems[slot % kItemCount].file, 10 * (slot + 1));
  m_grid = m_session.Create<ISlotGridControl>(ID_SLOT_GRID);
  set = m_host.NewControlProperties(kSlotGridBox);
  // kSlotGridBox is sized for these numbers: four cells of 44, three lines, a border of 2 and a
  // decoration pixel on each side make 176 + 3 + 4 + 2 = 185 wide. Change them together, along
  // with the sums in HoverSlot.
  if (set != nullptr) SetSlotGridLook(set, 2, 4, 2, kSlotCell, items);
  if (!m_host.Show(m_grid, set, "slot grid")) {
    m_error = m_host.Error();
    return;
  }

  m_cards = m_session.Create<ICardHandControl>(ID_CARD_HAND_CONTROL);
  set = m_host.NewControlProperties(kCardBox);
  if (set != nullptr) {
    set->SetString(PID_CARD_IMAGE, (assets + "\\cards@55.png").c_str());
    set->SetUInt(PID_CARD_SPACING, kCardSpacing);
    set->SetUInt(PID_CARD_RAISE, 18);
    set->SetByte(PID_H_ALIGN, CARD_HAND_ALIGN_CENTRE);
    set->SetString(PID_CARD_LIST, kCardList);
  }
  if (!m_host.Show(m_cards, set, "card hand control")) {
    m_error = m_host.Error();
    return;
  }

  m_wheel = m_session.Create<IWheelControl>(ID_WHEEL);
  set = m_host.NewControlProperties(kWheelBox);
  if (set != nullptr) {
    set->SetString(PID_WHEEL_IMAGE, (assets + "\\wheel.png").c_str());
    set->SetFloat(PID_WHEEL_ADD_TIME, 1.0f);
    set->SetFloat(PID_WHEEL_SUB_TIME, 1.5f);
    set->SetFloat(PID_WHEEL_AV_TIME, 1.0f);
    // Not a whole turn a second, so that the frames a second apart show it turned.
    set->SetFloat(PID_WHEEL_MAX_SPEED, 420.0f);
    set->SetFloat(PID_WHEEL_STOP_ANGLE, 150.0f);
  }
  if (!m_host.Show(m_wheel, set, "wheel")) {
    m_error = m_host.Error();
    return;
  }

  const std::string layout = output + "/finale-msgbox.layout";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // dialog is created from it.
  std::ofstream(layout) << kFinaleDialogLayout;
  m_box = m_session.Create<IMsgBox>(ID_MSGBOX);
  // The order of the tests matters: the layout is registered under the argument first, and only
  // then does Create ask for the same argument.
  if (m_box == nullptr || m_setLayoutFile(kLayoutArgument, ToHostPath(layout).c_str()) == 0 ||
      m_box->Create(kLayoutArgument) == 0) {
    m_error = "the message box could not load " + layout;
    return;
  }
  auto count = m_session.FactoryExport<PFN_RefHostMsgBoxWindowCount>("RefHostMsgBoxWindowCount");
  auto get = m_session.FactoryExport<PFN_RefHostGetMsgBoxWindow>("RefHostGetMsgBoxWindow");
  // Reads the last window in the list directly after Create, so no other message box may be
  // created in between.
  m_window = count != nullptr && get != nullptr && count() > 0 ? get(count() - 1) : nullptr;
  if (m_window == nullptr) {
    m_error = "the message box has no window";
    return;
  }
  EventSourceOf(m_box)->Advise(reinterpret_cast<IEventListener*>(m_boxListener), 1);
  m_box->SetText(kMessage);
  m_box->SetCountdown(kCountdown);
}

// For cell 5, row 1 and column 1, x is 30 + 1 + 2 + 28 + 13 = 74 and y is 114 + 1 + 2 + 28 + 13 =
// 158.
POINT CFinaleScene::PanelCellMiddle(int cell) {
  const int row = cell / kPanelColumns, column = cell % kPanelColumns;
  // The decoration's pixel, then a gap before every cell.
  return {kPanelBox.left + 1 + kPanelGap + column * (kPanelCell + kPanelGap) + kPanelCell / 2,
          kPanelBox.top + 1 + kPanelGap + row * (kPanelCell + kPanelGap) + kPanelCell / 2};
}

void CFinaleScene::Start() {
  // Taken before anything starts, so that captions and the first number display count from the
  // scene's own zero.
  m_nStartMs = m_host.ElapsedMs();
  m_digits->Start(0);
  m_bar->Start(0);
  m_box->Show();
  // The constructor is long done here, so this error shows only to a caller that asks Error()
  // again after playing. The step itself carries on.
  if (m_wheel->StartSpin() == 0) m_error = "the wheel found no timer";
  // This point lies outside every control's box, so the scene opens with nothing hovered.
  m_host.MoveMouse(360, 300);
  Run(m_host.TickMs());
}

// Time runs first and the click comes last, so the frame painted after this step shows the click's
// immediate effect. With the first step's 40 ms tick, this happens at 1040 ms.
void CFinaleScene::ClickPanel() {
  Run(1000);
  const POINT at = PanelCellMiddle(kClickedCell);
  m_host.MoveMouse(at.x, at.y);
  m_host.PressMouse(at.x, at.y);
  m_host.ReleaseMouse(at.x, at.y);
  ++m_nPanelClicks;
}

void CFinaleScene::ClickCard() {
  Run(1000);
  POINT hand = {0, 0};
  int offset[2] = {0, 0};
  m_cards->GetHandOffset(offset);
  // Aims at the third card, [4,9]. Each card leaves a strip 34 pixels wide before the next one
  // covers it, so the middle of the third strip is 2 * 34 + 17 = 85 pixels from the hand's left
  // edge.
  hand = {kCardBox.left + offset[0] + 2 * kCardSpacing + kCardSpacing / 2,
          kCardBox.top + offset[1] + 60};
  m_host.MoveMouse(hand.x, hand.y);
  m_host.PressMouse(hand.x, hand.y);
  m_host.ReleaseMouse(hand.x, hand.y);
}

void CFinaleScene::HoverSlot() {
  Run(1000);
  // The middle of column 2 is 30 + 2 + 1 + 90 + 22 = 145. The first move lands at 115, inside
  // column 1, so the pointer then crosses from one cell into the next, ending on slot 2.
  const int middle = kSlotGridBox.left + 2 + 1 + 2 * (kSlotCell + 1) + kSlotCell / 2;
  m_host.MoveMouse(middle - 30, kSlotGridBox.top + 25);
  m_host.MoveMouse(middle, kSlotGridBox.top + 25);
}

void CFinaleScene::RunOut() {
  Run(1000);
  // The wheel slows down to its rest a little after the counters run out.
  RefHostRecord stopped;
  // Looks for the stop event before each further tick and gives up after 3000 ms, which is 75
  // ticks of 40 ms.
  for (int ms = 0; ms < 3000 && !m_host.FindEvent(EVT_WHEEL_STOPPED, 0, &stopped);
       ms += m_host.TickMs())
    Run(m_host.TickMs());
}

void CFinaleScene::Run(int ms) {
  m_host.Run(ms, [this] {
    m_window->RunTimers();
    ++m_nTicks;
    // Shows tenths of a second, so 1040 ms reads 10. The other display counts the calls both
    // counters' listeners have recorded so far.
    m_numbers[0]->SetValue((m_host.ElapsedMs() - m_nStartMs) / 100);
    m_numbers[1]->SetValue(static_cast<int>(DigitsCalls().size() + BarCalls().size()));
    // Keeps every second tick only, which is why a frame is added below with a duration of two
    // ticks, 80 ms.
    if (!CAnimationWriter::Available() || m_nTicks % 2 != 0) return;
    Paint(m_frame);
    // Half size, as the overview shows it.
    const unsigned* pixels = m_frame->GetPixelData();
    std::vector<unsigned> half(static_cast<size_t>(kWidth / 2) * (kHeight / 2));
    for (int y = 0; y < kHeight / 2; ++y)
      for (int x = 0; x < kWidth / 2; ++x) {
        unsigned sum[4] = {};
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const unsigned p = pixels[static_cast<size_t>(2 * y + dy) * kWidth + 2 * x + dx];
            for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xFF;
          }
        unsigned out = 0;
        // Adding 2 before dividing rounds to the nearest value: 255, 255, 0 and 0 sum to 510 and
        // give 128. Each byte is averaged on its own, so no channel spills into another.
        for (int c = 0; c < 4; ++c) out |= ((sum[c] + 2) / 4) << (8 * c);
        half[static_cast<size_t>(y) * (kWidth / 2) + x] = out;
      }
    m_animation.Add(half.data(), kWidth / 2, 2 * m_host.TickMs());
  });
}

// A null listener gives an empty list, and a call that cannot be read is skipped.
std::vector<int> CFinaleScene::Slots(IRefHostListener* listener) {
  std::vector<int> slots;
  for (int i = 0; listener != nullptr && i < listener->GetCallCount(); ++i) {
    RefHostListenerCall call{};
    if (listener->GetCall(i, &call) != 0) slots.push_back(call.slot);
  }
  return slots;
}

// Filters the window's whole record list down to texts set on the time node, so a text set twice
// appears twice.
std::vector<std::string> CFinaleScene::TimeTexts() const {
  std::vector<std::string> texts;
  const int node = m_window->FindChild(kMsgBoxStaticTime);
  for (int i = 0; i < m_window->GetRecordCount(); ++i) {
    RefHostDialogRecord record{};
    if (m_window->GetRecord(i, &record) != 0 && record.kind == REFHOST_DIALOG_SET_TEXT &&
        record.h == node)
      texts.push_back(record.text);
  }
  return texts;
}

std::vector<int> CFinaleScene::CloseResults() const {
  std::vector<int> results;
  for (int i = 0; i < m_boxListener->GetCallCount(); ++i) {
    RefHostListenerCall call{};
    if (m_boxListener->GetCall(i, &call) != 0) results.push_back(call.argument);
  }
  return results;
}

// A click on cell 5 recorded with 0xC04080 reads "1052 cell 5, 0xC04080". A value the event does
// not carry shows as -1 or as zero.
std::string CFinaleScene::PanelReport() const {
  RefHostRecord event;
  if (!m_host.FindEvent(EVT_GRID_CELL_CLICKED, 0, &event)) return "1052 not clicked";
  const RefHostWatchedValue* cell = CWindowHost::Watched(event, PID_GRID_EVENT_CELL);
  const RefHostWatchedValue* colour = CWindowHost::Watched(event, PID_GRID_EVENT_COLOR);
  char text[64];
  std::snprintf(text, sizeof text, "1052 cell %d, 0x%06X", cell ? cell->value : -1,
                colour ? static_cast<unsigned>(colour->value) : 0u);
  return text;
}

std::string CFinaleScene::ListenerReport() const {
  // Each word brings its own leading space, so slots 1 and 2 read " warn up" and an empty list
  // reads " none".
  auto said = [](const std::vector<int>& slots) {
    std::string text;
    for (int slot : slots) text += slot == 1 ? " warn" : slot == 2 ? " up" : " ?";
    return text.empty() ? std::string(" none") : text;
  };
  return "838 heard" + said(DigitsCalls()) + " and" + said(BarCalls());
}

std::string CFinaleScene::DialogReport() const {
  char text[32] = {};
  m_window->GetNodeText(m_window->FindChild(kMsgBoxStaticTime), text, sizeof text);
  std::string report = "box \"" + std::string(text) + "\"";
  for (int result : CloseResults()) report += " OnClose " + std::to_string(result);
  return report;
}

// The index must be below StepCount. The change runs before the reports are gathered, so the
// caption describes the state after the step.
Caption CFinaleScene::Play(size_t index) {
  const Step& step = m_steps[index];
  (this->*step.change)();
  const int elapsed = m_host.ElapsedMs() - m_nStartMs;
  return Caption{step.shows, step.does,
                 std::to_string(elapsed) + " ms \u00B7 " + ListenerReport() + " \u00B7 " +
                     DialogReport() + " \u00B7 " + PanelReport()};
}

// The dialog goes on last, so it lies over the controls' picture. Run uses this too, for the
// animation's frames.
void CFinaleScene::Paint(IRefHostSurface* surface) {
  m_host.Paint(surface, true);
  m_window->Paint(surface, kDialogAt.x, kDialogAt.y);
}

bool CFinaleScene::WriteAnimation(const std::string& path, std::string* why) const {
  return m_animation.Write(path, why);
}
