// The common properties every control reads through its control base, in the
// order CControlBase::ApplyProperties reads them; each control's own table
// lists these rows before its own.
#pragma once

#include "frame/property_table.h"

const PropertyRow* ControlBasePropertyRows(int* count);
