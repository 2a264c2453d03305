// Component 925's binary layout: the slots of its own operations, and its three
// interfaces one pointer apart where the host finds them.
#include <gtest/gtest.h>

#include "card_hand_control_fixture.h"
#include "frame/property_table.h"
#include "slot_of.h"

namespace zelvo_test {
namespace {

// The indexes are what callers compiled against the interface use. Slots 39 to 45 are checked
// without a gap, so a virtual function added, dropped or moved among them fails here; 5 and 14 pin
// the part before.
TEST(CardHandControlSlots, TheOwnOperationsFollowTheControlOperations) {
  EXPECT_SLOT(ICardHandControl, Create, 5);
  EXPECT_SLOT(ICardHandControl, Draw, 14);
  EXPECT_SLOT(ICardHandControl, PostNotify, 39);
  EXPECT_SLOT(ICardHandControl, GetHandOffset, 40);
  EXPECT_SLOT(ICardHandControl, SetHandAlign, 41);
  EXPECT_SLOT(ICardHandControl, SetHandAnchor, 42);
  EXPECT_SLOT(ICardHandControl, SetBandColor, 43);
  EXPECT_SLOT(ICardHandControl, Uninitialise, 44);
  EXPECT_SLOT(ICardHandControl, GetConfigPath, 45);
}

// The alias gives these tests a suite name of their own over the same fixture.
typedef CardHandControlTest CardHandControlLayoutTest;

TEST_F(CardHandControlLayoutTest, TheCardListAndListenerInterfacesFollowTheMainOne) {
  ICardHandControl* control = NewControl();
  ASSERT_NE(control, nullptr);
  CCardHandControl& object = Object(control);
  EXPECT_EQ(static_cast<void*>(ComponentFromInterface(control)), static_cast<void*>(control));
  EXPECT_EQ(control->GetComponentID(), 925);
  EXPECT_EQ(CardHandOf(control), static_cast<ICardHand*>(&object));
  EXPECT_EQ(EventSourceOf(control), static_cast<IEventSource*>(&object));
  // Third of the three interfaces, so two pointers in: 16 bytes with 8-byte pointers, 8 with
  // 4-byte ones.
  EXPECT_EQ(reinterpret_cast<char*>(EventSourceOf(control)) - reinterpret_cast<char*>(control),
            2 * static_cast<int>(sizeof(void*)));
  const ComponentTable* table = FindComponentTable(925);
  ASSERT_NE(table, nullptr);
  // The table's offsets have to agree with the object itself, measured here as byte distances from
  // the main interface.
  EXPECT_EQ(table->dataInterfaceOffset,
            reinterpret_cast<char*>(CardHandOf(control)) - reinterpret_cast<char*>(control));
  EXPECT_EQ(table->eventSourceOffset,
            reinterpret_cast<char*>(EventSourceOf(control)) - reinterpret_cast<char*>(control));
  EXPECT_EQ(CardHandOf(nullptr), nullptr);
}

}  // namespace
}  // namespace zelvo_test
