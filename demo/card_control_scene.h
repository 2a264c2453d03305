// The demo's card hand control: a card hand control (925) in a host window,
// filled from its card list and centred in the control. A click on a card
// toggles it, and it stands out of the row; a band dragged across three cards
// shows over them while the button is held and toggles all three on release.
// The world delivers the scripted mouse and paints everything.
#pragma once

#include <string>
#include <vector>

#include "demo_part.h"
#include "host_session.h"
#include "window_host.h"
#include "zelvo/cards.h"

struct ICardHandControl;

class CCardControlScene : public CDemoPart {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 520;
  static constexpr unsigned kBackground = 0x1C3A1C;
  static constexpr RECT kControlBox = {60, 190, 740, 320};
  static constexpr int kSpacing = 44;
  static constexpr int kRaise = 18;
  static constexpr int kCardCount = 8;
  static constexpr char kCardList[] = "[3,1];[3,5];[2,8];[4,9];[1,10];[3,11];[2,12];[4,13]";
  // The band's colour (a COLORREF), drawn at the host's alpha of 128.
  static constexpr unsigned kBandColour = 0x00D7FF;
  // Cards by their place in the row, from 0: the one clicked, and where the band
  // starts and ends.
  static constexpr int kClicked = 5;
  static constexpr int kBandFirst = 1;
  static constexpr int kBandLast = 3;

  CCardControlScene(CHostSession& session, const std::string& assetFolder);

  const std::string& Error() const { return m_error; }

  size_t StepCount() const override { return m_steps.size(); }
  Caption Play(size_t index) override;
  void Paint(IRefHostSurface* surface) override;

  // Where the control put the hand, window coordinates.
  POINT HandOrigin() const;
  // A point on the part of card `place` that no later card covers, window coordinates.
  POINT OnCard(int place) const;
  // The cards the hand holds selected, in row order.
  std::vector<Card> Selected() const;

 private:
  struct Step {
    std::string shows;
    std::string does;
    void (CCardControlScene::*change)();
  };

  void Build(const std::string& assets);
  void Glide(POINT to, int moves);
  void Deal();
  void ClickOne();
  void DragBand();
  void ReleaseBand();
  std::string SelectedText() const;

  CHostSession& m_session;
  std::string m_error;
  std::vector<Step> m_steps;
  CWindowHost m_host;
  ICardHandControl* m_control = nullptr;
};
