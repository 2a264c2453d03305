#include "world/control_placer.h"

#include "components/host_rect.h"
#include "zelvo/control_base.h"

std::vector<int> CControlPlacer::Subtree(int h) {
  std::vector<int> order;
  std::vector<int> pending;
  if (h == 0) {
    // Every root, each with its subtree.
    m_table->ForEachRoot([&](int at) {
      std::vector<int> part = Subtree(at);
      order.insert(order.end(), part.begin(), part.end());
    });
    return order;
  }
  if (m_table->Node(h) == nullptr) return order;
  // Depth first without recursion; children pushed last first so that the
  // first child comes out first.
  pending.push_back(h);
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    order.push_back(at);
    for (int c = m_table->Node(at)->lastChild; c != 0; c = m_table->Node(c)->prev)
      pending.push_back(c);
  }
  return order;
}

RECT CControlPlacer::ContainerRect(int h) {
  RECT out{};
  if (CElementNode* node = m_table->Node(h)) {
    const RECT rect = node->rect;
    m_host->ToContainerRect(&out, h, &rect);
  }
  return out;
}

int CControlPlacer::AttachControls(int h) {
  int attached = 0;
  m_tracker->BeginUpdate();
  for (int at : Subtree(h)) {
    // A control may have removed elements from the tree while attaching.
    CElementNode* node = m_table->Node(at);
    if (node == nullptr || node->control == nullptr) continue;
    IControlBase* control = node->control;
    if (control->GetContainer() != nullptr) continue;
    control->SetContainer(m_container, m_tracker);
    // Its parent may have moved since the control last computed its clip.
    control->UpdateClip();
    const RECT place = ContainerRect(at);
    control->AttachToContainer(&place);
    ++attached;
  }
  m_tracker->EndUpdate();
  return attached;
}

void CControlPlacer::OnElementRectChanged(int h, const RECT& oldRect) {
  CElementNode* moved = m_table->Node(h);
  if (moved == nullptr) return;
  // Every element below h moves with it by as much as h's corner moved.
  const int dx = static_cast<int>(SaturatedAdd(moved->rect.left, -oldRect.left));
  const int dy = static_cast<int>(SaturatedAdd(moved->rect.top, -oldRect.top));
  m_tracker->BeginUpdate();
  for (int at : Subtree(h)) {
    CElementNode* node = m_table->Node(at);
    if (node == nullptr || node->control == nullptr) continue;
    IControlBase* control = node->control;
    if (control->GetContainer() == nullptr) continue;
    const RECT place = ContainerRect(at);
    RECT before = Offset(place, -dx, -dy);
    if (at == h) {
      // h's own size may have changed as well.
      const RECT old = oldRect;
      m_host->ToContainerRect(&before, h, &old);
    }
    // The control repaints what its elements cover now; whatever they covered
    // before, and any growth its old clip hid, is the host's to repaint.
    m_tracker->Invalidate(before);
    m_tracker->Invalidate(place);
    control->UpdateClip();
    control->MoveInContainer(&place);
  }
  m_tracker->EndUpdate();
}
