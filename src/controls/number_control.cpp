#include "controls/number_control.h"

#include <climits>

#include "frame/component_registration.h"
#include "frame/saturate.h"
#include "frame/validation.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/element_tree.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

// The message after which the control marks its element and lays out; the
// wheel answers the same code.
constexpr int kMessageLayout = 1;

}  // namespace

void CNumberControl::SetValue(int value) {
  INumberDisplay* number = m_pNumber.Get();
  if (number == nullptr) return;
  // The host, repainting, may release the control.
  CUsageGuard guard(*this);
  BeginUpdate();
  InvalidateNumber();
  number->SetValue(value);
  Layout();
  InvalidateNumber();
  EndUpdate();
}

void CNumberControl::Draw(IDrawSurface* surface, int x, int y) {
  if (ILayer* layer = m_control.GetLayer()) layer->Draw(surface, x, y);
  if (INumberDisplay* number = m_pNumber.Get())
    number->Draw(surface, Saturate(static_cast<long long>(x) + m_nOffsetX),
                 Saturate(static_cast<long long>(y) + m_nOffsetY));
}

// The family's teardown is not run, but the visual elements must leave the
// container, which would paint the layer and the display after they are freed,
// and a fade must leave the timer.
void CNumberControl::Uninitialise() {
  m_control.CancelFade();
  m_control.ClearElements();
  m_nOffsetX = 0;
  m_nOffsetY = 0;
  m_nAlign = H_ALIGN_RIGHT;
}

int CNumberControl::HandleMessage(IPropertySet* message) {
  // Marking the element calls the host, which may release the control.
  CUsageGuard guard(*this);
  if (message != nullptr && message->GetInt(PID_MESSAGE_CODE, 0) == kMessageLayout) {
    IElementTree* tree = m_control.GetElementTree();
    if (tree != nullptr && m_control.GetHandle() != 0) tree->SetTreeFlagA(m_control.GetHandle(), 1);
    Layout();
  }
  return 1;
}

int CNumberControl::OnSizeHook(const RECT*) {
  Layout();
  return 0;
}

void CNumberControl::OnApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return;
  ValidatePropertyTypes(kComponentId, properties);
  BeginUpdate();
  InvalidateNumber();
  // The display takes its own properties (value, image, digits) from the same set.
  if (INumberDisplay* number = m_pNumber.Get()) number->ApplyProperties(properties);
  if (properties->HasByte(PID_H_ALIGN)) m_nAlign = properties->GetByte(PID_H_ALIGN, 0);
  Layout();
  InvalidateNumber();
  EndUpdate();
}

void CNumberControl::OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
  INumberDisplay* number = m_pNumber.Get();
  if (number == nullptr || rcInContainer == nullptr) return;
  const int origin[2] = {rcInContainer->left, rcInContainer->top};
  m_control.AttachElement(number, origin, clip, 0, 0, 0);
  // Layouts made before the display was attached had nothing to move; without
  // this it would stay at the control's left edge until the next change.
  Layout();
}

void CNumberControl::Layout() {
  INumberDisplay* number = m_pNumber.Get();
  if (number == nullptr) return;
  const int width = number->GetWidth();
  RECT local = {0, 0, 0, 0};
  m_control.GetLocalRect(&local);
  const long long room = static_cast<long long>(local.right) - width;
  m_nOffsetY = 0;
  if (m_nAlign == H_ALIGN_LEFT)
    m_nOffsetX = 0;
  else if (m_nAlign == H_ALIGN_CENTRE)
    m_nOffsetX = Saturate(room / 2);
  else
    m_nOffsetX = Saturate(room);
  m_control.SetElementOffset(number, m_nOffsetX, m_nOffsetY, 1, 1);
}

void CNumberControl::InvalidateNumber() {
  IUpdateTracker* tracker = m_control.GetTracker();
  INumberDisplay* number = m_pNumber.Get();
  if (tracker != nullptr && number != nullptr) tracker->InvalidateElement(number);
}

ZELVO_REGISTER_COMPONENT(CNumberControl, 1119, ZELVO_INIT_REGISTER_1119)
