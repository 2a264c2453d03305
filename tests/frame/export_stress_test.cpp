// The module's exports called from eight threads at once, as a host with worker
// threads may: components created, half of them released by their own thread
// and the rest marked auto-release for whichever thread frees the map next.
// The checks do not depend on how the threads interleave.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "debug_capture.h"
#include "loaded_module.h"
#include "probe_module_fixture.h"
#include "refhost/refhost_client.h"
#include "test_folder.h"
#include "zelvo/module_exports.h"

namespace zelvo_test {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 12;

// Runs work(thread) on kThreads threads that all start together, so that the
// calls overlap from the first one, and waits for them.
template <class Work>
void OnEightThreads(const Work& work) {
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      work(t);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

int Occurrences(const std::string& text, const std::string& entry) {
  int count = 0;
  for (size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1))
    ++count;
  return count;
}

// What one thread saw go wrong; all zero when the exports behaved.
struct ThreadTally {
  int created = 0;
  int nullCreations = 0;
  int wrongIdLists = 0;
  int unloadableWhileHolding = 0;
  int wrongComponentIds = 0;
};

// How the module finds the host's factory: handed in, or through a Zelvo.ini
// named relative to the host's folder, which every creation then reads.
struct FactoryRoute {
  const char* name;
  bool throughConfiguration;
};

// By name: GoogleTest's fallback would print the padding bytes after the flag.
void PrintTo(const FactoryRoute& route, std::ostream* out) { *out << route.name; }

class ExportStressTest : public ::testing::TestWithParam<FactoryRoute> {
 protected:
  void SetUp() override {
    m_refhost = std::make_unique<LoadedModule>("ZelFact.dll");
    ASSERT_NE(m_refhost->Handle(), nullptr) << m_refhost->Path();
    m_client = std::make_unique<CRefHostClient>(m_refhost->Handle());
    ASSERT_TRUE(m_client->IsComplete());
    m_client->Reset();
    m_nHostLiveAtStart = m_client->LiveCount(-1);
    m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    Create = m_module->Export<PFN_CreateComponent>("CreateComponent");
    GetIds = m_module->Export<PFN_GetComponentIDs>("GetComponentIDs");
    CanUnload = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
    FreeMap = m_module->Export<PFN_ZelvoDllFreeMap>("ZelvoDllFreeMap");
    auto setFactory = m_module->Export<PFN_SetFactoryHandle>("SetFactoryHandle");
    auto setRegistry = m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry");
    ASSERT_TRUE(Create && GetIds && CanUnload && FreeMap && setFactory && setRegistry);
    if (GetParam().throughConfiguration) {
      ASSERT_NO_FATAL_FAILURE(WriteConfigurationBesideHost());
      setRegistry((m_configFolder.string() + "\\Zelvo.ini").c_str());
    } else {
      setFactory(m_refhost->Handle());
    }
    // Controls that show an element of the module create it through the factory.
    ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
    m_ids.resize(static_cast<size_t>(GetIds(nullptr, 0)));
    GetIds(m_ids.data(), static_cast<unsigned>(m_ids.size()));
  }

  void TearDown() override {
    if (m_client && m_module) m_client->UnregisterModule(m_module->Handle());
    m_module.reset();
    if (m_client) m_client->Reset();
    std::error_code ignored;
    if (!m_configFolder.empty()) std::filesystem::remove_all(m_configFolder, ignored);
  }

  // The tests run in the host's folder; a folder of its own keeps other
  // programs running there from seeing the file.
  void WriteConfigurationBesideHost() {
    m_configFolder = "export-stress-" + std::to_string(std::random_device()());
    ASSERT_TRUE(std::filesystem::create_directory(m_configFolder)) << m_configFolder;
    std::ofstream(m_configFolder / "Zelvo.ini") << "[361]\nDLL=" << ProgramFolder()
                                                 << "\\ZelFact.dll\n";
  }

  // One thread's work: every round creates each ID once, starting at a place of
  // its own, marks every other component auto-release and lets go of it, asks
  // the other exports while it still holds the rest, then releases them.
  void Work(int thread, ThreadTally& tally) {
    const size_t count = m_ids.size();
    std::vector<IComponent*> held;
    std::vector<int> ids(count + 1, 0);
    for (int round = 0; round < kRounds; ++round) {
      held.clear();
      for (size_t k = 0; k < count; ++k) {
        const int id = m_ids[(k + static_cast<size_t>(thread)) % count];
        IComponent* component = Create(id, thread);
        if (component == nullptr) {
          ++tally.nullCreations;
          continue;
        }
        ++tally.created;
        if (component->GetComponentID() != id) ++tally.wrongComponentIds;
        if ((k + static_cast<size_t>(round)) % 2 == 0) {
          // From here on the component belongs to ZelvoDllFreeMap.
          component->SetAutoRelease(1);
        } else {
          held.push_back(component);
        }
      }
      if (!held.empty() && CanUnload() != 0) ++tally.unloadableWhileHolding;
      std::fill(ids.begin(), ids.end(), 0);
      if (GetIds(ids.data(), static_cast<unsigned>(count)) != static_cast<int>(count) ||
          !std::equal(m_ids.begin(), m_ids.end(), ids.begin()) || ids[count] != 0)
        ++tally.wrongIdLists;
      FreeMap();
      for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->Release(0);
    }
  }

