// Properties that the reference host's own components read: what a layer
// (component 334) shows. A resource loader would hand these to a layer; a host
// program may also put them into a control's properties, which the control
// offers to its layer.
#pragma once

// string: host path of a PNG picture (frames side by side, "name@N.png" has N);
// an empty string takes the picture away.
constexpr int REFHOST_PID_LAYER_IMAGE = 0x200100;
// int: the frame shown, 0 first; one outside the picture's frames shows none.
constexpr int REFHOST_PID_LAYER_FRAME = 0x200101;
// int: 1 fills the layer with REFHOST_PID_LAYER_COLOR under the picture; 0 not.
constexpr int REFHOST_PID_LAYER_FILL_MODE = 0x200102;
// unsigned: the fill's COLORREF.
constexpr int REFHOST_PID_LAYER_COLOR = 0x200103;
