// The reference host's message-box window, component 186 (refhost/msgbox_window.h).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/host_component.h"
#include "dialog/dialog_nodes.h"
#include "refhost/msgbox_window.h"
#include "world/host_timer_service.h"

// Owns one dialog node and its child nodes, with a flat index over the children, and keeps the
// state that goes with them: records of what happened, event sinks, timers and a script of timed
// steps. The small accessors work directly on that state, so clearing the records or the script
// leaves the nodes alone. The modal fields hold the step, limit, result and flags of a modal run,
// and the script and driver are set from outside through the interface.
class CHostMsgBoxWindow final : public THostComponent<CHostMsgBoxWindow, IRefHostMsgBoxWindow> {
 public:
  CHostMsgBoxWindow();
  ~CHostMsgBoxWindow();

  void Release(int bForce) override;

  int Load(int argument) override;
  int LoadInto(int a, int b) override;
  void ReservedMsgBoxWindow7() override {}
  void ReservedMsgBoxWindow8() override {}
  void ReservedMsgBoxWindow9() override {}
  void ReservedMsgBoxWindow10() override {}
  void ReservedMsgBoxWindow11() override {}
  void ReservedMsgBoxWindow12() override {}
  void ReservedMsgBoxWindow13() override {}
  void ReservedMsgBoxWindow14() override {}
  void ReservedMsgBoxWindow15() override {}
  void ReservedMsgBoxWindow16() override {}
  void ReservedMsgBoxWindow17() override {}
  void ReservedMsgBoxWindow18() override {}
  void ReservedMsgBoxWindow19() override {}
  void ReservedMsgBoxWindow20() override {}
  int FindChild(const char* name) override;
  void ReservedMsgBoxWindow22() override {}
  IHostControl* GetChild(int h) override;
  // The window keeps ownership, so the pointer is good only while the dialog node lives; it is
  // null as long as none is held.
  IHostDialog* GetDialog() override { return m_pDialog.get(); }
  void ReservedMsgBoxWindow25() override {}
  void ReservedMsgBoxWindow26() override {}
  int AdviseEvents(int h, IControlEventSink* sink) override;
  void ReservedMsgBoxWindow28() override {}
  void ReservedMsgBoxWindow29() override {}
  void ReservedMsgBoxWindow30() override {}
  void ReservedMsgBoxWindow31() override {}
  void ReservedMsgBoxWindow32() override {}
  void ReservedMsgBoxWindow33() override {}
  void ReservedMsgBoxWindow34() override {}
  ITimerService* GetTimerService(int kind) override;

  int GetRecordCount() override { return static_cast<int>(m_records.size()); }
  int GetRecord(int index, RefHostDialogRecord* out) override;
  void ClearRecords() override { m_records.clear(); }
  int GetNodeText(int h, char* buffer, int size) override;
  int IsNodeVisible(int h) override;
  int IsModal() override { return m_bModal; }
  int Click(int h) override;
  int SendNodeEvent(int h, int eventId) override;
  int ScriptClick(int atMs, int h) override;
  int ScriptEndModal(int atMs, int result) override;
  void ClearScript() override { m_script.clear(); }
  // Only the pointer is stored, so the window never deletes the driver; null takes it away again.
  void SetModalDriver(IRefHostModalDriver* driver) override { m_pDriver = driver; }
  // Raises 0 and negative steps to 1, so the stored step is positive: -5 becomes 1 and 25 stays
  // 25.
  void SetModalStep(int ms) override { m_nStep = ms < 1 ? 1 : ms; }
  // Zero is allowed here, unlike for the step; a negative limit is stored as 0.
  void SetModalLimit(int ms) override { m_nLimit = ms < 0 ? 0 : ms; }
  int RunTimers() override;
  int GetTimerSinkCount() override { return m_timers.SinkCount(); }
  int GetTimerCount() override { return m_timers.TimerCount(); }
  int Paint(IRefHostSurface* surface, int x, int y) override;

  // For the nodes.
  void Note(int kind, int h, int value, const char* text, const RECT* rect);
  int RunModalLoop();
  int EndModalLoop(int result);

  static int LiveCount();
  static CHostMsgBoxWindow* Live(int index);
  static int SetLayoutFile(int argument, const char* hostPath);

 private:
  // One scripted action, either a click on a node or the end of the modal run; h tells which, so
  // result has a meaning only when h is 0.
  struct Step {
    int at;
    int h;       // 0: EndModal
    int result;  // for EndModal
    int done;
  };

  // Ends a call during which the window may be released; true when it went.
  bool Leave();
  int LoadLayout(int argument, const char* how);
  void Build(const CDialogLayout& layout);
  CDialogNodeState* StateOf(int h);
  void RunDueSteps(int elapsed);
  int NextStepAfter(int elapsed) const;
  void PaintNode(IRefHostSurface* surface, const CDialogNodeState& node, EDialogNodeKind kind,
                 int x, int y);

  // Members are destroyed in reverse order of declaration, so the timer service, declared first,
  // outlasts the nodes, the sinks and the script.
  CHostTimerService m_timers;
  std::unique_ptr<CDialogNode> m_pDialog;
  // The lists hold pointers, not the nodes themselves, so a node keeps its address when its list
  // grows.
  std::vector<std::unique_ptr<CStaticNode>> m_statics;
  std::vector<std::unique_ptr<CRichEditNode>> m_richEdits;
  std::vector<std::unique_ptr<CButtonNode>> m_buttons;
  // Borrows a node and gives one common view of it whatever its class; it frees nothing, so an
  // entry must not outlive the node it points to.
  struct Node {
    CDialogNodeState* state;
    IHostControl* control;
    EDialogNodeKind kind;
  };
  std::vector<Node> m_nodes;  // children, in file order
  // One sink per key, not owned by the window.
  std::map<int, IControlEventSink*> m_sinks;
  std::vector<RefHostDialogRecord> m_records;
  std::vector<Step> m_script;
  IRefHostModalDriver* m_pDriver = nullptr;
  int m_nStep = 10;
  int m_nLimit = 600000;
  int m_bModal = 0;
  int m_bEnded = 0;
  int m_nResult = 0;
  int m_bReleasePending = 0;
  // Calls under way that read the window after the module's code ran.
  int m_nBusy = 0;
};
