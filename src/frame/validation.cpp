/*
 * Compares what the host put in a property set with the types the component's table declares, and
 * writes each mismatch, or an image that failed to load, as one debugger line. Both checks return
 * early while the switch is off, so the set's Has operations are called only when it is on. The
 * switch is read again at each check and nothing is kept between calls; text is built in local
 * buffers.
 */
#include "frame/validation.h"

#include <cstdarg>
#include <cstdio>

#include "frame/property_table.h"
#include "zelvo/host/property_set.h"
#include "zwin/win32.h"

namespace {

constexpr int kLineBuffer = 1024;
constexpr int kNameBuffer = 64;

// One Has operation per type the tables name.
struct Probe {
  PropertyType type;
  int (IPropertySet::*has)(int);
};
// HeldType tries these in order, so a property that answers to several types is reported under the
// earliest one. A type missing here would make HoldsType answer false for its rows.
constexpr Probe kProbes[] = {
    {PropertyType::Int, &IPropertySet::HasInt},     {PropertyType::UInt, &IPropertySet::HasUInt},
    {PropertyType::Byte, &IPropertySet::HasByte},   {PropertyType::Float, &IPropertySet::HasFloat},
    {PropertyType::String, &IPropertySet::HasString},
};

// What the set holds under id, as the first type whose Has answers.
bool HeldType(IPropertySet* set, int id, PropertyType* out) {
  for (const Probe& probe : kProbes) {
    if ((set->*probe.has)(id) != 0) {
      *out = probe.type;
      return true;
    }
  }
  return false;
}

bool HoldsType(IPropertySet* set, int id, PropertyType type) {
  for (const Probe& probe : kProbes)
    if (probe.type == type) return (set->*probe.has)(id) != 0;
  return false;
}

}  // namespace

bool ValidationEnabled() {
  char value[8] = {};
  // Asking sets the last error when the switch is off; the host may still want
  // the one our failing call left.
  DWORD lastError = GetLastError();
  // The result is the length without the terminator when the value fits, but the needed size with
  // it when it does not: "1" gives 1, an eight-character value gives 9.
  DWORD length = GetEnvironmentVariableA("ZELVO_VALIDATE", value, sizeof value);
  SetLastError(lastError);
  // Zero covers both an unset variable and an empty one.
  if (length == 0) return false;
  // A longer value did not fit but is still set.
  if (length >= sizeof value) return true;
  // Only the exact text "0" switches off; "00" or "off" leaves the mode on.
  return !(value[0] == '0' && value[1] == '\0');
}

void LogValidation(const char* format, ...) {
  char line[kLineBuffer] = "Zelvo[Validate] ";
  // Length of the text above, and must change with it. The message starts over its terminator and
  // has 1024 - 16 = 1008 bytes, its own terminator included.
  int prefix = 16;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line + prefix, sizeof line - static_cast<size_t>(prefix), format, args);
  va_end(args);
  OutputDebugStringA(line);
}

const char* ValidationComponentName(int componentId, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return "";
  const ComponentTable* table = FindComponentTable(componentId);
  if (table != nullptr)
    std::snprintf(buffer, static_cast<size_t>(size), "%s %d", table->name, componentId);
  else
    std::snprintf(buffer, static_cast<size_t>(size), "component %d", componentId);
  return buffer;
}

void ValidatePropertyTypes(int componentId, IPropertySet* set) {
  if (set == nullptr || !ValidationEnabled()) return;
  const ComponentTable* table = FindComponentTable(componentId);
  if (table == nullptr) return;
  int commonCount = 0;
  const PropertyRow* common = CommonPropertyRows(*table, &commonCount);
  char name[kNameBuffer];
  // One index runs over the common rows and then the component's own: with 3 common rows, i = 3
  // reads properties[0].
  for (int i = 0; i < commonCount + table->propertyCount; ++i) {
    const PropertyRow& row = i < commonCount ? common[i] : table->properties[i - commonCount];
    // The right type settles the row, even if the set also holds another type under the same id.
    if (HoldsType(set, row.id, row.type)) continue;
    PropertyType held;
    // A property the host never set is no mistake.
    if (!HeldType(set, row.id, &held)) continue;
    LogValidation("%s: property %s (0x%X) is set as %s, but the component reads %s; it is ignored.\n",
                  ValidationComponentName(componentId, name, kNameBuffer), row.name,
                  static_cast<unsigned>(row.id), PropertyTypeName(held), PropertyTypeName(row.type));
  }
}

void ValidateImageLoad(int componentId, const char* name, int loadResult) {
  // Zero means the load failed. It is tested first, so a successful load does not read the
  // environment.
  if (loadResult != 0 || !ValidationEnabled()) return;
  char component[kNameBuffer];
  LogValidation("%s: image \"%s\" failed to load; nothing is drawn from it.\n",
                ValidationComponentName(componentId, component, kNameBuffer),
                name != nullptr ? name : "(null)");
}
