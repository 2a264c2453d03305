// Component 926: a hand of playing cards in a row or a column, each card
// overlapping the one before it. Selected cards stick out of a row; marked cards
// (shared by every hand in the module) carry a translucent overlay. Selection and
// gap changes wait for the next layout; the holder repaints when it sees fit.
#pragma once

#include <vector>

#include "elements/card_entry.h"
#include "elements/card_layout.h"
#include "elements/owner_relay.h"
#include "elements/visual_element.h"
#include "frame/component_base.h"
#include "frame/slot_guard.h"
#include "host/zelvo_ptr.h"
#include "zelvo/card_hand.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/fill_element.h"
#include "zelvo/host/image.h"

class CCardHand final : public TVisualElement<CCardHand, ICardHandView>,
                        public ICardHand,
                        public TComponentBase<CCardHand>,
                        public TOwnerRelay<CCardHand>,
                        public CVisualElementData {
 public:
  static constexpr int kComponentId = ID_CARD_HAND;
  // Several decks' worth; more is a holder's mistake, and a bound keeps a bad
  // count from reading or allocating without end.
  static constexpr int kMaxCards = 1024;

  CCardHand();

  int DrawClipped(IDrawSurface* surface, int x, int y, const RECT* clip) override;
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }

  void ApplyProperties(IPropertySet* properties) override;
  void ApplyPropertySet(IPropertySet* properties);
  int HitTestCard(int x, int y, Card* out) override;
  void GetBandRect(int x1, int y1, int x2, int y2, RECT* out) override;
  void ToggleBand(int x1, int y1, int x2, int y2) override;
  void Uninitialise() override;

  void SetImages(const char* main, const char* extra) override;
  void SetRaise(int pixels) override;
  void SetSpacing(int pixels) override;
  void SetHorizontal(int horizontal) override;
  int GetHorizontal() override { return m_bHorizontal; }
  void SetForwardOrder(int forward) override;
  int GetForwardOrder() override { return m_bForward; }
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
  void SetGap(int position, int gap) override {
    GuardSlot("ICardHand::SetGap", [&] { m_gaps[position] = gap; });
  }
  void RemoveGap(int position) override;
  void ClearSelection() override;

 private:
  CCardSpacing Spacing() const {
    return CCardSpacing(m_gaps, m_nSpacing, static_cast<int>(m_cards.size()));
  }
  // Width and height of one card; 0 by 0 without the faces image.
  SIZE CardSize();
  int CardTop(const CardEntry& entry) const { return entry.selected ? 0 : m_nRaise; }
  // Only a forward row picks cards by a point or a band.
  bool PicksCards() const { return m_bHorizontal && m_bForward; }
  bool BandStartsOnHand(int x1, int y1) const;
  void Layout();
  void ApplyMarkColour(unsigned colour);
  // The host objects and sizes that every card of one DrawClipped shares; no
  // specials image where it has no frames.
  struct CCardPaint {
    IDrawSurface* surface;
    IImage* faces;
    IImage* specials;
    IFillElement* mark;
    SIZE frame;
    RECT clip;
  };
  // `inside`: the card lies inside the clip and is its own clipped part.
  static void DrawCard(const CCardPaint& paint, Card card, int left, int top, bool inside);
  template <bool kForward, bool kHorizontal>
  void DrawCards(const CCardPaint& paint, int x, int y);
  // Calls visit(entry, strip) for every card whose uncovered strip meets the band.
  template <class Visit>
  void ForEachCardInBand(int x1, int y1, int x2, int y2, Visit visit);

  TZelvoPtr<IImage, ID_IMAGE> m_pFaces;
  TZelvoPtr<IImage, ID_IMAGE> m_pSpecials;
  TZelvoPtr<IFillElement, ID_FILL_ELEMENT> m_fillMark;
  std::vector<CardEntry> m_cards;
  CardGapMap m_gaps;
  int m_nSpacing = 15;
  int m_nRaise = 15;
  int m_bHorizontal = 1;
  int m_bForward = 1;
  int m_nWidth = 86;
  int m_nHeight = 111;
};
