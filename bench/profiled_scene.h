// A scene that zelvo_scene_profile draws frame after frame.
#pragma once

class CProfiledScene {
 public:
  virtual ~CProfiledScene() = default;
  // Frame `index`: whatever changes in it, then the host's repaint; the host
  // drawing requests the repaint made.
  virtual int Frame(int index) = 0;
};
