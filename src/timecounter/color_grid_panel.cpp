#include "timecounter/color_grid_panel.h"

#include <climits>

#include "frame/component_registration.h"
#include "frame/saturate.h"
#include "frame/validation.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr unsigned kMessageButtonDown = 0x201;
constexpr unsigned kNoColour = 0xFFFFFFFFu;

}  // namespace

void CColorGridPanel::Draw(IDrawSurface* surface, int x, int y) {
  if (ILayer* layer = m_control.GetLayer()) layer->Draw(surface, x, y);
  if (m_bShowDecoration) {
    if (IDecorationElement* decoration = m_decoration.Get()) decoration->Draw(surface, x, y);
  }
  const int inset = GridInset();
  if (ICellGrid* grid = m_grid.Get())
    grid->Draw(surface, SaturatedSum(x, inset), SaturatedSum(y, inset));
}

void CColorGridPanel::Uninitialise() {
  if (!m_bInitialised) return;
  CUsageGuard guard(*this);
  m_control.Teardown();
}

int CColorGridPanel::SetCell(int index, unsigned color) {
  ICellGridData* data = GridData();
  if (data == nullptr) return 0;
  const int result = data->SetCell(index, color);
  if (result != 0) RepaintGrid();
  return result;
}

int CColorGridPanel::RemoveCell(int index) {
  ICellGridData* data = GridData();
  if (data != nullptr && data->RemoveCell(index) != 0) RepaintGrid();
  return 0;
}

unsigned CColorGridPanel::GetCell(int index) {
  ICellGridData* data = GridData();
  return data != nullptr ? data->GetCell(index) : kNoColour;
}

int CColorGridPanel::ClearCells() {
  ICellGridData* data = GridData();
  if (data == nullptr) return 0;
  const int result = data->ClearCells();
  if (result != 0) RepaintGrid();
  return result;
}

// The host, asked to repaint, may release the panel; the callers return at once.
void CColorGridPanel::RepaintGrid() {
  CUsageGuard guard(*this);
  IUpdateTracker* tracker = m_control.GetTracker();
  ICellGrid* grid = m_grid.Get();
  if (tracker != nullptr && grid != nullptr) tracker->InvalidateElement(grid);
}

int CColorGridPanel::HandleMessage(IPropertySet* message) {
  if (!m_bInitialised) return 0;
  // The event's receiver may release the panel; it goes once the message is
  // done with.
  CUsageGuard guard(*this);
  if (message == nullptr || m_control.GetTracker() == nullptr ||
      m_control.GetElementHost() == nullptr)
    return 0;
  const int code = message->GetInt(PID_MESSAGE_CODE, 0);
  const unsigned point = message->GetUInt(PID_MESSAGE_PARAM2, 0);
  if (static_cast<unsigned>(code) != kMessageButtonDown) return 0;
  ClickCell(static_cast<short>(point & 0xFFFF), static_cast<short>(point >> 16));
  return 0;
}

void CColorGridPanel::ClickCell(int x, int y) {
  ICellGrid* grid = m_grid.Get();
  if (grid == nullptr) return;
  const int inset = GridInset();
  const int index = grid->HitTest(x - inset, y - inset);
  if (index == -1) return;
  const unsigned colour = GridData()->GetCell(index);
  if (colour == kNoColour) return;
  // A host that cannot make the set hears of no click rather than a null one.
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> event;
  if (!event) return;
  event->SetInt(PID_EVENT_ID, EVT_GRID_CELL_CLICKED);
  event->SetInt(PID_GRID_EVENT_CELL, index);
  event->SetUInt(PID_GRID_EVENT_COLOR, colour);
  m_control.FireEvent(event.Get());
}

void CColorGridPanel::OnApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return;
  ValidatePropertyTypes(kComponentId, properties);
  if (ICellGrid* grid = m_grid.Get()) grid->ApplyProperties(properties);
  IDecorationElement* decoration = m_decoration.Get();
  if (decoration == nullptr) return;
  if (properties->HasInt(PID_DECORATION_SHOW)) {
    const int before = GridInset();
    m_bShowDecoration = properties->GetInt(PID_DECORATION_SHOW, 0);
    // The container paints the grid where it was attached; it follows the
    // offset that Draw and the hit test now use.
    if (GridInset() != before)
      m_control.SetElementOffset(m_grid.Get(), GridInset(), GridInset(), 1, 1);
  }
  decoration->ApplyProperties(properties);
}

void CColorGridPanel::OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
  if (rcInContainer == nullptr) return;
  const int origin[2] = {rcInContainer->left, rcInContainer->top};
  if (ILayer* layer = m_control.GetLayer()) m_control.AttachElement(layer, origin, clip, 0, 0, 0);
  if (IDecorationElement* decoration = m_decoration.Get())
    m_control.AttachElement(decoration, origin, clip, 0, 0, 0);
  const int inset = GridInset();
  if (ICellGrid* grid = m_grid.Get()) m_control.AttachElement(grid, origin, clip, inset, inset, 0);
}

ZELVO_REGISTER_COMPONENT(CColorGridPanel, 1052, ZELVO_INIT_REGISTER_1052)
