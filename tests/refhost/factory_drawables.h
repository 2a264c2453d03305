// Host drawables as a host program gets them: made by the real ZelFact.dll,
// reached by slot only, painted onto its surfaces. Whatever a test makes is
// released at its end, and the factory must then count no more host components
// alive than at its start.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "loaded_module.h"
#include "refhost/refhost_client.h"
#include "refhost_test_util.h"
#include "zelvo/component_cast.h"
#include "zelvo/component_ids.h"
#include "zelvo/host/property_set.h"

namespace zelvo_test {

class FactoryDrawableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_module = std::make_unique<LoadedModule>(kRefHostModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    m_client = std::make_unique<CRefHostClient>(m_module->Handle());
    ASSERT_TRUE(m_client->IsComplete());
    m_client->Reset();
    m_nLiveAtStart = m_client->LiveCount(-1);
  }
  void TearDown() override {
    if (!m_client) return;
    for (IComponent* component : m_made) component->Release(0);
    m_made.clear();
    EXPECT_EQ(m_client->LiveCount(-1), m_nLiveAtStart) << "host components left alive";
  }

  // A new component of that ID at the interface T, or null; released at the end.
  template <class T>
  T* Make(int componentId) {
    IComponent* component = m_client->CreateComponent(componentId, 0);
    if (component == nullptr) return nullptr;
    m_made.push_back(component);
    return InterfaceFromComponent<T>(component);
  }
  // Releases it before the end.
  template <class T>
  void Drop(T* main) {
    IComponent* component = ComponentFromInterface(main);
    m_made.erase(std::remove(m_made.begin(), m_made.end(), component), m_made.end());
    component->Release(0);
  }
  // An empty property set of the factory's.
  IPropertySet* Set() {
    IPropertySet* set = Make<IPropertySet>(ID_PROPERTY_SET);
    EXPECT_NE(set, nullptr);
    return set;
  }
  // A surface of the factory's, white all over.
  SurfacePtr Surface(int width, int height) {
    SurfacePtr surface(m_client->CreateSurface(width, height));
    EXPECT_TRUE(surface);
    if (surface) surface->Fill(ToPixel(kWhite));
    return surface;
  }
  int Live(int componentId) const { return m_client->LiveCount(componentId); }

  TestFolder m_folder;
  std::unique_ptr<LoadedModule> m_module;
  std::unique_ptr<CRefHostClient> m_client;
  std::vector<IComponent*> m_made;
  int m_nLiveAtStart = 0;
};

}  // namespace zelvo_test
