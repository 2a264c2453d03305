#include "controlbase/control_base.h"

#include <cstdint>
#include <cstring>

#include "frame/diagnostics.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_host.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/property_ids.h"
#include "zelvo/visual_control.h"

int CControlBase::Create(int createParam, IVisualControl* parent) {
  if (m_hElement != 0) {
    // A second element would leave the first registered to this control.
    LogHostError("[Zelvo_Error] CControlBase::Create: the control has an element already\n");
    return 0;
  }
  if (m_pElementHost == nullptr) return 0;
  const int parentHandle = parent != nullptr ? parent->GetHandle() : 0;
  const int h = m_pElementHost->CreateElement(createParam, parentHandle, m_pOwner, this);
  if (h == 0) return 0;
  if (m_pElementTree != nullptr) {
    if (parent == nullptr)
      m_pElementTree->AddRootElement(h, m_rcBounds);
    else
      m_pElementTree->AddChildElement(parentHandle, h, m_rcBounds);
  }
  m_hElement = h;

  IPropertySet* pending = m_pendingProps.Get();
  if (pending != nullptr) {
    m_nKept = 0;
    m_bApplyingPending = 1;
    PrepareDeferredProperties(pending);
    // Through the owner, so that the component and its companion see them; a
    // control without an owner still applies its own.
    if (m_pOwner != nullptr)
      m_pOwner->ApplyProperties(pending);
    else
      ApplyProperties(pending);
    m_bApplyingPending = 0;
    int ids[kMaxKept];
    bool isString[kMaxKept];
    const int kept = m_nKept;
    for (int i = 0; i < kept; ++i) {
      ids[i] = m_keptIds[i];
      isString[i] = m_keptIsString[i];
    }
    m_nKept = 0;
    RetainPending(ids, isString, kept);
  }
  UpdateClip();
  const RECT none = {0, 0, 0, 0};
  const RECT bounds = m_rcBounds;
  OnRectChanged(&none, &bounds);
  return 1;
}

int CControlBase::GetProperties(IPropertySet* set) {
  if (set == nullptr || m_hElement == 0) return 0;
  if (set->HasInt(PID_INHERITED)) set->SetInt(PID_INHERITED, m_nInherited);
  set->SetUInt(PID_REPORTED_HOST_WINDOW,
               static_cast<unsigned>(reinterpret_cast<uintptr_t>(m_pHostWindow)));
  return 1;
}

void CControlBase::SetContainer(IElementContainer* container, IUpdateTracker* tracker) {
  ITimerService* timer = container != nullptr ? container->GetTimerService() : nullptr;
  // A fade on the timer of the container given up could be stopped only on that
  // timer, which need not outlive the change: it ends now, while both are there.
  if (m_fade.IsRunning() && m_fade.GetTimer() != timer) m_fade.Stop();
  m_pContainer = container;
  m_pTracker = tracker;
  m_pTimerService = timer;
}

const char* CControlBase::GetTooltipText() {
  return m_strTooltip.empty() ? nullptr : m_strTooltip.c_str();
}

void CControlBase::SetFloating(int bFloating) {
  m_bFloating = bFloating;
  UpdateClip();
}

RECT* CControlBase::GetClipRect(RECT* out) {
  if (out == nullptr) return nullptr;
  *out = m_rcClip;
  return out;
}

bool CControlBase::GetStringSlot(int index, char* buffer, unsigned size) {
  if (index < 0 || index >= STRING_SLOT_COUNT || buffer == nullptr) return false;
  const std::string& slot = m_strSlots[index];
  if (slot.empty() || slot.size() >= size) return false;
  std::memcpy(buffer, slot.c_str(), slot.size() + 1);
  return true;
}

void CControlBase::PaintTo(int surface, int x, int y) {
  if (m_layer)
    m_layer->Draw(
        reinterpret_cast<IDrawSurface*>(static_cast<uintptr_t>(static_cast<unsigned>(surface))), x,
        y);
}

void CControlBase::PushHostValue() {
  if (m_layer) m_layer->SetHostValue(static_cast<int>(m_dwHostValue));
}

void CControlBase::OnShownChanged(int) {}

void CControlBase::OnAttachElements(const RECT*, const RECT*) {}

void CControlBase::OnMoved() {}

void CControlBase::Defer(IPropertySet* set, int id, bool isString) {
  IPropertySet* pending = m_pendingProps.Get();
  if (pending == nullptr || set == nullptr) return;
  // Copying the pending set onto itself changes nothing.
  if (set != pending) {
    if (isString)
      set->CopyStringTo(pending, id);
    else
      set->CopyIntTo(pending, id);
  }
  // Create clears what it applied: what is deferred meanwhile (from the pending
  // set itself or from a property file it names) must survive that.
  if (!m_bApplyingPending) return;
  for (int i = 0; i < m_nKept; ++i)
    if (m_keptIds[i] == id) return;
  if (m_nKept < kMaxKept) {
    m_keptIds[m_nKept] = id;
    m_keptIsString[m_nKept] = isString;
    ++m_nKept;
  }
}

void CControlBase::RetainPending(const int* ids, const bool* isString, int count) {
  IPropertySet* pending = m_pendingProps.Get();
  if (pending == nullptr) return;
  if (count == 0) {
    pending->Clear();
    return;
  }
  // A set has no way to drop some entries that every host offers, so the kept
  // ones wait in a fresh set while the pending set is cleared.
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> keep;
  if (!keep) return;  // nothing is lost: the applied entries are applied again later
  for (int i = 0; i < count; ++i)
    isString[i] ? pending->CopyStringTo(keep.Get(), ids[i])
                : pending->CopyIntTo(keep.Get(), ids[i]);
  pending->Clear();
  for (int i = 0; i < count; ++i)
    isString[i] ? keep->CopyStringTo(pending, ids[i]) : keep->CopyIntTo(pending, ids[i]);
}
