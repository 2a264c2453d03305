// The control's visual elements in the host's container: where each goes in the
// paint order, where it stands, what it is clipped to, and the point test.
#include <algorithm>

#include "controlbase/control_base.h"
#include "frame/rect_math.h"
#include "frame/slot_guard.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zwin/win32.h"

namespace {

// The container's placement rules for an element without a predecessor.
constexpr int kInsertTop = 0;
constexpr int kInsertNormal = 2;

template <class List>
auto FindEntry(List& list, const IVisualElement* element) {
  return std::find_if(list.begin(), list.end(),
                      [element](const auto& entry) { return entry.element == element; });
}

RECT Moved(const RECT& rect, int dx, int dy) { return OffsetRectBy(rect, dx, dy); }

}  // namespace

void CControlBase::AttachElement(IVisualElement* element, const int* origin, const RECT* clip,
                                 int dx, int dy, int bTop) {
  if (element == nullptr || m_pContainer == nullptr) return;
  // The container holds an element once; a second entry would outlive the
  // element's detaching and reach it after it is gone.
  if (FindEntry(m_normalElements, element) != m_normalElements.end() ||
      FindEntry(m_topElements, element) != m_topElements.end())
    return;
  // Room for the entry before the container holds the element: an element the
  // container holds and the control does not know would stay there, drawn,
  // after the control let it go.
  std::list<SElementEntry> entry;
  entry.push_back(SElementEntry{element, dx, dy});
  element->SetHostValue(static_cast<int>(m_dwHostValue));
  const int x = (origin != nullptr ? origin[0] : 0) + dx;
  const int y = (origin != nullptr ? origin[1] : 0) + dy;
  IVisualElement* anchor = bTop ? FindTopElementInSubtree(m_hElement) : GetLastNormalElement();
  if (anchor == nullptr) anchor = FindTopElementBelow(m_hElement);
  if (anchor != nullptr)
    m_pContainer->InsertElementAfter(anchor, element, x, y);
  else
    m_pContainer->InsertElement(element, x, y, bTop ? kInsertTop : kInsertNormal);
  if (m_pElementTree != nullptr) element->SetParentVisible(m_pElementTree->IsShown(m_hElement));
  const RECT ownClip = Moved(clip != nullptr ? *clip : m_rcClip, -dx, -dy);
  element->SetClipRect(&ownClip);
  std::list<SElementEntry>& entries = bTop ? m_topElements : m_normalElements;
  entries.splice(entries.end(), entry);
  ++m_nListChanges;
  if (element->IsVisible() && m_pTracker != nullptr) m_pTracker->InvalidateElement(element);
}

void CControlBase::AttachElementAt(IVisualElement* element, int dx, int dy, int bTop) {
  RECT rect = {0, 0, 0, 0};
  if (m_pElementTree != nullptr) m_pElementTree->GetElementRect(m_hElement, 0, &rect);
  RECT inContainer = rect;
  if (m_pElementHost != nullptr) m_pElementHost->ToContainerRect(&inContainer, m_hElement, &rect);
  const int origin[2] = {inContainer.left, inContainer.top};
  AttachElement(element, origin, &m_rcClip, dx, dy, bTop);
}

void CControlBase::DetachElement(IVisualElement* element) {
  if (element == nullptr) return;
  ++m_nListChanges;
  auto top = FindEntry(m_topElements, element);
  if (top != m_topElements.end()) {
    m_topElements.erase(top);
  } else {
    auto normal = FindEntry(m_normalElements, element);
    if (normal != m_normalElements.end()) m_normalElements.erase(normal);
  }
  if (m_pContainer != nullptr) m_pContainer->RemoveElement(element);
}

void CControlBase::SetElementOffset(IVisualElement* element, int x, int y, int flagA, int flagB) {
  if (element == nullptr) return;
  auto entry = FindEntry(m_normalElements, element);
  if (entry == m_normalElements.end()) {
    entry = FindEntry(m_topElements, element);
    if (entry == m_topElements.end()) return;
  }
  if (m_pContainer == nullptr) return;
  POINT position = {0, 0};
  // An element the container lost is not placed again, but its offset and clip
  // still follow, so that later moves place it right.
  if (m_pContainer->GetElementPosition(element, &position))
    m_pContainer->MoveElement(element, position.x + x - entry->dx, position.y + y - entry->dy,
                              flagA, flagB);
  RECT clip = {0, 0, 0, 0};
  element->GetClipRect(&clip);
  clip = Moved(clip, entry->dx - x, entry->dy - y);
  element->SetClipRect(&clip);
  entry->dx = x;
  entry->dy = y;
}

