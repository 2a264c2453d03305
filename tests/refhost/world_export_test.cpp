// The element world as a host program gets it: from the real ZelFact.dll, by
// export, then by slot only.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "loaded_module.h"
#include "refhost/element_world.h"
#include "refhost/host_properties.h"
#include "refhost_test_util.h"
#include "slot_of.h"
#include "zelvo/component_cast.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/fill_element.h"
#include "zelvo/host/layer.h"
#include "zelvo/host/property_set.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {
namespace {

// ZelFact.dll loaded the way a host loads it, with the exports these tests use.
class WorldExportTest : public ::testing::Test {
 protected:
  // The module is loaded when the fixture is built, and each export is checked here, so the test
  // bodies can call through the pointers without looking again.
  void SetUp() override {
    ASSERT_NE(m_module.Handle(), nullptr) << m_module.Path();
    create = GetProcAs<PFN_RefHostCreateWorld>(m_module.Handle(), "RefHostCreateWorld");
    createComponent = GetProcAs<PFN_RefHostCreateComponent>(m_module.Handle(), "CreateComponent");
    createSurface = GetProcAs<PFN_RefHostCreateSurface>(m_module.Handle(), "RefHostCreateSurface");
    ASSERT_NE(create, nullptr);
    ASSERT_NE(createComponent, nullptr);
    ASSERT_NE(createSurface, nullptr);
  }

  // The function pointers below lead into this module and are good only while it stays loaded, so
  // a test must destroy its world before it ends.
  LoadedModule m_module{kRefHostModuleFile};
  PFN_RefHostCreateWorld create = nullptr;
  PFN_RefHostCreateComponent createComponent = nullptr;
  PFN_RefHostCreateSurface createSurface = nullptr;
};

TEST_F(WorldExportTest, ZelFactCreatesAWorldWhoseObjectsWorkTogether) {
  EXPECT_EQ(create(0, 0), nullptr);
  IRefHostWorld* world = create(64, 32);
  ASSERT_NE(world, nullptr);
  IElementHost* host = world->GetElementHost();
  IElementTree* tree = world->GetElementTree();
  int h = host->CreateElement(0, REFHOST_ROOT_HANDLE, nullptr, nullptr);
  ASSERT_NE(h, 0);
  // The child sits directly under the root, so the rectangle given here and the absolute one read
  // back are the same.
  EXPECT_EQ(tree->AddChildElement(REFHOST_ROOT_HANDLE, h, RECT{3, 4, 13, 14}), 1);
  EXPECT_EQ(tree->GetFirstChild(REFHOST_ROOT_HANDLE), h);
  RECT out{};
  host->GetAbsoluteRect(&out, h);
  EXPECT_EQ(out, (RECT{3, 4, 13, 14}));
  EXPECT_EQ(host->SetFocus(h), 1);
  // Making the element and adding it to the tree leave no record; the one entry comes from
  // SetFocus.
  ASSERT_EQ(world->GetRecordCount(), 1);
  RefHostRecord record{};
  ASSERT_EQ(world->GetRecord(0, &record), 1);
  EXPECT_EQ(record.kind, REFHOST_RECORD_FOCUS);
  EXPECT_EQ(record.h, h);
  EXPECT_EQ(world->GetContainerCount(), 0);
  EXPECT_EQ(world->GetUpdateTracker()->EndUpdate(), 0);
  world->Destroy();
}

// A host that goes by slot finds these methods by position alone. Counting starts at 0, so slot 29
// is the thirtieth. Slots 29 to 44 are pinned without a gap, so a new method has to come after the
// last one.
TEST(WorldExport, SlotsAddedAfterTheFirstThirtyKeepTheirPlaces) {
  EXPECT_SLOT(IRefHostWorld, GetTimerCount, 29);
  EXPECT_SLOT(IRefHostWorld, GetLayoutManager, 30);
  EXPECT_SLOT(IRefHostWorld, GetLayoutValue, 31);
  EXPECT_SLOT(IRefHostWorld, SetLayoutValue, 32);
  EXPECT_SLOT(IRefHostWorld, GetLayoutEntryCount, 33);
  EXPECT_SLOT(IRefHostWorld, SetBackground, 34);
  EXPECT_SLOT(IRefHostWorld, InvalidateWindow, 35);
  EXPECT_SLOT(IRefHostWorld, GetDamageRects, 36);
  EXPECT_SLOT(IRefHostWorld, Paint, 37);
  EXPECT_SLOT(IRefHostWorld, PutHostObjects, 38);
  EXPECT_SLOT(IRefHostWorld, AttachControls, 39);
  EXPECT_SLOT(IRefHostWorld, SetContainerTimerEnabled, 40);
  EXPECT_SLOT(IRefHostWorld, MouseMove, 41);
  EXPECT_SLOT(IRefHostWorld, MouseDown, 42);
  EXPECT_SLOT(IRefHostWorld, MouseUp, 43);
  EXPECT_SLOT(IRefHostWorld, MouseTarget, 44);
}

TEST_F(WorldExportTest, PutHostObjectsHandsOverTheObjectsAControlReads) {
  IRefHostWorld* world = create(4, 1);
  ASSERT_NE(world, nullptr);
  IPropertySet* set = InterfaceFromComponent<IPropertySet>(createComponent(ID_PROPERTY_SET, 0));
  ASSERT_NE(set, nullptr);
  // The set holds each object's address as an unsigned, and the test narrows its own pointers in
  // the same way to compare them. The value holds a whole address only where pointers are 32 bits
  // wide.
  auto as = [](const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
  };
  EXPECT_EQ(world->PutHostObjects(set, 0), 1);
  EXPECT_EQ(set->GetUInt(PID_ELEMENT_HOST, 0), as(world->GetElementHost()));
  EXPECT_EQ(set->GetUInt(PID_ELEMENT_TREE, 0), as(world->GetElementTree()));
  EXPECT_EQ(set->GetUInt(PID_HOST_WINDOW, 0), as(world->GetHostWindow()));
  // The layout manager is handed over only when the second argument asks for it. This check must
  // come before the next call, which adds it to the same set.
  EXPECT_EQ(set->HasUInt(PID_LAYOUT_MANAGER), 0) << "without the layout manager";
  EXPECT_EQ(world->PutHostObjects(set, 1), 1);
  EXPECT_EQ(set->GetUInt(PID_LAYOUT_MANAGER, 0), as(world->GetLayoutManager()));
  EXPECT_EQ(world->PutHostObjects(nullptr, 1), 0);
  // The interface is turned back into its component first, because Release is called on the
  // component.
  ComponentFromInterface(set)->Release(0);
  world->Destroy();
}

TEST_F(WorldExportTest, AFactoryWorldRecordsItsLayoutManagerAndPaintsAFactoryFill) {
  IRefHostWorld* world = create(4, 2);
  ASSERT_NE(world, nullptr);
  ILayoutManager* layout = world->GetLayoutManager();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->SetLayoutA(REFHOST_ROOT_HANDLE, 6), 1);
  EXPECT_EQ(layout->GetLayoutA(REFHOST_ROOT_HANDLE), 6);
  RefHostRecord record{};
  // The setter's record is the first one in this new world, and it carries the value 6 that was
  // set.
  ASSERT_EQ(world->GetRecord(0, &record), 1);
  EXPECT_EQ(record.kind, REFHOST_RECORD_LAYOUT_A);
  EXPECT_EQ(record.a, 6);

