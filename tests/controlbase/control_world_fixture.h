// Controls whose owners act as the component layers do: the owner measures,
// moves, shows and captures through its control base, and owners and controls
// write what they were asked into one log, so that a test sees the order of
// calls across a whole subtree. The fade is only written down here; what it does
// is tested with the visual elements.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "zelvo/host/peer_window.h"

namespace zelvo_test {

inline std::string RectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

class CWorldControl final : public CControlBase {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;

  void Destroy() override { delete this; }
  // "held": the subtree still holds the focus or the capture as the fade starts.
  void FadeTo(int bShow, unsigned durationMs) override {
    IElementHost* h = GetElementHost();
    auto mine = [this](int holder) {
      return holder != 0 && (holder == GetHandle() || IsAncestorOf(holder) != 0);
    };
    const bool held = h != nullptr && (mine(h->GetFocus()) || mine(h->GetCapture()));
    Note("FadeTo " + std::to_string(bShow) + " " + std::to_string(durationMs) +
         (held ? " held" : ""));
  }
  void OnShownChanged(int bShown) override { Note("OnShownChanged " + std::to_string(bShown)); }
  void OnRectChanged(const RECT* from, const RECT* to) override {
    Note("OnRectChanged " + (from ? RectText(*from) : "null") + " " +
         (to ? RectText(*to) : "null"));
    CControlBase::OnRectChanged(from, to);
  }

 private:
  void Note(const std::string& what) {
    if (log != nullptr) log->push_back(name + ": " + what);
  }
};

// The peer window of one control.
class CPeerLog final : public IPeerWindow {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;

  void ReservedPeerWindow0() override {}
  void ReservedPeerWindow1() override {}
  void ReservedPeerWindow2() override {}
  void ReservedPeerWindow3() override {}
  void ReservedPeerWindow4() override {}
  void ReservedPeerWindow5() override {}
  void ReservedPeerWindow6() override {}
  void ReservedPeerWindow7() override {}
  void ReservedPeerWindow8() override {}
  int SetShowState(int command) override {
    log->push_back(name + " peer: " + std::to_string(command));
    return 1;
  }
};

class CWorldOwner final : public IVisualControl {
 public:
  CWorldControl* control = nullptr;
  std::vector<std::string>* log = nullptr;
  std::string name;

  int GetComponentID() override { return 0; }
  int IsAlive() override { return 1; }
  void Release(int) override {}
  int GetAutoRelease() override { return 0; }
  void SetAutoRelease(int) override {}
  int Create(int param, IVisualControl* parent) override { return control->Create(param, parent); }
  int SetParent(IVisualControl* parent) override { return control->SetParent(parent); }
  int ApplyProperties(IPropertySet* set) override { return control->ApplyProperties(set); }
  int GetProperties(IPropertySet* set) override { return control->GetProperties(set); }
  IVisualControl* GetParent() override { return control->GetParent(); }
  int GetHandle() override { return control->GetHandle(); }
  RECT* GetRect(RECT* out, int absolute) override { return control->GetRect(out, absolute); }
  int IsVisible() override { return control->IsVisible(); }
  int IsEnabled() override { return control->IsEnabled(); }
  void Draw(IDrawSurface*, int, int) override {}
  void AlignToRect(const RECT* ref, int flags, int dx, int dy) override {
    control->AlignToRect(ref, flags, dx, dy);
  }
  void AlignToControl(IVisualControl* ref, int flags, int dx, int dy) override {
    control->AlignToControl(ref, flags, dx, dy);
  }
  int SetRect(const RECT* rect) override {
    Note("SetRect " + RectText(*rect));
    control->SetRect(rect);
    return 1;
  }
  void SetVisible(int visible) override { control->SetVisible(visible); }
  int Enable(int enable) override { return control->SetEnabled(enable); }
  int Invalidate(int ignored) override { return control->Invalidate(ignored); }
  void SetTooltip(const char* text) override { control->SetTooltip(text); }
  int SetFocus() override { return control->SetFocus(); }
  int SetCapture() override { return control->SetCapture(); }
  int ReleaseCapture() override {
    Note("ReleaseCapture");
    return control->ReleaseCapture();
  }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  int BringToTop() override {
    Note("BringToTop");
    return 1;
  }
  int IsAncestorOf(int h) override { return control->IsAncestorOf(h); }
  void ShowTooltip() override { control->ShowTooltip(); }
  IVisualControl* GetFirstChild() override { return control->GetFirstChildControl(); }
  IVisualControl* GetLastChild() override { return control->GetLastChildControl(); }
  IVisualControl* GetNextSibling() override { return control->GetNextSiblingControl(); }
  IVisualControl* GetPrevSibling() override { return control->GetPrevSiblingControl(); }
  int PlaceAfter(int) override { return 0; }
  void SendEvent(IPropertySet* set) override { control->FireEvent(set); }
  void SetUserData(int value) override { control->SetUserData(value); }
  int GetUserData() override { return control->GetUserData(); }
  int SetNegatedFlag(int value) override { return control->SetNegatedFlag(value); }
  int PostNotify(int a, int b, int c, int d) override { return control->SendCommand(a, b, c, d); }

 private:
  void Note(const std::string& what) {
    if (log != nullptr) log->push_back(name + ": " + what);
  }
};

// ControlTest with controls made in the world through their owners. log holds
// what owners, controls and peers were asked, in order.
class WorldControlTest : public ControlTest {
 protected:
  void TearDown() override {
    for (auto& owner : m_owners) owner->control->Destroy();
    m_owners.clear();
    ControlTest::TearDown();
  }

  // Created with the world's host objects (and its layout manager when
  // withLayout is set) under parent, placed at rect; null when Create failed.
  CWorldOwner* Make(const std::string& name, IVisualControl* parent, RECT rect,
                    bool withLayout = false, IPeerWindow* peer = nullptr) {
    auto owner = std::make_unique<CWorldOwner>();
    owner->name = name;
    owner->log = &log;
    owner->control = new CWorldControl;
    owner->control->name = name;
    owner->control->log = &log;
    owner->control->SetOwner(owner.get(), peer, 0);
    IPropertySet* set = NewSet();
    world->PutHostObjects(set, withLayout ? 1 : 0);
    set->SetInt(PID_LEFT, rect.left);
    set->SetInt(PID_TOP, rect.top);
    set->SetInt(PID_WIDTH, rect.right - rect.left);
    set->SetInt(PID_HEIGHT, rect.bottom - rect.top);
    owner->control->ApplyProperties(set);
    CWorldOwner* made = owner.get();
    m_owners.push_back(std::move(owner));
    if (made->control->Create(0, parent) != 1) return nullptr;
    return made;
  }

  // The records of one kind, in order.
  std::vector<RefHostRecord> RecordsOf(int kind) {
    std::vector<RefHostRecord> out;
    for (const RefHostRecord& r : Records())
      if (r.kind == kind) out.push_back(r);
    return out;
  }
  std::vector<int> EventIds() {
    std::vector<int> out;
    for (const RefHostRecord& r : RecordsOf(REFHOST_RECORD_EVENT)) out.push_back(r.eventId);
    return out;
  }
  // Starts a step: the log and the world's records are emptied.
  void Clear() {
    log.clear();
    world->ClearRecords();
  }

  std::vector<std::string> log;

 private:
  std::vector<std::unique_ptr<CWorldOwner>> m_owners;
};

}  // namespace zelvo_test
