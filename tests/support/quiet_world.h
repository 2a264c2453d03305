// A reference host session with one world whose timer ticks at every
// RunTimers, for the programs that count allocations: they capture no debugger
// output, since the capture itself would allocate for every tick's line.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "frame/exports.h"
#include "loaded_module.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "test_clock.h"
#include "test_folder.h"
#include "zelvo/component_cast.h"
#include "zelvo/module_exports.h"

namespace zelvo_test {

class QuietWorld {
 public:
  // Inside ASSERT_NO_FATAL_FAILURE.
  void Start(int width, int height) {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(folder));
    client = m_session.Client();
    auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_session.Module(), "RefHostCreateWorld");
    ASSERT_NE(createWorld, nullptr);
    world = createWorld(width, height);
    ASSERT_NE(world, nullptr);
    world->SetTimerInterval(0);
  }
  // The built module registered with the reference factory, for a control
  // whose parts the factory routes to it.
  void RouteToModule() {
    m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(folder.PathOf("Zelvo.ini").c_str());
    ASSERT_GT(client->RegisterModule(m_module->Handle()), 0);
  }
  // After the test's components are released.
  void Finish() {
    if (m_module != nullptr && m_module->Handle() != nullptr) {
      client->UnregisterModule(m_module->Handle());
      m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(nullptr);
    }
    m_module.reset();
    if (world != nullptr) world->Destroy();
    world = nullptr;
    m_session.Finish();
  }

  HMODULE RefHost() const { return m_session.Module(); }
  // An address inside the module RouteToModule loaded, for counting what it
  // allocates; null before.
  const void* ModuleCode() const {
    if (m_module == nullptr || m_module->Handle() == nullptr) return nullptr;
    return reinterpret_cast<const void*>(m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry"));
  }

  IPropertySet* NewSet() {
    return InterfaceFromComponent<IPropertySet>(client->CreateComponent(282, 0));
  }

  // Ticks of 17 ms, control painted on surface after each, until the world has
  // no timer sink left or limit ticks have run; how many ran.
  template <class T>
  int RunToRest(TestClock& clock, T* control, IRefHostSurface* surface, int limit) {
    int ticks = 0;
    while (world->GetTimerSinkCount() > 0 && ticks < limit) {
      clock.Advance(17);
      world->RunTimers();
      control->Draw(surface, 0, 0);
      ++ticks;
    }
    return ticks;
  }

  TestFolder folder;
  CRefHostClient* client = nullptr;
  IRefHostWorld* world = nullptr;

 private:
  RefHostSession m_session;
  std::unique_ptr<LoadedModule> m_module;
};

}  // namespace zelvo_test