  IFillElement* fill = InterfaceFromComponent<IFillElement>(createComponent(ID_FILL_ELEMENT, 0));
  IPropertySet* set = InterfaceFromComponent<IPropertySet>(createComponent(ID_PROPERTY_SET, 0));
  ASSERT_NE(fill, nullptr);
  ASSERT_NE(set, nullptr);
  set->SetInt(PID_FILL_MODE, 1);
  set->SetUInt(PID_FILL_COLOR, RefHostColour(0, 255, 0));
  fill->ApplyProperties(set);
  fill->SetSize(2, 2);
  // The fill is 2 x 2 and goes in at x 1, y 0, so it covers the two middle columns of a world 4
  // wide. The red background shows on either side, which gives rggr in both rows.
  EXPECT_EQ(world->GetContainer()->InsertElement(fill, 1, 0, 2), 1);
  SurfacePtr surface(createSurface(4, 2));
  ASSERT_TRUE(surface);
  world->SetBackground(RefHostColour(255, 0, 0));
  EXPECT_EQ(world->Paint(surface.get()), 1);
  EXPECT_EQ(Picture(surface.get(), {{kRed, 'r'}, {kGreen, 'g'}}), "rggr\nrggr\n");
  // The element leaves the container before it is released, so that the world is not left holding
  // a pointer to an object that is gone.
  world->GetContainer()->RemoveElement(fill);
  ComponentFromInterface(fill)->Release(0);
  ComponentFromInterface(set)->Release(0);
  world->Destroy();
}

TEST_F(WorldExportTest, AFactoryLayerIsPaintedAtItsAlphaWithinItsClip) {
  IRefHostWorld* world = create(4, 1);
  ASSERT_NE(world, nullptr);
  ILayer* layer = InterfaceFromComponent<ILayer>(createComponent(ID_LAYER, 0));
  IPropertySet* set = InterfaceFromComponent<IPropertySet>(createComponent(ID_PROPERTY_SET, 0));
  ASSERT_NE(layer, nullptr);
  ASSERT_NE(set, nullptr);
  set->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
  set->SetUInt(REFHOST_PID_LAYER_COLOR, RefHostColour(0, 0, 255));
  EXPECT_EQ(layer->ApplyProperties(set), 1);
  layer->SetSize(4, 1);
  layer->SetAlpha(0);
  // The clip lets columns 1 and 2 through. The layer is inserted at 0, 0, so layer and window
  // positions are the same here.
  const RECT clip{1, 0, 3, 1};
  layer->SetClipRect(&clip);
  EXPECT_EQ(world->GetContainer()->InsertElement(layer, 0, 0, 2), 1);
  SurfacePtr surface(createSurface(4, 1));
  ASSERT_TRUE(surface);
  world->SetBackground(RefHostColour(255, 0, 0));
  world->Paint(surface.get());
  // At alpha 0 the layer is in place but leaves the background unchanged, so the blue seen after
  // the next paint is due to the new alpha.
  EXPECT_EQ(Picture(surface.get(), {{kRed, 'r'}, {kBlue, 'b'}}), "rrrr\n") << "alpha 0";
  layer->SetAlpha(255);
  // The layer is marked dirty by hand after its alpha changes, so that the second Paint has an
  // area to redraw.
  world->GetUpdateTracker()->InvalidateElement(layer);
  EXPECT_EQ(world->Paint(surface.get()), 1);
  EXPECT_EQ(Picture(surface.get(), {{kRed, 'r'}, {kBlue, 'b'}}), "rbbr\n");
  world->GetContainer()->RemoveElement(layer);
  ComponentFromInterface(layer)->Release(0);
  ComponentFromInterface(set)->Release(0);
  world->Destroy();
}

}  // namespace
}  // namespace zelvo_test
