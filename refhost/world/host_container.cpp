/*
 * The entries sit in one vector from bottom to top, and elements are found in it by a linear
 * pointer search. Both insert calls end in Insert, which refuses an element already held and
 * reports nothing to the tracker. Moving, removing and reordering do report, with rectangles that
 * PaintedRect derives from the element's current size, clip and place. A call that fails answers 0
 * and leaves the list as it was. Element pointers are only borrowed; nothing here frees them.
 */
#include "world/host_container.h"

#include <algorithm>
#include <iterator>

#include "components/host_rect.h"
#include "zelvo/host/visual_element.h"

int CHostElementContainer::IndexOf(IVisualElement* element) const {
  if (element == nullptr) return -1;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (m_entries[i].element == element) return static_cast<int>(i);
  }
  return -1;
}

const RefHostContainerEntry* CHostElementContainer::Entry(int index) const {
  return index >= 0 && index < Count() ? &m_entries[static_cast<size_t>(index)] : nullptr;
}

// The clip is in the element's own coordinates, so it is applied before the shift to the entry's
// place. A 100 by 50 element at (10, 20) with clip (0, 0, 40, 50) gives (10, 20, 50, 70). Negative
// sizes count as 0.
RECT CHostElementContainer::PaintedRect(const RefHostContainerEntry& entry) const {
  IVisualElement* element = entry.element;
  RECT box = RectOfSize(0, 0, std::max(element->GetWidth(), 0), std::max(element->GetHeight(), 0));
  RECT clip{};
  element->GetClipRect(&clip);
  // An element without a clip paints all of its box, or nothing: either way the
  // box covers it.
  if (!IsRectEmpty(&clip) && !IntersectRect(&box, &box, &clip)) box = RECT{};
  return Offset(box, entry.x, entry.y);
}

bool CHostElementContainer::PaintedRect(IVisualElement* element, RECT* out) const {
  int index = IndexOf(element);
  if (index < 0) return false;
  *out = PaintedRect(m_entries[static_cast<size_t>(index)]);
  return true;
}

// The index is not checked here: callers must pass 0 to Count(), as both insert calls do.
int CHostElementContainer::Insert(int index, IVisualElement* element, int x, int y, int code) {
  if (element == nullptr || IndexOf(element) >= 0) return 0;
  RefHostContainerEntry entry{element, x, y, code, 0, 0};
  m_entries.insert(m_entries.begin() + index, entry);
  return 1;
}

int CHostElementContainer::InsertElement(IVisualElement* element, int x, int y, int code) {
  return Insert(0, element, x, y, code);
}

int CHostElementContainer::InsertElementAfter(IVisualElement* anchor, IVisualElement* element,
                                              int x, int y) {
  int at = 0;
  if (anchor != nullptr) {
    int index = IndexOf(anchor);
    if (index < 0) return 0;
    at = index + 1;
  }
  return Insert(at, element, x, y, -1);
}

int CHostElementContainer::GetElementPosition(IVisualElement* element, POINT* out) {
  int index = IndexOf(element);
  if (index < 0 || out == nullptr) return 0;
  *out = POINT{m_entries[static_cast<size_t>(index)].x, m_entries[static_cast<size_t>(index)].y};
  return 1;
}

int CHostElementContainer::MoveElement(IVisualElement* element, int x, int y, int flagA,
                                       int flagB) {
  int index = IndexOf(element);
  if (index < 0) return 0;
  RefHostContainerEntry& entry = m_entries[static_cast<size_t>(index)];
  // The old place has to be reported before x and y are overwritten, because PaintedRect reads
  // them from the entry. flagA decides on the old place, flagB on the new one.
  if (flagA != 0) m_tracker->Invalidate(PaintedRect(entry));
  entry.x = x;
  entry.y = y;
  entry.flagA = flagA;
  entry.flagB = flagB;
  if (flagB != 0) m_tracker->Invalidate(PaintedRect(entry));
  return 1;
}

int CHostElementContainer::RemoveElement(IVisualElement* element) {
  int index = IndexOf(element);
  if (index < 0) return 0;
  // The element may be on its way to being freed: nothing of it is kept.
  m_tracker->Invalidate(PaintedRect(m_entries[static_cast<size_t>(index)]));
  m_entries.erase(m_entries.begin() + index);
  return 1;
}

int CHostElementContainer::MoveElementRange(IVisualElement* first, int count,
                                            IVisualElement* after) {
  int start = IndexOf(first);
  // Comparing count with what remains after start, rather than adding first, keeps a huge count
  // from overflowing.
  if (start < 0 || count < 1 || count > Count() - start) return 0;
  int end = start + count;
  int anchor = -1;
  if (after != nullptr) {
    anchor = IndexOf(after);
    // An anchor inside the range would move along with it, so it cannot mark the destination.
    if (anchor < 0 || (anchor >= start && anchor < end)) return 0;
  }
  // The range lands right after the anchor: rotate it there within the list.
  auto begin = m_entries.begin();
  if (anchor < start)
    std::rotate(begin + anchor + 1, begin + start, begin + end);
  else
    std::rotate(begin + start, begin + end, begin + anchor + 1);
  // When the range moves up, the elements it passes slide down by count. In A B C D E, moving B
  // and C after E has start 1, count 2 and anchor 4: the result is A D E B C and placed is 4 + 1 -
  // 2 = 3. A null anchor leaves -1, so the range lands at 0.
  int placed = anchor < start ? anchor + 1 : anchor + 1 - count;
  for (int i = placed; i < placed + count; ++i)
    m_tracker->Invalidate(PaintedRect(m_entries[static_cast<size_t>(i)]));
  return 1;
}
