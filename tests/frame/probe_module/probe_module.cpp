// A module built from the real frame with components that let tests drive every
// step of the lifecycle and see it in a journal.
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/component_base.h"
#include "frame/component_registration.h"
#include "frame/exports.h"
#include "frame/module_state.h"
#include "frame/owned_object.h"
#include "probe_component.h"

namespace {

std::mutex g_journalMutex;
std::string g_journal;
std::string g_journalCopy;
class CProbeComponent;
CProbeComponent* g_pShared = nullptr;

void Note(const std::string& entry) {
  std::lock_guard<std::mutex> lock(g_journalMutex);
  g_journal += entry;
  g_journal += ';';
}

class COwnedProbe : public COwnedObject {
 public:
  explicit COwnedProbe(std::string name) : m_name(std::move(name)) {}
  ~COwnedProbe() override { Note("delete " + m_name); }

 private:
  std::string m_name;
};

class CProbeComponent final : public TComponentBase<CProbeComponent, IProbeComponent> {
 public:
  static constexpr int kComponentId = ID_PROBE;

  explicit CProbeComponent(int id = ID_PROBE, int tag = 0) : m_nId(id), m_nTag(tag) {}
  ~CProbeComponent() {
    Note("destroy " + std::to_string(m_nId));
    if (g_pShared == this) g_pShared = nullptr;
  }

  int GetComponentID() override { return m_nId; }

  void Uninitialise() {
    Note("uninitialise " + std::to_string(m_nId));
    if (m_bThrowOnUninitialise) {
      m_bThrowOnUninitialise = false;
      throw std::bad_alloc();
    }
    if (m_pReleaseOnUninitialise != nullptr) m_pReleaseOnUninitialise->Release(0);
    if (m_pfnOnUninitialise != nullptr) m_pfnOnUninitialise(m_pOnUninitialiseContext);
  }

  void OpenGuard() override { m_guards.push_back(std::make_unique<CUsageGuard>(*this)); }
  void CloseGuard() override {
    if (m_guards.empty()) return;
    // The last guard may delete this object, so nothing of it is touched after.
    std::unique_ptr<CUsageGuard> guard = std::move(m_guards.back());
    m_guards.pop_back();
    guard.reset();
  }
  void SetLocked(int locked) override { m_bLocked = locked; }
  void AddOwnedObject(int key) override {
    m_ownedObjects.Put(key, new COwnedProbe("map " + std::to_string(key)));
  }
  void KeepOwnedObject(int tag) override {
    m_ownedObjects.Keep(new COwnedProbe("list " + std::to_string(tag)));
  }
  void ReleaseOnUninitialise(IComponent* other) override { m_pReleaseOnUninitialise = other; }
  void ReleaseSelfWhileGuarded(int bForce) override {
    CUsageGuard guard(*this);
    Release(bForce);
    Note("returned from release");
  }
  int GetTag() override { return m_nTag; }
  void CallOnUninitialise(void (*callback)(void*), void* context) override {
    m_pfnOnUninitialise = callback;
    m_pOnUninitialiseContext = context;
  }
  void ThrowOnNextUninitialise() override { m_bThrowOnUninitialise = true; }

 private:
  int m_nId;
  int m_nTag;
  IComponent* m_pReleaseOnUninitialise = nullptr;
  void (*m_pfnOnUninitialise)(void*) = nullptr;
  void* m_pOnUninitialiseContext = nullptr;
  bool m_bThrowOnUninitialise = false;
  std::vector<std::unique_ptr<CUsageGuard>> m_guards;
};

class CThrowingComponent final : public TComponentBase<CThrowingComponent> {
 public:
  static constexpr int kComponentId = ID_PROBE_THROWS;
  CThrowingComponent() {
    m_ownedObjects.Put(1, new COwnedProbe("of unfinished"));
    throw std::runtime_error("construction fails");
  }
  void Uninitialise() {}
};

IComponent* CreateNothing() { return nullptr; }
IComponent* CreateFactoryLike() {
  return (new CProbeComponent(ID_COMPONENT_FACTORY))->AsComponent();
}
IComponent* CreateFirst() { return (new CProbeComponent(ID_PROBE_TWICE, 1))->AsComponent(); }
IComponent* CreateSecond() { return (new CProbeComponent(ID_PROBE_TWICE, 2))->AsComponent(); }

IComponent* CreateShared() {
  if (g_pShared == nullptr) g_pShared = new CProbeComponent(ID_PROBE_SHARED);
  return g_pShared->AsComponent();
}

void NoteModuleEmpty() { Note("module empty"); }
void NoteModuleEmptyAndFail() {
  NoteModuleEmpty();
  throw std::bad_alloc();
}

struct CInstallEmptyHandler {
  CInstallEmptyHandler() { SetModuleEmptyHandler(&NoteModuleEmpty); }
};

}  // namespace

ZELVO_REGISTER_COMPONENT(CProbeComponent, 101, ZELVO_INIT_REGISTER_TEST)
ZELVO_REGISTER_COMPONENT_WITH(&CreateNothing, 102, ZELVO_INIT_REGISTER_TEST + 1)
ZELVO_REGISTER_COMPONENT(CThrowingComponent, 103, ZELVO_INIT_REGISTER_TEST + 2)
ZELVO_REGISTER_COMPONENT_WITH(&CreateFirst, 104, ZELVO_INIT_REGISTER_TEST + 3)
static CComponentRegistrar s_second104
    __attribute__((init_priority(ZELVO_INIT_REGISTER_TEST + 4))) (ID_PROBE_TWICE, &CreateSecond);
ZELVO_REGISTER_COMPONENT_WITH(&CreateFactoryLike, 361, ZELVO_INIT_REGISTER_TEST + 5)
static CInstallEmptyHandler s_emptyHandler
    __attribute__((init_priority(ZELVO_INIT_REGISTER_TEST + 6)));
ZELVO_REGISTER_COMPONENT_WITH(&CreateShared, 105, ZELVO_INIT_REGISTER_TEST + 7)

extern "C" {
ZELVO_EXPORT const char* ProbeJournal() {
  std::lock_guard<std::mutex> lock(g_journalMutex);
  g_journalCopy = g_journal;
  return g_journalCopy.c_str();
}
ZELVO_EXPORT void ProbeClearJournal() {
  std::lock_guard<std::mutex> lock(g_journalMutex);
  g_journal.clear();
}
ZELVO_EXPORT const char* ProbeRegistryPath() { return g_szRegistryPath; }
ZELVO_EXPORT HINSTANCE ProbeInstance() { return g_hInstance; }
ZELVO_EXPORT HMODULE ProbeFactoryHandle() { return g_hFactoryModule; }
// A component that never went through CreateComponent, so the table does not know it.
ZELVO_EXPORT IComponent* ProbeCreateUntracked() { return (new CProbeComponent())->AsComponent(); }
ZELVO_EXPORT void ProbeSetEmptyHandler(int handler) {
  SetModuleEmptyHandler(handler == PROBE_EMPTY_NOTE        ? &NoteModuleEmpty
                        : handler == PROBE_EMPTY_NOTE_FAIL ? &NoteModuleEmptyAndFail
                                                           : nullptr);
}
}
