// Scenarios in tiny scenes: the engine's components working together in a
// headless application (physics events reaching components, delayed
// destruction, UI clicks, the camera's crop).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/components/camera.h"
#include "engine/components/follow_camera.h"
#include "engine/components/physics_body.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "support/headless_app.h"

namespace {

struct Counts {
  int enter = 0, stay = 0, leave = 0, contactBegin = 0, contactStay = 0;
  eng::ContactPoints points;
};

// Tallies the physics events and clicks that reach its entity. Tests put it on either side of an
// overlap or contact to see what that side hears.
class Probe : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Probe)
  Counts counts;
  int clicks = 0;
  std::string leftBy;  ///< Entity of the collider last heard leaving.
  void onTriggerEnter(eng::Collider&) override { ++counts.enter; }
  void onTriggerStay(eng::Collider&) override { ++counts.stay; }
  // The name is kept as a string of its own, so a test can still read it after the other entity is
  // destroyed.
  void onTriggerLeave(eng::Collider& other) override {
    ++counts.leave;
    leftBy = other.entity().name();
  }
  // Points are taken at the first touch and not refreshed by later stays, so tests see where the
  // contact began.
  void onContactBegin(const eng::Contact& c) override {
    ++counts.contactBegin;
    counts.points = c.points;
  }
  void onContactStay(const eng::Contact&) override { ++counts.contactStay; }
  void clicked() { ++clicks; }
};
// Registering the operation by name is what lets a button reach it through the text
// "Probe.clicked".
void Probe::describe(eng::ClassBuilder& c) { c.operation("clicked", &Probe::clicked); }
GRUBBLES_COMPONENT(Probe)

// Destroys its entity from its own frame tick, after that frame's fixed steps,
// as an enemy does when its health runs out.
class DiesOnFrame : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DiesOnFrame)
  bool dying = false;
  // The flag is tested every frame, so a test can arm it from outside and the destruction still
  // happens inside the frame.
  void onFrame() override {
    if (dying) world().destroy(&entity());
  }
};
void DiesOnFrame::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(DiesOnFrame)

class ScenarioTest : public eng::testing::HeadlessAppTest {
 protected:
  // The 0.1 radius enters the distances the tests expect, such as where a body stops at a wall;
  // changing it shifts those numbers.
  eng::Entity* mover(eng::Vec2 at, eng::Vec2 velocity) {
    eng::Entity* e = world().create("mover");
    e->setPosition(at);
    auto* rb = e->add<eng::Rigidbody2D>();
    e->add<eng::CircleCollider2D>()->setRadius(0.1f);
    rb->setVelocity(velocity);
    return e;
  }
};

TEST_F(ScenarioTest, BodyCrossingATriggerAreaGivesOneEnterStaysAndOneLeave) {
  eng::Entity* area = world().create("area");
  auto* box = area->add<eng::BoxCollider2D>();
  box->setSize({0.4f, 0.4f});
  box->setTrigger(true);
  auto* probe = area->add<Probe>();
  // At 0.02 s a frame, 60 frames carry the body about 2.4 units, from -1 to 1.4. It overlaps the
  // area while its centre is between -0.3 and 0.3, so it has time to enter, stay and leave.
  auto* moverProbe = mover({-1, 0}, {2, 0})->add<Probe>();
  frames(60);
  EXPECT_EQ(probe->counts.enter, 1);
  EXPECT_EQ(probe->counts.leave, 1);
  EXPECT_GT(probe->counts.stay, 0);
  EXPECT_EQ(moverProbe->counts.enter, 1) << "the body entering hears about it too";
}

TEST_F(ScenarioTest, DeactivatingAnEntityInsideATriggerLeavesIt) {
  eng::Entity* area = world().create("area");
  auto* box = area->add<eng::BoxCollider2D>();
  box->setSize({1, 1});
  box->setTrigger(true);
  auto* probe = area->add<Probe>();
  eng::Entity* m = mover({0, 0}, {0, 0});
  frames(3);
  ASSERT_EQ(probe->counts.enter, 1);
  m->setActive(false);
  frames(2);
  EXPECT_EQ(probe->counts.leave, 1);
}

// Whoever goes, the one left behind hears exactly one Leave, naming the one
// that went: whether it is destroyed after the frame's last step (so freed
// before any step reports it) or before a step.
TEST_F(ScenarioTest, DestroyingOneSideOfATriggerOverlapGivesTheOtherOneLeave) {
  struct Case {
    const char* name;
    bool areaDies;
    bool inOwnFrame;
  };
  // The first and last cases destroy from a frame tick, the middle one between two frames.
  for (Case c : {Case{"enemy, in its frame tick", false, true}, Case{"enemy, between frames", false, false},
                 Case{"area, in its frame tick", true, true}}) {
    SCOPED_TRACE(c.name);
    eng::Entity* area = world().create("area");
    auto* box = area->add<eng::BoxCollider2D>();
    box->setSize({1, 1});
    box->setTrigger(true);
    auto* areaProbe = area->add<Probe>();
    eng::Entity* enemy = mover({0, 0}, {0, 0});
    enemy->setName("enemy");
    auto* enemyProbe = enemy->add<Probe>();
    frames(3);
    ASSERT_EQ(areaProbe->counts.enter, 1);
    eng::Entity* dying = c.areaDies ? area : enemy;
    // Picked before anything is destroyed; the probe on the dying side must not be read
    // afterwards.
    Probe* survivor = c.areaDies ? enemyProbe : areaProbe;
    if (c.inOwnFrame) dying->add<DiesOnFrame>()->dying = true;
    else world().destroy(dying);
    frames(4);
    EXPECT_EQ(survivor->counts.leave, 1);
    EXPECT_EQ(survivor->leftBy, c.areaDies ? "area" : "enemy");
    // Removes the survivor as well, and runs a frame, so the next case does not start with a
    // leftover overlapping its new pair at the origin.
    world().destroy(c.areaDies ? enemy : area);
    frames(1);
  }
}

