// LoadLibraryA, GetModuleHandleA, GetModuleFileNameA and GetProcAddress with the probe
// module beside the program and a copy of it in the current folder, named in every
// spelling: any case, with and without extension, through "." and "..", missing folders.
#include <string>
#include <vector>

#include "case_families.h"
#include "case_rng.h"
#include "host_files.h"
#include "zwin/win32.h"

namespace conformance {
namespace {

// Written with SetLastError before each probed call. An "err" of 48879 (0xBEEF) in the results
// therefore means that the call left the last error alone.
constexpr DWORD kErrorSentinel = 0xBEEF;

// Converts ASCII letters by hand so that the C locale plays no part; bytes from 0x80 up pass
// through unchanged.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Forward(std::string text) {
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return text;
}

// `path` with `insert` put before its last component.
std::string BeforeBaseName(const std::string& path, const std::string& insert) {
  // For C:\a\P.dll and ".\" this gives C:\a\.\P.dll. Without a backslash rfind returns npos, npos
  // + 1 wraps to 0, and `insert` lands in front of the whole path.
  size_t slash = path.rfind('\\');
  return path.substr(0, slash + 1) + insert + path.substr(slash + 1);
}

// Gives an empty string both on failure, where the length is 0, and on a cut path, where the
// returned length equals the buffer size. A null module asks for the path of the program itself.
std::string FileName(HMODULE module) {
  char buffer[4096];
  DWORD length = GetModuleFileNameA(module, buffer, sizeof(buffer));
  return std::string(buffer, length < sizeof(buffer) ? length : 0);
}

// The part of `path` after `folder`, which it must start with in any case.
std::string After(const std::string& path, const std::string& folder) {
  // Both sides are lowered because the loader may report the folder in another case than the one
  // asked for. The part returned keeps its own case, so the spelling of the file name still shows
  // in the results.
  if (path.size() < folder.size() || Lower(path.substr(0, folder.size())) != Lower(folder)) {
    return "(elsewhere)";
  }
  return path.substr(folder.size());
}

// Handles are addresses that can change from run to run, so only their relation to the reference
// is recorded. Null is tested first: two failed loads read "null" and not "same".
const char* Same(HMODULE got, HMODULE reference) {
  return !got ? "null" : got == reference ? "same" : "other";
}

struct Spelling {
  std::string shown;  // with <cwd> or <exe> for the absolute folder
  std::string name;
};

// Calls the generator once for each character, even for a dot that has no case, so the number of
// calls depends on the length of the text alone.
std::string VaryCase(CaseRng& rng, std::string text) {
  for (char& c : text) {
    if (!rng.OneIn(2)) continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Runs the module cases in a fixed order, drawing from one generator and appending to one Results.
// The load cases must leave nothing loaded behind them, because the later handle cases compare
// against a single reference that Run holds.
class ModuleCases {
 public:
  ModuleCases(uint64_t seed, int drawn, Results& results)
      : m_rng(seed), m_drawn(drawn), m_results(results), m_cwd(HostCurrentFolder()),
        m_exe(HostProgramFolder()) {}

  void Run() {
    // Has to come first, since the folder loads look for this copy. A failed copy is recorded and
    // the run goes on.
    bool copied = CopyFileTo(m_exe + "\\ProbeMod.dll", "Mods/ProbeMod.dll");
    m_results.Add("mod.setup", "copy", copied ? "ok" : "copy-failed");
    // The three load groups run before the reference is taken. Windows can answer a bare name from
    // a module of that name already in the process, which would hide whether the file search
    // itself succeeded.
    LoadFromFolder();
    LoadBareNames();
    DrawnLoads();
    std::string probe = m_exe + "\\ProbeMod.dll";
    HMODULE reference = LoadLibraryA(probe.c_str());
    m_results.Add("mod.reference", "<exe>\\ProbeMod.dll", reference ? "loaded" : "null");
    // The groups below compare with this handle or query it, so without it they are left out,
    // "mod.unloaded" included.
    if (!reference) return;
    HandleSpellings(reference, probe);
    DrawnHandleSpellings(reference);
    FileNameSizes(reference);
    ProcNames(reference);
    // Drops the last reference taken here; Load has already released its own. The lookup that
    // follows then shows whether the module has left the process.
    FreeLibrary(reference);
    SetLastError(kErrorSentinel);
    HMODULE gone = GetModuleHandleA("ProbeMod.dll");
    m_results.Add("mod.unloaded", "GetModuleHandleA ProbeMod.dll",
                  Field("got", gone ? "handle" : "null") + Field("err", GetLastError()));
  }

 private:
  // The placeholder goes to the results and the real path to the call, so runs started from
  // different folders can be compared.
  Spelling AtCwd(const std::string& rest) { return {"<cwd>" + rest, m_cwd + rest}; }
  Spelling AtExe(const std::string& rest) { return {"<exe>" + rest, m_exe + rest}; }

  // Loads `spelling` first and the `exact` path second. The other way round, the module would
  // already be in memory and could satisfy a spelling that fails on its own.
  void Load(const std::string& id, const Spelling& spelling, const std::string& exact,
            const std::string& folder) {
    SetLastError(kErrorSentinel);
    HMODULE got = LoadLibraryA(spelling.name.c_str());
    // Saved here because the second LoadLibraryA may change the last error.
    DWORD error = GetLastError();
    // When both names lead to the same module this returns the same handle and raises its
    // reference count, which is why both handles are freed below.
    HMODULE reference = LoadLibraryA(exact.c_str());
    std::string output = Field("got", Same(got, reference)) + Field("err", error);
    // Must be asked before FreeLibrary, while the handle is still valid.
    if (got) output += Field("file", After(FileName(got), folder));
    m_results.Add(id, Escape(spelling.shown), std::move(output));
    if (got) FreeLibrary(got);
    if (reference) FreeLibrary(reference);
  }

  void LoadFromFolder() {
    // The position in this list becomes the number in the case id, so an entry put in the middle
    // renumbers those after it.
    const std::vector<Spelling> spellings = {
        AtCwd("\\Mods\\ProbeMod.dll"),       AtCwd("\\MODS\\probemod.DLL"),
        AtCwd("\\mods\\PROBEMOD"),           AtCwd("\\Mods\\ProbeMod."),
        {"<cwd>/mods/probemod.dll", Forward(m_cwd) + "/mods/probemod.dll"},
        AtCwd("\\Mods\\.\\ProbeMod.dll"),    AtCwd("\\NoDir\\..\\Mods\\ProbeMod.dll"),
        AtCwd("\\Mods\\\\ProbeMod.dll"),     AtCwd("\\NoDir\\ProbeMod.dll"),
        AtCwd("\\Mods\\Nope.dll"),           AtCwd("\\Mods\\ProbeMod.dll "),
        AtCwd("\\Mods\\ProbeMod.dll."),      AtCwd("\\Mods.\\ProbeMod.dll"),
        AtCwd("\\Mods\\ProbeMod.dll\\x.dll"), {"Mods\\probemod.dll", "Mods\\probemod.dll"},
        {".\\MODS\\ProbeMod.dll", ".\\MODS\\ProbeMod.dll"}, {"", ""},
    };
    std::string exact = m_cwd + "\\Mods\\ProbeMod.dll";
    for (size_t i = 0; i < spellings.size(); ++i) {
      Load("mod.load." + std::to_string(i), spellings[i], exact, m_cwd);
    }
  }

  void LoadBareNames() {
    static const char* const kNames[] = {"ProbeMod.dll", "probemod", "PROBEMOD.DLL", "ProbeMod.",
                                         "probemod.dl", "ProbeMod.dll.", "PROBEMOD.dll "};
    // The copy beside the program is the expected one for a bare name; loading the Mods copy
    // instead would read "other".
    std::string exact = m_exe + "\\ProbeMod.dll";
    int i = 0;
    for (const char* name : kNames) {
      Load("mod.bare." + std::to_string(i++), Spelling{name, name}, exact, m_exe);
    }
  }

  // The probe's name in a drawn case, extension form and folder prefix.
  Spelling DrawnName(bool inMods) {
    static const char* const kEndings[] = {"", ".dll", ".DLL", ".", ".dll.", ".dll ", ".dll. ",
                                           " ", ". ", ".dl", ".dlL", ".dll..", " .dll"};
    // One draw per statement: the operands of + may be evaluated in any order.
    const std::string ending = VaryCase(m_rng, m_rng.Pick(kEndings));
    std::string name = VaryCase(m_rng, "ProbeMod") + ending;
    // Drawn even when the chosen form has no Mods folder, so the form does not change how many
    // draws are made.
    const std::string mods = VaryCase(m_rng, "Mods");
    // Cases 4 to 7 are the forms that lead into Mods, so `inMods` shifts a draw of 0 to 3 up by
    // four: a 2 becomes case 6. Otherwise the full range 0 to 7 is used.
    switch (inMods ? 4 + m_rng.Below(4) : m_rng.Below(8)) {
      case 0: return {name, name};
      case 1: return {"<exe>\\" + name, m_exe + "\\" + name};
      case 2: return {"<exe>/" + name, Forward(m_exe) + "/" + name};
      case 3: return {".\\" + name, ".\\" + name};
      case 4: return {"<cwd>\\" + mods + "\\" + name, m_cwd + "\\" + mods + "\\" + name};
      case 5: return {mods + "\\" + name, mods + "\\" + name};
      case 6: return {"<cwd>\\NoDir\\..\\" + mods + ".\\" + name,
                      m_cwd + "\\NoDir\\..\\" + mods + ".\\" + name};
      default: return {"<cwd>\\" + mods + "\\\\" + name, m_cwd + "\\" + mods + "\\\\" + name};
    }
  }

  void DrawnLoads() {
    const std::string exact = m_cwd + "\\Mods\\ProbeMod.dll";
    // Integer division: 10 drawn cases give 2 loads, and fewer than 4 give none.
    for (int i = 0; i < m_drawn / 4; ++i) {
      Load("mod.drawnload." + std::to_string(i), DrawnName(true), exact, m_cwd);
    }
  }

  void DrawnHandleSpellings(HMODULE reference) {
    for (int i = 0; i < m_drawn; ++i) {
      Spelling spelling = DrawnName(false);
      SetLastError(kErrorSentinel);
      // GetModuleHandleA does not raise the reference count, so these handles must not be passed
      // to FreeLibrary.
      HMODULE got = GetModuleHandleA(spelling.name.c_str());
      m_results.Add("mod.drawn." + std::to_string(i), Escape(spelling.shown),
                    Field("got", Same(got, reference)) + Field("err", GetLastError()));
    }
  }

  void HandleSpellings(HMODULE reference, const std::string& probe) {
    std::vector<Spelling> spellings;
    for (const char* name : {"ProbeMod.dll", "probemod.dll", "PROBEMOD.DLL", "ProbeMod", "probemod",
                             "ProbeMod.", "ProbeMod.dll.", "ProbeMod.dl", "ProbeMod.dll ",
                             " ProbeMod.dll", "", "NoSuchModule", "NoSuch.dll", ".\\ProbeMod.dll",
                             "Mods\\..\\ProbeMod.dll", "ProbeMod ", "probemod. ", "Mods\\ProbeMod.dll"}) {
      spellings.push_back(Spelling{name, name});
    }
    spellings.push_back(AtExe("\\ProbeMod.dll"));
    spellings.push_back({"UPPER(<exe>\\ProbeMod.dll)", Upper(probe)});
    spellings.push_back({"lower(<exe>\\ProbeMod.dll)", Lower(probe)});
    spellings.push_back({"<exe>/ProbeMod.dll", Forward(probe)});
    spellings.push_back({"<exe>\\.\\ProbeMod.dll", BeforeBaseName(probe, ".\\")});
    spellings.push_back({"<exe>\\NoDir\\..\\ProbeMod.dll", BeforeBaseName(probe, "NoDir\\..\\")});
    spellings.push_back({"<exe>\\\\ProbeMod.dll", BeforeBaseName(probe, "\\")});
    // Cuts the four characters of ".dll", leaving a full path without an extension.
    spellings.push_back({"<exe>\\ProbeMod", probe.substr(0, probe.size() - 4)});
    spellings.push_back(AtCwd("\\ProbeMod.dll"));
    // Loads of the Mods copy have been released by now, so this names a file that can be on disk
    // without being loaded, while a module of the same base name is.
    spellings.push_back(AtCwd("\\Mods\\ProbeMod.dll"));
    for (size_t i = 0; i < spellings.size(); ++i) {
      SetLastError(kErrorSentinel);
      HMODULE got = GetModuleHandleA(spellings[i].name.c_str());
      m_results.Add("mod.handle." + std::to_string(i), Escape(spellings[i].shown),
                    Field("got", Same(got, reference)) + Field("err", GetLastError()));
    }
    // A null name stands for the program itself. Its handle, not the probe's, is the reference for
    // the spellings of the program's path.
    HMODULE program = GetModuleHandleA(nullptr);
    std::string exe = FileName(nullptr);
    const Spelling programSpellings[] = {
        {"<program>", exe}, {"UPPER(<program>)", Upper(exe)}, {"lower(<program>)", Lower(exe)},
        {"<program> with /", Forward(exe)}};
    int i = 0;
    for (const Spelling& spelling : programSpellings) {
      SetLastError(kErrorSentinel);
      HMODULE got = GetModuleHandleA(spelling.name.c_str());
      m_results.Add("mod.program." + std::to_string(i++), Escape(spelling.shown),
                    Field("got", Same(got, program)) + Field("err", GetLastError()));
    }
  }

  void FileNameSizes(HMODULE module) {
    const std::string full = FileName(module);
    const DWORD length = static_cast<DWORD>(full.size());
    // L is the path length without the terminator, so L+1 is the smallest size that holds
    // everything and L the largest that must cut. For a path of 20 characters the sizes around it
    // are 19, 20, 21 and 22.
    const DWORD sizes[] = {0, 1, 2, length - 1, length, length + 1, length + 2, 4096};
    const char* const shown[] = {"0", "1", "2", "L-1", "L", "L+1", "L+2", "4096"};
    for (size_t i = 0; i < sizeof(sizes) / sizeof(sizes[0]); ++i) {
      // The eight spare bytes keep data() usable at size 0, and the fill is not zero, so a zero
      // found below was written by the call, even one past the stated size.
      std::vector<char> buffer(sizes[i] + 8, '\xCC');
      SetLastError(kErrorSentinel);
      DWORD ret = GetModuleFileNameA(module, buffer.data(), sizes[i]);
      DWORD error = GetLastError();
      size_t nul = 0;
      while (nul < buffer.size() && buffer[nul] != '\0') ++nul;
      // Names a number by its relation to the path or the size, so the results do not depend on
      // where the program lies. With L=20 and size 19, a return of 19 reads "size" and a
      // terminator at 18 reads "size-1". At size L both of the first tests hold and "L" wins.
      // Adding 1 to `value` avoids subtracting from a size of 0.
      auto relative = [&](size_t value) {
        if (value == length) return std::string("L");
        if (value == sizes[i]) return std::string("size");
        if (value + 1 == sizes[i]) return std::string("size-1");
        return std::to_string(value);
      };
      m_results.Add("mod.filename." + std::to_string(i), std::string("size=") + shown[i],
                    Field("ret", relative(ret)) +
                        Field("nul", nul == buffer.size() ? std::string("none") : relative(nul)) +
                        Field("err", error));
    }
    SetLastError(kErrorSentinel);
    // Preset so that "buf" shows whether the failing call wrote to the buffer.
    char buffer[64] = "untouched";
    DWORD ret = GetModuleFileNameA(BadHandle(), buffer, sizeof(buffer));
    m_results.Add("mod.filename.bad", "bad handle",
                  Field("ret", ret) + Field("buf", buffer) + Field("err", GetLastError()));
  }

  void ProcNames(HMODULE module) {
    int i = 0;
    for (const char* name : {"ProbeAnswer", "probeanswer", "PROBEANSWER", "ProbeAnswer ", "",
                             "Nope", "ProbeInstance", "_ProbeAnswer", "ProbeAnswer@0"}) {
      SetLastError(kErrorSentinel);
      FARPROC got = GetProcAddress(module, name);
      // Records only whether an address came back, since the address itself can differ between
      // runs.
      m_results.Add("mod.proc." + std::to_string(i++), Escape(name),
                    Field("got", got ? "found" : "null") + Field("err", GetLastError()));
    }
    SetLastError(kErrorSentinel);
    FARPROC got = GetProcAddress(BadHandle(), "ProbeAnswer");
    m_results.Add("mod.proc.bad", "bad handle",
                  Field("got", got ? "found" : "null") + Field("err", GetLastError()));
    SetLastError(kErrorSentinel);
    BOOL freed = FreeLibrary(BadHandle());
    m_results.Add("mod.free.bad", "bad handle", Field("ret", freed) + Field("err", GetLastError()));
  }

  // A pointer that is certainly no module: a live heap block.
  static HMODULE BadHandle() {
    // Never freed, so the address stays taken and no module can be mapped there during the run.
    static int* const block = new int(0);
    return reinterpret_cast<HMODULE>(block);
  }

  // Shared by DrawnLoads and then DrawnHandleSpellings: an extra draw in the first changes the
  // later cases for the same seed.
  CaseRng m_rng;
  const int m_drawn;
  Results& m_results;
  // Read once at construction. The relative names among the cases resolve against the current
  // folder, so it must not change during Run.
  const std::string m_cwd;
  const std::string m_exe;
};

}  // namespace

void RunModuleCases(uint64_t seed, int drawn, Results& results) {
  ModuleCases(seed, drawn, results).Run();
}

}  // namespace conformance
