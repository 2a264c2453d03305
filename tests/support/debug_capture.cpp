#include "debug_capture.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "zwin/win32.h"

#if defined(_WIN32)

// OutputDebugStringA raises this exception; a vectored handler sees it before any
// frame-based one.
namespace {
constexpr DWORD kDebugPrintException = 0x40010006;
}  // namespace

#else

#include "zwin/linux_ext.h"

#endif

namespace zelvo_test {
namespace {

// The header keeps DebugCapture free of members, so captures live here, keyed by
// instance. The innermost live capture receives the texts, as a newer handler would.
struct Registry {
  std::mutex lifecycle;
  std::mutex mutex;
  std::vector<const DebugCapture*> active;
  std::map<const DebugCapture*, std::vector<std::string>> messages;
#if defined(_WIN32)
  void* handler = nullptr;
#else
  ZwinDebugSink previousSink = nullptr;
  void* previousContext = nullptr;
#endif
};

Registry& GetRegistry() {
  static Registry* const registry = new Registry;
  return *registry;
}

void Record(const char* text) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  if (!registry.active.empty()) registry.messages[registry.active.back()].emplace_back(text);
}

#if defined(_WIN32)
LONG WINAPI OnException(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
  if (record->ExceptionCode != kDebugPrintException || record->NumberParameters < 2) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  Record(reinterpret_cast<const char*>(record->ExceptionInformation[1]));
  return EXCEPTION_CONTINUE_EXECUTION;
}
#else
void OnDebugText(const char* text, void*) { Record(text); }
#endif

}  // namespace

// Installing takes the platform's own lock, and a text arrives holding it and then
// takes registry.mutex; so install and remove outside registry.mutex, serialised by
// registry.lifecycle.
DebugCapture::DebugCapture() {
  Registry& registry = GetRegistry();
  std::lock_guard lifecycle(registry.lifecycle);
  bool first;
  {
    std::lock_guard lock(registry.mutex);
    first = registry.active.empty();
    registry.active.push_back(this);
    registry.messages[this];
  }
  if (first) {
#if defined(_WIN32)
    registry.handler = AddVectoredExceptionHandler(1, &OnException);
#else
    registry.previousSink = ZwinGetDebugSink(&registry.previousContext);
    ZwinSetDebugSink(&OnDebugText, nullptr);
#endif
  }
}

DebugCapture::~DebugCapture() {
  Registry& registry = GetRegistry();
  std::lock_guard lifecycle(registry.lifecycle);
  bool last;
  {
    std::lock_guard lock(registry.mutex);
    registry.active.erase(std::remove(registry.active.begin(), registry.active.end(), this),
                          registry.active.end());
    registry.messages.erase(this);
    last = registry.active.empty();
  }
  if (last) {
#if defined(_WIN32)
    RemoveVectoredExceptionHandler(registry.handler);
    registry.handler = nullptr;
#else
    ZwinSetDebugSink(registry.previousSink, registry.previousContext);
#endif
  }
}

std::vector<std::string> DebugCapture::Messages() const {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  auto found = registry.messages.find(this);
  return found == registry.messages.end() ? std::vector<std::string>() : found->second;
}

std::string DebugCapture::Text() const {
  std::string text;
  for (const std::string& message : Messages()) text += message;
  return text;
}

void DebugCapture::Clear() {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  registry.messages[this].clear();
}

}  // namespace zelvo_test
