// The element world as a host program gets it: from the real ZelFact.dll, by
// export, then by slot only.
#include <gtest/gtest.h>

#include <memory>

#include "loaded_module.h"
#include "refhost/element_world.h"
#include "refhost_test_util.h"

namespace zelvo_test {
namespace {

TEST(WorldExport, ZelFactCreatesAWorldWhoseObjectsWorkTogether) {
  LoadedModule module(kRefHostModuleFile);
  ASSERT_NE(module.Handle(), nullptr) << module.Path();
  auto create = GetProcAs<PFN_RefHostCreateWorld>(module.Handle(), "RefHostCreateWorld");
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create(0, 0), nullptr);
  IRefHostWorld* world = create(64, 32);
  ASSERT_NE(world, nullptr);
  IElementHost* host = world->GetElementHost();
  IElementTree* tree = world->GetElementTree();
  int h = host->CreateElement(0, REFHOST_ROOT_HANDLE, nullptr, nullptr);
  ASSERT_NE(h, 0);
  EXPECT_EQ(tree->AddChildElement(REFHOST_ROOT_HANDLE, h, RECT{3, 4, 13, 14}), 1);
  EXPECT_EQ(tree->GetFirstChild(REFHOST_ROOT_HANDLE), h);
  RECT out{};
  host->GetAbsoluteRect(&out, h);
  EXPECT_EQ(out, (RECT{3, 4, 13, 14}));
  EXPECT_EQ(host->SetFocus(h), 1);
  ASSERT_EQ(world->GetRecordCount(), 1);
  RefHostRecord record{};
  ASSERT_EQ(world->GetRecord(0, &record), 1);
  EXPECT_EQ(record.kind, REFHOST_RECORD_FOCUS);
  EXPECT_EQ(record.h, h);
  EXPECT_EQ(world->GetContainerCount(), 0);
  EXPECT_EQ(world->GetUpdateTracker()->EndUpdate(), 0);
  world->Destroy();
}

}  // namespace
}  // namespace zelvo_test
