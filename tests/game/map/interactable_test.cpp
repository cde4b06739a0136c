// Usable map objects: the trigger area, the one interaction target with its
// pointer, the label, and "Use" reaching only the target, once per press.
#include "game/map/interact/interactable.h"

#include "engine/components/text_label.h"
#include "engine/ui/ui_widgets.h"
#include "map_fixture.h"

namespace game::testing {

/// A usable object that counts its uses.
class CountingInteractable : public Interactable {
  GRUBBLES_COMPONENT_BODY(CountingInteractable)
  int uses = 0;
  void interact() override { ++uses; }
};
void CountingInteractable::describe(eng::ClassBuilder& c) {
  Interactable::describe(c);
  c.inherits("Interactable");
}
GRUBBLES_COMPONENT(CountingInteractable)

namespace {

class InteractableTest : public MapTest {
 protected:
  /// A usable object at `at` with a square trigger area, a pointer and a label.
  CountingInteractable* usable(const std::string& name, eng::Vec2 at, float area = 0.6f) {
    // One batch: the colliders are made with their settings.
    world().beginBatch();
    eng::Entity* e = world().create(name);
    e->setPosition(at);
    auto* u = e->add<CountingInteractable>();
    eng::Entity* zone = world().create(name + " Area");
    zone->setParent(e, false);
    auto* box = zone->add<eng::BoxCollider2D>();
    box->isTrigger = true;
    box->layer = "Trigger";
    box->setSize({area, area});
    zone->add<TriggerArea_InRange>();
    eng::Entity* pointer = world().create(name + " Pointer");
    pointer->setParent(e, false);
    u->pointer = eng::EntityRef(pointer);
    eng::Entity* label = world().create(name + " Label");
    label->setParent(e, false);
    label->add<eng::TextLabel>()->setEnabled(false);
    u->doorText = eng::EntityRef(label);
    world().endBatch();
    return u;
  }
  static bool pointerShown(const Interactable* u) { return u->pointer.get()->activeSelf(); }
  static bool labelShown(const Interactable* u) { return u->doorText.get()->get<eng::TextLabel>()->enabled(); }
};

TEST_F(InteractableTest, WalkingInShowsTheLabelAndPointerAndUseActsOncePerPress) {
  addPlayer({-2, 0});
  CountingInteractable* u = usable("Machine", {0, 0});
  wait(1);
  EXPECT_FALSE(u->inRange);
  EXPECT_FALSE(pointerShown(u)) << "hidden until the player is near";
  pressUse();
  EXPECT_EQ(u->uses, 0) << "out of range, Use does nothing";

  moveTo({0.1f, 0});
  EXPECT_TRUE(u->inRange);
  EXPECT_TRUE(labelShown(u));
  EXPECT_TRUE(pointerShown(u));

  // Held down for half a second: one use, on the press.
  run("button Use down");
  wait(0.5f);
  run("button Use up");
  frames(1);
  EXPECT_EQ(u->uses, 1);
  // The on-screen interact button counts as a press.
  wait(0.3f);
  player->interactTouchButton();
  frames(1);
  EXPECT_EQ(u->uses, 2);

  // Dead, the player uses nothing.
  wait(0.3f);
  player->vitals.hp = 0;
  pressUse();
  EXPECT_EQ(u->uses, 2);
  player->vitals.hp = 3;

  moveTo({-2, 0});
  EXPECT_FALSE(u->inRange);
  EXPECT_FALSE(labelShown(u));
  EXPECT_FALSE(pointerShown(u));
  EXPECT_EQ(player->interaction.target.get(), nullptr) << "leaving gives up the target";
}

TEST_F(InteractableTest, OfTwoInRangeOnlyTheNearerReactsAndNothingDoesJustAfterAUse) {
  addPlayer({0.1f, 0});
  CountingInteractable* near = usable("Near", {0.2f, 0}, 1.2f);
  CountingInteractable* far = usable("Far", {-0.3f, 0}, 1.2f);
  wait(1);
  ASSERT_TRUE(near->inRange && far->inRange);
  EXPECT_TRUE(pointerShown(near));
  EXPECT_FALSE(pointerShown(far));
  pressUse();
  EXPECT_EQ(near->uses, 1);
  EXPECT_EQ(far->uses, 0);

  // Within 0.15 s of a use nothing is the target, so nothing reacts.
  player->interactTouchButton();
  frames(1);
  EXPECT_EQ(near->uses, 1);
  EXPECT_FALSE(pointerShown(near));
  wait(0.2f);
  EXPECT_TRUE(pointerShown(near)) << "back after the lock-out";

  // The nearer one switched off: the other takes over.
  near->interactable = false;
  frames(2);
  EXPECT_FALSE(pointerShown(near));
  near->setInRange(false);
  frames(2);
  EXPECT_TRUE(pointerShown(far));
  pressUse();
  EXPECT_EQ(far->uses, 1);
  EXPECT_EQ(near->uses, 1);
}

TEST_F(InteractableTest, ThePointerAndLabelSwitchesHideThemButUseStillWorks) {
  struct Case {
    bool showPointer, showText;
  } cases[] = {{false, true}, {true, false}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "showPointer " << c.showPointer << ", showText " << c.showText);
    addPlayer({-2, 0});
    CountingInteractable* u = usable("Box", {0, 0});
    u->showPointer = c.showPointer;
    u->showText = c.showText;
    wait(1);
    moveTo({0, 0});
    EXPECT_EQ(pointerShown(u), c.showPointer);
    EXPECT_EQ(labelShown(u), c.showText);
    pressUse();
    EXPECT_EQ(u->uses, 1);
    world().destroy(&u->entity());
    world().destroy(&player->entity());
    frames(1);
  }
}

TEST_F(InteractableTest, TheOnScreenUseButtonShowsWithTouchControlsAndActsAsUse) {
  eng::Entity* e = spawn("Player", {0, 0});
  player = e->get<PlayerScript>();
  CountingInteractable* u = usable("Machine", {0, 0});
  wait(1);
  eng::Entity* button = e->findByPath("TouchControls/Buttons/Use");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeInHierarchy()) << "keyboard and mouse: no on-screen button";
  run("joystick move 0 0");
  frames(1);
  ASSERT_TRUE(button->activeInHierarchy());
  ASSERT_TRUE(u->inRange);
  button->get<eng::UIButton>()->click();
  EXPECT_TRUE(player->isInteractTouchButtonPressed());
  frames(1);
  EXPECT_EQ(u->uses, 1);
}

}  // namespace
}  // namespace game::testing
