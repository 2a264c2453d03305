// The reference host's layer (component 334): its properties and what they
// change, its size, and what it paints: a fill under a picture, at its alpha,
// within its size and the clip, only while visible.
#include "components/host_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "components/host_surface.h"
#include "components/property_set.h"
#include "refhost/host_properties.h"
#include "refhost_test_util.h"
#include "slot_of.h"
#include "zelvo/component_ids.h"

namespace zelvo_test {
namespace {

// Drives a layer directly, without the factory: properties go in as a set, the size is given
// separately, and the result is read from the layer's getters, the surface's pixels or its list of
// draw operations. Apply carries a set to the layer, and Ready builds on it to give a layer with
// both a fill and a picture. What DrawClipped answers is checked along with the pixels, since it
// tells whether something was painted. A surface keeps its pixels and operations between draws, so
// tests that draw twice reset what they check next.
typedef std::unique_ptr<CHostLayer, ReleaseDeleter<CHostLayer>> LayerPtr;
typedef std::unique_ptr<CHostPropertySet, ReleaseDeleter<CHostPropertySet>> SetPtr;

// Has to match the colour Ready gives the layer, or Picture finds no letter for the fill.
constexpr Rgba kGrey{128, 128, 128, 255};

class LayerTest : public ::testing::Test {
 protected:
  // A 2 x 1 picture of two frames: red, then green.
  std::string TwoFrames() {
    WritePng(m_folder, "pair@2.png", 2, 1, {kRed, kGreen});
    return m_folder.PathOf("pair@2.png");
  }
  // A 2 x 2 blue picture.
  std::string Blue() {
    WritePng(m_folder, "blue.png", 2, 2, {kBlue, kBlue, kBlue, kBlue});
    return m_folder.PathOf("blue.png");
  }
  // The callback is a plain function pointer, which a lambda converts to only if it captures
  // nothing; that is why the path is passed through as an argument. The answer is the layer's own,
  // and the set is given up on return.
  int Apply(CHostLayer* layer, void (*fill)(IPropertySet*, const std::string&),
            const std::string& path = "") {
    SetPtr set(new CHostPropertySet);
    fill(set.get(), path);
    return layer->ApplyProperties(set.get());
  }
  // A 4 x 3 layer filling grey, showing the blue picture.
  LayerPtr Ready() {
    LayerPtr layer(new CHostLayer);
    Apply(
        layer.get(),
        [](IPropertySet* s, const std::string& path) {
          s->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1);
          s->SetUInt(REFHOST_PID_LAYER_COLOR, RefHostColour(128, 128, 128));
          s->SetString(REFHOST_PID_LAYER_IMAGE, path.c_str());
        },
        Blue());
    layer->SetSize(4, 3);
    return layer;
  }

  TestFolder m_folder;
};

TEST_F(LayerTest, SlotsFollowIVisualElement) {
  // The numbers are the methods' places among the interface's virtual methods. One added before or
  // between them would shift those that follow, and callers built against the old order would
  // reach the wrong method.
  EXPECT_SLOT(ILayer, SetHostValue, 16);
  EXPECT_SLOT(ILayer, ReservedLayer17, 17);
  EXPECT_SLOT(ILayer, ApplyProperties, 18);
  EXPECT_SLOT(ILayer, SetSize, 19);
  LayerPtr layer(new CHostLayer);
  EXPECT_EQ(layer->GetComponentID(), ID_LAYER);
}

TEST_F(LayerTest, ApplyPropertiesAnswersWhetherWhatItShowsChanged) {
  LayerPtr layer(new CHostLayer);
  std::string path = TwoFrames();
  // One step in the life of a single layer: the properties it applies, and what ApplyProperties
  // must answer.
  struct Case {
    const char* name;
    void (*fill)(IPropertySet*, const std::string&);
    int changed;
  } cases[] = {
      {"nothing of the layer's",
       [](IPropertySet* s, const std::string&) { s->SetInt(0x100001, 4); }, 0},
      {"a picture",
       [](IPropertySet* s, const std::string& p) {
         s->SetString(REFHOST_PID_LAYER_IMAGE, p.c_str());
       },
       1},
      {"the same picture",
       [](IPropertySet* s, const std::string& p) {
         s->SetString(REFHOST_PID_LAYER_IMAGE, p.c_str());
       },
       0},
      {"frame 1",
       [](IPropertySet* s, const std::string&) { s->SetInt(REFHOST_PID_LAYER_FRAME, 1); }, 1},
      {"frame 1 again",
       [](IPropertySet* s, const std::string&) { s->SetInt(REFHOST_PID_LAYER_FRAME, 1); }, 0},
      {"the frame as unsigned",
       [](IPropertySet* s, const std::string&) { s->SetUInt(REFHOST_PID_LAYER_FRAME, 0); }, 0},
      {"fill mode",
       [](IPropertySet* s, const std::string&) { s->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1); }, 1},
      {"colour",
       [](IPropertySet* s, const std::string&) { s->SetUInt(REFHOST_PID_LAYER_COLOR, 0xff); }, 1},
      {"colour as int",
       [](IPropertySet* s, const std::string&) { s->SetInt(REFHOST_PID_LAYER_COLOR, 3); }, 0},
      {"no picture",
       [](IPropertySet* s, const std::string&) { s->SetString(REFHOST_PID_LAYER_IMAGE, ""); }, 1},
  };
  // The steps run in order on one layer, and their answers depend on it: the same picture answers
  // 0 only because the step before has set it.
  for (const Case& c : cases) EXPECT_EQ(Apply(layer.get(), c.fill, path), c.changed) << c.name;
  // Still 1 although a later step offered 0 as unsigned: a value of the wrong type is passed over.
  // In the same way the colour stays 0xff after the int 3.
  EXPECT_EQ(layer->GetFrame(), 1);
  EXPECT_EQ(layer->GetFillMode(), 1);
  EXPECT_EQ(layer->GetColour(), 0xffu);
  // The last step took the picture away, and its frames with it.
  EXPECT_EQ(layer->GetFrameCount(), 0);
  EXPECT_EQ(layer->ApplyProperties(nullptr), 0);
}

