// The host's component factory (component 361), reached through the factory
// module's exported CreateComponent.
#pragma once

#include "zelvo/component.h"
#include "zelvo/win32_types.h"

class CComponentInfo;

struct ComponentFactory : IComponent {
  // Creates host component `componentId`; configPath may be empty.
  virtual IComponent* CreateComponentById(int componentId, const char* configPath) = 0;  // 5
  // Fills what the host knows about a component. The factory may write through
  // record and second, and may point *answer at two ints {fourth, third}.
  virtual int GetComponentInfo(const char* configPath, int componentId, CComponentInfo* record,
                               int* second, const int** answer) = 0;  // 6
  virtual void ReservedFactory7() = 0;                                // 7
  virtual void ReservedFactory8() = 0;                                // 8
  virtual void ReservedFactory9() = 0;                                // 9
  // The module `module` holds no component any more.
  virtual int NotifyModuleEmpty(HINSTANCE module) = 0;  // 10
};

// Signature of CreateComponent in every component module, ZelFact.dll included.
typedef IComponent* (*PFN_CreateComponentExport)(int componentId, int creatorId);
