// Alignment flags of IVisualControl::AlignToRect and AlignToControl: at most one
// vertical and one horizontal rule applies, the first set flag of each group in
// the order below winning. "Middle" and "centre" are the reference's halfway
// line, halved towards zero.
#pragma once

// Vertical group.
constexpr int ALIGN_TOP = 0x1;                  // top on the reference's top
constexpr int ALIGN_BOTTOM = 0x2;               // bottom on its bottom
constexpr int ALIGN_ABOVE = 0x10;               // bottom on its top
constexpr int ALIGN_BELOW = 0x20;               // top on its bottom
constexpr int ALIGN_VCENTER = 0x200;            // centred vertically
constexpr int ALIGN_BOTTOM_AT_MIDDLE = 0x1000;  // bottom on its middle
constexpr int ALIGN_TOP_AT_MIDDLE = 0x2000;     // top on its middle

// Horizontal group.
constexpr int ALIGN_LEFT = 0x4;               // left on the reference's left
constexpr int ALIGN_RIGHT = 0x8;              // right on its right
constexpr int ALIGN_LEFT_OF = 0x40;           // right on its left
constexpr int ALIGN_RIGHT_OF = 0x80;          // left on its right
constexpr int ALIGN_HCENTER = 0x100;          // centred horizontally
constexpr int ALIGN_RIGHT_AT_CENTRE = 0x400;  // right on its centre
constexpr int ALIGN_LEFT_AT_CENTRE = 0x800;   // left on its centre
