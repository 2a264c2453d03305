// The reference host's ComponentFactory: one object per factory module, handed
// to every caller of CreateComponent(361), so asking for it again costs nothing.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "components/host_component.h"
#include "factory/fault_plan.h"
#include "factory/module_routes.h"
#include "zelvo/host/component_factory.h"

class CReferenceFactory final : public THostComponent<CReferenceFactory, ComponentFactory> {
 public:
  static CReferenceFactory& Instance();

  // The factory belongs to its module; callers' releases leave it in place.
  void Release(int) override {}

  IComponent* CreateComponentById(int componentId, const char* configPath) override;
  int GetComponentInfo(const char* configPath, int componentId, CComponentInfo* record, int* second,
                       const int** answer) override;
  void ReservedFactory7() override {}
  void ReservedFactory8() override {}
  void ReservedFactory9() override {}
  int NotifyModuleEmpty(HINSTANCE module) override;

  CFaultPlan& Faults() { return HostFaults(); }
  CModuleRoutes& Routes() { return m_routes; }

  struct InfoAnswer {
    int second;
    bool answer;
    int values[2];  // what the answer pointer shows: {fourth, third}
  };
  void SetInfoAnswer(int componentId, const InfoAnswer& answer);
  // Clears faults, counters and info answers.
  void Reset();
  int ModuleEmptyCount();
  HINSTANCE LastEmptyModule();
  int InfoQueryCount();
  // Valid until the next question.
  const char* LastInfoConfigPath();

 private:
  CReferenceFactory() : THostComponent(ID_COMPONENT_FACTORY) {}

  CModuleRoutes m_routes;
  std::mutex m_mutex;
  std::map<int, InfoAnswer> m_infoAnswers;  // node-based: answers keep their address
  int m_nModuleEmptyCount = 0;
  HINSTANCE m_hLastEmptyModule = nullptr;
  int m_nInfoQueries = 0;
  std::string m_strLastInfoConfigPath;
};
