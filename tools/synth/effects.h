#pragma once
// The song's shared send effects: a ping-pong echo and a small reverb. Each
// takes the mono sum sent to it and adds its stereo output to the mix.
#include <cstddef>
#include <vector>

#include "audio.h"

namespace synth {

// Echoes alternate left and right every `delayFrames`, each `feedback` times
// the one before and a little darker.
void addPingPongEcho(Audio& mix, const std::vector<float>& send, size_t delayFrames, double feedback);

// A Schroeder-style room: `size` 0..1 sets how long it rings, `damping` 0..1
// how fast the highs die away.
void addReverb(Audio& mix, const std::vector<float>& send, double size, double damping);

// The same room on one channel, `mix` times the wet sound added to `out`
// (which is also what goes in): the tail a shot leaves in a room.
void addMonoReverb(std::vector<float>& out, double size, double damping, double mix);

// Seconds the room of this size takes to fall 60 dB.
double reverbSeconds(double size);

}  // namespace synth
