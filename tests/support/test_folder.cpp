/*
 * Gives a test its own directory under the system's temporary folder and translates between two
 * spellings of it. The constructor claims the directory and stores both spellings, and the
 * destructor deletes by the native one. File operations turn a relative name into a native path
 * for std::filesystem, while PathOf builds the backslash form that callers hand on.
 */
#include "test_folder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

#include "zwin/win32.h"

#if !defined(_WIN32)
#include "zwin/linux_ext.h"
#endif

namespace fs = std::filesystem;

namespace zelvo_test {
namespace {

std::string HostPathOf(const fs::path& native) {
#if defined(_WIN32)
  return fs::path(native).make_preferred().string();
#else
  std::string path = native.string();
  char buffer[4096];
  size_t length = ZwinToWindowsPath(path.c_str(), buffer, sizeof(buffer));
  if (length == 0) throw std::runtime_error("no Windows spelling for " + path);
  return std::string(buffer, length);
#endif
}

fs::path NativePathOf(const std::string& hostPath) {
#if defined(_WIN32)
  return fs::path(hostPath);
#else
  char buffer[4096];
  size_t length = ZwinToLinuxPath(hostPath.c_str(), buffer, sizeof(buffer));
  if (length == 0) throw std::runtime_error("no Linux path for " + hostPath);
  return fs::path(std::string(buffer, length));
#endif
}

// A backslash is an ordinary file name character on Linux, so unconverted "a\b.png" would become
// one file instead of b.png in folder a.
fs::path Relative(const std::string& relative) {
  std::string path = relative;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return fs::path(path);
}

}  // namespace

TestFolder::TestFolder() {
  // Shared by all instances in the process, so two folders made here get different numbers even if
  // the random part repeats.
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  fs::path base = fs::temp_directory_path();
  for (int attempt = 0;; ++attempt) {
    fs::path candidate = base / ("zelvo-test-" + std::to_string(random()) + "-" +
                                 std::to_string(counter.fetch_add(1)));
    // create_directory reports false for a folder that already exists: someone else's.
    if (fs::create_directory(candidate)) {
      m_nativePath = candidate.string();
      break;
    }
    if (attempt == 100) throw std::runtime_error("cannot create a test folder in " + base.string());
  }
  m_path = HostPathOf(m_nativePath);
}

TestFolder::~TestFolder() {
  // The error_code overload reports a failed removal instead of throwing, since an exception must
  // not leave a destructor.
  std::error_code ignored;
  fs::remove_all(m_nativePath, ignored);
}

std::string TestFolder::PathOf(const std::string& relative) const {
  std::string path = m_path + '\\' + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

void TestFolder::WriteFile(const std::string& relative, const std::string& content) const {
  fs::path target = fs::path(m_nativePath) / Relative(relative);
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // only then.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + target.string());
}

void TestFolder::CopyFileIn(const std::string& sourceHostPath, const std::string& relative) const {
  fs::path target = fs::path(m_nativePath) / Relative(relative);
  fs::create_directories(target.parent_path());
  fs::copy_file(NativePathOf(sourceHostPath), target, fs::copy_options::overwrite_existing);
}

std::string ProgramFolder() {
  char path[4096];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  // A path that does not fit is cut off and reported with the buffer's size as its length, hence
  // the second test.
  if (length == 0 || length >= sizeof(path)) throw std::runtime_error("no program path");
  std::string program(path, length);
  return program.substr(0, program.rfind('\\'));
}

}  // namespace zelvo_test
