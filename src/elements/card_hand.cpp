/*
 * Keeps an ordered list of cards with a selected flag each, and lays it out, draws it and finds
 * cards in it by point or by band. A card's place is not stored: drawing, hit testing and band
 * selection each walk the list and add up the gaps, so the three walks must agree on what a gap
 * number means. Changes to the images, raise, spacing, direction or number of cards end in Layout,
 * which refreshes the cached width and height. Backward drawing starts from that cached size, so
 * it must be current before a draw. Properties from the host go through the same setters as direct
 * calls.
 */
#include "elements/card_hand.h"

#include <algorithm>

#include "elements/card_frames.h"
#include "elements/card_marks.h"
#include "elements/element_tail.h"
#include "elements/wrapping.h"
#include "frame/component_registration.h"
#include "frame/rect_math.h"
#include "frame/validation.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace {

constexpr unsigned kDefaultMarkColour = 0xE0FF;
constexpr unsigned char kMarkAlpha = 64;
constexpr int kImageNameSize = 260;
constexpr int kMarkedListSize = 1024;

// Terminated even if the host filled the whole buffer.
template <int Size>
void ReadString(IPropertySet* properties, int id, char (&buffer)[Size]) {
  // Zeroed first, so a call that writes nothing leaves an empty string rather than leftover stack
  // bytes.
  std::fill(buffer, buffer + Size, '\0');
  properties->GetString(id, buffer, Size, 0);
  buffer[Size - 1] = '\0';
}

}  // namespace

// The alpha is set here alone; later colour changes through ApplyMarkColour send just the colour
// and the fill mode.
CCardHand::CCardHand() : CVisualElementData(kComponentId) {
  ApplyMarkColour(kDefaultMarkColour);
  if (m_fillMark) m_fillMark->SetAlpha(kMarkAlpha);
}

// Without faces the size is 0 by 0, so the rectangles built from it are empty and neither a point
// nor a band can pick a card.
SIZE CCardHand::CardSize() {
  IImage* faces = m_pFaces.Get();
  if (faces == nullptr) return SIZE{0, 0};
  return SIZE{faces->GetWidth(), faces->GetHeight()};
}

// The span takes the cards from first to last, and one full card is added for the end. A row is
// also taller by the raise, whether or not a card is selected: cards 96 high with a raise of 15
// give 111. That is why toggling a selection needs no new layout. A column ignores the raise, and
// an empty hand keeps a length of 1 along its direction.
void CCardHand::Layout() {
  SIZE card = CardSize();
  int span = Spacing().Span();
  bool empty = m_cards.empty();
  if (m_bHorizontal) {
    m_nHeight = WrapAdd(card.cy, m_nRaise);
    m_nWidth = empty ? 1 : WrapAdd(span, card.cx);
  } else {
    m_nWidth = card.cx;
    m_nHeight = empty ? 1 : WrapAdd(span, card.cy);
  }
  RecomputeVisibleRect();
}

void CCardHand::ApplyMarkColour(unsigned colour) {
  if (!m_fillMark) return;
  TZelvoPtr<IPropertySet, ID_PROPERTY_SET> properties;
  if (!properties) return;
  properties->Clear();
  properties->SetUInt(PID_FILL_COLOR, colour);
  properties->SetInt(PID_FILL_MODE, 1);
  m_fillMark->ApplyProperties(properties.Get());
}

// Drawn inline in each of the hand's four loops.
__attribute__((always_inline)) inline void CCardHand::DrawCard(const CCardPaint& paint, Card card,
                                                               int left, int top, bool inside) {
  RECT rect = RectAt(left, top, paint.frame.cx, paint.frame.cy);
  if (!inside) IntersectRects(&rect, rect, paint.clip);
  int frame = CardFrame(card);
  IImage* image = paint.faces;
  // With a specials image, the first joker frame becomes its frame 0 and the next its frame 1,
  // while a frame outside both ranges draws no picture. Without one, the faces image receives
  // every frame number unchanged.
  if (paint.specials != nullptr) {
    if (IsSpecialFrame(frame)) {
      image = paint.specials;
      frame = SpecialImageFrame(frame);
    } else if (frame < 0 || frame >= kFirstJokerFrame) {
      image = nullptr;
    }
  }
  if (image != nullptr) {
    image->SelectFrame(frame);
    image->DrawClipped(paint.surface, left, top, &rect);
  }
  // The overlay does not depend on the picture: a marked card gets it even where no image was
  // chosen above.
  if (paint.mark != nullptr && IsMarkedCard(card))
    paint.mark->DrawClipped(paint.surface, left, top, &rect);
}

