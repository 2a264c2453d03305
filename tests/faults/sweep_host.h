// The host side of the fault sweep: the reference factory, the module's fault
// build (its operator new asking the factory's fault plan), a Zelvo.ini naming
// the factory, the pictures and layouts the scenarios load, and the clock the
// scenarios steer. One per program.
#pragma once

#include <memory>
#include <string>

#include "failing_new.h"
#include "refhost/element_world.h"
#include "refhost/msgbox_window.h"
#include "refhost/recording_listener.h"
#include "refhost/refhost_client.h"
#include "test_clock.h"
#include "test_folder.h"
#include "zelvo/module_exports.h"
#if defined(_WIN32)
#include "import_patch.h"
#endif

namespace zelvo_faults {

#if defined(_WIN32)
inline const char kFaultModuleFile[] = "ZelvoUIFaults.dll";
#else
inline const char kFaultModuleFile[] = "libZelvoUIFaults.so";
#endif

// The dialog layout file's argument, as the message box's Create names it.
constexpr int kDialogArgument = 5;

class SweepHost {
 public:
  SweepHost() = default;
  ~SweepHost();
  SweepHost(const SweepHost&) = delete;
  SweepHost& operator=(const SweepHost&) = delete;

  // Empty on success, else what is missing. Inside a test (the clock reports there).
  std::string Start();

  CRefHostClient* Client() const { return m_client.get(); }
  // The module's exports.
  IComponent* CreateComponent(int id) const { return m_create(id, 0); }
  int CanUnloadNow() const { return m_canUnload(); }
  int ComponentIds(int* ids, unsigned capacity) const { return m_ids(ids, capacity); }
  // Hands the module its Zelvo.ini again: its next host component finds the
  // factory through the file afresh, so that lookup is among the run's points.
  void Reconfigure() const { m_setRegistry(m_folder.PathOf("Zelvo.ini").c_str()); }

  IRefHostWorld* NewWorld(int width, int height) const { return m_createWorld(width, height); }
  IRefHostListener* NewListener() const { return m_createListener(); }
  void DestroyListener(IRefHostListener* listener) const { m_destroyListener(listener); }
  int MsgBoxWindowCount() const { return m_windowCount(); }
  IRefHostMsgBoxWindow* MsgBoxWindow(int index) const { return m_getWindow(index); }

  // Host path of one of the pictures written at the start.
  std::string Picture(const char* name) const { return m_folder.PathOf(name); }
  zelvo_test::TestClock& Clock() { return *m_clock; }

 private:
  zelvo_test::TestFolder m_folder;
  HMODULE m_hFactory = nullptr;
  HMODULE m_hModule = nullptr;
  std::unique_ptr<CRefHostClient> m_client;
  std::unique_ptr<zelvo_test::TestClock> m_clock;
  PFN_CreateComponent m_create = nullptr;
  PFN_ZelvoDllCanUnloadNow m_canUnload = nullptr;
  PFN_GetComponentIDs m_ids = nullptr;
  PFN_SetDLLRegistry m_setRegistry = nullptr;
  PFN_ZelvoFaultSetAllocationHook m_setHook = nullptr;
  PFN_RefHostCreateWorld m_createWorld = nullptr;
  PFN_RefHostCreateListener m_createListener = nullptr;
  PFN_RefHostDestroyListener m_destroyListener = nullptr;
  PFN_RefHostSetDialogLayoutFile m_setLayout = nullptr;
  PFN_RefHostMsgBoxWindowCount m_windowCount = nullptr;
  PFN_RefHostGetMsgBoxWindow m_getWindow = nullptr;
#if defined(_WIN32)
  std::unique_ptr<refhost::ImportPatch> m_profilePatch;
#endif
};

}  // namespace zelvo_faults
