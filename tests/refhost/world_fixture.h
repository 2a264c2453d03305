// A window world for the element world's tests, reached only through the host
// interfaces and the IRefHostWorld slots, as a module and a host program reach it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "refhost/element_world.h"
#include "refhost_test_util.h"
#include "world_queries.h"
#include "world/element_world.h"

namespace zelvo_test {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = CreateElementWorld(200, 100);
    ASSERT_NE(world, nullptr);
    host = world->GetElementHost();
    tree = world->GetElementTree();
    container = world->GetContainer();
    tracker = world->GetUpdateTracker();
  }
  void TearDown() override {
    if (world != nullptr) world->Destroy();
  }

  // A new element placed under parent (0: a root) with rect.
  int Child(int parent, RECT rect = RECT{}) {
    int h = host->CreateElement(0, parent, nullptr, nullptr);
    EXPECT_NE(h, 0);
    int placed =
        parent == 0 ? tree->AddRootElement(h, rect) : tree->AddChildElement(parent, h, rect);
    EXPECT_EQ(placed, 1) << "placing " << h << " under " << parent;
    return h;
  }
  // parent's children from the first, and from the last backwards.
  std::vector<int> Children(int parent) {
    std::vector<int> out;
    for (int h = tree->GetFirstChild(parent); h != -1 && out.size() < 64;
         h = tree->GetNextSibling(h))
      out.push_back(h);
    return out;
  }
  std::vector<int> ChildrenBackwards(int parent) {
    std::vector<int> out;
    for (int h = tree->GetLastChild(parent); h != -1 && out.size() < 64;
         h = tree->GetPrevSibling(h))
      out.insert(out.begin(), h);
    return out;
  }
  RECT RectOf(int h) { return ElementRectOf(tree, h); }
  std::vector<RefHostRecord> Records() { return WorldRecords(world); }

  const int root = REFHOST_ROOT_HANDLE;
  IRefHostWorld* world = nullptr;
  IElementHost* host = nullptr;
  IElementTree* tree = nullptr;
  IElementContainer* container = nullptr;
  IUpdateTracker* tracker = nullptr;
};

}  // namespace zelvo_test
