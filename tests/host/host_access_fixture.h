// In-process host access: the module's own objects are linked into the test, so
// its registry path and factory handle are set directly and restored afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "debug_capture.h"
#include "frame/exports.h"
#include "frame/module_state.h"
#include "test_folder.h"

namespace zelvo_test {

// A host component that is no more than an IComponent (the control attachment).
constexpr int kPlainHostComponent = 408;

class HostAccessTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetDLLRegistry(nullptr);
    SetFactoryHandle(nullptr);
  }

  // An ini file of `lines` in the folder; returns its host path.
  std::string WriteIni(const std::string& name, const std::string& lines) {
    m_folder.WriteFile(name, lines);
    return m_folder.PathOf(name);
  }

  TestFolder m_folder;
  DebugCapture m_capture;
};

// Where the build puts the reference factory and the broken ones.
inline std::string RefHostPath() { return ProgramFolder() + "\\ZelFact.dll"; }
inline std::string FactoryWithoutExportPath() {
  return ProgramFolder() + "\\fake_noexport\\ZelFact.dll";
}
inline std::string FactoryReturningNullPath() {
  return ProgramFolder() + "\\fake_null\\ZelFact.dll";
}

}  // namespace zelvo_test
