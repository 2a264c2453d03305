// The two debugger-output sinks: exact text, and where long messages are cut.
#include "frame/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug_capture.h"

namespace {

using zelvo_test::DebugCapture;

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
  const Case cases[] = {{"frame", &LogFrameError, 1023}, {"host", &LogHostError, 1022}};
  const std::string message(2000, 'm');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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

}  // namespace
