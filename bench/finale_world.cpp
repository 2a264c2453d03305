/*
 * Builds one window with all the controls plus a message box on its own window, then drives them
 * from nothing but the frame index, so that two runs go through the same changes. The constructor
 * shows the controls, loads the dialog layout, and starts the counters and the wheel last. Update
 * changes values, plays mouse input and then runs the timers; Repaint draws the window and then
 * the dialog onto one shared surface.
 */
#include "finale_world.h"

#include <fstream>
#include <string>

#include "control_looks.h"
#include "host_paths.h"
#include "zelvo/component_ids.h"

namespace {

// This number ties the layout file to the box: the file is registered under it, Create asks for
// it, and the destructor clears the registration under it.
constexpr int kLayoutArgument = 61;
constexpr POINT kDialogAt = {470, 10};

// Longer than any run, so that nothing runs out while it is measured.
constexpr int kCounterSeconds = 60;
constexpr int kWarnSeconds = 50;

constexpr RECT kDigitsBox = {30, 24, 130, 60};
constexpr RECT kBarBox = {30, 76, 330, 96};
constexpr RECT kPanelBox = {30, 114, 146, 174};
constexpr int kPanelRows = 2;
constexpr int kPanelColumns = 4;
constexpr RECT kNumberBoxes[2] = {{170, 114, 330, 150}, {170, 160, 330, 196}};
// The size follows from the grid: 2 * 2 + 4 * (44 + 1) + 1 = 185 wide and 2 * 2 + 2 * (44 + 1) + 1
// = 95 high. Change it together with the rows, columns or cell size.
constexpr RECT kSlotBox = {30, 214, 215, 309};
constexpr int kSlotRows = 2;
constexpr int kSlotColumns = 4;
constexpr int kSlotCell = 44;
constexpr RECT kCardBox = {20, 380, 460, 510};
constexpr int kCards = 6;
constexpr RECT kWheelBox = {480, 206, 780, 506};

// The mouse moves to the next slot grid cell, and a card is clicked, this often.
constexpr int kHoverFrames = 10;
constexpr int kClickFrames = 25;

}  // namespace

CFinaleWorld::CFinaleWorld() : m_window(kWidth, kHeight) {
  CBenchSession& session = CBenchSession::Get();
  m_surface = m_window.NewSurface();
  m_digits =
      ShowTimeCounter(m_window, kDigitsBox, TIMER_DISPLAY_DIGITS, kCounterSeconds, kWarnSeconds);
  m_bar = ShowTimeCounter(m_window, kBarBox, TIMER_DISPLAY_BAR, kCounterSeconds, kWarnSeconds);
  m_panel = ShowColorGridPanel(m_window, kPanelBox, kPanelRows, kPanelColumns, 26);
  for (int i = 0; i < 2; ++i) m_numbers[i] = ShowNumberControl(m_window, kNumberBoxes[i], 0);
  m_grid = ShowSlotGrid(m_window, kSlotBox, kSlotRows, kSlotColumns, kSlotCell);
  m_cards = ShowCardHandControl(m_window, kCardBox, kCards);
  // The run time of 1.0e7 seconds is over a hundred days, so the wheel does not begin to slow down
  // while frames are measured.
  m_wheel = ShowWheel(m_window, kWheelBox, 1.0e7f);

  m_setLayoutFile =
      session.Host().FactoryExport<PFN_RefHostSetDialogLayoutFile>("RefHostSetDialogLayoutFile");
  auto count =
      session.Host().FactoryExport<PFN_RefHostMsgBoxWindowCount>("RefHostMsgBoxWindowCount");
  auto get = session.Host().FactoryExport<PFN_RefHostGetMsgBoxWindow>("RefHostGetMsgBoxWindow");
  if (m_setLayoutFile == nullptr || count == nullptr || get == nullptr)
    BenchFail("the factory has no dialog layouts");
  // The layout must be on disk and registered before Create is called with its argument. The
  // stream is a temporary, so the file is flushed and closed by the end of the next statement.
  const std::string layout = session.Scratch() + "/finale-msgbox.layout";
  std::ofstream(layout) << kFinaleDialogLayout;
  m_box = session.New<IMsgBox>(ID_MSGBOX);
  if (m_box == nullptr || m_setLayoutFile(kLayoutArgument, ToHostPath(layout).c_str()) == 0 ||
      m_box->Create(kLayoutArgument) == 0 || count() == 0)
    BenchFail("the message box could not load " + layout);
  // The box just created is taken to be the last in the host's list, so no other message box may
  // be created between Create and this call.
  m_dialog = get(count() - 1);
  m_box->SetText("The table closes when the count reaches 0.");
  m_box->SetCountdown(kCounterSeconds);
  m_box->Show();

  m_digits->Start(0);
  m_bar->Start(0);
  if (m_wheel->StartSpin() == 0) BenchFail("the wheel found no timer");
}

