// A module built from the real frame with components that let tests drive every
// step of the lifecycle and see it in a journal.
#include <cstddef>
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

// One component class writes its uninitialisation, destruction and other steps to a journal
// string, and creators for several ids are registered around it. A test arms an action on a
// component, such as a throw or a creation inside Uninitialise, releases the component and then
// reads the journal. Placed components live in a fixed array: CreatePlacedProbe leaves the wanted
// place in a global, CreateComponent calls the creator, and the class's operator new takes the
// place from there. The mutex covers the journal strings only.
std::mutex g_journalMutex;
std::string g_journal;
// ProbeJournal returns a pointer into this copy, so entries noted later leave the text a caller is
// reading alone; the next ProbeJournal call replaces it.
std::string g_journalCopy;
class CProbeComponent;
// Does not own the component. The component's destructor resets it, so the next CreateShared makes
// a new one instead of returning a dead pointer.
CProbeComponent* g_pShared = nullptr;

// Each entry ends with a semicolon, so two calls read as "make p0.1;destroy p0.1;". The mutex is
// not recursive, so a caller must not already hold it.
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

// Placed components live in fixed storage, so that tests choose their order in
// the live table. A freed place holds a marker that notes any call reaching it.
constexpr std::size_t kPlaceSize = 512;
struct alignas(16) SPlace {
  unsigned char bytes[kPlaceSize];
};
SPlace g_places[kProbePlaces];
// Set by operator new and cleared by operator delete, so a place is also freed when a constructor
// throws after the allocation.
bool g_abPlaceTaken[kProbePlaces];
// Counts the components made in each place: the second one in place 3 is p3.2, which tells it from
// p3.1 at the same address.
int g_anGeneration[kProbePlaces];
// Where the next placed component goes; -1: it comes from the heap.
int g_nPlaceWanted = -1;

// Matches only the exact start of a place; -1 tells operator delete that the memory came from the
// heap.
int PlaceOf(const void* address) {
  for (int place = 0; place < kProbePlaces; ++place)
    if (address == g_places[place].bytes) return place;
  return -1;
}

// Methods with a result answer 0, so a walk that asks a freed place for its auto-release flag is
// told no, and the journal names the place.
class CFreedPlace final : public IComponent {
 public:
  explicit CFreedPlace(int place) : m_nPlace(place) {}
  int GetComponentID() override { return Misused(); }
  int IsAlive() override { return Misused(); }
  void Release(int) override { Misused(); }
  int GetAutoRelease() override { return Misused(); }
  void SetAutoRelease(int) override { Misused(); }

 private:
  int Misused() {
    Note("freed place " + std::to_string(m_nPlace) + " used");
    return 0;
  }
  int m_nPlace;
};

IProbeComponent* CreatePlacedProbe(int place);

class CProbeComponent final : public TComponentBase<CProbeComponent, IProbeComponent> {
 public:
  static constexpr int kComponentId = ID_PROBE;
  // A walk that keeps asking a placed component is told no after this many
  // times, so that it ends and the journal shows it.
  static constexpr int kMaxAsks = 4;

  // A placed component's tag is its place, which is why it can index the generations. Other ids
  // are named by their number alone and note nothing when made.
  explicit CProbeComponent(int id = ID_PROBE, int tag = 0) : m_nId(id), m_nTag(tag) {
    m_strName = std::to_string(id);
    if (id != ID_PROBE_PLACED) return;
    m_strName = "p" + std::to_string(tag) + "." + std::to_string(++g_anGeneration[tag]);
    Note("make " + m_strName);
  }
  ~CProbeComponent() {
    Note("destroy " + m_strName);
    if (g_pShared == this) g_pShared = nullptr;
  }

  static void* operator new(std::size_t size) {
    const int place = g_nPlaceWanted;
    // Reset before anything can fail, so one request serves one allocation and the next component
    // without a request goes to the heap.
    g_nPlaceWanted = -1;
    if (place < 0) return ::operator new(size);
    if (g_abPlaceTaken[place] || size > kPlaceSize) throw std::bad_alloc();
    g_abPlaceTaken[place] = true;
    return g_places[place].bytes;
  }
  // The destructor has already run, so the marker can be built over the old bytes. It is not
  // destroyed; the next component made in this place is simply constructed over it.
  static void operator delete(void* address) {
    const int place = PlaceOf(address);
    if (place < 0) return ::operator delete(address);
    g_abPlaceTaken[place] = false;
    ::new (address) CFreedPlace(place);
  }

  int GetComponentID() override { return m_nId; }
  // Placed components note what the walk asks of them.
  void Release(int bForce) override {
    if (m_nId == ID_PROBE_PLACED) Note("release " + m_strName);
    TComponentBase::Release(bForce);
  }
  // With the flag set, a placed component answers it four times and gives 0 from the fifth ask on.
  // Other ids are neither counted nor noted.
  int GetAutoRelease() override {
    const int flag = TComponentBase::GetAutoRelease();
    if (m_nId != ID_PROBE_PLACED) return flag;
    Note("ask " + m_strName);
    return ++m_nAsks > kMaxAsks ? 0 : flag;
  }

