// Number controls (1119) made through the module's CreateComponent, against the
// reference host: Zelvo.ini names the reference factory, which routes the number
// display (1120) that each control asks for to the built module, and a world
// gives the element host, tree, container and tracker. Every test ends by
// checking that the controls gave back every host component they obtained and
// that the built module holds no number display any more.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controls/number_control.h"
#include "debug_capture.h"
#include "frame/exports.h"
#include "loaded_module.h"
#include "png_strip.h"
#include "refhost/companion.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "test_folder.h"
#include "world_queries.h"
#include "zelvo/component_cast.h"
#include "zelvo/module_exports.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

struct RefHostSurfaceDeleter {
  void operator()(IRefHostSurface* surface) const {
    if (surface != nullptr) surface->Destroy();
  }
};
typedef std::unique_ptr<IRefHostSurface, RefHostSurfaceDeleter> RefHostSurfacePtr;

inline std::vector<RefHostCompanionRecord> CompanionRecords(IRefHostCompanion* companion) {
  std::vector<RefHostCompanionRecord> out(static_cast<size_t>(companion->GetRecordCount()));
  for (size_t i = 0; i < out.size(); ++i) companion->GetRecord(static_cast<int>(i), &out[i]);
  return out;
}

inline std::vector<int> CompanionKinds(IRefHostCompanion* companion) {
  std::vector<int> kinds;
  for (const RefHostCompanionRecord& record : CompanionRecords(companion))
    kinds.push_back(record.kind);
  return kinds;
}

class NumberControlTest : public ::testing::Test {
 protected:
  static constexpr int kWorldWidth = 200;
  static constexpr int kWorldHeight = 100;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_client = m_session.Client();
    auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_session.Module(), "RefHostCreateWorld");
    ASSERT_NE(createWorld, nullptr);
    world = createWorld(kWorldWidth, kWorldHeight);
    ASSERT_NE(world, nullptr);
    tree = world->GetElementTree();
    host = world->GetElementHost();

    m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    auto setRegistry = m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry");
    ASSERT_NE(setRegistry, nullptr);
    setRegistry(m_folder.PathOf("Zelvo.ini").c_str());
    ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
  }

  void TearDown() override {
    for (IComponent* control : m_controls)
      if (control != nullptr) control->Release(0);
    m_controls.clear();
    for (IPropertySet* set : m_sets) set->Release(0);
    m_sets.clear();
    if (m_module != nullptr && m_module->Handle() != nullptr) {
      auto canUnload = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
      EXPECT_EQ(canUnload(), 1) << "a number display outlived its control";
      m_client->UnregisterModule(m_module->Handle());
      m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(nullptr);
    }
    m_module.reset();
    if (world != nullptr) world->Destroy();
    m_session.Finish();
  }

  // A fresh number control, released at the end unless the test does it.
  INumberControl* NewControl() {
    IComponent* component = CreateComponent(ID_NUMBER_CONTROL, 0);
    EXPECT_NE(component, nullptr);
    m_controls.push_back(component);
    return ComponentAs<INumberControl>(component);
  }
  void ReleaseControl(INumberControl* control) {
    for (IComponent*& held : m_controls)
      if (held == ComponentFromInterface(control)) held = nullptr;
    control->Release(0);
  }
  // The object behind the interface, for what the host cannot see.
  static CNumberControl& Object(INumberControl* control) {
    return *static_cast<CNumberControl*>(control);
  }
  // The newest companion: the one the latest control made.
  IRefHostCompanion* NewestCompanion() {
    const int count = m_client->CompanionCount();
    return count > 0 ? m_client->GetCompanion(count - 1) : nullptr;
  }

  IPropertySet* NewSet() {
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(m_client->CreateComponent(282, 0));
    EXPECT_NE(set, nullptr);
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }
  // The world's host objects and a rectangle.
  IPropertySet* PlacedSet(int left, int top, int width, int height) {
    IPropertySet* set = NewSet();
    world->PutHostObjects(set, 0);
    set->SetInt(PID_LEFT, left);
    set->SetInt(PID_TOP, top);
    set->SetInt(PID_WIDTH, width);
    set->SetInt(PID_HEIGHT, height);
    return set;
  }
  // A ten-frame digit strip, each frame `width` x `height` of its own colour.
  std::string Digits(int width, int height) {
    return WriteStripPng(m_folder, "digits" + std::to_string(width) + "@10.png", 10, width, height,
                         &SolidFramePixel);
  }
  // A created control, width x height at (left, top), whose display shows value
  // with frames of digitWidth x digitHeight, aligned by align (-1: not given).
  INumberControl* PlacedControl(int left, int top, int width, int height, int value, int digitWidth,
                                int digitHeight, int align) {
    INumberControl* control = NewControl();
    if (control == nullptr) return nullptr;
    IPropertySet* set = PlacedSet(left, top, width, height);
    set->SetString(PID_NUMBER_IMAGE, Digits(digitWidth, digitHeight).c_str());
    set->SetInt(PID_NUMBER_VALUE, value);
    if (align >= 0) set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(align));
    control->ApplyProperties(set);
    EXPECT_EQ(control->Create(0, nullptr), 1);
    return control;
  }
  // The control's visual elements shown in the world's container, as a window
  // shows its controls.
  void Show(INumberControl* control) { ASSERT_GT(world->AttachControls(control->GetHandle()), 0); }
  RECT RectOf(int h) { return ElementRectOf(tree, h); }
  std::vector<RefHostRecord> Records() { return WorldRecords(world); }
  RefHostSurfacePtr NewSurface(int width, int height) {
    return RefHostSurfacePtr(m_client->CreateSurface(width, height));
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  CRefHostClient* m_client = nullptr;
  IRefHostWorld* world = nullptr;
  IElementTree* tree = nullptr;
  IElementHost* host = nullptr;

 private:
  std::unique_ptr<LoadedModule> m_module;
  std::vector<IComponent*> m_controls;
  std::vector<IPropertySet*> m_sets;
};

}  // namespace zelvo_test

inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const RECT& r) {
  return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
