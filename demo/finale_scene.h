// The demo's closing scene: every component in one host window at once. Two
// time counters (838), one in digits and one as a bar, run down into their
// warning zone and to time-up; a colour grid panel (1052) is clicked with the
// world's mouse; a modeless message box (1061) counts down 3, 2, 1, 0 on its
// own window (186) and closes, its dialog drawn into the frame beside the
// controls; a card hand control (925), a spinning wheel (1127), a slot grid
// (1050) and two number controls (1119) act alongside. Every tick is kept, at
// half size, for a second animated picture in builds with libwebp.
#pragma once

#include <string>
#include <vector>

#include "animation_writer.h"
#include "demo_part.h"
#include "host_session.h"
#include "refhost/msgbox_window.h"
#include "refhost/recording_listener.h"
#include "window_host.h"

struct ICardHandControl;
struct IColorGridPanel;
struct IMsgBox;
struct INumberControl;
struct ISlotGridControl;
struct ITimeCounterCtrl;
struct IWheelControl;

class CFinaleScene : public CDemoPart {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;
  static constexpr unsigned kBackground = 0x2A2418;
  static constexpr int kTickMs = 40;
  // Both counters run down from kSeconds and warn for the last kWarnSeconds.
  static constexpr int kSeconds = 4;
  static constexpr int kWarnSeconds = 2;
  static constexpr int kCountdown = 3;
  static constexpr RECT kDigitsBox = {30, 24, 130, 60};
  static constexpr RECT kBarBox = {30, 76, 330, 96};
  static constexpr unsigned kBarColour = 0x40C060;      // COLORREF
  static constexpr unsigned kBarBackColour = 0x404040;  // COLORREF
  // The panel: 2 x 4 cells of 26 pixels with gaps of 2 around them, inside the
  // decoration's pixel.
  static constexpr int kPanelRows = 2;
  static constexpr int kPanelColumns = 4;
  static constexpr int kPanelCell = 26;
  static constexpr int kPanelGap = 2;
  static constexpr RECT kPanelBox = {30, 114,
                                     30 + kPanelColumns * (kPanelCell + kPanelGap) + kPanelGap + 2,
                                     114 + kPanelRows * (kPanelCell + kPanelGap) + kPanelGap + 2};
  static constexpr unsigned kPanelColours[kPanelRows * kPanelColumns] = {
      0x3030E0, 0x30A0F0, 0x30E0E0, 0x30C040, 0xE0A030, 0xC04080, 0xF0F0F0, 0x0080FF};
  static constexpr int kClickedCell = 5;
  static constexpr RECT kNumberBoxes[2] = {{170, 114, 330, 150}, {170, 160, 330, 196}};
  static constexpr RECT kSlotGridBox = {30, 214, 30 + 2 * 2 + 2 + 4 * 45 - 1,
                                        214 + 2 * 2 + 2 + 2 * 45 - 1};
  static constexpr RECT kCardBox = {20, 380, 460, 510};
  static constexpr RECT kWheelBox = {480, 206, 780, 506};
  // Where the message box's dialog is drawn: the top right, clear of the controls.
  static constexpr POINT kDialogAt = {470, 10};
  static constexpr int kLayoutArgument = 61;

  // Pictures and the dialog's layout file are written to outputFolder (native).
  CFinaleScene(CHostSession& session, const std::string& assetFolder,
               const std::string& outputFolder);
  ~CFinaleScene() override;
  CFinaleScene(const CFinaleScene&) = delete;
  CFinaleScene& operator=(const CFinaleScene&) = delete;

  const std::string& Error() const { return m_error; }

  size_t StepCount() const override { return m_steps.size(); }
  Caption Play(size_t index) override;
  void Paint(IRefHostSurface* surface) override;

  IRefHostWorld* World() const { return m_host.World(); }
  IRefHostMsgBoxWindow* DialogWindow() const { return m_window; }
  // The middle of a panel cell, window coordinates.
  static POINT PanelCellMiddle(int cell);
  // The texts the box gave its time text, in order, from the window's records.
  std::vector<std::string> TimeTexts() const;
  // The box's OnClose results so far.
  std::vector<int> CloseResults() const;
  // Listener calls (slot) of the digits and the bar counter so far.
  std::vector<int> DigitsCalls() const { return Slots(m_digitsListener); }
  std::vector<int> BarCalls() const { return Slots(m_barListener); }

  const CAnimationWriter& Animation() const { return m_animation; }
  bool WriteAnimation(const std::string& path, std::string* why) const;

 private:
  struct Step {
    std::string shows;
    std::string does;
    void (CFinaleScene::*change)();
  };

  void Build(const std::string& assets, const std::string& output);
  bool WriteBarPicture(const std::string& path, unsigned colour);
  ITimeCounterCtrl* NewCounter(const RECT& box, const std::string& digits, int mode,
                               const std::string& bar, const std::string& back,
                               IRefHostListener* listener);
  void Start();
  void ClickPanel();
  void ClickCard();
  void HoverSlot();
  void RunOut();
  void Run(int ms);
  // The latest panel click recorded, for the caption.
  std::string PanelReport() const;
  std::string ListenerReport() const;
  std::string DialogReport() const;
  static std::vector<int> Slots(IRefHostListener* listener);

  CHostSession& m_session;
  std::string m_error;
  std::vector<Step> m_steps;
  CWindowHost m_host;
  ITimeCounterCtrl* m_digits = nullptr;
  ITimeCounterCtrl* m_bar = nullptr;
  IColorGridPanel* m_panel = nullptr;
  IMsgBox* m_box = nullptr;
  IRefHostMsgBoxWindow* m_window = nullptr;
  ICardHandControl* m_cards = nullptr;
  IWheelControl* m_wheel = nullptr;
  ISlotGridControl* m_grid = nullptr;
  INumberControl* m_numbers[2] = {};
  IRefHostListener* m_digitsListener = nullptr;
  IRefHostListener* m_barListener = nullptr;
  IRefHostListener* m_boxListener = nullptr;
  PFN_RefHostDestroyListener m_destroyListener = nullptr;
  PFN_RefHostSetDialogLayoutFile m_setLayoutFile = nullptr;
  IRefHostSurface* m_frame = nullptr;
  CAnimationWriter m_animation;
  int m_nStartMs = -1;
  int m_nPanelClicks = 0;
  int m_nTicks = 0;
};
