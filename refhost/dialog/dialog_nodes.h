// The nodes of a loaded dialog: the dialog itself, its texts and its buttons,
// each a host control of the layout its interface gives. The window owns them;
// their Release does nothing, since the module never owns a node.
#pragma once

#include <string>

#include "dialog/dialog_layout.h"
#include "refhost/msgbox_window.h"

class CHostMsgBoxWindow;

// What every node keeps, and the window it reports to.
struct CDialogNodeState {
  CHostMsgBoxWindow* pWindow = nullptr;
  int h = 0;
  std::string strName;
  RECT rc{};  // dialog: in the window; children: in the dialog
  int bVisible = 1;
  int nUserData = 0;
  int nNegated = 0;
  std::string strText;
};

template <class Interface>
class TDialogNode : public Interface {
 public:
  int GetComponentID() override { return 0; }
  int IsAlive() override { return 1; }
  void Release(int) override {}
  int GetAutoRelease() override { return 0; }
  void SetAutoRelease(int) override {}

  void ReservedHostControl5() override {}
  void ReservedHostControl6() override {}
  void ReservedHostControl7() override {}
  void ReservedHostControl8() override {}
  void ReservedHostControl9() override {}
  int GetHandle() override { return m_state.h; }
  RECT* GetRect(RECT* out, int absolute) override;
  void ReservedHostControl12() override {}
  void ReservedHostControl13() override {}
  void ReservedHostControl14() override {}
  void AlignToRect(const RECT* ref, int flags, int dx, int dy) override;
  void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) override;
  int SetRect(const RECT* rect) override;
  void SetVisible(int visible) override;
  void ReservedHostControl19() override {}
  void ReservedHostControl20() override {}
  void ReservedHostControl21() override {}
  void ReservedHostControl22() override {}
  void ReservedHostControl23() override {}
  void ReservedHostControl24() override {}
  void ReservedHostControl25() override {}
  void ReservedHostControl26() override {}
  int BringToTop() override;
  void ReservedHostControl28() override {}
  void ReservedHostControl29() override {}
  void ReservedHostControl30() override {}
  void ReservedHostControl31() override {}
  void ReservedHostControl32() override {}
  void ReservedHostControl33() override {}
  void ReservedHostControl34() override {}
  void ReservedHostControl35() override {}
  void SetUserData(int value) override;
  int GetUserData() override { return m_state.nUserData; }
  int SetNegatedFlag(int value) override;
  void ReservedHostControl39() override {}

  CDialogNodeState& State() { return m_state; }

 protected:
  void Note(int kind, int value, const char* text = nullptr, const RECT* rect = nullptr);

  CDialogNodeState m_state;
};

class CDialogNode final : public TDialogNode<IHostDialog> {
 public:
  int Prepare() override;
  void ReservedHostDialog41() override {}
  void ReservedHostDialog42() override {}
  void ReservedHostDialog43() override {}
  int RunModal() override;
  int EndModal(int result) override;
};

class CStaticNode final : public TDialogNode<IHostStatic> {
 public:
  int SetText(const char* text) override;
};

class CRichEditNode final : public TDialogNode<IHostRichEdit> {
 public:
  void ReservedHostRichEdit40() override {}
  void ReservedHostRichEdit41() override {}
  int AppendText(const char* text) override;
  int Clear() override;
};

// Buttons have nothing beyond the shared control slots.
class CButtonNode final : public TDialogNode<IHostControl> {};
