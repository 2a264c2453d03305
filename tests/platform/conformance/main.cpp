// Runs the generated cases through the Win32 calls and writes the canonical results:
//   zwin_conformance run <folder> <results>     (both targets)
//   zwin_conformance compare <windows program>  (Linux: runs the Windows build's
//       program under Wine beside its own run, in the current folder, and compares;
//       the differences not accepted go to differences.txt there)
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

constexpr uint64_t kSeed = 0x5A454C564F2D3132ull;
constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE

int Run(const std::string& folder, const std::string& resultsFile) {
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
  conformance::RunProfileCases(kSeed, counts.profileFiles, out);
  conformance::RunRectCases(kSeed + 1, counts.rectangles, out);
  conformance::RunModuleCases(kSeed + 3, counts.moduleNames, out);
  conformance::RunEnvironmentCases(kSeed + 2, out);
  if (!out.WriteTo(results.string())) {
    std::fprintf(stderr, "cannot write %s\n", results.string().c_str());
    return 2;
  }
  return 0;
}

#if !defined(_WIN32)
int Compare(const char* windowsProgram) {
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
  char* argv[] = {wine, program.data(), run, folder, results, nullptr};
  std::error_code error;
  fs::remove("windows.txt", error);
  pid_t child = 0;
  if (posix_spawnp(&child, "wine", nullptr, nullptr, argv, environ) != 0) {
    std::printf("cannot start wine\n");
    return 1;
  }
  fs::path here = fs::current_path();
  int linuxStatus = Run("linux", "linux.txt");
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
  if (argc == 4 && std::strcmp(argv[1], "run") == 0) return Run(argv[2], argv[3]);
#if !defined(_WIN32)
  if (argc == 3 && std::strcmp(argv[1], "compare") == 0) return Compare(argv[2]);
#endif
  std::fprintf(stderr, "usage: %s run <folder> <results> | compare <windows program>\n", argv[0]);
  return 2;
}
