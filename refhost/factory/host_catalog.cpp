/*
 * Maps a component ID to a newly allocated host object and hands it out as its IComponent. It
 * keeps no list and applies no faults or module routes; the factory does both before it comes
 * here, so a new host component needs a case in this switch.
 */
#include "factory/host_catalog.h"

#include "components/host_companion.h"
#include "components/host_decoration.h"
#include "components/host_fill.h"
#include "components/host_grid_lines.h"
#include "components/host_image.h"
#include "components/host_item.h"
#include "components/host_layer.h"
#include "components/host_property_loader.h"
#include "components/host_resource_loader.h"
#include "components/plain_component.h"
#include "components/property_set.h"
#include "dialog/host_msgbox_window.h"
#include "zelvo/component_ids.h"

IComponent* CreateHostComponent(int componentId) {
  switch (componentId) {
    case ID_CONTROL_ATTACHMENT:
      // The plain component is the only one here told its ID, as its class is not tied to one.
      return (new CPlainHostComponent(componentId))->AsComponent();
    case ID_PROPERTY_SET:
      return (new CHostPropertySet)->AsComponent();
    case ID_IMAGE:
      return (new CHostImage)->AsComponent();
    case ID_FILL_ELEMENT:
      return (new CHostFill)->AsComponent();
    case ID_LAYER:
      return (new CHostLayer)->AsComponent();
    case ID_CONTROL_COMPANION:
      return (new CHostCompanion)->AsComponent();
    case ID_PROPERTY_LOADER:
      return (new CHostPropertyLoader)->AsComponent();
    case ID_RESOURCE_LOADER:
      return (new CHostResourceLoader)->AsComponent();
    case ID_ITEM_ELEMENT:
      return (new CHostItem)->AsComponent();
    case ID_GRID_LINES_ELEMENT:
      return (new CHostGridLines)->AsComponent();
    case ID_DECORATION_ELEMENT:
      return (new CHostDecoration)->AsComponent();
    case ID_MSGBOX_WINDOW:
      return (new CHostMsgBoxWindow)->AsComponent();
    // Null means an unknown ID, not lack of memory: a failing plain new throws instead.
    default:
      return nullptr;
  }
}
