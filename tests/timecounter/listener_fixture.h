// The listener probe with the reference host's recording listeners: the
// factory loaded as tests of components use it, listeners made through its
// exports and destroyed after the test, and their calls read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "listener_probe.h"
#include "refhost/recording_listener.h"
#include "refhost_session.h"
#include "test_folder.h"
#include "zelvo/module_exports.h"

namespace zelvo_test {

inline std::vector<RefHostListenerCall> CallsOf(IRefHostListener* listener) {
  std::vector<RefHostListenerCall> out(static_cast<size_t>(listener->GetCallCount()));
  for (size_t i = 0; i < out.size(); ++i) listener->GetCall(static_cast<int>(i), &out[i]);
  return out;
}

// (slot, argument) of every call, in order.
inline std::vector<std::pair<int, int>> SlotsOf(IRefHostListener* listener) {
  std::vector<std::pair<int, int>> out;
  for (const RefHostListenerCall& call : CallsOf(listener))
    out.emplace_back(call.slot, call.argument);
  return out;
}

class ListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_create = GetProcAs<PFN_RefHostCreateListener>(m_session.Module(), "RefHostCreateListener");
    m_destroy = GetProcAs<PFN_RefHostDestroyListener>(m_session.Module(), "RefHostDestroyListener");
    ASSERT_TRUE(m_create && m_destroy);
  }

  void TearDown() override {
    for (IRefHostListener* listener : m_listeners) m_destroy(listener);
    m_session.Finish();
  }

  IRefHostListener* NewListener() {
    IRefHostListener* listener = m_create();
    EXPECT_NE(listener, nullptr);
    m_listeners.push_back(listener);
    return listener;
  }
  // n listeners in ascending address order.
  std::vector<IRefHostListener*> NewListeners(int n) {
    std::vector<IRefHostListener*> made;
    for (int i = 0; i < n; ++i) made.push_back(NewListener());
    std::sort(made.begin(), made.end(), [](IRefHostListener* a, IRefHostListener* b) {
      return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
    });
    return made;
  }

  std::vector<std::string> journal;

 private:
  TestFolder m_folder;
  RefHostSession m_session;
  PFN_RefHostCreateListener m_create = nullptr;
  PFN_RefHostDestroyListener m_destroy = nullptr;
  std::vector<IRefHostListener*> m_listeners;
};

}  // namespace zelvo_test
