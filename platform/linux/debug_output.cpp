#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "zwin/linux_ext.h"

namespace {

struct SinkState {
  // Held while the sink runs, so a sink that was replaced is never called afterwards.
  // Recursive so that a sink may itself log or swap sinks.
  std::recursive_mutex mutex;
  ZwinDebugSink sink = nullptr;
  void* context = nullptr;
  // Whether sink is set, read without the lock: a line with no sink to reach
  // takes none. A sink installed while such a line is written may miss it, as
  // if the line had come first.
  std::atomic<bool> hasSink{false};
};

SinkState& State() {
  // Never destroyed: static destructors elsewhere may still log. Built in static
  // storage, since the first line may be written when memory has run out.
  alignas(SinkState) static unsigned char storage[sizeof(SinkState)];
  static SinkState* const state = ::new (storage) SinkState;
  return *state;
}

// Looked up once, at the first line without a sink: a lookup on every line
// cost more than all the rest of the call.
bool StderrWanted() {
  static const bool wanted = [] {
    const char* value = std::getenv("ZELVO_DEBUGSTR");
    return value && *value && std::strcmp(value, "0") != 0;
  }();
  return wanted;
}

void WriteAll(int fd, const char* text, size_t length) {
  while (length > 0) {
    ssize_t written = write(fd, text, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text += written;
    length -= static_cast<size_t>(written);
  }
}

}  // namespace

ZwinDebugSink ZwinSetDebugSink(ZwinDebugSink sink, void* context) {
  SinkState& state = State();
  std::lock_guard lock(state.mutex);
  ZwinDebugSink previous = state.sink;
  state.sink = sink;
  state.context = sink ? context : nullptr;
  state.hasSink.store(sink != nullptr, std::memory_order_release);
  return previous;
}

ZwinDebugSink ZwinGetDebugSink(void** context) {
  SinkState& state = State();
  std::lock_guard lock(state.mutex);
  if (context) *context = state.context;
  return state.sink;
}

void WINAPI OutputDebugStringA(LPCSTR text) {
  if (!text) text = "";
  SinkState& state = State();
  if (state.hasSink.load(std::memory_order_acquire)) {
    std::lock_guard lock(state.mutex);
    if (state.sink) {
      state.sink(text, state.context);
      return;
    }
  }
  if (StderrWanted()) {
    int savedErrno = errno;
    WriteAll(STDERR_FILENO, text, std::strlen(text));
    errno = savedErrno;
  }
}
