// The factory module found once per configuration, held by one library
// reference while a configuration names it or something made from it lives,
// and looked up again after every failure and configuration change.
#include "host/factory_module_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/zelvo_ptr.h"
#include "host_access_fixture.h"
#include "refhost/refhost_client.h"

namespace zelvo_test {
namespace {

typedef TZelvoPtr<IComponent, kPlainHostComponent> CPlainPtr;

const std::vector<std::string> kLoadFail = {"[Zelvo_Error] Load ZelFact.dll Fail.\n"};

// Two copies of the reference factory, each a module of its own, and a
// configuration file naming each.
class FactoryModuleCacheTest : public HostAccessTest {
 protected:
  void SetUp() override {
    for (const char* name : {"a", "b"}) {
      m_folder.CopyFileIn(RefHostPath(), std::string(name) + "\\ZelFact.dll");
      WriteIni(std::string(name) + ".ini", "[361]\nDLL=" + Copy(name) + "\n");
    }
  }

  std::string Copy(const char* name) {
    return m_folder.PathOf(std::string(name) + "\\ZelFact.dll");
  }
  std::string Ini(const char* name) { return m_folder.PathOf(std::string(name) + ".ini"); }
  HMODULE Loaded(const char* name) { return GetModuleHandleA(Copy(name).c_str()); }
  // Host components 408 the copy holds now; -1 when it is not loaded.
  int LiveIn(const char* name) {
    HMODULE module = Loaded(name);
    return module == nullptr ? -1 : CRefHostClient(module).LiveCount(kPlainHostComponent);
  }
  // Something this test made itself, so that the copy outlives the module's
  // own reference while the test looks.
  HMODULE Pin(const char* name) {
    HMODULE module = LoadLibraryA(Copy(name).c_str());
    EXPECT_NE(module, nullptr) << Copy(name);
    return module;
  }
};

TEST_F(FactoryModuleCacheTest, TheConfigurationIsReadOnceUntilTheHostHandsItInAgain) {
  SetDLLRegistry(Ini("a").c_str());
  auto first = std::make_unique<CPlainPtr>();
  ASSERT_TRUE(*first);
  // Read now, the file would lead nowhere.
  WriteIni("a.ini", "[361]\nDLL=" + m_folder.PathOf("nowhere\\ZelFact.dll") + "\n");
  std::vector<std::unique_ptr<CPlainPtr>> later;
  for (int i = 0; i < 4; ++i) later.push_back(std::make_unique<CPlainPtr>());
  for (const auto& pointer : later) EXPECT_TRUE(*pointer);
  EXPECT_EQ(LiveIn("a"), 5);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();

  // The same path again still starts afresh: the host may have rewritten it.
  SetDLLRegistry(Ini("a").c_str());
  EXPECT_FALSE(CPlainPtr());
  EXPECT_EQ(m_capture.Messages(), kLoadFail);
}

TEST_F(FactoryModuleCacheTest, AFailedLookupIsTriedAgainAndSaysWhyEveryTime) {
  struct Case {
    const char* name;
    std::string dll;
    std::vector<std::string> lines;
    // Whether a configuration written afterwards is read: not once the module
    // loaded and offered its export, whatever its factory then answered.
    bool rereads;
  };
  const Case cases[] = {
      {"no such module", m_folder.PathOf("nowhere\\ZelFact.dll"), kLoadFail, true},
      {"no CreateComponent export",
       FactoryWithoutExportPath(),
       {"[Zelvo_Error] Can't find CreateComponent().\n",
        "[Zelvo_Error] Create ComponentFactory in ZelFact.dll Fail\n"},
       true},
      {"CreateComponent returns null",
       FactoryReturningNullPath(),
       {"[Zelvo_Error] CreateComponent(ComponentId=361) return null.\n",
        "[Zelvo_Error] Create ComponentFactory in ZelFact.dll Fail\n"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ini = WriteIni("late.ini", "[361]\nDLL=" + c.dll + "\n");
    SetDLLRegistry(ini.c_str());
    for (int attempt = 0; attempt < 3; ++attempt) {
      m_capture.Clear();
      EXPECT_FALSE(CPlainPtr());
      EXPECT_EQ(m_capture.Messages(), c.lines) << "attempt " << attempt;
    }
    WriteIni("late.ini", "[361]\nDLL=" + Copy("a") + "\n");
    m_capture.Clear();
    EXPECT_EQ(static_cast<bool>(CPlainPtr()), c.rereads);
    if (c.rereads) {
      EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
    }
    SetDLLRegistry(nullptr);
  }
  // A module that offered no export is not kept loaded either.
  EXPECT_EQ(GetModuleHandleA(FactoryWithoutExportPath().c_str()), nullptr);
}

TEST_F(FactoryModuleCacheTest, ANewConfigurationFindsItsOwnModule) {
  SetDLLRegistry(Ini("a").c_str());
  CPlainPtr fromA;
  SetDLLRegistry(Ini("b").c_str());
  CPlainPtr fromB;
  SetDLLRegistry(Ini("a").c_str());
  CPlainPtr againFromA;
  ASSERT_TRUE(fromA && fromB && againFromA);
  EXPECT_EQ(LiveIn("a"), 2);
  EXPECT_EQ(LiveIn("b"), 1);
  // An explicit path is a configuration of its own beside the registry's.
  CPlainPtr explicitB(Ini("b").c_str(), kPlainHostComponent);
  CPlainPtr registryA;
  EXPECT_EQ(LiveIn("a"), 3);
  EXPECT_EQ(LiveIn("b"), 2);
}

TEST_F(FactoryModuleCacheTest, OneReferenceHeldWhileAnythingMadeFromTheModuleLives) {
  SetDLLRegistry(Ini("a").c_str());
  std::vector<std::unique_ptr<CPlainPtr>> pointers;
  for (int i = 0; i < 50; ++i) pointers.push_back(std::make_unique<CPlainPtr>());
  ASSERT_EQ(LiveIn("a"), 50);
  SetDLLRegistry(Ini("b").c_str());
  CPlainPtr fromB;
  EXPECT_EQ(LiveIn("b"), 1);
  // Its host components' code is in the old module: it stays.
  pointers.resize(1);
  EXPECT_EQ(LiveIn("a"), 1);
  pointers.clear();
  // Not freed inside a release, which may come from the factory module's code.
  EXPECT_EQ(LiveIn("a"), 0);
  SetDLLRegistry(Ini("b").c_str());
  EXPECT_EQ(Loaded("a"), nullptr) << "more than the one reference was taken";
  EXPECT_EQ(LiveIn("b"), 1);
}

TEST_F(FactoryModuleCacheTest, TheConfigurationsReferenceGoesWithTheConfiguration) {
  SetDLLRegistry(Ini("a").c_str());
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(CPlainPtr());
  EXPECT_EQ(LiveIn("a"), 0);
  ASSERT_NE(Loaded("a"), nullptr) << "the configuration keeps it for the next creation";
  SetFactoryHandle(nullptr);
  EXPECT_EQ(Loaded("a"), nullptr);
}

TEST_F(FactoryModuleCacheTest, AHandedInModuleIsNeitherReferencedNorFreed) {
  HMODULE host = Pin("a");
  SetDLLRegistry(Ini("b").c_str());
  SetFactoryHandle(host);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(CPlainPtr());
  EXPECT_EQ(Loaded("b"), nullptr) << "the configuration was read";
  {
    CPlainPtr held;
    SetFactoryHandle(nullptr);
    EXPECT_EQ(LiveIn("a"), 1);
  }
  SetDLLRegistry(nullptr);
  ASSERT_EQ(Loaded("a"), host) << "the module freed the host's handle";
  EXPECT_EQ(FreeLibrary(host), TRUE);
  EXPECT_EQ(Loaded("a"), nullptr) << "the module took a reference of the host's handle";
}

TEST_F(FactoryModuleCacheTest, DroppingAtUnloadFreesEveryReferenceHeld) {
  SetDLLRegistry(Ini("a").c_str());
  EXPECT_TRUE(CPlainPtr());
  EXPECT_TRUE(CPlainPtr(Ini("b").c_str(), kPlainHostComponent));
  ASSERT_NE(Loaded("a"), nullptr);
  ASSERT_NE(Loaded("b"), nullptr);
  DropFactoryModules();
  EXPECT_EQ(Loaded("a"), nullptr);
  EXPECT_EQ(Loaded("b"), nullptr);
  EXPECT_TRUE(CPlainPtr()) << "a lookup after the drop starts from nothing";
  EXPECT_EQ(LiveIn("a"), 0);
}

// Creations on several threads while the host switches the configuration:
// every pointer works, and afterwards nothing holds either module.
TEST_F(FactoryModuleCacheTest, ConcurrentCreationsAndConfigurationChanges) {
  SetDLLRegistry(Ini("a").c_str());
  std::atomic<int> empty{0};
  std::atomic<int> rounds{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      while (!stop.load()) {
        std::vector<std::unique_ptr<CPlainPtr>> held;
        for (int i = 0; i < 5; ++i) held.push_back(std::make_unique<CPlainPtr>());
        for (const auto& pointer : held)
          if (!*pointer) ++empty;
        ++rounds;
      }
    });
  // Switches while the threads create, until each has had its share of rounds.
  for (int i = 0; i < 60 || (rounds.load() < 400 && i < 100000); ++i)
    SetDLLRegistry(Ini(i % 2 == 0 ? "b" : "a").c_str());
  stop = true;
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(empty.load(), 0) << m_capture.Text();
  SetDLLRegistry(nullptr);
  EXPECT_EQ(Loaded("a"), nullptr);
  EXPECT_EQ(Loaded("b"), nullptr);
}

}  // namespace
}  // namespace zelvo_test
