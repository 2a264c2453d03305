// The module's exported functions, called through GetProcAddress as a host does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loaded_module.h"
#include "probe_module_fixture.h"

namespace zelvo_test {
namespace {

using ExportsTest = ProbeModuleTest;

// Registration order of the test module, duplicates included.
const std::vector<int> kProbeIds = {ID_PROBE,        ID_PROBE_NULL,  ID_PROBE_THROWS,
                                    ID_PROBE_TWICE,  ID_PROBE_TWICE, ID_PROBE_FACTORY,
                                    ID_PROBE_SHARED, ID_PROBE_PLACED};

// CanUnloadNow serves as the view of the live table: 1 before, 0 while the probe lives, 1 after
// its release. The first check is an ASSERT because a leftover component would make the later
// answers meaningless.
TEST_F(ExportsTest, CreateComponentReturnsTheComponentAndTracksIt) {
  ASSERT_EQ(CanUnloadNow(), 1);
  IProbeComponent* probe = CreateProbe(ID_PROBE, 7);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetComponentID(), ID_PROBE);
  EXPECT_EQ(probe->IsAlive(), 1);
  EXPECT_EQ(CanUnloadNow(), 0);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
  probe->Release(0);
  EXPECT_EQ(CanUnloadNow(), 1);
}

// One creation that must fail, with the exact log messages it leaves, in order. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct FailedCreation {
  const char* name;
  int componentId;
  int creatorId;
  std::vector<std::string> lines;
};

class FailedCreationTest : public ProbeModuleTest,
                           public ::testing::WithParamInterface<FailedCreation> {};

// The whole message list is compared, so an extra, missing or reordered line fails the test too.
TEST_P(FailedCreationTest, ReturnsNullLogsAndTracksNothing) {
  const FailedCreation& c = GetParam();
  EXPECT_EQ(Create(c.componentId, c.creatorId), nullptr);
  EXPECT_EQ(m_capture.Messages(), c.lines);
  EXPECT_EQ(CanUnloadNow(), 1);
}

