// Every sound the game plays has a recipe, and every recipe renders into a
// clip that is loud enough, never clips, carries no DC offset and has a
// sensible length.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

#include "render.h"

namespace fs = std::filesystem;

namespace {

// Built from the source folder given at compile time, so the tests find the recipes whatever the
// working directory. Effects sit in its sfx folder and songs in its music folder.
const fs::path kSounds = fs::path(GRUBBLES_SOURCE_DIR) / "assets" / "sounds";

// Each weapon's clips, as docs/ART.md lists them for the weapon catalogue.
// Melee weapons swing instead of shooting and never reload or run dry.
struct WeaponClips {
  // Used only in failure messages.
  const char* weapon;
  const char* shot;
  // A weapon with no name here counts as melee, which exempts it from the checks on its empty
  // click and reload end.
  const char* reloadStart;
  const char* reloadEnd;
  // Weapons with no name here are left out of the test that renders shots and empty clicks.
  const char* empty;
};
// Reload clips may be shared, as the Pistol and the Uzi do, but each shot and each empty click
// must belong to one weapon. A new row also needs the count in EveryWeaponSoundsLikeItself raised.
const WeaponClips kWeaponClips[] = {
    {"Pistol", "gunShot", "handgunReloadStart", "handgunReloadEnd", "pistolEmpty"},
    {"Uzi", "uziShot", "handgunReloadStart", "handgunReloadEnd", "uziEmpty"},
    {"Rifle", "rifleShot", "rifleReloadStart", "rifleReloadEnd", "rifleEmpty"},
    {"Machine Gun", "machineGunShot", "rifleReloadStart", "rifleReloadEnd", "machineGunEmpty"},
    {"Shotgun", "shotgunShot", "shotgunReloadStart", "shotgunReloadEnd", "shotgunEmpty"},
    {"Laser Gun", "laserShot", "laserReloadStart", "laserReloadEnd", "laserGunEmpty"},
    {"Bow", "bowShot", "bowReloadStart", "bowReloadEnd", "bowEmpty"},
    {"Bazooka", "bazookaShot", "launcherReloadStart", "launcherReloadEnd", "bazookaEmpty"},
    {"Revolver", "revolverShot", "revolverReloadStart", "revolverReloadEnd", "revolverEmpty"},
    {"Burst Gun", "burstGunShot", "handgunReloadStart", "handgunReloadEnd", "burstGunEmpty"},
    {"50. Cal", "cal50Shot", "rifleReloadStart", "rifleReloadEnd", "cal50Empty"},
    {"Light Machine Gun", "lightMachineGunShot", "rifleReloadStart", "rifleReloadEnd", "lightMachineGunEmpty"},
    {"Sawed Off", "sawedOffShot", "shotgunReloadStart", "shotgunReloadEnd", "sawedOffEmpty"},
    {"Katana", "swing1Sound", "", "", ""},
    {"Baseball Bat", "batSwing", "", "", ""},
    {"Grenade Launcher", "grenadeLauncherShot", "launcherReloadStart", "launcherReloadEnd", "grenadeLauncherEmpty"},
    {"Flamethrower", "flamethrowerShot", "flamethrowerReloadStart", "flamethrowerReloadEnd", "flamethrowerEmpty"},
};

// The other clip names the game's content refers to.
const char* const kGameClips[] = {
    "sndEquipWeapon", "swing1Sound",     "swing2Sound", "swing3Sound",     "batSwing",  "flameLoop",
    "arrowHit",       "explosion",       "propBreak",   "hitSound",        "groan1",    "groan2",
    "groan3",         "groan4",          "sndBite",     "sndGrowl",        "sndWakeUp", "sndDead",
    "sndCollide",     "takeDamageSound", "buzzSound",   "sndBuySound",     "sndPickUp", "sndItemPickUp",
    "sndLevelUp",     "doorOpenSound",   "boxOpen",     "boxClose",        "sndDrop",   "sndBreak",
    "sndBeep",        "click",           "sndPowerOn",  "generatorHum",    "trapPlace", "mineTick",
    "turretShot",     "powerUpPickUp",   "sndOpenMenu", "sndCloseMenu",    "elevator",  "teleporter",
    "stairsSteps",    "robotBoot",       "laserCharge", "footstep1",       "footstep2", "footstep3",
    "footstep4",      "newRound",        "achievement", "randomBoxSwitch", "sndStart",  "sndOpen",
    "sndDone",        "sndOpenSkuff"};
// This list only proves that the songs exist. The rendering test walks the folder instead, so a
// song missing from here is still rendered and measured.
const char* const kGameTracks[] = {"music_menu",  "music_house",  "music_lab",
                                   "music_plane", "music_casino", "music_boss"};
// Tracks whose quiet opening plays once: a loop goes back past it.
const std::set<std::string> kTracksWithIntro = {"music_menu", "music_lab", "music_plane"};

// Names without extension of the files directly in `dir`; subfolders are not searched. `extension`
// includes the dot. The set makes the order alphabetical whatever order the file system gives.
std::set<std::string> stems(const fs::path& dir, const char* extension) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() == extension) names.insert(entry.path().stem().string());
  }
  return names;
}

