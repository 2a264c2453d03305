// Component 925's mouse: a press in a row arms a drag and takes the capture, a
// move shows the band over the cards it touches, and the release toggles the
// card under a click or every card under the band.
//
//   idle --press--> armed --move--> band shown --release elsewhere--> band toggle, idle
//                     \--release at the press point--> click toggle, idle
//
// A column ignores the mouse; a drag armed in a row stays armed until a release
// arrives while the hand is a row again.
#include <climits>

#include "cardhandcontrol/card_hand_control.h"
#include "frame/saturate.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr int kMessageLayout = 1;
constexpr int kMouseMove = 0x200;
constexpr int kLeftButtonDown = 0x201;
constexpr int kLeftButtonUp = 0x202;

// Hand coordinates stay finite whatever offset the layout saturated to.
}  // namespace

int CCardHandControl::HandleMessage(IPropertySet* message) {
  if (!m_bInitialised) return 0;
  // A host callback below may release the component; it goes when this ends.
  CUsageGuard guard(*this);
  if (message == nullptr) return 0;
  const int code = message->GetInt(PID_MESSAGE_CODE, 0);
  message->GetUInt(PID_MESSAGE_PARAM1, 0);
  const unsigned point = message->GetUInt(PID_MESSAGE_PARAM2, 0);
  const int x = static_cast<short>(point & 0xFFFFu);
  const int y = static_cast<short>(point >> 16);
  if (m_control.GetTracker() == nullptr || m_control.GetElementHost() == nullptr) return 0;
  switch (code) {
    case kMessageLayout:
      Layout();
      break;
    case kMouseMove:
      OnDrag(x, y);
      break;
    case kLeftButtonDown:
      OnPress(x, y);
      break;
    case kLeftButtonUp:
      OnRelease(x, y);
      break;
    default:
      break;
  }
  return 0;
}

void CCardHandControl::OnPress(int x, int y) {
  if (!GetHorizontal()) return;
  SetCapture();
  m_bDragging = 1;
  m_nDragX = x;
  m_nDragY = y;
}

void CCardHandControl::OnDrag(int x, int y) {
  ICardHandView* hand = m_pHand.Get();
  IFillElement* band = m_pBand.Get();
  if (!GetHorizontal() || !m_bDragging || band == nullptr) return;
  band->SetVisible(1);
  m_bBandShown = 1;
  RECT covered = {0, 0, 0, 0};
  hand->GetBandRect(SaturatedDifference(m_nDragX, m_nHandX),
                    SaturatedDifference(m_nDragY, m_nHandY), SaturatedDifference(x, m_nHandX),
                    SaturatedDifference(y, m_nHandY), &covered);
  band->SetSize(covered.right - covered.left, covered.bottom - covered.top);
  m_control.SetElementOffset(band, m_nHandX + covered.left, m_nHandY + covered.top, 1, 1);
  Repaint(hand);
  Repaint(band);
}

void CCardHandControl::OnRelease(int x, int y) {
  ICardHandView* hand = m_pHand.Get();
  if (!GetHorizontal()) return;
  ReleaseCapture();
  // Only a release that a press armed toggles anything: the press point is
  // not known otherwise.
  if (m_bDragging && x == m_nDragX && y == m_nDragY) {
    HideBand();
    Card card = {0, 0};
    if (hand->HitTestCard(SaturatedDifference(x, m_nHandX), SaturatedDifference(y, m_nHandY),
                          &card))
      static_cast<ICardHand*>(this)->ToggleSelect(PackCard(card));
  } else if (m_bDragging) {
    if (IFillElement* band = m_pBand.Get()) band->SetVisible(0);
    hand->ToggleBand(SaturatedDifference(m_nDragX, m_nHandX),
                     SaturatedDifference(m_nDragY, m_nHandY), SaturatedDifference(x, m_nHandX),
                     SaturatedDifference(y, m_nHandY));
    Repaint(hand);
    Repaint(m_pBand.Get());
  }
  m_bDragging = 0;
  m_bBandShown = 0;
}

// A drag that came back to its press point is a click, and its band goes too.
void CCardHandControl::HideBand() {
  IFillElement* band = m_pBand.Get();
  if (band == nullptr || !m_bBandShown) return;
  band->SetVisible(0);
  Repaint(band);
}
