// What a component's owned-object table deletes, and when: replaced map entries
// at once, the map at ClearMap, everything left at the table's end, and nothing
// it has handed back or been given twice.
#include "frame/owned_object_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvo_test {
namespace {

// Notes write their name into a vector when they are deleted, so a test reads deletions and their
// order straight from it. The tests fill a table with Put and Keep, then check the vector while
// the table lives or after an inner scope has ended it. The vector must outlive the notes, which
// holds because it is a fixture member and the tables are locals of the test bodies. A second
// class queries its table from its own destructor, to show what ClearMap lets it see.
class COwnedNote : public COwnedObject {
 public:
  COwnedNote(std::vector<std::string>* deleted, std::string name)
      : m_pDeleted(deleted), m_name(std::move(name)) {}
  ~COwnedNote() override { m_pDeleted->push_back(m_name); }

 private:
  std::vector<std::string>* m_pDeleted;
  std::string m_name;
};

// Looks into its table while it is deleted, as an owned object that reaches
// back to its component may.
class CLookingBack : public COwnedObject {
 public:
  CLookingBack(COwnedObjectTable* table, std::vector<std::string>* seen)
      : m_pTable(table), m_pSeen(seen) {}
  ~CLookingBack() override {
    // Key 2 belongs to another entry of the same map, so the answer tells whether siblings can
    // still be reached during the deletion.
    m_pSeen->push_back("map " + std::to_string(m_pTable->MapSize()) + ", found " +
                       (m_pTable->Find(2) != nullptr ? "2" : "nothing"));
  }

 private:
  COwnedObjectTable* m_pTable;
  std::vector<std::string>* m_pSeen;
};

class OwnedObjectTableTest : public ::testing::Test {
 protected:
  COwnedObject* Note(const char* name) { return new COwnedNote(&deleted, name); }
  std::vector<std::string> deleted;
};

TEST_F(OwnedObjectTableTest, PutUnderATakenKeyDeletesTheEarlierObjectAtOnce) {
  COwnedObjectTable table;
  COwnedObject* second = Note("second");
  table.Put(1, Note("first"));
  table.Put(1, second);
  EXPECT_EQ(deleted, std::vector<std::string>{"first"});
  EXPECT_EQ(table.Find(1), second);
  EXPECT_EQ(table.MapSize(), 1u);
}

TEST_F(OwnedObjectTableTest, PuttingTheSameObjectAgainKeepsIt) {
  {
    COwnedObjectTable table;
    COwnedObject* object = Note("once");
    table.Put(4, object);
    // A table that deleted the earlier entry without comparing pointers would destroy the very
    // object it is about to store.
    table.Put(4, object);
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(table.Find(4), object);
  }
  EXPECT_EQ(deleted, std::vector<std::string>{"once"}) << "deleted exactly once, at the end";
}

TEST_F(OwnedObjectTableTest, ADetachedObjectIsTheCallersAndAnUnknownKeyDetachesNothing) {
  COwnedObject* detached = nullptr;
  {
    COwnedObjectTable table;
    table.Put(1, Note("kept"));
    table.Put(2, Note("detached"));
    EXPECT_EQ(table.Detach(3), nullptr);
    detached = table.Detach(2);
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_EQ(table.Detach(2), nullptr) << "only once";
    EXPECT_EQ(table.MapSize(), 1u);
  }
  EXPECT_EQ(deleted, std::vector<std::string>{"kept"});
  // The table has already ended and added only "kept", so this is the one delete the detached
  // object gets.
  delete detached;
  EXPECT_EQ(deleted, (std::vector<std::string>{"kept", "detached"}));
}

TEST_F(OwnedObjectTableTest, ClearMapDeletesInKeyOrderAndLeavesTheListToTheEnd) {
  {
    COwnedObjectTable table;
    table.Keep(Note("list a"));
    // The keys go in as 9, then -3, so the expected order -3, 9 can come from signed key order but
    // not from the order of insertion.
    table.Put(9, Note("map 9"));
    table.Put(-3, Note("map -3"));
    table.Keep(Note("list b"));
    table.ClearMap();
    EXPECT_EQ(deleted, (std::vector<std::string>{"map -3", "map 9"}));
    EXPECT_EQ(table.MapSize(), 0u);
    EXPECT_EQ(table.ListSize(), 2u);
    // Shows that the map takes entries again after a clear, and that the table's end deletes the
    // list before the map.
    table.Put(1, Note("map 1 after the clear"));
  }
  EXPECT_EQ(deleted, (std::vector<std::string>{"map -3", "map 9", "list a", "list b",
                                               "map 1 after the clear"}));
}

TEST_F(OwnedObjectTableTest, AnObjectDeletedByClearMapFindsTheMapAlreadyEmpty) {
  std::vector<std::string> seen;
  COwnedObjectTable table;
  // Key 1 is deleted before key 2, so finding nothing under 2 means the map was emptied before the
  // first deletion, not entry by entry.
  table.Put(1, new CLookingBack(&table, &seen));
  table.Put(2, Note("two"));
  table.ClearMap();
  EXPECT_EQ(seen, std::vector<std::string>{"map 0, found nothing"});
}

TEST_F(OwnedObjectTableTest, NullEntriesAreHeldAndDeleteNothing) {
  {
    COwnedObjectTable table;
    table.Put(1, nullptr);
    table.Keep(nullptr);
    EXPECT_EQ(table.MapSize(), 1u);
    // The replaced entry is null and adds nothing to the vector; the new note is deleted by
    // ClearMap below, which also passes over the null under key 2.
    table.Put(1, Note("over null"));
    table.Put(2, nullptr);
    table.ClearMap();
    table.Put(3, nullptr);
    table.Keep(nullptr);
  }
  EXPECT_EQ(deleted, std::vector<std::string>{"over null"});
}

}  // namespace
}  // namespace zelvo_test
