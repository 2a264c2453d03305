// A profiled scene drawn frame after frame by the reference host: "finale",
// every component animating in one window, or "elements", the four elements
// drawn straight onto a surface. Run under callgrind with
// --toggle-collect=ZelvoBenchFrame, only the measured frames count; with
// --toggle-collect=ZelvoBenchRepaint, only the host's repaint in them. It
// prints what callgrind cannot see, one "name value" pair a line:
//
//   zelvo_scene_profile finale|elements [measured frames [warm-up frames]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "alloc_counter.h"
#include "elements_scene.h"
#include "finale_world.h"

// The measured frame and its repaint, each on its own for callgrind to toggle
// on; warm-up frames call neither, so that only measured repaints are counted.
extern "C" __attribute__((noinline)) int ZelvoBenchRepaint(CProfiledScene* scene) {
  return scene->Repaint();
}

extern "C" __attribute__((noinline)) int ZelvoBenchFrame(CProfiledScene* scene, int index) {
  scene->Update(index);
  return ZelvoBenchRepaint(scene);
}

namespace {

std::unique_ptr<CProfiledScene> NewScene(const char* name) {
  if (std::strcmp(name, "finale") == 0) return std::make_unique<CFinaleWorld>();
  if (std::strcmp(name, "elements") == 0) return std::make_unique<CElementsScene>();
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = argc > 1 ? argv[1] : "";
  const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
  const int warmup = argc > 3 ? std::atoi(argv[3]) : 30;
  // After the measured ones, these frames count only the module's own allocations.
  const int moduleFrames = 60;
  std::unique_ptr<CProfiledScene> scene = frames > 0 && warmup >= 0 ? NewScene(name) : nullptr;
  if (scene == nullptr) {
    std::fprintf(stderr,
                 "usage: zelvo_scene_profile finale|elements [frames > 0 [warm-up frames]]\n");
    return 2;
  }
  long long requests = 0;
  int allocations = 0;
  int moduleAllocations = 0;
  int index = 0;
  for (; index < warmup; ++index) scene->Frame(index);
  zelvo_test::StartCountingAllocations(zelvo_test::AllocationOrigin::kAnywhere);
  for (int end = index + frames; index < end; ++index)
    requests += ZelvoBenchFrame(scene.get(), index);
  allocations = zelvo_test::StopCountingAllocations();
  zelvo_test::StartCountingModuleAllocations(CBenchSession::Get().ModuleAddress());
  for (int end = index + moduleFrames; index < end; ++index) scene->Frame(index);
  moduleAllocations = zelvo_test::StopCountingAllocations();
  scene.reset();
  std::printf("scene %s\n", name);
  std::printf("frames %d\n", frames);
  std::printf("warmup_frames %d\n", warmup);
  std::printf("requests %lld\n", requests);
  std::printf("allocations %d\n", allocations);
  std::printf("module_allocation_frames %d\n", moduleFrames);
  std::printf("module_allocations %d\n", moduleAllocations);
  return 0;
}
