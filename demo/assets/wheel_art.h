// The prize wheel the wheel control turns: twelve numbered segments of distinct
// colours, segment 0 centred straight up and the others following clockwise, a
// dark rim with one gold marker over segment 0, and a hub. One frame, so the
// host image rotates it.
#pragma once

#include "canvas.h"
#include "font.h"

constexpr int kWheelSize = 300;
constexpr int kWheelSegments = 12;
// Radii from the picture's centre, (150, 150) between its pixels.
constexpr double kWheelRim = 136;     // where the segments end and the rim begins
constexpr double kWheelRadius = 148;  // the rim's outer edge
constexpr double kWheelHub = 22;
constexpr double kWheelMarkerRadius = 142;  // of the marker's centre
constexpr double kWheelMarkerSize = 4.5;
constexpr Rgba kWheelMarker = {255, 205, 0, 255};

Rgba WheelSegmentColour(int segment);
// The prize printed on a segment.
const char* WheelSegmentLabel(int segment);
// The segment that lies `degrees` clockwise from straight up on the upright wheel.
int WheelSegmentAt(double degrees);

Canvas DrawWheel(const Font& bold);
