/*
 * Loads the reference factory and the module's fault build, writes the files the scenarios use,
 * and ties the module's allocations to the factory's fault plan, along with its ini reads on
 * Windows. Start answers an empty string on success and otherwise says what failed; the destructor
 * also undoes a start that stopped halfway. Fault points reach the client through one global
 * pointer, so only one host may be live at a time, and that pointer must be set for as long as the
 * hooks are on.
 */
#include "sweep_host.h"

#include "msgbox_layout.h"
#include "png_strip.h"
#include "unreadable_profile.h"

namespace zelvo_faults {

namespace {

// The module's allocations are fault points of the factory's one plan, so one
// count orders them among the host's services.
CRefHostClient* g_pClient = nullptr;
// The module's kinds are passed to the factory unchanged, so the two sets of numbers must agree.
static_assert(ZELVO_FAULT_ALLOCATION == REFHOST_FAULT_ALLOCATION &&
              ZELVO_FAULT_PROFILE_READ == REFHOST_FAULT_FILE_READ);
// Follows the pointer unchecked, as the hooks are on only while it is set.
int FaultPoint(int kind) { return g_pClient->FaultPoint(kind); }

#if defined(_WIN32)
// The module reads Zelvo.ini through kernel32; its import comes here, and a
// failing point answers as for a file that cannot be read.
FARPROC g_originalProfileRead = nullptr;
DWORD WINAPI ProfileReadPoint(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                              DWORD size, LPCSTR fileName) {
  typedef DWORD(WINAPI * ReadFn)(LPCSTR, LPCSTR, LPCSTR, LPSTR, DWORD, LPCSTR);
  if (FaultPoint(REFHOST_FAULT_FILE_READ) == 0)
    return reinterpret_cast<ReadFn>(reinterpret_cast<void (*)()>(g_originalProfileRead))(
        section, key, defaultValue, buffer, size, fileName);
  return AnswerUnreadableProfile(defaultValue, buffer, size);
}
#endif

// Fn comes from the member that out points to, so each export takes the type declared for it. A
// missing name leaves null there.
template <class Fn>
bool Find(HMODULE module, const char* name, Fn* out) {
  *out = GetProcAs<Fn>(module, name);
  return *out != nullptr;
}

}  // namespace

std::string SweepHost::Start() {
  const std::string folder = zelvo_test::ProgramFolder();
  const std::string factory = folder + "\\" + kRefHostModuleFile;
  const std::string module = folder + "\\" + kFaultModuleFile;
  m_hFactory = LoadLibraryA(factory.c_str());
  if (m_hFactory == nullptr) return "cannot load " + factory;
  // The client works through the factory, so the factory is loaded first.
  m_client = std::make_unique<CRefHostClient>(m_hFactory);
  if (!m_client->IsComplete() || !Find(m_hFactory, "RefHostCreateWorld", &m_createWorld) ||
      !Find(m_hFactory, "RefHostCreateListener", &m_createListener) ||
      !Find(m_hFactory, "RefHostDestroyListener", &m_destroyListener) ||
      !Find(m_hFactory, "RefHostSetDialogLayoutFile", &m_setLayout) ||
      !Find(m_hFactory, "RefHostMsgBoxWindowCount", &m_windowCount) ||
      !Find(m_hFactory, "RefHostGetMsgBoxWindow", &m_getWindow))
    return factory + " is not the reference factory";
  m_hModule = LoadLibraryA(module.c_str());
  if (m_hModule == nullptr) return "cannot load " + module;
  if (!Find(m_hModule, ZELVO_EXPORT_CREATE_COMPONENT, &m_create) ||
      !Find(m_hModule, ZELVO_EXPORT_CAN_UNLOAD_NOW, &m_canUnload) ||
      !Find(m_hModule, ZELVO_EXPORT_GET_COMPONENT_IDS, &m_ids) ||
      !Find(m_hModule, ZELVO_EXPORT_SET_DLL_REGISTRY, &m_setRegistry) ||
      !Find(m_hModule, ZELVO_FAULT_SET_ALLOCATION_HOOK, &m_setHook))
    return module + " is not the module's fault build";

  m_folder.WriteFile("Zelvo.ini", "[361]\nDLL=" + factory + "\n");
  // The module is pointed at the ini, which names the factory's DLL, before it is registered and
  // asked for components.
  m_setRegistry(m_folder.PathOf("Zelvo.ini").c_str());
  if (m_client->RegisterModule(m_hModule) == 0) return module + " offers no components";
  using zelvo_test::SolidFramePixel;
  using zelvo_test::WriteStripPng;
  // The number after the @ is the count of frames: this strip has 55 of 20 by 28. The names are
  // the ones the scenarios pass to Picture.
  WriteStripPng(m_folder, "cards@55.png", 55, 20, 28, &SolidFramePixel);
  WriteStripPng(m_folder, "specials@3.png", 3, 20, 28, &SolidFramePixel);
  WriteStripPng(m_folder, "digits@10.png", 10, 8, 12, &SolidFramePixel);
  WriteStripPng(m_folder, "wheel.png", 1, 48, 48, &SolidFramePixel);
  WriteStripPng(m_folder, "item.png", 1, 16, 16, &SolidFramePixel);
  WriteStripPng(m_folder, "bar.png", 1, 60, 8, &SolidFramePixel);
  WriteStripPng(m_folder, "barback.png", 1, 60, 8, &SolidFramePixel);
  m_folder.WriteFile("dialog.layout", zelvo_test::kMsgBoxLayout);
  // Filed under the same argument MsgBoxRun gives to Create.
  if (m_setLayout(kDialogArgument, m_folder.PathOf("dialog.layout").c_str()) == 0)
    return "the factory refused the dialog layout";

  m_clock = std::make_unique<zelvo_test::TestClock>(
      10000, std::initializer_list<const char*>{kRefHostModuleFile});
#if defined(_WIN32)
  // Here the module has to be put on the steered clock as well as the factory, or its times would
  // not move with Tick.
  if (!m_clock->Follow(kFaultModuleFile)) return "the clock cannot steer " + module;
#endif
  m_client->Reset();
  // Set before the import is redirected and the hook installed, since both lead to FaultPoint.
  g_pClient = m_client.get();
#if defined(_WIN32)
  m_profilePatch = std::make_unique<refhost::ImportPatch>(
      m_hModule, "kernel32.dll", "GetPrivateProfileStringA",
      reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&ProfileReadPoint)));
  if (m_profilePatch->Result() != refhost::ImportPatchResult::kPatched)
    return std::string("cannot redirect the module's Zelvo.ini reads: ") +
           refhost::ToString(m_profilePatch->Result());
  // Known only once the patch is in. The module must not read its ini before this line, because
  // ProfileReadPoint calls through the pointer.
  g_originalProfileRead = m_profilePatch->Original();
#endif
  // The last step, so the allocations the module makes while being set up are not fault points.
  m_setHook(&FaultPoint);
  return "";
}

SweepHost::~SweepHost() {
  // First of all, so that nothing the module allocates during the teardown is failed or reaches
  // the cleared pointer.
  if (m_setHook != nullptr) m_setHook(nullptr);
#if defined(_WIN32)
  // Gives the module its own import back before the pointer that ProfileReadPoint depends on is
  // cleared.
  m_profilePatch.reset();
#endif
  g_pClient = nullptr;
  m_clock.reset();
  if (m_setLayout != nullptr) m_setLayout(kDialogArgument, nullptr);
  // Unregistering needs both libraries, so it comes before either is freed.
  if (m_client && m_hModule != nullptr) {
    m_client->Reset();
    m_client->UnregisterModule(m_hModule);
  }
  if (m_setRegistry != nullptr) m_setRegistry(nullptr);
  // Freed in the reverse order of loading, the module before the factory.
  if (m_hModule != nullptr) FreeLibrary(m_hModule);
  if (m_hFactory != nullptr) FreeLibrary(m_hFactory);
}

}  // namespace zelvo_faults
