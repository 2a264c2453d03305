#include "frame/property_table.h"

#include "frame/component_tables.h"

namespace {

// Component ID order.
const ComponentTable* const kTables[] = {
    &g_digitCounterTable,
    &g_cardHandTable,
    &g_cellGridTable,
    &g_numberDisplayTable,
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
  return nullptr;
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
  return "unknown";
}
