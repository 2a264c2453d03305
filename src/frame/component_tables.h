// The tables that property_table.cpp lists, each defined beside its component.
// Only the lookup names them; everyone else goes through the lookup functions.
#pragma once

#include "frame/property_table.h"

extern const ComponentTable g_digitCounterTable;
extern const ComponentTable g_cardHandTable;
extern const ComponentTable g_cardHandControlTable;
extern const ComponentTable g_cellGridTable;
extern const ComponentTable g_colorGridPanelTable;
extern const ComponentTable g_msgBoxTable;
extern const ComponentTable g_numberControlTable;
extern const ComponentTable g_numberDisplayTable;
extern const ComponentTable g_slotGridTable;
extern const ComponentTable g_timeCounterTable;
extern const ComponentTable g_wheelControlTable;
