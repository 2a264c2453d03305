#include "elements/number_display.h"

#include "elements/number_layout.h"
#include "elements/wrapping.h"
#include "frame/component_registration.h"
#include "frame/validation.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"

namespace {

constexpr int kImageNameBufferSize = 260;

int ModeForFrameCount(int frames) {
  if (frames == 10) return NUMBER_MODE_DIGITS;
  if (frames == 22) return NUMBER_MODE_SIGNED;
  return NUMBER_MODE_NONE;
}

}  // namespace

void CNumberDisplay::ApplyProperties(IPropertySet* set) {
  if (set != nullptr) {
    ValidatePropertyTypes(kComponentId, set);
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

namespace {

struct CFrameDrawing {
  IDrawSurface* pSurface;
  IImage* pImage;
  int x;
  int y;
  int nFrameWidth;
  int nFrameHeight;
  int nFrameCount;
  const RECT* pClip;
};

void DrawNumberFrame(const CNumberFrame& frame, void* context) {
  const CFrameDrawing& d = *static_cast<const CFrameDrawing*>(context);
  if (frame.nFrame < 0 || frame.nFrame >= d.nFrameCount) return;
  d.pImage->SelectFrame(frame.nFrame);
  int left = WrapAdd(d.x, frame.nOffset);
  RECT rect = {left, d.y, WrapAdd(left, d.nFrameWidth), WrapAdd(d.y, d.nFrameHeight)};
  RECT clipped = {};
  if (d.pClip != nullptr) IntersectRect(&clipped, &rect, d.pClip);
  d.pImage->DrawClipped(d.pSurface, left, d.y, &clipped);
}

}  // namespace

int CNumberDisplay::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  IImage* image = m_pDigits.Get();
  if (!IsVisible() || surface == nullptr || m_nMode == NUMBER_MODE_NONE || image == nullptr)
    return 0;
  CFrameDrawing drawing = {surface, image, x, y, image->GetWidth(), image->GetHeight(),
                           image->GetFrameCount(), clip};
  CNumberFormat format = {m_nMode, m_nValue, m_nDigits, m_nSpacing, m_bLeadingZeros};
  VisitNumberFrames(format, m_nWidth, drawing.nFrameWidth, &DrawNumberFrame, &drawing);
  return 1;
}

ZELVO_REGISTER_COMPONENT(CNumberDisplay, 1120, ZELVO_INIT_REGISTER_1120)
