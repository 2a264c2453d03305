// ZelFact.dll's exports: the factory, and the controls that tests and the demo use.
#include <new>

#include "components/host_companion.h"
#include "components/host_surface.h"
#include "components/recording_listener.h"
#include "dialog/host_msgbox_window.h"
#include "factory/reference_factory.h"
#include "refhost/element_world.h"
#include "refhost/msgbox_window.h"
#include "refhost/refhost_api.h"
#include "world/element_world.h"

namespace {

// Thin C-style entry points over state that outlives each call: the single factory, with its fault
// plan and module routes, and the live companions and message box windows. CreateComponent is the
// path by which components are made; the fault, route and info controls steer what the factory
// answers, and the count functions read back what happened. Flags cross this boundary as ints,
// with nonzero meaning true.
CReferenceFactory& Factory() { return CReferenceFactory::Instance(); }

}  // namespace

// The factory's own ID is answered before the fault plan is consulted, so fetching the factory is
// neither counted nor failed. After RefHostFailNthCreation(1), CreateComponent(361, 0) still
// succeeds, and the next other ID gets null.
IComponent* CreateComponent(int componentId, int) {
  if (componentId == ID_COMPONENT_FACTORY) return Factory().AsComponent();
  return Factory().CreateComponentById(componentId, "");
}

int RefHostRegisterModule(HMODULE module) { return Factory().Routes().Register(module); }
void RefHostUnregisterModule(HMODULE module) { Factory().Routes().Unregister(module); }
void RefHostFailComponent(int componentId, int fail) {
  Factory().Faults().FailComponent(componentId, fail != 0);
}
void RefHostFailNthCreation(int n) { Factory().Faults().FailNthCreation(n); }
void RefHostFailNthPoint(int n, int persistent) {
  Factory().Faults().FailNthPoint(n, persistent != 0);
}
int RefHostFaultPointCount(int kind) { return Factory().Faults().PointCount(kind); }
int RefHostFailedPointCount() { return Factory().Faults().FailedPointCount(); }
// Asking is not free of effects: it counts one point of this kind and can use up a failure planned
// with RefHostFailNthPoint.
int RefHostFaultPoint(int kind) { return Factory().Faults().CheckPoint(kind) ? 1 : 0; }
// Module routes stay registered across a reset; RefHostUnregisterModule removes them.
void RefHostReset() { Factory().Reset(); }
int RefHostCreationCount() { return Factory().Faults().CreationCount(); }
int RefHostLiveCount(int componentId) { return LiveHostComponents(componentId); }
int RefHostModuleEmptyCount() { return Factory().ModuleEmptyCount(); }
HINSTANCE RefHostLastEmptyModule() { return Factory().LastEmptyModule(); }
int RefHostInfoQueryCount() { return Factory().InfoQueryCount(); }
const char* RefHostLastInfoConfigPath() { return Factory().LastInfoConfigPath(); }
void RefHostSetInfoAnswer(int componentId, int second, int answer, int fourth, int third) {
  Factory().SetInfoAnswer(componentId, {second, answer != 0, {fourth, third}});
}
IRefHostSurface* RefHostCreateSurface(int width, int height) {
  return CreateHostSurface(width, height);
}
IRefHostWorld* RefHostCreateWorld(int width, int height) {
  return CreateElementWorld(width, height);
}
int RefHostCompanionCount() { return CHostCompanion::LiveCount(); }
IRefHostCompanion* RefHostGetCompanion(int index) { return CHostCompanion::Live(index); }
IRefHostCompanion* RefHostFindCompanion(int h) { return CHostCompanion::Find(h); }
// With nothrow, running out of memory gives the caller null, not an exception across the module
// boundary.
IRefHostListener* RefHostCreateListener() { return new (std::nothrow) CRecordingListener; }
// The cast is unchecked, so pass only what RefHostCreateListener returned; null does nothing.
void RefHostDestroyListener(IRefHostListener* listener) {
  delete static_cast<CRecordingListener*>(listener);
}
int RefHostSetDialogLayoutFile(int argument, const char* hostPath) {
  return CHostMsgBoxWindow::SetLayoutFile(argument, hostPath);
}
int RefHostMsgBoxWindowCount() { return CHostMsgBoxWindow::LiveCount(); }
IRefHostMsgBoxWindow* RefHostGetMsgBoxWindow(int index) { return CHostMsgBoxWindow::Live(index); }
