#include "frame/live_component_table.h"

#include <atomic>
#include <new>

#include "frame/diagnostics.h"
#include "frame/init_order.h"
#include "frame/module_lock.h"

namespace {

typedef LiveComponentMap LiveMap;

// Built before any component registers and destroyed after process detach has
// reported what is left in it.
LiveMap g_liveComponents __attribute__((init_priority(ZELVO_INIT_LIVE_TABLE)));
ModuleEmptyHandler g_moduleEmptyHandler = nullptr;
// Mirrors the table's size so that the count can be read without the lock, which
// ZelvoDllFreeMap holds across whole releases. Written under the lock only.
std::atomic<size_t> g_nLiveCount{0};

uintptr_t KeyOf(IComponent* component) { return reinterpret_cast<uintptr_t>(component); }

const char kSeparator[] =
    "Zelvo[Error]:=================================================================\n";

}  // namespace

CLiveEntry::CLiveEntry() noexcept {
  try {
    LiveMap scratch;
    scratch.emplace(0, LiveComponentInfo{0, 0, nullptr});
    m_node = scratch.extract(scratch.begin());
  } catch (const std::bad_alloc&) {
  }
}

void InsertLiveComponent(CLiveEntry& entry, IComponent* component, int componentId, int creatorId) {
  const LiveComponentInfo info = {componentId, creatorId, component};
  entry.m_node.key() = KeyOf(component);
  entry.m_node.mapped() = info;
  CModuleLock lock;
  auto inserted = g_liveComponents.insert(std::move(entry.m_node));
  if (!inserted.inserted) inserted.position->second = info;
  g_nLiveCount = g_liveComponents.size();
}

bool InsertLiveComponent(IComponent* component, int componentId, int creatorId) {
  CLiveEntry entry;
  if (!entry) return false;
  InsertLiveComponent(entry, component, componentId, creatorId);
  return true;
}

void RemoveLiveComponent(IComponent* component, int bNotifyFactory) {
  CModuleLock lock;
  auto it = g_liveComponents.find(KeyOf(component));
  if (it == g_liveComponents.end()) {
    LogFrameError("Zelvo[Error]: To remove a component not exist\n");
    // Spelled out rather than %p so both targets print the same eight digits.
    LogFrameError("Zelvo[Error]: IComponent* = 0x%08X\n", static_cast<unsigned>(KeyOf(component)));
  } else {
    g_liveComponents.erase(it);
    g_nLiveCount = g_liveComponents.size();
  }
  if (g_liveComponents.empty() && bNotifyFactory && g_moduleEmptyHandler != nullptr)
    g_moduleEmptyHandler();
}

size_t LiveComponentCount() { return g_nLiveCount; }

void FreeAutoReleaseComponents() {
  CModuleLock lock;
  // The walk only goes forward, each release followed by a fresh look-up of the
  // first key above the released one: a release may remove any entries, its own
  // and others on either side, and create new ones, so no iterator outlives it.
  // Every entry is asked at most once, an entry that a busy or ignored release
  // leaves in place does not hold the walk, and the cost stays n log n. An entry
  // made during the walk is released by it only if its key lies ahead; one made
  // behind, or at the released key when the address comes back at once, waits
  // for the next free.
  auto it = g_liveComponents.begin();
  while (it != g_liveComponents.end()) {
    IComponent* component = it->second.Pointer;
    // Reading the flag changes no entry, so the iterator stays good.
    if (!component->GetAutoRelease()) {
      ++it;
      continue;
    }
    const uintptr_t key = it->first;
    component->Release(0);
    it = g_liveComponents.upper_bound(key);
  }
}

void ReportLeakedComponents() {
  CModuleLock lock;
  if (g_liveComponents.empty()) return;
  LogFrameError("%s", kSeparator);
  LogFrameError("Zelvo[Error]:Found leak Zelvo components. Count:%d\n",
                static_cast<int>(g_liveComponents.size()));
  for (const auto& [key, info] : g_liveComponents)
    LogFrameError("Zelvo[Error]:ComponentID:0x%08x CreatorID:0x%08x Pointer:0x%08x\n",
                  static_cast<unsigned>(info.ComponentID), static_cast<unsigned>(info.CreatorID),
                  static_cast<unsigned>(key));
  LogFrameError("%s", kSeparator);
}

void SetModuleEmptyHandler(ModuleEmptyHandler handler) {
  CModuleLock lock;
  g_moduleEmptyHandler = handler;
}
