// The two debugger-output sinks: exact text, and where long messages are cut.
#include "frame/diagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debug_capture.h"

namespace {

using zelvo_test::DebugCapture;

// The arguments cover a negative %d and an unsigned %u. Neither sink adds a line end: the first
// text has none and arrives without one.
TEST(Diagnostics, BothSinksSendTheFormattedTextAsOneMessage) {
  DebugCapture capture;
  LogFrameError("Zelvo[Error]: ComponentID=%d CreatorID=%u", -5, 7u);
  LogHostError("[Zelvo_Error] CreateComponent(ComponentId=%u) return null.\n", 361u);
  EXPECT_EQ(
      capture.Messages(),
      (std::vector<std::string>{"Zelvo[Error]: ComponentID=-5 CreatorID=7",
                                "[Zelvo_Error] CreateComponent(ComponentId=361) return null.\n"}));
}

TEST(Diagnostics, LongMessagesAreCutButStillSent) {
  struct Case {
    const char* name;
    void (*log)(const char*, ...);
    size_t kept;
  };
  // Of 2000 characters the frame sink keeps 1023 and the host sink 1022. The rest is dropped, not
  // sent as a second message, hence the count of exactly one.
  const Case cases[] = {{"frame", &LogFrameError, 1023}, {"host", &LogHostError, 1022}};
  const std::string message(2000, 'm');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each sink keeps the previous sink's message out of the count.
    DebugCapture capture;
    c.log("%s", message.c_str());
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0], message.substr(0, c.kept));
  }
}

TEST(Diagnostics, MessagesThatFitAreNotCut) {
  DebugCapture capture;
  const std::string frame(1023, 'f');
  const std::string host(1022, 'h');
  LogFrameError("%s", frame.c_str());
  LogHostError("%s", host.c_str());
  EXPECT_EQ(capture.Messages(), (std::vector<std::string>{frame, host}));
}

TEST(Diagnostics, EachSinkCutsAtItsOwnLimit) {
  struct Sink {
    const char* name;
    void (*log)(const char*, ...);
    size_t kept;
  };
  const Sink sinks[] = {{"frame", &LogFrameError, 1023}, {"host", &LogHostError, 1022}};
  for (const Sink& sink : sinks) {
    // Tries lengths from one below the limit to two above it, so 1022 to 1025 for the frame sink
    // and 1021 to 1024 for the host sink.
    for (size_t length : {sink.kept - 1, sink.kept, sink.kept + 1, sink.kept + 2}) {
      SCOPED_TRACE(std::string(sink.name) + " " + std::to_string(length));
      std::string message;
      // Cycling through the alphabet makes a shifted or wrongly placed cut visible, which a run of
      // one letter would hide.
      for (size_t i = 0; i < length; ++i) message += static_cast<char>('a' + i % 26);
      DebugCapture capture;
      sink.log("%s", message.c_str());
      EXPECT_EQ(capture.Messages(),
                (std::vector<std::string>{message.substr(0, std::min(length, sink.kept))}));
    }
  }
}

// Line breaks are neither added, removed nor merged, whether they come from the format or from an
// argument.
TEST(Diagnostics, LineBreaksAreSentAsWritten) {
  DebugCapture capture;
  LogFrameError("Zelvo[Error]: a\n%s\n", "b");
  LogHostError("[Zelvo_Error] c\n\n");
  EXPECT_EQ(capture.Messages(),
            (std::vector<std::string>{"Zelvo[Error]: a\nb\n", "[Zelvo_Error] c\n\n"}));
}

}  // namespace
