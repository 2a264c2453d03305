/*
 * Sets up a window with number controls, a card hand and a cell grid, then plays a script over it:
 * new values, a fade out and in, and a tooltip. Build makes everything once, and each step changes
 * a control or lets time pass through m_host. The fade steps share one running clock, so they must
 * be played in order. What happened is read back from the host: FadeAlpha looks into its container
 * and TooltipShown into its records. Paint draws the tooltip box itself, on top of what the host
 * painted.
 */
#include "window_scene.h"

#include <cstring>

#include "canvas_paint.h"
#include "refhost/host_properties.h"
#include "zelvo/card_hand.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"
#include "zelvo/number_control.h"
#include "zelvo/property_ids.h"

namespace {

constexpr POINT kHandAt = {40, 330};
constexpr POINT kGridAt = {420, 330};
constexpr RECT kNoClip = {0, 0, 4096, 4096};

// The markup as a tooltip shows it: tags take no room, entities become their
// characters.
std::string MarkupToText(const std::string& markup) {
  // The text is read once from left to right and decoded characters are not looked at again, so
  // "&lt;b&gt;" becomes "<b>" and is not dropped as a tag. An unknown entity is copied character
  // by character.
  static const struct {
    const char* entity;
    char character;
  } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&blank;", ' '}, {"&equal;", '='}};
  std::string text;
  for (size_t i = 0; i < markup.size();) {
    if (markup[i] == '<') {
      const size_t end = markup.find('>', i);
      // A tag that is never closed ends the text here; the rest is dropped.
      if (end == std::string::npos) break;
      i = end + 1;
      continue;
    }
    bool decoded = false;
    for (const auto& e : kEntities) {
      const size_t length = std::strlen(e.entity);
      if (markup.compare(i, length, e.entity) == 0) {
        text += e.character;
        i += length;
        decoded = true;
        break;
      }
    }
    if (!decoded) text += markup[i++];
  }
  return text;
}

int CardOf(int suit, int rank) {
  return PackCard(Card{static_cast<signed char>(suit), static_cast<signed char>(rank)});
}

}  // namespace

CWindowScene::CWindowScene(CHostSession& session, const std::string& assetFolder,
                           const std::string& fontFolder)
    : m_session(session),
      m_fontFolder(fontFolder),
      m_host(session, kWidth, kHeight, kBackground, kTickMs) {
  Build(assetFolder);
  if (!m_error.empty()) return;
  m_steps = {
      {"a host window: number controls aligned left, centre and right",
       "number control 1119 (three) \u2014 PID_H_ALIGN 0, 1, 2; card hand 926 and cell grid 1051 "
       "in the same element container",
       &CWindowScene::Deal, false},
      {"new values: each display grows and keeps its alignment",
       "number control 1119 \u2014 INumberControl::SetValue(98765)", &CWindowScene::NewValues,
       false},
      {"fading out", "control base \u2014 IVisualControl::SetVisible(0), PID_HIDE_FADE_MS 480",
       &CWindowScene::HideStart, true},
      {"fading out", "control base \u2014 the fade steps on the host's 40 ms timer",
       &CWindowScene::HideMore, true},
      {"faded out: the control is hidden", "control base \u2014 the fade ends, EVT_FADE_OUT_DONE",
       &CWindowScene::HideEnd, false},
      {"fading in", "control base \u2014 IVisualControl::SetVisible(1), PID_SHOW_FADE_MS 480",
       &CWindowScene::ShowStart, true},
      {"fading in", "control base \u2014 the fade steps on the host's 40 ms timer",
       &CWindowScene::ShowMore, true},
      {"faded in: the control is shown at full alpha",
       "control base \u2014 the fade ends, EVT_FADE_IN_DONE", &CWindowScene::ShowEnd, false},
      {std::string("a tooltip from markup: \"") + kTooltipMarkup + "\" shown literally",
       std::string("ShowTooltip; the host receives ") + kTooltipEscaped, &CWindowScene::ShowTip,
       false},
  };
}

