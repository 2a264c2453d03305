// Controls whose visual elements the reference world's container holds: made at
// a rectangle under a parent, shown through the world as a window shows them,
// and drawables of the test's own whose size and hit answer the test decides.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "zelvo/host/visual_element.h"

namespace zelvo_test {

// A drawable that draws nothing and remembers what its holder told it.
class CTestElement final : public IVisualElement {
 public:
  CTestElement(int width, int height, int hit) : m_nWidth(width), m_nHeight(height), hit(hit) {}

  int DrawClipped(IDrawSurface*, int, int, const RECT*) override { return 1; }
  int Draw(IDrawSurface*, int, int) override { return 1; }
  int GetWidth() override { return m_nWidth; }
  int GetHeight() override { return m_nHeight; }
  int ReservedQuery1(int, int) override { return 0; }
  unsigned char GetAlpha() override { return alpha; }
  void SetAlpha(unsigned char value) override { alpha = value; }
  int IsVisible() override { return visible && parentVisible ? 1 : 0; }
  void SetVisible(int value) override { visible = value; }
  void SetParentVisible(int value) override { parentVisible = value; }
  // The element's own hit test.
  int ReservedQuery2(int x, int y) override {
    asked.push_back(std::to_string(x) + "," + std::to_string(y));
    return hit;
  }
  void SetOwner(IElementOwner*, void*) override { ++ownerResets; }
  void SetClipRect(const RECT* rect) override { clip = rect != nullptr ? *rect : RECT{}; }
  RECT* GetClipRect(RECT* out) override {
    if (out != nullptr) *out = clip;
    return out;
  }
  void SetTag(int) override {}
  int GetTag() override { return 0; }
  void SetHostValue(int value) override { hostValue = value; }

  int m_nWidth, m_nHeight;
  int hit;
  int visible = 1, parentVisible = 1;
  unsigned char alpha = 255;
  RECT clip{-1, -1, -1, -1};
  int hostValue = -1;
  int ownerResets = 0;
  std::vector<std::string> asked;  // "x,y" of each hit test
};

class AttachTest : public ControlTest {
 protected:
  // A control at rect (its parent's coordinates) under parent, or a root of its
  // own for a null parent; created, not yet shown.
  CTestControl* Made(CTestControl* parent, RECT rect) {
    COwner& withOwner = m_owners.emplace_back();
    CTestControl* c = NewControl(withOwner);
    c->ApplyProperties(HostSetAt(rect));
    EXPECT_EQ(c->Create(0, parent != nullptr ? parent->GetOwner() : nullptr), 1);
    return c;
  }
  // Gives c's subtree the world's container, as a window shows it.
  void Show(CTestControl* c) { world->AttachControls(c->GetHandle()); }
  CTestElement* Element(int width, int height, int hit = 1) {
    return &m_elements.emplace_back(width, height, hit);
  }
  // The container's elements, bottom first.
  std::vector<IVisualElement*> ContainerOrder() {
    std::vector<IVisualElement*> out;
    for (int i = 0; i < world->GetContainerCount(); ++i) {
      RefHostContainerEntry entry{};
      world->GetContainerEntry(i, &entry);
      out.push_back(entry.element);
    }
    return out;
  }
  RefHostContainerEntry EntryOf(IVisualElement* element) {
    RefHostContainerEntry entry{nullptr, -1, -1, -9, -1, -1};
    world->GetContainerEntry(world->GetContainerIndex(element), &entry);
    return entry;
  }
  static IVisualElement* LayerOf(CTestControl* c) { return c->GetLayer(); }

 private:
  std::deque<COwner> m_owners;
  std::deque<CTestElement> m_elements;
};

}  // namespace zelvo_test