// Renders a recipe in memory without writing a WAV. The full path goes along as the name, so an
// error in a recipe points at the real file.
synth::Audio render(const fs::path& recipe) {
  std::ifstream in(recipe);
  std::stringstream text;
  text << in.rdbuf();
  return synth::renderRecipe(recipe.string(), text.str());
}

// Loudness figures for a whole clip, in decibels relative to full scale: 0 dB is a sample of 1,
// and half of that is about -6 dB. The -200 defaults act as a floor for silent clips.
struct Levels {
  double seconds = 0;
  double peakDb = -200;
  double rmsDb = -200;
  double dc = 0;  // largest mean of a channel, full scale = 1
};

// Measures each channel on its own and keeps the highest figure, so a loud left side is not
// averaged away by a quiet right one.
Levels measure(const synth::Audio& audio) {
  Levels m;
  m.seconds = audio.frames() / 44100.0;
  for (const auto& ch : audio.channels) {
    double peak = 0, sum = 0, squares = 0;
    for (float x : ch) {
      peak = std::max(peak, double(std::fabs(x)));
      sum += x;
      squares += double(x) * x;
    }
    // The tiny addend keeps the logarithm finite for silence: a peak of 0 gives -240 dB, which the
    // -200 floor then replaces.
    m.peakDb = std::max(m.peakDb, 20 * std::log10(peak + 1e-12));
    // A mean square is already a power, hence the factor 10 instead of 20. The addend is the
    // square of the one used for the peak, so silence again comes out at -240 dB.
    m.rmsDb = std::max(m.rmsDb, 10 * std::log10(squares / ch.size() + 1e-24));
    // The absolute value makes an offset below zero count as much as one above.
    m.dc = std::max(m.dc, std::fabs(sum / ch.size()));
  }
  return m;
}

// Checks one direction only: names the game uses must have a recipe, while additional recipes in
// the folders are allowed.
TEST(SoundAssets, EveryGameClipAndTrackHasARecipe) {
  std::set<std::string> effects = stems(kSounds / "sfx", ".sfx");
  for (const char* clip : kGameClips) EXPECT_TRUE(effects.count(clip)) << "missing sfx/" << clip << ".sfx";
  for (const WeaponClips& w : kWeaponClips)
    for (const char* clip : {w.shot, w.reloadStart, w.reloadEnd, w.empty}) {
      // Melee rows leave some names blank, and those need no recipe.
      if (*clip) {
        EXPECT_TRUE(effects.count(clip)) << w.weapon << ": missing sfx/" << clip << ".sfx";
      }
    }
  std::set<std::string> songs = stems(kSounds / "music", ".song");
  for (const char* track : kGameTracks) EXPECT_TRUE(songs.count(track)) << "missing music/" << track << ".song";
}

TEST(SoundAssets, EveryWeaponSoundsLikeItself) {
  // Catches a weapon added to or dropped from the table without a matching change here.
  ASSERT_EQ(std::size(kWeaponClips), 17u);
  std::set<std::string> shots, empties;
  for (const WeaponClips& w : kWeaponClips) {
    // `insert` reports false for a name already in the set, so the second weapon using a clip is
    // the one named. Melee swings take part too, because this runs before the melee check.
    EXPECT_TRUE(shots.insert(w.shot).second) << w.weapon << " shares its shot " << w.shot;
    bool melee = !*w.reloadStart;
    if (melee) continue;
    EXPECT_TRUE(empties.insert(w.empty).second) << w.weapon << " shares its empty click " << w.empty;
    EXPECT_TRUE(*w.reloadEnd) << w.weapon << " reloads without an end";
  }
}

