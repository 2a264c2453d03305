/*
 * Runs the whole demo: builds every part on one session, plays their steps in order, and saves
 * each painted frame as a numbered PNG. A single surface is reused for all frames; the part paints
 * the scene, the caption band goes below it, and the result is saved and added to the overview.
 * Animations and the overview sheet follow once all steps have played, because they use what was
 * collected on the way. The first failure ends the run with its reason in DemoRun::error.
 */
#include "demo_run.h"

#include <cstdio>
#include <filesystem>

#include "card_control_scene.h"
#include "finale_scene.h"
#include "host_paths.h"
#include "host_session.h"
#include "overview.h"
#include "scene.h"
#include "slot_grid_scene.h"
#include "wheel_scene.h"
#include "window_scene.h"

namespace {

// Numbers files from 1 and pads to two digits: index 0 gives frame-01.png, index 99 gives
// frame-100.png.
std::string FramePath(const std::string& folder, size_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%02u.png", static_cast<unsigned>(index + 1));
  return folder + "/" + name;
}

// Works on a copy of the run, so captions and frames gathered before the failure are still
// returned.
DemoRun Failed(DemoRun run, const std::string& why) {
  run.error = why;
  return run;
}

}  // namespace

int DemoFrameHeight() { return CDemoScene::kHeight + CCaptionBand::kHeight; }

DemoRun PlayDemo(const std::string& output, const std::string& fontFolder) {
  DemoRun run;
  std::error_code error;
  // With an error_code this overload reports failure without throwing, and a folder that already
  // exists is no error.
  std::filesystem::create_directories(output, error);
  if (error) return Failed(run, "cannot create " + output + ": " + error.message());
  CCaptionBand band(CDemoScene::kWidth);
  if (!band.Load(fontFolder)) return Failed(run, "cannot read the DejaVu fonts in " + fontFolder);

  // Declared before the parts, which hold references to it, so it is destroyed after them.
  CHostSession session(output);
  if (!session.IsReady()) return Failed(run, session.Error());
  CDemoScene scene(session, session.ProgramFolder() + "\\..\\assets");
  if (!scene.Error().empty()) return Failed(run, scene.Error());
  const std::string assets = session.ProgramFolder() + "\\..\\assets";
  CWindowScene window(session, assets, fontFolder);
  if (!window.Error().empty()) return Failed(run, window.Error());
  CWheelScene wheel(session, assets, fontFolder);
  if (!wheel.Error().empty()) return Failed(run, wheel.Error());
  CSlotGridScene grid(session, assets);
  if (!grid.Error().empty()) return Failed(run, grid.Error());
  CCardControlScene cards(session, assets);
  if (!cards.Error().empty()) return Failed(run, cards.Error());
  CFinaleScene finale(session, assets, output);
  if (!finale.Error().empty()) return Failed(run, finale.Error());
  // The order here is the order of play, and so of the frame numbers.
  CDemoPart* const parts[] = {&scene, &window, &wheel, &grid, &cards, &finale};

  const int height = DemoFrameHeight();
  IRefHostSurface* surface = session.NewSurface(CDemoScene::kWidth, height);
  if (surface == nullptr) return Failed(run, "the factory has no surfaces");
  COverview overview(CDemoScene::kWidth, height);

  size_t total = 0;
  for (CDemoPart* part : parts) total += part->StepCount();
  for (CDemoPart* part : parts) {
    for (size_t i = 0; i < part->StepCount(); ++i) {
      // Counts across all parts, whereas i starts again at 0 for each.
      const size_t frame = run.frames.size();
      Caption caption = part->Play(i);
      caption.title = std::to_string(frame + 1) + " \u00B7 " + caption.title;
      std::printf("[%zu/%zu] %s\n", frame + 1, total, caption.title.c_str());
      std::fflush(stdout);
      part->Paint(surface);
      band.Paint(surface, CDemoScene::kHeight, caption);
      const std::string path = FramePath(output, frame);
      if (!surface->SavePng(ToHostPath(path).c_str())) return Failed(run, "cannot write " + path);
      overview.Add(surface);
      // Recorded only after the PNG is saved, so captions and frames stay paired. The caption is
      // moved from, so this must remain its last use.
      run.captions.push_back(std::move(caption));
      run.frames.push_back(path);
    }
  }
  window.Close();

  // Without the writer both paths stay empty, which the main program reads as "no animation".
  if (CAnimationWriter::Available()) {
    const std::string spin = output + "/wheel.webp";
    std::string why;
    if (!wheel.WriteAnimation(spin, &why)) return Failed(run, "cannot write " + spin + ": " + why);
    run.animation = spin;
    const std::string closing = output + "/finale.webp";
    if (!finale.WriteAnimation(closing, &why))
      return Failed(run, "cannot write " + closing + ": " + why);
    run.finale = closing;
  }

  IRefHostSurface* sheet = session.NewSurface(overview.SheetWidth(), overview.SheetHeight());
  if (sheet == nullptr) return Failed(run, "the factory has no surfaces");
  overview.PaintOnto(sheet);
  const std::string sheetPath = output + "/overview.png";
  if (!sheet->SavePng(ToHostPath(sheetPath).c_str()))
    return Failed(run, "cannot write " + sheetPath);
  run.overview = sheetPath;

  // A failure here fails the run even though every picture has been written.
  if (!session.Finish()) return Failed(run, session.Error());
  return run;
}
