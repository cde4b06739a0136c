#pragma once
// A particle emitter: muzzle smoke, dust puffs, heal sparkles, confetti, fire.
// Particles leave the entity in a fan around its facing, slow down, fall with
// gravity, shrink or grow and fade (startColor tinted towards endColor), and are drawn
// one sprite (or one small square) each. A play cycle lasts `duration`; it
// starts with a burst of `burstCount` and emits `emissionRate` per second
// while it runs; a looping system starts a new cycle when one ends. Stopping
// lets the live particles finish; the system counts as playing until the last
// one dies. Its draws come from the presentation stream
// (eng::presentationRandom()): a seeded run repeats, and particles never
// shift a gameplay draw.
#include <string>
#include <vector>

#include "engine/components/draw_lookups.h"
#include "engine/components/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class ParticleSystem : public Component, public Drawable {
  GRUBBLES_COMPONENT_BODY(ParticleSystem)
  /// Sprite name of one particle; empty draws small squares.
  std::string sprite;
  /// Start playing whenever the component becomes active.
  bool playOnAwake = true;
  /// Start a new cycle when one ends, instead of stopping.
  bool looping = true;
  /// Seconds of one play cycle.
  float duration = 1;
  /// Seconds a particle lives: (min, max).
  Vec2 startLifetime{1, 1};
  /// Start speed, world units per second: (min, max).
  Vec2 startSpeed{1, 1};
  /// Start size (width of the sprite or square), world units: (min, max).
  Vec2 startSize{0.1f, 0.1f};
  /// Colour (and alpha) a particle is born with.
  Color startColor;
  /// Each particle's hue lies up to half this many degrees either side of
  /// startColor's (same saturation, brightness and alpha): 360 gives every
  /// colour at once (confetti), 0 startColor alone.
  float startHueRange = 0;
  /// Tint multiplied in more and more until the end of a particle's life; white with no alpha fades it out.
  Color endColor{1, 1, 1, 0};
  /// Particles per second while a cycle runs.
  float emissionRate = 10;
  /// Particles emitted at once when a cycle starts.
  int burstCount = 0;
  /// Most particles alive at once; more are not emitted.
  int maxParticles = 100;
  /// Width of the emission fan, degrees around the entity's facing; 360 = all round.
  float spreadAngle = 360;
  /// Acceleration, world units per second squared (top-down: usually none).
  Vec2 gravity;
  /// Fraction of the velocity lost per second (exponential).
  float drag = 0;
  /// Size multiplier at the end of a particle's life (1 = keeps its size).
  float sizeOverLifetime = 1;
  /// Particles stay where they were emitted; off, they move and turn with the entity.
  bool simulateInWorld = true;
  /// Runs on the real clock, so it keeps moving while the game is paused.
  bool useUnscaledTime = false;
  std::string sortingLayer = "Effects";
  /// Order within the sorting layer; higher draws on top.
  int order = 0;

  struct Particle {
    Vec2 position;  ///< World point, or local to the entity when not simulateInWorld.
    Vec2 velocity;  ///< World units per second, in the same space as position.
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color;  ///< Start colour at birth (later changes of startColor do not touch it).
  };

  /// Starts a cycle (with its burst); a playing system restarts its cycle.
  void play();
  /// Stops emitting; live particles run out their lives.
  void stop();
  /// Removes every live particle at once.
  void clear();
  /// Emits n particles now, playing or not.
  void emit(int n);
  /// Emitting, or live particles remain from the last play.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  void setStartColor(Color c) { startColor = c; }
  void setEmissionRate(float rate) { emissionRate = rate; }
  const std::vector<Particle>& particles() const { return particles_; }
  /// Where a particle is drawn, world units.
  Vec2 worldPosition(const Particle& p) const;
  /// Its colour now: the start colour tinted towards endColor by its age.
  Color currentColor(const Particle& p) const;
  /// Its size now, world units.
  float currentSize(const Particle& p) const;

  void onActivate() override;
  void onDeactivate() override;
  void onFrame() override;
  void draw(Renderer& renderer, const Rect& visible) override;

 private:
  void simulate(float dt);
  void startCycle();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool awakePending_ = false;
  float cycleTime_ = 0;
  double emitDebt_ = 0;  ///< Fraction of a particle owed by the emission rate.
  SpriteLookup spriteLookup_;
  SortingLayerLookup layerLookup_;
};

}  // namespace eng
