// Checks the picture minimal_host saved against the pictures it was drawn from.
// It paints the scene of scene.h itself, frame by frame, and compares every pixel
// that this decides: a frame pixel of alpha 255 replaces what lies beneath, one
// of alpha 0 keeps it, and anything in between is a blend the check leaves out.
// It also makes sure each card and digit could not be taken for another: the part
// of it left in view differs from the same part of every other frame.
//
//   check_picture <minimal_host.png> <assets folder>
#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

#include "scene.h"

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned> pixels;  // 0xAABBGGRR
  unsigned At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool Load(const std::string& path, Picture& out) {
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &channels, 4);
  if (data == nullptr) return false;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (size_t i = 0; i < out.pixels.size(); ++i) {
    const unsigned char* p = data + 4 * i;
    out.pixels[i] = p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24;
  }
  stbi_image_free(data);
  return true;
}

// Frames side by side, as the reference host reads name@N.png.
struct Strip {
  Picture picture;
  int frames = 1;
  int FrameWidth() const { return picture.width / frames; }
  unsigned At(int frame, int x, int y) const { return picture.At(frame * FrameWidth() + x, y); }
};

struct Box {
  int left, top, right, bottom;
};

// What the table shows where the scene decides it; `known` is false where a
// blend happened.
class CExpected {
 public:
  CExpected(int width, int height, unsigned background)
      : m_nWidth(width),
        m_pixels(static_cast<size_t>(width) * height, background),
        m_known(m_pixels.size(), true) {}

  void Paint(const Strip& strip, int frame, int x, int y, Box clip) {
    for (int dy = 0; dy < strip.picture.height; ++dy) {
      for (int dx = 0; dx < strip.FrameWidth(); ++dx) {
        int px = x + dx, py = y + dy;
        if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) continue;
        unsigned source = strip.At(frame, dx, dy);
        size_t at = static_cast<size_t>(py) * m_nWidth + px;
        if (source >> 24 == 255) {
          m_pixels[at] = source;
          m_known[at] = true;
        } else if (source >> 24 != 0) {
          m_known[at] = false;
        }
      }
    }
  }

  bool Known(int x, int y) const { return m_known[static_cast<size_t>(y) * m_nWidth + x]; }
  unsigned At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_nWidth + x]; }

 private:
  int m_nWidth;
  std::vector<unsigned> m_pixels;
  std::vector<bool> m_known;
};

// Whether frame `a` and frame `b`, shown over felt in the top-left `width`
// columns, leave a decided pixel that differs.
bool TellApart(const Strip& strip, int a, int b, int width) {
  for (int y = 0; y < strip.picture.height; ++y) {
    for (int x = 0; x < width && x < strip.FrameWidth(); ++x) {
      unsigned pa = strip.At(a, x, y), pb = strip.At(b, x, y);
      bool decidedA = pa >> 24 == 0 || pa >> 24 == 255, decidedB = pb >> 24 == 0 || pb >> 24 == 255;
      unsigned shownA = pa >> 24 == 0 ? scene::kFelt : pa,
               shownB = pb >> 24 == 0 ? scene::kFelt : pb;
      if (decidedA && decidedB && shownA != shownB) return true;
    }
  }
  return false;
}

int g_nErrors = 0;

// Returns the exit status of a failed check.
int Error(const std::string& text) {
  std::fprintf(stderr, "check_picture: %s\n", text.c_str());
  ++g_nErrors;
  return 1;
}

int DigitAt(int value, int position) {
  for (int i = position + 1; i < scene::kDigitCount; ++i) value /= 10;
  return value % 10;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <minimal_host.png> <assets folder>\n", argv[0]);
    return 2;
  }
  Picture shot;
  Strip cards, digits;
  cards.frames = CARD_FRAME_COUNT;
  digits.frames = 10;
  const std::string assets = argv[2];
  if (!Load(argv[1], shot)) return Error(std::string("cannot read ") + argv[1]);
  if (!Load(assets + "/cards@55.png", cards.picture) ||
      !Load(assets + "/digits@10.png", digits.picture))
    return Error("cannot read the pictures in " + assets);
  if (shot.width != scene::kWidth || shot.height != scene::kHeight)
    return Error("the picture is " + std::to_string(shot.width) + "x" +
                 std::to_string(shot.height));

  CExpected expected(scene::kWidth, scene::kHeight, scene::kFelt);
  const Box surface = {0, 0, scene::kWidth, scene::kHeight};
  for (int i = 0; i < scene::kCardCount; ++i) {
    int frame = CardFrame(scene::kCards[i]);
    int x = scene::kHandX + i * scene::kSpacing, y = scene::kHandY + scene::kRaise;
    expected.Paint(cards, frame, x, y, surface);
    // A covered card keeps only `kSpacing` columns in view.
    int inView = i + 1 < scene::kCardCount ? scene::kSpacing : cards.FrameWidth();
    for (int other = 0; other < CARD_FRAME_COUNT; ++other) {
      if (other != frame && !TellApart(cards, frame, other, inView))
        Error("card " + std::to_string(i + 1) + " could pass for frame " + std::to_string(other));
    }
  }
  const Box counter = {scene::kCounterX, scene::kCounterY, scene::kCounterX + scene::kCounterWidth,
                       scene::kCounterY + scene::kCounterHeight};
  for (int i = 0; i < scene::kDigitCount; ++i) {
    int digit = DigitAt(scene::kValue, i);
    int x = scene::kCounterX + i * (digits.FrameWidth() + scene::kDigitSpacing);
    expected.Paint(digits, digit, x, scene::kCounterY, counter);
    for (int other = 0; other < 10; ++other) {
      if (other != digit && !TellApart(digits, digit, other, digits.FrameWidth()))
        Error("digit " + std::to_string(digit) + " could pass for " + std::to_string(other));
    }
  }

  int compared = 0, wrong = 0;
  for (int y = 0; y < scene::kHeight; ++y) {
    for (int x = 0; x < scene::kWidth; ++x) {
      if (!expected.Known(x, y)) continue;
      ++compared;
      if (shot.At(x, y) == expected.At(x, y)) continue;
      if (++wrong <= 10) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %08X, not %08X", x, y, shot.At(x, y),
                      expected.At(x, y));
        Error(text);
      }
    }
  }
  if (wrong > 10) Error(std::to_string(wrong) + " pixels differ in all");
  // Blends are only the cards' rounded corners and the digits' edges.
  if (compared < scene::kWidth * scene::kHeight * 9 / 10)
    Error("only " + std::to_string(compared) + " pixels are decided by the scene");
  if (g_nErrors != 0) return 1;
  std::printf("check_picture: %d of %d pixels as painted; %d cards and %d digits told apart\n",
              compared, scene::kWidth * scene::kHeight, scene::kCardCount, scene::kDigitCount);
  return 0;
}
