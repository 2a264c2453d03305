// Component 1120: an integer right-aligned in digit pictures from one host image,
// the element as wide as its digit positions. The image's frame count decides
// whether it can show signs.
#pragma once

#include "zelvo/number_display.h"
#include "elements/visual_element.h"
#include "frame/component_base.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/image.h"
#include "host/zelvo_ptr.h"

class CNumberDisplay final : public TVisualElement<CNumberDisplay, INumberDisplay>,
                             public TComponentBase<CNumberDisplay>,
                             public CVisualElementData {
 public:
  static constexpr int kComponentId = ID_NUMBER_DISPLAY;

  CNumberDisplay() : CVisualElementData(kComponentId) {}

  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void SetValue(int value) override {
    m_nValue = value;
    UpdateSize();
  }
  void ApplyProperties(IPropertySet* set) override;
  void Uninitialise() override {}

 private:
  void LoadDigitImage(const char* name);
  void UpdateSize();

  TZelvoPtr<IImage, ID_IMAGE> m_pDigits;
  int m_bLeadingZeros = 0;
  int m_nDigits = NUMBER_DIGITS_AUTOMATIC;
  int m_nSpacing = 0;
  int m_nValue = 0;
  int m_nMode = NUMBER_MODE_NONE;
  int m_nWidth = 0;
  int m_nHeight = 0;
};
