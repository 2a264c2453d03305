// Placing the control against a rectangle or another control by alignment flags.
// The arithmetic runs in 64 bits and saturates, so that huge rectangles move as
// far as an int reaches instead of wrapping round.
#include <climits>

#include "controlbase/control_base.h"
#include "frame/saturate.h"
#include "zelvo/alignment.h"
#include "zelvo/visual_control.h"

namespace {

// One axis: the control's near and far edges against the reference's, the first
// set flag of the group deciding.
struct SAxisRule {
  int flag;
  bool movesNearEdge;  // else the far edge is placed
  int refPoint;        // 0 near edge, 1 far edge, 2 centre less half the size, 3 centre
};

constexpr SAxisRule kVertical[] = {
    {ALIGN_TOP, true, 0},           {ALIGN_BOTTOM, false, 1}, {ALIGN_ABOVE, false, 0},
    {ALIGN_BELOW, true, 1},         {ALIGN_VCENTER, true, 2}, {ALIGN_BOTTOM_AT_MIDDLE, false, 3},
    {ALIGN_TOP_AT_MIDDLE, true, 3},
};
constexpr SAxisRule kHorizontal[] = {
    {ALIGN_LEFT, true, 0},           {ALIGN_RIGHT, false, 1},  {ALIGN_LEFT_OF, false, 0},
    {ALIGN_RIGHT_OF, true, 1},       {ALIGN_HCENTER, true, 2}, {ALIGN_RIGHT_AT_CENTRE, false, 3},
    {ALIGN_LEFT_AT_CENTRE, true, 3},
};

template <size_t N>
void AlignAxis(const SAxisRule (&rules)[N], int flags, int refNear, int refFar, int offset,
               LONG& nearEdge, LONG& farEdge) {
  for (const SAxisRule& rule : rules) {
    if ((flags & rule.flag) == 0) continue;
    const long long size = static_cast<long long>(farEdge) - nearEdge;
    const long long refSize = static_cast<long long>(refFar) - refNear;
    long long at = 0;
    switch (rule.refPoint) {
      case 0:
        at = refNear;
        break;
      case 1:
        at = refFar;
        break;
      case 2:
        at = refNear + (refSize - size) / 2;
        break;
      default:
        at = refNear + refSize / 2;
        break;
    }
    at += offset;
    const long long nearAt = rule.movesNearEdge ? at : at - size;
    nearEdge = Saturate(nearAt);
    farEdge = Saturate(nearAt + size);
    return;
  }
}

}  // namespace

void CControlBase::AlignToRect(const RECT* ref, int flags, int dx, int dy) {
  if (flags == 0 || ref == nullptr || m_pOwner == nullptr) return;
  const RECT r = *ref;
  RECT rc = {0, 0, 0, 0};
  m_pOwner->GetRect(&rc, 0);
  AlignAxis(kVertical, flags, r.top, r.bottom, dy, rc.top, rc.bottom);
  AlignAxis(kHorizontal, flags, r.left, r.right, dx, rc.left, rc.right);
  m_pOwner->SetRect(&rc);
}

void CControlBase::AlignToControl(IVisualControl* ref, int flags, int dx, int dy) {
  if (flags == 0 || ref == nullptr || m_pOwner == nullptr) return;
  RECT r = {0, 0, 0, 0}, inWindow = {0, 0, 0, 0}, inParent = {0, 0, 0, 0};
  ref->GetRect(&r, 1);
  m_pOwner->GetRect(&inWindow, 1);
  m_pOwner->GetRect(&inParent, 0);
  // From window coordinates into this control's parent's.
  const long long mx = static_cast<long long>(inParent.left) - inWindow.left;
  const long long my = static_cast<long long>(inParent.top) - inWindow.top;
  const RECT moved = {Saturate(r.left + mx), Saturate(r.top + my), Saturate(r.right + mx),
                      Saturate(r.bottom + my)};
  AlignToRect(&moved, flags, dx, dy);
}