  DebugCapture m_capture;
  std::unique_ptr<LoadedModule> m_refhost;
  std::unique_ptr<CRefHostClient> m_client;
  std::unique_ptr<LoadedModule> m_module;
  PFN_CreateComponent Create = nullptr;
  PFN_GetComponentIDs GetIds = nullptr;
  PFN_ZelvoDllCanUnloadNow CanUnload = nullptr;
  PFN_ZelvoDllFreeMap FreeMap = nullptr;
  std::vector<int> m_ids;
  int m_nHostLiveAtStart = 0;
  std::filesystem::path m_configFolder;
};

// Most components hold host components until they are destroyed, so a release
// lost or made twice also shows in the host's count of live components.
TEST_P(ExportStressTest, ReleasingAComponentGivesBackEveryHostComponentItHeld) {
  ASSERT_EQ(m_ids.size(), 11u);
  int holding = 0;
  for (int id : m_ids) {
    SCOPED_TRACE("component " + std::to_string(id));
    IComponent* component = Create(id, 0);
    ASSERT_NE(component, nullptr);
    if (m_client->LiveCount(-1) > m_nHostLiveAtStart) ++holding;
    component->SetAutoRelease(1);
    FreeMap();
    EXPECT_EQ(m_client->LiveCount(-1), m_nHostLiveAtStart);
    EXPECT_EQ(CanUnload(), 1);
  }
  EXPECT_GT(holding, 0) << "no component holds a host component; the count proves nothing";
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_P(ExportStressTest, EightThreadsCreateAndReleaseEveryComponent) {
  ASSERT_EQ(m_ids.size(), 11u);
  std::vector<ThreadTally> tallies(kThreads);
  OnEightThreads([&](int t) { Work(t, tallies[static_cast<size_t>(t)]); });
  // What the last map walk of each thread left: components marked after it.
  FreeMap();

  int created = 0;
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE("thread " + std::to_string(t));
    const ThreadTally& tally = tallies[static_cast<size_t>(t)];
    created += tally.created;
    EXPECT_EQ(tally.nullCreations, 0);
    EXPECT_EQ(tally.wrongComponentIds, 0);
    EXPECT_EQ(tally.unloadableWhileHolding, 0) << "answered 1 while components were alive";
    EXPECT_EQ(tally.wrongIdLists, 0);
  }
  EXPECT_EQ(created, kThreads * kRounds * 11);
  EXPECT_EQ(CanUnload(), 1) << "components left in the live table";
  EXPECT_EQ(m_client->LiveCount(-1), m_nHostLiveAtStart) << "host components lost or freed twice";
  EXPECT_GE(m_client->ModuleEmptyCount(), 1);
  // A release that reaches the table twice says so; nothing else may be said.
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
  m_capture.Clear();
  m_client->UnregisterModule(m_module->Handle());
  m_module->Unload();
  EXPECT_TRUE(m_capture.Messages().empty()) << "leak report at unload: " << m_capture.Text();
}

INSTANTIATE_TEST_SUITE_P(Routes, ExportStressTest,
                         ::testing::Values(FactoryRoute{"FactoryHandedIn", false},
                                           FactoryRoute{"FactoryFromConfiguration", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame with the test module's probe component, whose journal records each
// clean-up and destruction: every creation is matched by exactly one of each,
// whether its own thread released it or another thread's map walk did.
using ProbeStressTest = ProbeModuleTest;

TEST_F(ProbeStressTest, EveryProbeCreatedOnEightThreadsIsDestroyedExactlyOnce) {
  constexpr int kPerRound = 6;
  std::atomic<int> created{0};
  std::atomic<int> nullCreations{0};
  OnEightThreads([&](int t) {
    std::vector<IComponent*> held;
    for (int round = 0; round < kRounds; ++round) {
      held.clear();
      for (int k = 0; k < kPerRound; ++k) {
        IComponent* probe = Create(ID_PROBE, t);
        if (probe == nullptr) {
          ++nullCreations;
          continue;
        }
        ++created;
        if ((k + round) % 2 == 0)
          probe->SetAutoRelease(1);
        else
          held.push_back(probe);
      }
      FreeMap();
      for (IComponent* probe : held) probe->Release(0);
    }
  });
  FreeMap();
  EXPECT_EQ(nullCreations.load(), 0);
  ASSERT_EQ(created.load(), kThreads * kRounds * kPerRound);
  const std::string journal = Journal();
  EXPECT_EQ(Occurrences(journal, "uninitialise 101;"), created.load());
  EXPECT_EQ(Occurrences(journal, "destroy 101;"), created.load());
  EXPECT_GE(Occurrences(journal, "module empty;"), 1);
  EXPECT_EQ(CanUnloadNow(), 1);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

}  // namespace
}  // namespace zelvo_test
