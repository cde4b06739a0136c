#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random_service.h"
#include "engine/core/time_service.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/entity.h"

namespace eng {

void ParticleSystem::describe(ClassBuilder& c) {
  c.field("sprite", &ParticleSystem::sprite)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("looping", &ParticleSystem::looping)
      .field("duration", &ParticleSystem::duration)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("startSize", &ParticleSystem::startSize)
      .field("startColor", &ParticleSystem::startColor)
      .field("startHueRange", &ParticleSystem::startHueRange)
      .field("endColor", &ParticleSystem::endColor)
      .field("emissionRate", &ParticleSystem::emissionRate)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("spreadAngle", &ParticleSystem::spreadAngle)
      .field("gravity", &ParticleSystem::gravity)
      .field("drag", &ParticleSystem::drag)
      .field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .field("simulateInWorld", &ParticleSystem::simulateInWorld)
      .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .field("sortingLayer", &ParticleSystem::sortingLayer)
      .field("order", &ParticleSystem::order)
      .operation("play", &ParticleSystem::play)
      .operation("stop", &ParticleSystem::stop)
      .operation("clear", &ParticleSystem::clear)
      .operation("emit", &ParticleSystem::emit)
      .operation("isPlaying", &ParticleSystem::isPlaying)
      .operation("particleCount", &ParticleSystem::particleCount)
      .operation("setStartColor", &ParticleSystem::setStartColor)
      .operation("setEmissionRate", &ParticleSystem::setEmissionRate);
}
GRUBBLES_COMPONENT(ParticleSystem)

void ParticleSystem::play() {
  awakePending_ = false;
  playing_ = true;
  emitting_ = true;
  emitDebt_ = 0;
  startCycle();
}

void ParticleSystem::startCycle() {
  cycleTime_ = 0;
  emit(burstCount);
}

void ParticleSystem::stop() {
  awakePending_ = false;
  emitting_ = false;
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

namespace {
// The colour with its hue turned by `degrees` on the colour wheel; its
// saturation, brightness and alpha stay.
Color withHueTurned(Color c, float degrees) {
  const float high = std::max({c.r, c.g, c.b});
  const float low = std::min({c.r, c.g, c.b});
  const float chroma = high - low;
  if (chroma <= 0) return c;  // A grey has no hue to turn.
  float hue;
  if (high == c.r) hue = std::fmod((c.g - c.b) / chroma, 6.0f);
  else if (high == c.g) hue = (c.b - c.r) / chroma + 2;
  else hue = (c.r - c.g) / chroma + 4;
  hue = std::fmod(hue * 60 + degrees, 360.0f);
  if (hue < 0) hue += 360;
  const float h = hue / 60;
  const float x = chroma * (1 - std::abs(std::fmod(h, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  return {r + low, g + low, b + low, c.a};
}
}  // namespace

void ParticleSystem::emit(int n) {
  Random& random = presentationRandom();
  Vec2 origin = simulateInWorld ? entity().position() : Vec2{};
  float facing = simulateInWorld ? entity().rotation() : 0.0f;
  for (int i = 0; i < n && particleCount() < maxParticles; ++i) {
    Particle p;
    p.position = origin;
    p.lifetime = random.range(startLifetime.x, startLifetime.y);
    float speed = random.range(startSpeed.x, startSpeed.y);
    p.size = random.range(startSize.x, startSize.y);
    float angle = facing + random.range(-spreadAngle / 2, spreadAngle / 2);
    p.velocity = facingDirection(angle) * speed;
    p.color =
        startHueRange > 0 ? withHueTurned(startColor, random.range(-startHueRange / 2, startHueRange / 2)) : startColor;
    particles_.push_back(p);
  }
}

Vec2 ParticleSystem::worldPosition(const Particle& p) const {
  if (simulateInWorld) return p.position;
  return entity().position() + rotate(p.position, entity().rotation());
}

namespace {
float lifeFraction(const ParticleSystem::Particle& p) {
  return std::clamp(p.age / std::max(p.lifetime, 1e-6f), 0.0f, 1.0f);
}
}  // namespace

Color ParticleSystem::currentColor(const Particle& p) const {
  float t = lifeFraction(p);
  // endColor tints the particle more and more: white with no alpha just fades it out.
  auto mix = [t](float start, float end) { return start * (1 + (end - 1) * t); };
  return {mix(p.color.r, endColor.r), mix(p.color.g, endColor.g), mix(p.color.b, endColor.b),
          mix(p.color.a, endColor.a)};
}

float ParticleSystem::currentSize(const Particle& p) const {
  return p.size * (1 + (sizeOverLifetime - 1) * lifeFraction(p));
}

void ParticleSystem::onActivate() { awakePending_ = playOnAwake; }

void ParticleSystem::onDeactivate() {
  // An inactive effect shows nothing; turning it on again starts afresh.
  particles_.clear();
  playing_ = emitting_ = awakePending_ = false;
}

void ParticleSystem::onFrame() {
  if (awakePending_) play();
  simulate(useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  // Gravity is a world direction; local particles feel it turned into the entity's frame.
  Vec2 g = simulateInWorld ? gravity : rotate(gravity, -entity().rotation());
  float keep = std::exp(-std::max(drag, 0.0f) * dt);
  std::erase_if(particles_, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
  }

  // Emission runs cycle by cycle so a cycle's end (and a looping system's next
  // burst) falls inside the frame where it belongs.
  while (emitting_ && dt > 0) {
    float remaining = duration - cycleTime_;
    bool ends = duration <= 0 || dt >= remaining;
    float step = duration <= 0 ? dt : ends ? std::max(remaining, 0.0f) : dt;
    emitDebt_ += static_cast<double>(std::max(emissionRate, 0.0f)) * step;
    // Frame times are floats a hair off round numbers; without the slack a
    // second of 1/50 s frames would owe 24.99999 of 25 particles.
    int n = static_cast<int>(emitDebt_ + 1e-4);
    emitDebt_ -= n;
    emit(n);
    cycleTime_ += step;
    dt -= step;
    if (!ends) break;
    if (duration <= 0) {
      // A cycle of no length: a looping system emits without cycles, a single one is only its burst.
      if (!looping) emitting_ = false;
      break;
    }
    if (looping) startCycle();
    else emitting_ = false;
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::draw(Renderer& renderer, const Rect& visible) {
  if (particles_.empty()) return;
  const SpriteInfo* info = spriteLookup_.find(sprite, entity());
  int layer = layerLookup_.index(sortingLayer);
  float rotation = simulateInWorld ? 0.0f : entity().rotation();
  float spriteSize = info ? std::max(info->worldSize.x, info->worldSize.y) : 0.0f;
  // Local particles are placed as worldPosition does, with the entity's
  // transform taken once for them all rather than once a particle.
  const Vec2 origin = simulateInWorld ? Vec2{} : entity().position();
  const float turn = rotation * kDegToRad, c = std::cos(turn), s = std::sin(turn);
  for (const Particle& p : particles_) {
    float size = currentSize(p);
    const Vec2 at = simulateInWorld
                        ? p.position
                        : origin + Vec2{p.position.x * c - p.position.y * s, p.position.x * s + p.position.y * c};
    if (boxOutside(at, at, size, visible)) continue;
    Color c = currentColor(p);
    if (info && spriteSize > 0) {
      SpriteDraw d;
      d.sprite = info;
      d.position = at;
      d.scale = {size / spriteSize, size / spriteSize};
      d.rotation = rotation;
      d.tint = c;
      d.sortingLayer = layer;
      d.order = order;
      renderer.drawSprite(d);
    } else {
      renderer.drawRect(at, {size, size}, rotation, c, layer, order);
    }
  }
}

}  // namespace eng
