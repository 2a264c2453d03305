// How the demo dresses its controls, for its scenes and for the benchmarks
// that measure the same scenes.
#pragma once

#include <string>

#include "zelvo/host/property_set.h"

// The closing scene's message box dialog, in the reference host's layout format.
extern const char kFinaleDialogLayout[];

// What the host draws of a slot grid: the background under the cells and the
// lines between them, as COLORREFs.
constexpr unsigned kSlotGridCellColour = 0xC8E2EC;
constexpr unsigned kSlotGridLineColour = 0x7896AA;

// One entry of a slot grid's item list: the slot, its picture (host spelling)
// and its value.
std::string SlotGridItem(int slot, const std::string& picture, int value);

// A slot grid of rows x columns square cells holding `items`, every cell
// hoverable and the hovered one outlined.
void SetSlotGridLook(IPropertySet* set, int rows, int columns, int border, int cell,
                     const std::string& items);
