// Runs the generated cases through the Win32 calls and writes the canonical results:
//   zwin_conformance run <folder> <results> [seed [scale]]     (both targets)
//   zwin_conformance compare <windows program> [seed [scale]]  (Linux: runs the
//       Windows build's program under Wine beside its own run, in the current folder,
//       and compares; the differences not accepted go to differences.txt there)
// The test uses the fixed seed at scale 1; other seeds and scales explore further.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "case_families.h"
#include "results.h"

#if !defined(_WIN32)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;

#include "compare.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kDefaultSeed = 0x5A454C564F2D3132ull;
constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE

struct Draw {
  uint64_t seed = kDefaultSeed;
  int scale = 1;
};

// Optional "[seed [scale]]" from argv[first] on; false if malformed.
bool ParseDraw(int argc, char** argv, int first, Draw* draw) {
  if (argc > first) {
    char* end = nullptr;
    draw->seed = std::strtoull(argv[first], &end, 0);
    if (!end || *end) return false;
  }
  if (argc > first + 1) {
    draw->scale = std::atoi(argv[first + 1]);
    if (draw->scale < 1 || draw->scale > 1000) return false;
  }
  return argc <= first + 2;
}

int Run(const std::string& folder, const std::string& resultsFile, const Draw& draw) {
  std::error_code error;
  fs::path results = fs::absolute(resultsFile, error);
  fs::remove_all(folder, error);
  if (!fs::create_directories(folder, error)) {
    std::fprintf(stderr, "cannot create %s\n", folder.c_str());
    return 2;
  }
  fs::current_path(folder, error);
  conformance::CaseCounts counts;
  conformance::Results out;
  conformance::RunProfileCases(draw.seed, counts.profileFiles * draw.scale, out);
  conformance::RunRectCases(draw.seed + 1, counts.rectangles * draw.scale, out);
  conformance::RunModuleCases(draw.seed + 3, counts.moduleNames * draw.scale, out);
  conformance::RunEnvironmentCases(draw.seed + 2, out);
  if (!out.WriteTo(results.string())) {
    std::fprintf(stderr, "cannot write %s\n", results.string().c_str());
    return 2;
  }
  return 0;
}

#if !defined(_WIN32)
int Compare(const char* windowsProgram, const Draw& draw) {
  if (!fs::exists(windowsProgram)) {
    std::printf("skipped: %s is not built (build the windows preset first; ./zelvo test does)\n",
                windowsProgram);
    return kSkipped;
  }
  // Wine starts in the current folder, so relative names mean the same on both sides.
  char wine[] = "wine";
  std::string program = windowsProgram;
  char run[] = "run";
  char folder[] = "windows";
  char results[] = "windows.txt";
  std::string seed = std::to_string(draw.seed);
  std::string scale = std::to_string(draw.scale);
  char* argv[] = {wine, program.data(), run, folder, results, seed.data(), scale.data(), nullptr};
  std::error_code error;
  fs::remove("windows.txt", error);
  pid_t child = 0;
  if (posix_spawnp(&child, "wine", nullptr, nullptr, argv, environ) != 0) {
    std::printf("cannot start wine\n");
    return 1;
  }
  fs::path here = fs::current_path();
  int linuxStatus = Run("linux", "linux.txt", draw);
  fs::current_path(here, error);
  int status = 0;
  waitpid(child, &status, 0);
  if (linuxStatus != 0) return 1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::printf("the Windows run failed (status %d)\n", status);
    return 1;
  }
  FILE* all = std::fopen("differences.txt", "wb");
  bool same = conformance::CompareResults(conformance::ReadResults("linux.txt"),
                                          conformance::ReadResults("windows.txt"), stdout, all);
  if (all) std::fclose(all);
  if (!same) std::printf("every difference: %s/differences.txt\n", here.string().c_str());
  return same ? 0 : 1;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  Draw draw;
  if (argc >= 4 && std::strcmp(argv[1], "run") == 0 && ParseDraw(argc, argv, 4, &draw)) {
    return Run(argv[2], argv[3], draw);
  }
#if !defined(_WIN32)
  if (argc >= 3 && std::strcmp(argv[1], "compare") == 0 && ParseDraw(argc, argv, 3, &draw)) {
    return Compare(argv[2], draw);
  }
#endif
  std::fprintf(stderr,
               "usage: %s run <folder> <results> [seed [scale]] | "
               "compare <windows program> [seed [scale]]\n",
               argv[0]);
  return 2;
}
