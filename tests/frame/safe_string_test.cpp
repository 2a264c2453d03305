// Bounded copy, append and format: results, and what the destination holds after.
#include "frame/safe_string.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>

namespace {

// Fills the bytes around the text, so the buffer has known content before a call.
constexpr char kFill = '#';

// A destination of `size` bytes inside a larger buffer, starting as `initial`;
// the bytes around it must come out as they went in.
struct Destination {
  // A negative size counts as 0 here, so guardsIntact then treats the whole buffer as forbidden
  // ground. The tests still pass the original size to the function.
  explicit Destination(const char* initial, int size) : size(size < 0 ? 0 : size) {
    std::memset(bytes, kFill, sizeof bytes);
    std::memcpy(bytes + kGuard, initial, std::strlen(initial) + 1);
    // Taken after `initial` is written, because that text may be longer than `size`: "old" needs 4
    // bytes even when the size is 1.
    std::memcpy(before, bytes, sizeof bytes);
  }
  char* get() { return bytes + kGuard; }
  std::string text() const { return bytes + kGuard; }
  bool guardsIntact() const {
    for (size_t i = 0; i < sizeof bytes; ++i) {
      // With size 4 only the bytes 8 to 11 may change; any other byte must match the snapshot.
      bool inside = i >= kGuard && i < kGuard + static_cast<size_t>(size);
      if (!inside && bytes[i] != before[i]) return false;
    }
    return true;
  }

  // Leaves 8 bytes in front of the destination to catch writes before it, and 88 for the text and
  // what follows.
  static constexpr size_t kGuard = 8;
  char bytes[96];
  char before[96];
  int size;
};

// Shared by the copy and append tests; expectedText is what the destination must hold afterwards,
// even when the call fails.
struct CopyCase {
  const char* name;
  const char* initial;
  int size;
  const char* src;
  int expectedResult;
  const char* expectedText;
};

// GoogleTest finds this overload and prints the name of the case instead of its raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class SafeStrcpyTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SafeStrcpyTest, CopiesOnlyWhatFits) {
  const CopyCase& c = GetParam();
  Destination dst(c.initial, c.size);
  EXPECT_EQ(SafeStrcpy(dst.get(), c.size, c.src), c.expectedResult);
  EXPECT_EQ(dst.text(), c.expectedText);
  EXPECT_TRUE(dst.guardsIntact());
}

// "abc" needs 4 bytes with its terminator, so size 4 succeeds and size 3 gives 34, a range error.
// A negative size or null source gives 22, an invalid argument. On both errors the old text stays.
INSTANTIATE_TEST_SUITE_P(Cases, SafeStrcpyTest,
                         ::testing::Values(CopyCase{"fits exactly", "old", 4, "abc", 0, "abc"},
                                           CopyCase{"one short", "old", 3, "abc", 34, "old"},
                                           CopyCase{"empty source", "old", 1, "", 0, ""},
                                           CopyCase{"zero size", "old", 0, "abc", 34, "old"},
                                           CopyCase{"negative size", "old", -1, "abc", 22, "old"},
                                           CopyCase{"null source", "old", 8, nullptr, 22, "old"}));

class SafeStrcatTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(SafeStrcatTest, AppendsOnlyWhatFits) {
  const CopyCase& c = GetParam();
  Destination dst(c.initial, c.size);
  EXPECT_EQ(SafeStrcat(dst.get(), c.size, c.src), c.expectedResult);
  EXPECT_EQ(dst.text(), c.expectedText);
}

// Old text, new text and terminator must fit together: "ab" and "cd" take exactly 5 bytes, "ab"
// and "cde" would need 6 and leave "ab" as it was.
INSTANTIATE_TEST_SUITE_P(Cases, SafeStrcatTest,
                         ::testing::Values(CopyCase{"fits exactly", "ab", 5, "cd", 0, "abcd"},
                                           CopyCase{"one short", "ab", 5, "cde", 34, "ab"},
                                           CopyCase{"onto empty", "", 4, "xyz", 0, "xyz"},
                                           CopyCase{"empty source", "ab", 3, "", 0, "ab"},
                                           CopyCase{"zero size", "ab", 0, "c", 34, "ab"},
                                           CopyCase{"negative size", "ab", -4, "c", 22, "ab"},
                                           CopyCase{"null source", "ab", 5, nullptr, 22, "ab"}));

