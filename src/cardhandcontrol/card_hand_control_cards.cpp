// The card-list operations of component 925, each passed to its hand with the
// same arguments and result: those that may resize the hand place it again,
// those that change the selection repaint it, the rest pass untouched.
#include "cardhandcontrol/card_hand_control.h"

void CCardHandControl::SetImages(const char* main, const char* extra) {
  if (ICardHand* hand = Hand()) hand->SetImages(main, extra);
}

void CCardHandControl::SetRaise(int pixels) {
  // Capturing by reference is sound here because Placed runs the lambda before it returns and does
  // not keep it.
  Placed([&](ICardHand* hand) { hand->SetRaise(pixels); });
}

void CCardHandControl::SetSpacing(int pixels) {
  Placed([&](ICardHand* hand) { hand->SetSpacing(pixels); });
}

void CCardHandControl::SetHorizontal(int horizontal) {
  if (ICardHand* hand = Hand()) hand->SetHorizontal(horizontal);
}

int CCardHandControl::GetHorizontal() {
  ICardHand* hand = Hand();
  // Without a hand the answer is 0, the same as for a column, so the mouse handlers that test it
  // do nothing.
  return hand != nullptr ? hand->GetHorizontal() : 0;
}

void CCardHandControl::SetForwardOrder(int forward) {
  if (ICardHand* hand = Hand()) hand->SetForwardOrder(forward);
}

int CCardHandControl::GetForwardOrder() {
  ICardHand* hand = Hand();
  return hand != nullptr ? hand->GetForwardOrder() : 0;
}

void CCardHandControl::AddCard(int card) {
  Placed([&](ICardHand* hand) { hand->AddCard(card); });
}

int CCardHandControl::RemoveCardAt(int position) {
  // Stays 0 when there is no hand, as Placed then returns without running the lambda.
  int removed = 0;
  // The result leaves through the captured variable because Placed returns nothing and still has
  // to lay out after the change.
  Placed([&](ICardHand* hand) { removed = hand->RemoveCardAt(position); });
  return removed;
}

int CCardHandControl::RemoveCard(int card) {
  int removed = 0;
  Placed([&](ICardHand* hand) { removed = hand->RemoveCard(card); });
  return removed;
}

void CCardHandControl::SetCards(const Card* cards, int count) {
  Placed([&](ICardHand* hand) { hand->SetCards(cards, count); });
}

int CCardHandControl::ToggleSelectAt(int position) {
  ICardHand* hand = Hand();
  if (hand == nullptr) return 0;
  const int toggled = hand->ToggleSelectAt(position);
  // Follows the toggle whatever it returned, so a call that changed nothing still asks for a
  // repaint. No layout is made, and the hand's offset stays as it was.
  Repaint(m_pHand.Get());
  return toggled;
}

// A mouse click ends here too: OnRelease packs the card it hit and calls this method, which brings
// the repaint with it.
int CCardHandControl::ToggleSelect(int card) {
  ICardHand* hand = Hand();
  if (hand == nullptr) return 0;
  const int toggled = hand->ToggleSelect(card);
  Repaint(m_pHand.Get());
  return toggled;
}

void CCardHandControl::RemoveSelected() {
  Placed([](ICardHand* hand) { hand->RemoveSelected(); });
}

void CCardHandControl::ClearCards() {
  Placed([](ICardHand* hand) { hand->ClearCards(); });
}

int CCardHandControl::GetSelectedCards(Card* out, int max) {
  ICardHand* hand = Hand();
  // With no hand the count is 0 and out is left unwritten, so a caller should read only as many
  // cards as the result says.
  return hand != nullptr ? hand->GetSelectedCards(out, max) : 0;
}

int CCardHandControl::GetCards(Card* out, int max) {
  ICardHand* hand = Hand();
  return hand != nullptr ? hand->GetCards(out, max) : 0;
}

void CCardHandControl::SetGap(int position, int gap) {
  if (ICardHand* hand = Hand()) hand->SetGap(position, gap);
}

void CCardHandControl::RemoveGap(int position) {
  if (ICardHand* hand = Hand()) hand->RemoveGap(position);
}

void CCardHandControl::ClearSelection() {
  ICardHand* hand = Hand();
  if (hand == nullptr) return;
  hand->ClearSelection();
  // Needed here because the call goes directly to the hand and not through Placed, which would
  // have repainted it.
  Repaint(m_pHand.Get());
}
