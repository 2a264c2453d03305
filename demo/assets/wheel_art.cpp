/*
 * Paints the prize wheel pixel by pixel: the distance from the centre chooses hub, segment, rim or
 * marker, and the bearing chooses which segment. Colours, labels and angles share one segment
 * index, counted clockwise from straight up, so WheelSegmentAt, the two lookups and the label loop
 * agree. Labels go on last, over the finished colours.
 */
#include "wheel_art.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

const Rgba kSegmentColours[kWheelSegments] = {
    {214, 40, 40, 255},  {240, 140, 20, 255}, {40, 150, 60, 255},  {30, 110, 200, 255},
    {150, 60, 170, 255}, {20, 160, 160, 255}, {200, 50, 120, 255}, {110, 170, 30, 255},
    {70, 70, 190, 255},  {230, 90, 60, 255},  {60, 120, 90, 255},  {180, 120, 60, 255},
};
const char* const kLabels[kWheelSegments] = {"500", "10", "50", "20", "100",  "5",
                                             "200", "15", "40", "25", "1000", "30"};
constexpr Rgba kRim = {52, 34, 28, 255};
constexpr Rgba kHub = {250, 246, 232, 255};

// Clockwise from straight up, in degrees from 0 up to 360.
double Bearing(double dx, double dy) {
  // The arguments are swapped and dy negated because the angle starts at up and y grows downwards.
  // A point to the right gives atan2(1, 0), 90 degrees; one to the left gives -90, returned as
  // 270.
  const double degrees = std::atan2(dx, -dy) * 180.0 / kPi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

}  // namespace

Rgba WheelSegmentColour(int segment) {
  // The second remainder handles negative numbers, which % leaves negative: -1 becomes -1 + 12 =
  // 11, and 12 wraps to 0.
  return kSegmentColours[((segment % kWheelSegments) + kWheelSegments) % kWheelSegments];
}

const char* WheelSegmentLabel(int segment) {
  return kLabels[((segment % kWheelSegments) + kWheelSegments) % kWheelSegments];
}

int WheelSegmentAt(double degrees) {
  const double step = 360.0 / kWheelSegments;
  // Half a step is added because segment 0 is centred on 0 degrees and reaches 15 to either side.
  // 350 turns into 365, then 5, and is segment 0; 20 turns into 35 and is segment 1.
  const double turned = std::fmod(std::fmod(degrees + step / 2, 360.0) + 360.0, 360.0);
  return static_cast<int>(turned / step) % kWheelSegments;
}

Canvas DrawWheel(const Font& bold) {
  Canvas wheel(kWheelSize, kWheelSize);
  const double centre = kWheelSize / 2.0;
  const double markerX = centre, markerY = centre - kWheelMarkerRadius;
  for (int y = 0; y < kWheelSize; ++y)
    for (int x = 0; x < kWheelSize; ++x) {
      const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
      const double r = std::hypot(dx, dy);
      // Only the outer edge is smoothed: inside, every segment keeps its colour
      // pixel for pixel, which is what the wheel's pictures are checked against.
      const float edge = static_cast<float>(std::clamp(kWheelRadius + 0.5 - r, 0.0, 1.0));
      if (edge <= 0) continue;
      // The rim colour is the default. From the centre out come the light hub to 19, a dark ring
      // to 22, the segments to 136, then rim except where the marker lies.
      Rgba colour = kRim;
      if (r < kWheelHub)
        colour = r < kWheelHub - 3 ? kHub : kRim;
      else if (r < kWheelRim)
        colour = WheelSegmentColour(WheelSegmentAt(Bearing(dx, dy)));
      else if (std::hypot(x + 0.5 - markerX, y + 0.5 - markerY) <= kWheelMarkerSize)
        colour = kWheelMarker;
      wheel.Blend(x, y, colour, edge);
    }
  for (int segment = 0; segment < kWheelSegments; ++segment) {
    const double bearing = segment * 360.0 / kWheelSegments * kPi / 180.0;
    // Puts the labels 97 pixels from the centre, 18 beyond the middle of the coloured band.
    // Segment 3, at 90 degrees, is centred on (247, 150).
    const double r = (kWheelRim + kWheelHub) / 2 + 18;
    const int cx = static_cast<int>(std::lround(centre + r * std::sin(bearing)));
    const int cy = static_cast<int>(std::lround(centre - r * std::cos(bearing)));
    bold.DrawCentred(wheel, WheelSegmentLabel(segment), 17, cx, cy, {255, 255, 255, 255});
  }
  return wheel;
}
