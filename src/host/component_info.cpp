/*
 * Fills the record by asking the host's factory module once; a step that fails returns early and
 * leaves the fields at their defaults.
 */
#include "host/component_info.h"

#include "frame/module_state.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/component_factory.h"
#include "zwin/win32.h"

CComponentInfo::CComponentInfo(int componentId) {
  // Only a factory module the host already loaded is asked; none is loaded here.
  HMODULE module = GetModuleHandleA("ZelFact.dll");
  if (module == nullptr) return;
  auto create = GetProcAs<PFN_CreateComponentExport>(module, "CreateComponent");
  if (create == nullptr) {
    OutputDebugStringA("Can't find CreateComponent() in ZelFact.dll or ZelFact.dll is missed\n");
    return;
  }
  ComponentFactory* factory = InterfaceFromComponent<ComponentFactory>(create(ID_COMPONENT_FACTORY, 0));
  if (factory == nullptr) {
    OutputDebugStringA("Invoke CreateComponent() in ZelFact.dll return null.\n");
    return;
  }
  const int* answer = nullptr;
  factory->GetComponentInfo(g_szRegistryPath, componentId, this, &m_nSecond, &answer);
  // The pointer stays null unless the factory sets it, and then m_nThird keeps its -1. The first
  // int goes to m_nFourth and the second to m_nThird, not in field order.
  if (answer != nullptr) {
    m_nFourth = answer[0];
    m_nThird = answer[1];
  }
}
