// The built module as a host finds it: its exports and what it answers at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "frame/exports.h"
#include "loaded_module.h"

namespace zelvo_test {
namespace {

const char* const kExports[] = {"CreateComponent",  "GetComponentIDs",      "SetDLLRegistry",
                                "SetFactoryHandle", "ZelvoDllCanUnloadNow", "ZelvoDllFreeMap",
                                "ZelvoSetDllSafe"};

// The order in which the host lists the module's components.
const std::vector<int> kRegistrationOrder = {926,  925,  838,  839,  1050, 1051,
                                             1052, 1061, 1119, 1120, 1127};

TEST(ModuleBinary, ExportsTheSevenEntryPointsByPlainName) {
  LoadedModule module(kZelvoModuleFile);
  ASSERT_NE(module.Handle(), nullptr) << module.Path();
  // The function type is a placeholder: the pointers are compared with null and never called, so
  // the real signatures do not matter.
  for (const char* name : kExports) EXPECT_NE(module.Export<void (*)()>(name), nullptr) << name;
  // The first name differs from a real export only in case, so the lookup must be case-sensitive;
  // the other two must stay internal to the module.
  for (const char* name : {"createcomponent", "RegisterComponentCreator", "LogFrameError"})
    EXPECT_EQ(module.Export<void (*)()>(name), nullptr) << name << " must not be exported";
}

TEST(ModuleBinary, ListsAllElevenComponentsInRegistrationOrder) {
  LoadedModule module(kZelvoModuleFile);
  auto getIds = module.Export<PFN_GetComponentIDs>("GetComponentIDs");
  ASSERT_NE(getIds, nullptr);
  // With no buffer the call just returns the count, 11. The second call fills a buffer of that
  // size and must return the same number.
  const int count = getIds(nullptr, 0);
  ASSERT_EQ(count, static_cast<int>(kRegistrationOrder.size()));
  std::vector<int> ids(static_cast<size_t>(count));
  EXPECT_EQ(getIds(ids.data(), static_cast<unsigned>(ids.size())), count);
  EXPECT_EQ(ids, kRegistrationOrder);
}

TEST(ModuleBinary, StartsEmptyAndRefusesAnUnknownComponent) {
  // Created before the module is loaded, so a message printed during loading would also break the
  // exact comparison below.
  DebugCapture capture;
  LoadedModule module(kZelvoModuleFile);
  auto canUnload = module.Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
  auto create = module.Export<PFN_CreateComponent>("CreateComponent");
  ASSERT_TRUE(canUnload && create);
  EXPECT_EQ(canUnload(), 1);
  // 5 is not among the registered ids. The creator id 7 has no effect on the lookup but is
  // repeated in the message.
  EXPECT_EQ(create(5, 7), nullptr);
  // Two separate messages are expected, and the second has no newline at its end.
  EXPECT_EQ(capture.Messages(),
            (std::vector<std::string>{"Zelvo[Error]: Can't find the factory method of Component\n",
                                      "Zelvo[Error]: ComponentID=5 CreatorID=7"}));
}

}  // namespace
}  // namespace zelvo_test
