// Elements created the way a host creates them, against the reference host: the
// module's objects are linked into the test, Zelvo.ini names the reference
// factory, and the element's host components come from there. Every test ends by
// checking that what the elements obtained from the host went back to it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "debug_capture.h"
#include "frame/exports.h"
#include "zelvo/component_cast.h"
#include "png_strip.h"
#include "rect_compare.h"
#include "refhost/refhost_client.h"
#include "refhost_session.h"
#include "surface_ptr.h"
#include "refhost/render_surface.h"
#include "test_folder.h"

namespace zelvo_test {

// Releases a component at the end of a scope, through its IComponent.
struct ComponentReleaser {
  void operator()(IComponent* component) const {
    if (component != nullptr) component->Release(0);
  }
};

// One frame of a host image that an element asked to draw, and where.
struct Drawn {
  int frame;
  int x;
  int y;
  bool operator==(const Drawn&) const = default;
};
inline void PrintTo(const Drawn& d, std::ostream* os) {
  *os << "frame " << d.frame << " at (" << d.x << ", " << d.y << ")";
}

class ElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(m_session.Start(m_folder));
    m_refhost = m_session.Module();
    m_client = m_session.Client();
  }

  void TearDown() override {
    m_elements.clear();
    m_session.Finish();
  }

  // Creates component `id` through the module's CreateComponent and hands back
  // its main interface; the fixture releases it at the end of the test.
  template <class Main>
  Main* Create(int id) {
    IComponent* component = CreateComponent(id, 0);
    if (component == nullptr) return nullptr;
    m_elements.emplace_back(component);
    return InterfaceFromComponent<Main>(component);
  }

  // Creates host component `id` through the reference factory, released at the
  // end of the test like the elements.
  template <class Main>
  Main* CreateHost(int id) {
    IComponent* component = m_client->CreateComponent(id, 0);
    if (component == nullptr) return nullptr;
    m_elements.emplace_back(component);
    return InterfaceFromComponent<Main>(component);
  }

  // Releases an element early (for tests of what release gives back).
  template <class Main>
  void Release(Main* element) {
    IComponent* component = ComponentFromInterface(element);
    for (auto& held : m_elements)
      if (held.get() == component) held.reset();
  }

  SurfacePtr NewSurface(int width, int height) {
    return SurfacePtr(m_client->CreateSurface(width, height));
  }

  static std::vector<RefHostDrawOp> Ops(IRefHostSurface* surface) {
    std::vector<RefHostDrawOp> ops(static_cast<size_t>(surface->GetOpCount()));
    for (size_t i = 0; i < ops.size(); ++i) surface->GetOp(static_cast<int>(i), &ops[i]);
    return ops;
  }

  // The image frames drawn on the surface, in drawing order.
  static std::vector<Drawn> DrawnImages(IRefHostSurface* surface) {
    std::vector<Drawn> drawn;
    for (const RefHostDrawOp& op : Ops(surface))
      if (op.kind == REFHOST_OP_IMAGE) drawn.push_back({op.frame, op.x, op.y});
    return drawn;
  }

  // A strip of `frames` solid frames (see SolidFrameColour) in the test folder.
  std::string Strip(const std::string& base, int frames, int width, int height) {
    std::string name = frames == 1 ? base + ".png" : base + "@" + std::to_string(frames) + ".png";
    return WriteStripPng(m_folder, name, frames, width, height, &SolidFramePixel);
  }

  TestFolder m_folder;
  DebugCapture m_capture;
  RefHostSession m_session;
  HMODULE m_refhost = nullptr;
  CRefHostClient* m_client = nullptr;

 private:
  std::vector<std::unique_ptr<IComponent, ComponentReleaser>> m_elements;
};

}  // namespace zelvo_test
