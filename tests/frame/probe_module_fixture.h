// Loads the test module fresh for every test, so each starts with an empty
// registry path, no live components and the module marked safe.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "debug_capture.h"
#include "frame/exports.h"
#include "loaded_module.h"
#include "probe_module/probe_component.h"

namespace zelvo_test {

// Loads a real module in SetUp, looks up its exports as function pointers and unloads it in
// TearDown, so a test calls it the way a host does. The pointers and the components they return
// are good only while m_module holds the module. A test has to release its components before it
// ends, because TearDown asks CanUnloadNow and fails the test if it does not answer 1.
class ProbeModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_module = std::make_unique<LoadedModule>(kProbeModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << "cannot load " << m_module->Path();
    Create = m_module->Export<PFN_CreateComponent>("CreateComponent");
    GetComponentIDs = m_module->Export<PFN_GetComponentIDs>("GetComponentIDs");
    SetDLLRegistry = m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry");
    SetFactoryHandle = m_module->Export<PFN_SetFactoryHandle>("SetFactoryHandle");
    CanUnloadNow = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
    FreeMap = m_module->Export<PFN_ZelvoDllFreeMap>("ZelvoDllFreeMap");
    SetDllSafe = m_module->Export<PFN_ZelvoSetDllSafe>("ZelvoSetDllSafe");
    m_journal = m_module->Export<PFN_ProbeJournal>("ProbeJournal");
    m_clearJournal = m_module->Export<PFN_ProbeClearJournal>("ProbeClearJournal");
    RegistryPath = m_module->Export<PFN_ProbeRegistryPath>("ProbeRegistryPath");
    Instance = m_module->Export<PFN_ProbeInstance>("ProbeInstance");
    FactoryHandle = m_module->Export<PFN_ProbeFactoryHandle>("ProbeFactoryHandle");
    CreateUntracked = m_module->Export<PFN_ProbeCreateUntracked>("ProbeCreateUntracked");
    SetEmptyHandler = m_module->Export<PFN_ProbeSetEmptyHandler>("ProbeSetEmptyHandler");
    // A missing export fails here, before a test body could call through a null pointer.
    ASSERT_TRUE(Create && GetComponentIDs && SetDLLRegistry && SetFactoryHandle && CanUnloadNow &&
                FreeMap && SetDllSafe && m_journal && m_clearJournal && RegistryPath && Instance &&
                FactoryHandle && CreateUntracked && SetEmptyHandler);
  }

  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the module or the pointer
    // may be missing here.
    if (m_module && m_module->Handle() != nullptr && CanUnloadNow != nullptr) {
      EXPECT_EQ(CanUnloadNow(), 1) << "the test left components alive";
    }
    m_module.reset();
  }

  // The cast is unchecked, so the id must be one whose creator makes a probe component or returns
  // null; null stays null.
  IProbeComponent* CreateProbe(int id = ID_PROBE, int creatorId = 0) {
    return static_cast<IProbeComponent*>(Create(id, creatorId));
  }
  // Copies the text, because the pointer leads into the module's memory, which the next call
  // overwrites and unloading takes away.
  std::string Journal() const { return m_journal(); }
  void ClearJournal() const { m_clearJournal(); }

  // As a member it exists before SetUp loads the module and until after TearDown has unloaded it,
  // so output from both can be captured.
  DebugCapture m_capture;
  std::unique_ptr<LoadedModule> m_module;
  PFN_CreateComponent Create = nullptr;
  PFN_GetComponentIDs GetComponentIDs = nullptr;
  PFN_SetDLLRegistry SetDLLRegistry = nullptr;
  PFN_SetFactoryHandle SetFactoryHandle = nullptr;
  PFN_ZelvoDllCanUnloadNow CanUnloadNow = nullptr;
  PFN_ZelvoDllFreeMap FreeMap = nullptr;
  PFN_ZelvoSetDllSafe SetDllSafe = nullptr;
  PFN_ProbeRegistryPath RegistryPath = nullptr;
  PFN_ProbeInstance Instance = nullptr;
  PFN_ProbeFactoryHandle FactoryHandle = nullptr;
  PFN_ProbeCreateUntracked CreateUntracked = nullptr;
  PFN_ProbeSetEmptyHandler SetEmptyHandler = nullptr;

 private:
  PFN_ProbeJournal m_journal = nullptr;
  PFN_ProbeClearJournal m_clearJournal = nullptr;
};

}  // namespace zelvo_test
