/*
 * Holds a number's value, format and image mode, and turns them into frames drawn from one image.
 * ApplyProperties stores what the set carries, loads the image, which decides the mode, and then
 * has UpdateSize derive the size. DrawClipped places frames from that stored width, so a change of
 * value, format or image needs UpdateSize before the next draw.
 */
#include "elements/number_display.h"

#include <algorithm>

#include "elements/number_layout.h"
#include "elements/wrapping.h"
#include "frame/component_registration.h"
#include "frame/rect_math.h"
#include "frame/validation.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kImageNameBufferSize = 260;

// 22 frames are two runs of 11, a sign and then ten digits: -5 draws frame 17, then sign 11. With
// any other count nothing is drawn.
int ModeForFrameCount(int frames) {
  if (frames == 10) return NUMBER_MODE_DIGITS;
  if (frames == 22) return NUMBER_MODE_SIGNED;
  return NUMBER_MODE_NONE;
}

}  // namespace

void CNumberDisplay::ApplyProperties(IPropertySet* set) {
  if (set != nullptr) {
    ValidatePropertyTypes(kComponentId, set);
    // A property the set lacks keeps its stored value.
    if (set->HasInt(PID_NUMBER_VALUE)) m_nValue = set->GetInt(PID_NUMBER_VALUE, 0);
    if (set->HasUInt(PID_NUMBER_DIGITS))
      m_nDigits = static_cast<int>(set->GetUInt(PID_NUMBER_DIGITS, 0));
    if (set->HasUInt(PID_NUMBER_SPACING))
      m_nSpacing = static_cast<int>(set->GetUInt(PID_NUMBER_SPACING, 0));
    if (set->HasInt(PID_NUMBER_LEADING_ZEROS))
      m_bLeadingZeros = set->GetInt(PID_NUMBER_LEADING_ZEROS, 0);
    if (set->HasString(PID_NUMBER_IMAGE)) {
      char name[kImageNameBufferSize] = {};
      set->GetString(PID_NUMBER_IMAGE, name, kImageNameBufferSize, 0);
      // Ends the name inside the buffer, whatever GetString wrote.
      name[kImageNameBufferSize - 1] = '\0';
      LoadDigitImage(name);
    }
  }
  // The size depends on nothing the set must carry.
  UpdateSize();
}

void CNumberDisplay::LoadDigitImage(const char* name) {
  IImage* image = m_pDigits.Get();
  if (image == nullptr) {
    m_nMode = NUMBER_MODE_NONE;
    return;
  }
  ValidateImageLoad(kComponentId, name, image->Load(name));
  m_nMode = ModeForFrameCount(image->GetFrameCount());
}

void CNumberDisplay::UpdateSize() {
  // Without its image the display shows nothing and takes no room.
  IImage* image = m_pDigits.Get();
  if (image == nullptr) {
    m_nWidth = 0;
    m_nHeight = 0;
  } else {
    CNumberFormat format = {m_nMode, m_nValue, m_nDigits, m_nSpacing, m_bLeadingZeros};
    m_nHeight = image->GetHeight();
    m_nWidth = NumberWidth(format, image->GetWidth());
  }
  RecomputeVisibleRect();
}

int CNumberDisplay::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  IImage* image = m_pDigits.Get();
  if (!Shown() || surface == nullptr || m_nMode == NUMBER_MODE_NONE || image == nullptr) return 0;
  const int frameWidth = image->GetWidth();
  const int frameHeight = image->GetHeight();
  const int frameCount = image->GetFrameCount();
  const int bottom = WrapAdd(y, frameHeight);
  const CNumberFormat format = {m_nMode, m_nValue, m_nDigits, m_nSpacing, m_bLeadingZeros};
  const int positions = NumberPositions(format);
  // Most often the clip holds every frame: then none needs clipping.
  const int step = WrapAdd(frameWidth, m_nSpacing);
  // The first frame lies at the right end and each next one a step further left: width 34, frame
  // 10 and spacing 2 give x + 24, x + 12 and x. At least one position is tested, since a value of
  // 0 draws a frame even when the count is 0 or negative.
  const bool inside = clip != nullptr &&
                      SpansInside(WrapAdd(x, WrapSub(m_nWidth, frameWidth)), WrapSub(0, step),
                                  std::max(positions, 1), frameWidth, clip->left, clip->right) &&
                      SpansInside(y, 0, 1, frameHeight, clip->top, clip->bottom);
  VisitNumberFrames(format, positions, m_nWidth, frameWidth, [&](const CNumberFrame& frame) {
    // In digits mode -5 yields frame -5, which is skipped here.
    if (frame.nFrame < 0 || frame.nFrame >= frameCount) return;
    image->SelectFrame(frame.nFrame);
    const int left = WrapAdd(x, frame.nOffset);
    RECT part = {left, y, WrapAdd(left, frameWidth), bottom};
    if (!inside) {
      // Without a clip the image is still called, but with an empty rectangle.
      if (clip != nullptr)
        IntersectRects(&part, part, *clip);
      else
        part = RECT{0, 0, 0, 0};
    }
    image->DrawClipped(surface, left, y, &part);
  });
  return 1;
}

ZELVO_REGISTER_COMPONENT(CNumberDisplay, 1120, ZELVO_INIT_REGISTER_1120)
