/*
 * Builds a card table from six components and plays a fixed script on it, one step for each frame.
 * Build() creates and configures the elements, and Script() runs only if that worked, storing each
 * step as two texts and a function. Play() applies a step to the live elements, so the steps build
 * on one another and are meant to be played once each, in order from 0. Paint() draws whatever
 * state they have reached. The scene holds plain pointers to components the session releases, so
 * it must not be used after the session has finished.
 */
#include "scene.h"

#include <iterator>
#include <string>

#include "zelvo/card_hand.h"
#include "zelvo/cell_grid.h"
#include "zelvo/component_ids.h"
#include "zelvo/digit_counter.h"
#include "zelvo/number_display.h"
#include "zelvo/property_ids.h"

namespace {

// Where each element sits on the table.
constexpr POINT kRowAt = {40, 40};
constexpr POINT kColumnAt = {640, 24};
constexpr POINT kCounterAt = {40, 250};
constexpr POINT kUnsignedAt = {200, 258};
constexpr POINT kSignedAt = {420, 258};
constexpr POINT kGridAt = {40, 330};

// The digit counter starts here and counts down by this much on every frame.
constexpr int kCountdownStart = 30;
// The nine steps of Script() take the counter from 30 down to 30 - 3 * 8 = 6. A twelfth step would
// bring it to -3.
constexpr int kCountdownStep = 3;

// Nine of hearts, ace of spades, seven of diamonds: in both hands.
constexpr char kMarkedCards[] = "[3,9];[4,1];[2,7]";

constexpr unsigned kFelt = 0xFF2E5A2Eu;  // pixel 0xAABBGGRR: a green card table

// Colours for the grid, as the host reads them (0x00BBGGRR).
constexpr unsigned kPalette[] = {0x3030E0, 0x30A0F0, 0x30E0E0, 0x40C040,
                                 0xE0A030, 0xC04080, 0xF0F0F0, 0x606060};

// Suit first, then rank, in the same order as the pairs in kMarkedCards: CardOf(3, 9) is the nine
// of hearts.
int CardOf(int suit, int rank) {
  return PackCard(Card{static_cast<signed char>(suit), static_cast<signed char>(rank)});
}

// Everything an element would show is inside this clip.
constexpr RECT kNoClip = {0, 0, 4096, 4096};

template <class Element>
void DrawAt(Element* element, IRefHostSurface* surface, POINT at) {
  // The null check lets Paint() run on a scene whose Build() stopped before every element existed.
  if (element != nullptr) element->Draw(surface, at.x, at.y);
}

}  // namespace

CDemoScene::CDemoScene(CHostSession& session, const std::string& assetFolder) : m_session(session) {
  Build(assetFolder);
  if (m_error.empty()) Script();
}