TEST_F(LayerTest, APictureThatFailsToLoadLeavesNone) {
  LayerPtr layer(new CHostLayer);
  Apply(
      layer.get(),
      [](IPropertySet* s, const std::string& p) {
        s->SetString(REFHOST_PID_LAYER_IMAGE, p.c_str());
      },
      TwoFrames());
  EXPECT_EQ(layer->GetFrameCount(), 2);
  // A failed load answers 1, because losing the two frames shown before is a change.
  EXPECT_EQ(Apply(
                layer.get(),
                [](IPropertySet* s, const std::string& p) {
                  s->SetString(REFHOST_PID_LAYER_IMAGE, p.c_str());
                },
                m_folder.PathOf("missing.png")),
            1);
  EXPECT_EQ(layer->GetFrameCount(), 0);
  layer->SetSize(2, 1);
  SurfacePtr surface = NewSurface(2, 1, kWhite);
  // No fill mode was set on this layer, so without its picture there is nothing left to paint.
  EXPECT_EQ(layer->DrawClipped(surface.get(), 0, 0, nullptr), 0);
  EXPECT_EQ(surface->GetOpCount(), 0);
}

TEST_F(LayerTest, PaintsTheFillUnderThePictureWithinItsSize) {
  LayerPtr layer = Ready();
  SurfacePtr surface = NewSurface(6, 4, kWhite);
  EXPECT_EQ(layer->DrawClipped(surface.get(), 1, 0, nullptr), 1);
  Legend legend{{kWhite, '.'}, {kGrey, 'g'}, {kBlue, 'b'}};
  EXPECT_EQ(Picture(surface.get(), legend),
            ".bbgg.\n"
            ".bbgg.\n"
            ".gggg.\n"
            "......\n");
  layer->SetSize(1, 1);
  // Wipes the first drawing, which would otherwise still show around the smaller layer.
  surface->Fill(ToPixel(kWhite));
  layer->DrawClipped(surface.get(), 0, 0, nullptr);
  EXPECT_EQ(Picture(surface.get(), legend),
            "b.....\n"
            "......\n"
            "......\n"
            "......\n")
      << "the picture is cut at the layer's size";
}

TEST_F(LayerTest, PaintsOnlyWithinTheClip) {
  LayerPtr layer = Ready();
  SurfacePtr surface = NewSurface(6, 4, kWhite);
  const RECT clip{2, 1, 4, 3};
  EXPECT_EQ(layer->DrawClipped(surface.get(), 1, 0, &clip), 1);
  // The layer covers {1, 0, 5, 3} and its picture {1, 0, 3, 2}, so within the clip only the pixel
  // (2, 1) is blue and the other three are fill.
  EXPECT_EQ(Picture(surface.get(), {{kWhite, '.'}, {kGrey, 'g'}, {kBlue, 'b'}}),
            "......\n"
            "..bg..\n"
            "..gg..\n"
            "......\n");
  // Begins exactly where the layer ends, at x = 5 and y = 3. Right and bottom edges are exclusive,
  // so the two share no pixel.
  const RECT away{5, 3, 6, 4};
  surface->ClearOps();
  EXPECT_EQ(layer->DrawClipped(surface.get(), 1, 0, &away), 0);
  EXPECT_EQ(surface->GetOpCount(), 0);
}

