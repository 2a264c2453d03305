// Every component the host created through CreateComponent and has not released.
#pragma once

#include <cstddef>

#include "zelvo/component.h"

struct LiveComponentInfo {
  int ComponentID;
  int CreatorID;
  IComponent* Pointer;
};

void InsertLiveComponent(IComponent* component, int componentId, int creatorId);
// Called by Release once the object is gone; `component` is only a key by then.
void RemoveLiveComponent(IComponent* component, int bNotifyFactory);
// Takes no lock: the host may ask while another thread is inside a release.
size_t LiveComponentCount();
// Releases every live component whose auto-release flag is set.
void FreeAutoReleaseComponents();
// Lists the components still alive; releases nothing.
void ReportLeakedComponents();

// Run under the module lock when the table has just become empty; host access
// installs the factory notification here.
typedef void (*ModuleEmptyHandler)();
void SetModuleEmptyHandler(ModuleEmptyHandler handler);
