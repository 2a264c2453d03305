// Card hand controls (925) made through the module's CreateComponent, against
// the reference host: Zelvo.ini names the reference factory, which routes the
// card hand (926) each control asks for to the built module, and a world gives
// the element host, tree, container and tracker and delivers the mouse. Every
// test ends by checking that the controls gave back every host component they
// obtained and that the built module holds no card hand any more.
//
// The faces are 20 x 30, one solid colour per frame; with the default spacing
// and raise of 15 a hand of three cards is 50 x 45, and card i (from 1) lies at
// x = 15 (i - 1), y = 15 in the hand until it is selected (y = 0).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cardhandcontrol/card_hand_control.h"
#include "debug_capture.h"
#include "frame/exports.h"
#include "loaded_module.h"
#include "png_strip.h"
#include "refhost/companion.h"
#include "refhost/element_world.h"
#include "refhost/refhost_client.h"
#include "refhost/render_surface.h"
#include "refhost_session.h"
#include "test_folder.h"
#include "world_queries.h"
#include "zelvo/component_cast.h"
#include "zelvo/module_exports.h"
#include "zelvo/property_ids.h"

namespace zelvo_test {

struct CardSurfaceDeleter {
  void operator()(IRefHostSurface* surface) const {
    if (surface != nullptr) surface->Destroy();
  }
};
typedef std::unique_ptr<IRefHostSurface, CardSurfaceDeleter> CardSurfacePtr;

class CardHandControlTest : public ::testing::Test {
 protected:
  static constexpr int kWorldWidth = 200;
  static constexpr int kWorldHeight = 100;
  static constexpr int kCardWidth = 20;
  static constexpr int kCardHeight = 30;
  // Three cards, frames 0 to 2.
  static constexpr const char* kThreeCards = "[1,1];[1,2];[1,3]";

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_client = m_session.Client();
    auto createWorld = GetProcAs<PFN_RefHostCreateWorld>(m_session.Module(), "RefHostCreateWorld");
    ASSERT_NE(createWorld, nullptr);
    world = createWorld(kWorldWidth, kWorldHeight);
    ASSERT_NE(world, nullptr);
    tree = world->GetElementTree();
    host = world->GetElementHost();
    m_faces =
        WriteStripPng(m_folder, "cards@55.png", 55, kCardWidth, kCardHeight, &SolidFramePixel);

    m_module = std::make_unique<LoadedModule>(kZelvoModuleFile);
    ASSERT_NE(m_module->Handle(), nullptr) << m_module->Path();
    auto setRegistry = m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry");
    ASSERT_NE(setRegistry, nullptr);
    setRegistry(m_folder.PathOf("Zelvo.ini").c_str());
    ASSERT_GT(m_client->RegisterModule(m_module->Handle()), 0);
  }

  void TearDown() override {
    for (IComponent* control : m_controls)
      if (control != nullptr) control->Release(0);
    m_controls.clear();
    for (IPropertySet* set : m_sets) set->Release(0);
    m_sets.clear();
    if (m_module != nullptr && m_module->Handle() != nullptr) {
      auto canUnload = m_module->Export<PFN_ZelvoDllCanUnloadNow>("ZelvoDllCanUnloadNow");
      EXPECT_EQ(canUnload(), 1) << "a card hand outlived its control";
      m_client->UnregisterModule(m_module->Handle());
      m_module->Export<PFN_SetDLLRegistry>("SetDLLRegistry")(nullptr);
    }
    m_module.reset();
    if (world != nullptr) world->Destroy();
    m_session.Finish();
  }

  // A fresh control, released at the end unless the test does it.
  ICardHandControl* NewControl() {
    IComponent* component = CreateComponent(ID_CARD_HAND_CONTROL, 0);
    EXPECT_NE(component, nullptr);
    m_controls.push_back(component);
    return ComponentAs<ICardHandControl>(component);
  }
  // Forgets the control, which the test releases (or has released) itself.
  void Forget(ICardHandControl* control) {
    for (IComponent*& held : m_controls)
      if (held == ComponentFromInterface(control)) held = nullptr;
  }
  static CCardHandControl& Object(ICardHandControl* control) {
    return *static_cast<CCardHandControl*>(control);
  }
  IRefHostCompanion* NewestCompanion() {
    const int count = m_client->CompanionCount();
    return count > 0 ? m_client->GetCompanion(count - 1) : nullptr;
  }

  IPropertySet* NewSet() {
    IPropertySet* set = InterfaceFromComponent<IPropertySet>(m_client->CreateComponent(282, 0));
    EXPECT_NE(set, nullptr);
    if (set != nullptr) m_sets.push_back(set);
    return set;
  }
  // The world's host objects, a rectangle and the faces.
  IPropertySet* PlacedSet(int left, int top, int width, int height) {
    IPropertySet* set = NewSet();
    world->PutHostObjects(set, 0);
    set->SetInt(PID_LEFT, left);
    set->SetInt(PID_TOP, top);
    set->SetInt(PID_WIDTH, width);
    set->SetInt(PID_HEIGHT, height);
    set->SetString(PID_CARD_IMAGE, m_faces.c_str());
    return set;
  }
  // A created control with the cards of list (null: none), aligned by align
  // (-1: not given).
  ICardHandControl* PlacedControl(int left, int top, int width, int height, const char* list,
                                  int align = -1) {
    ICardHandControl* control = NewControl();
    if (control == nullptr) return nullptr;
    IPropertySet* set = PlacedSet(left, top, width, height);
    if (list != nullptr) set->SetString(PID_CARD_LIST, list);
    if (align >= 0) set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(align));
    control->ApplyProperties(set);
    EXPECT_EQ(control->Create(0, nullptr), 1);
    return control;
  }
  // Shown as a window shows its controls.
  void Show(ICardHandControl* control) {
    ASSERT_GT(world->AttachControls(control->GetHandle()), 0);
  }
  std::vector<Card> Cards(ICardHandControl* control) {
    std::vector<Card> cards(64);
    cards.resize(static_cast<size_t>(CardHandOf(control)->GetCards(cards.data(), 64)));
    return cards;
  }
  std::vector<Card> Selected(ICardHandControl* control) {
    std::vector<Card> cards(64);
    cards.resize(static_cast<size_t>(CardHandOf(control)->GetSelectedCards(cards.data(), 64)));
    return cards;
  }
  // Where an element of the control sits in the container; {-1, -1} if absent.
  POINT ContainerPlace(IVisualElement* element) {
    RefHostContainerEntry entry{};
    if (world->GetContainerEntry(world->GetContainerIndex(element), &entry) == 0)
      return POINT{-1, -1};
    return POINT{entry.x, entry.y};
  }
  std::vector<RefHostRecord> Records() { return WorldRecords(world); }
  CardSurfacePtr NewSurface(int width, int height) {
    return CardSurfacePtr(m_client->CreateSurface(width, height));
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  CRefHostClient* m_client = nullptr;
  IRefHostWorld* world = nullptr;
  IElementTree* tree = nullptr;
  IElementHost* host = nullptr;

 private:
  std::string m_faces;
  std::unique_ptr<LoadedModule> m_module;
  std::vector<IComponent*> m_controls;
  std::vector<IPropertySet*> m_sets;
};

}  // namespace zelvo_test

inline bool operator==(const Card& a, const Card& b) { return SameCard(a, b); }
inline std::ostream& operator<<(std::ostream& os, const Card& c) {
  return os << "(" << int{c.suit} << "," << int{c.rank} << ")";
}
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline std::ostream& operator<<(std::ostream& os, const POINT& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}
