// A fresh, empty folder for one test, removed with everything in it afterwards.
// Paths come out in the host's spelling (drive letter and backslashes) on both
// targets, so they can be handed to Win32 calls and to the module's path logic.
#pragma once

#include <string>

namespace zelvo_test {

class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  // Absolute host path of the folder, without a trailing backslash.
  const std::string& Path() const { return m_path; }
  // Host path of `relative` (either separator) inside the folder.
  std::string PathOf(const std::string& relative) const;
  // Writes `content` byte for byte, creating folders on the way.
  void WriteFile(const std::string& relative, const std::string& content) const;
  // Copies an existing file (host path) into the folder.
  void CopyFileIn(const std::string& sourceHostPath, const std::string& relative) const;

 private:
  std::string m_path;
  std::string m_nativePath;  // how the C++ library names the folder
};

// Host path of the running test program's folder.
std::string ProgramFolder();

}  // namespace zelvo_test
