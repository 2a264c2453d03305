// The demo's short scripted scene: two card hands, a digit counter, an unsigned
// and a signed number display and a colour grid, changed step by step and
// painted by the reference host after every step.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host_session.h"

struct ICardHand;
struct ICardHandView;
struct ICellGrid;
struct ICellGridData;
struct IDigitCounter;
struct INumberDisplay;

class CDemoScene {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;

  // Images come from assetFolder (host spelling).
  CDemoScene(CHostSession& session, const std::string& assetFolder);

  // What went wrong setting the scene up; empty when it is complete.
  const std::string& Error() const { return m_error; }

  struct Step {
    const char* caption;
    std::function<void()> change;
  };
  const std::vector<Step>& Steps() const { return m_steps; }

  // Paints the current state onto the surface.
  void Paint(IRefHostSurface* surface);

 private:
  void Build(const std::string& assetFolder);
  void Script();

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
  int m_nCountdown = 30;
};
