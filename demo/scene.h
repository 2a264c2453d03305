// The demo's short scripted scene: two card hands, a digit counter, an unsigned
// and a signed number display and a colour grid, changed step by step and
// painted by the reference host after every step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "caption.h"
#include "demo_part.h"
#include "host_session.h"

struct ICardHand;
struct ICardHandView;
struct ICellGrid;
struct ICellGridData;
struct IDigitCounter;
struct INumberDisplay;

class CDemoScene : public CDemoPart {
 public:
  // The table; the caption band goes below it.
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;
  // How far each card of the column lies below the one before it, which it
  // covers: deep enough to leave the covered card's corner index (rank above
  // suit, demo/assets/card_faces.cpp) in view, as in the row.
  static constexpr int kColumnSpacing = 36;

  // Images come from assetFolder (host spelling).
  CDemoScene(CHostSession& session, const std::string& assetFolder);

  // What went wrong setting the scene up; empty when it is complete.
  const std::string& Error() const { return m_error; }

  size_t StepCount() const override { return m_steps.size(); }
  Caption Play(size_t index) override;
  void Paint(IRefHostSurface* surface) override;

 private:
  struct Step {
    std::string shows;  // what the frame shows
    std::string does;   // the component and the calls that do it
    std::function<void()> change;
  };

  void Build(const std::string& assetFolder);
  void Script();
  void AddStep(std::string shows, std::string does, std::function<void()> change);
  void AddNumbersStep(const char* shows, int unsignedValue, int signedValue);

  CHostSession& m_session;
  std::string m_error;
  std::vector<Step> m_steps;
  ICardHandView* m_rowView = nullptr;
  ICardHand* m_row = nullptr;
  ICardHandView* m_columnView = nullptr;
  ICardHand* m_column = nullptr;
  IDigitCounter* m_counter = nullptr;
  INumberDisplay* m_unsigned = nullptr;
  INumberDisplay* m_signed = nullptr;
  ICellGrid* m_grid = nullptr;
  ICellGridData* m_gridCells = nullptr;
};
