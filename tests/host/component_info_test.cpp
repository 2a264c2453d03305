// The component info record asks a factory module that is already loaded, and
// only that one. This program never loads ZelFact.dll except in these tests.
#include "host/component_info.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "frame/exports.h"
#include "host_access_fixture.h"
#include "loaded_module.h"
#include "refhost/refhost_client.h"

namespace zelvo_test {
namespace {

// A flat copy of what the tests compare in a CComponentInfo: the four numbers and one flag for the
// three buffers. An expected record can then be written as a brace list such as {0, 17, 5, 4,
// true}, in the order first, second, third, fourth, buffersEmpty.
struct Record {
  int first, second, third, fourth;
  // True only when the first byte of all three buffers is zero; the bytes behind it are not looked
  // at.
  bool buffersEmpty;
};

Record Read(const CComponentInfo& info) {
  return {info.m_nFirst, info.m_nSecond, info.m_nThird, info.m_nFourth,
          info.m_szBuffer1[0] == 0 && info.m_szBuffer2[0] == 0 && info.m_szBuffer3[0] == 0};
}

// EXPECT rather than ASSERT, so one wrong field does not hide the others.
void ExpectRecord(const CComponentInfo& info, Record expected) {
  Record actual = Read(info);
  EXPECT_EQ(actual.first, expected.first);
  EXPECT_EQ(actual.second, expected.second);
  EXPECT_EQ(actual.third, expected.third);
  EXPECT_EQ(actual.fourth, expected.fourth);
  EXPECT_EQ(actual.buffersEmpty, expected.buffersEmpty);
}

// The four ints fill bytes 0 to 15. The buffers then start 64 and 16 bytes apart, at 16, 80 and
// 96, and the last 16 bytes make 112.
TEST(ComponentInfo, IsLaidOutAsTheHostExpects) {
  EXPECT_EQ(sizeof(CComponentInfo), 112u);
  EXPECT_EQ(offsetof(CComponentInfo, m_nSecond), 4u);
  EXPECT_EQ(offsetof(CComponentInfo, m_nThird), 8u);
  EXPECT_EQ(offsetof(CComponentInfo, m_nFourth), 12u);
  EXPECT_EQ(offsetof(CComponentInfo, m_szBuffer1), 16u);
  EXPECT_EQ(offsetof(CComponentInfo, m_szBuffer2), 80u);
  EXPECT_EQ(offsetof(CComponentInfo, m_szBuffer3), 96u);
}

TEST(ComponentInfo, WithoutALoadedFactoryModuleTheRecordKeepsItsInitialValues) {
  // A precondition: a module left loaded by another test would be asked and spoil the case.
  // GetModuleHandleA neither loads a module nor takes a reference.
  ASSERT_EQ(GetModuleHandleA("ZelFact.dll"), nullptr);
  DebugCapture capture;
  CComponentInfo info(926);
  ExpectRecord(info, {0, 0, -1, 0, true});
  EXPECT_TRUE(capture.Messages().empty()) << capture.Text();
}

TEST(ComponentInfo, TakesTheFactorysAnswer) {
  LoadedModule refhost("ZelFact.dll");
  ASSERT_NE(refhost.Handle(), nullptr);
  CRefHostClient client(refhost.Handle());
  ASSERT_TRUE(client.IsComplete());
  client.Reset();
  SetDLLRegistry("C:\\Games\\Zelvo.ini");
  // 17 arrives in m_nSecond, 4 in m_nFourth and 5 in m_nThird, so the last two arguments land in
  // the opposite order to the fields. m_nFirst stays 0.
  client.SetInfoAnswer(839, 17, 1, 4, 5);
  CComponentInfo info(839);
  ExpectRecord(info, {0, 17, 5, 4, true});
  EXPECT_EQ(client.InfoQueryCount(), 1);
  EXPECT_EQ(std::string(client.LastInfoConfigPath()), "C:\\Games\\Zelvo.ini");
  SetDLLRegistry(nullptr);
}

TEST(ComponentInfo, AnAnswerLeftNullChangesOnlyWhatTheFactoryWrote) {
  LoadedModule refhost("ZelFact.dll");
  CRefHostClient client(refhost.Handle());
  ASSERT_TRUE(client.IsComplete());
  client.Reset();
  // With 0 where the test above passes 1, the 4 and 5 never arrive: m_nThird keeps -1 and
  // m_nFourth keeps 0, while 33 is still written.
  client.SetInfoAnswer(926, 33, 0, 4, 5);
  CComponentInfo info(926);
  ExpectRecord(info, {0, 33, -1, 0, true});
}

TEST(ComponentInfo, ABrokenFactoryModuleIsReportedAndLeavesTheRecord) {
  struct Case {
    const char* name;
    std::string path;
    std::string line;
  };
  const Case cases[] = {
      {"no export", FactoryWithoutExportPath(),
       "Can't find CreateComponent() in ZelFact.dll or ZelFact.dll is missed\n"},
      {"null factory", FactoryReturningNullPath(),
       "Invoke CreateComponent() in ZelFact.dll return null.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HMODULE broken = LoadLibraryA(c.path.c_str());
    ASSERT_NE(broken, nullptr) << c.path;
    DebugCapture capture;
    CComponentInfo info(1051);
    ExpectRecord(info, {0, 0, -1, 0, true});
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{c.line}));
    // Both broken modules are named ZelFact.dll, so this one must be gone before the next round
    // loads its own.
    FreeLibrary(broken);
  }
}

}  // namespace
}  // namespace zelvo_test
