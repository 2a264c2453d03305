/*
 * Finds component tables and property rows by linear search through constant data. The tables stay
 * beside their components, and kTables gathers their addresses, so a new component can be found
 * here only once it is listed there.
 */
#include "frame/property_table.h"

#include "frame/component_tables.h"

namespace {

// Component ID order.
const ComponentTable* const kTables[] = {
    &g_timeCounterTable,   &g_digitCounterTable, &g_cardHandControlTable, &g_cardHandTable,
    &g_slotGridTable,      &g_cellGridTable,     &g_colorGridPanelTable,  &g_msgBoxTable,
    &g_numberControlTable, &g_numberDisplayTable, &g_wheelControlTable,
};

}  // namespace

const ComponentTable* const* AllComponentTables(int* count) {
  if (count != nullptr) *count = static_cast<int>(sizeof kTables / sizeof kTables[0]);
  return kTables;
}

const ComponentTable* FindComponentTable(int componentId) {
  for (const ComponentTable* table : kTables)
    if (table->componentId == componentId) return table;
  return nullptr;
}

const PropertyRow* FindPropertyRow(const ComponentTable& table, int id) {
  for (int i = 0; i < table.propertyCount; ++i)
    if (table.properties[i].id == id) return &table.properties[i];
  // Reached when the component has no row of its own for the ID, so an own row hides a common one
  // with the same ID.
  int count = 0;
  const PropertyRow* common = CommonPropertyRows(table, &count);
  for (int i = 0; i < count; ++i)
    if (common[i].id == id) return &common[i];
  return nullptr;
}

const PropertyRow* CommonPropertyRows(const ComponentTable& table, int* count) {
  int n = 0;
  const PropertyRow* rows =
      table.commonProperties != nullptr ? table.commonProperties(&n) : nullptr;
  // A null result always comes with a count of 0, so callers can loop over the count without
  // testing the pointer.
  if (rows == nullptr) n = 0;
  if (count != nullptr) *count = n;
  return rows;
}

const char* PropertyTypeName(PropertyType type) {
  switch (type) {
    case PropertyType::Int:
      return "int";
    case PropertyType::UInt:
      return "uint";
    case PropertyType::Byte:
      return "byte";
    case PropertyType::Float:
      return "float";
    case PropertyType::String:
      return "string";
  }
  // Only a value outside the enumeration gets here.
  return "unknown";
}
