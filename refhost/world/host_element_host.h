// The reference host's element host (IElementHost) over a world's element table:
// it creates elements, answers for the control objects behind them, owns focus
// and capture, and records events, commands and focus and capture requests.
// What it answers where the interface leaves it open is in refhost/element_world.h.
#pragma once

#include <vector>

#include "factory/fault_plan.h"
#include "world/element_table.h"
#include "world/host_journal.h"
#include "world/host_tooltips.h"
#include "zelvo/host/element_host.h"

class CHostElementHost final : public IElementHost {
 public:
  CHostElementHost(CElementTable* table, CHostJournal* journal, CHostTooltips* tooltips)
      : m_table(table), m_journal(journal), m_tooltips(tooltips) {}

  void ReservedElementHost0() override {}
  void ReservedElementHost1() override {}
  void ReservedElementHost2() override {}
  void ReservedElementHost3() override {}
  void ReservedElementHost4() override {}
  void ReservedElementHost5() override {}
  void ReservedElementHost6() override {}
  int CreateElement(int createParam, int parentHandle, IVisualControl* owner,
                    IControlBase* control) override;
  void ReservedElementHost8() override {}
  void ReservedElementHost9() override {}
  void ReservedElementHost10() override {}
  void ReservedElementHost11() override {}
  void ReservedElementHost12() override {}
  void ReservedElementHost13() override {}
  void ReservedElementHost14() override {}
  void ReservedElementHost15() override {}
  int IsExcluded(int h) override;
  void ReservedElementHost17() override {}
  void ReservedElementHost18() override {}
  void ReservedElementHost19() override {}
  void ReservedElementHost20() override {}
  IVisualControl* GetVisualControl(int h) override;
  IControlBase* GetControlBase(int h) override;
  void ReservedElementHost23() override {}
  void ReservedElementHost24() override {}
  void ReservedElementHost25() override {}
  void ReservedElementHost26() override {}
  void ReservedElementHost27() override {}
  // 1, or 0 and no change for a handle that names no element.
  int SetFocus(int h) override { return Hold(&m_hFocus, h, REFHOST_RECORD_FOCUS); }
  int GetFocus() override { return m_hFocus; }
  int SetCapture(int h) override { return Hold(&m_hCapture, h, REFHOST_RECORD_CAPTURE); }
  int GetCapture() override { return m_hCapture; }
  int SendEvent(int h, IPropertySet* event) override;
  int SendCommand(int a, int b, int c, int d, int h) override;
  void ReservedElementHost34() override {}
  void ReservedElementHost35() override {}
  ITooltipService* GetTooltipService() override {
    return m_bTooltips && !HostFaultPoint(REFHOST_FAULT_SERVICE_LOOKUP) ? m_tooltips : nullptr;
  }
  void ReservedElementHost37() override {}
  void ReservedElementHost38() override {}
  void ReservedElementHost39() override {}
  void ReservedElementHost40() override {}
  void ReservedElementHost41() override {}
  void ReservedElementHost42() override {}
  void ReservedElementHost43() override {}
  void ReservedElementHost44() override {}
  // Both leave out unchanged for a handle that names no element (0 is the window).
  RECT* ToContainerRect(RECT* out, int h, const RECT* rect) override;
  void ReservedElementHost46() override {}
  RECT* GetAbsoluteRect(RECT* out, int h) override;
  void ReservedElementHost48() override {}
  int SetHostFlag(int h, int value) override;

  // The element is gone: focus and capture on it are dropped.
  void Forget(int h);
  int WatchEventProperty(int id);
  void SetCommandResult(int result) { m_nCommandResult = result; }
  void SetTooltipServiceEnabled(bool enabled) { m_bTooltips = enabled; }
  void SetContainerOrigin(POINT origin) { m_ptContainer = origin; }
  POINT ContainerOrigin() const { return m_ptContainer; }

 private:
  int Hold(int* holder, int h, int kind);

  CElementTable* m_table;
  CHostJournal* m_journal;
  CHostTooltips* m_tooltips;
  int m_hFocus = 0;
  int m_hCapture = 0;
  int m_nCommandResult = 0;
  bool m_bTooltips = true;
  POINT m_ptContainer{0, 0};
  std::vector<int> m_watched;
};