// The component ID is printed signed and the creator ID unsigned, so -3 stays -3 while -1 becomes
// 2^32 - 1 = 4294967295. A creator that returns null and a constructor that throws give the same
// first line; only the IDs tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCreationTest,
    ::testing::Values(FailedCreation{"UnregisteredId",
                                     5,
                                     7,
                                     {"Zelvo[Error]: Can't find the factory method of Component\n",
                                      "Zelvo[Error]: ComponentID=5 CreatorID=7"}},
                      FailedCreation{"CreatorIdPrintedUnsigned",
                                     -3,
                                     -1,
                                     {"Zelvo[Error]: Can't find the factory method of Component\n",
                                      "Zelvo[Error]: ComponentID=-3 CreatorID=4294967295"}},
                      FailedCreation{"CreatorReturnsNull",
                                     ID_PROBE_NULL,
                                     9,
                                     {"Zelvo[Error]:CreateComponent method return NULL.\n",
                                      "Zelvo[Error]: ComponentID=102 CreatorID=9"}},
                      FailedCreation{"ConstructorThrows",
                                     ID_PROBE_THROWS,
                                     0,
                                     {"Zelvo[Error]:CreateComponent method return NULL.\n",
                                      "Zelvo[Error]: ComponentID=103 CreatorID=0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// C++ does not run the destructor of an object whose constructor threw, so the clean-up must come
// from what was already built. The journal has to equal this single entry, which rules out a
// second deletion.
TEST_F(ExportsTest, AThrowingConstructorFreesWhatItAlreadyOwned) {
  EXPECT_EQ(Create(ID_PROBE_THROWS, 0), nullptr);
  EXPECT_EQ(Journal(), "delete of unfinished;");
}

// Two registrations share this ID; tag 1 marks the component of the first.
TEST_F(ExportsTest, TheFirstRegistrationOfAnIdWins) {
  IProbeComponent* probe = CreateProbe(ID_PROBE_TWICE);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->GetTag(), 1);
  probe->Release(0);
}

// The test module holds the module's own components, then its probes.
std::vector<int> ExpectedProbeModuleIds() {
  // Reads the IDs from the module itself, so the list is not repeated here. A null buffer with
  // capacity 0 asks for the count, then the second call fills the vector.
  LoadedModule real(kZelvoModuleFile);
  auto getIds = real.Export<PFN_GetComponentIDs>("GetComponentIDs");
  std::vector<int> ids(getIds != nullptr ? static_cast<size_t>(getIds(nullptr, 0)) : 0);
  if (getIds != nullptr) getIds(ids.data(), static_cast<unsigned>(ids.size()));
  ids.insert(ids.end(), kProbeIds.begin(), kProbeIds.end());
  return ids;
}

TEST_F(ExportsTest, GetComponentIDsCopiesUpToCapacityAndReturnsTheFullCount) {
  const std::vector<int> all = ExpectedProbeModuleIds();
  const unsigned total = static_cast<unsigned>(all.size());
  // With 11 module IDs and 8 probe entries the total is 19, so the capacities are 0, 3, 18, 19 and
  // 23. The buffer has 27 slots of -99: capacity 3 must leave 24 of them untouched and capacity 23
  // must leave 8, which shows any write past the copied IDs.
  for (unsigned capacity : {0u, 3u, total - 1, total, total + 4}) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    std::vector<int> ids(total + 8, -99);
    EXPECT_EQ(GetComponentIDs(ids.data(), capacity), static_cast<int>(total));
    size_t copied = std::min<size_t>(capacity, total);
    std::vector<int> expected(all.begin(), all.begin() + static_cast<long>(copied));
    expected.resize(total + 8, -99);
    EXPECT_EQ(ids, expected);
  }
}

TEST_F(ExportsTest, SetDLLRegistryKeepsPathsUpTo259Characters) {
  // A std::string cannot stand for a null pointer, hence the separate flag.
  struct Case {
    const char* name;
    std::string path;
    bool isNull;
    std::string stored;
  };
  const std::string longest(259, 'p');
  const Case cases[] = {
      {"ordinary", "C:\\App\\Zelvo.ini", false, "C:\\App\\Zelvo.ini"},
      {"259 characters", longest, false, longest},
      {"260 characters", std::string(260, 'q'), false, ""},
      {"null", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Storing a path first proves that a null or 260-character argument clears the old one instead
    // of leaving it. An overlong path is dropped whole, not cut to 259, and the call still returns
    // 0.
    ASSERT_EQ(SetDLLRegistry("stale"), 0);
    EXPECT_EQ(SetDLLRegistry(c.isNull ? nullptr : c.path.c_str()), 0);
    EXPECT_EQ(std::string(RegistryPath()), c.stored);
  }
}

// The fake handle is only stored and compared, never used as a module. Setting null afterwards
// keeps it from staying behind as the factory.
TEST_F(ExportsTest, SetFactoryHandleAndSetDllSafeHandBackTheirArgument) {
  HMODULE fake = reinterpret_cast<HMODULE>(0x12340000);
  EXPECT_EQ(SetFactoryHandle(fake), fake);
  EXPECT_EQ(FactoryHandle(), fake);
  EXPECT_EQ(SetFactoryHandle(nullptr), nullptr);
  EXPECT_EQ(FactoryHandle(), nullptr);
  // Values other than 0 and 1 must come back unchanged, not reduced to a flag.
  for (int flag : {0, 5, -1, 1}) EXPECT_EQ(SetDllSafe(flag), flag);
}

TEST_F(ExportsTest, ProcessAttachKeepsTheModuleHandle) {
  EXPECT_EQ(Instance(), m_module->Handle());
}

}  // namespace
}  // namespace zelvo_test
