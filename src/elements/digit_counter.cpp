#include "elements/digit_counter.h"

#include <iterator>

#include "elements/element_tail.h"
#include "frame/rect_math.h"
#include "elements/wrapping.h"
#include "frame/component_registration.h"
#include "frame/validation.h"

namespace {

// Positions further left than this can only hold leading zeros of a 32-bit
// value; they keep their place but are not drawn, so an absurd count cannot
// keep the host busy for billions of draws.
constexpr int kMaxDrawnPositions = 1000;

constexpr int kPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                100000, 1000000, 10000000, 100000000, 1000000000};

// The digit at `power` places from the right; out of 0..9 for negative values.
// A 32-bit value has none from ten places on.
int DigitAt(int value, int power) {
  if (power < 0 || power >= static_cast<int>(std::size(kPowersOfTen))) return 0;
  return value / kPowersOfTen[power] % 10;
}

}  // namespace

int CDigitCounter::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (!Shown() || surface == nullptr) return 0;
  // Without its image the counter has nothing to draw.
  IImage* image = m_pDigits.Get();
  if (image == nullptr) return 0;
  // The size is asked after each frame is selected: an image's frames need not
  // all be the same size.
  const int top = WrapAdd(y, m_nY);
  // The host draws; it does not change the counter while it draws itself.
  const int value = m_nValue;
  const int digits = m_nDigits;
  const int spacing = m_nSpacing;
  const bool leadingZeros = m_bLeadingZeros != 0;
  int result = 0;
  int first = digits > kMaxDrawnPositions ? digits - kMaxDrawnPositions : 0;
  int px = WrapAdd(m_nX, WrapMul(first, WrapAdd(image->GetWidth(), spacing)));
  for (int i = first; i < digits; ++i) {
    int digit = DigitAt(value, digits - i - 1);
    if (digit < 0 || digit > 9) continue;
    image->SelectFrame(digit);
    if (leadingZeros || digit != 0 || i == digits - 1) {
      int left = WrapAdd(x, px);
      RECT part = {left, top, WrapAdd(left, image->GetWidth()), WrapAdd(top, image->GetHeight())};
      if (clip != nullptr)
        IntersectRects(&part, part, *clip);
      else
        part = RECT{0, 0, 0, 0};
      result = image->DrawClipped(surface, left, top, &part);
    }
    px = WrapAdd(px, WrapAdd(image->GetWidth(), spacing));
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
