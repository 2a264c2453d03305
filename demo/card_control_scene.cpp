/*
 * Scripts the mouse against one card hand control and captions each step with the cards then
 * selected. The constructor builds the control and fills the step table only if that worked; Play
 * calls the chosen step's member function, then reads back pointer and selection. Click points
 * come from the offset the control reports, so they follow its alignment. The steps share the
 * pointer and button state kept by m_host and must run in table order, as the release needs the
 * press made by the drag.
 */
#include "card_control_scene.h"

#include "card_faces.h"
#include "refhost/host_properties.h"
#include "zelvo/card_hand_control.h"
#include "zelvo/component_ids.h"
#include "zelvo/property_ids.h"

namespace {

// About the middle of a card's height, on rows a raised and an unraised card share.
constexpr int kGrip = 60;

// Entry 0 of both tables is a filler, so ranks and suits index from 1: rank 13 with suit 4 gives K
// and a spade. Anything outside the tables becomes "?".
std::string CardName(Card card) {
  static const char* const kRanks[] = {"",  "A", "2", "3",  "4", "5", "6",
                                       "7", "8", "9", "10", "J", "Q", "K"};
  static const char* const kSuits[] = {"", "\u2663", "\u2666", "\u2665", "\u2660"};
  if (card.suit < 1 || card.suit > 4 || card.rank < 1 || card.rank > 13) return "?";
  return std::string(kRanks[card.rank]) + kSuits[card.suit];
}

}  // namespace

CCardControlScene::CCardControlScene(CHostSession& session, const std::string& assetFolder)
    : m_session(session), m_host(session, kWidth, kHeight, kBackground, 40) {
  Build(assetFolder);
  // After a failed build the step table stays empty, so StepCount() is 0 and Play has no valid
  // index.
  if (!m_error.empty()) return;
  m_steps = {
      {"a card hand control: eight cards centred in the control",
       "card hand control 925 \u2014 PID_CARD_LIST, PID_H_ALIGN 1; card hand 926 inside",
       &CCardControlScene::Deal},
      {"a click on a card: toggled, it stands out of the row",
       "card hand control 925 \u2014 MouseDown and MouseUp at one point: HitTestCard, ToggleSelect",
       &CCardControlScene::ClickOne},
      {"a band dragged across three cards, the button held",
       "card hand control 925 \u2014 MouseDown, MouseMove: GetBandRect, the band (332) at alpha "
       "128",
       &CCardControlScene::DragBand},
      {"released: the three cards under the band toggled",
       "card hand control 925 \u2014 MouseUp elsewhere: ToggleBand; the band hidden",
       &CCardControlScene::ReleaseBand},
  };
}

void CCardControlScene::Build(const std::string& assets) {
  if (m_host.World() == nullptr) {
    m_error = m_host.Error();
    return;
  }
  m_control = m_session.Create<ICardHandControl>(ID_CARD_HAND_CONTROL);
  IPropertySet* set = m_host.NewControlProperties(kControlBox);
  if (set != nullptr) {
    set->SetString(PID_CARD_IMAGE, (assets + "\\cards@55.png").c_str());
    set->SetUInt(PID_CARD_SPACING, kSpacing);
    set->SetUInt(PID_CARD_RAISE, kRaise);
    set->SetByte(PID_H_ALIGN, CARD_HAND_ALIGN_CENTRE);
    set->SetUInt(PID_CARD_BAND_COLOR, kBandColour);
    set->SetString(PID_CARD_LIST, kCardList);
  }
  if (!m_host.Show(m_control, set, "card hand control")) m_error = m_host.Error();
}

POINT CCardControlScene::HandOrigin() const {
  int offset[2] = {0, 0};
  m_control->GetHandOffset(offset);
  return {kControlBox.left + offset[0], kControlBox.top + offset[1]};
}

// Place 5 lies 5 * 44 + 22 = 242 pixels right of the hand's origin, the middle of its visible
// strip. Nothing covers the last card, so its full width is halved instead.
POINT CCardControlScene::OnCard(int place) const {
  const POINT hand = HandOrigin();
  const int strip = place == kCardCount - 1 ? kCardWidth : kSpacing;
  return {hand.x + place * kSpacing + strip / 2, hand.y + kGrip};
}

std::vector<Card> CCardControlScene::Selected() const {
  Card cards[kCardCount] = {};
  const int count = CardHandOf(m_control)->GetSelectedCards(cards, kCardCount);
  // A negative count is taken as an empty selection.
  return std::vector<Card>(cards, cards + (count > 0 ? count : 0));
}

std::string CCardControlScene::SelectedText() const {
  std::string text;
  for (const Card& card : Selected()) text += (text.empty() ? "" : " ") + CardName(card);
  return text.empty() ? "none" : text;
}

// A negative x means there is no pointer position to start from, so it jumps. Otherwise the last
// move, i == moves, lands exactly on the target despite the integer division.
void CCardControlScene::Glide(POINT to, int moves) {
  const POINT from = m_host.Pointer();
  if (from.x < 0) {
    m_host.MoveMouse(to.x, to.y);
    return;
  }
  for (int i = 1; i <= moves; ++i)
    m_host.MoveMouse(from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves);
}

// Rests the pointer at (80, 400), 80 pixels below the control, which gives the next Glide a
// starting point.
void CCardControlScene::Deal() { m_host.MoveMouse(kControlBox.left + 20, kControlBox.bottom + 80); }

void CCardControlScene::ClickOne() {
  const POINT card = OnCard(kClicked);
  Glide(card, 6);
  m_host.PressMouse(card.x, card.y);
  m_host.ReleaseMouse(card.x, card.y);
}

// Returns with the button still held, so that the frame painted next shows the band.
void CCardControlScene::DragBand() {
  const POINT first = OnCard(kBandFirst);
  Glide(first, 6);
  m_host.PressMouse(first.x, first.y);
  Glide(OnCard(kBandLast), 5);
}

void CCardControlScene::ReleaseBand() {
  const POINT at = m_host.Pointer();
  m_host.ReleaseMouse(at.x, at.y);
}

Caption CCardControlScene::Play(size_t index) {
  const Step& step = m_steps[index];
  (this->*step.change)();
  const POINT at = m_host.Pointer();
  return Caption{
      step.shows, step.does,
      "every frame: the world delivers the mouse and paints; selected: " + SelectedText() +
          "; pointer at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")"};
}

void CCardControlScene::Paint(IRefHostSurface* surface) { m_host.Paint(surface, true); }
