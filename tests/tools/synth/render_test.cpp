// Effects: the same recipe gives the same bytes, lengths come out exact, and
// the level stages never let a sample clip.
#include "render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "envelope.h"
#include "sfx.h"
#include "wav.h"

namespace {

// A recipe that goes through every stage: noise, pitch slides, FM, unison,
// filter sweep, drive, crush, repeats, echo and the limiter.
constexpr const char* kEverything = R"(
seed 42
boost 6
echo 0.05 0.4 0.5
layer noise
  env attack 0.001 decay 0.05 sustain 0.2 hold 0.02 release 0.05
  filter bandpass 4000 -> 500 0.1 q 2
layer saw
  pitch A3 -> 110 0.1
  unison 3 20
  fm 2 4 -> 0.5 0.1
  drive 3
  crush 6 11025
  repeat 3 0.04 step 5 fade -3
  env attack 0.002 decay 0.03 sustain 0.5 release 0.02
)";

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::vector<uint8_t> wavOf(const char* text) { return synth::encodeWav(synth::renderRecipe("t.sfx", text)); }

double peakOf(const synth::Audio& audio) {
  double peak = 0;
  for (const auto& ch : audio.channels) {
    for (float x : ch) peak = std::max(peak, double(std::fabs(x)));
  }
  return peak;
}

TEST(SfxRender, SameRecipeSameBytes) {
  std::vector<uint8_t> first = wavOf(kEverything);
  EXPECT_EQ(first, wavOf(kEverything));
  // Pinned so a change to any stage shows up; update it only when the change
  // to every rendered sound is intended.
  EXPECT_EQ(fnv1a(first), 8611393982419133674ull) << "the rendered bytes changed";
}

TEST(SfxRender, SeedChangesTheNoise) {
  std::string other = kEverything;
  other.replace(other.find("seed 42"), 7, "seed 43");
  EXPECT_NE(wavOf(kEverything), wavOf(other.c_str()));
}

TEST(SfxRender, ARoomLeavesATailAfterTheDrySoundEnds) {
  // A 20 ms click: dry, it ends there; in a room it rings on for hundreds of
  // milliseconds and the clip grows to hold the tail.
  const char* dry = "layer noise\n  env attack 0 decay 0.02 sustain 0 release 0.001\n";
  synth::Audio plain = synth::renderRecipe("t.sfx", dry);
  synth::Audio room = synth::renderRecipe("t.sfx", "room 0.3 0.5 1\n" + std::string(dry));
  EXPECT_LT(plain.frames(), 44100u / 20);
  ASSERT_GT(room.frames(), 44100u / 2);
  auto level = [&](size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(room.channels[0][i]) * room.channels[0][i];
    return std::sqrt(sum / double(to - from));
  };
  double early = level(2205, 4410), late = level(8820, 13230);  // 50-100 ms and 200-300 ms
  EXPECT_GT(early, 1e-3) << "no room tail";
  EXPECT_GT(late, 1e-4) << "the tail dies too soon";
  EXPECT_LT(late, early) << "the tail must die away";
}

TEST(SfxRender, LengthGivesTheSampleCount) {
  EXPECT_EQ(synth::renderRecipe("t.sfx", "length 0.5\nlayer noise\n").frames(), 22050u);
  // Without a length the clip lasts until the last layer is silent:
  // start + attack + decay + hold + release, repeats included.
  const char* open = "layer noise\n  start 0.1\n  env attack 0.1 decay 0.2 hold 0.3 release 0.4\n  repeat 2 0.25\n";
  EXPECT_EQ(synth::renderRecipe("t.sfx", open).frames(), 59535u);  // 0.1 + 0.25 + 0.6 + 0.4 s
}

TEST(SfxRender, PitchIsInHertzAndNoteNames) {
  // 441 Hz for one second crosses zero upwards 441 times.
  for (const char* pitch : {"441", "A4"}) {
    std::string text = std::string("length 1\nlayer sine\n  pitch ") + pitch + "\n  env attack 0 hold 2\n";
    synth::Audio audio = synth::renderRecipe("t.sfx", text);
    const auto& s = audio.channels[0];
    int rising = 0;
    for (size_t i = 1; i < s.size(); ++i) rising += s[i - 1] < 0 && s[i] >= 0;
    EXPECT_NEAR(rising, std::string(pitch) == "A4" ? 440 : 441, 1) << pitch;
  }
}

TEST(SfxRender, PeakSitsAtTheCeilingAndBoostNeverClips) {
  for (const char* boost : {"0", "12", "24"}) {
    std::string text =
        std::string("peak -3\nboost ") + boost + "\nlayer square\n  pitch 60\n  drive 10\n  env hold 0.3\n";
    synth::Audio audio = synth::renderRecipe("t.sfx", text);
    EXPECT_LE(peakOf(audio), std::pow(10.0, -3.0 / 20.0) + 1e-6) << boost;
    EXPECT_GT(peakOf(audio), std::pow(10.0, -3.1 / 20.0)) << boost;
  }
}

TEST(SfxRender, LoopSeamIsSmooth) {
  const char* hum = "length 0.5\nloop 0.05\nlayer saw\n  pitch 97\n  filter lowpass 400\n  env attack 0.01 hold 2\n";
  synth::Audio audio = synth::renderRecipe("t.sfx", hum);
  const auto& s = audio.channels[0];
  ASSERT_EQ(s.size(), 22050u);
  double largestStep = 0;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, double(std::fabs(s[i] - s[i - 1])));
  EXPECT_LE(std::fabs(s.front() - s.back()), largestStep * 1.5);
}

TEST(Envelope, ReleasesFromWhereverTheKeyLetGo) {
  synth::Envelope env{0.1, 0.1, 0.5, 0, 0.2};
  EXPECT_DOUBLE_EQ(env.level(0.05, 1), 0.5);  // half way up the attack
  EXPECT_DOUBLE_EQ(env.level(0.1, 1), 1.0);
  EXPECT_DOUBLE_EQ(env.level(0.5, 1), 0.5);   // sustaining
  EXPECT_DOUBLE_EQ(env.level(1.25, 1), 0.0);  // released
  // Let go half way up the attack: the release starts at 0.5, not at the sustain.
  EXPECT_DOUBLE_EQ(env.level(0.05, 0.05), 0.5);
  EXPECT_LT(env.level(0.1, 0.05), 0.5);
  EXPECT_DOUBLE_EQ(env.level(0.25, 0.05), 0.0);
}

TEST(Wav, HeaderDescribesTheSamples) {
  synth::Audio audio;
  audio.channels = {{0.0f, 1.0f, -1.0f}, {0.5f, 0.0f, 2.0f}};
  std::vector<uint8_t> wav = synth::encodeWav(audio);
  ASSERT_EQ(wav.size(), 44u + 12u);
  auto u16 = [&](size_t at) { return unsigned(wav[at] | wav[at + 1] << 8); };
  auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(u32(4), 48u);
  EXPECT_EQ(u16(22), 2u);      // channels
  EXPECT_EQ(u32(24), 44100u);  // rate
  EXPECT_EQ(u16(34), 16u);     // bits
  EXPECT_EQ(u32(40), 12u);     // data bytes
  EXPECT_EQ(int16_t(u16(44)), 0);
  EXPECT_EQ(int16_t(u16(46)), 16384);  // interleaved: left, right, left...
  EXPECT_EQ(int16_t(u16(48)), 32767);
  EXPECT_EQ(int16_t(u16(54)), 32767);  // out of range clamps instead of wrapping
}

}  // namespace
