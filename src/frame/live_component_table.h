// Every component the host created through CreateComponent and has not released.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

#include "zelvo/component.h"

struct LiveComponentInfo {
  int ComponentID;
  int CreatorID;
  IComponent* Pointer;
};

typedef std::map<uintptr_t, LiveComponentInfo> LiveComponentMap;

// A table entry made before the component it is to hold, so that a component
// once created always finds its place: inserting it allocates nothing.
class CLiveEntry {
 public:
  // Empty when memory ran out.
  CLiveEntry() noexcept;
  explicit operator bool() const { return !m_node.empty(); }

 private:
  friend void InsertLiveComponent(CLiveEntry& entry, IComponent* component, int componentId,
                                  int creatorId);
  LiveComponentMap::node_type m_node;
};

// Takes entry's memory, which must not be empty.
void InsertLiveComponent(CLiveEntry& entry, IComponent* component, int componentId, int creatorId);
// False, and the table unchanged, when memory runs out.
bool InsertLiveComponent(IComponent* component, int componentId, int creatorId);
// Called by Release once the object is gone; `component` is only a key by then.
void RemoveLiveComponent(IComponent* component, int bNotifyFactory);
// Takes no lock: the host may ask while another thread is inside a release.
size_t LiveComponentCount();
// Releases every live component whose auto-release flag is set, in key order and
// each at most once, under the module lock; one created by a release behind the
// walk's position stays for the next call.
void FreeAutoReleaseComponents();
// Lists the components still alive; releases nothing.
void ReportLeakedComponents();

// Run under the module lock when the table has just become empty; host access
// installs the factory notification here.
typedef void (*ModuleEmptyHandler)();
void SetModuleEmptyHandler(ModuleEmptyHandler handler);
