// The Zelvo UI demo: a host program that loads the module, plays a short scene
// with its components and writes what the reference host painted as PNG files,
// every frame captioned with what it shows and which component does it.
//
//   zelvo_demo [output folder [font folder]]
#include <cstdio>
#include <filesystem>
#include <string>

#include "demo_run.h"
#include "font.h"

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "zelvo-demo-output";
  const std::string fonts = argc > 2 ? argv[2] : DefaultFontFolder();
  DemoRun run = PlayDemo(output, fonts);
  if (!run.error.empty()) {
    std::fprintf(stderr, "zelvo_demo: %s\n", run.error.c_str());
    return 1;
  }
  std::printf("wrote %zu frames and the overview to %s\n", run.frames.size(),
              std::filesystem::absolute(output).string().c_str());
  std::printf("overview: %s\n", std::filesystem::absolute(run.overview).string().c_str());
  if (run.animation.empty())
    std::printf("the wheel's animated picture needs libwebp, which this build has not\n");
  else
    std::printf("the wheel spinning: %s\nthe finale: %s\n",
                std::filesystem::absolute(run.animation).string().c_str(),
                std::filesystem::absolute(run.finale).string().c_str());
  return 0;
}
