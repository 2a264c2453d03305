// The host components and surfaces as a host program gets them: from the real
// ZelFact.dll, loaded with LoadLibraryA, reached by export and by slot only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/host_image.h"
#include "loaded_module.h"
#include "refhost/refhost_client.h"
#include "refhost_test_util.h"
#include "slot_of.h"
#include "zelvo/component_cast.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/fill_element.h"
#include "zelvo/host/image.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

class ZelFactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_module = std::make_unique<LoadedModule>(kRefHostModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    m_client = std::make_unique<CRefHostClient>(m_module->Handle());
    ASSERT_TRUE(m_client->IsComplete());
    m_client->Reset();
  }
  void TearDown() override {
    if (!m_client) return;
    for (int id : {ID_PROPERTY_SET, ID_IMAGE, ID_FILL_ELEMENT})
      EXPECT_EQ(m_client->LiveCount(id), 0) << "left alive: component " << id;
  }

  SurfacePtr Surface(int width, int height) {
    SurfacePtr surface(m_client->CreateSurface(width, height));
    if (surface) surface->Fill(ToPixel(kWhite));
    return surface;
  }
  template <class T>
  T* Create(int componentId) {
    return InterfaceFromComponent<T>(m_client->CreateComponent(componentId, 0));
  }
  template <class T>
  void Release(T* main) {
    ComponentFromInterface(main)->Release(0);
  }
  // A 2 x 1 strip of two frames: red, then green.
  std::string TwoFrames() {
    WritePng(m_folder, "pair@2.png", 2, 1, {kRed, kGreen});
    return m_folder.PathOf("pair@2.png");
  }

  TestFolder m_folder;
  std::unique_ptr<LoadedModule> m_module;
  std::unique_ptr<CRefHostClient> m_client;
};

TEST_F(ZelFactTest, CreatesSurfacesOfValidSizesOnly) {
  EXPECT_EQ(m_client->CreateSurface(0, 4), nullptr);
  EXPECT_EQ(m_client->CreateSurface(4, -1), nullptr);
  EXPECT_EQ(m_client->CreateSurface(REFHOST_SURFACE_MAX_SIDE + 1, 4), nullptr);
  SurfacePtr surface = Surface(5, 4);
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->RefHostSurfaceSignature(), REFHOST_SURFACE_SIGNATURE);
  EXPECT_EQ(surface->GetSurfaceWidth(), 5);
  EXPECT_EQ(surface->GetSurfaceHeight(), 4);
}

TEST_F(ZelFactTest, CreatesEachHostComponentByIdAndCountsItUntilReleased) {
  for (int id : {ID_PROPERTY_SET, ID_IMAGE, ID_FILL_ELEMENT, ID_CONTROL_ATTACHMENT, ID_LAYER,
                 ID_CONTROL_COMPANION, ID_PROPERTY_LOADER, ID_ITEM_ELEMENT, ID_GRID_LINES_ELEMENT,
                 ID_DECORATION_ELEMENT}) {
    SCOPED_TRACE(id);
    IComponent* component = m_client->CreateComponent(id, 0);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetComponentID(), id);
    EXPECT_EQ(component->IsAlive(), 1);
    EXPECT_EQ(m_client->LiveCount(id), 1);
    component->Release(0);
    EXPECT_EQ(m_client->LiveCount(id), 0);
  }
}

TEST_F(ZelFactTest, ACompanionMadeByTheFactoryIsFoundThroughTheExports) {
  EXPECT_SLOT(IRefHostCompanion, ApplyProperties, 13);
  EXPECT_SLOT(IRefHostCompanion, GetHandle, 14);
  EXPECT_SLOT(IRefHostCompanion, SetAnswer, 19);
  int before = m_client->CompanionCount();
  IRefHostCompanion* companion =
      static_cast<IRefHostCompanion*>(m_client->CreateComponent(ID_CONTROL_COMPANION, 0));
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(m_client->CompanionCount(), before + 1);
  EXPECT_EQ(m_client->GetCompanion(before), companion);
  EXPECT_EQ(companion->SetHandle(77), 1);
  EXPECT_EQ(m_client->FindCompanion(77), companion);
  const RECT rect{1, 2, 3, 4};
  companion->SetRect(&rect);
  RefHostCompanionRecord record{};
  ASSERT_EQ(companion->GetRecord(1, &record), 1);
  EXPECT_EQ(record.kind, REFHOST_COMPANION_SET_RECT);
  EXPECT_EQ(record.rect, rect);
  companion->Release(0);
  EXPECT_EQ(m_client->CompanionCount(), before);
  EXPECT_EQ(m_client->FindCompanion(77), nullptr);
}

