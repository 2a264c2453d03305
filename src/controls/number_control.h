// Component 1119: a number display (1120, made through the host factory)
// placed inside the control by a horizontal alignment and kept there whenever
// the value, the properties or the control's size change.
#pragma once

#include "controls/companion_control_impl.h"
#include "host/zelvo_ptr.h"
#include "zelvo/component_ids.h"
#include "zelvo/number_control.h"
#include "zelvo/number_display.h"

class CNumberControl final : public TCompanionControlImpl<CNumberControl, INumberControl> {
 public:
  static constexpr int kComponentId = ID_NUMBER_CONTROL;

  void SetValue(int value) override;
  // The layer at (x, y), then the display at its offset from there.
  void Draw(IDrawSurface* surface, int x, int y) override;
  void Uninitialise() override;

  // Where the layout put the display, in the control's coordinates.
  int GetOffsetX() const { return m_nOffsetX; }
  int GetOffsetY() const { return m_nOffsetY; }
  int GetAlign() const { return m_nAlign; }
  INumberDisplay* GetNumberDisplay() const { return m_pNumber.Get(); }

 private:
  friend ControlLayer;

  int HandleMessage(IPropertySet* message);
  int OnSizeHook(const RECT* newRect);
  void OnApplyProperties(IPropertySet* properties);
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip);

  void Layout();
  void InvalidateNumber();

  TZelvoPtr<INumberDisplay, ID_NUMBER_DISPLAY> m_pNumber;
  int m_nOffsetX = 0;
  int m_nOffsetY = 0;
  int m_nAlign = H_ALIGN_RIGHT;
};
