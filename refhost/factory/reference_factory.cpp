/*
 * Creates components by ID and answers info queries, keeping count of what it was asked. A
 * creation passes the fault plan first, then the factory's own ID, the module routes and finally
 * the host catalog. The info answers and counters share m_mutex, while the fault plan locks
 * itself.
 */
#include "factory/reference_factory.h"

#include "factory/host_catalog.h"

CReferenceFactory& CReferenceFactory::Instance() {
  // Lives until the factory module unloads; nothing can reach it after that.
  static CReferenceFactory factory;
  return factory;
}

IComponent* CReferenceFactory::CreateComponentById(int componentId, const char*) {
  // Comes first so that every request counts as a creation, even one for an unknown ID.
  if (Faults().CountAndCheck(componentId)) return nullptr;
  if (componentId == ID_COMPONENT_FACTORY) return AsComponent();
  bool routed = false;
  IComponent* component = m_routes.Create(componentId, &routed);
  // The routed flag decides, not the pointer: when a registered module answers null, the catalog
  // is not tried.
  return routed ? component : CreateHostComponent(componentId);
}

int CReferenceFactory::GetComponentInfo(const char* configPath, int componentId, CComponentInfo*,
                                        int* second, const int** answer) {
  std::lock_guard lock(m_mutex);
  ++m_nInfoQueries;
  m_strLastInfoConfigPath = configPath != nullptr ? configPath : "";
  auto it = m_infoAnswers.find(componentId);
  // The first query for an ID stores a default, so there is lasting storage to point at. ID 300
  // gets second 300 and values {1, 300}.
  if (it == m_infoAnswers.end())
    it = m_infoAnswers.emplace(componentId, InfoAnswer{componentId, true, {1, componentId}}).first;
  if (second != nullptr) *second = it->second.second;
  // The caller receives a pointer into the map entry: a later SetInfoAnswer for the ID changes the
  // values behind it, and Reset ends its life.
  if (answer != nullptr && it->second.answer) *answer = it->second.values;
  return 1;
}

int CReferenceFactory::NotifyModuleEmpty(HINSTANCE module) {
  std::lock_guard lock(m_mutex);
  ++m_nModuleEmptyCount;
  m_hLastEmptyModule = module;
  return 1;
}

void CReferenceFactory::SetInfoAnswer(int componentId, const InfoAnswer& answer) {
  std::lock_guard lock(m_mutex);
  m_infoAnswers[componentId] = answer;
}

void CReferenceFactory::Reset() {
  // Runs before m_mutex is taken, so the two locks are not held together.
  Faults().Reset();
  std::lock_guard lock(m_mutex);
  m_infoAnswers.clear();
  m_nModuleEmptyCount = 0;
  m_hLastEmptyModule = nullptr;
  m_nInfoQueries = 0;
  m_strLastInfoConfigPath.clear();
}

int CReferenceFactory::ModuleEmptyCount() {
  std::lock_guard lock(m_mutex);
  return m_nModuleEmptyCount;
}

HINSTANCE CReferenceFactory::LastEmptyModule() {
  std::lock_guard lock(m_mutex);
  return m_hLastEmptyModule;
}

int CReferenceFactory::InfoQueryCount() {
  std::lock_guard lock(m_mutex);
  return m_nInfoQueries;
}

// Empty both before any query and after one with a null path; InfoQueryCount tells these apart.
const char* CReferenceFactory::LastInfoConfigPath() {
  std::lock_guard lock(m_mutex);
  return m_strLastInfoConfigPath.c_str();
}