  void Uninitialise() {
    Note("uninitialise " + m_strName);
    if (m_bThrowOnUninitialise) {
      // Cleared before the throw, so one run fails and a later one goes on to the other armed
      // actions.
      m_bThrowOnUninitialise = false;
      throw std::bad_alloc();
    }
    if (m_pReleaseOnUninitialise != nullptr) m_pReleaseOnUninitialise->Release(0);
    if (m_pfnOnUninitialise != nullptr) m_pfnOnUninitialise(m_pOnUninitialiseContext);
    if (m_nCreateInPlace >= 0) {
      // A component told to create in its own place gets null here, because its place stays taken
      // until operator delete runs.
      IProbeComponent* made = CreatePlacedProbe(m_nCreateInPlace);
      if (made != nullptr)
        made->SetAutoRelease(1);
      else
        Note("place " + std::to_string(m_nCreateInPlace) + " taken");
    }
    if (m_bMakeUnsafe) ZelvoSetDllSafe(0);
  }

  void OpenGuard() override { m_guards.push_back(std::make_unique<CUsageGuard>(*this)); }
  void CloseGuard() override {
    if (m_guards.empty()) return;
    // The last guard may delete this object, so nothing of it is touched after.
    std::unique_ptr<CUsageGuard> guard = std::move(m_guards.back());
    // The guard leaves the vector before it is closed. If closing it deletes this object, the
    // vector's destructor no longer finds that guard and cannot destroy it a second time.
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
  // The guard is destroyed after the last Note, so whatever its closing writes to the journal
  // follows "returned from release".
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
  void CreatePlacedOnUninitialise(int place) override { m_nCreateInPlace = place; }
  void MakeUnsafeOnUninitialise() override { m_bMakeUnsafe = true; }

 private:
  int m_nId;
  int m_nTag;
  std::string m_strName;
  int m_nAsks = 0;
  int m_nCreateInPlace = -1;
  bool m_bMakeUnsafe = false;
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
    // The base is complete at this point, so unwinding destroys it together with the owned object,
    // while this class's own destructor does not run.
    throw std::runtime_error("construction fails");
  }
  void Uninitialise() {}
};

IComponent* CreateNothing() { return nullptr; }

// The place comes from CreatePlacedProbe, which alone makes these.
IComponent* CreatePlaced() {
  // Only read here; operator new takes and resets it. Without a request, as when a host asks
  // CreateComponent for this id directly, the creator returns null.
  const int place = g_nPlaceWanted;
  if (place < 0) return nullptr;
  return (new CProbeComponent(ID_PROBE_PLACED, place))->AsComponent();
}

IProbeComponent* CreatePlacedProbe(int place) {
  // The range is checked here because operator new indexes the place arrays with the number as it
  // stands.
  if (place < 0 || place >= kProbePlaces) return nullptr;
  g_nPlaceWanted = place;
  IComponent* made = CreateComponent(ID_PROBE_PLACED, place);
  // Needed when CreateComponent fails before it allocates: a request left standing would put the
  // next heap component into this place.
  g_nPlaceWanted = -1;
  return static_cast<IProbeComponent*>(made);
}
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

// Exists for its constructor, which installs the handler while the module's statics are
// initialised.
struct CInstallEmptyHandler {
  CInstallEmptyHandler() { SetModuleEmptyHandler(&NoteModuleEmpty); }
};

}  // namespace

// The rising priorities fix the order of registration. For id 104, CreateFirst goes in at offset 3
// and CreateSecond at 4, so the second always meets an id already taken.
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
ZELVO_REGISTER_COMPONENT_WITH(&CreatePlaced, 106, ZELVO_INIT_REGISTER_TEST + 8)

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
// Does nothing while a place is taken, since a restarted count could give a new component the name
// of a live one.
ZELVO_EXPORT void ProbeResetPlaces() {
  for (bool taken : g_abPlaceTaken)
    if (taken) return;
  for (int& generation : g_anGeneration) generation = 0;
}
ZELVO_EXPORT IProbeComponent* ProbeCreatePlaced(int place) { return CreatePlacedProbe(place); }
ZELVO_EXPORT IProbeComponent* ProbePlaced(int place) {
  // The flag has to be tested before the cast, because a place without a live component may hold
  // the marker, which is another type.
  if (place < 0 || place >= kProbePlaces || !g_abPlaceTaken[place]) return nullptr;
  return std::launder(reinterpret_cast<CProbeComponent*>(g_places[place].bytes));
}
// A number other than the two named here, 0 included, removes the handler.
ZELVO_EXPORT void ProbeSetEmptyHandler(int handler) {
  SetModuleEmptyHandler(handler == PROBE_EMPTY_NOTE        ? &NoteModuleEmpty
                        : handler == PROBE_EMPTY_NOTE_FAIL ? &NoteModuleEmptyAndFail
                                                           : nullptr);
}
}
