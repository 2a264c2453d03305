// A control base that only listens: it writes down every message the world's
// mouse hands it and answers what the test chose, and may run a step of the
// test's own from inside the hook (take the capture, destroy an element).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zelvo/control_base.h"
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

class CMessageControlBase final : public IControlBase {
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

  void SetOwner(IVisualControl*, IPeerWindow*, int) override {}
  void SetContainer(IElementContainer*, IUpdateTracker*) override {}
  IElementContainer* GetContainer() override { return nullptr; }
  IUpdateTracker* GetTracker() override { return nullptr; }
  // The world must not ask: every element's own hit test answers 0.
  int HitTestElements(int, int) override { return 0; }
  void AttachToContainer(const RECT*) override {}
  void MoveInContainer(const RECT*) override {}
  void FadeTo(int, unsigned) override {}
  void ClearElements() override {}
  int GetElementCount() override { return 0; }
  IVisualElement* GetFirstNormalElement() override { return nullptr; }
  IVisualElement* GetLastNormalElement() override { return nullptr; }
  IVisualElement* GetLastTopElement() override { return nullptr; }
  IVisualElement* GetFirstTopElement() override { return nullptr; }
  const char* GetTooltipText() override { return nullptr; }
  int GetTooltipStyle() override { return 0; }
  int GetTagValue() override { return 0; }
  void SetFloating(int) override {}
  int IsFloating() override { return 0; }
  void UpdateClip() override {}
  RECT* GetClipRect(RECT* out) override { return out; }
  void OnRectChanged(const RECT*, const RECT*) override {}
  int ReservedQuery23() override { return 0; }
  bool GetStringSlot(int, char*, unsigned) override { return false; }
  ILayer* GetLayer() override { return nullptr; }
  int GetPercent() override { return -1; }
  IPeerWindow* GetPeerWindow() override { return nullptr; }
  int GetPeerData() override { return 0; }
  int GetAuxValue() override { return 0; }
  bool HasCapture() override { return false; }
  bool HasFocus() override { return false; }
  void SetElementsAlpha(unsigned char) override {}
  void SetElementsParentVisible(int, int) override {}
  int ReservedQuery34() override { return 0; }

 private:
  std::string m_name;
  std::vector<DeliveredMessage>* m_log;
};

}  // namespace zelvo_test
