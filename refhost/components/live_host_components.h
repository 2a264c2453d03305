// Counts the host components alive, by ID, so tests can prove that whatever the
// module obtained it also released.
#pragma once

void TrackHostComponent(int componentId, int delta);
// Alive now with this ID, or of every ID for -1.
int LiveHostComponents(int componentId);