TEST_F(LayerTest, PaintsAtItsAlphaAndNotAtAllWhenHidden) {
  LayerPtr layer = Ready();
  layer->SetAlpha(51);
  SurfacePtr surface = NewSurface(4, 3, kWhite);
  layer->DrawClipped(surface.get(), 0, 0, nullptr);
  std::vector<RefHostDrawOp> ops = Ops(surface.get());
  // The alpha goes with both operations separately, so under the picture the surface is blended
  // twice.
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, REFHOST_OP_FILL);
  EXPECT_EQ(ops[0].alpha, 51);
  EXPECT_EQ(ops[1].kind, REFHOST_OP_IMAGE);
  EXPECT_EQ(ops[1].alpha, 51);
  // Grey over white at 51 / 255, then blue over that at 51 / 255.
  EXPECT_EQ(PixelAt(surface.get(), 3, 2), (Rgba{230, 230, 230, 255}));
  // 51 / 255 is 0.2. Grey over white gives 255 * 0.8 + 128 * 0.2 = 229.6, so 230; blue over that
  // gives 230 * 0.8 = 184 for red and green, and 184 + 255 * 0.2 = 235 for blue.
  EXPECT_EQ(PixelAt(surface.get(), 0, 0), (Rgba{184, 184, 235, 255}));
  // The layer's own flag and its parent's each hide it alone. The unary plus turns both lambdas
  // into function pointers, as a braced list needs elements of one type.
  for (void (*hide)(CHostLayer*) :
       {+[](CHostLayer* l) { l->SetVisible(0); }, +[](CHostLayer* l) { l->SetParentVisible(0); }}) {
    LayerPtr hidden = Ready();
    hide(hidden.get());
    surface->ClearOps();
    EXPECT_EQ(hidden->DrawClipped(surface.get(), 0, 0, nullptr), 0);
    EXPECT_EQ(surface->GetOpCount(), 0);
  }
}

TEST_F(LayerTest, AFrameOutsideThePictureShowsOnlyTheFill) {
  LayerPtr layer(new CHostLayer);
  Apply(
      layer.get(),
      [](IPropertySet* s, const std::string& p) {
        s->SetString(REFHOST_PID_LAYER_IMAGE, p.c_str());
        s->SetInt(REFHOST_PID_LAYER_FRAME, 1);
      },
      TwoFrames());
  layer->SetSize(1, 1);
  SurfacePtr surface = NewSurface(1, 1, kWhite);
  layer->DrawClipped(surface.get(), 0, 0, nullptr);
  EXPECT_EQ(PixelAt(surface.get(), 0, 0), kGreen) << "frame 1 of the strip";
  // The strip has frames 0 and 1, so these are the nearest values outside on both sides. This
  // layer has no fill, so nothing is painted and the answer is 0.
  for (int frame : {2, -1}) {
    SetPtr set(new CHostPropertySet);
    set->SetInt(REFHOST_PID_LAYER_FRAME, frame);
    layer->ApplyProperties(set.get());
    // Without this the green pixel of frame 1 would still be there.
    surface->Fill(ToPixel(kWhite));
    EXPECT_EQ(layer->DrawClipped(surface.get(), 0, 0, nullptr), 0) << frame;
    EXPECT_EQ(PixelAt(surface.get(), 0, 0), kWhite) << frame;
  }
}

TEST_F(LayerTest, DrawPaintsEachDirtyRectangleThatMeetsIt) {
  for (int count : {3, 16, 17, 40}) {
    SCOPED_TRACE(count);
    LayerPtr layer(new CHostLayer);
    Apply(layer.get(),
          [](IPropertySet* s, const std::string&) { s->SetInt(REFHOST_PID_LAYER_FILL_MODE, 1); });
    layer->SetSize(count, 1);
    SurfacePtr surface = NewSurface(count + 1, 2, kWhite);
    std::vector<RECT> rects;
    // One column more than the layer is wide, and two rows high where the layer has one. For a
    // count of 3 the rectangles start at 0 to 3; the one at 3 misses, and the last operation is
    // {2, 0, 3, 1}, cut to the layer's height.
    for (int i = 0; i <= count; ++i) rects.push_back(RECT{i, 0, i + 1, 2});
    surface->SetUpdateRects(rects.data(), static_cast<int>(rects.size()));
    // Draw takes no clip; it goes by the update rectangles set on the surface.
    EXPECT_EQ(layer->Draw(surface.get(), 0, 0), 1);
    std::vector<RefHostDrawOp> ops = Ops(surface.get());
    ASSERT_EQ(ops.size(), static_cast<size_t>(count)) << "the last rectangle misses the layer";
    EXPECT_EQ(ops.back().rect, (RECT{count - 1, 0, count, 1}));
  }
}

TEST_F(LayerTest, SizeIsWhatTheHolderGaveItAndAnnouncesTheVisibleRect) {
  LayerPtr layer(new CHostLayer);
  RecordingOwner owner;
  layer->SetOwner(&owner, nullptr);
  layer->SetSize(5, -2);
  EXPECT_EQ((std::vector<int>{layer->GetWidth(), layer->GetHeight()}), (std::vector<int>{5, 0}));
  layer->SetSize(5, 4);
  const RECT clip{1, 1, 3, 9};
  layer->SetClipRect(&clip);
  // The height of -2 counts as 0, which leaves nothing visible and is announced as an all-zero
  // rectangle. The last entry is the clip {1, 1, 3, 9} cut at the layer's bottom, 4.
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"rect {0, 0, 0, 0}", "rect {0, 0, 5, 4}",
                                                   "rect {1, 1, 3, 4}"}));
}

}  // namespace
}  // namespace zelvo_test
