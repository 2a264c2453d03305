/*
 * Keeps the module's component creators in one fixed array and puts its lookups and additions
 * behind the module lock. Static initialisers fill it through RegisterComponentCreator;
 * CreateComponent later looks up an ID here and runs the creator itself, after the lock has been
 * released.
 */
#include "frame/component_registry.h"

#include "frame/module_lock.h"

namespace {
// Constant-initialised, so registrations from any static initialiser find it ready.
constinit CComponentRegistry g_registry;
}  // namespace

void CComponentRegistry::Register(int componentId, ComponentCreator creator) {
  if (m_count >= MAX_REGISTERED_COMPONENTS || componentId == 0 || creator == nullptr) return;
  m_entries[m_count++] = {componentId, creator};
}

ComponentCreator CComponentRegistry::Find(int componentId) const {
  for (unsigned i = 0; i < m_count; ++i)
    if (m_entries[i].componentId == componentId) return m_entries[i].creator;
  return nullptr;
}

int CComponentRegistry::CopyIds(int* ids, unsigned capacity) const {
  if (ids != nullptr)
    for (unsigned i = 0; i < m_count && i < capacity; ++i) ids[i] = m_entries[i].componentId;
  // The full count comes back even when ids is null or too short, so a caller can ask for the size
  // first.
  return static_cast<int>(m_count);
}

void RegisterComponentCreator(int componentId, ComponentCreator creator) {
  CModuleLock lock;
  g_registry.Register(componentId, creator);
}

ComponentCreator FindComponentCreator(int componentId) {
  CModuleLock lock;
  return g_registry.Find(componentId);
}

int CopyRegisteredComponentIds(int* ids, unsigned capacity) {
  CModuleLock lock;
  return g_registry.CopyIds(ids, capacity);
}