TEST(SafeStrcat, ADestinationWithoutTerminatorInsideItsSizeTakesNothing) {
  char dst[8];
  std::memset(dst, 'x', sizeof dst);
  // The end of the old text may be searched for only within the 4 bytes given. None is found
  // there, so the result is the range error, though the array is larger.
  EXPECT_EQ(SafeStrcat(dst, 4, "a"), 34);
  // Compared with an explicit length, because the array holds no terminator.
  EXPECT_EQ(std::string(dst, sizeof dst), std::string(8, 'x'));
}

TEST(SafeStringNullDestination, ReportsInvalidOrRangeByTheSize) {
  // With a null destination the size decides: 4 makes it an invalid argument, 0 a range error,
  // just as with a real destination.
  EXPECT_EQ(SafeStrcpy(nullptr, 4, "a"), 22);
  EXPECT_EQ(SafeStrcpy(nullptr, 0, "a"), 34);
  EXPECT_EQ(SafeStrcat(nullptr, 4, "a"), 22);
  EXPECT_EQ(SafeStrcat(nullptr, 0, "a"), 34);
  EXPECT_EQ(SafeStrncpy(nullptr, 4, "a", 1), 22);
}

struct NCopyCase {
  const char* name;
  int size;
  const char* src;
  int n;
  int expectedResult;
  const char* expectedText;
};

void PrintTo(const NCopyCase& c, std::ostream* os) { *os << c.name; }

class SafeStrncpyTest : public ::testing::TestWithParam<NCopyCase> {};

TEST_P(SafeStrncpyTest, CopiesThePrefixOrEmptiesTheDestination) {
  const NCopyCase& c = GetParam();
  Destination dst("old", c.size);
  EXPECT_EQ(SafeStrncpy(dst.get(), c.size, c.src, c.n), c.expectedResult);
  EXPECT_EQ(dst.text(), c.expectedText);
  EXPECT_TRUE(dst.guardsIntact());
}

// Unlike SafeStrcpy, a prefix that does not fit empties the destination and returns 22: 4
// characters and a terminator need 5 bytes, and there are 4. A count or size of zero, a negative
// count or a null source also gives 22 but keeps the old text.
INSTANTIATE_TEST_SUITE_P(Cases, SafeStrncpyTest,
                         ::testing::Values(NCopyCase{"prefix fits", 4, "abcdef", 3, 0, "abc"},
                                           NCopyCase{"prefix too long", 4, "abcdef", 4, 22, ""},
                                           NCopyCase{"whole source", 8, "abc", 3, 0, "abc"},
                                           // A source shorter than n stops the copy at its end.
                                           NCopyCase{"source shorter than n", 8, "ab", 5, 0, "ab"},
                                           NCopyCase{"zero count", 8, "abc", 0, 22, "old"},
                                           NCopyCase{"negative count", 8, "abc", -1, 22, "old"},
                                           NCopyCase{"zero size", 0, "abc", 1, 22, "old"},
                                           NCopyCase{"null source", 8, nullptr, 1, 22, "old"}));

// SafeVsnprintf takes a va_list, which only a variadic function can build, so the tests reach it
// through this wrapper.
int CallVsnprintf(char* buffer, int size, int count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  int result = SafeVsnprintf(buffer, size, count, format, args);
  va_end(args);
  return result;
}

