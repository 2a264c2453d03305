// The validation mode: while ZELVO_VALIDATE is set (to anything but "" or "0"),
// the module reports host mistakes on the debugger output, one line each, as
// "Zelvo[Validate] ...". It never changes a result, and with the switch off it
// asks the host nothing more than it otherwise would.
#pragma once

struct IPropertySet;

// Read at every call, so a host may switch it while it runs.
bool ValidationEnabled();

// A "Zelvo[Validate] " line; at most 1023 characters are sent.
void LogValidation(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "card hand 926" for a component with a property table, else "component N".
const char* ValidationComponentName(int componentId, char* buffer, int size);

// Reports every property of the component's table that the set holds with a type
// other than the one the component reads (and so ignores).
void ValidatePropertyTypes(int componentId, IPropertySet* set);

// Reports an image the host could not load, by name.
void ValidateImageLoad(int componentId, const char* name, int loadResult);
