// What a person sees of the demo's card hand control: a click raises the card
// under the pointer out of the row; while a band is dragged it is painted over
// exactly the three cards it touches; on release those three are raised too.
// Cards are found by the frames the world painted, in row order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "card_control_scene.h"
#include "card_faces.h"
#include "host_session.h"

namespace {

typedef CCardControlScene Scene;

// The row the card list deals, by faces frame (suit * 13 + rank - 14).
constexpr int kFrames[Scene::kCardCount] = {3 * 13 + 1 - 14,  3 * 13 + 5 - 14,  2 * 13 + 8 - 14,
                                            4 * 13 + 9 - 14,  1 * 13 + 10 - 14, 3 * 13 + 11 - 14,
                                            2 * 13 + 12 - 14, 4 * 13 + 13 - 14};

class CardControlPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_session.IsReady()) << m_session.Error();
    m_scene = std::make_unique<Scene>(m_session, m_session.ProgramFolder() + "\\..\\assets");
    ASSERT_EQ(m_scene->Error(), "");
    m_surface = m_session.NewSurface(Scene::kWidth, Scene::kHeight);
    ASSERT_NE(m_surface, nullptr);
  }
  void TearDown() override { EXPECT_TRUE(m_session.Finish()) << m_session.Error(); }

  void PlayAndPaint(size_t step) {
    m_scene->Play(step);
    m_surface->ClearOps();
    m_scene->Paint(m_surface);
  }

  // Where the world painted each card of the row; left at {-1, -1} when it did not.
  std::vector<POINT> CardPlaces() {
    std::vector<POINT> places(Scene::kCardCount, POINT{-1, -1});
    for (int k = 0; k < m_surface->GetOpCount(); ++k) {
      RefHostDrawOp op = {};
      if (m_surface->GetOp(k, &op) != 1 || op.kind != REFHOST_OP_IMAGE) continue;
      if (op.requested.right - op.requested.left != kCardWidth) continue;
      for (int i = 0; i < Scene::kCardCount; ++i)
        if (op.frame == kFrames[i]) places[i] = {op.requested.left, op.requested.top};
    }
    return places;
  }

  // Raised cards sit at the hand's top, the others kRaise lower; and a person
  // sees the difference: above an unraised card's top lies the window.
  void ExpectRaised(const std::vector<int>& raised) {
    const POINT hand = m_scene->HandOrigin();
    const std::vector<POINT> places = CardPlaces();
    const unsigned window = 0xFF000000u | Scene::kBackground;
    for (int i = 0; i < Scene::kCardCount; ++i) {
      SCOPED_TRACE("card " + std::to_string(i));
      const bool up = std::find(raised.begin(), raised.end(), i) != raised.end();
      EXPECT_EQ(places[i].x, hand.x + i * Scene::kSpacing);
      EXPECT_EQ(places[i].y, hand.y + (up ? 0 : Scene::kRaise));
      // Right of where the card before it ends, which may be raised.
      const int x = hand.x + i * Scene::kSpacing + (kCardWidth - Scene::kSpacing) + 8;
      const unsigned pixel = m_surface->GetPixel(x, hand.y + Scene::kRaise / 2);
      if (up) {
        EXPECT_NE(pixel, window) << "the raised card shows there";
      } else {
        EXPECT_EQ(pixel, window) << "nothing stands above an unraised card";
      }
    }
    EXPECT_EQ(m_scene->Selected().size(), raised.size());
  }

  static constexpr char kConfig[] = "../card-control-pictures";
  bool m_bFolder = std::filesystem::create_directories(kConfig) || true;
  CHostSession m_session{kConfig};
  std::unique_ptr<Scene> m_scene;
  IRefHostSurface* m_surface = nullptr;
};

TEST_F(CardControlPicturesTest, TheRowIsCentredAndAClickRaisesTheCardUnderThePointer) {
  PlayAndPaint(0);
  const POINT hand = m_scene->HandOrigin();
  const int width = (Scene::kCardCount - 1) * Scene::kSpacing + kCardWidth;
  EXPECT_EQ(hand.x - Scene::kControlBox.left,
            (Scene::kControlBox.right - Scene::kControlBox.left - width) / 2);
  ExpectRaised({});
  PlayAndPaint(1);
  ExpectRaised({Scene::kClicked});
}

TEST_F(CardControlPicturesTest, TheBandCoversTheThreeCardsItTouchesAndTogglesThemOnRelease) {
  for (size_t step = 0; step <= 2; ++step) PlayAndPaint(step);
  const POINT hand = m_scene->HandOrigin();
  // The band is the host's fill over the cards' uncovered strips, at alpha 128,
  // painted in as many pieces as the window's damage has.
  RECT band = {0, 0, 0, 0};
  int bands = 0;
  for (int k = 0; k < m_surface->GetOpCount(); ++k) {
    RefHostDrawOp op = {};
    ASSERT_EQ(m_surface->GetOp(k, &op), 1);
    if (op.kind != REFHOST_OP_FILL || op.colour != Scene::kBandColour) continue;
    ++bands;
    EXPECT_EQ(op.alpha, 128);
    UnionRect(&band, &band, &op.rect);
  }
  EXPECT_EQ(band.left, hand.x + Scene::kBandFirst * Scene::kSpacing);
  EXPECT_EQ(band.right, hand.x + (Scene::kBandLast + 1) * Scene::kSpacing);
  EXPECT_EQ(band.bottom - band.top, kCardHeight);
  EXPECT_GE(bands, 1) << "the band shows while the button is held";
  ExpectRaised({Scene::kClicked});

  PlayAndPaint(3);
  for (int k = 0; k < m_surface->GetOpCount(); ++k) {
    RefHostDrawOp op = {};
    ASSERT_EQ(m_surface->GetOp(k, &op), 1);
    EXPECT_FALSE(op.kind == REFHOST_OP_FILL && op.colour == Scene::kBandColour)
        << "the band is hidden on release";
  }
  ExpectRaised({1, 2, 3, Scene::kClicked});
}

}  // namespace
