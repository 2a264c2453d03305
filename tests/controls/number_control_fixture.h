// Number controls (1119) made through the module's CreateComponent, against the
// reference host: Zelvo.ini names the reference factory, which routes the number
// display (1120) that each control asks for to the built module, and a world
// gives the element host, tree, container and tracker. Every test ends by
// checking that the controls gave back every host component they obtained and
// that the built module holds no number display any more.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "control_world_test.h"
#include "controls/number_control.h"
#include "png_strip.h"
#include "rect_compare.h"

namespace zelvo_test {

inline std::vector<RefHostCompanionRecord> CompanionRecords(IRefHostCompanion* companion) {
  std::vector<RefHostCompanionRecord> out(static_cast<size_t>(companion->GetRecordCount()));
  for (size_t i = 0; i < out.size(); ++i) companion->GetRecord(static_cast<int>(i), &out[i]);
  return out;
}

inline std::vector<int> CompanionKinds(IRefHostCompanion* companion) {
  std::vector<int> kinds;
  for (const RefHostCompanionRecord& record : CompanionRecords(companion))
    kinds.push_back(record.kind);
  return kinds;
}

class NumberControlTest : public ControlWorldTest {
 protected:
  static constexpr int kWorldWidth = 200;
  static constexpr int kWorldHeight = 100;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartWorld(kWorldWidth, kWorldHeight));
    ASSERT_NO_FATAL_FAILURE(RouteToModule("a number display"));
  }

  // A fresh number control, released at the end unless the test does it.
  INumberControl* NewControl() { return NewHeld<INumberControl>(ID_NUMBER_CONTROL); }
  // The object behind the interface, for what the host cannot see.
  static CNumberControl& Object(INumberControl* control) {
    return *static_cast<CNumberControl*>(control);
  }

  // A ten-frame digit strip, each frame `width` x `height` of its own colour.
  std::string Digits(int width, int height) {
    return WriteStripPng(m_folder, "digits" + std::to_string(width) + "@10.png", 10, width, height,
                         &SolidFramePixel);
  }
  // A created control, width x height at (left, top), whose display shows value
  // with frames of digitWidth x digitHeight, aligned by align (-1: not given).
  INumberControl* PlacedControl(int left, int top, int width, int height, int value, int digitWidth,
                                int digitHeight, int align) {
    IPropertySet* set = PlacedSet(left, top, width, height);
    set->SetString(PID_NUMBER_IMAGE, Digits(digitWidth, digitHeight).c_str());
    set->SetInt(PID_NUMBER_VALUE, value);
    if (align >= 0) set->SetByte(PID_H_ALIGN, static_cast<unsigned char>(align));
    return Created(NewControl(), set);
  }
  RECT RectOf(int h) { return ElementRectOf(tree, h); }
};

}  // namespace zelvo_test
