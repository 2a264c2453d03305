// Tells the host's factory when the module's last component has gone, so the host
// may unload the module.
#include "frame/init_order.h"
#include "frame/live_component_table.h"
#include "frame/module_state.h"
#include "host/zelvo_ptr.h"

namespace {

void NotifyFactoryModuleEmpty() {
  CFactoryPtr factory;
  if (factory) factory->NotifyModuleEmpty(g_hInstance);
}

struct CModuleEmptyNotificationInstaller {
  CModuleEmptyNotificationInstaller() { SetModuleEmptyHandler(&NotifyFactoryModuleEmpty); }
};

CModuleEmptyNotificationInstaller s_installer
    __attribute__((init_priority(ZELVO_INIT_HOST_ACCESS)));

}  // namespace