void CControlBase::AttachToContainer(const RECT* rect) {
  GuardSlot("IControlBase::AttachToContainer", [&] { AttachToContainerAt(rect); });
}

void CControlBase::AttachToContainerAt(const RECT* rect) {
  if (m_pContainer == nullptr || rect == nullptr) return;
  const RECT place = *rect;
  RECT clip = {0, 0, 0, 0};
  GetClipRect(&clip);
  const int origin[2] = {place.left, place.top};
  if (m_layer) AttachElement(m_layer.Get(), origin, &clip, 0, 0, 0);
  m_bAttached = 1;
  OnAttachElements(&place, &clip);
  if (!m_layer) return;
  m_layer->SetSize(place.right - place.left, place.bottom - place.top);
  if (m_layer->IsVisible() && m_pTracker != nullptr) m_pTracker->InvalidateElement(m_layer.Get());
}

void CControlBase::MoveInContainer(const RECT* rect) {
  GuardSlot("IControlBase::MoveInContainer", [&] { MoveInContainerTo(rect); });
}

void CControlBase::MoveInContainerTo(const RECT* rect) {
  if (m_pContainer == nullptr || rect == nullptr) return;
  IUpdateTracker* tracker = m_pTracker;
  if (tracker != nullptr) tracker->BeginUpdate();
  const RECT place = *rect;
  auto placeEntry = [&](const SElementEntry& entry, int flagA, int flagB) {
    if (entry.element == nullptr) return;
    m_pContainer->MoveElement(entry.element, place.left + entry.dx, place.top + entry.dy, flagA,
                              flagB);
    const RECT clip = Moved(m_rcClip, -entry.dx, -entry.dy);
    entry.element->SetClipRect(&clip);
  };
  auto next = m_normalElements.begin();
  int moved = 0;
  // The layer's repaint of its old and new place covers every element clipped
  // to the control; without the layer in front, each element repaints its own.
  if (m_bAttached && next != m_normalElements.end() && m_layer && next->element == m_layer.Get()) {
    placeEntry(*next, 1, 0);
    m_layer->SetSize(place.right - place.left, place.bottom - place.top);
    if (tracker != nullptr) tracker->InvalidateElement(m_layer.Get());
    moved = 1;
    ++next;
  }
  const int repaint = moved ? 0 : 1;
  for (; next != m_normalElements.end(); ++next) placeEntry(*next, repaint, repaint);
  for (const SElementEntry& entry : m_topElements) placeEntry(entry, repaint, repaint);
  OnMoved();
  if (tracker != nullptr) tracker->EndUpdate();
}

void CControlBase::InvalidateVisibleElements() {
  if (m_pTracker == nullptr) return;
  // The host, asked to repaint, may release the control.
  CUsageGuard guard(m_usage);
  InvalidateVisibleElementsInGuard();
}

void CControlBase::InvalidateVisibleElementsInGuard() {
  IUpdateTracker* tracker = m_pTracker;
  if (tracker == nullptr) return;
  tracker->BeginUpdate();
  ForEachElement([&](IVisualElement* element) {
    if (element->IsVisible()) tracker->InvalidateElement(element);
  });
  tracker->EndUpdate();
}

int CControlBase::HitTestElements(int x, int y) {
  for (const SElementEntry& entry : m_normalElements) {
    IVisualElement* element = entry.element;
    if (element == nullptr) continue;
    // Wide arithmetic: an offset near the int range must not wrap into a hit.
    const long long left = entry.dx, top = entry.dy;
    if (x < left || y < top || x >= left + element->GetWidth() || y >= top + element->GetHeight())
      continue;
    // Slot 10, the element's own hit test, in element coordinates.
    if (element->ReservedQuery2(x - entry.dx, y - entry.dy) == 0) return 0;
  }
  return 1;
}
