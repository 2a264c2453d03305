#include "elements/digit_counter.h"

#include <cmath>

#include "elements/element_tail.h"
#include "elements/wrapping.h"
#include "frame/component_registration.h"
#include "frame/validation.h"

namespace {

// Positions further left than this can only hold leading zeros of a 32-bit
// value; they keep their place but are not drawn, so an absurd count cannot
// keep the host busy for billions of draws.
constexpr int kMaxDrawnPositions = 1000;

// The digit at `power` places from the right; out of 0..9 for negative values.
int DigitAt(int value, int power) {
  double quotient = std::trunc(static_cast<double>(value) / std::pow(10.0, power));
  return static_cast<int>(std::fmod(quotient, 10.0));
}

}  // namespace

int CDigitCounter::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (!IsVisible() || surface == nullptr) return 0;
  // Without its image the counter has nothing to draw.
  IImage* image = m_pDigits.Get();
  if (image == nullptr) return 0;
  int result = 0;
  int first = m_nDigits > kMaxDrawnPositions ? m_nDigits - kMaxDrawnPositions : 0;
  int px = WrapAdd(m_nX, WrapMul(first, WrapAdd(image->GetWidth(), m_nSpacing)));
  for (int i = first; i < m_nDigits; ++i) {
    int digit = DigitAt(m_nValue, m_nDigits - i - 1);
    if (digit < 0 || digit > 9) continue;
    image->SelectFrame(digit);
    if (m_bLeadingZeros || digit != 0 || i == m_nDigits - 1) {
      int left = WrapAdd(x, px);
      int top = WrapAdd(y, m_nY);
      RECT rect = {left, top, WrapAdd(left, image->GetWidth()), WrapAdd(top, image->GetHeight())};
      RECT clipped = {};
      if (clip != nullptr) IntersectRect(&clipped, &rect, clip);
      result = image->DrawClipped(surface, left, top, &clipped);
    }
    px = WrapAdd(px, WrapAdd(image->GetWidth(), m_nSpacing));
  }
  return result;
}

int CDigitCounter::SetImage(const char* name) {
  if (!m_pDigits) return 0;
  int result = m_pDigits->Load(name);
  ValidateImageLoad(kComponentId, name, result);
  return result;
}

void CDigitCounter::Uninitialise() { UninitialiseUnderGuard(*this, m_bInitialised); }

ZELVO_REGISTER_COMPONENT(CDigitCounter, 839, ZELVO_INIT_REGISTER_839)
