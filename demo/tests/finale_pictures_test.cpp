// What a person sees of the demo's closing scene: the counter's digits change
// every second, the bar shrinks with the time left, the message box's time text
// reads 3, 2, 1, 0 in successive frames and the box is gone after its close, and
// the panel click the world recorded names the cell clicked and its colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "finale_scene.h"
#include "host_session.h"
#include "zelvo/msgbox.h"
#include "zelvo/property_ids.h"

namespace {

typedef CFinaleScene Scene;

unsigned Opaque(unsigned colorref) { return 0xFF000000u | colorref; }

// What the frame showed after each step, and what the scene knew then.
struct Shot {
  std::vector<unsigned> pixels;
  std::vector<std::string> timeTexts;
  std::vector<int> digitsCalls;
  std::vector<int> closes;
};

// The scene is played once for all the tests: each of them reads the frames.
class FinalePicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(kConfig);
    s_session = new CHostSession(kConfig);
    if (!s_session->IsReady()) return;
    s_scene = new Scene(*s_session, s_session->ProgramFolder() + "\\..\\assets", kConfig);
    IRefHostSurface* surface = s_session->NewSurface(Scene::kWidth, Scene::kHeight);
    if (!s_scene->Error().empty() || surface == nullptr) return;
    for (size_t i = 0; i < s_scene->StepCount() && s_scene->Error().empty(); ++i) {
      s_scene->Play(i);
      s_scene->Paint(surface);
      const unsigned* pixels = surface->GetPixelData();
      s_shots->push_back({std::vector<unsigned>(pixels, pixels + Scene::kWidth * Scene::kHeight),
                          s_scene->TimeTexts(), s_scene->DigitsCalls(), s_scene->CloseResults()});
    }
  }
  static void TearDownTestSuite() {
    delete s_scene;
    s_scene = nullptr;
    EXPECT_TRUE(s_session->Finish()) << s_session->Error();
    delete s_session;
    s_session = nullptr;
    s_shots->clear();
  }
  void SetUp() override {
    ASSERT_TRUE(s_session->IsReady()) << s_session->Error();
    ASSERT_NE(s_scene, nullptr);
    ASSERT_EQ(s_scene->Error(), "");
    ASSERT_EQ(s_shots->size(), s_scene->StepCount());
  }

  static unsigned At(size_t shot, int x, int y) {
    return (*s_shots)[shot].pixels[static_cast<size_t>(y) * Scene::kWidth + x];
  }
  static bool SameBox(size_t a, size_t b, const RECT& box) {
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x)
        if (At(a, x, y) != At(b, x, y)) return false;
    return true;
  }
  // The bar's filled pixels along its middle row.
  static int BarWidth(size_t shot) {
    const int y = (Scene::kBarBox.top + Scene::kBarBox.bottom) / 2;
    int width = 0;
    for (int x = Scene::kBarBox.left; x < Scene::kBarBox.right; ++x)
      if (At(shot, x, y) == Opaque(Scene::kBarColour)) ++width;
    return width;
  }
  static const Shot& ShotAt(size_t i) { return (*s_shots)[i]; }

  static constexpr char kConfig[] = "../finale-pictures";
  static CHostSession* s_session;
  static Scene* s_scene;
  static std::vector<Shot>* s_shots;
};

CHostSession* FinalePicturesTest::s_session = nullptr;
Scene* FinalePicturesTest::s_scene = nullptr;
std::vector<Shot>* FinalePicturesTest::s_shots = new std::vector<Shot>;

TEST_F(FinalePicturesTest, TheCountersDigitsChangeEverySecondAndTheBarShrinksWithTheTime) {
  ASSERT_EQ(s_shots->size(), 5u);
  for (size_t i = 1; i < 4; ++i)
    EXPECT_FALSE(SameBox(i - 1, i, Scene::kDigitsBox)) << "the digits stood still at step " << i;
  // Before the warning zone's blink the bar is as long as the time left:
  // 40 ms and 1040 ms gone of four seconds.
  const int full = Scene::kBarBox.right - Scene::kBarBox.left;
  EXPECT_NEAR(BarWidth(0), full * (4000 - 40) / 4000, 3);
  EXPECT_NEAR(BarWidth(1), full * (4000 - 1040) / 4000, 3);
  EXPECT_LE(BarWidth(2), full / 2);
  EXPECT_EQ(BarWidth(4), 0) << "time up leaves no bar";
}

