// Component 926's interfaces: a hand of playing cards in a row or a column. The
// view (the main interface) draws, measures and picks cards; the data interface,
// one pointer after it, edits the card list. IComponent follows both.
#pragma once

#include "zelvo/cards.h"
#include "zelvo/component_cast.h"
#include "zelvo/host/visual_element.h"
#include "zelvo/win32_types.h"

struct IPropertySet;

struct ICardHandView : IVisualElement {
  virtual void ApplyProperties(IPropertySet* properties) = 0;  // 17
  // Element coordinates. out is written only on a hit.
  virtual int HitTestCard(int x, int y, Card* out) = 0;                      // 18
  virtual void GetBandRect(int x1, int y1, int x2, int y2, RECT* out) = 0;   // 19
  virtual void ToggleBand(int x1, int y1, int x2, int y2) = 0;               // 20
  virtual void Uninitialise() = 0;                                           // 21
  virtual void GetConfigPath(const char* name, char* buffer, int size) = 0;  // 22
  virtual void OnOwnerChanged() = 0;                                         // 23
  virtual void OnVisibilityChanged() = 0;                                    // 24
};

// Positions are 1-based; ops taking an int card take PackCard's value.
struct ICardHand {
  virtual void SetImages(const char* main, const char* extra) = 0;  // 0
  virtual void SetRaise(int pixels) = 0;                            // 1
  virtual void SetSpacing(int pixels) = 0;                          // 2
  virtual void SetHorizontal(int horizontal) = 0;                   // 3
  virtual int GetHorizontal() = 0;                                  // 4
  virtual void SetForwardOrder(int forward) = 0;                    // 5
  virtual int GetForwardOrder() = 0;                                // 6
  virtual void AddCard(int card) = 0;                               // 7
  virtual int RemoveCardAt(int position) = 0;                       // 8
  virtual int RemoveCard(int card) = 0;                             // 9
  virtual void SetCards(const Card* cards, int count) = 0;          // 10
  virtual int ToggleSelectAt(int position) = 0;                     // 11
  virtual int ToggleSelect(int card) = 0;                           // 12
  virtual void RemoveSelected() = 0;                                // 13
  virtual void ClearCards() = 0;                                    // 14
  // Both return the full count and copy at most max cards.
  virtual int GetSelectedCards(Card* out, int max) = 0;  // 15
  virtual int GetCards(Card* out, int max) = 0;          // 16
  virtual void SetGap(int position, int gap) = 0;        // 17
  // -1 removes every gap.
  virtual void RemoveGap(int position) = 0;  // 18
  virtual void ClearSelection() = 0;         // 19
};

// The view and the data interface precede IComponent.
template <>
struct TComponentLayout<ICardHandView> {
  static constexpr int kInterfacesBefore = 2;
  static constexpr int kComponentId = 926;
};

// The data interface of the same object, one pointer after the view.
template <>
struct TComponentLayout<ICardHand> {
  static constexpr int kInterfacesBefore = 1;
  static constexpr int kComponentId = 926;
};
