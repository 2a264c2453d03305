// The reference factory as tests of the module's components use it: a Zelvo.ini
// in the test's folder naming the ZelFact.dll beside the test program, the factory
// loaded and its counters reset, and at the end the check that every host
// component the test's components obtained went back to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/exports.h"
#include "refhost/refhost_client.h"
#include "test_folder.h"

namespace zelvo_test {

class RefHostSession {
 public:
  // From SetUp, inside ASSERT_NO_FATAL_FAILURE.
  void Start(const TestFolder& folder) {
    const std::string factory = ProgramFolder() + "\\ZelFact.dll";
    folder.WriteFile("Zelvo.ini", "[361]\nDLL=" + factory + "\n");
    SetDLLRegistry(folder.PathOf("Zelvo.ini").c_str());
    m_module = LoadLibraryA(factory.c_str());
    ASSERT_NE(m_module, nullptr) << factory;
    m_client = std::make_unique<CRefHostClient>(m_module);
    ASSERT_TRUE(m_client->IsComplete());
    m_client->Reset();
    m_nLiveAtStart = m_client->LiveCount(-1);
  }

  // From TearDown, after the test's components are released.
  void Finish() {
    if (m_client) {
      EXPECT_EQ(m_client->LiveCount(-1), m_nLiveAtStart) << "host components left behind";
      m_client->Reset();
    }
    SetDLLRegistry(nullptr);
  }
  // Last, as a host unloads its factory: the fixture's own surfaces and the like
  // go before it, and nothing else holds the factory module any more.
  ~RefHostSession() {
    m_client.reset();
    if (m_module != nullptr) FreeLibrary(m_module);
  }

  HMODULE Module() const { return m_module; }
  CRefHostClient* Client() const { return m_client.get(); }

 private:
  HMODULE m_module = nullptr;
  std::unique_ptr<CRefHostClient> m_client;
  int m_nLiveAtStart = 0;
};

}  // namespace zelvo_test