// A trap or area that grows or shrinks around someone must not tell them they
// left and came back; shrinking past them is a real leave.
TEST_F(ScenarioTest, ResizingATriggerKeepsWhoIsInside) {
  eng::Entity* area = world().create("area");
  auto* box = area->add<eng::BoxCollider2D>();
  box->setSize({1, 1});
  box->setTrigger(true);
  auto* probe = area->add<Probe>();
  // The circle spans 0.2 to 0.4 in x. The box reaches 0.5, then 1 after growing, so the circle
  // stays inside; shrunk to 0.1 it falls short and the leave is real.
  mover({0.3f, 0}, {0, 0});
  frames(3);
  ASSERT_EQ(probe->counts.enter, 1);
  box->setSize({2, 2});
  frames(3);
  EXPECT_EQ(probe->counts.enter, 1);
  EXPECT_EQ(probe->counts.leave, 0);
  box->setSize({0.2f, 0.2f});
  frames(3);
  EXPECT_EQ(probe->counts.leave, 1);
}

TEST_F(ScenarioTest, WallStopsABodyAndBothSidesGetTheContact) {
  eng::Entity* wall = world().create("wall");
  wall->setPosition({1, 0});
  wall->add<eng::BoxCollider2D>()->setSize({0.32f, 2});
  auto* wallProbe = wall->add<Probe>();
  eng::Entity* m = mover({0, 0}, {0, 0});
  auto* rb = m->get<eng::Rigidbody2D>();
  for (int i = 0; i < 100; ++i) {
    // The target is set anew from the current position, so the body keeps pushing once blocked. It
    // needs about 19 of the 100 frames to arrive; the rest produce the contact stays.
    rb->movePosition(m->position() + eng::Vec2{0.04f, 0});
    frames(1);
  }
  // The wall's near face is at 1 - 0.16 = 0.84, and the circle's radius holds its centre at 0.74.
  EXPECT_NEAR(m->position().x, 1 - 0.16f - 0.1f, 0.02f);
  EXPECT_EQ(wallProbe->counts.contactBegin, 1);
  EXPECT_GT(wallProbe->counts.contactStay, 10);
  ASSERT_FALSE(wallProbe->counts.points.empty());
  EXPECT_NEAR(wallProbe->counts.points[0].x, 1 - 0.16f, 0.02f);
}

TEST_F(ScenarioTest, DelayedDestroyWaitsOnTheGameClock) {
  eng::Entity* e = world().create("short-lived");
  // A reference turns false once the entity is gone, where a raw pointer would dangle.
  eng::EntityRef ref(e);
  world().destroy(e, 0.5f);
  frames(20);
  EXPECT_TRUE(ref) << "0.4 s in";
  app->engine().time.setTimeScale(0);
  // These 50 frames would last a full second on a running clock, well beyond the 0.1 s still to
  // wait.
  frames(50);
  EXPECT_TRUE(ref) << "a paused game clock holds the destruction";
  app->engine().time.setTimeScale(1);
  // Six frames add 0.12 s to the 0.4 s already counted, just passing the 0.5 s delay.
  frames(6);
  EXPECT_FALSE(ref);
}

TEST_F(ScenarioTest, ClickingAButtonCallsItsOperation) {
  world().create("Main Camera")->add<eng::Camera>();
  eng::Entity* canvas = world().create("canvas");
  canvas->add<eng::Canvas>();
  eng::Entity* button = world().create("button", canvas);
  auto* rect = button->add<eng::UIRect>();
  rect->size = {400, 200};
  auto* b = button->add<eng::UIButton>();
  b->onClick = "Probe.clicked";
  auto* probe = button->add<Probe>();
  auto& input = app->engine().input;
  input.setMousePosition({640, 360});  // the centre of the 1280 x 720 headless screen
  frames(1);
  input.setMouseButton(1, true);
  frames(1);
  EXPECT_EQ(probe->clicks, 0) << "a click lands on release";
  input.setMouseButton(1, false);
  frames(1);
  EXPECT_EQ(probe->clicks, 1);
  input.setMousePosition({10, 10});
  input.setMouseButton(1, true);
  frames(1);
  input.setMouseButton(1, false);
  frames(1);
  EXPECT_EQ(probe->clicks, 1) << "outside the button";
}