void CDemoScene::Build(const std::string& assets) {
  m_rowView = m_session.Create<ICardHandView>(ID_CARD_HAND);
  m_columnView = m_session.Create<ICardHandView>(ID_CARD_HAND);
  m_counter = m_session.Create<IDigitCounter>(ID_DIGIT_COUNTER);
  m_unsigned = m_session.Create<INumberDisplay>(ID_NUMBER_DISPLAY);
  m_signed = m_session.Create<INumberDisplay>(ID_NUMBER_DISPLAY);
  m_grid = m_session.Create<ICellGrid>(ID_CELL_GRID);
  // All six are required, because the code from here on uses the pointers without further checks.
  if (!m_rowView || !m_columnView || !m_counter || !m_unsigned || !m_signed || !m_grid) {
    m_error = "the factory could not create every component";
    return;
  }
  // Second interfaces to the same components: the views draw and take properties, while these
  // change the cards and cells.
  m_row = InterfaceCast<ICardHand>(m_rowView);
  m_column = InterfaceCast<ICardHand>(m_columnView);
  m_gridCells = InterfaceCast<ICellGridData>(m_grid);

  const std::string cards = assets + "\\cards@55.png";
  m_row->SetImages(cards.c_str(), nullptr);
  m_row->SetSpacing(36);
  m_row->SetRaise(18);
  m_column->SetImages(cards.c_str(), nullptr);
  // Not horizontal means the cards run downwards, so the spacing set next is a vertical distance.
  m_column->SetHorizontal(0);
  m_column->SetSpacing(kColumnSpacing);
  for (ICardHandView* view : {m_rowView, m_columnView}) view->SetClipRect(&kNoClip);

  if (m_counter->SetImage((assets + "\\digits@10.png").c_str()) == 0) {
    m_error = "cannot load " + assets + "\\digits@10.png";
    return;
  }
  m_counter->SetDigitCount(2);
  // The counter stays at its own origin; its place on the table comes from the point Paint()
  // passes to Draw().
  m_counter->SetPosition(0, 0);
  m_counter->SetSize(46, 30);
  m_counter->SetClipRect(&kNoClip);

  struct NumberSetup {
    INumberDisplay* display;
    const char* image;
    int value;
  };
  for (const NumberSetup& setup :
       {NumberSetup{m_unsigned, "digits@10.png", 7}, NumberSetup{m_signed, "signed@22.png", -42}}) {
    // The session lists each set and releases it at its end, so none is released here.
    IPropertySet* properties = m_session.NewProperties();
    if (properties == nullptr) {
      m_error = "no property sets from the factory";
      return;
    }
    properties->SetString(PID_NUMBER_IMAGE, (assets + "\\" + setup.image).c_str());
    properties->SetInt(PID_NUMBER_VALUE, setup.value);
    properties->SetUInt(PID_NUMBER_SPACING, 2);
    setup.display->ApplyProperties(properties);
    setup.display->SetClipRect(&kNoClip);
  }

  IPropertySet* grid = m_session.NewProperties();
  if (grid == nullptr) {
    m_error = "no property sets from the factory";
    return;
  }
  grid->SetInt(PID_GRID_ROWS, 3);
  grid->SetInt(PID_GRID_COLUMNS, 10);
  grid->SetInt(PID_GRID_HGAP, 6);
  grid->SetInt(PID_GRID_VGAP, 6);
  grid->SetInt(PID_GRID_CELL_WIDTH, 44);
  grid->SetInt(PID_GRID_CELL_HEIGHT, 44);
  grid->SetUInt(PID_GRID_FRAME_COLOR, 0x202020);
  // Cells 0 to 3 get the first four colours of kPalette, written as index and hexadecimal colour.
  // The script fills the others from cell 4.
  grid->SetString(PID_GRID_CELLS, "0,3030E0; 1,30A0F0; 2,30E0E0; 3,40C040;");
  m_grid->ApplyProperties(grid);
  m_grid->SetClipRect(&kNoClip);
}

