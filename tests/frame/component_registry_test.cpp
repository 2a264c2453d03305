// The registry on its own: capacity, rejected registrations, lookup order.
#include "frame/component_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Registers ids with creator functions and checks what Find and CopyIds give back. The two
// creators are never called; their addresses merely show which registration a lookup returned.
// Registration order carries through both calls, since the first match wins and the ids are copied
// in that order.
IComponent* CreatorA() { return nullptr; }
IComponent* CreatorB() { return nullptr; }

TEST(ComponentRegistry, KeepsRegistrationOrderAndFindsTheFirstOfAnId) {
  CComponentRegistry registry;
  registry.Register(926, &CreatorA);
  registry.Register(925, &CreatorB);
  // The second 926 doesn't replace the first, yet it still takes a place and is listed by CopyIds.
  registry.Register(926, &CreatorB);
  EXPECT_EQ(registry.Find(926), &CreatorA);
  EXPECT_EQ(registry.Find(925), &CreatorB);
  EXPECT_EQ(registry.Find(838), nullptr);
  int ids[4] = {-1, -1, -1, -1};
  EXPECT_EQ(registry.CopyIds(ids, 4), 3);
  EXPECT_EQ(std::vector<int>(ids, ids + 4), (std::vector<int>{926, 925, 926, -1}));
}

TEST(ComponentRegistry, IgnoresAZeroIdANullCreatorAndAnythingBeyond512) {
  auto registry = std::make_unique<CComponentRegistry>();
  registry->Register(0, &CreatorA);
  registry->Register(5, nullptr);
  // With no buffer and capacity 0, CopyIds serves as a count, here showing that neither rejected
  // call took a place.
  EXPECT_EQ(registry->CopyIds(nullptr, 0), 0);
  EXPECT_EQ(registry->Find(0), nullptr);
  for (int id = 1; id <= 512; ++id) registry->Register(id, &CreatorA);
  registry->Register(513, &CreatorB);
  EXPECT_EQ(registry->CopyIds(nullptr, 0), 512);
  EXPECT_EQ(registry->Find(512), &CreatorA);
  EXPECT_EQ(registry->Find(513), nullptr);
}

TEST(ComponentRegistry, CopiesNoMoreThanTheCapacity) {
  CComponentRegistry registry;
  for (int id : {10, 20, 30, 40}) registry.Register(id, &CreatorA);
  int ids[4] = {-1, -1, -1, -1};
  // The return value is the full count, 4, although just two ids were written.
  EXPECT_EQ(registry.CopyIds(ids, 2), 4);
  EXPECT_EQ(std::vector<int>(ids, ids + 4), (std::vector<int>{10, 20, -1, -1}));
}

}  // namespace
