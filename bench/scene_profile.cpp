// The profiled scene: every component animating in one window, drawn frame
// after frame by the reference host. Run under callgrind with
// --toggle-collect=ZelvoBenchFrame, only the measured frames count; it prints
// what callgrind cannot see, one "name value" pair a line:
//
//   zelvo_scene_profile [measured frames [warm-up frames]]
#include <cstdio>
#include <cstdlib>

#include "alloc_counter.h"
#include "finale_world.h"

// The measured frame, on its own for callgrind to toggle on.
extern "C" __attribute__((noinline)) int ZelvoBenchFrame(CFinaleWorld* world, int index) {
  return world->Frame(index);
}

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
  const int warmup = argc > 2 ? std::atoi(argv[2]) : 30;
  // After the measured ones, these frames count only the module's own allocations.
  const int moduleFrames = 60;
  if (frames <= 0 || warmup < 0) {
    std::fprintf(stderr, "usage: zelvo_scene_profile [frames > 0 [warm-up frames]]\n");
    return 2;
  }
  long long requests = 0;
  int allocations = 0;
  int moduleAllocations = 0;
  {
    CFinaleWorld world;
    int index = 0;
    for (; index < warmup; ++index) world.Frame(index);
    zelvo_test::StartCountingAllocations(zelvo_test::AllocationOrigin::kAnywhere);
    for (int end = index + frames; index < end; ++index) requests += ZelvoBenchFrame(&world, index);
    allocations = zelvo_test::StopCountingAllocations();
    zelvo_test::StartCountingModuleAllocations(CBenchSession::Get().ModuleAddress());
    for (int end = index + moduleFrames; index < end; ++index) world.Frame(index);
    moduleAllocations = zelvo_test::StopCountingAllocations();
  }
  std::printf("frames %d\n", frames);
  std::printf("warmup_frames %d\n", warmup);
  std::printf("requests %lld\n", requests);
  std::printf("allocations %d\n", allocations);
  std::printf("module_allocation_frames %d\n", moduleFrames);
  std::printf("module_allocations %d\n", moduleAllocations);
  return 0;
}
