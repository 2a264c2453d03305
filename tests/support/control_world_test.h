// The ground every control-on-a-world fixture stands on: a reference host
// session, one world giving the element host, tree, container and tracker, and
// optionally the built module registered with the reference factory so that
// the host components a control asks for are made by the module. Property sets
// and controls the test makes are released at the end; the session's finish
// then checks that every host component came back, and a registered module
// must be free to unload.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "frame/exports.h"
#include "loaded_module.h"
#include "refhost/companion.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "surface_ptr.h"
#include "test_folder.h"
#include "world_queries.h"
#include "zelvo/component_cast.h"
#include "zelvo/module_exports.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

class ControlWorldTest : public ::testing::Test {
 protected:
  // The session and a world of width x height.
  void StartWorld(int width, int height) {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_client = m_session.Client();
    auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_session.Module(), "RefHostCreateWorld");
    ASSERT_NE(createWorld, nullptr);
    world = createWorld(width, height);
    ASSERT_NE(world, nullptr);
    tree = world->GetElementTree();
    host = world->GetElementHost();
  }
  // Loads the built module and registers it with the reference factory, which
  // Zelvo.ini names; `what` names the module's component that must not outlive
  // its control.
  void RouteToModule(const char* what) {
    m_outliver = what;
    m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    auto setRegistry = m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry");
    ASSERT_NE(setRegistry, nullptr);
    setRegistry(m_folder.PathOf("Zelvo.ini").c_str());
    ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
  }

  void TearDown() override {
    ReleaseHeld();
    if (m_module != nullptr && m_module->Handle() != nullptr) {
      auto canUnload = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
      EXPECT_EQ(canUnload(), 1) << m_outliver << " outlived its control";
      m_client->UnregisterModule(m_module->Handle());
      m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(nullptr);
    }
    m_module.reset();
    if (world != nullptr) world->Destroy();
    world = nullptr;
    m_session.Finish();
  }
  // The controls and sets still held, released; for a fixture that has more to
  // undo between them and the world.
  void ReleaseHeld() {
    for (IComponent* control : m_controls)
      if (control != nullptr) control->Release(0);
    m_controls.clear();
    for (IPropertySet* set : m_sets) set->Release(0);
    m_sets.clear();
  }

  // A fresh control made by the module's CreateComponent, released at the end
  // unless the test does it.
  template <class T>
  T* NewHeld(int id) {
    IComponent* component = CreateComponent(id, 0);
    EXPECT_NE(component, nullptr);
    m_controls.push_back(component);
    return ComponentAs<T>(component);
  }
  // For a control the test releases (or has released) itself.
  template <class T>
  void Forget(T* control) {
    for (IComponent*& held : m_controls)
      if (held == ComponentFromInterface(control)) held = nullptr;
  }
  template <class T>
  void ReleaseControl(T* control) {
    Forget(control);
    control->Release(0);
  }
  // control given set's properties and then created, as a host makes one; null
  // if it could not be created.
  template <class T>
  T* Created(T* control, IPropertySet* set) {
    if (control == nullptr) return nullptr;
    control->ApplyProperties(set);
    const int created = control->Create(0, nullptr);
    EXPECT_EQ(created, 1);
    return created == 1 ? control : nullptr;
  }
  // The control's elements shown in the world's container, as a window shows
  // its controls.
  template <class T>
  void Show(T* control) {
    ASSERT_GT(world->AttachControls(control->GetHandle()), 0);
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

  // Where the container holds element, in container coordinates.
  bool PlaceOf(IVisualElement* element, POINT* at) {
    const int index = world->GetContainerIndex(element);
    RefHostContainerEntry entry{};
    if (index < 0 || !world->GetContainerEntry(index, &entry)) return false;
    *at = POINT{entry.x, entry.y};
    return true;
  }

  // The newest companion: the one the latest control made.
  IRefHostCompanion* NewestCompanion() {
    const int count = m_client->CompanionCount();
    return count > 0 ? m_client->GetCompanion(count - 1) : nullptr;
  }
  std::vector<RefHostRecord> Records() { return WorldRecords(world); }
  SurfacePtr NewSurface(int width, int height) {
    return SurfacePtr(m_client->CreateSurface(width, height));
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  CRefHostClient* m_client = nullptr;
  IRefHostWorld* world = nullptr;
  IElementTree* tree = nullptr;
  IElementHost* host = nullptr;

 private:
  std::string m_outliver;
  std::unique_ptr<LoadedModule> m_module;
  std::vector<IComponent*> m_controls;
  std::vector<IPropertySet*> m_sets;
};

}  // namespace zelvo_test
