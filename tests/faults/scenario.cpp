/*
 * Gives a run its host-side objects and takes back what it leaves. Components go first, then
 * property sets, then listeners, so a component left over from a cut-short run is released while
 * the sets and listeners handed to it still exist. The scenario list is put together from the
 * three Add functions and looked up by component id.
 */
#include "scenario.h"

#include "zelvo/property_ids.h"

namespace zelvo_faults {

ScenarioContext::~ScenarioContext() {
  ReleaseLeftovers();
  for (IPropertySet* set : m_sets) set->Release(0);
  for (IRefHostListener* listener : m_listeners) host.DestroyListener(listener);
}

IPropertySet* ScenarioContext::NewSet() {
  // The host's own client makes the set, so it is neither counted in nullCreations nor held among
  // the components.
  IPropertySet* set = InterfaceFromComponent<IPropertySet>(host.Client()->CreateComponent(282, 0));
  if (set == nullptr) {
    Problem("the host made no property set");
    return nullptr;
  }
  m_sets.push_back(set);
  return set;
}

IPropertySet* ScenarioContext::PlacedSet(int left, int top, int width, int height) {
  IPropertySet* set = NewSet();
  if (set == nullptr) return nullptr;
  world->PutHostObjects(set, 1);
  set->SetInt(PID_LEFT, left);
  set->SetInt(PID_TOP, top);
  set->SetInt(PID_WIDTH, width);
  set->SetInt(PID_HEIGHT, height);
  return set;
}

IRefHostListener* ScenarioContext::NewListener() {
  IRefHostListener* listener = host.NewListener();
  if (listener == nullptr) {
    Problem("the host made no listener");
    return nullptr;
  }
  m_listeners.push_back(listener);
  return listener;
}

void ScenarioContext::ReleaseLeftovers() {
  // Taken out first: a release that throws must not leave them to be released again.
  std::vector<IComponent*> left;
  left.swap(m_components);
  for (IComponent* component : left)
    if (component != nullptr) component->Release(0);
}

void ScenarioContext::ExpectFlag(int value, const char* call) {
  if (value != 0 && value != 1) Problem(std::string(call) + " answered " + std::to_string(value));
}

void ScenarioContext::Tick(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the timers run, so that they see the new time.
    host.Clock().Advance(kTickMs);
    world->RunTimers();
    Paint();
  }
}

const std::vector<Scenario>& Scenarios() {
  // Built on the first call and never changed after, so the pointers FindScenario hands out stay
  // good.
  static const std::vector<Scenario> scenarios = [] {
    std::vector<Scenario> all;
    AddElementScenarios(&all);
    AddControlScenarios(&all);
    AddComposedScenarios(&all);
    return all;
  }();
  return scenarios;
}

const Scenario* FindScenario(int componentId) {
  for (const Scenario& scenario : Scenarios())
    if (scenario.componentId == componentId) return &scenario;
  return nullptr;
}

}  // namespace zelvo_faults
