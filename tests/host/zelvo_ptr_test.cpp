// Host component pointers: creation through the factory that Zelvo.ini names,
// release at destruction, and every way creation can fail.
#include "host/zelvo_ptr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zelvo/host/fill_element.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/image.h"
#include "zelvo/property_ids.h"
#include "zelvo/host/property_set.h"
#include "host_access_fixture.h"
#include "refhost/refhost_client.h"

namespace zelvo_test {
namespace {

// Both the interface and the component id are template arguments, so a default-constructed pointer
// already knows what to ask the factory for.
typedef TZelvoPtr<IComponent, kPlainHostComponent> CPlainPtr;

// The pointers under test find the factory through the configuration, while the client looks into
// the same factory module from outside. That shared module is what makes its live and creation
// counts meaningful.
class ZelvoPtrTest : public HostAccessTest {
 protected:
  void SetUp() override {
    m_ini = WriteIni("Zelvo.ini", "[361]\nDLL=" + RefHostPath() + "\n");
    SetDLLRegistry(m_ini.c_str());
    // The path is the same one the ini file names, so Windows returns the module already loaded or
    // the one the pointers will later get, not a second copy with counters of its own.
    m_refhost = LoadLibraryA(RefHostPath().c_str());
    ASSERT_NE(m_refhost, nullptr);
    m_client = std::make_unique<CRefHostClient>(m_refhost);
    ASSERT_TRUE(m_client->IsComplete());
    m_client->Reset();
  }
  void TearDown() override {
    m_client->Reset();
    // Balances the LoadLibraryA in SetUp. The reset before it has to run while the factory's code
    // is certainly still mapped.
    FreeLibrary(m_refhost);
    HostAccessTest::TearDown();
  }

  // Kept as a member because the explicit constructor form takes the path as an argument.
  std::string m_ini;
  HMODULE m_refhost = nullptr;
  std::unique_ptr<CRefHostClient> m_client;
};

// The inner scope ends the pointer's life before the second count. The component is reported with
// auto release 0, and the count going from 1 to 0 shows that the destructor gave it back.
TEST_F(ZelvoPtrTest, CreatesTheHostComponentAndReleasesItOnce) {
  {
    CPlainPtr plain;
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetComponentID(), kPlainHostComponent);
    EXPECT_EQ(plain->GetAutoRelease(), 0);
    EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 1);
  }
  EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 0);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(ZelvoPtrTest, TheExplicitFormWithAnEmptyPathIsTheFixedForm) {
  for (const char* path : {"", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(path ? "empty" : "null");
    CPlainPtr plain(path, kPlainHostComponent);
    EXPECT_TRUE(plain);
    // The pointer of the previous round was destroyed at the end of its loop pass, so the count is
    // 1 again and not 2.
    EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 1);
  }
  EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 0);
}

TEST_F(ZelvoPtrTest, TheExplicitFormFollowsItsOwnConfiguration) {
  // A copy under another path is a separate module to Windows, with its own static data. The
  // component therefore shows up in the copy's live count, while the first factory's count stays
  // 0.
  m_folder.CopyFileIn(RefHostPath(), "other\\ZelFact.dll");
  std::string other =
      WriteIni("other.ini", "[361]\nDLL=" + m_folder.PathOf("other\\ZelFact.dll") + "\n");
  CPlainPtr plain(other.c_str(), kPlainHostComponent);
  ASSERT_TRUE(plain);
  EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 0) << "made by the other factory module";
  HMODULE copy = GetModuleHandleA(m_folder.PathOf("other\\ZelFact.dll").c_str());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(CRefHostClient(copy).LiveCount(kPlainHostComponent), 1);
}

TEST_F(ZelvoPtrTest, ComponentIdZeroIsReportedAndStillAsked) {
  CPlainPtr none(m_ini.c_str(), 0);
  EXPECT_FALSE(none);
  EXPECT_EQ(m_capture.Messages(),
            (std::vector<std::string>{"[Zelvo_Error] TZelvoPtr with ComponentId = 0\n"}));
  // The zero id is reported, but the request still reaches the factory, which counts it and
  // returns nothing.
  EXPECT_EQ(m_client->CreationCount(), 1);
}

TEST_F(ZelvoPtrTest, WithoutAFactoryThePointerStaysEmpty) {
  // Replaces the configuration set in SetUp. The lookup fails before any factory is reached, so
  // the creation count stays 0 although the fixture has the factory loaded.
  SetDLLRegistry(m_folder.PathOf("absent.ini").c_str());
  {
    CPlainPtr plain;
    EXPECT_FALSE(plain);
  }
  EXPECT_EQ(m_capture.Messages(),
            (std::vector<std::string>{"[Zelvo_Error] Load ZelFact.dll Fail.\n"}));
  EXPECT_EQ(m_client->CreationCount(), 0);
}

