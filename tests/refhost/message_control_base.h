// A control base that only listens: it writes down every message the world's
// mouse hands it and answers what the test chose, and may run a step of the
// test's own from inside the hook (take the capture, destroy an element).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "null_control_base.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

struct DeliveredMessage {
  std::string to;
  int code;
  unsigned held;   // entry 1
  unsigned point;  // entry 2, as it came
  int x, y;        // entry 2, sign-extended
};

class CMessageControlBase final : public CNullControlBase {
 public:
  CMessageControlBase(const char* name, std::vector<DeliveredMessage>* log)
      : m_name(name), m_log(log) {}

  int answer = 0;
  // Runs inside HandleMessage, after the message is written down.
  std::function<void(int code)> onMessage;

  int HandleMessage(IPropertySet* message) override {
    const unsigned point = message->GetUInt(PID_MESSAGE_PARAM2, 0);
    const int code = message->GetInt(PID_MESSAGE_CODE, -1);
    m_log->push_back(DeliveredMessage{m_name, code, message->GetUInt(PID_MESSAGE_PARAM1, 0), point,
                                      static_cast<short>(point & 0xFFFF),
                                      static_cast<short>(point >> 16)});
    if (onMessage) onMessage(code);
    return answer;
  }

  // The world must not ask: every element's own hit test answers 0.
  int HitTestElements(int, int) override { return 0; }

 private:
  std::string m_name;
  std::vector<DeliveredMessage>* m_log;
};

}  // namespace zelvo_test
