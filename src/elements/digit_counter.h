// Component 839: the value's lowest digits, right-aligned in a fixed number of
// positions. Its holder sets everything through operations and repaints after.
#pragma once

#include "zelvo/digit_counter.h"
#include "elements/visual_element.h"
#include "frame/component_base.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/image.h"
#include "host/zelvo_ptr.h"

// Holds a number's value, placement and spacing, from which DrawClipped works out the digit frames
// on each call. The setters only store: none tells the owner or recomputes the visible rectangle,
// so after SetSize the new bounds reach Draw only through another SetClipRect. SetImage loads into
// the image object already held, whose frames 0 to 9 are the digits.
class CDigitCounter final : public TVisualElement<CDigitCounter, IDigitCounter>,
                            public TComponentBase<CDigitCounter>,
                            public CVisualElementData {
 public:
  static constexpr int kComponentId = ID_DIGIT_COUNTER;

  CDigitCounter() : CVisualElementData(kComponentId) {}

  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void SetValue(int value) override { m_nValue = value; }
  void SetPosition(int x, int y) override {
    m_nX = x;
    m_nY = y;
  }
  int SetImage(const char* name) override;
  void SetDigitCount(int count) override { m_nDigits = count; }
  void SetSpacing(int pixels) override { m_nSpacing = pixels; }
  void SetLeadingZeros(int flag) override { m_bLeadingZeros = flag; }
  void SetSize(int width, int height) override {
    m_nWidth = width;
    m_nHeight = height;
  }
  void Uninitialise() override;

 private:
  TZelvoPtr<IImage, ID_IMAGE> m_pDigits;
  int m_bLeadingZeros = 1;
  // With these defaults the value 45 fills both positions; 123 would show only 23.
  int m_nDigits = 2;
  int m_nSpacing = 5;
  int m_nX = 8;
  int m_nY = 8;
  int m_nValue = 45;
  int m_nWidth = 0;
  int m_nHeight = 0;
};
