/*
 * Turns a layout file into a dialog of nodes, hands events on those nodes to advised sinks, runs
 * the dialog modally and paints it. LoadLayout looks the file up in a table shared by all windows,
 * and Build makes the nodes that lookups, events and painting then reach by handle. The modal loop
 * creates no time itself: it runs scripted steps, timers and the driver's turn, then has the
 * driver advance the clock. Loads, advises, events and modal runs leave records through Note. A
 * busy count postpones release while callbacks are on the stack.
 */
#include "dialog/host_msgbox_window.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "components/host_files.h"
#include "components/property_set.h"
#include "dialog/dialog_font.h"
#include "factory/fault_plan.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kEventButtonClicked = 0x300200;
constexpr int kMaxLayoutFiles = 64;
constexpr size_t kMaxSteps = 64;

// Windows in order of creation, kept by constructor and destructor. The function-local static is
// built on first use, so no other static initialiser can come too early for it.
std::vector<CHostMsgBoxWindow*>& LiveWindows() {
  static std::vector<CHostMsgBoxWindow*> s_windows;
  return s_windows;
}

std::map<int, std::string>& LayoutFiles() {
  static std::map<int, std::string> s_files;
  return s_files;
}

void SendLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Output longer than 511 characters is cut, including the line break at its end.
void SendLine(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  OutputDebugStringA(line);
}

// Cuts to fit and terminates: "hello" into 4 bytes gives "hel". A null text gives an empty string,
// and the test for size 0 must come first because size - 1 would wrap.
void CopyText(char* buffer, size_t size, const char* text) {
  if (size == 0) return;
  size_t length = text == nullptr ? 0 : std::min(std::strlen(text), size - 1);
  if (length > 0) std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}

}  // namespace

CHostMsgBoxWindow::CHostMsgBoxWindow() : THostComponent(ID_MSGBOX_WINDOW) {
  LiveWindows().push_back(this);
}

