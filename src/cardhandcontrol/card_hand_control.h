// Component 925: a card hand (926, made through the host factory) inside a
// control, placed by an alignment and an anchor, with the hand's card-list
// operations passed through so that the hand stays placed and repainted, and
// click and drag-band toggling of a row's cards through the mouse capture.
#pragma once

#include "controls/companion_control_impl.h"
#include "host/zelvo_ptr.h"
#include "timecounter/event_source.h"
#include "zelvo/card_hand.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/fill_element.h"

class CCardHandControl final
    : public TEventSourceImpl<CCardHandControl,
                              TInterfaces<ICardHandControl, ICardHand, IEventSource>,
                              TCompanionControlImpl> {
 public:
  static constexpr int kComponentId = ID_CARD_HAND_CONTROL;
  static constexpr unsigned kBandColour = 0xff00ff;
  static constexpr unsigned char kBandAlpha = 128;
  static constexpr int kCardListSize = 260;

  CCardHandControl();

  // ICardHandControl.
  int* GetHandOffset(int* out) override;
  void SetHandAlign(int mode) override;
  void SetHandAnchor(const int* point) override;
  void SetBandColor(unsigned colour) override;
  // The hand at its offset from (x, y); neither the layer nor the band.
  void Draw(IDrawSurface* surface, int x, int y) override;
  void Uninitialise() override;

  // ICardHand, passed to the hand (card_hand_control_cards.cpp).
  void SetImages(const char* main, const char* extra) override;
  void SetRaise(int pixels) override;
  void SetSpacing(int pixels) override;
  void SetHorizontal(int horizontal) override;
  int GetHorizontal() override;
  void SetForwardOrder(int forward) override;
  int GetForwardOrder() override;
  void AddCard(int card) override;
  int RemoveCardAt(int position) override;
  int RemoveCard(int card) override;
  void SetCards(const Card* cards, int count) override;
  int ToggleSelectAt(int position) override;
  int ToggleSelect(int card) override;
  void RemoveSelected() override;
  void ClearCards() override;
  int GetSelectedCards(Card* out, int max) override;
  int GetCards(Card* out, int max) override;
  void SetGap(int position, int gap) override;
  void RemoveGap(int position) override;
  void ClearSelection() override;

  // For the module's tests: what the host cannot see.
  ICardHandView* GetHandView() const { return m_pHand.Get(); }
  IFillElement* GetBand() const { return m_pBand.Get(); }
  int GetHandAlign() const { return m_nHandAlign; }
  int IsDragging() const { return m_bDragging; }

 private:
  friend ControlLayer;

  int HandleMessage(IPropertySet* message);
  int OnSizeHook(const RECT*) { return 0; }
  void OnApplyProperties(IPropertySet* properties);
  void OnAttachElements(const RECT* rcInContainer, const RECT* clip);

  // Mouse (card_hand_control_mouse.cpp), in control coordinates.
  void OnPress(int x, int y);
  void OnDrag(int x, int y);
  void OnRelease(int x, int y);
  void HideBand();

  ICardHand* Hand() const { return InterfaceCast<ICardHand>(m_pHand.Get()); }
  void Layout();
  void ApplyCardList(const char* text);
  void ApplyBandColour(unsigned colour);
  void Repaint(IVisualElement* element);
  // A card-list change that may resize the hand: repainted where it was, then
  // placed again and repainted where it is.
  template <class Change>
  void Placed(Change change);

  TZelvoPtr<ICardHandView, ID_CARD_HAND> m_pHand;
  TZelvoPtr<IFillElement, ID_FILL_ELEMENT> m_pBand;
  int m_nHandAlign = CARD_HAND_ALIGN_CENTRE;
  int m_nHandX = 0;
  int m_nHandY = 0;
  int m_nAnchorX = CARD_HAND_ANCHOR_NONE;
  int m_nAnchorY = CARD_HAND_ANCHOR_NONE;
  int m_bDragging = 0;
  int m_nDragX = 0;
  int m_nDragY = 0;
  // The band was shown since the press; a click must hide it again.
  int m_bBandShown = 0;
};

template <class Change>
void CCardHandControl::Placed(Change change) {
  ICardHand* hand = Hand();
  if (hand == nullptr) return;
  // The host, asked to repaint, may release the control; it goes once the
  // change is done.
  CUsageGuard guard(*this);
  BeginUpdate();
  Repaint(m_pHand.Get());
  change(hand);
  Layout();
  EndUpdate();
}
