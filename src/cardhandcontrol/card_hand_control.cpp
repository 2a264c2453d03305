/*
 * Keeps a hand element and a translucent band element inside one control and decides where the
 * hand stands. Alignment, anchor, size and card changes end in Layout, which works out the hand's
 * offset, stores it and moves the element by it. Draw and the mouse handling read that stored
 * offset, so it must be current before either runs. Changes that may move the hand repaint it
 * first and let Layout repaint it again, inside one update batch.
 */
#include "cardhandcontrol/card_hand_control.h"

#include <climits>

#include "cardhandcontrol/card_hand_placement.h"
#include "elements/card_marks.h"
#include "frame/component_registration.h"
#include "frame/saturate.h"
#include "frame/validation.h"
#include "zelvo/host/element_container.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

CCardHandControl::CCardHandControl() {
  ApplyBandColour(kBandColour);
  if (IFillElement* band = m_pBand.Get()) band->SetAlpha(kBandAlpha);
}

int* CCardHandControl::GetHandOffset(int* out) {
  if (out == nullptr) return nullptr;
  out[0] = m_nHandX;
  out[1] = m_nHandY;
  return out;
}

// The first Repaint must come before the mode changes, while the hand still stands at its old
// place; Layout then repaints the new one.
void CCardHandControl::SetHandAlign(int mode) {
  BeginUpdate();
  Repaint(m_pHand.Get());
  m_nHandAlign = mode;
  Layout();
  EndUpdate();
}

void CCardHandControl::SetHandAnchor(const int* point) {
  if (point == nullptr) return;
  m_nAnchorX = point[0];
  m_nAnchorY = point[1];
  Layout();
}

void CCardHandControl::SetBandColor(unsigned colour) { ApplyBandColour(colour); }

void CCardHandControl::Draw(IDrawSurface* surface, int x, int y) {
  ICardHandView* hand = m_pHand.Get();
  if (hand == nullptr || surface == nullptr) return;
  // The sum is made in 64 bits, so x = 2147483647 with an offset of 10 stays at the int limit
  // instead of wrapping to a negative position.
  hand->Draw(surface, Saturate(static_cast<long long>(x) + m_nHandX),
             Saturate(static_cast<long long>(y) + m_nHandY));
}

void CCardHandControl::Uninitialise() {
  if (!m_bInitialised) return;
  // The control has to outlive Teardown, since the drag flags are written after it.
  CUsageGuard guard(*this);
  m_control.Teardown();
  m_bDragging = 0;
  m_bBandShown = 0;
}

void CCardHandControl::OnApplyProperties(IPropertySet* properties) {
  if (properties == nullptr) return;
  ValidatePropertyTypes(kComponentId, properties);
  // The hand takes its own properties (images, spacing, orientation) from the
  // same set.
  if (ICardHandView* hand = m_pHand.Get()) hand->ApplyProperties(properties);
  ICardHandControl* self = this;
  // Anchors are stored before the alignment is applied, because SetHandAlign already lays out with
  // them. The cast lets negative anchors through: 0xFFFFFFFB becomes -5.
  if (properties->HasUInt(PID_CARD_ANCHOR_X))
    m_nAnchorX = static_cast<int>(properties->GetUInt(PID_CARD_ANCHOR_X, 0));
  if (properties->HasUInt(PID_CARD_ANCHOR_Y))
    m_nAnchorY = static_cast<int>(properties->GetUInt(PID_CARD_ANCHOR_Y, 0));
  if (properties->HasByte(PID_H_ALIGN)) self->SetHandAlign(properties->GetByte(PID_H_ALIGN, 0));
  if (properties->HasUInt(PID_CARD_BAND_COLOR))
    self->SetBandColor(properties->GetUInt(PID_CARD_BAND_COLOR, 0));
  if (properties->HasString(PID_CARD_LIST)) {
    char text[kCardListSize] = "";
    properties->GetString(PID_CARD_LIST, text, kCardListSize, 0);
    ApplyCardList(text);
  }
  // The hand may have taken a new spacing or orientation above with no alignment or card list in
  // the set, so its place is worked out once more.
  Layout();
}

void CCardHandControl::OnAttachElements(const RECT* rcInContainer, const RECT* clip) {
  if (rcInContainer == nullptr) return;
  const int origin[2] = {rcInContainer->left, rcInContainer->top};
  // Both elements start at offset 0, which SetElementOffset later measures from.
  m_control.AttachElement(m_pHand.Get(), origin, clip, 0, 0, 0);
  m_control.AttachElement(m_pBand.Get(), origin, clip, 0, 0, 0);
  // Layouts made before the hand was attached had nothing to move; without this
  // it would sit at the control's corner while the offset says otherwise.
  Layout();
}

void CCardHandControl::Layout() {
  ICardHandView* view = m_pHand.Get();
  ICardHand* hand = Hand();
  if (view == nullptr) return;
  RECT local = {0, 0, 0, 0};
  m_control.GetLocalRect(&local);
  const CardHandPlacement placement = {m_nHandAlign,
                                       hand->GetHorizontal(),
                                       m_nAnchorX,
                                       m_nAnchorY,
                                       view->GetWidth(),
                                       view->GetHeight(),
                                       local.right - local.left,
                                       local.bottom - local.top};
  // The stored offset is passed in as well as out: an unknown alignment mode leaves it as it was.
  PlaceCardHand(placement, &m_nHandX, &m_nHandY);
  // The move is relative to the last recorded offset: a hand at container x 130 with offset 30
  // goes to 150 for a new offset of 50.
  m_control.SetElementOffset(view, m_nHandX, m_nHandY, 1, 1);
  Repaint(view);
}

// Replaces the cards rather than adding to them; a list that yields no cards leaves the hand
// empty.
void CCardHandControl::ApplyCardList(const char* text) {
  ICardHand* hand = Hand();
  if (hand == nullptr) return;
  hand->ClearCards();
  // The same "[suit,rank];..." list as the marked cards, read the same way.
  const std::vector<CardEntry> cards = ParseMarkedCards(text);
  if (cards.empty()) return;
  BeginUpdate();
  Repaint(m_pHand.Get());
  // Cards go straight to the hand, so a single Layout serves the whole list.
  for (const CardEntry& entry : cards) hand->AddCard(PackCard(entry.card));
  Layout();
  EndUpdate();
}

// The colour reaches the band through a temporary property set; if none can be made, the band
// keeps its colour.
void CCardHandControl::ApplyBandColour(unsigned colour) {
  IFillElement* band = m_pBand.Get();
  if (band == nullptr) return;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> properties;
  if (!properties) return;
  properties->Clear();
  properties->SetUInt(PID_FILL_COLOR, colour);
  properties->SetInt(PID_FILL_MODE, 1);
  band->ApplyProperties(properties.Get());
}

void CCardHandControl::Repaint(IVisualElement* element) {
  CUsageGuard guard(*this);
  IUpdateTracker* tracker = m_control.GetTracker();
  if (tracker != nullptr && element != nullptr) tracker->InvalidateElement(element);
}

ZELVO_REGISTER_COMPONENT(CCardHandControl, 925, ZELVO_INIT_REGISTER_925)
