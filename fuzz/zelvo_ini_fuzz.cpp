// Zelvo.ini files and their Redirect chains, as the module finds its factory module
// through them. The input is up to six files, separated by NUL bytes, written as a.ini,
// b.ini ... into one folder (on tmpfs where there is one); "%D%" in them stands for
// that folder, so a redirect can name another file of the input, and "%0%" for a NUL
// byte. A seventh piece, when there is one, is the configuration path the host hands
// over (empty for Zelvo.ini, relative for one beside the host); otherwise it is
// a.ini's. The configuration file and the factory module's path the module resolves are
// held against the same rules worked out here on whole strings, from the same profile
// reads; on Linux every value the module reads is also held against the file's own
// reading by the profile rules, which the platform layer implements there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/factory_location.h"
#include "zwin/win32.h"

#ifdef _WIN32
#include <filesystem>
#else
#include <unistd.h>
#endif

namespace {

constexpr size_t kMaxFiles = 6;
constexpr size_t kPieces = kMaxFiles + 1;
constexpr size_t kPath = MAX_PATH;

struct CFolder {
  std::string native;   // for writing the files
  std::string windows;  // as the module names it
};

void RemoveFolder();

// Never destroyed: the files go at exit, after static destructors may have run.
const CFolder& Folder() {
  static const CFolder& folder = *[] {
    CFolder* made = new CFolder;
#ifdef _WIN32
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("zelvo_ini_" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(path);
    made->native = path.string();
    made->windows = made->native;
#else
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    pattern += "/zelvo_ini_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    made->native = pattern;
    made->windows = "Z:" + pattern;
    for (char& c : made->windows)
      if (c == '/') c = '\\';
#endif
    std::atexit(RemoveFolder);
    return made;
  }();
  return folder;
}

std::string NativeFile(size_t i) {
#ifdef _WIN32
  const char separator = '\\';
#else
  const char separator = '/';
#endif
  return Folder().native + separator + static_cast<char>('a' + i) + ".ini";
}

std::string WindowsFile(size_t i) {
  return Folder().windows + '\\' + static_cast<char>('a' + i) + ".ini";
}

void RemoveFolder() {
  for (size_t i = 0; i < kMaxFiles; ++i) std::remove(NativeFile(i).c_str());
#ifdef _WIN32
  std::error_code ignored;
  std::filesystem::remove(Folder().native, ignored);
#else
  rmdir(Folder().native.c_str());
#endif
}

std::string WithFolder(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text.substr(at, 3) == "%D%") {
      out += Folder().windows;
      at += 3;
    } else if (text.substr(at, 3) == "%0%") {
      out += '\0';
      at += 3;
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string Read(const std::string& file, const char* section, const char* key,
                 const char* fallback, size_t size) {
  std::vector<char> buffer(size, '\x7f');
  const DWORD length = GetPrivateProfileStringA(section, key, fallback, buffer.data(),
                                                static_cast<DWORD>(size), file.c_str());
  const size_t terminated = strnlen(buffer.data(), size);
  if (terminated >= size || terminated != length) std::abort();
  return std::string(buffer.data(), terminated);
}

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

bool Blank(const std::string& text) {
  for (char c : text)
    if (!IsBlankChar(c)) return false;
  return true;
}

std::string Trimmed(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlankChar(text[begin])) ++begin;
  while (end > begin && IsBlankChar(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool Relative(const std::string& path) {
  return path.find(':') == std::string::npos && (path.empty() || path[0] != '\\');
}

std::string Beside(const std::string& file, const std::string& name) {
  size_t separator = file.rfind('\\');
  if (separator == std::string::npos) separator = file.rfind('/');
  if (separator == std::string::npos) return file + '\\' + name;
  return file.substr(0, separator + 1) + name;
}

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string HostDirectory() {
  char path[kPath] = {};
  const DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), path, kPath);
  if (length == 0 || length >= kPath) return std::string();
  const std::string name(path, length);
  const size_t separator = name.rfind('\\');
  return separator == std::string::npos ? name : name.substr(0, separator);
}

// Where the chain starts: a relative name beside the host, formatted into the
// buffer's size less two; an absolute one as given, or nothing when too long.
std::string FirstFile(const std::string& configPath) {
  const std::string name = configPath.empty() ? "Zelvo.ini" : configPath;
  if (!Relative(name)) return name.size() < kPath ? name : std::string();
  return (HostDirectory() + '\\' + name).substr(0, kPath - 2);
}

// What the module's fixed buffers hold only while every path stays short of
// them; *fits turns false once one would not, where only termination is held.
std::string ExpectedConfigFile(const std::string& configPath, bool* fits) {
  const std::string first = FirstFile(configPath);
  std::vector<std::string> visited{first};
  std::string current = first;
  for (;;) {
    const std::string target = Read(current, "Redirect", "Path", "", kPath);
    if (Blank(target)) break;
    if (Relative(target)) {
      current = Beside(current, target);
      break;
    }
    bool seen = false;
    for (const std::string& earlier : visited) seen = seen || SameNoCase(earlier, target);
    if (seen) break;
    current = target;
    visited.push_back(current);
  }
  *fits = *fits && current.size() < kPath;
  return current;
}

std::string ExpectedDllPath(const std::string& config, bool* fits) {
  std::string value = Trimmed(Read(config, "361", "DLL", "", 1024));
  if (value.size() >= kPath) value.clear();
  if (!Relative(value)) return value;
  std::string flag = Trimmed(Read(config, "361", "NotUseDefaultDllPath", "0", 1024));
  if (flag.size() >= 10) flag.clear();
  std::string path;
  if (!flag.empty() && flag[0] == '1') {
    path = Beside(config, value);
  } else {
    const std::string dir = Read(config, "DefaultValue", "DllPath", "", kPath);
    const std::string candidate = Blank(dir) ? value : dir + '\\' + value;
    *fits = *fits && candidate.size() < kPath;
    path = Relative(candidate) ? Beside(config, candidate) : candidate;
  }
  *fits = *fits && path.size() < kPath;
  return path;
}

#ifndef _WIN32
// The profile reading rules, as Windows reads a file: lines end at LF, CR or
// CR LF and lose blanks at both ends; a header runs to the last "]"; only the
// first section of a name and its first entry of a name count; an entry without
// "=" answers the default; names and values end at a NUL byte, and then matching
// quotes around a value go.
bool IsLineBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view LineTrimmed(std::string_view s, bool front, bool back) {
  while (front && !s.empty() && IsLineBlank(s.front())) s.remove_prefix(1);
  while (back && !s.empty() && IsLineBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view CString(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string ProfileValue(std::string_view content, const char* section, const char* key,
                         const char* fallback) {
  bool inside = false;
  while (!content.empty()) {
    size_t end = content.find_first_of("\r\n");
    std::string_view line = content.substr(0, end);
    if (end == std::string_view::npos) {
      content = {};
    } else {
      content.remove_prefix(end + (content.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    line = LineTrimmed(line, true, true);
    if (line.empty()) continue;
    const size_t close = line.rfind(']');
    if (line[0] == '[' && close != std::string_view::npos) {
      if (inside) break;
      inside = SameNoCase(std::string(CString(LineTrimmed(line.substr(1, close - 1), true, true))),
                          section);
      continue;
    }
    if (!inside) continue;
    const size_t equals = line.find('=');
    const std::string name(CString(LineTrimmed(line.substr(0, equals), false, true)));
    if (!SameNoCase(name, key)) continue;
    if (equals == std::string_view::npos) break;
    std::string_view value = CString(LineTrimmed(line.substr(equals + 1), true, false));
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return fallback;
}

void CheckReading(const std::string& file, const std::string& content) {
  static const struct {
    const char* section;
    const char* key;
    const char* fallback;
    size_t size;
  } kReads[] = {{"Redirect", "Path", "", kPath},
                {"361", "DLL", "", 1024},
                {"361", "NotUseDefaultDllPath", "0", 1024},
                {"DefaultValue", "DllPath", "", kPath}};
  for (const auto& read : kReads) {
    const std::string expected = ProfileValue(content, read.section, read.key, read.fallback);
    const std::string got = Read(file, read.section, read.key, read.fallback, read.size);
    if (got != expected.substr(0, read.size - 1)) std::abort();
  }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> contents;
  for (size_t at = 0; at <= input.size() && contents.size() < kPieces;) {
    size_t end = input.find('\0', at);
    if (end == std::string_view::npos) end = input.size();
    contents.push_back(WithFolder(input.substr(at, end - at)));
    at = end + 1;
  }
  std::string configPath = WindowsFile(0);
  if (contents.size() == kPieces) {
    // The host hands the path over as a C string.
    configPath = contents.back().c_str();
    contents.pop_back();
  }
  for (size_t i = 0; i < kMaxFiles; ++i) {
    const std::string file = NativeFile(i);
    if (i >= contents.size()) {
      std::remove(file.c_str());
      continue;
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) std::abort();
    std::fwrite(contents[i].data(), 1, contents[i].size(), out);
    std::fclose(out);
  }
#ifndef _WIN32
  for (size_t i = 0; i < contents.size(); ++i) CheckReading(WindowsFile(i), contents[i]);
#endif

  char config[kPath];
  std::memset(config, '\x7f', sizeof config);
  ResolveConfigFile(configPath.c_str(), config, static_cast<int>(kPath));
  if (strnlen(config, kPath) >= kPath) std::abort();
  char dll[kPath];
  std::memset(dll, '\x7f', sizeof dll);
  ReadFactoryDllPath(config, dll, static_cast<int>(kPath));
  if (strnlen(dll, kPath) >= kPath) std::abort();

  bool fits = true;
  const std::string expectedConfig = ExpectedConfigFile(configPath, &fits);
  if (fits && expectedConfig != config) std::abort();
  if (!fits) return 0;
  const std::string expectedDll = ExpectedDllPath(config, &fits);
  if (fits && expectedDll != dll) std::abort();
  return 0;
}
