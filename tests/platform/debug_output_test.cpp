// OutputDebugStringA reaches a DebugCapture whole, once per call, on both targets: a
// vectored exception handler under Windows, the platform sink under Linux.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "debug_capture.h"
#include "platform_test_util.h"
#include "zwin/win32.h"

namespace zelvo_test {
namespace {

// The numbered pieces make lost, repeated or swapped parts visible, which a run of one character
// would hide. The final cut to 5000 may fall inside a piece.
std::string LongText() {
  std::string text;
  for (int i = 0; text.size() < 5000; ++i) text += "line " + std::to_string(i) + ";";
  text.resize(5000);
  return text;
}

// Empty and null texts still count as calls and must each arrive as an empty message. The other
// cases guard against splitting at line breaks, cutting at a length limit and changing bytes
// outside plain ASCII.
TEST(DebugOutputTest, EachCallArrivesWhole) {
  // Kept in a named variable because the case table holds only a pointer into it.
  const std::string longText = LongText();
  struct Case {
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {"hello", "hello"},
      {"", ""},
      {nullptr, ""},
      {longText.c_str(), longText},
      {"two\r\nlines\n", "two\r\nlines\n"},
      {"\x01\x7f\xff bytes", "\x01\x7f\xff bytes"},
  };
  DebugCapture capture;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    OutputDebugStringA(c.text);
    expected.push_back(c.expected);
  }
  std::vector<std::string> messages = capture.Messages();
  ASSERT_EQ(expected.size(), messages.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("call " + std::to_string(i));
    EXPECT_EQ(expected[i].size(), messages[i].size());
    EXPECT_EQ(Escaped(expected[i]), Escaped(messages[i]));
  }
}

TEST(DebugOutputTest, TextAndClear) {
  DebugCapture capture;
  OutputDebugStringA("ab");
  OutputDebugStringA("cd");
  EXPECT_EQ("abcd", capture.Text());
  capture.Clear();
  EXPECT_EQ(std::vector<std::string>(), capture.Messages());
  OutputDebugStringA("ef");
  EXPECT_EQ(std::vector<std::string>{"ef"}, capture.Messages());
}

// Each of the 200 texts names its thread and call, so all differ and a lost, doubled or mixed
// message changes the comparison. The order between threads is not fixed, hence the sorting of
// both lists.
TEST(DebugOutputTest, EveryThreadsCallsArriveOnce) {
  constexpr int kThreads = 4;
  constexpr int kCalls = 50;
  DebugCapture capture;
  std::vector<std::thread> threads;
  std::vector<std::string> expected;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kCalls; ++i)
      expected.push_back(std::to_string(t) + ":" + std::to_string(i));
    threads.emplace_back([t] {
      for (int i = 0; i < kCalls; ++i) {
        OutputDebugStringA((std::to_string(t) + ":" + std::to_string(i)).c_str());
      }
    });
  }
  // Joined before the messages are read, so every call has been made by then.
  for (std::thread& thread : threads) thread.join();
  std::vector<std::string> messages = capture.Messages();
  std::sort(messages.begin(), messages.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, messages);
}

// Captures nest: the inner one takes "two" alone, and once it is destroyed the outer one receives
// again without having seen it.
TEST(DebugOutputTest, InnermostCaptureReceivesWhileItLives) {
  DebugCapture outer;
  OutputDebugStringA("one");
  {
    DebugCapture inner;
    OutputDebugStringA("two");
    EXPECT_EQ(std::vector<std::string>{"two"}, inner.Messages());
  }
  OutputDebugStringA("three");
  EXPECT_EQ((std::vector<std::string>{"one", "three"}), outer.Messages());
}

}  // namespace
}  // namespace zelvo_test
