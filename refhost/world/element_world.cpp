/*
 * Wires the world's parts together and implements the calls that need more than a plain forward to
 * one of them. Lookups by handle or index report failure through their return value and leave the
 * output untouched. The text and rectangle copies return the full size even when the buffer holds
 * less, so a caller can ask for the size first.
 */
#include "world/element_world.h"

#include "zelvo/property_ids.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

CElementWorld::CElementWorld(int width, int height)
    : m_compositor(&m_container, &m_tracker, width, height) {
  // The table is still empty, so the window's root element gets handle 1.
  int root = m_table.Create(0, 0, nullptr, nullptr);
  m_tree.AddRootElement(root, RECT{0, 0, width, height});
  // Container and tracker refer to each other; the container got the tracker's address when it was
  // built, and this closes the loop.
  m_tracker.SetContainer(&m_container);
  m_tree.SetRectObserver(&m_placer);
}

int CElementWorld::DestroyElement(int h) {
  // The callback runs for h and each descendant after its node has been reset, so Forget can no
  // longer read the element's data from the table.
  return m_table.Destroy(h,
                         [this](int dead) {
                           m_host.Forget(dead);
                           m_tooltips.Forget(dead);
                         })
             ? 1
             : 0;
}

int CElementWorld::SetExcluded(int h, int excluded) {
  CElementNode* node = m_table.Node(h);
  if (node == nullptr) return 0;
  node->excluded = excluded != 0;
  return 1;
}

int CElementWorld::GetElementValue(int h, int which, int* out) {
  CElementNode* node = m_table.Node(h);
  if (node == nullptr || out == nullptr) return 0;
  // The order fixes what which means: 0 is createParam, 5 is rectFlag.
  const int values[] = {node->createParam, node->requestedParent, node->treeFlagA,
                        node->treeFlagB,   node->hostFlag,        node->rectFlag};
  if (which < 0 || which >= static_cast<int>(std::size(values))) return 0;
  *out = values[which];
  return 1;
}

int CElementWorld::GetTooltipText(int h, char* buffer, int size) {
  const std::string* text = m_tooltips.TextOf(h, nullptr);
  if (text == nullptr) return -1;
  if (buffer != nullptr && size > 0) {
    // One byte is kept for the terminator: "hello" with size 3 stores "he" and still returns 5.
    size_t length = std::min(text->size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
  }
  return static_cast<int>(text->size());
}

int CElementWorld::GetTooltipStyle(int h) {
  // Remains the answer when TextOf writes no style.
  int style = -1;
  m_tooltips.TextOf(h, &style);
  return style;
}

int CElementWorld::GetContainerEntry(int index, RefHostContainerEntry* out) {
  const RefHostContainerEntry* entry = m_container.Entry(index);
  if (entry == nullptr || out == nullptr) return 0;
  *out = *entry;
  return 1;
}

void CElementWorld::SetContainerOrigin(int x, int y) {
  // Kept off INT_MIN so that the host can take it away again.
  m_host.SetContainerOrigin(POINT{std::max(x, -INT_MAX), std::max(y, -INT_MAX)});
}

int CElementWorld::PutHostObjects(IPropertySet* set, int withLayout) {
  if (set == nullptr) return 0;
  // Pointers travel as unsigned 32-bit values, which the targets guarantee.
  auto value = [](const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
  };
  // Each object is cast to its interface before it becomes a number, since the receiver can only
  // cast the number back to that interface and a base's address may differ from the object's. The
  // pointers refer to members of this world and die with it.
  set->SetUInt(PID_ELEMENT_HOST, value(static_cast<IElementHost*>(&m_host)));
  set->SetUInt(PID_ELEMENT_TREE, value(static_cast<IElementTree*>(&m_tree)));
  set->SetUInt(PID_HOST_WINDOW, value(static_cast<IHostWindow*>(&m_window)));
  if (withLayout != 0)
    set->SetUInt(PID_LAYOUT_MANAGER, value(static_cast<ILayoutManager*>(&m_layout)));
  return 1;
}

int CElementWorld::Copy(const std::vector<RECT>& rects, RECT* buffer, int max) {
  if (buffer != nullptr) {
    // A negative max counts as 0. Five rectangles with max 3 copy three and return 5.
    size_t count = std::min(rects.size(), static_cast<size_t>(std::max(max, 0)));
    std::copy_n(rects.begin(), count, buffer);
  }
  return static_cast<int>(rects.size());
}

IRefHostWorld* CreateElementWorld(int width, int height) {
  if (width < 1 || height < 1) return nullptr;
  return new CElementWorld(width, height);
}
