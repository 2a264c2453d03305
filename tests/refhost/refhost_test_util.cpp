/*
 * Turns what tests want to check into plain values that gtest can compare and print: pixels become
 * a text picture, recorded ops a vector, and calls on the doubles lines of text. Picture and
 * RectPicture share one row format, so a drawn surface can be compared with the picture of the
 * rectangle it should show. WritePng and ReadPng go through the test codec and use the same Rgba
 * order, row by row. The doubles format rectangles during the call, so their logs hold no pointers
 * to a caller's RECT.
 */
#include "refhost_test_util.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "components/host_surface.h"
#include "png_files.h"

#if !defined(_WIN32)
#include "zwin/linux_ext.h"
#endif

// Kept in the global namespace beside RECT, because gtest finds this operator and PrintTo by
// argument-dependent lookup; inside zelvo_test its templates would not see them.
bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void PrintTo(const RECT& rect, std::ostream* out) { *out << zelvo_test::RectText(rect); }

namespace zelvo_test {

std::string RectText(const RECT& rect) {
  return "{" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
         std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + "}";
}

void PrintTo(const Rgba& pixel, std::ostream* out) {
  *out << "rgba(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ", " << pixel.a << ")";
}

SurfacePtr NewSurface(int width, int height, Rgba background) {
  SurfacePtr surface(CreateHostSurface(width, height));
  // CreateHostSurface gives null for sides it refuses, and that null is passed on for the test to
  // check. Fill is not recorded as an op, so the new surface's op list starts empty.
  if (surface) surface->Fill(ToPixel(background));
  return surface;
}

std::string Picture(IRefHostSurface* surface, const Legend& legend) {
  std::string text;
  for (int y = 0; y < surface->GetSurfaceHeight(); ++y) {
    for (int x = 0; x < surface->GetSurfaceWidth(); ++x) {
      char mark = '?';
      // The loop does not stop at a match, so if a colour is listed twice the later letter wins.
      for (const auto& [colour, letter] : legend)
        if (PixelAt(surface, x, y) == colour) mark = letter;
      text += mark;
    }
    text += '\n';
  }
  return text;
}

// Right and bottom are exclusive: {1, 1, 3, 2} marks x 1 and 2 of row 1. Parts outside the picture
// are simply never visited, and an empty or inverted rectangle marks nothing.
std::string RectPicture(int width, int height, const RECT& rect, char mark) {
  std::string text;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      text += x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom ? mark : '.';
    text += '\n';
  }
  return text;
}

std::vector<RefHostDrawOp> Ops(IRefHostSurface* surface) {
  std::vector<RefHostDrawOp> ops(static_cast<size_t>(surface->GetOpCount()));
  for (size_t i = 0; i < ops.size(); ++i) surface->GetOp(static_cast<int>(i), &ops[i]);
  return ops;
}

void WritePng(const TestFolder& folder, const std::string& relative, int width, int height,
              const std::vector<Rgba>& pixels, int channels) {
  std::vector<unsigned char> data;
  for (const Rgba& p : pixels) {
    if (channels == 1) {
      data.push_back(static_cast<unsigned char>(p.r));
      continue;
    }
    for (int c : {p.r, p.g, p.b, p.a}) data.push_back(static_cast<unsigned char>(c));
  }
  std::string file;
  // Checked before encoding, because the encoder gets dimensions and a bare pointer but no length.
  // ASSERT needs a void function and leaves just this one, so the calling test runs on after a
  // failure. The cast widens the product before it can overflow an int.
  ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * height) << relative;
  ASSERT_TRUE(EncodeTestPng(width, height, channels, data.data(), &file)) << relative;
  folder.WriteFile(relative, file);
}

bool ReadPng(const std::string& hostPath, int* width, int* height, std::vector<Rgba>* pixels) {
  std::string native = hostPath;
#if !defined(_WIN32)
  char buffer[4096];
  // Host paths are in Windows form, so elsewhere they are translated before the stream opens them;
  // a path that cannot be translated counts as unreadable.
  if (ZwinToLinuxPath(hostPath.c_str(), buffer, sizeof(buffer)) == 0) return false;
  native = buffer;
#endif
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<unsigned char> rgba;
  if (!DecodeTestPng(file, width, height, &rgba)) return false;
  // Cleared after decoding has succeeded, so a failed read leaves the caller's pixels as they
  // were.
  pixels->clear();
  for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    pixels->push_back(Rgba{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
  return true;
}

// elements and calls grow together here and in OnRectChanged, so entry i of one belongs to entry i
// of the other.
int RecordingOwner::OnVisibleChanged(IVisualElement* element, int visible) {
  elements.push_back(element);
  calls.push_back("visible " + std::to_string(visible));
  return 0;
}

int RecordingOwner::OnRectChanged(IVisualElement* element, const RECT* visibleRect) {
  elements.push_back(element);
  calls.push_back("rect " + (visibleRect != nullptr ? RectText(*visibleRect) : "null"));
  return 0;
}

int PlainSurface::FillRect(const RECT* rect, unsigned colour, unsigned char alpha) {
  char text[96];
  // RectText's temporary string lives until the end of this statement, so c_str() stays valid for
  // snprintf. With 32-bit sides the longest text is under 80 characters and fits; anything longer
  // would be cut, not overrun.
  std::snprintf(text, sizeof(text), "fill %s 0x%x alpha %d",
                rect ? RectText(*rect).c_str() : "null", colour, alpha);
  calls.push_back(text);
  return 1;
}

int PlainSurface::FrameRect(const RECT* rect, unsigned colour, const RECT* clip) {
  // The colour is written in decimal here and in hex by FillRect, so 0xff reads as 255 in a
  // frame's text.
  calls.push_back("frame " + (rect ? RectText(*rect) : "null") + " " + std::to_string(colour) +
                  " clip " + (clip ? RectText(*clip) : "null"));
  return 1;
}

}  // namespace zelvo_test