TEST(SoundAssets, ShotsRingOnAndEmptiesStayDry) {
  // A shot is a crack with body and a room tail of a few hundred
  // milliseconds; an empty gun is one short dry click.
  for (const WeaponClips& w : kWeaponClips) {
    // Skips melee weapons, whose swings need no tail.
    if (!*w.empty) continue;
    SCOPED_TRACE(w.weapon);
    synth::Audio shot = render(kSounds / "sfx" / (std::string(w.shot) + ".sfx"));
    EXPECT_GE(shot.frames() / 44100.0, 0.4) << w.shot << " stops short";
    double tail = 0;
    for (size_t i = 44100 * 3 / 10; i < 44100 * 4 / 10; ++i) tail += double(shot.channels[0][i]) * shot.channels[0][i];
    EXPECT_GT(10 * std::log10(tail / 4410 + 1e-24), -60.0) << w.shot << " has no tail at 300 ms";
    synth::Audio empty = render(kSounds / "sfx" / (std::string(w.empty) + ".sfx"));
    // At 44100 frames a second, 0.2 s allows 8820 frames.
    EXPECT_LE(empty.frames() / 44100.0, 0.2) << w.empty << " is not a click";
  }
}

// Walks the folder instead of the tables above, so a new effect is held to these limits as soon as
// its file is there.
TEST(SoundAssets, EffectsRenderCleanMonoClips) {
  for (const std::string& name : stems(kSounds / "sfx", ".sfx")) {
    SCOPED_TRACE(name);
    synth::Audio audio = render(kSounds / "sfx" / (name + ".sfx"));
    // Stops at the first effect that is not mono.
    ASSERT_EQ(audio.channels.size(), 1u);
    Levels m = measure(audio);
    EXPECT_GE(m.seconds, 0.01);
    EXPECT_LE(m.seconds, 4.0);
    EXPECT_LE(m.peakDb, -0.99);
    EXPECT_GE(m.peakDb, -24.0);
    // Compares average level with the clip's own peak, so quiet effects are not punished: a peak
    // of -6 dB needs an average of at least -42 dB.
    EXPECT_GE(m.rmsDb, m.peakDb - 36.0) << "mostly silence";
    EXPECT_LE(m.dc, 0.01);
  }
}

// Renders all songs at once and then checks them one by one. Songs therefore must not depend on
// shared state that changes while rendering.
TEST(SoundAssets, TracksRenderLoopableStereo) {
  std::vector<std::string> names;
  std::vector<std::future<synth::Audio>> renders;
  for (const std::string& name : stems(kSounds / "music", ".song")) {
    // `names` and `renders` grow together, so the same index means the same song in both.
    names.push_back(name);
    // The path is copied into the task, so the temporary built here may go away while the render
    // is still running.
    renders.push_back(std::async(std::launch::async, render, kSounds / "music" / (name + ".song")));
  }
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    // Waits for this song if it is not finished, and rethrows here an error its render raised on
    // the other thread.
    synth::Audio audio = renders[i].get();
    ASSERT_EQ(audio.channels.size(), 2u);
    Levels m = measure(audio);
    EXPECT_GE(m.seconds, 40.0);
    EXPECT_LE(m.seconds, 90.0);
    EXPECT_LE(m.peakDb, -0.99);
    EXPECT_GE(m.rmsDb, -22.0) << "too quiet";
    EXPECT_LE(m.dc, 0.002);
    // `loopStart` counts frames: 88200 is 2 s.
    double loopStart = audio.loopStart / 44100.0;
    if (kTracksWithIntro.count(names[i])) {
      EXPECT_GE(loopStart, 2.0) << "the intro is missing";
      EXPECT_LE(loopStart, 12.0) << "the intro is too long";
      // The part that repeats must be long enough by itself, so a track with a 12 s intro has to
      // last at least 52 s.
      EXPECT_GE(m.seconds - loopStart, 40.0) << "the loop region is short";
    } else {
      EXPECT_EQ(audio.loopStart, 0u) << "only the tracks with a quiet opening skip it when they loop";
    }
  }
}

}  // namespace
