// Manual check of the UI in a window (never run by the tests): builds a small
// settings-style canvas in code with every kind of element, runs a few
// frames, focuses a button and saves a screenshot.
//   ui_demo [out.png]   (under Xvfb: xvfb-run -a -s "-screen 0 1280x720x24" ui_demo /tmp/ui.png)
#include <cstdio>
#include <string>

#include "engine/app/application.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widgets.h"
#include "support/test_settings.h"

namespace {

// Set in main after init() succeeds and owned by the application's engine. element() and build()
// use it unchecked, so neither may run before that.
eng::World* world = nullptr;

// Every element below the canvas starts here as an entity with a UIRect. Callers give anchor in
// fractions from 0 to 1, and at and size in canvas units. Those that should fill their parent pass
// a zero size and set stretch on the rect afterwards.
eng::Entity* element(const std::string& name, eng::Entity* parent, eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
  eng::Entity* e = world->create(name, parent);
  auto* r = e->add<eng::UIRect>();
  r->anchor = anchor;
  r->position = at;
  r->size = size;
  return e;
}

eng::UIText* text(eng::Entity* e, const std::string& s, float size, eng::Color c = {1, 1, 1, 1}) {
  auto* t = e->add<eng::UIText>();
  t->text = s;
  t->fontSize = size;
  t->color = c;
  return t;
}

// Without a sprite the image is a flat colour. Aspect is not preserved unless the caller turns it
// on through the returned pointer, as the hourglass icons do.
eng::UIImage* image(eng::Entity* e, eng::Color c, const std::string& sprite = "") {
  auto* i = e->add<eng::UIImage>();
  i->color = c;
  i->sprite = sprite;
  i->preserveAspect = false;
  return i;
}

// Builds two entities: the button itself, named after its label and carrying the background image,
// and a stretched child for the text, so the text follows the button's rect. The caller gets the
// UIButton, which is what select() needs.
eng::UIButton* button(eng::Entity* parent, const std::string& label, eng::Vec2 at) {
  eng::Entity* e = element(label, parent, {0.5f, 0.5f}, at, {360, 110});
  image(e, {0.75f, 0.22f, 0.17f, 1});
  auto* b = e->add<eng::UIButton>();
  b->hoverColor = {1.3f, 1.3f, 1.3f, 1};
  eng::Entity* l = element("Label", e, {0.5f, 0.5f}, {}, {0, 0});
  l->get<eng::UIRect>()->stretch = true;
  text(l, label, 52);
  return b;
}

// Creates the whole tree in one go, parents before children, because element() needs the parent's
// pointer. The pieces of a control come before the component that refers to them.
void build() {
  eng::Entity* canvas = world->create("Demo Canvas");
  canvas->add<eng::Canvas>();
  eng::Entity* bg = element("Background", canvas, {}, {}, {0, 0});
  bg->get<eng::UIRect>()->stretch = true;
  image(bg, {0.17f, 0.11f, 0.09f, 1});

  // A sliced panel: the icon's rounded frame keeps its corners.
  eng::Entity* panel = element("Panel", canvas, {0.3f, 0.5f}, {0, -40}, {1000, 820});
  image(panel, {1, 1, 1, 1}, "houseMapIcon")->border = 20;
  eng::Entity* title = element("Title", panel, {0.5f, 1}, {0, -80}, {900, 100});
  auto* t = text(title, "Settings", 84, {1, 0.85f, 0.3f, 1});
  t->outline = {0.2f, 0.05f, 0, 1};
  t->outlineWidth = 3;
  t->shadow = {0, 0, 0, 0.6f};
  t->shadowOffset = {6, -6};
  eng::Entity* para = element("Wrapped", panel, {0.5f, 1}, {0, -250}, {820, 200});
  auto* w = text(
      para, "Survive the rounds. This paragraph wraps inside its rect, word by word, and keeps a line break\nhere.", 40,
      {0.95f, 0.9f, 0.8f, 1});
  w->wrap = true;
  w->align = "left";

  // Toggle with its checkmark.
  eng::Entity* toggleRow = element("Bloom", panel, {0.5f, 0.5f}, {-160, -60}, {70, 70});
  image(toggleRow, {0.9f, 0.9f, 0.9f, 1});
  eng::Entity* mark = element("Check", toggleRow, {0.5f, 0.5f}, {}, {44, 44});
  image(mark, {0.2f, 0.7f, 0.3f, 1});
  // The toggle is told which entity is its checkmark; being a child named "Check" does not connect
  // the two.
  auto* tg = toggleRow->add<eng::UIToggle>();
  tg->checkmark = mark;
  tg->isOn = true;
  text(element("BloomLabel", panel, {0.5f, 0.5f}, {80, -60}, {380, 70}), "Bloom", 46)->align = "left";

  // Slider: track, fill, handle.
  eng::Entity* slider = element("Volume", panel, {0.5f, 0.5f}, {0, -190}, {700, 40});
  image(slider, {0.3f, 0.3f, 0.35f, 1});
  eng::Entity* fill = element("Fill", slider, {}, {}, {0, 0});
  fill->get<eng::UIRect>()->stretch = true;
  image(fill, {0.9f, 0.6f, 0.2f, 1});
  eng::Entity* handle = element("Handle", slider, {0, 0.5f}, {}, {44, 80});
  image(handle, {1, 1, 1, 1});
  // Sits on the track entity and is handed its two moving parts, both children of that track. The
  // value of 0.65 puts them at a position that is easy to tell from either end.
  auto* s = slider->add<eng::UISlider>();
  s->fill = fill;
  s->handle = handle;
  s->value = 0.65f;

  // Buttons; one focused (hover tint), one disabled by a canvas group.
  eng::UIButton* play = button(panel, "Play", {-200, -320});
  // A zero-sized entity that exists to carry the CanvasGroup. Only the button created under it is
  // locked; Play hangs directly on the panel and stays usable.
  eng::Entity* locked = element("Locked", panel, {0.5f, 0.5f}, {200, -320}, {0, 0});
  locked->add<eng::CanvasGroup>()->interactable = false;
  button(locked, "Locked", {});
  play->select();

  // Cooldown icons and bars on the right.
  float amounts[] = {0.25f, 0.5f, 0.8f};
  // i * 200 - 200 gives -200, 0 and 200, so the three columns are centred on their anchor. Each
  // pass adds an icon with a dark sweep over it and, lower down, a coloured radial with the same
  // fill amount.
  for (int i = 0; i < 3; ++i) {
    eng::Entity* icon = element("Icon", canvas, {0.75f, 0.7f}, {i * 200.0f - 200, 0}, {160, 160});
    image(icon, {1, 1, 1, 1}, "hourglassIcon")->preserveAspect = true;
    eng::Entity* sweep = element("Cooldown", icon, {0.5f, 0.5f}, {}, {160, 160});
    auto* cd = image(sweep, {0, 0, 0, 0.6f});
    cd->fillMethod = "radial360";
    cd->fillAmount = amounts[i];
    eng::Entity* coloured = element("Radial", canvas, {0.75f, 0.45f}, {i * 200.0f - 200, 0}, {160, 160});
    // The first two are flat colour, the last a sprite swept round.
    auto* rc = image(coloured, {0.3f, 0.8f, 1, 1}, i == 2 ? "achievement_icon" : "");
    // Replaces the blue set above with white, so that the sprite shows in its own colours.
    if (i == 2) rc->color = {1, 1, 1, 1};
    rc->fillMethod = "radial360";
    rc->fillAmount = amounts[i];
    // The middle radial alone runs the other way, which puts both directions in one screenshot.
    rc->fillClockwise = i != 1;
  }
  eng::Entity* bar = element("Health", canvas, {0.75f, 0.25f}, {0, 0}, {560, 50});
  image(bar, {0.25f, 0.05f, 0.05f, 1});
  eng::Entity* barFill = element("Fill", bar, {}, {}, {0, 0});
  barFill->get<eng::UIRect>()->stretch = true;
  // Sets no fillMethod, so this bar shows what UIImage does by default, while the upright bar
  // below names "vertical".
  image(barFill, {0.85f, 0.15f, 0.15f, 1})->fillAmount = 0.7f;
  eng::Entity* vbar = element("Charge", canvas, {0.95f, 0.45f}, {0, 0}, {40, 300});
  image(vbar, {0.2f, 0.2f, 0.2f, 1});
  eng::Entity* vfill = element("Fill", vbar, {}, {}, {0, 0});
  vfill->get<eng::UIRect>()->stretch = true;
  auto* vf = image(vfill, {0.3f, 0.9f, 0.4f, 1});
  vf->fillMethod = "vertical";
  vf->fillAmount = 0.4f;
}

// Issues its label again in every onFrame instead of keeping a text entity, so the immediate path
// is exercised beside the retained elements.
class DebugText : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DebugText)
  void onFrame() override {
    eng::UISystem::label("immediate label: frame debug text", {12, 10}, 22, {0.6f, 1, 0.6f, 1});
  }
};
// The class has no fields to describe, but the body macro declares this function, so it still
// needs a definition.
void DebugText::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(DebugText)

}  // namespace

int main(int argc, char** argv) {
  std::string out = argc > 1 ? argv[1] : "ui_demo.png";
  eng::AppConfig config;
  config.game = eng::testing::testGameSettings();
  config.engine.assetsDir = GRUBBLES_ASSETS;
  config.engine.windowWidth = 1280;
  config.engine.windowHeight = 720;
  config.engine.dataDir = "/tmp/grubbles_ui_demo";
  config.startScene = "";
  eng::Application app(config);
  if (!app.init()) return 1;
  world = &app.engine().world;
  build();
  world->create("debug")->add<DebugText>();
  // Five steps of 1/60 second, about 0.08 seconds of game time, run before the capture. The step
  // is fixed, so it does not depend on how fast the machine is.
  for (int i = 0; i < 5; ++i) app.frame(1.0f / 60);
  // The screenshot goes through the console command, and its result decides both the message and
  // the exit code: 0 when the image was written, 1 otherwise, the same code as a failed init().
  auto r = app.console().run("screenshot " + out);
  std::printf("%s\n", r.ok ? ("wrote " + out).c_str() : "screenshot failed");
  return r.ok ? 0 : 1;
}
