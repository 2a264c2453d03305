/*
 * Buffers frames of pixels and later encodes them into one looping, lossless WebP file. Add copies
 * each picture into m_frames; Write feeds those copies to a libwebp encoder in the order they were
 * added, assembles the result in memory and then puts it on disk. Write leaves the frames where
 * they are. Without ZELVO_DEMO_WEBP the same class compiles with a Write that just reports why it
 * fails.
 */
#include "animation_writer.h"

#include <cstdio>
#include <memory>

#if defined(ZELVO_DEMO_WEBP)
#include <webp/encode.h>
#include <webp/mux.h>
#endif

// Copies row by row and drops whatever lies between m_nWidth and stride, so a stored frame is
// tightly packed and Write can give its row length as m_nWidth * 4 bytes. The caller may reuse its
// buffer afterwards.
void CAnimationWriter::Add(const unsigned* pixels, int stride, int ms) {
  Frame frame{std::vector<unsigned>(static_cast<size_t>(m_nWidth) * m_nHeight), ms};
  for (int y = 0; y < m_nHeight; ++y)
    for (int x = 0; x < m_nWidth; ++x)
      frame.pixels[static_cast<size_t>(y) * m_nWidth + x] =
          pixels[static_cast<size_t>(y) * stride + x];
  m_frames.push_back(std::move(frame));
}

#if defined(ZELVO_DEMO_WEBP)

bool CAnimationWriter::Available() { return true; }

bool CAnimationWriter::Write(const std::string& path, std::string* why) const {
  if (m_frames.empty()) {
    *why = "no frames";
    return false;
  }
  WebPAnimEncoderOptions options;
  WebPConfig config;
  if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config)) {
    *why = "libwebp refuses its own defaults";
    return false;
  }
  // Play for ever: a person watches the spin again and again.
  options.anim_params.loop_count = 0;
  // Lossless: the demo's pictures are flat colours and sharp edges, which
  // lossy coding blurs across; the fastest effort keeps the demo quick.
  config.lossless = 1;
  config.method = 0;
  config.quality = 20;
  std::unique_ptr<WebPAnimEncoder, void (*)(WebPAnimEncoder*)> encoder(
      WebPAnimEncoderNew(m_nWidth, m_nHeight, &options), WebPAnimEncoderDelete);
  if (!encoder) {
    *why = "libwebp cannot make an encoder";
    return false;
  }
  // Start time of the current frame, not its length: frames of 40, 40 and 100 ms start at 0, 40
  // and 80, and the loop ends with 180.
  int timestamp = 0;
  for (const Frame& frame : m_frames) {
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) {
      *why = "libwebp cannot make a picture";
      return false;
    }
    picture.width = m_nWidth;
    picture.height = m_nHeight;
    // Set before the import, which fills the ARGB plane when this is on; lossless coding works
    // from that plane.
    picture.use_argb = 1;
    // The pixels lie in memory as R, G, B, A bytes.
    const bool imported =
        WebPPictureImportRGBA(&picture, reinterpret_cast<const uint8_t*>(frame.pixels.data()),
                              m_nWidth * 4) != 0;
    const bool added =
        imported && WebPAnimEncoderAdd(encoder.get(), &picture, timestamp, &config) != 0;
    // Freed before the result is looked at, so success and failure both release it.
    WebPPictureFree(&picture);
    if (!added) {
      *why = std::string("libwebp: ") + WebPAnimEncoderGetError(encoder.get());
      return false;
    }
    timestamp += frame.ms;
  }
  WebPData data;
  WebPDataInit(&data);
  // The null picture tells the encoder that no more frames follow, and its timestamp gives the
  // last frame its duration.
  if (!WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr) ||
      !WebPAnimEncoderAssemble(encoder.get(), &data)) {
    *why = std::string("libwebp: ") + WebPAnimEncoderGetError(encoder.get());
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file != nullptr && std::fwrite(data.bytes, 1, data.size, file) == data.size;
  // Buffered bytes may reach the disk only on closing, so a failed fclose counts as a failed
  // write.
  if (file != nullptr && std::fclose(file) != 0) written = false;
  WebPDataClear(&data);
  if (!written) {
    *why = "cannot write " + path;
    return false;
  }
  return true;
}

#else

bool CAnimationWriter::Available() { return false; }

bool CAnimationWriter::Write(const std::string&, std::string* why) const {
  *why = "this build has no libwebp";
  return false;
}

#endif
