/*
 * Drives the player on the House by keyboard, mouse, touch sticks and gamepad and checks the
 * movement, facing and firing that follow, along with pushes, stairs, pausing, the body sprite and
 * the camera's limits. The fixture loads the map and keeps the player's script; the tests feed
 * input through console commands or the input object, let frames or seconds pass, then read
 * positions and fields back. Keys, buttons and stick positions stay as set until something
 * releases them, so a step that needs neutral input has to release them first. Facing is in
 * degrees with 0 up and positive angles turning left, so right is -90.
 */
#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/sprite_renderer.h"
#include "game/player/player_parts.h"
#include "game/player/player_script.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class PlayerControllerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 2");
    player = engine().world.find("Player")->get<PlayerScript>();
    ASSERT_NE(player, nullptr);
  }
  // Found in the map that SetUp loads, so it belongs to that scene and not to the fixture.
  PlayerScript* player = nullptr;
};

struct MoveCase {
  std::vector<std::string> keys;
  float dx, dy;  // expected displacement per second, in units of maxSpeed
};

TEST_F(PlayerControllerTest, KeyboardMovesAtFullSpeedOnOneAxisAndSevenTenthsDiagonally) {
  // The last case holds opposite keys, which must cancel out. Diagonals expect 0.7 on each axis,
  // so with a maxSpeed of 2 half a second covers 1 unit along one axis, or 0.7 on both.
  const MoveCase cases[] = {
      {{"d"}, 1, 0},     {{"w"}, 0, 1}, {{"Left"}, -1, 0}, {{"w", "d"}, 0.7f, 0.7f}, {{"s", "a"}, -0.7f, -0.7f},
      {{"a", "d"}, 0, 0}};
  // Each case starts in the middle of the living room, clear of the walls.
  eng::Vec2 start = position("Player");
  for (const MoveCase& c : cases) {
    // Releases every key any case uses, then runs two frames so that the last case's movement is
    // over before the player is put back at the start.
    run("key w up; key a up; key s up; key d up; key Left up; frames 2");
    engine().world.find("Player")->setPosition(start);
    run("frames 2");
    std::string down, label;
    for (auto& k : c.keys) {
      down += "key " + k + " down;";
      label += k + " ";
    }
    // One frame passes with the keys down before the starting point is read, so the half second
    // measured holds only steady movement.
    run(down + "frames 1");
    eng::Vec2 from = position("Player");
    run("wait 0.5");
    eng::Vec2 d = position("Player") - from;
    float expected = player->motion.maxSpeed * 0.5f;
    EXPECT_NEAR(d.x, c.dx * expected, 0.03f) << label;
    EXPECT_NEAR(d.y, c.dy * expected, 0.03f) << label;
  }
}

TEST_F(PlayerControllerTest, FiringMovesAtShootingSpeedWhateverTheInput) {
  run("button Fire1 down; frames 1");
  eng::Vec2 from = position("Player");
  run("wait 0.5");
  EXPECT_NEAR(eng::distance(position("Player"), from), 0, 1e-4) << "no input stands still";
  run("key w down; key d down; frames 1");
  from = position("Player");
  run("wait 0.5");
  // Measures the length of the whole move, so the diagonal must come to the shooting speed in
  // total and not on each axis.
  EXPECT_NEAR(eng::distance(position("Player"), from), player->motion.maxShootingMovementSpeed * 0.5f, 0.03f);
  EXPECT_EQ(get("Player.PlayerScript.tryingToShoot"), "true");
}

// Press and release both arrive before a frame runs. Reading only the button's present state would
// miss the click, so the press has to be remembered for one frame, and the second frame must no
// longer see it.
TEST_F(PlayerControllerTest, AClickBetweenTwoFramesStillFiresForOneFrame) {
  engine().input.setMouseButton(1, true);
  engine().input.setMouseButton(1, false);
  run("frames 1");
  EXPECT_EQ(get("Player.PlayerScript.tryingToShoot"), "true");
  run("frames 1");
  EXPECT_EQ(get("Player.PlayerScript.tryingToShoot"), "false");
}

TEST_F(PlayerControllerTest, MouseAimsAndItsDeadZoneKeepsTheFacing) {
  // Guns aim from the hand, a little off the body's centre, so aim far away.
  eng::Vec2 p = position("Player");
  run("aim " + std::to_string(p.x + 3) + " " + std::to_string(p.y) + "; frames 1");
  float right = number("Player.rotation");
  EXPECT_NEAR(right, -90, 4) << "pointing right faces right";
  // An exact comparison: the tolerance above allows for the hand's offset, but the angle itself
  // must be a whole number.
  EXPECT_EQ(right, std::nearbyint(right)) << "mouse facing is rounded to whole degrees";
  // The point lies 0.2 units straight above the centre. Without the dead zone the player would
  // swing from about -90 towards 0.
  run("aim " + std::to_string(p.x) + " " + std::to_string(p.y + 0.2f) + "; frames 1");
  EXPECT_EQ(number("Player.rotation"), right) << "a point within 0.3 units changes nothing";
  // Two units left and two up is halfway between up and left, hence 45.
  run("aim " + std::to_string(p.x - 2) + " " + std::to_string(p.y + 2) + "; frames 1");
  EXPECT_NEAR(number("Player.rotation"), 45, 4);
}