TEST_F(ZelvoPtrTest, AComponentTheFactoryRefusesLeavesThePointerEmpty) {
  m_client->FailComponent(kPlainHostComponent, 1);
  {
    CPlainPtr plain;
    EXPECT_FALSE(plain);
  }
  m_client->FailComponent(kPlainHostComponent, 0);
  // The refusal by id is switched off first, so that the numbered failure alone decides. Of the
  // three pointers created next, the second stays empty, which leaves two live components and
  // shows that one failure does not disturb later creations.
  m_client->FailNthCreation(2);
  CPlainPtr first;
  CPlainPtr second;
  CPlainPtr third;
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(third);
  EXPECT_EQ(m_client->LiveCount(kPlainHostComponent), 2);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(ZelvoPtrTest, APropertySetFoundThroughARedirectChainIsUsedAndReleased) {
  // The second folder holds the real configuration and the first holds just a redirect to it, so
  // the factory is found only if the redirect is followed.
  TestFolder cfg;
  cfg.WriteFile("real.ini", "[361]\nDLL=" + RefHostPath() + "\n");
  std::string top = WriteIni("chain.ini", "[Redirect]\nPath=" + cfg.PathOf("real.ini") + "\n");
  SetDLLRegistry(top.c_str());
  {
    TZelvoPtr<IPropertySet, ID_PROPERTY_SET> properties;
    ASSERT_TRUE(properties);
    EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), 1);
    properties->SetInt(PID_EVENT_ID, 42);
    properties->SetString(PID_CARD_IMAGE, "cards@55.png");
    EXPECT_EQ(properties->GetInt(PID_EVENT_ID, 0), 42);
    // The value was stored as an integer, and that does not make a string exist under the same id.
    EXPECT_EQ(properties->HasString(PID_EVENT_ID), 0);
    char name[32] = {};
    EXPECT_EQ(properties->GetString(PID_CARD_IMAGE, name, sizeof name, 0), 12);
    EXPECT_STREQ(name, "cards@55.png");
  }
  EXPECT_EQ(m_client->LiveCount(ID_PROPERTY_SET), 0);
  EXPECT_TRUE(m_capture.Messages().empty()) << m_capture.Text();
}

TEST_F(ZelvoPtrTest, AFactoryPointerMarksTheFactoryAutoReleaseAndLeavesItSo) {
  IComponent* factory = m_client->CreateComponent(ID_COMPONENT_FACTORY, 0);
  ASSERT_NE(factory, nullptr);
  // The flag is cleared first so that the 1 seen below can come only from the pointer.
  factory->SetAutoRelease(0);
  {
    CFactoryPtr pointer;
    ASSERT_TRUE(pointer);
    EXPECT_EQ(ComponentFromInterface(pointer.Get()), factory);
    EXPECT_EQ(factory->GetAutoRelease(), 1);
  }
  // Destroying the pointer must neither restore the old flag nor end the factory, which others
  // still use.
  EXPECT_EQ(factory->GetAutoRelease(), 1);
  EXPECT_EQ(factory->IsAlive(), 1);
}

// Host components used through an interface that begins with IComponent and
// through drawables whose IComponent part lies behind their main interface.
template <class T, int Id>
struct THeld {
  // Typed tests take types as parameters, not numbers, so the interface and its component id are
  // packed into one type and unpacked in the test.
  typedef T Interface;
  static constexpr int kId = Id;
};

template <class Held>
class ZelvoPtrKindsTest : public ZelvoPtrTest {};

using HeldKinds =
    ::testing::Types<THeld<IComponent, ID_CONTROL_ATTACHMENT>, THeld<IPropertySet, ID_PROPERTY_SET>,
                     THeld<IImage, ID_IMAGE>, THeld<IFillElement, ID_FILL_ELEMENT>>;
TYPED_TEST_SUITE(ZelvoPtrKindsTest, HeldKinds);

TYPED_TEST(ZelvoPtrKindsTest, HoldsTheMainInterfaceAndReleasesTheComponentOnce) {
  constexpr int id = TypeParam::kId;
  {
    TZelvoPtr<typename TypeParam::Interface, id> held;
    ASSERT_TRUE(held);
    // The component part may lie at another address than the main interface, so it is reached by
    // conversion. Reading the right id back proves that the conversion landed on the component.
    IComponent* component = ComponentFromInterface(held.Get());
    EXPECT_EQ(component->GetComponentID(), id);
    EXPECT_EQ(component->GetAutoRelease(), 0);
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    EXPECT_EQ(this->m_client->LiveCount(id), 1);
  }
  EXPECT_EQ(this->m_client->LiveCount(id), 0);
  EXPECT_TRUE(this->m_capture.Messages().empty()) << this->m_capture.Text();
}

}  // namespace
}  // namespace zelvo_test
