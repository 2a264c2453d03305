// The item list text a host hands to a slot grid, read entry by entry.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "controls/slot_grid_items.h"

namespace {

// Feeds item list texts to ParseSlotItemList and compares what comes out with the expected
// entries. Parse collects the entries the visitor is handed, in order, into a vector of Item, and
// the tests compare that vector as a whole. The cases cover how delimiters split the text, how
// numbers saturate, and the lengths at which a name, a slot or the whole text is cut off. Item is
// printable and comparable so that gtest can show a mismatch.
struct Item {
  int slot;
  std::string name;
  int value;
  bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Item& item) {
  return os << "{" << item.slot << ", \"" << item.name << "\", " << item.value << "}";
}

// The visitor is a captureless lambda, so the vector travels through the context pointer and is
// cast back inside. Each test that uses this also checks that the returned count equals the number
// of visits.
std::vector<Item> Parse(std::string_view text) {
  std::vector<Item> items;
  const int count = ParseSlotItemList(
      text,
      [](void* context, const CSlotItemEntry& entry) {
        static_cast<std::vector<Item>*>(context)->push_back(
            {entry.nSlot, entry.szName, entry.nValue});
      },
      &items);
  EXPECT_EQ(count, static_cast<int>(items.size()));
  return items;
}

struct ListCase {
  const char* text;
  std::vector<Item> items;
};

std::ostream& operator<<(std::ostream& os, const ListCase& c) { return os << '"' << c.text << '"'; }

class SlotItemListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(SlotItemListTest, EntriesReadAsTheTokenizerSplitsThem) {
  EXPECT_EQ(Parse(GetParam().text), GetParam().items);
}

// In "0,,10;1,b,2;" the slot ends at the first comma, the second comma is skipped, and the name
// runs to the next comma as "10;1". The value is then "b,2", which reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, SlotItemListTest,
    ::testing::Values(ListCase{"0,a,10;1,b,20;", {{0, "a", 10}, {1, "b", 20}}},
                      ListCase{"0,a,10;1,b,20", {{0, "a", 10}, {1, "b", 20}}},
                      ListCase{" 3 , sword.png , -7 ;", {{3, " sword.png ", -7}}}, ListCase{"", {}},
                      ListCase{";;;", {}},
                      // An entry without its value ends the list.
                      ListCase{"0,a,10;5,b", {{0, "a", 10}}}, ListCase{"0,a", {}},
                      ListCase{"7", {}},
                      // Slot -1 and other odd slots are the grid's to refuse.
                      ListCase{"-1,x,1;-9,y,2;", {{-1, "x", 1}, {-9, "y", 2}}},
                      // Runs of a delimiter are skipped as strtok skips them, so an empty
                      // name takes the value's place.
                      ListCase{"0,,10;1,b,2;", {{0, "10;1", 0}}}, ListCase{"x,a,y;", {{0, "a", 0}}},
                      ListCase{"99999999999,a,-99999999999;", {{INT_MAX, "a", INT_MIN}}},
                      ListCase{"2,a;b,3;", {{2, "a;b", 3}}}));

TEST(SlotItemList, ANameOf260CharactersOrMoreIsReadAsEmpty) {
  const std::string fits(259, 'n');
  const std::string tooLong(260, 'n');
  EXPECT_EQ(Parse("1," + fits + ",2;"), (std::vector<Item>{{1, fits, 2}}));
  EXPECT_EQ(Parse("1," + tooLong + ",2;4,b,5;"), (std::vector<Item>{{1, "", 2}, {4, "b", 5}}));
}

TEST(SlotItemList, ASlotOf128CharactersOrMoreAfterTrimmingReadsAsZero) {
  EXPECT_EQ(Parse("  " + std::string(127, '7').substr(0, 126) + "8  ,a,1;")[0].slot, INT_MAX);
  // 127 zeros and the 5 make 128 characters, one too many; the next line has 127 and still reads
  // as 5.
  EXPECT_EQ(Parse(std::string(127, '0') + "5,a,1;")[0].slot, 0);
  EXPECT_EQ(Parse(std::string(126, '0') + "5,a,1;")[0].slot, 5);
}

TEST(SlotItemList, ReadingStopsAtTheFirstNulAndAfter1023Characters) {
  // The explicit length 13 keeps the text after the NUL in the view; without it the view itself
  // would end there.
  EXPECT_EQ(Parse(std::string_view("0,a,1;\0"
                                   "1,b,2;",
                                   13)),
            (std::vector<Item>{{0, "a", 1}}));
  // The value's last digit is character 1024.
  std::string text = "0,a,1;1," + std::string(1024 - 8 - 3, 'n') + ",42";
  // The text is 8 characters, 1013 of name and 3 for ",42". Cut after 1023 it ends in ",4".
  ASSERT_EQ(text.size(), 1024u);
  EXPECT_EQ(Parse(text).back().value, 4);
}

TEST(SlotItemList, WithoutAVisitorTheEntriesAreStillCounted) {
  EXPECT_EQ(ParseSlotItemList("0,a,1;1,b,2;", nullptr, nullptr), 2);
}

}  // namespace