TEST_F(PlayerControllerTest, SecondPushIsIgnoredAndAZeroPushGoesForwards) {
  engine().world.find("Player")->setRotation(0);
  // A zero vector has no direction, so the push takes the facing instead: at rotation 0 that is
  // (0, 1).
  player->setPushPlayer({0, 0}, 200);
  EXPECT_TRUE(player->motion.pushingPlayer);
  EXPECT_NEAR(player->motion.pushDir.x, 0, 1e-5);
  EXPECT_NEAR(player->motion.pushDir.y, 1, 1e-5) << "facing up";
  // The first push is still running because no frame has passed, so both its direction and its
  // force of 200 must survive this call.
  player->setPushPlayer({1, 0}, 50);
  EXPECT_NEAR(player->motion.pushDir.y, 1, 1e-5) << "a running push ignores another";
  EXPECT_FLOAT_EQ(player->motion.pushForce, 200);
  float y0 = position("Player").y;
  run("wait 0.3");
  EXPECT_FALSE(player->motion.pushingPlayer) << "a push ends after 0.15 s";
  EXPECT_GT(position("Player").y, y0);
}

TEST_F(PlayerControllerTest, StairsMoveSoonAfterAnotherIsRefusedButTeleportIsNot) {
  eng::Vec2 p = position("Player");
  // Longer than the 0.5 s limit between stairs moves, so nothing from the start of the map can
  // refuse the first one.
  run("wait 0.6");
  player->moveByStairs({p.x + 1, p.y}, 1);
  EXPECT_EQ(player->floor, 1);
  EXPECT_NEAR(position("Player").x, p.x + 1, 1e-4);
  run("wait 0.2");
  player->moveByStairs({p.x + 2, p.y}, 2);
  // A refused move shows in the floor, which stays at 1 instead of becoming 2.
  EXPECT_EQ(player->floor, 1) << "within 0.5 s of the last stairs move";
  // Far enough from the map's edge that the camera can centre on the player.
  player->teleport({p.x + 4, p.y}, -1);
  EXPECT_EQ(player->floor, -1);
  run("frames 2");
  EXPECT_NEAR(position("Player").x, p.x + 4, 1e-3);
  EXPECT_NEAR(position("Main Camera").x, p.x + 4, 0.05) << "the camera snaps and follows again";
  // By now more than 0.5 s has passed since the teleport as well as since the last accepted stairs
  // move, so the limit is over whichever of them it counts from.
  run("wait 0.5");
  player->moveByStairs({p.x + 1, p.y}, 0);
  EXPECT_EQ(player->floor, 0);
}

TEST_F(PlayerControllerTest, TouchSticksMoveAndReleasingBothKeepsTheFacing) {
  run("joystick move 1 0; frames 2");
  ASSERT_TRUE(player->moveJoystick);
  EXPECT_TRUE(player->moveJoystick->activeInHierarchy()) << "driving a stick shows the touch controls";
  eng::Vec2 from = position("Player");
  run("wait 0.5");
  EXPECT_NEAR(position("Player").x - from.x, player->motion.maxSpeed * 0.5f, 0.05f);
  run("joystick move 0.5 0.5; frames 2");
  EXPECT_EQ(get("Player.rotation"), "-45");
  // A centred stick gives no direction. The facing must stay at -45 and not fall back to 0.
  run("joystick move 0 0; frames 2");
  EXPECT_EQ(get("Player.rotation"), "-45");
}

