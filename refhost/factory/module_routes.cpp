/*
 * Keeps a table from component ID to the creator function of the module that listed it, guarded by
 * a mutex that is not held while module code runs.
 */
#include "factory/module_routes.h"

#include <vector>

int CModuleRoutes::Register(HMODULE module) {
  if (module == nullptr) return 0;
  auto create = GetProcAs<CreateFn>(module, "CreateComponent");
  auto getIds = GetProcAs<int (*)(int*, unsigned)>(module, "GetComponentIDs");
  if (create == nullptr || getIds == nullptr) return 0;
  // Asks twice, first for the number of IDs and then for the IDs themselves.
  int count = getIds(nullptr, 0);
  if (count <= 0) return 0;
  std::vector<int> ids(static_cast<size_t>(count));
  count = getIds(ids.data(), static_cast<unsigned>(ids.size()));
  // The second answer may exceed the first, so it is cut to what the buffer holds.
  if (count > static_cast<int>(ids.size())) count = static_cast<int>(ids.size());
  std::lock_guard lock(m_mutex);
  // An ID listed by two modules belongs to the one registered last.
  for (int i = 0; i < count; ++i) m_routes[ids[static_cast<size_t>(i)]] = {module, create};
  return count;
}

void CModuleRoutes::Unregister(HMODULE module) {
  std::lock_guard lock(m_mutex);
  for (auto it = m_routes.begin(); it != m_routes.end();)
    it = it->second.module == module ? m_routes.erase(it) : std::next(it);
}

IComponent* CModuleRoutes::Create(int componentId, bool* routed) {
  CreateFn create = nullptr;
  {
    std::lock_guard lock(m_mutex);
    auto it = m_routes.find(componentId);
    if (it != m_routes.end()) create = it->second.create;
  }
  *routed = create != nullptr;
  // Unlocked: the module's creator may come back to the factory for its own parts.
  return create != nullptr ? create(componentId, 0) : nullptr;
}
