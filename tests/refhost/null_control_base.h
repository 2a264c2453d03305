// A control base that does nothing and holds nothing: a test's own control
// bases derive from it and answer only the calls they are about.
#pragma once

#include "zelvo/control_base.h"

namespace zelvo_test {

// Answers the calls of a control base with fixed values and no effect: notifications are ignored
// and queries give null, zero or false, apart from the two noted below. Since no state is kept,
// calls may come in any order and a setter never changes what a getter returns. Code driven with
// it must cope with a null container, tracker, layer and peer window.
class CNullControlBase : public IControlBase {
 public:
  void SetOwner(IVisualControl*, IPeerWindow*, int) override {}
  void SetContainer(IElementContainer*, IUpdateTracker*) override {}
  IElementContainer* GetContainer() override { return nullptr; }
  IUpdateTracker* GetTracker() override { return nullptr; }
  int HitTestElements(int, int) override { return 0; }
  int HandleMessage(IPropertySet*) override { return 0; }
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
  // Hands back the caller's pointer without writing through it, so the rectangle keeps whatever it
  // held before the call.
  RECT* GetClipRect(RECT* out) override { return out; }
  void OnRectChanged(const RECT*, const RECT*) override {}
  int ReservedQuery23() override { return 0; }
  // The buffer is left untouched, without even a terminator, so it must not be read after false.
  bool GetStringSlot(int, char*, unsigned) override { return false; }
  ILayer* GetLayer() override { return nullptr; }
  // The other int queries answer 0; here -1 stays distinct from a real value of 0.
  int GetPercent() override { return -1; }
  IPeerWindow* GetPeerWindow() override { return nullptr; }
  int GetPeerData() override { return 0; }
  int GetAuxValue() override { return 0; }
  bool HasCapture() override { return false; }
  bool HasFocus() override { return false; }
  void SetElementsAlpha(unsigned char) override {}
  void SetElementsParentVisible(int, int) override {}
  int ReservedQuery34() override { return 0; }
};

}  // namespace zelvo_test
