// A control base on the reference host's element world: the module's objects are
// linked into the test, Zelvo.ini names the reference factory (whose property
// sets 282 the control keeps), and the world gives the element host and tree.
// Every test ends by checking that the control gave back every host component
// it obtained.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controlbase/control_base.h"
#include "zelvo/visual_control.h"
#include "debug_capture.h"
#include "frame/exports.h"
#include "rect_compare.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost_session.h"
#include "world_queries.h"
#include "test_folder.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/layout_manager.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

// A control base whose hooks and a few slots record their calls, so that tests
// see what Create, the properties and the container ask of them. A derived
// control's own elements are given in `extras`; OnAttachElements attaches them.
class CTestControl final : public CControlBase {
 public:
  struct SExtra {
    IVisualElement* element;
    int dx, dy, bTop;
  };
  std::vector<std::string> calls;
  RECT changedFrom{-1, -1, -1, -1}, changedTo{-1, -1, -1, -1};
  IPropertySet* hookSet = reinterpret_cast<IPropertySet*>(1);
  int hookTrackerDepth = -1;
  IRefHostWorld* world = nullptr;
  std::vector<SExtra> extras;
  RECT attachedAt{-1, -1, -1, -1}, attachedClip{-1, -1, -1, -1};

  void Destroy() override { delete this; }
  void OnAttachElements(const RECT* rect, const RECT* clip) override {
    calls.push_back("OnAttachElements");
    if (rect != nullptr) attachedAt = *rect;
    if (clip != nullptr) attachedClip = *clip;
    const int origin[2] = {rect != nullptr ? rect->left : 0, rect != nullptr ? rect->top : 0};
    for (const SExtra& extra : extras)
      AttachElement(extra.element, origin, clip, extra.dx, extra.dy, extra.bTop);
  }
  void OnMoved() override { calls.push_back("OnMoved"); }
  void UpdateClip() override {
    calls.push_back("UpdateClip");
    CControlBase::UpdateClip();
  }
  void OnRectChanged(const RECT* from, const RECT* to) override {
    calls.push_back("OnRectChanged");
    if (from != nullptr) changedFrom = *from;
    if (to != nullptr) changedTo = *to;
    CControlBase::OnRectChanged(from, to);
  }
  int OnSizeHook(const RECT*) override {
    calls.push_back("OnSizeHook");
    return 0;
  }
  void OnApplyProperties(IPropertySet* set) override {
    calls.push_back("OnApplyProperties");
    hookSet = set;
    if (world != nullptr) hookTrackerDepth = world->GetUpdateDepth();
  }
};

// The component around a control base, as the control layers will be: it
// forwards ApplyProperties and moves, shows and enables the element in the tree.
class COwner final : public IVisualControl {
 public:
  CTestControl* control = nullptr;
  IElementTree* tree = nullptr;
  std::vector<std::string> calls;
  std::vector<RECT> rects;
  int handleOverride = 0;  // nonzero: what GetHandle answers

