// A module tells the host's factory when its last component is gone, and its
// components release the host services they held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/exports.h"
#include "zelvo/component_ids.h"
#include "host_access_fixture.h"
#include "host_probe/host_probe.h"
#include "loaded_module.h"
#include "refhost/refhost_client.h"

namespace zelvo_test {
namespace {

constexpr int kBare = ID_PROBE_BARE;
constexpr int kHolding = ID_PROBE_HOLDING;

// Runs two real modules against each other: the reference factory plays the host, and
// HostProbe.dll is the module under test. The tests act through the probe's exports and read the
// outcome from the factory's counters through m_client.
class ModuleEmptyTest : public HostAccessTest {
 protected:
  void SetUp() override {
    m_refhost = std::make_unique<LoadedModule>("ZelFact.dll");
    ASSERT_NE(m_refhost->Handle(), nullptr);
    m_client = std::make_unique<CRefHostClient>(m_refhost->Handle());
    ASSERT_TRUE(m_client->IsComplete());
    // The tests compare absolute counts such as 0 and 1, so counts left by an earlier test must be
    // cleared first.
    m_client->Reset();
    m_module = std::make_unique<LoadedModule>("HostProbe.dll");
    ASSERT_NE(m_module->Handle(), nullptr);
    Create = m_module->Export<PFN_CreateComponent>("CreateComponent");
    ASSERT_NE(Create, nullptr);
  }
  void TearDown() override {
    // The probe module goes first, while the factory is still loaded, so anything it gives back
    // during its unload still has a factory to go to.
    m_module.reset();
    m_client->Reset();
    HostAccessTest::TearDown();
  }

  // Calls the export of the probe module. The SetFactoryHandle linked into the test program would
  // set the test's own state and leave the probe without a factory.
  void UseHandedInFactory() {
    m_module->Export<PFN_SetFactoryHandle>("SetFactoryHandle")(m_refhost->Handle());
  }

  // Members are destroyed in reverse order, so the client goes before the factory module whose
  // handle it was given.
  std::unique_ptr<LoadedModule> m_refhost;
  std::unique_ptr<CRefHostClient> m_client;
  std::unique_ptr<LoadedModule> m_module;
  PFN_CreateComponent Create = nullptr;
};

TEST_F(ModuleEmptyTest, TheLastReleaseNotifiesTheFactoryOnceWithTheModuleHandle) {
  UseHandedInFactory();
  IComponent* first = Create(kBare, 0);
  IComponent* second = Create(kBare, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->Release(0);
  // One component is still alive, so the module is not empty yet.
  EXPECT_EQ(m_client->ModuleEmptyCount(), 0);
  second->Release(0);
  EXPECT_EQ(m_client->ModuleEmptyCount(), 1);
  EXPECT_EQ(reinterpret_cast<HMODULE>(m_client->LastEmptyModule()), m_module->Handle());
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(ModuleEmptyTest, TheNotificationFindsTheFactoryThroughTheConfiguration) {
  // Names the reference factory by its full path. The test relies on this being the module that
  // m_client already watches, or the count would stay at 0.
  std::string ini = WriteIni("Zelvo.ini", "[361]\nDLL=" + RefHostPath() + "\n");
  m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(ini.c_str());
  IComponent* bare = Create(kBare, 0);
  ASSERT_NE(bare, nullptr);
  bare->Release(0);
  EXPECT_EQ(m_client->ModuleEmptyCount(), 1);
  EXPECT_EQ(reinterpret_cast<HMODULE>(m_client->LastEmptyModule()), m_module->Handle());
}

TEST_F(ModuleEmptyTest, WithoutAFactoryTheNotificationIsSkippedAfterSayingWhy) {
  std::string absent = m_folder.PathOf("absent.ini");
  m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(absent.c_str());
  // A bare component holds no host service, so it can be created without a factory. The lookup
  // that fails, and its single message, come from the notification on release.
  IComponent* bare = Create(kBare, 0);
  ASSERT_NE(bare, nullptr);
  bare->Release(0);
  EXPECT_EQ(m_client->ModuleEmptyCount(), 0);
  EXPECT_EQ(m_capture.Messages(),
            (std::vector<std::string>{"[Zelvo_Error] Load ZelFact.dll Fail.\n"}));
}

TEST_F(ModuleEmptyTest, AComponentReleasesTheHostServicesItHeld) {
  UseHandedInFactory();
  IComponent* holding = Create(kHolding, 0);
  ASSERT_NE(holding, nullptr);
  EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 1);
  holding->Release(0);
  EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 0);
  EXPECT_EQ(m_client->ModuleEmptyCount(), 1);
}

TEST_F(ModuleEmptyTest, TheModuleCreatesItsOwnElementsThroughTheFactory) {
  UseHandedInFactory();
  // The factory must know the probe module before the holder is created, because the holder's
  // digit counter is requested from the factory and made by this same module.
  ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
  auto canUnload = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
  IComponent* holder = Create(ID_PROBE_ELEMENT_HOLDER, 0);
  ASSERT_NE(holder, nullptr);
  // The element came back through the factory as its IComponent and is used
  // through its main interface, four bytes before it.
  EXPECT_EQ(static_cast<IElementHolderProbe*>(holder)->ProbeHeldElement(), 7);
  holder->Release(0);
  EXPECT_EQ(canUnload(), 1) << "releasing the holder releases the element it created";
  // Two components of the module went, the holder and its element, but the module became empty
  // only once.
  EXPECT_EQ(m_client->ModuleEmptyCount(), 1);
  // Takes the module out of the factory before TearDown unloads it.
  m_client->UnregisterModule(m_module->Handle());
}

TEST_F(ModuleEmptyTest, AnElementTheFactoryCannotMakeLeavesItsHolderWorking) {
  UseHandedInFactory();
  ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
  // Makes the factory refuse the digit counter. The holder is still created with an empty pointer,
  // and its probe answers -1 instead of using it.
  m_client->FailComponent(ID_DIGIT_COUNTER, 1);
  IComponent* holder = Create(ID_PROBE_ELEMENT_HOLDER, 0);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(static_cast<IElementHolderProbe*>(holder)->ProbeHeldElement(), -1);
  holder->Release(0);
  m_client->UnregisterModule(m_module->Handle());
}

TEST_F(ModuleEmptyTest, TheFactoryCreatesTheModulesComponentsThroughItsExport) {
  UseHandedInFactory();
  // The probe module carries the module's own components besides its probes.
  int listed = m_module->Export<PFN_GetComponentIDs>("GetComponentIDs")(nullptr, 0);
  // At least the three probe components. The exact number is left open, and registration must
  // report the same one.
  EXPECT_GE(listed, 3);
  EXPECT_EQ(m_client->RegisterModule(m_module->Handle()), listed);
  IComponent* bare = m_client->CreateComponent(kBare, 0);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetComponentID(), kBare);
  EXPECT_EQ(m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow")(), 0);
  bare->Release(0);
  EXPECT_EQ(m_client->ModuleEmptyCount(), 1);
  m_client->UnregisterModule(m_module->Handle());
  // With the module unregistered, the factory has nobody left to ask for this id.
  EXPECT_EQ(m_client->CreateComponent(kBare, 0), nullptr);
}

}  // namespace
}  // namespace zelvo_test
