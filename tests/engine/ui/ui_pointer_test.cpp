// Pointers reaching the UI: clicks on buttons and toggles, canvas groups that
// lock or let through, slider drags, several touches at once, and the order of
// enter, down, up, click and exit.
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_pointer_events.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widgets.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using eng::Vec2;

class UIPointerTest : public UITest {
 protected:
  // Every click on the button adds one to the given probe's clicks, which is what the tests read.
  // The size is the fixture's default of 200 x 100 reference pixels, so click({}) hits a button
  // placed at the centre.
  eng::UIButton* button(eng::Entity* parent, Vec2 at, Probe* probe, const std::string& name = "button") {
    eng::Entity* e = box(name, parent, at);
    e->add<eng::UIImage>();
    auto* b = e->add<eng::UIButton>();
    b->target = &probe->entity();
    b->onClick = "Probe.clicked";
    return b;
  }
};

TEST_F(UIPointerTest, ClickingAButtonUnderALockedGroupOrWhileNotInteractableDoesNothing) {
  eng::Entity* c = canvas();
  auto* probe = world().create("probe")->add<Probe>();
  eng::UIButton* b = button(c, {}, probe);
  b->interactable = false;
  click({});
  EXPECT_EQ(probe->clicks, 0);
  EXPECT_FALSE(b->pressed());

  b->interactable = true;
  // The group sits on the canvas entity itself and so covers the button below it, whose own
  // interactable flag is on again by now.
  auto* group = c->add<eng::CanvasGroup>();
  group->interactable = false;
  click({});
  EXPECT_EQ(probe->clicks, 0) << "a locked group";

  // The same click now counts, which shows that the two zeros above came from the locks and not
  // from a missed button.
  group->interactable = true;
  click({});
  EXPECT_EQ(probe->clicks, 1);
}

TEST_F(UIPointerTest, AGroupThatLetsThePointerThroughHandsTheClickToTheCanvasBelow) {
  auto* probe = world().create("probe")->add<Probe>();
  button(canvas(0), {}, probe, "below");
  eng::Entity* top = canvas(5);
  eng::Entity* cover = box("cover", top, {}, {600, 400});
  cover->add<eng::UIImage>();
  click({});
  EXPECT_EQ(probe->clicks, 0) << "the cover on the higher canvas takes the pointer";
  // The group lets the pointer through for everything on its canvas, so the cover is still drawn
  // but no longer stops the click.
  top->add<eng::CanvasGroup>()->blocksRaycasts = false;
  click({});
  EXPECT_EQ(probe->clicks, 1);
  // The group blocks again, so that the next click tests the image's own flag alone.
  top->get<eng::CanvasGroup>()->blocksRaycasts = true;
  cover->get<eng::UIImage>()->raycastTarget = false;
  click({});
  EXPECT_EQ(probe->clicks, 2) << "an image that is no raycast target lets it through too";
}

TEST_F(UIPointerTest, EventsArriveInOrderAndAPressDraggedOffDoesNotClick) {
  eng::Entity* c = canvas();
  eng::Entity* panel = box("panel", c, {}, {400, 400});
  auto* probe = panel->add<Probe>();
  // The child has no handler of its own, so its presses bubble to the panel
  // while the pointer moving onto it does not leave the panel.
  box("icon", panel, {100, 0}, {100, 100})->add<eng::UIImage>();
  // The icon spans x 50 to 150, so this point is on the bare panel and the next one is on the
  // icon. The single "enter" in the list shows that crossing between them does not count as
  // leaving the panel.
  input().setMousePosition(screen({-100, 0}));
  frames();
  input().setMousePosition(screen({100, 0}));
  input().setMouseButton(1, true);
  frames();
  input().setMousePosition(screen({120, 0}));
  frames();
  input().setMouseButton(1, false);
  frames();
  EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "drag", "up", "click"}));

  // The pointer still rests on the icon, so the second round begins with "down" and no new
  // "enter".
  probe->events.clear();
  input().setMouseButton(1, true);
  frames();
  // The panel ends at x 200, so this leaves it with the button held. The pressed entity still gets
  // the drag and the release, but no click, because the pointer is no longer over it.
  input().setMousePosition(screen({500, 0}));
  frames();
  input().setMouseButton(1, false);
  frames();
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "exit", "drag", "up"}));
}

TEST_F(UIPointerTest, TwoTouchesHoldTwoButtonsAtOnce) {
  eng::Entity* c = canvas();
  auto* probe = world().create("player")->add<Probe>();
  // Fire holds from press to release; reload is a plain button, clicked on release.
  eng::Entity* firePad = box("fire", c, {600, -300}, {160, 160});
  auto* fire = firePad->add<eng::UIPointerEvents>();
  fire->target = &probe->entity();
  // The argument is written into the call itself, so the probe receives this fixed value on each
  // press.
  fire->onDown = "Probe.setFlag(true)";
  fire->onUp = "Probe.setFlag(false)";
  eng::UIButton* reload = button(c, {-600, -300}, probe, "reload");

  input().touchDown(1, screen({600, -300}));
  frames();
  input().touchDown(2, screen({-600, -300}));
  // The first finger moves by 10 within its 160 wide pad in the same frame as the second lands, so
  // neither may disturb the other.
  input().touchMove(1, screen({610, -290}));
  frames();
  EXPECT_TRUE(fire->held());
  EXPECT_TRUE(reload->pressed());
  // One call after two frames of holding: onDown runs at the press and is not repeated while held.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"setFlag(true)"}));
  uiStep([&] { input().touchUp(2, screen({-600, -300})); });
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_TRUE(fire->held()) << "lifting one finger keeps the other button held";
  EXPECT_FALSE(reload->pressed());
  EXPECT_TRUE(eng::UISystem::current()->pointerOverUI(1));
  EXPECT_FALSE(eng::UISystem::current()->pointerOverUI(2)) << "a lifted finger is over nothing";
  uiStep([&] { input().touchUp(1, screen({610, -290})); });
  EXPECT_FALSE(fire->held());
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"setFlag(true)", "setFlag(false)"}));
  EXPECT_EQ(probe->clicks, 1);
}

