// The reference host's resource loader (component 336): a picture resource is a
// PNG by host path, handed on as the layer's picture, so that a layer given the
// set shows it; a name that names no file leaves the set and the layer alone.
#include "components/host_resource_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "components/host_layer.h"
#include "components/property_set.h"
#include "factory/host_catalog.h"
#include "refhost/host_properties.h"
#include "refhost_test_util.h"
#include "test_folder.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

// These pointers own their objects until the scope ends, so an ASSERT that leaves a test early
// still cleans up.
typedef std::unique_ptr<CHostResourceLoader, ReleaseDeleter<CHostResourceLoader>> LoaderPtr;
typedef std::unique_ptr<CHostLayer, ReleaseDeleter<CHostLayer>> LayerPtr;
typedef std::unique_ptr<CHostPropertySet, ReleaseDeleter<CHostPropertySet>> SetPtr;

// The buffer starts as zeros, so it reads as an empty string if GetString writes nothing into it.
std::string ImageOf(IPropertySet* set) {
  char name[1024] = {};
  set->GetString(REFHOST_PID_LAYER_IMAGE, name, sizeof name, 0);
  return name;
}

class ResourceLoaderTest : public ::testing::Test {
 protected:
  // A 2 x 1 picture of two frames.
  std::string Pair() {
    WritePng(m_folder, "pair@2.png", 2, 1, {kRed, kGreen});
    return m_folder.PathOf("pair@2.png");
  }

  // The folder is declared first and so destroyed last, after the loader and the set that were
  // used with its files.
  TestFolder m_folder;
  LoaderPtr m_loader{new CHostResourceLoader};
  SetPtr m_set{new CHostPropertySet};
};

TEST_F(ResourceLoaderTest, TheFactoryMakesItUnderItsId) {
  // This raw pointer has no owner, which is why the test ends with a Release of its own.
  IComponent* component = CreateHostComponent(ID_RESOURCE_LOADER);
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->GetComponentID(), ID_RESOURCE_LOADER);
  component->Release(0);
}

TEST_F(ResourceLoaderTest, APictureBecomesTheLayersPictureAtItsFirstFrame) {
  const std::string path = Pair();
  // The frame starts at 1, so the 0 read back below can only come from Load. The fallback of -1
  // there keeps a missing value from passing as frame 0.
  m_set->SetInt(REFHOST_PID_LAYER_FRAME, 1);
  EXPECT_EQ(m_loader->Load("Background", path.c_str(), m_set.get()), 1);
  EXPECT_EQ(ImageOf(m_set.get()), path);
  EXPECT_EQ(m_set->GetInt(REFHOST_PID_LAYER_FRAME, -1), 0);

  LayerPtr layer(new CHostLayer);
  EXPECT_EQ(layer->ApplyProperties(m_set.get()), 1);
  EXPECT_EQ(layer->GetImageName(), path);
  EXPECT_EQ(layer->GetFrameCount(), 2);
}

TEST_F(ResourceLoaderTest, EverySectionReadsAlike) {
  const std::string path = Pair();
  // The null needs its cast because the elements of a braced list must all deduce to the same
  // type, and a bare nullptr would not be a const char*.
  for (const char* section : {"Background", "Other", "", static_cast<const char*>(nullptr)}) {
    // A fresh set for each section keeps a path stored by an earlier pass from hiding a Load that
    // stored nothing.
    SetPtr set(new CHostPropertySet);
    EXPECT_EQ(m_loader->Load(section, path.c_str(), set.get()), 1) << (section ? section : "null");
    EXPECT_EQ(ImageOf(set.get()), path);
  }
}

TEST_F(ResourceLoaderTest, AMissingFileLeavesTheSetAndSoTheLayerAlone) {
  const std::string path = Pair();
  LayerPtr layer(new CHostLayer);
  ASSERT_EQ(m_loader->Load("Background", path.c_str(), m_set.get()), 1);
  layer->ApplyProperties(m_set.get());

  // The set starts empty, so a key found in it could only have been left by the refused Load.
  // Applying it must then keep the old path and the count of 2 frames.
  SetPtr again(new CHostPropertySet);
  const std::string missing = m_folder.PathOf("missing.png");
  EXPECT_EQ(m_loader->Load("Background", missing.c_str(), again.get()), 0);
  EXPECT_EQ(again->HasString(REFHOST_PID_LAYER_IMAGE), 0);
  EXPECT_EQ(again->HasInt(REFHOST_PID_LAYER_FRAME), 0);
  layer->ApplyProperties(again.get());
  EXPECT_EQ(layer->GetImageName(), path);
  EXPECT_EQ(layer->GetFrameCount(), 2);
}

TEST_F(ResourceLoaderTest, AnEmptyNameTakesTheLayersPictureAway) {
  LayerPtr layer(new CHostLayer);
  ASSERT_EQ(m_loader->Load("Background", Pair().c_str(), m_set.get()), 1);
  layer->ApplyProperties(m_set.get());
  SetPtr empty(new CHostPropertySet);
  // Unlike a missing file, an empty name succeeds: the layer goes from the picture and 2 frames to
  // no name and 0 frames.
  EXPECT_EQ(m_loader->Load("Background", "", empty.get()), 1);
  EXPECT_EQ(layer->ApplyProperties(empty.get()), 1);
  EXPECT_EQ(layer->GetImageName(), "");
  EXPECT_EQ(layer->GetFrameCount(), 0);
}

TEST_F(ResourceLoaderTest, NullNameOrSetOrOverlongNameIsRefused) {
  EXPECT_EQ(m_loader->Load("Background", nullptr, m_set.get()), 0);
  EXPECT_EQ(m_loader->Load("Background", Pair().c_str(), nullptr), 0);
  // At 1100 characters the name is longer than the 1024 bytes that ImageOf can read back.
  const std::string longName(1100, 'a');
  EXPECT_EQ(m_loader->Load("Background", longName.c_str(), m_set.get()), 0);
  EXPECT_EQ(m_set->HasString(REFHOST_PID_LAYER_IMAGE), 0);
}

}  // namespace
}  // namespace zelvo_test
