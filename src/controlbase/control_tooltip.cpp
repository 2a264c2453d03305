// The tooltip text of a control and its registration with the host's service.
#include <string>
#include <vector>

#include "controlbase/control_base.h"
#include "controlbase/tooltip_markup.h"
#include "zelvo/host/element_host.h"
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
