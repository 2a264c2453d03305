#include "demo_run.h"

#include <cstdio>
#include <filesystem>

#include "host_paths.h"
#include "host_session.h"
#include "overview.h"
#include "scene.h"
#include "window_scene.h"

namespace {

std::string FramePath(const std::string& folder, size_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%02u.png", static_cast<unsigned>(index + 1));
  return folder + "/" + name;
}

DemoRun Failed(DemoRun run, const std::string& why) {
  run.error = why;
  return run;
}

}  // namespace

int DemoFrameHeight() { return CDemoScene::kHeight + CCaptionBand::kHeight; }

DemoRun PlayDemo(const std::string& output, const std::string& fontFolder) {
  DemoRun run;
  std::error_code error;
  std::filesystem::create_directories(output, error);
  if (error) return Failed(run, "cannot create " + output + ": " + error.message());
  CCaptionBand band(CDemoScene::kWidth);
  if (!band.Load(fontFolder)) return Failed(run, "cannot read the DejaVu fonts in " + fontFolder);

  CHostSession session(output);
  if (!session.IsReady()) return Failed(run, session.Error());
  CDemoScene scene(session, session.ProgramFolder() + "\\..\\assets");
  if (!scene.Error().empty()) return Failed(run, scene.Error());
  CWindowScene window(session, session.ProgramFolder() + "\\..\\assets", fontFolder);
  if (!window.Error().empty()) return Failed(run, window.Error());

  const int height = DemoFrameHeight();
  IRefHostSurface* surface = session.NewSurface(CDemoScene::kWidth, height);
  if (surface == nullptr) return Failed(run, "the factory has no surfaces");
  COverview overview(CDemoScene::kWidth, height);

  size_t total = 0;
  for (CDemoPart* part : {static_cast<CDemoPart*>(&scene), static_cast<CDemoPart*>(&window)})
    total += part->StepCount();
  for (CDemoPart* part : {static_cast<CDemoPart*>(&scene), static_cast<CDemoPart*>(&window)}) {
    for (size_t i = 0; i < part->StepCount(); ++i) {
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
      run.captions.push_back(std::move(caption));
      run.frames.push_back(path);
    }
  }
  window.Close();

  IRefHostSurface* sheet = session.NewSurface(overview.SheetWidth(), overview.SheetHeight());
  if (sheet == nullptr) return Failed(run, "the factory has no surfaces");
  overview.PaintOnto(sheet);
  const std::string sheetPath = output + "/overview.png";
  if (!sheet->SavePng(ToHostPath(sheetPath).c_str()))
    return Failed(run, "cannot write " + sheetPath);
  run.overview = sheetPath;

  if (!session.Finish()) return Failed(run, session.Error());
  return run;
}
