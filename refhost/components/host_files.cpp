/*
 * Moves whole files between disk and memory through C stdio in binary mode. Reading and writing
 * share one open step, which outside Windows first translates the path and fails when that yields
 * nothing.
 */
#include "components/host_files.h"

#include "factory/fault_plan.h"

#include <cstdio>
#include <memory>
#include <string>

#if !defined(_WIN32)
#include "zwin/linux_ext.h"
#endif

namespace {

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
typedef std::unique_ptr<FILE, FileCloser> FilePtr;

FilePtr OpenHostFile(const char* hostPath, const char* mode) {
  if (hostPath == nullptr || hostPath[0] == '\0') return nullptr;
#if defined(_WIN32)
  return FilePtr(std::fopen(hostPath, mode));
#else
  char native[4096];
  if (ZwinToLinuxPath(hostPath, native, sizeof(native)) == 0) return nullptr;
  return FilePtr(std::fopen(native, mode));
#endif
}

}  // namespace

bool ReadHostFile(const char* hostPath, std::vector<unsigned char>* out) {
  if (HostFaultPoint(REFHOST_FAULT_FILE_READ)) return false;
  FilePtr file = OpenHostFile(hostPath, "rb");
  if (!file) return false;
  out->clear();
  unsigned char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof(chunk), file.get())) > 0)
    out->insert(out->end(), chunk, chunk + got);
  // fread returns 0 both at the end and on an error, so ferror decides; after an error out keeps
  // the bytes read so far.
  return std::ferror(file.get()) == 0;
}

bool WriteHostFile(const char* hostPath, const void* data, size_t size) {
  FilePtr file = OpenHostFile(hostPath, "wb");
  if (!file) return false;
  bool written = std::fwrite(data, 1, size, file.get()) == size;
  // release keeps FileCloser from closing twice; fclose stands first so that it also runs after a
  // short write.
  return std::fclose(file.release()) == 0 && written;
}
