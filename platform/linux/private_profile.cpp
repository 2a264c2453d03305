// GetPrivateProfileStringA with Windows' reading rules. The file is read afresh on each
// call: another process (or this one) may have rewritten it since.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "ascii_case.h"
#include "name_lookup.h"
#include "paths.h"
#include "zwin/win32.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '\x1a';
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

// Lines are split by their length, but names and values are C strings from there on,
// as Windows keeps them: each ends at its first NUL.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Null means the file could not be read. An empty file gives an empty string instead, so the
// caller finds no key and does not set an error.
std::optional<std::string> ReadWholeFile(const std::string& linuxPath) {
  int fd;
  do {
    fd = open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> content;
  // A directory can be opened read-only too, so the type is checked before reading; it ends as
  // null, like a missing file.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    content.emplace();
    char chunk[4096];
    for (;;) {
      ssize_t got = read(fd, chunk, sizeof(chunk));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        // A failed read drops what came before, so half a file never answers for the whole.
        content.reset();
        break;
      }
      if (got == 0) break;
      content->append(chunk, static_cast<size_t>(got));
    }
  }
  close(fd);
  return content;
}

// Lines end at LF, CR or CR LF; a last line without a newline counts.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  while (!text.empty()) {
    size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      fn(text);
      return;
    }
    if (!fn(text.substr(0, end))) return;
    size_t next = end + 1;
    // CR LF is one line end: "a\r\nb" yields "a" and "b" with no blank line between.
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
  }
}

// Both kNoKey and kNoValue lead to the caller's default. "key=" is kValue with empty text, so it
// answers with an empty string instead.
enum class Lookup { kNoKey, kNoValue, kValue };

// Only the first section of the requested name is searched, and its first entry of the
// requested name answers, even when that entry has no value.
Lookup FindValue(std::string_view content, std::string_view section, std::string_view key,
                 std::string_view* value) {
  enum { kBefore, kInside, kAfter } where = kBefore;
  Lookup result = Lookup::kNoKey;
  ForEachLine(content, [&](std::string_view rawLine) {
    std::string_view line = Trim(rawLine);
    if (line.empty()) return true;
    size_t close = line.rfind(']');
    if (line.front() == '[' && close != std::string_view::npos) {
      if (where == kInside) {
        where = kAfter;
        return false;
      }
      if (zwin::EqualNoCase(UpToNul(Trim(line.substr(1, close - 1))), section)) where = kInside;
      return true;
    }
    if (where != kInside) return true;
    size_t equals = line.find('=');
    if (!zwin::EqualNoCase(UpToNul(TrimEnd(line.substr(0, equals))), key)) return true;
    if (equals == std::string_view::npos) {
      result = Lookup::kNoValue;
    } else {
      result = Lookup::kValue;
      *value = UpToNul(TrimStart(line.substr(equals + 1)));
    }
    return false;
  });
  return result;
}

std::string_view WithoutQuotes(std::string_view value) {
  // The size test keeps a lone quote, which is both front and back, from being read as an empty
  // value.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Needs size to be at least 1, since size - 1 is unsigned and would wrap at 0. Text is cut to
// leave room for the null: "hello" with size 4 stores "hel" and returns 3.
DWORD CopyOut(std::string_view text, LPSTR buffer, DWORD size) {
  size_t length = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<DWORD>(length);
}

// The default loses its trailing spaces, then matching quotes, like a value.
DWORD CopyDefault(LPCSTR defaultValue, LPSTR buffer, DWORD size) {
  std::string_view text = defaultValue ? defaultValue : "";
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return CopyOut(WithoutQuotes(text), buffer, size);
}

std::optional<std::string> ProfileLinuxPath(std::string_view fileName) {
  if (fileName.find_first_of("\\/") != std::string_view::npos) return zwin::ToLinuxPath(fileName);
  std::string folder = zwin::WindowsDirectory();
  // A drive root such as "C:\" already ends in a separator; "C:\Windows" needs one before the file
  // name.
  if (!folder.empty() && !zwin::IsPathSeparator(folder.back())) folder += '\\';
  return zwin::ToLinuxPath(folder + std::string(fileName));
}

}  // namespace

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                      DWORD size, LPCSTR fileName) {
  if (!buffer || size == 0) return 0;
  if (!fileName) fileName = "win.ini";
  if (!*fileName) {
    SetLastError(ERROR_ACCESS_DENIED);
    return CopyDefault(defaultValue, buffer, size);
  }
  // Enumerating names (null section or key) is not offered.
  if (!section || !key) return CopyOut("", buffer, size);

  std::optional<std::string> path = ProfileLinuxPath(fileName);
  zwin::FoundPath found = path ? zwin::FindNoCase(*path) : zwin::FoundPath{};
  std::optional<std::string> content = found.exists ? ReadWholeFile(found.path) : std::nullopt;
  if (!content) {
    // A folder named as the file cannot be opened as one: access denied, as Windows says.
    SetLastError(found.folderMissing ? ERROR_PATH_NOT_FOUND
                 : found.exists      ? ERROR_ACCESS_DENIED
                                     : ERROR_FILE_NOT_FOUND);
    return CopyDefault(defaultValue, buffer, size);
  }
  std::string_view value;
  if (FindValue(*content, Trim(section), Trim(key), &value) != Lookup::kValue) {
    return CopyDefault(defaultValue, buffer, size);
  }
  return CopyOut(WithoutQuotes(value), buffer, size);
}
