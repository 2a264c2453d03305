// Reaches a loaded ZelFact.dll's control exports by name, as a host program would.
#pragma once

#include "refhost/companion.h"
#include "refhost/refhost_api.h"

// Looks up 21 exports of one loaded module while it is constructed and keeps them as typed
// function pointers that callers invoke directly. Each lookup also feeds a single completeness
// flag, so one IsComplete call after construction tells whether all the pointers can be used. The
// object neither loads nor frees the module, so its pointers hold only while the module stays
// loaded.
class CRefHostClient {
 public:
  // The factory module already loaded in the process (by path or by the module).
  explicit CRefHostClient(HMODULE module) : m_hModule(module) {
    // Nothing checks the quoted name against the member's type, so an export whose signature
    // changes needs its PFN_ typedef changed too.
    Resolve(CreateComponent, "CreateComponent");
    Resolve(RegisterModule, "RefHostRegisterModule");
    Resolve(UnregisterModule, "RefHostUnregisterModule");
    Resolve(FailComponent, "RefHostFailComponent");
    Resolve(FailNthCreation, "RefHostFailNthCreation");
    Resolve(FailNthPoint, "RefHostFailNthPoint");
    Resolve(FaultPointCount, "RefHostFaultPointCount");
    Resolve(FailedPointCount, "RefHostFailedPointCount");
    Resolve(FaultPoint, "RefHostFaultPoint");
    Resolve(Reset, "RefHostReset");
    Resolve(CreationCount, "RefHostCreationCount");
    Resolve(LiveCount, "RefHostLiveCount");
    Resolve(ModuleEmptyCount, "RefHostModuleEmptyCount");
    Resolve(LastEmptyModule, "RefHostLastEmptyModule");
    Resolve(InfoQueryCount, "RefHostInfoQueryCount");
    Resolve(LastInfoConfigPath, "RefHostLastInfoConfigPath");
    Resolve(SetInfoAnswer, "RefHostSetInfoAnswer");
    Resolve(CreateSurface, "RefHostCreateSurface");
    // These three count towards IsComplete like the rest: a module that lacks only them leaves 18
    // usable pointers but answers false.
    Resolve(CompanionCount, "RefHostCompanionCount");
    Resolve(GetCompanion, "RefHostGetCompanion");
    Resolve(FindCompanion, "RefHostFindCompanion");
  }

  HMODULE Module() const { return m_hModule; }
  // Every control export was found.
  bool IsComplete() const { return m_bComplete; }

  // When IsComplete is false, test a pointer for null before calling through it.
  PFN_RefHostCreateComponent CreateComponent = nullptr;
  PFN_RefHostRegisterModule RegisterModule = nullptr;
  PFN_RefHostUnregisterModule UnregisterModule = nullptr;
  PFN_RefHostFailComponent FailComponent = nullptr;
  PFN_RefHostFailNthCreation FailNthCreation = nullptr;
  PFN_RefHostFailNthPoint FailNthPoint = nullptr;
  PFN_RefHostFaultPointCount FaultPointCount = nullptr;
  PFN_RefHostFailedPointCount FailedPointCount = nullptr;
  PFN_RefHostFaultPoint FaultPoint = nullptr;
  PFN_RefHostReset Reset = nullptr;
  PFN_RefHostCreationCount CreationCount = nullptr;
  PFN_RefHostLiveCount LiveCount = nullptr;
  PFN_RefHostModuleEmptyCount ModuleEmptyCount = nullptr;
  PFN_RefHostLastEmptyModule LastEmptyModule = nullptr;
  PFN_RefHostInfoQueryCount InfoQueryCount = nullptr;
  PFN_RefHostLastInfoConfigPath LastInfoConfigPath = nullptr;
  PFN_RefHostSetInfoAnswer SetInfoAnswer = nullptr;
  PFN_RefHostCreateSurface CreateSurface = nullptr;
  PFN_RefHostCompanionCount CompanionCount = nullptr;
  PFN_RefHostGetCompanion GetCompanion = nullptr;
  PFN_RefHostFindCompanion FindCompanion = nullptr;

 private:
  // Fn is deduced from the member passed in, which gives the lookup its pointer type.
  template <class Fn>
  void Resolve(Fn& fn, const char* name) {
    // A null module skips the lookup, leaving every pointer null.
    fn = m_hModule == nullptr ? nullptr : GetProcAs<Fn>(m_hModule, name);
    // Once false the flag stays false, whatever later lookups find.
    m_bComplete = m_bComplete && fn != nullptr;
  }

  HMODULE m_hModule;
  // Must start true, since Resolve can only clear it.
  bool m_bComplete = true;
};
