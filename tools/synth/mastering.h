#pragma once
// The last steps every clip goes through: loop seams, DC removal, level and
// the peak limiter that guarantees nothing clips.
#include <cstddef>

#include "audio.h"

namespace synth {

// Lays everything past `endFrames` back over the loop region that starts at
// `loopStart`, as the sound would ring into its own next pass, and cuts the
// clip to `endFrames`.
void foldTail(Audio& audio, size_t loopStart, size_t endFrames);

// Cuts the clip to `loopFrames`, blending the `fadeFrames` after the end into
// the start, so a sustained sound loops without a click.
void crossfadeLoop(Audio& audio, size_t loopFrames, size_t fadeFrames);

// Removes DC, scales the clip so its loudest sample sits at `ceiling`
// (linear, < 1), then raises it by `boost` and limits the peaks back under
// the ceiling. All channels share one gain so the stereo image stays put.
void master(Audio& audio, double ceiling, double boost, bool circular);

// Fades the last `frames` frames to silence.
void fadeOut(Audio& audio, size_t frames);

}  // namespace synth
