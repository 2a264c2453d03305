// The demo's window: a reference-host window whose element world the module's
// controls live in. Three number controls (1119) align one number display left,
// centre and right; a fourth control fades out and in over several frames on
// the host's timer; a tooltip's markup text is escaped on its way to the host;
// and a card hand (926) and a cell grid (1051) sit in the same element container
// as the controls' layers. The host's compositor paints every frame, repainting
// only what the update tracker invalidated.
#pragma once

#include <string>
#include <vector>

#include "demo_part.h"
#include "host_session.h"
#include "window_host.h"
#include "zwin/win32.h"

struct ICardHand;
struct ICardHandView;
struct ICellGrid;
struct INumberControl;

class CWindowScene : public CDemoPart {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;
  // The three aligned number controls, window coordinates: left, centre, right.
  static constexpr RECT kNumberBoxes[3] = {
      {40, 40, 360, 100}, {40, 130, 360, 190}, {40, 220, 360, 280}};
  // The control that fades.
  static constexpr RECT kFadeBox = {420, 40, 760, 280};
  // The layers' fills, as the host reads colours (0x00BBGGRR), and the window's.
  static constexpr unsigned kNumberFill = 0x5A3A1E;
  static constexpr unsigned kFadeFill = 0x2A82D8;
  static constexpr unsigned kBackground = 0x201810;
  // Where the tooltip's box was shown: its bottom on the centre control's top.
  static constexpr int kTooltipControl = 1;
  // The tooltip's text, and as the host receives it.
  static constexpr char kTooltipMarkup[] = "score < 100 = bonus";
  static constexpr char kTooltipEscaped[] =
      "<font>score&blank;&lt;&blank;100&blank;&equal;&blank;bonus</font>";
  // Fades take this long; the host's timer ticks every 40 ms.
  static constexpr int kFadeMs = 480;
  static constexpr int kTickMs = 40;

  // Images come from assetFolder (host spelling); fonts from fontFolder.
  CWindowScene(CHostSession& session, const std::string& assetFolder,
               const std::string& fontFolder);

  const std::string& Error() const { return m_error; }

  size_t StepCount() const override { return m_steps.size(); }
  Caption Play(size_t index) override;
  void Paint(IRefHostSurface* surface) override;
  // Takes the elements the host put into the container itself out again, before
  // the session releases them.
  void Close();

  // The fading control's alpha as the host last saw it on its layer.
  int FadeAlpha();
  // The box and text the tooltip service was asked to show; false before.
  bool TooltipShown(RECT* box, std::string* text);

 private:
  struct Step {
    std::string shows;
    std::string does;
    void (CWindowScene::*change)();
    bool showsAlpha;  // the title ends with the fading control's alpha
  };

  void Build(const std::string& assets);
  INumberControl* NewNumberControl(const RECT& box, int align, int value, const std::string& digits,
                                   unsigned fill);
  void Deal();
  void NewValues();
  void HideStart();
  void HideMore();
  void HideEnd();
  void ShowStart();
  void ShowMore();
  void ShowEnd();
  void ShowTip();

  CHostSession& m_session;
  std::string m_error;
  std::string m_fontFolder;
  std::vector<Step> m_steps;
  CWindowHost m_host;
  IRefHostWorld* m_world = nullptr;
  INumberControl* m_numbers[3] = {};
  INumberControl* m_fader = nullptr;
  ICardHandView* m_handView = nullptr;
  ICardHand* m_hand = nullptr;
  ICellGrid* m_grid = nullptr;
  bool m_bTooltipDrawn = false;
  RECT m_rcTooltip = {0, 0, 0, 0};
};
