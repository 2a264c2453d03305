// A minimal Zelvo host. It loads the reference host's factory module and the UI
// module from its own folder, creates a card hand and a digit counter through the
// factory, paints them onto a reference-host surface and saves the picture as
// minimal_host.png beside itself. The pictures it draws come from assets\ there.
#include <cstdio>
#include <string>

#include "refhost/refhost_api.h"
#include "scene.h"
#include "zelvo/zelvo.h"

#if defined(_WIN32)
const char kModuleFile[] = "ZelvoUI.dll";
#else
const char kModuleFile[] = "libZelvoUI.so";
#endif

static int Fail(const char* why) {
  std::fprintf(stderr, "minimal_host: %s\n", why);
  return 1;
}

int main() {
  // The host spells paths the Windows way on both targets: drive, backslashes.
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return Fail("cannot tell where it is");
  const std::string self(path, length);
  const std::string folder = self.substr(0, self.rfind('\\'));

  HMODULE factoryFile = LoadLibraryA((folder + "\\ZelFact.dll").c_str());
  HMODULE module = LoadLibraryA((folder + "\\" + kModuleFile).c_str());
  if (factoryFile == nullptr || module == nullptr) return Fail("cannot load the modules beside it");
  auto createHostComponent =
      GetZelvoExport<PFN_CreateComponentExport>(factoryFile, "CreateComponent");
  auto registerModule =
      GetZelvoExport<PFN_RefHostRegisterModule>(factoryFile, "RefHostRegisterModule");
  auto createSurface =
      GetZelvoExport<PFN_RefHostCreateSurface>(factoryFile, "RefHostCreateSurface");
  auto setFactory = GetZelvoExport<PFN_SetFactoryHandle>(module, ZELVO_EXPORT_SET_FACTORY_HANDLE);
  auto canUnload = GetZelvoExport<PFN_ZelvoDllCanUnloadNow>(module, ZELVO_EXPORT_CAN_UNLOAD_NOW);
  if (!createHostComponent || !registerModule || !createSurface || !setFactory || !canUnload)
    return Fail("an export is missing");

  // The factory learns the module's component IDs; the module gets the factory
  // for the host components (images, fills) its own components are made of.
  if (registerModule(module) == 0) return Fail("the module offers no components");
  setFactory(factoryFile);
  IComponent* factoryComponent = createHostComponent(ID_COMPONENT_FACTORY, 0);
  auto* factory = InterfaceFromComponent<ComponentFactory>(factoryComponent);
  if (factory == nullptr) return Fail("ZelFact.dll has no factory");
  IComponent* handComponent = factory->CreateComponentById(ID_CARD_HAND, "");
  IComponent* counterComponent = factory->CreateComponentById(ID_DIGIT_COUNTER, "");
  auto* handView = ComponentAs<ICardHandView>(handComponent);
  auto* counter = ComponentAs<IDigitCounter>(counterComponent);
  IRefHostSurface* surface = createSurface(scene::kWidth, scene::kHeight);
  if (handView == nullptr || counter == nullptr || surface == nullptr)
    return Fail("nothing to draw with");

  // Elements draw nothing outside their clip, and nothing at all without one.
  const RECT clip = {0, 0, scene::kWidth, scene::kHeight};
  ICardHand* hand = InterfaceCast<ICardHand>(handView);
  hand->SetImages((folder + "\\assets\\cards@55.png").c_str(), nullptr);
  hand->SetSpacing(scene::kSpacing);
  hand->SetRaise(scene::kRaise);
  hand->SetCards(scene::kCards, scene::kCardCount);
  handView->SetClipRect(&clip);
  if (counter->SetImage((folder + "\\assets\\digits@10.png").c_str()) == 0)
    return Fail("no digits");
  counter->SetDigitCount(scene::kDigitCount);
  counter->SetSpacing(scene::kDigitSpacing);
  counter->SetPosition(0, 0);
  counter->SetSize(scene::kCounterWidth, scene::kCounterHeight);
  counter->SetValue(scene::kValue);
  counter->SetClipRect(&clip);

  surface->Fill(scene::kFelt);
  handView->Draw(surface, scene::kHandX, scene::kHandY);
  counter->Draw(surface, scene::kCounterX, scene::kCounterY);
  const std::string picture = folder + "\\minimal_host.png";
  const bool saved = surface->SavePng(picture.c_str()) != 0;

  counterComponent->Release(0);
  handComponent->Release(0);
  factoryComponent->Release(0);
  surface->Destroy();
  const bool empty = canUnload() == 1;
  FreeLibrary(module);
  FreeLibrary(factoryFile);
  if (!saved) return Fail("cannot write minimal_host.png");
  if (!empty) return Fail("the module still holds components");
  std::printf("minimal_host: wrote %s\n", picture.c_str());
  return 0;
}
