// What each component reads from the host's property sets and what it sends
// back: one table per component, kept beside the component. The reference page
// is generated from these tables and the validation mode checks property sets
// against them; the components themselves still read their properties in their
// own order.
#pragma once

enum class PropertyType { Int, UInt, Byte, Float, String };

struct PropertyRow {
  int id;
  const char* name;          // the PID_ constant's name
  PropertyType type;         // the type the component reads
  const char* defaultValue;  // what holds while the property has never been set
  const char* format;        // a string's format; null for none
  const char* meaning;       // one line
};

struct EventRow {
  int code;
  const char* name;     // the EVT_ constant's name
  const char* meaning;  // one line, with the properties the event set carries
};

// Rows name their ID and its constant from one token, so the two cannot part.
#define ZELVO_PROPERTY_ID(pid) pid, #pid

struct ComponentTable {
  int componentId;
  const char* name;           // e.g. "card hand"
  const char* header;         // the SDK header that declares its interfaces
  const char* mainInterface;  // e.g. "ICardHandView", at the object's start
  const char* dataInterface;  // e.g. "ICardHand"; null for none
  int dataInterfaceOffset;    // bytes from the object's start; 0 without one
  int componentOffset;        // bytes from the object's start to IComponent
  // The operation through which the properties arrive, e.g.
  // "ICardHandView::ApplyProperties"; null when the component reads none.
  const char* applyOperation;
  // In the order the component reads them; each is read only when the set
  // holds it with the row's type.
  const PropertyRow* properties;
  int propertyCount;
  const EventRow* events;
  int eventCount;
  const char* beforeDrawing;  // what the host must give the component before it draws
  // Controls: the rows every control reads through its control base, before its
  // own; null for an element.
  const PropertyRow* (*commonProperties)(int* count) = nullptr;
  // The component the whole set is handed on to, which reads its own rows from
  // it (they are in its table); 0 for none.
  int handsSetTo = 0;
  // IEventSource where it follows the data interface (the card hand control);
  // 0 where it is the data interface itself or absent.
  int eventSourceOffset = 0;
};

// The tables of every component, in component ID order; count through out.
const ComponentTable* const* AllComponentTables(int* count);
// Null for an ID without a table.
const ComponentTable* FindComponentTable(int componentId);
// Null when the table has no row for id; the component's own rows come first,
// then the common ones.
const PropertyRow* FindPropertyRow(const ComponentTable& table, int id);
// The table's common rows and their count through out; null and 0 for none.
const PropertyRow* CommonPropertyRows(const ComponentTable& table, int* count);
const char* PropertyTypeName(PropertyType type);