TEST_F(FinalePicturesTest, TheCountersWarnInTheThirdFrameAndReportTimeUpInTheLast) {
  EXPECT_TRUE(ShotAt(1).digitsCalls.empty());
  EXPECT_EQ(ShotAt(2).digitsCalls, std::vector<int>{1});
  EXPECT_EQ(ShotAt(4).digitsCalls, (std::vector<int>{1, 2}));
  EXPECT_EQ(s_scene->BarCalls(), (std::vector<int>{1, 2}));
}

TEST_F(FinalePicturesTest, TheMessageBoxShowsThreeTwoOneZeroAndClosesWithOk) {
  const std::vector<std::string> all = {"3", "2", "1", "0"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ShotAt(i).timeTexts, std::vector<std::string>(all.begin(), all.begin() + i + 1))
        << "step " << i;
  }
  const RECT dialog = {Scene::kDialogAt.x, Scene::kDialogAt.y, Scene::kDialogAt.x + 320,
                       Scene::kDialogAt.y + 170};
  // The dialog's face in the first three frames, its time text changing.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(At(i, dialog.left + 5, dialog.bottom - 5), Opaque(REFHOST_DIALOG_FACE))
        << "step " << i;
  EXPECT_FALSE(SameBox(0, 1, dialog));
  EXPECT_FALSE(SameBox(1, 2, dialog));
  // The count's 0 closes it with OK: gone from the frame.
  EXPECT_EQ(ShotAt(2).closes, std::vector<int>{});
  EXPECT_EQ(ShotAt(3).closes, std::vector<int>{ID_MSGBOX_OK});
  EXPECT_EQ(At(3, dialog.left + 5, dialog.bottom - 5), Opaque(Scene::kBackground));
}

TEST_F(FinalePicturesTest, ThePanelClickIsRecordedWithTheCellAndItsColour) {
  IRefHostWorld* world = s_scene->World();
  int clicks = 0;
  for (int i = 0; i < world->GetRecordCount(); ++i) {
    RefHostRecord record;
    if (world->GetRecord(i, &record) == 0 || record.kind != REFHOST_RECORD_EVENT ||
        record.eventId != EVT_GRID_CELL_CLICKED)
      continue;
    ++clicks;
    const RefHostWatchedValue* cell = CWindowHost::Watched(record, PID_GRID_EVENT_CELL);
    const RefHostWatchedValue* colour = CWindowHost::Watched(record, PID_GRID_EVENT_COLOR);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(cell->value, Scene::kClickedCell);
    EXPECT_EQ(static_cast<unsigned>(colour->value), Scene::kPanelColours[Scene::kClickedCell]);
  }
  EXPECT_EQ(clicks, 1);
  // Every other cell is one colour inside its frame in every frame, also where
  // the pointer was the frame before.
  for (size_t shot = 0; shot < s_shots->size(); ++shot)
    for (int cell = 0; cell < Scene::kPanelRows * Scene::kPanelColumns; ++cell) {
      if (cell == Scene::kClickedCell) continue;
      const POINT m = Scene::PanelCellMiddle(cell);
      const int half = Scene::kPanelCell / 2;
      int stray = 0;
      for (int y = m.y - half + 2; y < m.y + half - 2; ++y)
        for (int x = m.x - half + 2; x < m.x + half - 2; ++x)
          if (At(shot, x, y) != Opaque(Scene::kPanelColours[cell])) ++stray;
      EXPECT_EQ(stray, 0) << "cell " << cell << " in frame " << shot;
    }
  // The cell clicked shows its colour beside the pointer's tip.
  const POINT middle = Scene::PanelCellMiddle(Scene::kClickedCell);
  EXPECT_EQ(At(1, middle.x - 6, middle.y - 6), Opaque(Scene::kPanelColours[Scene::kClickedCell]));
}

}  // namespace