TEST_F(ZelFactTest, APropertySetWorksBySlot) {
  IPropertySet* from = Create<IPropertySet>(ID_PROPERTY_SET);
  IPropertySet* to = Create<IPropertySet>(ID_PROPERTY_SET);
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  from->SetString(1, "text");
  from->SetFloat(2, 0.5f);
  EXPECT_EQ(from->CopyStringTo(to, 1), 1);
  EXPECT_EQ(from->CopyFloatTo(to, 2), 1);
  EXPECT_EQ(from->CopyIntTo(to, 2), 0);
  char buffer[8] = {};
  EXPECT_EQ(to->GetString(1, buffer, sizeof(buffer), 0), 4);
  EXPECT_STREQ(buffer, "text");
  EXPECT_EQ(to->GetFloat(2, 0), 0.5f);
  Release(from);
  Release(to);
}

TEST_F(ZelFactTest, AnImageDrawsItsSelectedFrameOntoAFactorySurface) {
  SurfacePtr surface = Surface(4, 2);
  IImage* image = Create<IImage>(ID_IMAGE);
  ASSERT_NE(image, nullptr);
  std::string path = TwoFrames();
  ASSERT_EQ(image->Load(path.c_str()), 1);
  EXPECT_EQ(image->GetFrameCount(), 2);
  SIZE size{};
  image->GetFrameSize(&size);
  EXPECT_EQ(size.cx, 1);
  EXPECT_EQ(size.cy, 1);
  image->SelectFrame(1);
  image->Draw(surface.get(), 2, 1);
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kRed, 'R'}, {kGreen, 'G'}}), "....\n..G.\n");
  RefHostDrawOp op{};
  ASSERT_EQ(surface->GetOp(0, &op), 1);
  EXPECT_EQ(op.kind, REFHOST_OP_IMAGE);
  EXPECT_EQ(op.frame, 1);
  EXPECT_STREQ(op.name, path.c_str());
  Release(image);
}

TEST_F(ZelFactTest, AFillAppliesAFactoryPropertySetAndPaints) {
  SurfacePtr surface = Surface(4, 3);
  IFillElement* fill = Create<IFillElement>(ID_FILL_ELEMENT);
  IPropertySet* set = Create<IPropertySet>(ID_PROPERTY_SET);
  ASSERT_NE(fill, nullptr);
  ASSERT_NE(set, nullptr);
  set->SetInt(PID_FILL_MODE, 1);
  set->SetUInt(PID_FILL_COLOR, RefHostColour(255, 0, 0));
  fill->ApplyProperties(set);
  fill->SetSize(2, 2);
  RECT clip{0, 0, 4, 2};
  EXPECT_EQ(fill->DrawClipped(surface.get(), 1, 1, &clip), 1);
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kRed, 'R'}}), "....\n.RR.\n....\n");
  Release(set);
  Release(fill);
}

TEST_F(ZelFactTest, AnImageOfAnotherModuleDrawsOntoAFactorySurfaceBySlot) {
  SurfacePtr surface = Surface(3, 1);
  CHostImage* image = new CHostImage;  // the refhost objects linked into the test
  ASSERT_EQ(image->Load(TwoFrames().c_str()), 1);
  EXPECT_EQ(image->DrawClipped(surface.get(), 1, 0, nullptr), 1);
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kRed, 'R'}}), ".R.\n");
  image->Release(0);
}

}  // namespace
}  // namespace zelvo_test