TEST_F(UIPointerTest, ATapWithinOneFramePressesAndClicks) {
  auto* probe = world().create("probe")->add<Probe>();
  button(canvas(), {}, probe);
  frames();
  // Both edges arrive before the UI handles input once, so the press must not be lost just because
  // the finger is already up again.
  uiStep([&] {
    input().touchDown(7, screen({}));
    input().touchUp(7, screen({}));
  });
  EXPECT_EQ(probe->clicks, 1);
}

TEST_F(UIPointerTest, MousePressesAndReleasesBetweenTwoFramesAreNotLost) {
  eng::Entity* c = canvas();
  auto* probe = world().create("probe")->add<Probe>();
  eng::UIButton* b = button(c, {}, probe);
  input().setMousePosition(screen({}));
  frames();
  struct Case {
    const char* name;
    bool heldBefore;
    std::vector<bool> changes;  ///< Button states fed within one frame, in order.
    int clicks;
    bool heldAfter;
  };
  // A click counts at each release that ends a press. For {false, true, false} with the button
  // held before, the first release ends the old press and the last one ends the new press, giving
  // 2.
  for (const Case& k : {Case{"a tap", false, {true, false}, 1, false},
                        Case{"a tap that stays down", false, {true, false, true}, 1, true},
                        Case{"let go and pressed again", true, {false, true}, 1, true},
                        Case{"let go, pressed and let go", true, {false, true, false}, 2, false}}) {
    if (k.heldBefore) uiStep([&] { input().setMouseButton(1, true); });
    // Reset after the preparing press, so that only the changes fed below are counted. This also
    // wipes the click that the release at the end of the previous case may cause.
    probe->clicks = 0;
    uiStep([&] {
      for (bool down : k.changes) input().setMouseButton(1, down);
    });
    EXPECT_EQ(probe->clicks, k.clicks) << k.name;
    EXPECT_EQ(b->pressed(), k.heldAfter) << k.name;
    uiStep([&] { input().setMouseButton(1, false); });
  }
}

TEST_F(UIPointerTest, ClickingAToggleFlipsItShowsItsCheckmarkAndCallsItsTarget) {
  eng::Entity* c = canvas();
  auto* probe = world().create("settings")->add<Probe>();
  eng::Entity* e = box("bloom", c, {});
  e->add<eng::UIImage>();
  eng::Entity* mark = box("check", e, {}, {50, 50});
  auto* toggle = e->add<eng::UIToggle>();
  toggle->target = &probe->entity();
  // No argument is written here, so the toggle passes its new state, and the probe logs true and
  // then false.
  toggle->onValueChanged = "Probe.setFlag";
  toggle->checkmark = mark;
  // The checkmark follows the toggle's state from the first frame, without a call to the target:
  // the list checked below holds only the two clicks.
  frames();
  EXPECT_FALSE(mark->activeSelf()) << "off hides the checkmark";
  click({});
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(mark->activeSelf());
  click({});
  EXPECT_FALSE(toggle->isOn);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"setFlag(true)", "setFlag(false)"}));
  toggle->setIsOn(false);
  EXPECT_EQ(probe->calls.size(), 2u) << "no change, no call";
}

TEST_F(UIPointerTest, DraggingASliderFollowsThePointerAlongTheHandleArea) {
  eng::Entity* c = canvas();
  auto* probe = world().create("settings")->add<Probe>();
  eng::Entity* e = box("volume", c, {}, {600, 60});
  e->add<eng::UIImage>();
  eng::Entity* fill = box("fill", e, {}, {0, 0});
  fill->get<eng::UIRect>()->stretch = true;
  fill->add<eng::UIImage>();
  eng::Entity* handle = box("handle", e, {}, {40, 80});
  auto* slider = e->add<eng::UISlider>();
  slider->target = &probe->entity();
  slider->onValueChanged = "Probe.setLevel";
  slider->fill = fill;
  slider->handle = handle;
  // Starting at a half makes the press at a quarter a real change. The slider spans x -300 to 300,
  // so -150 is 150 / 600 = 0.25, and the value jumps there on the press, before any drag.
  slider->value = 0.5f;

  input().setMousePosition(screen({-150, 0}));  // a quarter of the way along
  frames();
  input().setMouseButton(1, true);
  frames();
  EXPECT_NEAR(slider->value, 0.25f, 1e-3);
  // The drag goes on outside the slider's rect, and the value is held at its maximum of 1.
  input().setMousePosition(screen({400, 0}));  // past the right end
  frames();
  EXPECT_FLOAT_EQ(slider->value, 1);
  input().setMouseButton(1, false);
  frames();
  // The value shows in the fill image's fillAmount and in the handle's anchor, which runs from 0
  // to 1 across the parent.
  EXPECT_FLOAT_EQ(fill->get<eng::UIImage>()->fillAmount, 1);
  EXPECT_FLOAT_EQ(handle->get<eng::UIRect>()->anchor.x, 1);
  // One call per change of value; the release changes nothing and adds none.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"setLevel(25%)", "setLevel(100%)"}));
}

}  // namespace
}  // namespace ui_test