TEST_F(PlayerControllerTest, NothingMovesWhilePaused) {
  // Time still runs during the wait below; only this flag holds the player, and the position must
  // match exactly, without any drift.
  player->paused = true;
  eng::Vec2 from = position("Player");
  run("key d down; wait 0.5; key d up");
  EXPECT_EQ(position("Player"), from);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(PlayerControllerTest, GamepadLeftStickMovesAndRightStickAimsAndFires) {
  auto& input = engine().input;
  input.setGamepadConnected(true);
  input.setGamepadAxis("leftx", 1.0f);
  run("frames 1");
  eng::Vec2 from = position("Player");
  run("wait 0.5");
  EXPECT_NEAR(position("Player").x - from.x, player->motion.maxSpeed * 0.5f, 0.03f);
  // The left stick is centred before the right one is pushed, so the facing read below can come
  // only from aiming.
  input.setGamepadAxis("leftx", 0);
  // SDL's stick y points down: pushing the right stick up reads negative.
  input.setGamepadAxis("righty", -1.0f);
  run("frames 2");
  EXPECT_EQ(get("Player.rotation"), "0") << "aims up";
  // Pushing the right stick is enough to fire; no button is pressed in this test.
  EXPECT_TRUE(player->tryingToShoot);
  input.setGamepadAxis("righty", 0);
  run("frames 1");
  EXPECT_FALSE(player->tryingToShoot);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The sprite is worked out from health and difficulty together: 1 heart gives player3 on Normal
// but player1 on Nightmare. Health is written directly, without a hit, so a frame has to run
// before the sprite is read.
TEST_F(PlayerControllerTest, BodySpriteFollowsHealthAndNightmareKeepsTheFullLook) {
  struct Case {
    const char* difficulty;
    int hp;
    const char* sprite;
  } cases[] = {{"Normal", 3, "player1"},    {"Normal", 2, "player2"},    {"Normal", 1, "player3"},
               {"Normal", 0, "playerDead"}, {"Nightmare", 1, "player1"}, {"Easy", 5, "player1"}};
  for (const Case& c : cases) {
    run(std::string("set GameManager.GameManager.difficulty ") + c.difficulty);
    player->vitals.hp = c.hp;
    run("frames 1");
    EXPECT_EQ(get("Body.SpriteRenderer.sprite"), c.sprite) << c.difficulty << " " << c.hp;
  }
  run("call Body.PlayerBodyScript.setBlownUpSprite; frames 1");
  // Full health would otherwise bring back player1, which shows that the blown-up look takes
  // precedence.
  player->vitals.hp = 3;
  run("frames 1");
  EXPECT_EQ(get("Body.SpriteRenderer.sprite"), "playerBlownUp") << "blown up stays blown up";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(PlayerControllerTest, ALookTargetOverridesMouseAndSticks) {
  eng::Entity* target = engine().world.create("target");
  // Two units straight below the player, so the facing is a half turn. It may read as 180 or -180,
  // which is why the checks take the absolute value.
  target->setPosition(position("Player") + eng::Vec2{0, -2});
  player->setLookTarget(target);
  eng::Vec2 p = position("Player");
  run("aim " + std::to_string(p.x + 3) + " " + std::to_string(p.y) + "; frames 2");
  EXPECT_NEAR(std::abs(number("Player.rotation")), 180, 8) << "turned to the target below, not the mouse";
  // By itself this stick position would turn the player to -45.
  run("joystick shoot 1 1; frames 2");
  EXPECT_NEAR(std::abs(number("Player.rotation")), 180, 8) << "nor the shoot stick";
}

TEST_F(PlayerControllerTest, TheCameraNeverShowsPastTheHouse) {
  const auto& bounds = engine().world.sceneBounds();
  ASSERT_TRUE(bounds.has_value());
  EXPECT_NEAR(bounds->w, 64 * 0.32f, 1e-4) << "the House is 64 by 40 tiles of 0.32 units";
  EXPECT_NEAR(bounds->h, 40 * 0.32f, 1e-4);
  eng::Camera* cam = eng::Camera::main();
  ASSERT_NE(cam, nullptr);
  eng::Vec2 screen = engine().renderer->screenSize();
  // Compares the visible part of the world with the scene bounds on all four sides, allowing
  // 0.0001 for rounding.
  auto expectInside = [&](const std::string& where) {
    eng::Rect r = eng::visibleWorldRect(cam->view(screen), screen);
    EXPECT_GE(r.x, bounds->x - 1e-4f) << where;
    EXPECT_GE(r.y, bounds->y - 1e-4f) << where;
    EXPECT_LE(r.x + r.w, bounds->x + bounds->w + 1e-4f) << where;
    EXPECT_LE(r.y + r.h, bounds->y + bounds->h + 1e-4f) << where;
  };
  expectInside("at spawn");
  // Every corner of the map, and each frame of the glide there.
  for (const char* corner : {"(0.2, -0.2)", "(20.28, -0.2)", "(20.28, -12.6)", "(0.2, -12.6)"}) {
    run(std::string("set Player.position ") + corner);
    // Checked after every frame, so a camera that strays outside on its way and then comes back is
    // caught too.
    for (int i = 0; i < 40; ++i) {
      run("frames 1");
      expectInside(corner);
    }
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(PlayerControllerTest, TheIdleSpriteHidesWhileShootingOrReloading) {
  // Made as a child of the Player with its own sprite, so the script under test has a renderer to
  // switch on and off.
  eng::Entity* idle = engine().world.create("IdleHands", engine().world.find("Player"));
  auto* sprite = idle->add<eng::SpriteRenderer>();
  idle->add<IdleOrMovingAnimScript>();
  run("frames 3");
  EXPECT_TRUE(sprite->enabled());
  run("button Fire1 down; frames 3");
  EXPECT_FALSE(sprite->enabled()) << "hidden while trying to shoot";
  run("button Fire1 up; frames 3");
  EXPECT_TRUE(sprite->enabled());
  auto* weapons = engine().world.findWithTag("WeaponController")->get<WeaponController>();
  run("wait 0.6");  // past the Pistol's draw
  weapons->setBullets(5, 100);
  weapons->setReloadPressed();
  run("frames 3");
  // Without a running reload the next check would prove nothing. Fire1 is already up, so shooting
  // cannot be what hides the sprite.
  ASSERT_TRUE(weapons->isReloading());
  EXPECT_FALSE(sprite->enabled()) << "hidden while reloading";
}

}  // namespace
}  // namespace game::testing
