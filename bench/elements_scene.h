// The four elements as the demo's first scene leaves them (two card hands, a
// digit counter, two number displays and a cell grid), drawn straight onto a
// surface by the host, the same picture every frame.
#pragma once

#include "bench_session.h"
#include "profiled_scene.h"
#include "scene.h"

class CElementsScene : public CProfiledScene {
 public:
  CElementsScene();
  void Update(int index) override;
  int Repaint() override;

 private:
  CDemoScene m_scene;
  IRefHostSurface* m_surface = nullptr;
};