void CWindowScene::Build(const std::string& assets) {
  m_world = m_host.World();
  if (m_world == nullptr) {
    m_error = m_host.Error();
    return;
  }

  const std::string digits = assets + "\\digits@10.png";
  // The index serves as both box and alignment: 0 left, 1 centre, 2 right.
  for (int i = 0; i < 3; ++i) {
    m_numbers[i] = NewNumberControl(kNumberBoxes[i], i, 1234, digits, kNumberFill);
    if (m_numbers[i] == nullptr) return;
  }
  m_fader = NewNumberControl(kFadeBox, 1, 7, digits, kFadeFill);
  if (m_fader == nullptr) return;

  m_handView = m_session.Create<ICardHandView>(ID_CARD_HAND);
  m_grid = m_session.Create<ICellGrid>(ID_CELL_GRID);
  // This set comes straight from the session, without the host objects and place that
  // NewControlProperties adds, because the grid is put into the container by hand below instead of
  // through Show.
  IPropertySet* grid = m_session.NewProperties();
  if (m_handView == nullptr || m_grid == nullptr || grid == nullptr) {
    m_error = "the factory could not create every component";
    return;
  }
  // A second interface of the same component: cards are added through m_hand, while clipping and
  // insertion use m_handView.
  m_hand = InterfaceCast<ICardHand>(m_handView);
  m_hand->SetImages((assets + "\\cards@55.png").c_str(), nullptr);
  m_hand->SetSpacing(30);
  for (int rank : {9, 10, 11, 12, 13}) m_hand->AddCard(CardOf(1, rank));
  m_handView->SetClipRect(&kNoClip);

  grid->SetInt(PID_GRID_ROWS, 3);
  grid->SetInt(PID_GRID_COLUMNS, 6);
  grid->SetInt(PID_GRID_HGAP, 4);
  grid->SetInt(PID_GRID_VGAP, 4);
  grid->SetInt(PID_GRID_CELL_WIDTH, 50);
  grid->SetInt(PID_GRID_CELL_HEIGHT, 40);
  // Pairs of cell index and colour. With 3 rows of 6 there are 18 cells, so 17 is the highest
  // index that fits.
  grid->SetString(PID_GRID_CELLS, "0,E0A030; 4,40C040; 7,3030E0; 11,30E0E0; 14,C04080; 17,F0F0F0");
  m_grid->ApplyProperties(grid);
  m_grid->SetClipRect(&kNoClip);

  // Hand and grid are inserted directly at their own points, and Close has to take these two out
  // again.
  IElementContainer* container = m_world->GetContainer();
  container->InsertElement(m_handView, kHandAt.x, kHandAt.y, 2);
  container->InsertElement(m_grid, kGridAt.x, kGridAt.y, 2);
}

// Returns null with m_error set when the control, its properties or its showing fails; Build stops
// at the first null.
INumberControl* CWindowScene::NewNumberControl(const RECT& box, int align, int value,
                                               const std::string& digits, unsigned fill) {
  INumberControl* control = m_session.Create<INumberControl>(ID_NUMBER_CONTROL);
  IPropertySet* set = m_host.NewControlProperties(box);
  if (control == nullptr || set == nullptr) {
    m_error = "the factory could not create the number controls";
    return nullptr;
  }
  set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(align));
  set->SetString(PID_NUMBER_IMAGE, digits.c_str());
  set->SetInt(PID_NUMBER_VALUE, value);
  set->SetUInt(PID_NUMBER_SPACING, 2);
  set->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
  set->SetUInt(REFHOST_PID_LAYER_COLOR, fill);
  set->SetInt(PID_SHOW_FADE_MS, kFadeMs);
  set->SetInt(PID_HIDE_FADE_MS, kFadeMs);
  // Compares addresses, not coordinates: only a reference to the array element itself gets the
  // tooltip, so a copy of the box would go without it.
  if (&box == &kNumberBoxes[kTooltipControl]) set->SetString(PID_TOOLTIP_MARKUP, kTooltipMarkup);
  if (!m_host.Show(control, set, "number controls")) {
    m_error = m_host.Error();
    return nullptr;
  }
  return control;
}

// Build has already made the opening picture. The function exists because Play calls each step's
// change without testing for null.
void CWindowScene::Deal() {}

// Goes from four digits to five, so that the displays widen and the alignment shows.
void CWindowScene::NewValues() {
  for (INumberControl* control : m_numbers) control->SetValue(98765);
}

// SetVisible(0) begins the fade and the ticks carry it on; three of them are 120 ms of the 480
// named in the captions.
void CWindowScene::HideStart() {
  m_fader->SetVisible(0);
  m_host.Run(3 * kTickMs);
}

// Brings the fade to seven ticks, 280 of 480 ms, so it is still under way when the step is
// painted.
void CWindowScene::HideMore() { m_host.Run(4 * kTickMs); }

// Past the fade's end: the tick after the limit stops it.
void CWindowScene::HideEnd() { m_host.Run(kFadeMs + 2 * kTickMs - 7 * kTickMs); }

// Depends on HideEnd having run: the control has to be fully hidden for the alpha to climb from
// the bottom.
void CWindowScene::ShowStart() {
  m_fader->SetVisible(1);
  m_host.Run(3 * kTickMs);
}

