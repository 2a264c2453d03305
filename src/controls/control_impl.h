// The layer every control is built on: the IComponent part, then the 35 control
// operations forwarded to the control's CControlBase, and the component info
// record. A control is put together as
//
//   class CNumberControl final
//       : public TCompanionControlImpl<CNumberControl, INumberControl> {...};
//
// Interface begins with IVisualControl and ends with Uninitialise and
// GetConfigPath. The control base's hooks (HandleMessage, OnSizeHook,
// OnApplyProperties, OnShownChanged, OnAttachElements, OnMoved) call the
// component's functions of the same names; a component that declares one hides
// the default here, which runs the control base's own. A component whose hooks
// are private names its layer a friend (`friend ControlLayer;`).
#pragma once

#include <cstdint>

#include "controlbase/control_base.h"
#include "frame/component_base.h"
#include "frame/module_state.h"
#include "frame/safe_string.h"
#include "frame/slot_guard.h"
#include "host/component_info.h"
#include "zelvo/host/element_container.h"
#include "zelvo/visual_control.h"
#include "zwin/win32.h"

template <class Derived, class Interface>
class TControlImpl : public TComponentBase<Derived, Interface> {
 public:
  typedef TControlImpl ControlLayer;

  // Operations that call the host and go on afterwards hold the component, which
  // the host may release from inside any of those calls.
  int Create(int createParam, IVisualControl* parent) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::Create", 0,
                     [&] { return m_control.Create(createParam, parent); });
  }
  int SetParent(IVisualControl* parent) override {
    return GuardSlot("IVisualControl::SetParent", 0, [&] { return m_control.SetParent(parent); });
  }
  int ApplyProperties(IPropertySet* properties) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::ApplyProperties", 0,
                     [&] { return m_control.ApplyProperties(properties); });
  }
  int GetProperties(IPropertySet* properties) override {
    return GuardSlot("IVisualControl::GetProperties", 0,
                     [&] { return m_control.GetProperties(properties); });
  }
  IVisualControl* GetParent() override { return m_control.GetParent(); }
  int GetHandle() override { return m_control.GetHandle(); }
  RECT* GetRect(RECT* out, int absolute) override { return m_control.GetRect(out, absolute); }
  int IsVisible() override { return m_control.IsVisible(); }
  int IsEnabled() override { return m_control.IsEnabled(); }
  // The host hands surfaces to the layer as ints.
  void Draw(IDrawSurface* surface, int x, int y) override {
    CUsageGuard guard(*this);
    GuardSlot("IVisualControl::Draw", [&] {
      m_control.PaintTo(static_cast<int>(reinterpret_cast<uintptr_t>(surface)), x, y);
    });
  }
  void AlignToRect(const RECT* ref, int flags, int dx, int dy) override {
    CUsageGuard guard(*this);
    GuardSlot("IVisualControl::AlignToRect", [&] { m_control.AlignToRect(ref, flags, dx, dy); });
  }
  void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) override {
    CUsageGuard guard(*this);
    GuardSlot("IVisualControl::AlignToControl",
              [&] { m_control.AlignToControl(ref, flags, dx, dy); });
  }
  int SetRect(const RECT* rect) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::SetRect", 0, [&] {
      RECT now;
      const int moved = MoveElement(rect, &now);
      return moved <= 0 ? -moved : m_control.OnSizeHook(&now);
    });
  }
  void SetVisible(int visible) override {
    CUsageGuard guard(*this);
    GuardSlot("IVisualControl::SetVisible", [&] { m_control.SetVisible(visible); });
  }
  int Enable(int enable) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::Enable", 0, [&] { return m_control.SetEnabled(enable); });
  }
  int Invalidate(int ignored) override {
    CUsageGuard guard(*this);
    return GuardSlot("IVisualControl::Invalidate", 0,
                     [&] { return m_control.Invalidate(ignored); });
  }
  void SetTooltip(const char* text) override {
    GuardSlot("IVisualControl::SetTooltip", [&] { m_control.SetTooltip(text); });
  }
  int SetFocus() override {
    return GuardSlot("IVisualControl::SetFocus", 0, [&] { return m_control.SetFocus(); });
  }
  int SetCapture() override {
    return GuardSlot("IVisualControl::SetCapture", 0, [&] { return m_control.SetCapture(); });
  }
  int ReleaseCapture() override {
    return GuardSlot("IVisualControl::ReleaseCapture", 0,
                     [&] { return m_control.ReleaseCapture(); });
  }
  void BeginUpdate() override {
    if (IUpdateTracker* tracker = m_control.GetTracker()) tracker->BeginUpdate();
  }
  void EndUpdate() override {
    if (IUpdateTracker* tracker = m_control.GetTracker()) tracker->EndUpdate();
  }
  int BringToTop() override {
    return GuardSlot("IVisualControl::BringToTop", 0, [&] { return m_control.BringToTop(); });
  }
  int IsAncestorOf(int h) override { return m_control.IsAncestorOf(h); }
  void ShowTooltip() override {
    GuardSlot("IVisualControl::ShowTooltip", [&] { m_control.ShowTooltip(); });
  }
  IVisualControl* GetFirstChild() override { return m_control.GetFirstChildControl(); }
  IVisualControl* GetLastChild() override { return m_control.GetLastChildControl(); }
  IVisualControl* GetNextSibling() override { return m_control.GetNextSiblingControl(); }
  IVisualControl* GetPrevSibling() override { return m_control.GetPrevSiblingControl(); }
  int PlaceAfter(int hSibling) override {
    return GuardSlot("IVisualControl::PlaceAfter", 0,
                     [&] { return m_control.SetZOrder(hSibling); });
  }
  void SendEvent(IPropertySet* event) override {
    GuardSlot("IVisualControl::SendEvent", [&] { m_control.FireEvent(event); });
  }
  void SetUserData(int value) override { m_control.SetUserData(value); }
  int GetUserData() override { return m_control.GetUserData(); }
  int SetNegatedFlag(int value) override { return m_control.SetNegatedFlag(value); }
  int PostNotify(int a, int b, int c, int d) override { return m_control.SendCommand(a, b, c, d); }

  // The family's clean-up; a component may replace it.
  void Uninitialise() override { m_control.Teardown(); }
  // The name itself, or the module's configuration path for none; copied only
  // when it fits.
  void GetConfigPath(const char* name, char* buffer, int size) final {
    if (buffer == nullptr || size <= 0) return;
    const char* text = (name != nullptr && name[0] != '\0') ? name : g_szRegistryPath;
    g_safeString.pfnStrcpy(buffer, size, text);
  }

  // For the module's own tests and the component: the control behind the
  // interface.
  CControlBase& Control() { return m_control; }

 protected:
  TControlImpl() : m_info(Derived::kComponentId), m_control(this) {
    m_control.SetUsage(this->Usage());
  }
  ~TControlImpl() = default;

  // The hooks' defaults: what the control base itself does.
  int HandleMessage(IPropertySet* message) {
    return m_control.CControlBase::HandleMessage(message);
  }
  int OnSizeHook(const RECT* newRect) { return m_control.CControlBase::OnSizeHook(newRect); }
  void OnApplyProperties(IPropertySet* properties) {
    m_control.CControlBase::OnApplyProperties(properties);
  }
  void OnShownChanged(int bShown) { m_control.CControlBase::OnShownChanged(bShown); }
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
    m_control.CControlBase::OnAttachElements(rcInContainer, clip);
  }
  void OnMoved() { m_control.CControlBase::OnMoved(); }

  // The common part of SetRect: 1 with the element moved to rect and *now its
  // rectangle read back; otherwise minus what SetRect answers: -1 (nonzero)
  // when rect is where the element already is, 0 when there is no element or
  // no rectangle.
  int MoveElement(const RECT* rect, RECT* now) {
    if (rect == nullptr || m_control.GetHandle() == 0) return 0;
    RECT current = {0, 0, 0, 0};
    m_control.GetRect(&current, 0);
    if (EqualRect(&current, rect)) return -1;
    m_control.SetRect(rect);
    *now = *rect;
    m_control.GetRect(now, 0);
    return 1;
  }

  // The control base with the component's hooks. It lives and dies with the
  // component, so Destroy has nothing to do.
  class CControl final : public CControlBase {
   public:
    // Built while the component is, so the component is reached as Derived only
    // once a hook runs.
    explicit CControl(TControlImpl* layer) : m_pLayer(layer) {}

    void Destroy() override {}
    int HandleMessage(IPropertySet* message) override {
      return GuardSlot("IControlBase::HandleMessage", 0,
                       [&] { return Component()->HandleMessage(message); });
    }
    int OnSizeHook(const RECT* newRect) override { return Component()->OnSizeHook(newRect); }
    void OnApplyProperties(IPropertySet* properties) override {
      Component()->OnApplyProperties(properties);
    }
    void OnShownChanged(int bShown) override { Component()->OnShownChanged(bShown); }
    void OnAttachElements(const RECT* rcInContainer, const RECT* clip) override {
      Component()->OnAttachElements(rcInContainer, clip);
    }
    void OnMoved() override { Component()->OnMoved(); }

   private:
    Derived* Component() const { return static_cast<Derived*>(m_pLayer); }

    TControlImpl* m_pLayer;
  };

  CComponentInfo m_info;
  CControl m_control;
};
