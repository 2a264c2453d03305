// A reference host surface destroyed at the end of its scope.
#pragma once

#include <memory>

#include "refhost/render_surface.h"

namespace zelvo_test {

struct SurfaceDeleter {
  void operator()(IRefHostSurface* surface) const {
    if (surface != nullptr) surface->Destroy();
  }
};
typedef std::unique_ptr<IRefHostSurface, SurfaceDeleter> SurfacePtr;

}  // namespace zelvo_test