void CWindowScene::ShowMore() { m_host.Run(4 * kTickMs); }

// The seven ticks of the two steps before are taken off, leaving 480 + 80 - 280 = 280 ms. The fade
// in thus gets 14 ticks in all, two more than its length.
void CWindowScene::ShowEnd() { m_host.Run(kFadeMs + 2 * kTickMs - 7 * kTickMs); }

// Nothing is drawn here. The call leaves a record with the host, which Paint finds through
// TooltipShown.
void CWindowScene::ShowTip() { m_numbers[kTooltipControl]->ShowTooltip(); }

Caption CWindowScene::Play(size_t index) {
  const Step& step = m_steps[index];
  const int start = m_host.ElapsedMs();
  (this->*step.change)();
  std::string shows = step.shows;
  // Read after the change has run, so the caption gives the alpha of the picture about to be
  // painted.
  if (step.showsAlpha) shows += ": alpha " + std::to_string(FadeAlpha());
  return Caption{shows, step.does,
                 "every frame: the reference host's compositor repaints what the update tracker "
                 "invalidated; host clock " +
                     std::to_string(start) + " \u2192 " + std::to_string(m_host.ElapsedMs()) +
                     " ms"};
}

// Returns -1 both for a hidden layer and when no element sits at the corner, so 0 remains a real
// alpha. The match is by position alone: another element at the same corner could be taken for the
// fading control.
int CWindowScene::FadeAlpha() {
  // The fading control's layer is the element the container holds at its corner.
  for (int i = 0; i < m_world->GetContainerCount(); ++i) {
    RefHostContainerEntry entry = {};
    if (m_world->GetContainerEntry(i, &entry) == 0) continue;
    if (entry.x != kFadeBox.left || entry.y != kFadeBox.top) continue;
    return entry.element->IsVisible() != 0 ? entry.element->GetAlpha() : -1;
  }
  return -1;
}

// The newest show record wins. Both pointers must be valid, and they are written only when the
// result is true.
bool CWindowScene::TooltipShown(RECT* box, std::string* text) {
  for (int i = m_world->GetRecordCount() - 1; i >= 0; --i) {
    RefHostRecord record = {};
    if (m_world->GetRecord(i, &record) == 0 || record.kind != REFHOST_RECORD_TOOLTIP_SHOW) continue;
    *box = record.rect;
    *text = record.text;
    return true;
  }
  return false;
}

// Repaints only what changed, so the surface must still hold the previous picture. The old tooltip
// box is invalidated before the host paints, or its pixels would stay behind when the box moves or
// goes.
void CWindowScene::Paint(IRefHostSurface* surface) {
  // The host knows nothing of the box drawn over its window last time.
  if (m_bTooltipDrawn) m_world->InvalidateWindow(&m_rcTooltip);
  m_bTooltipDrawn = false;
  m_host.Paint(surface, false);

  RECT box;
  std::string markup;
  // Leaves before any drawing when there is no tooltip or its box is empty; m_bTooltipDrawn is
  // already false, so nothing is invalidated next time.
  if (!TooltipShown(&box, &markup) || box.right <= box.left || box.bottom <= box.top) return;
  Font font;
  if (!font.Load(m_fontFolder + "/DejaVuSans.ttf")) return;
  Canvas canvas(box.right - box.left, box.bottom - box.top, {255, 250, 205, 255});
  const Rgba ink = {30, 30, 30, 255};
  canvas.FillRect(0, 0, canvas.Width(), 1, ink);
  canvas.FillRect(0, canvas.Height() - 1, canvas.Width(), 1, ink);
  canvas.FillRect(0, 0, 1, canvas.Height(), ink);
  canvas.FillRect(canvas.Width() - 1, 0, 1, canvas.Height(), ink);
  // The offsets 4 and 3 are half of the room the host's box leaves around its text: for 19
  // characters it measures 8 + 7 * 19 by 6 + 14 pixels.
  font.Draw(canvas, MarkupToText(markup), 12, 4, 3, ink);
  PaintCanvas(surface, canvas, box.left, box.top, "tooltip");
  // Kept for the next Paint, which has the host cover exactly this area.
  m_rcTooltip = box;
  m_bTooltipDrawn = true;
}

// Removes only what Build inserted by hand; the number controls were attached through Show and are
// not touched. Without a world there is nothing to do.
void CWindowScene::Close() {
  if (m_world == nullptr) return;
  IElementContainer* container = m_world->GetContainer();
  if (m_handView != nullptr) container->RemoveElement(m_handView);
  if (m_grid != nullptr) container->RemoveElement(m_grid);
}
