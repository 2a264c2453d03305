// The Zelvo UI demo: a host program that loads the module, plays a short scene
// with its components and writes what the reference host painted as PNG files.
//
//   zelvo_demo [output folder]
#include <cstdio>
#include <filesystem>
#include <string>

#include "host_paths.h"
#include "host_session.h"
#include "overview.h"
#include "scene.h"

namespace {

std::string FramePath(const std::string& folder, size_t index) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%02u.png", static_cast<unsigned>(index + 1));
  return folder + "/" + name;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "zelvo_demo: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "zelvo-demo-output";
  std::error_code error;
  std::filesystem::create_directories(output, error);
  if (error) return Fail("cannot create " + output + ": " + error.message());

  CHostSession session(output);
  if (!session.IsReady()) return Fail(session.Error());
  CDemoScene scene(session, session.ProgramFolder() + "\\..\\assets");
  if (!scene.Error().empty()) return Fail(scene.Error());

  IRefHostSurface* surface = session.NewSurface(CDemoScene::kWidth, CDemoScene::kHeight);
  if (surface == nullptr) return Fail("the factory has no surfaces");
  COverview overview(CDemoScene::kWidth, CDemoScene::kHeight);

  const auto& steps = scene.Steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    std::printf("[%zu/%zu] %s\n", i + 1, steps.size(), steps[i].caption);
    std::fflush(stdout);
    steps[i].change();
    scene.Paint(surface);
    const std::string path = FramePath(output, i);
    if (!surface->SavePng(ToHostPath(path).c_str())) return Fail("cannot write " + path);
    overview.Add(surface);
  }

  IRefHostSurface* sheet = session.NewSurface(overview.SheetWidth(), overview.SheetHeight());
  if (sheet == nullptr) return Fail("the factory has no surfaces");
  overview.PaintOnto(sheet);
  const std::string sheetPath = output + "/overview.png";
  if (!sheet->SavePng(ToHostPath(sheetPath).c_str())) return Fail("cannot write " + sheetPath);

  if (!session.Finish()) return Fail(session.Error());
  std::printf("wrote %zu frames and the overview to %s\n", steps.size(),
              std::filesystem::absolute(output).string().c_str());
  std::printf("overview: %s\n", std::filesystem::absolute(sheetPath).string().c_str());
  return 0;
}