  int GetComponentID() override { return 0; }
  int IsAlive() override { return 1; }
  void Release(int) override {}
  int GetAutoRelease() override { return 0; }
  void SetAutoRelease(int) override {}
  int Create(int, IVisualControl*) override { return 0; }
  int SetParent(IVisualControl*) override { return 0; }
  int ApplyProperties(IPropertySet* set) override {
    calls.push_back("ApplyProperties");
    return control != nullptr ? control->ApplyProperties(set) : 0;
  }
  int GetProperties(IPropertySet*) override { return 0; }
  IVisualControl* GetParent() override { return nullptr; }
  int GetHandle() override {
    return handleOverride != 0 ? handleOverride : control != nullptr ? control->GetHandle() : 0;
  }
  RECT* GetRect(RECT* out, int) override { return out; }
  int IsVisible() override { return 0; }
  int IsEnabled() override { return 0; }
  void Draw(IDrawSurface*, int, int) override {}
  void AlignToRect(const RECT*, int, int, int) override {}
  void AlignToControl(IVisualControl*, int, int, int) override {}
  int SetRect(const RECT* rect) override {
    calls.push_back("SetRect");
    rects.push_back(*rect);
    if (tree != nullptr && control != nullptr) tree->SetElementRect(control->GetHandle(), rect, 0);
    return 1;
  }
  void SetVisible(int visible) override {
    calls.push_back("SetVisible " + std::to_string(visible));
    if (tree != nullptr && control != nullptr) tree->SetVisibleFlag(control->GetHandle(), visible);
  }
  int Enable(int enable) override {
    calls.push_back("Enable " + std::to_string(enable));
    return 1;
  }
  int Invalidate(int) override { return 0; }
  void SetTooltip(const char*) override {}
  int SetFocus() override { return 0; }
  int SetCapture() override { return 0; }
  int ReleaseCapture() override {
    calls.push_back("ReleaseCapture");
    if (control != nullptr && control->GetElementHost() != nullptr)
      control->GetElementHost()->SetCapture(0);
    return 1;
  }
  void BeginUpdate() override {}
  void EndUpdate() override {}
  int BringToTop() override { return 0; }
  int IsAncestorOf(int) override { return 0; }
  void ShowTooltip() override {}
  IVisualControl* GetFirstChild() override { return nullptr; }
  IVisualControl* GetLastChild() override { return nullptr; }
  IVisualControl* GetNextSibling() override { return nullptr; }
  IVisualControl* GetPrevSibling() override { return nullptr; }
  int PlaceAfter(int) override { return 0; }
  void SendEvent(IPropertySet*) override {}
  void SetUserData(int) override {}
  int GetUserData() override { return 0; }
  int SetNegatedFlag(int) override { return 0; }
  int PostNotify(int, int, int, int) override { return 0; }
};

inline unsigned PointerValue(const void* p) {
  return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p));
}

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_refhost = m_session.Module();
    m_client = m_session.Client();
    auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_refhost, "RefHostCreateWorld");
    ASSERT_NE(createWorld, nullptr);
    world = createWorld(200, 100);
    ASSERT_NE(world, nullptr);
    host = world->GetElementHost();
    tree = world->GetElementTree();
    control = NewControl(owner);
  }

  void TearDown() override {
    for (CTestControl* c : m_controls) c->Destroy();
    m_controls.clear();
    for (IPropertySet* set : m_sets) set->Release(0);
    m_sets.clear();
    if (world != nullptr) world->Destroy();
    m_session.Finish();
  }

  CTestControl* NewControl(COwner& withOwner) {
    CTestControl* c = new CTestControl;
    c->world = world;
    withOwner.control = c;
    withOwner.tree = tree;
    c->SetOwner(&withOwner, nullptr, 0);
    m_controls.push_back(c);
    return c;
  }

  // Destroys c before the test ends, as a component's release would.
  void DestroyNow(CTestControl* c) {
    std::erase(m_controls, c);
    c->Destroy();
  }

  // A fresh property set of the reference factory, released at the end.
  IPropertySet* NewSet() {
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(m_client->CreateComponent(282, 0));
    EXPECT_NE(set, nullptr);
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }
  // A set that hands the world's element host and tree to a control.
  IPropertySet* HostSet() {
    IPropertySet* set = NewSet();
    set->SetUInt(PID_ELEMENT_HOST, PointerValue(host));
    set->SetUInt(PID_ELEMENT_TREE, PointerValue(tree));
    return set;
  }
  // The same with the rectangle rect (its parent's coordinates).
  IPropertySet* HostSetAt(const RECT& rect) {
    IPropertySet* set = HostSet();
    set->SetInt(PID_LEFT, rect.left);
    set->SetInt(PID_TOP, rect.top);
    set->SetInt(PID_WIDTH, rect.right - rect.left);
    set->SetInt(PID_HEIGHT, rect.bottom - rect.top);
    return set;
  }
  RECT RectOf(int h) { return ElementRectOf(tree, h); }
  std::vector<RefHostRecord> Records() { return WorldRecords(world); }
  std::string TooltipOf(int h) {
    char text[512] = {};
    return world->GetTooltipText(h, text, sizeof text) < 0 ? std::string("(none)")
                                                           : std::string(text);
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  HMODULE m_refhost = nullptr;
  CRefHostClient* m_client = nullptr;
  IRefHostWorld* world = nullptr;
  IElementHost* host = nullptr;
  IElementTree* tree = nullptr;
  COwner owner;
  CTestControl* control = nullptr;

 private:
  std::vector<CTestControl*> m_controls;
  std::vector<IPropertySet*> m_sets;
};

}  // namespace zelvo_test