// `size` is the whole destination with its terminator, `count` the most characters to write; a
// count of -1 means as many as the buffer holds.
struct FormatCase {
  const char* name;
  int size;
  int count;
  int expectedResult;
  const char* expectedText;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class SafeFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Formatting "value 12345" (11 characters).
TEST_P(SafeFormatTest, FormatsUpToTheLimitAndTerminatesThere) {
  const FormatCase& c = GetParam();
  // Runs the same case through both functions, which must agree in result and text.
  for (bool variadic : {false, true}) {
    if (variadic && c.count == -1) continue;  // SafeSprintf has no "whole buffer" count
    SCOPED_TRACE(variadic ? "SafeSprintf" : "SafeVsnprintf");
    Destination dst("old", c.size);
    int result = variadic ? SafeSprintf(dst.get(), c.size, c.count, "value %d", 12345)
                          : CallVsnprintf(dst.get(), c.size, c.count, "value %d", 12345);
    EXPECT_EQ(result, c.expectedResult);
    EXPECT_EQ(dst.text(), c.expectedText);
    EXPECT_TRUE(dst.guardsIntact());
  }
}

// A cut result returns -1 but still ends in a terminator: size 8 leaves room for 7 characters,
// "value 1", and count 20 in 6 bytes for 5, "value". Count 11 is exactly the length, so nothing is
// cut and the result is 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeFormatTest,
    ::testing::Values(FormatCase{"whole buffer", 32, -1, 11, "value 12345"},
                      FormatCase{"whole buffer cut", 8, -1, -1, "value 1"},
                      FormatCase{"count limits", 32, 5, -1, "value"},
                      FormatCase{"count exactly the length", 32, 11, 11, "value 12345"},
                      FormatCase{"count beyond the buffer", 6, 20, -1, "value"},
                      FormatCase{"one byte buffer", 1, 1, -1, ""}));

TEST(SafeFormat, RejectsBadArgumentsWithoutWriting) {
  struct Case {
    const char* name;
    bool nullBuffer;
    int size;
    int count;
    bool nullFormat;
  };
  const Case cases[] = {{"null buffer", true, 8, 4, false},
                        {"zero size", false, 0, 4, false},
                        {"zero count", false, 8, 0, false},
                        {"count -2", false, 8, -2, false},
                        {"null format", false, 8, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The real buffer has 8 bytes in all these cases; only the size and count passed to the
    // functions vary.
    Destination dst("old", 8);
    char* buffer = c.nullBuffer ? nullptr : dst.get();
    const char* format = c.nullFormat ? nullptr : "x";
    EXPECT_EQ(CallVsnprintf(buffer, c.size, c.count, format), -1);
    if (c.count != -1) {
      EXPECT_EQ(SafeSprintf(buffer, c.size, c.count, format, 0), -1);
    }
    // Rejected arguments must leave the old text, whereas a cut result replaces it.
    EXPECT_EQ(dst.text(), "old");
  }
  char buffer[8] = "old";
  // The same count of -1 that SafeVsnprintf takes as the whole buffer is an error here.
  EXPECT_EQ(SafeSprintf(buffer, 8, -1, "x"), -1) << "SafeSprintf takes no -1 count";
  EXPECT_STREQ(buffer, "old");
}

TEST(SafeFormat, ANullArgumentListIsRejected) {
  char buffer[8] = "old";
  // Size, count and format are valid, so the null argument list is the one reason for the -1.
  EXPECT_EQ(SafeVsnprintf(buffer, 8, -1, "x", nullptr), -1);
  EXPECT_STREQ(buffer, "old");
}

TEST(SafeStringTable, HoldsTheFourHelpersInOrder) {
  // Compares function addresses, so a call through the table reaches the same functions that the
  // tests above exercise.
  EXPECT_EQ(g_safeString.pfnVsnprintf, &SafeVsnprintf);
  EXPECT_EQ(g_safeString.pfnStrcat, &SafeStrcat);
  EXPECT_EQ(g_safeString.pfnStrncpy, &SafeStrncpy);
  EXPECT_EQ(g_safeString.pfnStrcpy, &SafeStrcpy);
}

}  // namespace
