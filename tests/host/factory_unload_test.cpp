// A module that unloads gives back its reference to the factory module it
// loaded, however many host components it obtained from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/exports.h"
#include "host_access_fixture.h"
#include "host_probe/host_probe.h"
#include "loaded_module.h"
#include "refhost/refhost_client.h"

namespace zelvo_test {
namespace {


// The probe is a separate module with its own configuration and references, so its unload can be
// watched from outside. The factory is a private copy, so a lookup by its full path reports this
// copy alone.
TEST(FactoryUnloadTest, UnloadingTheModuleMakesItsFactoryModuleUnloadable) {
  TestFolder folder;
  folder.CopyFileIn(RefHostPath(), "own\\ZelFact.dll");
  const std::string factory = folder.PathOf("own\\ZelFact.dll");
  folder.WriteFile("Zelvo.ini", "[361]\nDLL=" + factory + "\n");
  LoadedModule module("HostProbe.dll");
  ASSERT_NE(module.Handle(), nullptr);
  module.Export<PFN_SetDLLRegistry>("SetDLLRegistry")(folder.PathOf("Zelvo.ini").c_str());
  auto create = module.Export<PFN_CreateComponent>("CreateComponent");
  std::vector<IComponent*> holding;
  // Each holding component owns one host component, so 30 of them must show as 30 live in the
  // factory.
  for (int i = 0; i < 30; ++i) holding.push_back(create(ID_PROBE_HOLDING, 0));
  HMODULE loaded = GetModuleHandleA(factory.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(CRefHostClient(loaded).LiveCount(kPlainHostComponent), 30);
  for (IComponent* component : holding)
    if (component != nullptr) component->Release(0);
  EXPECT_EQ(CRefHostClient(loaded).LiveCount(kPlainHostComponent), 0);
  EXPECT_EQ(GetModuleHandleA(factory.c_str()), loaded) << "kept for the configuration";
  // All components are gone by now, so the reference kept for the configuration is what the unload
  // must give back. One reference too many would leave the copy loaded.
  module.Unload();
  EXPECT_EQ(GetModuleHandleA(factory.c_str()), nullptr) << "references left behind at unload";
}

}  // namespace
}  // namespace zelvo_test