// Backwards, cards are laid out from the far edge back, so each earlier card
// covers the next. Without gaps of their own the cards step by the spacing
// (the gap past the last card is never used), and when the clip holds that
// whole row no card needs clipping.
template <bool kForward, bool kHorizontal>
void CCardHand::DrawCards(const CCardPaint& paint, int x, int y) {
  // The host draws; it does not change the hand while the hand draws itself,
  // so what the loop needs is read once.
  const CCardSpacing spacing = Spacing();
  const bool uniform = m_gaps.empty();
  const int spacingStep = m_nSpacing;
  const int raise = m_nRaise;
  const CardEntry* cards = m_cards.data();
  const int count = static_cast<int>(m_cards.size());
  const SIZE& size = paint.frame;
  const RECT& clip = paint.clip;
  // Backward drawing begins with the last card at the far edge. With x 10, a width of 131 and
  // cards 71 wide, start is 70, and five cards 15 apart stand at 70, 55, 40, 25 and 10. The first
  // card thus lands on x, as it does forwards, but is drawn last and lies on top.
  const int start = kHorizontal ? (kForward ? x : WrapSub(WrapAdd(x, m_nWidth), size.cx))
                                : (kForward ? y : WrapSub(WrapAdd(y, m_nHeight), size.cy));
  const int step = kForward ? spacingStep : WrapSub(0, spacingStep);
  bool inside = false;
  // The vertical test of a row covers two tops, y for selected cards and y plus the raise for the
  // others. With individual gaps the flag stays false and DrawCard intersects each card with the
  // clip itself.
  if (uniform && kHorizontal)
    inside = SpansInside(start, step, count, size.cx, clip.left, clip.right) &&
             SpansInside(y, raise, 2, size.cy, clip.top, clip.bottom);
  else if (uniform)
    inside = SpansInside(x, 0, 1, size.cx, clip.left, clip.right) &&
             SpansInside(start, step, count, size.cy, clip.top, clip.bottom);
  int offset = 0;
  for (int n = 0; n < count; ++n) {
    const int i = kForward ? n : count - 1 - n;
    const CardEntry& entry = cards[i];
    const int along = kForward ? WrapAdd(start, offset) : WrapSub(start, offset);
    if (kHorizontal)
      DrawCard(paint, entry.card, along, WrapAdd(y, entry.selected ? 0 : raise), inside);
    else
      DrawCard(paint, entry.card, x, along, inside);
    // Gap k lies between the k-th card and the next, counted from 1. After index i, going forwards
    // therefore needs gap i + 1 and going backwards gap i; the same number for both would shift
    // the cards between the two orders.
    offset = WrapAdd(offset, uniform ? spacingStep : spacing.Gap(kForward ? i + 1 : i));
  }
}

int CCardHand::DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) {
  if (surface == nullptr) return 0;
  // The faces give every card its size; without a clip nothing may be touched.
  IImage* faces = m_pFaces.Get();
  if (faces == nullptr || clip == nullptr) return 0;
  SIZE frame = {0, 0};
  faces->GetFrameSize(&frame);
  IFillElement* mark = m_fillMark.Get();
  // Sized again on each draw, because SetImages may have loaded faces of another size since the
  // last one.
  if (mark != nullptr) mark->SetSize(frame.cx, frame.cy);
  // What every card of this clip shares, asked of the host once.
  IImage* specials = m_pSpecials.Get();
  // An image without frames counts as absent, so that DrawCard falls back to the faces instead of
  // selecting a frame that does not exist.
  if (specials != nullptr && specials->GetFrameCount() <= 0) specials = nullptr;
  const CCardPaint paint = {surface, faces, specials, mark, frame, *clip};
  if (m_bForward) {
    if (m_bHorizontal)
      DrawCards<true, true>(paint, x, y);
    else
      DrawCards<true, false>(paint, x, y);
  } else {
    if (m_bHorizontal)
      DrawCards<false, true>(paint, x, y);
    else
      DrawCards<false, false>(paint, x, y);
  }
  return 1;
}

void CCardHand::ApplyProperties(IPropertySet* properties) {
  GuardSlot("ICardHandView::ApplyProperties", [&] { ApplyPropertySet(properties); });
}

