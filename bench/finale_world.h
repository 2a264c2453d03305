// The profiled scene: all eleven components animating in one host window, laid
// out as the demo's closing scene. Two time counters (838, digits and a bar)
// run down with their digit counter (839) inside; two number controls (1119,
// number displays 1120 inside) show a new value every frame; the wheel (1127)
// runs at its top speed; the mouse moves from cell to cell of the slot grid
// (1050); a card of the card hand control (925, card hand 926 inside) is
// clicked now and then; a cell of the colour grid panel (1052, cell grid 1051
// inside) changes colour every frame; and a modeless message box (1061) counts
// down on its own window, whose dialog the host draws into the frame.
#pragma once

#include "bench_controls.h"
#include "profiled_scene.h"
#include "refhost/msgbox_window.h"

class CFinaleWorld : public CProfiledScene {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;

  CFinaleWorld();
  ~CFinaleWorld() override;
  CFinaleWorld(const CFinaleWorld&) = delete;
  CFinaleWorld& operator=(const CFinaleWorld&) = delete;

  // Frame `index`: the script's changes and one timer tick of the window and
  // of the box's window.
  void Update(int index) override;
  // The window's repaint of what changed, then the box's dialog drawn into the
  // frame; the host drawing requests the window's repaint made.
  int Repaint() override;

 private:
  CBenchWindow m_window;
  IRefHostSurface* m_surface = nullptr;
  ITimeCounterCtrl* m_digits = nullptr;
  ITimeCounterCtrl* m_bar = nullptr;
  INumberControl* m_numbers[2] = {};
  IColorGridPanel* m_panel = nullptr;
  ISlotGridControl* m_grid = nullptr;
  ICardHandControl* m_cards = nullptr;
  IWheelControl* m_wheel = nullptr;
  IMsgBox* m_box = nullptr;
  IRefHostMsgBoxWindow* m_dialog = nullptr;
  PFN_RefHostSetDialogLayoutFile m_setLayoutFile = nullptr;
};
