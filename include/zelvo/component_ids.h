// Component IDs by which the module asks the host's factory for a component:
// the host's services and, created the same way, the module's own components.
#pragma once

#include "zelvo/component.h"  // ID_COMPONENT_FACTORY (361)

// Host components.
constexpr int ID_MSGBOX_WINDOW = 186;       // IMsgBoxWindow
constexpr int ID_IMAGE = 214;               // IImage
constexpr int ID_PROPERTY_SET = 282;        // IPropertySet
constexpr int ID_CONTROL_COMPANION = 300;   // IControlCompanion
constexpr int ID_FILL_ELEMENT = 332;        // IFillElement
constexpr int ID_LAYER = 334;               // ILayer
constexpr int ID_RESOURCE_LOADER = 336;     // IResourceLoader
constexpr int ID_ITEM_ELEMENT = 337;        // IItemElement
constexpr int ID_PROPERTY_LOADER = 341;     // IPropertyLoader
constexpr int ID_DECORATION_ELEMENT = 371;  // IDecorationElement
// Created and released with every control; the module calls nothing on it.
constexpr int ID_CONTROL_ATTACHMENT = 408;
constexpr int ID_GRID_LINES_ELEMENT = 789;  // IGridLinesElement

// The module's own components.
constexpr int ID_TIME_COUNTER = 838;
constexpr int ID_DIGIT_COUNTER = 839;
constexpr int ID_CARD_HAND_CONTROL = 925;
constexpr int ID_CARD_HAND = 926;
constexpr int ID_SLOT_GRID = 1050;
constexpr int ID_CELL_GRID = 1051;
constexpr int ID_COLOR_GRID_PANEL = 1052;
constexpr int ID_MSGBOX = 1061;
constexpr int ID_NUMBER_CONTROL = 1119;
constexpr int ID_NUMBER_DISPLAY = 1120;
constexpr int ID_WHEEL = 1127;