TEST_F(ScenarioTest, CameraCropsEveryScreenTo16By9) {
  auto* cam = world().create("Main Camera")->add<eng::Camera>();
  eng::Rect fourThree = cam->view({1024, 768}).viewport;
  EXPECT_FLOAT_EQ(fourThree.x, 0);
  // 4:3 is narrower than 16:9, so the picture fills 0.75 of the height and leaves a bar of 0.125
  // above and below.
  EXPECT_NEAR(fourThree.y, (1 - (4.0f / 3) / (16.0f / 9)) / 2, 1e-5);
  eng::Rect wide = cam->view({2000, 1000}).viewport;
  // At 2:1 the bars move to the sides: 16:9 fills about 0.889 of the width, leaving about 0.056
  // each side.
  EXPECT_NEAR(wide.x, (1 - (16.0f / 9) / 2) / 2, 1e-5);
  EXPECT_FLOAT_EQ(wide.y, 0);
  // The mouse maps back to the world through the cropped picture.
  cam->entity().setPosition({3, 4});
  eng::Vec2 centre = cam->screenToWorld({640, 360});
  EXPECT_NEAR(centre.x, 3, 1e-4);
  EXPECT_NEAR(centre.y, 4, 1e-4);
}

TEST_F(ScenarioTest, TheFollowCameraNeverShowsPastTheScenesBounds) {
  eng::Entity* camera = world().create("Main Camera");
  auto* cam = camera->add<eng::Camera>();
  cam->orthographicSize = 2;  // A view 7.1 by 4 units on the 16:9 headless screen.
  auto* follow = camera->add<eng::FollowCamera>();
  // Without damping the camera is expected exactly on its target, which the equality checks below
  // depend on.
  follow->damping = 0;
  eng::Entity* player = world().create("player");
  follow->setFollowTarget(player);
  auto shown = [&] { return eng::visibleWorldRect(cam->view({1280, 720}), {1280, 720}); };

  player->setPosition({0.5f, -0.5f});
  frames(2);
  EXPECT_EQ(camera->position(), (eng::Vec2{0.5f, -0.5f})) << "a scene without bounds is followed anywhere";

  // The bounds run from 0 to 20 in x and -8 to 0 in y. With half a view of about 3.56 by 2, the
  // camera's centre must stay within 3.56 to 16.44 and -6 to -2.
  world().setSceneBounds(eng::Rect{0, -8, 20, 8});
  // Keep {10, -4} last: the check after the loop expects the camera on that target, and it is the
  // one point here that needs no clamping.
  for (eng::Vec2 at : {eng::Vec2{0.5f, -0.5f}, eng::Vec2{19.8f, -7.9f}, eng::Vec2{-5, 3}, eng::Vec2{10, -4}}) {
    player->setPosition(at);
    frames(2);
    eng::Rect r = shown();
    EXPECT_GE(r.x, -1e-4f) << "following " << at.x << ", " << at.y;
    EXPECT_GE(r.y, -8 - 1e-4f);
    EXPECT_LE(r.x + r.w, 20 + 1e-4f);
    EXPECT_LE(r.y + r.h, 1e-4f);
  }
  EXPECT_EQ(camera->position(), (eng::Vec2{10, -4})) << "well inside, the camera is on its target";

  follow->setFollowTarget(nullptr);
  camera->setPosition({-30, 30});
  frames(1);
  EXPECT_GE(shown().x, -1e-4f) << "a camera placed by hand is brought back inside too";

  // No position can keep this view inside, so the expected centre is that of the bounds, (1.5,
  // -1), wherever the player stands.
  world().setSceneBounds(eng::Rect{0, -2, 3, 2});  // Smaller than the view both ways.
  follow->setFollowTarget(player);
  player->setPosition({0.2f, -0.2f});
  frames(1);
  EXPECT_NEAR(camera->position().x, 1.5f, 1e-5) << "a small map sits in the middle";
  EXPECT_NEAR(camera->position().y, -1, 1e-5);
}

}  // namespace

namespace {

TEST_F(ScenarioTest, ATouchOnAnOnScreenButtonIsNotASticksTouch) {
  world().create("Main Camera")->add<eng::Camera>();
  eng::Entity* canvas = world().create("hud");
  canvas->add<eng::Canvas>();
  eng::Entity* button = world().create("fire", canvas);
  auto* rect = button->add<eng::UIRect>();
  // 0.9 of 1280 puts the centre at x = 1152, so the button covers 1052 to 1252 and, around y =
  // 360, 260 to 460.
  rect->anchor = {0.9f, 0.5f};
  rect->size = {200, 200};
  button->add<eng::UIButton>();
  auto& input = app->engine().input;
  input.touchDown(1, {1152, 360});  // on the button, in the shoot stick's half
  frames(1);
  EXPECT_FALSE(input.shootJoystick().active());
  // The first finger is still down, so the stick must accept a second touch while the button holds
  // the other.
  input.touchDown(2, {1000, 600});  // beside it
  input.touchMove(2, {1040, 600});
  frames(1);
  EXPECT_TRUE(input.shootJoystick().active());
}

}  // namespace
