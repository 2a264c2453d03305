// The tooltip text of a control and its registration with the host's service.
#include <climits>
#include <string>
#include <vector>

#include "controlbase/control_base.h"
#include "controlbase/tooltip_markup.h"
#include "frame/saturate.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/tooltip_service.h"
#include "zelvo/property_ids.h"

namespace {

// A host may report any length; the text read is bounded so that the buffer
// size cannot overflow.
constexpr int kMaxTooltipLength = 65535;

std::string ReadString(IPropertySet* set, int id) {
  int n = set->GetStringLength(id);
  if (n <= 0) return std::string();
  if (n > kMaxTooltipLength) n = kMaxTooltipLength;
  std::vector<char> buffer(static_cast<size_t>(n) + 1, '\0');
  set->GetString(id, buffer.data(), n + 1, 0);
  buffer[static_cast<size_t>(n)] = '\0';
  return std::string(buffer.data());
}

// The service's box moved whole so that it stands on the control's top edge,
// its left on the control's left. Only the top and left edges moving would turn
// the box inside out once the control lies lower or further right than the box
// is high or wide; a box given inside out is taken as empty.
RECT PlaceAbove(const RECT& box, const RECT& ctl) {
  const long long width = static_cast<long long>(box.right) - box.left;
  const long long height = static_cast<long long>(box.bottom) - box.top;
  const long long left = ctl.left;
  const long long bottom = ctl.top;
  return RECT{Saturate(left), Saturate(bottom - (height > 0 ? height : 0)),
              Saturate(left + (width > 0 ? width : 0)), Saturate(bottom)};
}

}  // namespace

ITooltipService* CControlBase::TooltipService() const {
  return m_pElementHost != nullptr ? m_pElementHost->GetTooltipService() : nullptr;
}

void CControlBase::SetTooltip(const char* text) {
  m_strTooltip = (text != nullptr && text[0] != '\0') ? text : "";
  // Before Create there is no element to register the text for; the deferred
  // tooltip properties register it at Create.
  if (m_hElement == 0) return;
  ITooltipService* service = TooltipService();
  if (service == nullptr) return;
  if (!m_strTooltip.empty())
    service->RegisterText(m_hElement, m_strTooltip.c_str(), m_nTooltipStyle);
  else
    service->UnregisterText(m_hElement);
}

void CControlBase::ApplyTooltipProperties(IPropertySet* set) {
  std::string text;
  bool found = false;
  if (set->HasString(PID_TOOLTIP)) {
    found = true;
    if (m_hElement != 0)
      text = ReadString(set, PID_TOOLTIP);
    else
      Defer(set, PID_TOOLTIP, true);
  }
  if (set->HasString(PID_TOOLTIP_MARKUP)) {
    found = true;
    if (m_hElement != 0) {
      if (text.empty()) {
        text = ReadString(set, PID_TOOLTIP_MARKUP);
        if (!text.empty()) text = TooltipMarkup(text);
      }
    } else {
      Defer(set, PID_TOOLTIP_MARKUP, true);
    }
  }
  if (found) SetTooltip(text.c_str());
  if (set->HasInt(PID_TOOLTIP_STYLE)) {
    const std::string copy = m_strTooltip;
    m_nTooltipStyle = set->GetInt(PID_TOOLTIP_STYLE, 0);
    SetTooltip(copy.c_str());
  }
}

void CControlBase::ShowTooltip() {
  ITooltipService* service = TooltipService();
  if (service == nullptr) return;
  service->SetText(m_strTooltip.c_str());
  RECT buffer = {0, 0, 0, 0};
  RECT box = buffer;
  if (const RECT* given = service->GetBoxRect(&buffer, 0)) box = *given;
  RECT ctl = {0, 0, 0, 0};
  GetRect(&ctl, 0);
  box = PlaceAbove(box, ctl);
  // The box is in the parent's coordinates, whether or not a control stands
  // behind the parent element; -1 names the window.
  int from = -1;
  if (m_hElement != 0 && m_pElementTree != nullptr) {
    const int parent = m_pElementTree->GetParentHandle(m_hElement);
    if (parent != 0) from = parent;
  }
  if (m_pElementTree != nullptr) m_pElementTree->MapRect(from, 1, &box);
  service->ShowAt(&box);
}