// A property missing from the set leaves its current value alone. Each setter lays the hand out
// from all current members, so the last one called leaves the right size whatever the order. The
// mark colour and the marked list do not affect the size and skip the layout.
void CCardHand::ApplyPropertySet(IPropertySet* properties) {
  if (properties == nullptr) return;
  ValidatePropertyTypes(kComponentId, properties);
  if (properties->HasString(PID_CARD_IMAGE)) {
    char name[kImageNameSize];
    ReadString(properties, PID_CARD_IMAGE, name);
    SetImages(name, nullptr);
  }
  if (properties->HasString(PID_CARD_EXTRA_IMAGE)) {
    char name[kImageNameSize];
    ReadString(properties, PID_CARD_EXTRA_IMAGE, name);
    SetImages(nullptr, name);
  }
  if (properties->HasUInt(PID_CARD_MARK_COLOR))
    ApplyMarkColour(properties->GetUInt(PID_CARD_MARK_COLOR, 0));
  if (properties->HasString(PID_CARD_MARKED)) {
    char list[kMarkedListSize];
    ReadString(properties, PID_CARD_MARKED, list);
    ReplaceMarkedCards(list);
  }
  if (properties->HasUInt(PID_CARD_RAISE))
    SetRaise(static_cast<int>(properties->GetUInt(PID_CARD_RAISE, 0)));
  if (properties->HasUInt(PID_CARD_SPACING))
    SetSpacing(static_cast<int>(properties->GetUInt(PID_CARD_SPACING, 0)));
  if (properties->HasInt(PID_CARD_HORIZONTAL))
    SetHorizontal(properties->GetInt(PID_CARD_HORIZONTAL, 0));
  if (properties->HasInt(PID_CARD_FORWARD))
    SetForwardOrder(properties->GetInt(PID_CARD_FORWARD, 0));
}

// The point is relative to the hand's top left corner. With cards 71 wide and 15 apart, x = 20
// lies in the cards at 0 and 15 but not in the one at 30, so the second card is the answer. The
// walk must reach the end of the list for this to hold. A null out still gets the yes or no.
int CCardHand::HitTestCard(int x, int y, Card* out) {
  if (!PicksCards()) return 0;
  SIZE card = CardSize();
  CCardSpacing spacing = Spacing();
  const POINT point = {x, y};
  const CardEntry* hit = nullptr;
  int offset = 0;
  // Later cards lie on top, so the last match wins.
  for (size_t i = 0; i < m_cards.size(); ++i) {
    RECT rect = RectAt(offset, CardTop(m_cards[i]), card.cx, card.cy);
    if (PtInRect(&rect, point)) hit = &m_cards[i];
    offset = WrapAdd(offset, spacing.Gap(static_cast<int>(i) + 1));
  }
  if (hit == nullptr) return 0;
  if (out != nullptr) *out = hit->card;
  return 1;
}

// Only the first corner has to lie on the hand; the band may end outside it.
bool CCardHand::BandStartsOnHand(int x1, int y1) const {
  const RECT hand = {0, 0, m_nWidth, m_nHeight};
  return PicksCards() && PtInRect(&hand, POINT{x1, y1});
}

// The strip is as wide as the gap but no wider than the card: for a card of 71, a gap of 15 gives
// 15 and a gap of 100 gives 71. The visitor may change the entry it receives but must not add or
// remove cards, since the loop holds references into the list.
template <class Visit>
void CCardHand::ForEachCardInBand(int x1, int y1, int x2, int y2, Visit visit) {
  RECT band = BandBetween(x1, y1, x2, y2);
  SIZE card = CardSize();
  CCardSpacing spacing = Spacing();
  int offset = 0;
  for (size_t i = 0; i < m_cards.size(); ++i) {
    int gap = spacing.Gap(static_cast<int>(i) + 1);
    // Only the part that the next card leaves uncovered picks this one.
    RECT strip = RectAt(offset, CardTop(m_cards[i]), std::min<int>(card.cx, gap), card.cy);
    RECT common;
    if (IntersectRect(&common, &strip, &band)) visit(m_cards[i], strip);
    offset = WrapAdd(offset, gap);
  }
}

// When the band is refused, out keeps what the caller had in it; otherwise it is always written,
// if only as empty.
void CCardHand::GetBandRect(int x1, int y1, int x2, int y2, RECT* out) {
  if (out == nullptr || !BandStartsOnHand(x1, y1)) return;
  SetRectEmpty(out);
  int touched = 0;
  ForEachCardInBand(x1, y1, x2, y2, [&](CardEntry&, const RECT& strip) {
    ++touched;
    // UnionRect ignores an empty rectangle, so the first strip replaces the empty start value
    // instead of being stretched to the origin.
    RECT sum = *out;
    UnionRect(out, &sum, &strip);
  });
  // A single card is a click, not a band.
  if (touched < 2) SetRectEmpty(out);
}

// A band that touches one card toggles it too, although GetBandRect reports an empty rectangle for
// it.
void CCardHand::ToggleBand(int x1, int y1, int x2, int y2) {
  if (!BandStartsOnHand(x1, y1)) return;
  ForEachCardInBand(x1, y1, x2, y2,
                    [](CardEntry& entry, const RECT&) { entry.selected = entry.selected ? 0 : 1; });
}

