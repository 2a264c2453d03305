// A scene that zelvo_scene_profile draws frame after frame.
#pragma once

class CProfiledScene {
 public:
  virtual ~CProfiledScene() = default;
  // What changes in frame `index` before it is painted.
  virtual void Update(int index) = 0;
  // The host's repaint of the frame; the host drawing requests it made.
  virtual int Repaint() = 0;

  int Frame(int index) {
    Update(index);
    return Repaint();
  }
};