CHostMsgBoxWindow::~CHostMsgBoxWindow() {
  std::vector<CHostMsgBoxWindow*>& live = LiveWindows();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// A pump, a delivery or the modal loop on the stack still reads the window: a
// release from inside one ends the loop and waits for the outermost to return.
void CHostMsgBoxWindow::Release(int bForce) {
  if (m_nBusy > 0) {
    m_bReleasePending = 1;
    // Ends a running loop with result 0; without one, or once a result is set, this changes
    // nothing.
    EndModalLoop(0);
    return;
  }
  THostComponent::Release(bForce);
}

// Pairs with each ++m_nBusy. True means the postponed release has just been carried out, so
// callers make this their last use of the window and return only locals, as RunTimers does with
// calls.
bool CHostMsgBoxWindow::Leave() {
  if (--m_nBusy > 0 || !m_bReleasePending) return false;
  THostComponent::Release(0);
  return true;
}

int CHostMsgBoxWindow::RunTimers() {
  ++m_nBusy;
  const int calls = m_timers.Run();
  Leave();
  return calls;
}

// Answers 1 or 0 where LoadInto answers the dialog's handle or 0. Both record failed loads too,
// with handle 0.
int CHostMsgBoxWindow::Load(int argument) {
  const int h = LoadLayout(argument, "Load");
  Note(REFHOST_DIALOG_LOAD, h, h != 0, nullptr, nullptr);
  return h != 0 ? 1 : 0;
}

int CHostMsgBoxWindow::LoadInto(int a, int) {
  const int h = LoadLayout(a, "LoadInto");
  Note(REFHOST_DIALOG_LOAD, h, h, nullptr, nullptr);
  return h;
}

// Answers the dialog's handle, or 0 after one debug line saying why. Build runs only once the
// whole file has parsed, so a failed load leaves the window without a dialog and another load may
// be tried.
int CHostMsgBoxWindow::LoadLayout(int argument, const char* how) {
  if (m_pDialog) {
    SendLine("[RefHost] %s (%d): the window holds a dialog layout already\n", how, argument);
    return 0;
  }
  auto found = LayoutFiles().find(argument);
  if (found == LayoutFiles().end()) {
    SendLine("[RefHost] %s (%d): no dialog layout file is configured for %d\n", how, argument,
             argument);
    return 0;
  }
  const char* path = found->second.c_str();
  std::vector<unsigned char> bytes;
  if (!ReadHostFile(path, &bytes)) {
    SendLine("[RefHost] %s (%d): cannot read the dialog layout %s\n", how, argument, path);
    return 0;
  }
  CDialogLayout layout;
  CDialogLayoutProblem problem;
  if (!ParseDialogLayout(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &layout,
          &problem)) {
    if (problem.nLine > 0)
      SendLine("[RefHost] %s (%d): dialog layout %s, line %d: %s\n", how, argument, path,
               problem.nLine, problem.reason);
    else
      SendLine("[RefHost] %s (%d): dialog layout %s: %s\n", how, argument, path, problem.reason);
    return 0;
  }
  Build(layout);
  return REFHOST_DIALOG_HANDLE;
}

void CHostMsgBoxWindow::Build(const CDialogLayout& layout) {
  m_pDialog = std::make_unique<CDialogNode>();
  CDialogNodeState& dialog = m_pDialog->State();
  dialog = CDialogNodeState{
      this, REFHOST_DIALOG_HANDLE, "", RECT{0, 0, layout.nWidth, layout.nHeight}, 1, 0,
      0,    layout.strTitle};
  // Children are numbered upwards from the dialog's handle in file order: the first gets
  // REFHOST_DIALOG_HANDLE + 1, the second + 2.
  int h = REFHOST_DIALOG_HANDLE;
  for (const CDialogNodeLayout& child : layout.children) {
    CDialogNodeState state{this, ++h, child.strName, child.rc, 1, 0, 0, child.strText};
    // A Node holds plain pointers into an object owned by one of the typed lists. Each object has
    // its own allocation, so the pointers stay good when those lists grow.
    Node node{nullptr, nullptr, child.kind};
    switch (child.kind) {
      case EDialogNodeKind::kStatic:
        m_statics.push_back(std::make_unique<CStaticNode>());
        node = Node{&m_statics.back()->State(), m_statics.back().get(), child.kind};
        break;
      case EDialogNodeKind::kRichEdit:
        m_richEdits.push_back(std::make_unique<CRichEditNode>());
        node = Node{&m_richEdits.back()->State(), m_richEdits.back().get(), child.kind};
        break;
      case EDialogNodeKind::kButton:
        m_buttons.push_back(std::make_unique<CButtonNode>());
        node = Node{&m_buttons.back()->State(), m_buttons.back().get(), child.kind};
        break;
    }
    *node.state = std::move(state);
    m_nodes.push_back(node);
  }
}

// Searches children only, by exact name; the dialog itself is not found here. The first of several
// equal names wins, and 0 means none.
int CHostMsgBoxWindow::FindChild(const char* name) {
  if (name == nullptr) return 0;
  for (const Node& node : m_nodes)
    if (node.state->strName == name) return node.state->h;
  return 0;
}

IHostControl* CHostMsgBoxWindow::GetChild(int h) {
  if (m_pDialog && h == REFHOST_DIALOG_HANDLE) return m_pDialog.get();
  for (const Node& node : m_nodes)
    if (node.state->h == h) return node.control;
  return nullptr;
}

CDialogNodeState* CHostMsgBoxWindow::StateOf(int h) {
  if (m_pDialog && h == REFHOST_DIALOG_HANDLE) return &m_pDialog->State();
  for (const Node& node : m_nodes)
    if (node.state->h == h) return node.state;
  return nullptr;
}

// One sink per handle: a later one replaces the earlier, null removes it. The attempt is recorded
// even when the handle is unknown and the answer is 0.
int CHostMsgBoxWindow::AdviseEvents(int h, IControlEventSink* sink) {
  const int known = StateOf(h) != nullptr;
  Note(REFHOST_DIALOG_ADVISE, h, sink != nullptr, nullptr, nullptr);
  if (!known) return 0;
  if (sink == nullptr)
    m_sinks.erase(h);
  else
    m_sinks[h] = sink;
  return 1;
}

ITimerService* CHostMsgBoxWindow::GetTimerService(int kind) {
  // Asked before kind is looked at, so a lookup of an unknown kind also passes the fault point.
  if (HostFaultPoint(REFHOST_FAULT_SERVICE_LOOKUP)) return nullptr;
  return kind == 1 ? static_cast<ITimerService*>(&m_timers) : nullptr;
}

void CHostMsgBoxWindow::Note(int kind, int h, int value, const char* text, const RECT* rect) {
  RefHostDialogRecord record{kind, h, value, GetTickCount(), rect != nullptr ? *rect : RECT{}, {}};
  CopyText(record.text, sizeof(record.text), text);
  m_records.push_back(record);
}

int CHostMsgBoxWindow::GetRecord(int index, RefHostDialogRecord* out) {
  if (out == nullptr || index < 0 || index >= GetRecordCount()) return 0;
  *out = m_records[static_cast<size_t>(index)];
  return 1;
}

// Answers the full text length even when the copy was cut, so a null buffer can be used to
// measure; -1 for an unknown handle.
int CHostMsgBoxWindow::GetNodeText(int h, char* buffer, int size) {
  const CDialogNodeState* state = StateOf(h);
  if (state == nullptr) return -1;
  if (buffer != nullptr && size > 0)
    CopyText(buffer, static_cast<size_t>(size), state->strText.c_str());
  return static_cast<int>(state->strText.size());
}

int CHostMsgBoxWindow::IsNodeVisible(int h) {
  const CDialogNodeState* state = StateOf(h);
  // The node's own flag, or -1 for an unknown handle; a child of a hidden dialog can still answer
  // 1.
  return state == nullptr ? -1 : state->bVisible;
}

int CHostMsgBoxWindow::Click(int h) { return SendNodeEvent(h, kEventButtonClicked); }

// Answers -1 for an unknown handle, 0 when nobody listens and 1 after delivery. The event is
// recorded in the last two cases.
int CHostMsgBoxWindow::SendNodeEvent(int h, int eventId) {
  if (StateOf(h) == nullptr) return -1;
  auto found = m_sinks.find(h);
  // A node without a sink of its own falls back to the dialog's; the sink still receives the
  // node's handle.
  if (found == m_sinks.end()) found = m_sinks.find(REFHOST_DIALOG_HANDLE);
  Note(REFHOST_DIALOG_EVENT, h, eventId, nullptr, nullptr);
  if (found == m_sinks.end()) return 0;
  // Copied out of the map first, since OnEvent may call AdviseEvents and erase or replace this
  // entry.
  IControlEventSink* sink = found->second;
  CHostPropertySet* event = new CHostPropertySet;
  event->SetInt(PID_EVENT_ID, eventId);
  // Keeps the window alive if the sink releases it from inside OnEvent.
  ++m_nBusy;
  sink->OnEvent(h, event);
  event->Release(0);
  Leave();
  return 1;
}

int CHostMsgBoxWindow::ScriptClick(int atMs, int h) {
  // Handle 0 is refused because RunDueSteps takes a step with h 0 as an end of the loop. Finished
  // steps are only marked done, so they still count towards kMaxSteps.
  if (m_script.size() >= kMaxSteps || h == 0) return 0;
  m_script.push_back(Step{atMs, h, 0, 0});
  return 1;
}

int CHostMsgBoxWindow::ScriptEndModal(int atMs, int result) {
  if (m_script.size() >= kMaxSteps) return 0;
  m_script.push_back(Step{atMs, 0, result, 0});
  return 1;
}

// Steps of one time keep the order they were scripted in.
void CHostMsgBoxWindow::RunDueSteps(int elapsed) {
  // Looks for the earliest due step afresh each time, because a click may script more steps. With
  // steps at 50, 20 and 20 and elapsed 60, the second runs, then the third, then the first.
  for (;;) {
    Step* next = nullptr;
    for (Step& step : m_script)
      if (!step.done && step.at <= elapsed && (next == nullptr || step.at < next->at)) next = &step;
    if (next == nullptr || m_bEnded) return;
    // Marked before it runs, so a nested call cannot repeat it. The click may also grow m_script
    // and move its steps, so next must not be used afterwards.
    next->done = 1;
    if (next->h == 0)
      EndModalLoop(next->result);
    else
      Click(next->h);
  }
}

// The earliest time of an unfinished step later than elapsed, or -1 when there is none.
int CHostMsgBoxWindow::NextStepAfter(int elapsed) const {
  int next = -1;
  for (const Step& step : m_script)
    if (!step.done && step.at > elapsed && (next < 0 || step.at < next)) next = step.at;
  return next;
}

// A dialog must be loaded, as its state is written here. Refusals answer 0 and leave no record.
int CHostMsgBoxWindow::RunModalLoop() {
  if (m_bModal) {
    SendLine("[RefHost] RunModal: the dialog runs modally already\n");
    return 0;
  }
  if (m_pDriver == nullptr) {
    SendLine("[RefHost] RunModal: no modal driver moves the clock; the loop ends at once\n");
    return 0;
  }
  Note(REFHOST_DIALOG_RUN_MODAL, REFHOST_DIALOG_HANDLE, 0, nullptr, nullptr);
  ++m_nBusy;
  m_bModal = 1;
  m_bEnded = 0;
  m_nResult = 0;
  m_pDialog->State().bVisible = 1;
  const DWORD start = GetTickCount();
  for (;;) {
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    const int elapsed = static_cast<int>(GetTickCount() - start);
    RunDueSteps(elapsed);
    // Steps, timers and the driver can each end the loop, so the flag is tested after each and
    // nothing later in the turn runs.
    if (m_bEnded) break;
    m_timers.Run();
    if (m_bEnded) break;
    m_pDriver->OnModalTurn(this, elapsed);
    if (m_bEnded) break;
    // Tested after the turn's work, so a step due exactly at the limit still runs.
    if (elapsed >= m_nLimit) {
      SendLine("[RefHost] RunModal: the loop passed its limit of %d ms and ends with 0\n",
               m_nLimit);
      m_nResult = 0;
      break;
    }
    int step = m_nStep;
    const int next = NextStepAfter(elapsed);
    // Shortens the advance so the clock does not jump over a scripted step: with m_nStep 16,
    // elapsed 40 and a step at 50, it moves by 10.
    if (next > elapsed && next - elapsed < step) step = next - elapsed;
    m_pDriver->AdvanceClock(step);
  }
  m_bModal = 0;
  // Taken into a local because Leave may release the window.
  const int result = m_nResult;
  m_pDialog->State().bVisible = 0;
  Note(REFHOST_DIALOG_MODAL_END, REFHOST_DIALOG_HANDLE, result, nullptr, nullptr);
  Leave();
  return result;
}

int CHostMsgBoxWindow::EndModalLoop(int result) {
  // Only the first end of a running loop counts; later calls answer 0 and keep its result.
  if (!m_bModal || m_bEnded) return 0;
  m_bEnded = 1;
  m_nResult = result;
  return 1;
}

int CHostMsgBoxWindow::Paint(IRefHostSurface* surface, int x, int y) {
  // A finished modal run hides the dialog, so painting answers 0 from then on.
  if (surface == nullptr || !m_pDialog || !m_pDialog->State().bVisible) return 0;
  const CDialogNodeState& dialog = m_pDialog->State();
  const int ox = x + dialog.rc.left;
  const int oy = y + dialog.rc.top;
  const RECT face{ox, oy, x + dialog.rc.right, y + dialog.rc.bottom};
  surface->FillRect(&face, REFHOST_DIALOG_FACE, 255);
  // The title bar stops at the dialog's bottom when the dialog is shorter than the bar.
  RECT title{face.left, face.top, face.right,
             std::min(face.bottom, face.top + REFHOST_DIALOG_TITLE_HEIGHT)};
  surface->FillRect(&title, REFHOST_DIALOG_TITLE, 255);
  if (const CDialogFont* font = CDialogFont::Shared())
    font->DrawLine(surface, dialog.strText.c_str(), title.left + 6,
                   title.top + (REFHOST_DIALOG_TITLE_HEIGHT - font->LineHeight()) / 2, &title);
  // Drawn after the title bar, which would otherwise cover the outline's top.
  surface->FrameRect(&face, REFHOST_DIALOG_INK, nullptr);
  for (const Node& node : m_nodes)
    if (node.state->bVisible) PaintNode(surface, *node.state, node.kind, ox, oy);
  return 1;
}

void CHostMsgBoxWindow::PaintNode(IRefHostSurface* surface, const CDialogNodeState& node,
                                  EDialogNodeKind kind, int x, int y) {
  const RECT box{x + node.rc.left, y + node.rc.top, x + node.rc.right, y + node.rc.bottom};
  const CDialogFont* font = CDialogFont::Shared();
  switch (kind) {
    case EDialogNodeKind::kRichEdit: {
      surface->FillRect(&box, REFHOST_DIALOG_FIELD, 255);
      surface->FrameRect(&box, REFHOST_DIALOG_INK, nullptr);
      if (font == nullptr) return;
      // Clips text one pixel inside the box so that it cannot overwrite the outline.
      const RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
      int lineTop = box.top + 3;
      // DrawLine stops at a line break, so each turn passes the rest of the text and then steps
      // past the next break. Lines starting at or below the box's bottom are left out.
      for (const char* line = node.strText.c_str(); lineTop < box.bottom;
           lineTop += font->LineHeight()) {
        font->DrawLine(surface, line, box.left + 4, lineTop, &inside);
        line = std::strchr(line, '\n');
        if (line == nullptr) break;
        ++line;
      }
      return;
    }
    case EDialogNodeKind::kStatic:
      if (font != nullptr) font->DrawLine(surface, node.strText.c_str(), box.left, box.top, &box);
      return;
    case EDialogNodeKind::kButton: {
      surface->FillRect(&box, REFHOST_DIALOG_FIELD, 255);
      surface->FrameRect(&box, REFHOST_DIALOG_INK, nullptr);
      if (font == nullptr) return;
      const int width = font->MeasureLine(node.strText.c_str());
      // Centres the caption: in a box from 90 to 160, a text 20 wide starts at 115, with 25 free
      // on each side.
      font->DrawLine(surface, node.strText.c_str(), (box.left + box.right - width) / 2,
                     (box.top + box.bottom - font->LineHeight()) / 2, &box);
      return;
    }
  }
}

int CHostMsgBoxWindow::LiveCount() { return static_cast<int>(LiveWindows().size()); }

// An index holds only until a window is destroyed, since those created later then move down by
// one.
CHostMsgBoxWindow* CHostMsgBoxWindow::Live(int index) {
  if (index < 0 || index >= LiveCount()) return nullptr;
  return LiveWindows()[static_cast<size_t>(index)];
}

int CHostMsgBoxWindow::SetLayoutFile(int argument, const char* hostPath) {
  std::map<int, std::string>& files = LayoutFiles();
  // A null or empty path removes the entry and answers 1 even if there was none.
  if (hostPath == nullptr || hostPath[0] == '\0') {
    files.erase(argument);
    return 1;
  }
  // The limit stops new arguments only; an existing one can still get another path when the table
  // is full. The file itself is not opened until a load.
  if (files.count(argument) == 0 && files.size() >= static_cast<size_t>(kMaxLayoutFiles)) return 0;
  files[argument] = hostPath;
  return 1;
}
