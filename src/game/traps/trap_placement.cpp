#include "game/traps/trap_placement.h"

#include <algorithm>

#include "engine/components/camera.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/content/templates_service.h"
#include "engine/core/time_service.h"
#include "engine/input/input_service.h"
#include "engine/physics/physics_service.h"
#include "engine/render/renderer_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/player/player_script.h"
#include "game/traps/trap.h"
#include "game/traps/trap_manager.h"

namespace game {

namespace {
/// The ghost first sits this far above the player, world units.
constexpr float kAbovePlayer = 0.75f;
/// The pointer moves the ghost only above this share of the screen's height.
constexpr float kButtonsShare = 0.2f;
constexpr int kLeftButton = 1;
// How fast the gamepad's right stick pushed all the way moves the ghost, world units per real second.
constexpr float kStickSpeed = 5.0f;
/// The ghost's see-through look while it may be placed, and while it may not.
constexpr eng::Color kValidLook{1, 1, 1, 0.7f};
constexpr eng::Color kBlockedLook{1, 0.45f, 0.45f, 0.7f};

/// The first component of `type` in a template's JSON, or null.
const nlohmann::json* componentIn(const nlohmann::json& tree, std::string_view type) {
  auto it = tree.find("components");
  if (it == tree.end() || !it->is_array()) return nullptr;
  for (const nlohmann::json& c : *it)
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

eng::Vec2 vec2Of(const nlohmann::json& c, const char* key, eng::Vec2 fallback) {
  auto it = c.find(key);
  if (it == c.end() || !it->is_array() || it->size() != 2) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}
}  // namespace

void TrapPlacement::describe(eng::ClassBuilder& c) {
  c.field("activeTrap", &TrapPlacement::activeTrap)
      .field("border", &TrapPlacement::border)
      .field("smokePrefab", &TrapPlacement::smokePrefab)
      .field("colliding", &TrapPlacement::colliding)
      .field("boxSize", &TrapPlacement::boxSize)
      .field("boxOffset", &TrapPlacement::boxOffset)
      .operation("setTrap", &TrapPlacement::setTrap)
      .operation("checkCollision", &TrapPlacement::checkCollision)
      .operation("isColliding", &TrapPlacement::isColliding)
      .operation("setAllTrapTriggerColliders", &TrapPlacement::setAllTrapTriggerColliders);
}
GRUBBLES_COMPONENT(TrapPlacement)

void TrapPlacement::setTrap(const std::string& templateName) {
  const nlohmann::json* tree = eng::templates().find(templateName);
  if (!tree) return;
  activeTrap = templateName;
  // The picture: the trap's placement image, else its own sprite, at the sprite's size.
  std::string picture;
  eng::Vec2 size{0.32f, 0.32f};
  if (const nlohmann::json* r = componentIn(*tree, "SpriteRenderer")) {
    picture = r->value("sprite", "");
    size = vec2Of(*r, "size", size);
  }
  for (const nlohmann::json& c : tree->value("components", nlohmann::json::array()))
    if (c.contains("trapPlacementSprite") && !c["trapPlacementSprite"].get<std::string>().empty())
      picture = c["trapPlacementSprite"].get<std::string>();
  if (auto* r = entity().get<eng::SpriteRenderer>()) {
    r->setSprite(picture);
    r->size = size;
    r->color = kValidLook;
  }
  if (eng::Entity* b = border.get())
    if (auto* r = b->get<eng::SpriteRenderer>()) r->size = size;
  boxSize = size;
  boxOffset = {};
  if (const nlohmann::json* box = componentIn(*tree, "BoxCollider2D")) {
    boxSize = vec2Of(*box, "size", boxSize);
    boxOffset = vec2Of(*box, "offset", boxOffset);
  }
  const eng::Vec2 scale = tree->contains("scale") ? vec2Of(*tree, "scale", {1, 1}) : eng::Vec2{1, 1};
  entity().setLocalScale(scale);
  if (PlayerScript* p = PlayerScript::current())
    entity().setPosition(p->entity().position() + eng::Vec2{0, kAbovePlayer});
  setAllTrapTriggerColliders(false);
  checkCollision();
}

void TrapPlacement::setAllTrapTriggerColliders(bool trigger) {
  TrapManager* registry = TrapManager::Instance();
  if (!registry) return;
  for (const eng::EntityRef& ref : registry->traps()) {
    auto* trap = ref->get<Trap>();
    if (!trap || trap->solid) continue;
    if (auto* box = ref->get<eng::BoxCollider2D>()) box->setTrigger(trigger);
  }
}

void TrapPlacement::checkCollision() {
  const eng::Vec2 scale = entity().lossyScale();
  const eng::Vec2 size{boxSize.x * std::abs(scale.x), boxSize.y * std::abs(scale.y)};
  const eng::Vec2 centre = entity().position() + eng::Vec2{boxOffset.x * scale.x, boxOffset.y * scale.y};
  // Solid colliders only: trigger areas (rooms, doors' ranges) never block a trap.
  eng::physics().overlapBox(centre, size, 0, hits_, eng::kAllLayers, /*hitTriggers=*/false);
  colliding = !hits_.empty();
  if (eng::Entity* b = border.get()) b->setActive(colliding);
  if (auto* r = entity().get<eng::SpriteRenderer>()) r->color = colliding ? kBlockedLook : kValidLook;
}

eng::Entity* TrapPlacement::placeTrap() {
  if (activeTrap.empty()) return nullptr;
  const eng::Vec2 at = entity().position();
  eng::SpawnOptions o;
  o.position = at;
  eng::Entity* built = eng::templates().spawn(world(), activeTrap, o);
  if (!smokePrefab.empty()) {
    eng::SpawnOptions puff;
    puff.position = at;
    eng::templates().spawn(world(), smokePrefab, puff);
  }
  // Traps list themselves when they start; a barrel is listed here.
  if (TrapManager* registry = TrapManager::Instance()) registry->addTrap(built);
  setAllTrapTriggerColliders(true);
  return built;
}

void TrapPlacement::followPointer() {
  auto& input = eng::input();
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const float bottom = eng::renderer().screenSize().y * (1 - kButtonsShare);  // y grows downwards
  if (input.touchCount() > 0) {
    const eng::Touch& t = input.touch(0);
    if (t.position.y < bottom) entity().setPosition(cam->screenToWorld(t.position));
  } else if (input.mouseButton(kLeftButton) && input.mousePosition().y < bottom) {
    entity().setPosition(cam->screenToWorld(input.mousePosition()));
  } else if (const eng::Vec2 stick = input.gamepadStick(eng::Stick::Right); stick != eng::Vec2{}) {
    // The game stands still under the menu: the ghost moves on real time,
    // and stays on the screen above the placing buttons.
    const eng::Vec2 to = entity().position() + stick * (kStickSpeed * eng::time().unscaledDeltaTime());
    const eng::Vec2 screen = cam->worldToScreen(to);
    const eng::Vec2 size = eng::renderer().screenSize();
    entity().setPosition(cam->screenToWorld({std::clamp(screen.x, 0.0f, size.x), std::clamp(screen.y, 0.0f, bottom)}));
  }
}

void TrapPlacement::onFrame() {
  // The overlap test runs every frame, so it also holds at the pointer's release.
  followPointer();
  checkCollision();
}

}  // namespace game