void CDemoScene::Script() {
  // This frame shows the table as Build() left it. The empty function is still needed, because
  // Play() calls it unconditionally and calling an empty std::function throws.
  AddStep("the table before the deal",
          "number displays 1120 and cell grid 1051, set up by ApplyProperties; "
          "card hands 926 empty",
          [] {});
  AddStep("dealing five hearts to the row, two cards to the column",
          "card hand 926 (twice: a row and a column) \u2014 ICardHand::AddCard", [this] {
            for (int rank : {1, 5, 9, 12, 13}) m_row->AddCard(CardOf(3, rank));
            m_column->AddCard(CardOf(4, 1));
            m_column->AddCard(CardOf(1, 10));
          });
  AddStep("dealing the rest: a seven, two jokers and a back",
          "card hand 926 \u2014 ICardHand::AddCard; jokers are suit 0 rank 14 and 15, "
          "the back suit 0 rank 0",
          [this] {
            m_row->AddCard(CardOf(2, 7));
            m_row->AddCard(CardOf(0, 14));
            m_column->AddCard(CardOf(0, 15));
            m_column->AddCard(CardOf(0, 0));
          });
  AddStep("selecting two cards: they stand out of the row",
          "card hand 926 \u2014 ICardHand::ToggleSelectAt(2), ToggleSelectAt(5)", [this] {
            // Counted from 0 in dealing order, these are the nine of hearts and the seven of
            // diamonds. The calls toggle, so playing this step a second time would undo the
            // selection.
            m_row->ToggleSelectAt(2);
            m_row->ToggleSelectAt(5);
          });
  AddStep("marking three cards; both hands share the marks",
          std::string("card hand 926 \u2014 ICardHandView::ApplyProperties, "
                      "PID_CARD_MARKED \"") +
              kMarkedCards + "\"",
          [this] {
            // Created when the step plays, not when the script is built. Without a set the hands
            // simply stay unmarked.
            IPropertySet* marks = m_session.NewProperties();
            if (marks == nullptr) return;
            marks->SetString(PID_CARD_MARKED, kMarkedCards);
            marks->SetUInt(PID_CARD_MARK_COLOR, 0x00D0FF);
            m_rowView->ApplyProperties(marks);
          });
  AddStep("playing the selected cards", "card hand 926 \u2014 ICardHand::RemoveSelected",
          [this] { m_row->RemoveSelected(); });
  AddStep("filling the colour grid, one cell left empty",
          "cell grid 1051 \u2014 ICellGridData::SetCell for cells 4 to 29, "
          "then RemoveCell(13)",
          [this] {
            // The grid has 3 * 10 = 30 cells, hence the bound. 7 and the palette's 8 colours share
            // no factor, so any eight cells in a row differ: cell 4 takes 28 % 8 = 4, cell 5 takes
            // 35 % 8 = 3.
            for (int i = 4; i < 30; ++i)
              m_gridCells->SetCell(i, kPalette[(i * 7) % std::size(kPalette)]);
            m_gridCells->RemoveCell(13);
          });
  AddNumbersStep("numbers going up", 305, 1234);
  AddNumbersStep("numbers again", 1024, -7);
}

void CDemoScene::AddStep(std::string shows, std::string does, std::function<void()> change) {
  m_steps.push_back(Step{std::move(shows), std::move(does), std::move(change)});
}

// Builds the caption and the change from the same two values, so that the text cannot drift from
// what the displays are told to show.
void CDemoScene::AddNumbersStep(const char* shows, int unsignedValue, int signedValue) {
  // Titles give values as the displays show them: the signed image has a plus and a
  // minus sign.
  auto text = [](int value, bool sign) {
    // Negated as long long, because the lowest int has no positive counterpart in int.
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // With sign set, 1234 gives "+1234" and 0 gives "+0"; a negative value gets its minus sign
    // either way.
    return (value < 0 ? "\u2212" : sign ? "+" : "") + digits;
  };
  // The function copies both values, since it runs in Play(), long after this call has returned.
  AddStep(
      std::string(shows) + ": " + text(unsignedValue, false) + " and " + text(signedValue, true),
      "number display 1120 (unsigned, signed) \u2014 INumberDisplay::SetValue(" +
          std::to_string(unsignedValue) + "), SetValue(" + std::to_string(signedValue) + ")",
      [this, unsignedValue, signedValue] {
        m_unsigned->SetValue(unsignedValue);
        m_signed->SetValue(signedValue);
      });
}

Caption CDemoScene::Play(size_t index) {
  const Step& step = m_steps[index];
  // Computed from the index alone, unlike the step's change, which works on what earlier steps
  // left behind. The index must be below StepCount(); it is not checked.
  const int countdown = kCountdownStart - kCountdownStep * static_cast<int>(index);
  m_counter->SetValue(countdown);
  step.change();
  return Caption{step.shows, step.does,
                 "every frame: digit counter 839 counts down \u2014 IDigitCounter::SetValue(" +
                     std::to_string(countdown) + ")"};
}

void CDemoScene::Paint(IRefHostSurface* surface) {
  // Covers the previous frame first; otherwise cards that were removed or raised would leave their
  // old pixels behind.
  surface->Fill(kFelt);
  DrawAt(m_rowView, surface, kRowAt);
  DrawAt(m_columnView, surface, kColumnAt);
  DrawAt(m_counter, surface, kCounterAt);
  DrawAt(m_unsigned, surface, kUnsignedAt);
  DrawAt(m_signed, surface, kSignedAt);
  DrawAt(m_grid, surface, kGridAt);
}
