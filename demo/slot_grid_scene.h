// The demo's slot grid: a slot grid control (1050) in a host window, filled with
// items from its item list, under a scripted mouse. The highlight follows the
// pointer from cell to cell, a click is reported with the cell and the item's
// value, and leaving the grid hides the highlight; the world records each event.
#pragma once

#include <string>
#include <vector>

#include "control_looks.h"
#include "demo_part.h"
#include "host_session.h"
#include "window_host.h"

struct ISlotGridControl;

class CSlotGridScene : public CDemoPart {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;
  static constexpr unsigned kBackground = 0x1E2A18;
  static constexpr int kRows = 3;
  static constexpr int kColumns = 5;
  static constexpr int kCell = 72;  // square cells
  static constexpr int kBorder = 2;
  // Lines one pixel wide between the cells; the box holds the border, the
  // pixel inside it and the cells.
  static constexpr int kGridWidth = 2 * kBorder + 2 + kColumns * (kCell + 1) - 1;
  static constexpr int kGridHeight = 2 * kBorder + 2 + kRows * (kCell + 1) - 1;
  static constexpr RECT kGridBox = {215, 110, 215 + kGridWidth, 110 + kGridHeight};
  // What the host draws: the background under the cells and the lines between
  // them, as COLORREFs.
  static constexpr unsigned kCellColour = kSlotGridCellColour;
  static constexpr unsigned kLineColour = kSlotGridLineColour;

  // Which item picture (demo/assets/item_art.h) and value each filled slot holds.
  struct SlotItem {
    int slot;
    int item;
    int value;
  };
  static constexpr SlotItem kSlotItems[] = {{0, 0, 100}, {1, 1, 50},  {3, 2, 75}, {4, 3, 10},
                                            {6, 3, 20},  {7, 0, 250}, {8, 1, 60}, {10, 2, 80},
                                            {12, 3, 5},  {13, 0, 300}};

  CSlotGridScene(CHostSession& session, const std::string& assetFolder);

  const std::string& Error() const { return m_error; }

  size_t StepCount() const override { return m_steps.size(); }
  Caption Play(size_t index) override;
  void Paint(IRefHostSurface* surface) override;

  // Where the script has put the mouse, window coordinates.
  POINT Pointer() const { return m_host.Pointer(); }
  // The middle of a cell, window coordinates.
  static POINT CellMiddle(int slot);
  IRefHostWorld* World() const { return m_host.World(); }

 private:
  struct Step {
    std::string shows;
    std::string does;
    void (CSlotGridScene::*change)();
  };

  void Build(const std::string& assets);
  // Moves the mouse to `to` in `moves` even steps, as a hand would.
  void Glide(POINT to, int moves);
  void Outside();
  void Enter();
  void AlongTheRow();
  void DownToTheRuby();
  void Click();
  void Leave();
  // What the grid reported during the step that began at record `from`.
  std::string Reported(int from) const;
  static std::string CellName(int slot);

  CHostSession& m_session;
  std::string m_error;
  std::vector<Step> m_steps;
  CWindowHost m_host;
  ISlotGridControl* m_grid = nullptr;
  int m_nMoves = 0;  // mouse messages of the step playing
};
