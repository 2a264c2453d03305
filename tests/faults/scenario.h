// One component's life as a host lives it: created through the module's
// CreateComponent, given its properties, attached to a world, painted, ticked on
// the steered clock, given input, and released. Prepare makes what the host
// program itself holds (property sets, listeners) before any point may fail;
// Run does everything the component takes part in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "refhost/element_world.h"
#include "refhost/render_surface.h"
#include "sweep_host.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/property_set.h"

namespace zelvo_faults {

constexpr int kWorldWidth = 320;
constexpr int kWorldHeight = 240;
constexpr int kTickMs = 20;

class ScenarioContext {
 public:
  ScenarioContext(SweepHost& host, IRefHostWorld* world, IRefHostSurface* surface)
      : host(host), world(world), surface(surface) {}
  ~ScenarioContext();
  ScenarioContext(const ScenarioContext&) = delete;
  ScenarioContext& operator=(const ScenarioContext&) = delete;

  // Before the run: a set released after it, and one with the world's host
  // objects and a place.
  IPropertySet* NewSet();
  IPropertySet* PlacedSet(int left, int top, int width, int height);
  IRefHostListener* NewListener();

  // The module's CreateComponent: null is what a failed creation answers, and
  // anything else must be the component asked for.
  template <class T>
  T* Create(int id) {
    IComponent* component = host.CreateComponent(id);
    if (component == nullptr) {
      ++nullCreations;
      return nullptr;
    }
    if (component->GetComponentID() != id) {
      Problem("CreateComponent(" + std::to_string(id) + ") answered component " +
              std::to_string(component->GetComponentID()));
      return nullptr;
    }
    m_components.push_back(component);
    return ComponentAs<T>(component);
  }
  // Releases what Create made, as the host does at the end.
  template <class T>
  void Release(T* main) {
    IComponent* component = ComponentFromInterface(main);
    for (IComponent*& held : m_components)
      if (held == component) held = nullptr;
    if (component != nullptr) component->Release(0);
  }
  // What the run leaves: components the run did not get to release.
  void ReleaseLeftovers();

  // A result that can only be 0 or 1.
  void ExpectFlag(int value, const char* call);
  void Problem(const std::string& what) { problems.push_back(what); }

  // count ticks of kTickMs: the clock moves on, the world's timers run, the
  // window is painted.
  void Tick(int count);
  void Paint() { world->Paint(surface); }

  SweepHost& host;
  IRefHostWorld* world;
  IRefHostSurface* surface;
  std::vector<std::string> problems;
  int nullCreations = 0;  // CreateComponent calls that answered null

 private:
  std::vector<IComponent*> m_components;
  std::vector<IPropertySet*> m_sets;
  std::vector<IRefHostListener*> m_listeners;
};

// Applies the set, creates the control under the window's root and attaches it,
// as a window shows a control; false when it could not be created.
template <class T>
bool Shown(ScenarioContext& context, T* control, IPropertySet* set) {
  control->ApplyProperties(set);
  const int created = control->Create(0, nullptr);
  context.ExpectFlag(created, "Create");
  if (created != 1) return false;
  context.world->AttachControls(control->GetHandle());
  context.Paint();
  return true;
}

// What a window does with any control besides input: focus and capture, its
// properties read back, moved, aligned, raised, updated in a batch.
template <class T>
void Handled(ScenarioContext& context, T* control, IPropertySet* readBack) {
  context.ExpectFlag(control->SetFocus(), "SetFocus");
  control->SetCapture();
  control->ReleaseCapture();
  if (readBack != nullptr) control->GetProperties(readBack);
  const RECT reference = {100, 100, 180, 160};
  control->AlignToRect(&reference, 0, 2, 2);
  control->BringToTop();
  control->BeginUpdate();
  control->Invalidate(0);
  control->EndUpdate();
  control->Enable(0);
  control->Enable(1);
  context.Paint();
}

class ScenarioRun {
 public:
  virtual ~ScenarioRun() = default;
  virtual void Prepare(ScenarioContext& context) = 0;
  virtual void Run(ScenarioContext& context) = 0;
};

struct Scenario {
  const char* name;
  int componentId;
  std::unique_ptr<ScenarioRun> (*make)();
};

const std::vector<Scenario>& Scenarios();
// Null when no scenario lives that component's life.
const Scenario* FindScenario(int componentId);

void AddElementScenarios(std::vector<Scenario>* out);
void AddControlScenarios(std::vector<Scenario>* out);
void AddComposedScenarios(std::vector<Scenario>* out);

template <class T>
std::unique_ptr<ScenarioRun> Make() {
  return std::make_unique<T>();
}

}  // namespace zelvo_faults