// The box is released here by hand, unlike the controls shown in m_window. The layout registration
// is cleared after it, so that no later box picks up this scene's file.
CFinaleWorld::~CFinaleWorld() {
  if (m_box != nullptr) ComponentFromInterface(m_box)->Release(0);
  if (m_setLayoutFile != nullptr) m_setLayoutFile(kLayoutArgument, nullptr);
}

void CFinaleWorld::Update(int index) {
  // The two numbers run in opposite directions and differ in every frame, so neither control can
  // skip its redraw. The second one falls by 7 a frame and turns negative at frame 14286.
  m_numbers[0]->SetValue(index);
  m_numbers[1]->SetValue(100000 - 7 * index);
  // Frame 9 sets cell 9 % 8 = 1 to 0x3030E0 + 9 * 0x010203 = 0x3942FB. The factor grows with the
  // index, so a cell gets a new colour when its turn comes again 8 frames later.
  CellGridDataOf(m_panel)->SetCell(index % (kPanelRows * kPanelColumns),
                                   0x3030E0u + static_cast<unsigned>(index) * 0x010203u);
  IRefHostWorld* world = m_window.World();
  if (index % kHoverFrames == 0) {
    const int cell = index / kHoverFrames % (kSlotRows * kSlotColumns);
    // The point is the middle of the cell. Frame 130 gives cell 13 % 8 = 5, column 1 and row 1,
    // hence x = 30 + 3 + 45 + 22 = 100 and y = 214 + 3 + 45 + 22 = 284.
    world->MouseMove(kSlotBox.left + 3 + (cell % kSlotColumns) * (kSlotCell + 1) + kSlotCell / 2,
                     kSlotBox.top + 3 + (cell / kSlotColumns) * (kSlotCell + 1) + kSlotCell / 2);
  }
  if (index % kClickFrames == 0) {
    int offset[2] = {0, 0};
    // The hand is aligned within its box, so its offset is asked for before each click rather than
    // assumed.
    m_cards->GetHandOffset(offset);
    const int card = index / kClickFrames % kCards;
    // The 34 must equal the card spacing set in ShowCardHandControl, and 17 is half of it, which
    // hits the strip of a card that its right neighbour leaves uncovered. Frame 50 picks card 2,
    // at x = 20 + offset + 68 + 17.
    const int x = kCardBox.left + offset[0] + card * 34 + 17, y = kCardBox.top + offset[1] + 60;
    // In frames divisible by both 10 and 25 this move follows the one over the slot grid, so the
    // mouse ends the frame on the card.
    world->MouseMove(x, y);
    world->MouseDown(x, y, REFHOST_BUTTON_LEFT);
    world->MouseUp(x, y, REFHOST_BUTTON_LEFT);
  }
  // The timers run after the script's changes, so the repaint sees both. The dialog has a window
  // of its own, which the tick of m_window does not cover.
  m_window.Tick();
  m_dialog->RunTimers();
}

int CFinaleWorld::Repaint() {
  const int requests = m_window.Paint(m_surface, nullptr, 0);
  // Drawn second, the dialog lies over the window's picture.
  m_dialog->Paint(m_surface, kDialogAt.x, kDialogAt.y);
  return requests;
}