void CCardHand::Uninitialise() { UninitialiseUnderGuard(*this, m_bInitialised); }

// A null name leaves that image as it is. The layout follows because the card size comes from the
// faces.
void CCardHand::SetImages(const char* main, const char* extra) {
  if (main != nullptr && m_pFaces) ValidateImageLoad(kComponentId, main, m_pFaces->Load(main));
  if (extra != nullptr && m_pSpecials)
    ValidateImageLoad(kComponentId, extra, m_pSpecials->Load(extra));
  Layout();
}

void CCardHand::SetRaise(int pixels) {
  m_nRaise = pixels;
  Layout();
}

void CCardHand::SetSpacing(int pixels) {
  m_nSpacing = pixels;
  Layout();
}

void CCardHand::SetHorizontal(int horizontal) {
  m_bHorizontal = horizontal;
  Layout();
}

void CCardHand::SetForwardOrder(int forward) {
  m_bForward = forward;
  Layout();
}

// Once the hand holds kMaxCards, a further card is dropped without notice to the caller.
void CCardHand::AddCard(int card) {
  GuardSlot("ICardHand::AddCard", [&] {
    if (m_cards.size() < static_cast<size_t>(kMaxCards))
      m_cards.push_back(CardEntry{UnpackCard(card), 0});
  });
  Layout();
}

int CCardHand::RemoveCardAt(int position) {
  // Positions count from 1. The lower bound matters for 0, which would pass the size test and
  // erase before the beginning.
  bool exists = position >= 1 && static_cast<size_t>(position) <= m_cards.size();
  if (exists) m_cards.erase(m_cards.begin() + (position - 1));
  Layout();
  return exists ? 1 : 0;
}

// Removes the first match; further copies of the same card stay.
int CCardHand::RemoveCard(int card) {
  Card wanted = UnpackCard(card);
  auto it = std::find_if(m_cards.begin(), m_cards.end(),
                         [&](const CardEntry& entry) { return SameCard(entry.card, wanted); });
  bool found = it != m_cards.end();
  if (found) m_cards.erase(it);
  Layout();
  return found ? 1 : 0;
}

// A null array or a count of 0 or less empties the hand, and a count above kMaxCards is cut to it.
// New cards start unselected, while gaps set by position stay and apply to them.
void CCardHand::SetCards(const Card* cards, int count) {
  // Made aside, so that the hand keeps its cards when there is no room for the new ones.
  GuardSlot("ICardHand::SetCards", [&] {
    std::vector<CardEntry> next;
    if (cards != nullptr && count > 0) {
      int taken = std::min(count, kMaxCards);
      next.reserve(static_cast<size_t>(taken));
      for (int i = 0; i < taken; ++i) next.push_back(CardEntry{cards[i], 0});
    }
    m_cards.swap(next);
  });
  Layout();
}

int CCardHand::ToggleSelectAt(int position) {
  if (position < 1 || static_cast<size_t>(position) > m_cards.size()) return 0;
  CardEntry& entry = m_cards[static_cast<size_t>(position - 1)];
  entry.selected = entry.selected ? 0 : 1;
  return 1;
}

int CCardHand::ToggleSelect(int card) {
  Card wanted = UnpackCard(card);
  for (CardEntry& entry : m_cards) {
    if (SameCard(entry.card, wanted)) {
      entry.selected = entry.selected ? 0 : 1;
      return 1;
    }
  }
  return 0;
}

void CCardHand::RemoveSelected() {
  std::erase_if(m_cards, [](const CardEntry& entry) { return entry.selected != 0; });
  Layout();
}

void CCardHand::ClearCards() {
  m_cards.clear();
  Layout();
}

// Returns how many cards are selected, not how many were written: with three selected and max 2,
// two are copied and 3 comes back. A null out just counts.
int CCardHand::GetSelectedCards(Card* out, int max) {
  int count = 0;
  for (const CardEntry& entry : m_cards) {
    if (!entry.selected) continue;
    if (out != nullptr && count < max) out[count] = entry.card;
    ++count;
  }
  return count;
}

int CCardHand::GetCards(Card* out, int max) {
  int count = static_cast<int>(m_cards.size());
  for (int i = 0; out != nullptr && i < count && i < max; ++i)
    out[i] = m_cards[static_cast<size_t>(i)].card;
  return count;
}

// Position -1 stands for all gaps at once.
void CCardHand::RemoveGap(int position) {
  if (position == -1)
    m_gaps.clear();
  else
    m_gaps.erase(position);
}

void CCardHand::ClearSelection() {
  for (CardEntry& entry : m_cards) entry.selected = 0;
}

ZELVO_REGISTER_COMPONENT(CCardHand, 926, ZELVO_INIT_REGISTER_926)
