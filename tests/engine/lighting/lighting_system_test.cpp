// The lighting components reaching the renderer: which lights shine, what a
// map without a global light looks like, and the screen effects.
#include "engine/lighting/lighting_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "engine/components/physics_body.h"
#include "engine/lighting/fog_2d.h"
#include "engine/lighting/global_light_2d.h"
#include "engine/lighting/light_2d.h"
#include "engine/lighting/post_process_volume.h"
#include "engine/render/null_renderer.h"
#include "support/headless_app.h"

namespace eng {
namespace {

// Runs the system against a headless world and reads what it handed to a NullRenderer. The tests
// place components, call collect() and compare the lighting state or post effects.
class LightingSystemTest : public eng::testing::HeadlessAppTest {
 protected:
  // Collects into a fresh null renderer with the one system, which keeps its
  // buffers from call to call as it does from frame to frame.
  NullRenderer& collect() {
    // Assigning here destroys the renderer of the previous call. References taken from an earlier
    // collect(), such as a LightingState or a light's reach, are dead after the next one, so
    // finish reading them first.
    renderer = makeNullRenderer({1280, 720});
    lighting.collect(world(), *renderer);
    return *renderer;
  }
  Light2D* lightAt(const char* name, Vec2 at, Entity* parent = nullptr) {
    Entity* e = world().create(name, parent);
    // The position is in world space even under a parent: the torch below is placed at (10, 1)
    // under a turned player at (10, 0) and is expected at (10, 1).
    e->setPosition(at);
    return e->add<Light2D>();
  }

  LightingSystem lighting;
  std::unique_ptr<NullRenderer> renderer;
};

// Lighting as a whole depends on a live GlobalLight2D. With none, enabled stays false and the lamp
// makes no difference. Disabling the component and deactivating its entity are tested separately,
// since either must be enough to switch it off.
TEST_F(LightingSystemTest, WithoutAGlobalLightTheWorldIsUnlitWhateverLightsThereAre) {
  lightAt("lamp", {1, 2});
  EXPECT_FALSE(collect().lighting().enabled);

  // A switched-off or inactive global light counts as none.
  Entity* ambient = world().create("ambient");
  auto* global = ambient->add<GlobalLight2D>();
  global->setEnabled(false);
  EXPECT_FALSE(collect().lighting().enabled);
  global->setEnabled(true);
  ambient->setActive(false);
  EXPECT_FALSE(collect().lighting().enabled);
  ambient->setActive(true);
  EXPECT_TRUE(collect().lighting().enabled);
}

TEST_F(LightingSystemTest, AmbientAndEveryShiningLightComeThrough) {
  auto* global = world().create("ambient")->add<GlobalLight2D>();
  global->color = {0.8f, 0.9f, 1, 1};
  global->setIntensity(0.3f);

  Light2D* lamp = lightAt("lamp", {1, 2});
  lamp->setColor({1, 0.5f, 0, 1});
  lamp->setIntensity(1.5f);
  lamp->radius = 4;
  lamp->falloff = 2;
  // The flashlight: a cone on a child of a player that faces left.
  Entity* player = world().create("player");
  player->setPosition({10, 0});
  player->setRotation(90);
  Light2D* torch = lightAt("torch", {10, 1}, player);
  torch->innerAngle = 30;
  torch->outerAngle = 50;
  torch->entity().setLocalRotation(-10);

  const LightingState& s = collect().lighting();
  ASSERT_TRUE(s.enabled);
  EXPECT_EQ(s.ambientColor, (Color{0.8f, 0.9f, 1, 1}));
  EXPECT_FLOAT_EQ(s.ambientIntensity, 0.3f);
  // INT_MAX is above any sorting layer index, so with no layer named nothing is left unlit.
  EXPECT_EQ(s.unlitFromLayer, INT_MAX);
  ASSERT_EQ(s.lights.size(), 2u);
  const Light2DDraw& a = s.lights[0];
  EXPECT_EQ(a.position, (Vec2{1, 2}));
  EXPECT_EQ(a.color, (Color{1, 0.5f, 0, 1}));
  EXPECT_FLOAT_EQ(a.intensity, 1.5f);
  EXPECT_FLOAT_EQ(a.radius, 4);
  EXPECT_FLOAT_EQ(a.falloff, 2);
  // The lamp's angles were not set, so this checks the default: a full circle, not a cone.
  EXPECT_FLOAT_EQ(a.outerAngle, 360);
  const Light2DDraw& t = s.lights[1];
  EXPECT_NEAR(t.position.x, 10, 1e-5f);
  EXPECT_NEAR(t.position.y, 1, 1e-5f);
  // The player's 90 degrees plus the torch's local -10 give 80.
  EXPECT_FLOAT_EQ(t.direction, 80);  // the child's turn on top of the player's
  EXPECT_FLOAT_EQ(t.innerAngle, 30);
  EXPECT_FLOAT_EQ(t.outerAngle, 50);
}

// Four ways of being dark: component disabled, own entity inactive, parent inactive, and intensity
// 0. Each light has its own x position, so the one that is left can be told by where it stands.
TEST_F(LightingSystemTest, SwitchedOffLightsDropOut) {
  world().create("ambient")->add<GlobalLight2D>();
  Light2D* disabled = lightAt("disabled", {1, 0});
  disabled->setEnabled(false);
  Light2D* inactive = lightAt("inactive", {2, 0});
  inactive->entity().setActive(false);
  Entity* hidden = world().create("hidden parent");
  lightAt("under inactive parent", {3, 0}, hidden);
  hidden->setActive(false);
  lightAt("dark", {4, 0})->setIntensity(0);
  lightAt("shining", {5, 0});

  const LightingState& s = collect().lighting();
  ASSERT_EQ(s.lights.size(), 1u);
  EXPECT_EQ(s.lights[0].position, (Vec2{5, 0}));

  // A bulb switched back on shines again.
  inactive->entity().setActive(true);
  EXPECT_EQ(collect().lighting().lights.size(), 2u);
}

TEST_F(LightingSystemTest, WallsOnTheShadowLayersStopTheLights) {
  world().create("ambient")->add<GlobalLight2D>();
  // Built in one batch, as a map is, so each collider starts on its own layer.
  world().beginBatch();
  auto boxAt = [this](const char* name, Vec2 at, const char* layer, bool trigger = false) {
    Entity* e = world().create(name);
    e->setPosition(at);
    auto* box = e->add<BoxCollider2D>();
    box->size = {0.3f, 2};
    box->layer = layer;
    box->isTrigger = trigger;
    return e;
  };
  Entity* wall = boxAt("wall", {1, 0}, "Walls");
  boxAt("sofa", {-1, 0}, "Furniture");
  boxAt("trigger", {0, 2}, "Walls", true);
  world().endBatch();
  lightAt("lamp", {0, 0});
  lightAt("glow", {0.2f, 0.2f})->castsShadows = false;
  lightAt("far away", {40, 0});  // misses the view: not drawn at all

  const LightingState& s = collect().lighting();
  // Three lights were made but the far one is culled, which leaves the lamp at index 0 and the
  // glow at 1.
  ASSERT_EQ(s.lights.size(), 2u);
  const std::vector<Vec2>& lamp = s.lights[0].reach;
  ASSERT_FALSE(lamp.empty());
  // Even-odd test against the outline.
  auto lit = [&lamp](Vec2 p) {
    bool in = false;
    // j trails i by one and starts at the last point, so the edge that closes the outline is
    // tested too.
    for (std::size_t i = 0, j = lamp.size() - 1; i < lamp.size(); j = i++) {
      Vec2 a = lamp[i], b = lamp[j];
      // The first condition holds only when the edge's ends lie on different sides of p.y. Then
      // b.y and a.y differ, so the division cannot be by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  EXPECT_TRUE(lit({0.8f, 0}));
  EXPECT_TRUE(lit({0.9f, 0})) << "the wall's face is lit a little way in";
  EXPECT_FALSE(lit({1.1f, 0}));
  EXPECT_FALSE(lit({2.5f, 0}));
  // Furniture and trigger areas cast no shadow.
  EXPECT_TRUE(lit({-2.9f, 0}));
  EXPECT_TRUE(lit({0, 2.9f}));
  // An empty reach means that nothing limits the light, not that it lights nothing. The glow gets
  // one because it casts no shadows, and the lamp does too once the wall is gone.
  EXPECT_TRUE(s.lights[1].reach.empty());

  // An open door (an inactive wall) lets the light through.
  wall->setActive(false);
  frames(1);
  EXPECT_TRUE(collect().lighting().lights[0].reach.empty());
}

TEST_F(LightingSystemTest, UnlitLayerNamesASortingLayer) {
  auto* global = world().create("ambient")->add<GlobalLight2D>();
  const auto& layers = app->engine().project.sortingLayers;
  ASSERT_GE(layers.size(), 2u);
  global->unlitFromLayer = layers.back();
  // The name is turned into its index in the project's sorting layers, so the last layer gives
  // size() - 1.
  EXPECT_EQ(collect().lighting().unlitFromLayer, static_cast<int>(layers.size()) - 1);
  global->unlitFromLayer = "No Such Layer";  // warns, and lights everything
  EXPECT_EQ(collect().lighting().unlitFromLayer, INT_MAX);
}

TEST_F(LightingSystemTest, PostSettingsAndFogComeThroughFromLiveComponentsOnly) {
  EXPECT_TRUE(isNeutral(collect().postEffects()));

  auto* volume = world().create("volume")->add<PostProcessVolume>();
  volume->setBloom(true);
  volume->setSaturation(-100);
  volume->setBrightness(5);
  volume->setChromaticAberration(0.4f);
  // Contrast is written as a plain field while the other values go through setters; both ways have
  // to reach the renderer.
  volume->contrast = 10;
  auto* fog = world().create("fog")->add<Fog2D>();
  fog->speedY = 0.1f;
  // Moves the game clock on, so that the fog time compared below is above 0 and a fog stuck at
  // time 0 would fail.
  app->frame(0.5f);

  const PostEffects& p = collect().postEffects();
  EXPECT_TRUE(p.bloom);
  EXPECT_FLOAT_EQ(p.saturation, -100);
  EXPECT_FLOAT_EQ(p.brightness, 5);
  EXPECT_FLOAT_EQ(p.contrast, 10);
  EXPECT_FLOAT_EQ(p.chromaticAberration, 0.4f);
  EXPECT_TRUE(p.fog.enabled);
  // Only speedY was set on the fog. The colour, size, speedX and density checked here are the
  // component's defaults, so changing those defaults means changing these numbers.
  EXPECT_EQ(p.fog.color, (Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(p.fog.size, 1);
  EXPECT_FLOAT_EQ(p.fog.speedX, 0.2f);
  EXPECT_FLOAT_EQ(p.fog.speedY, 0.1f);
  EXPECT_FLOAT_EQ(p.fog.density, 2);
  EXPECT_FLOAT_EQ(p.fog.time, static_cast<float>(app->engine().time.gameClock()));
  EXPECT_GT(p.fog.time, 0);

  // The volume is switched off through its component and the fog through its entity. Both must
  // drop out, leaving effects that count as neutral again.
  volume->setEnabled(false);
  fog->entity().setActive(false);
  EXPECT_TRUE(isNeutral(collect().postEffects()));
}

TEST_F(LightingSystemTest, MapEventsSwitchLightsThroughNamedOperations) {
  // Lamps, fuse boxes and the hourglass reach these by name, with text arguments.
  auto call = [](Component& c, const char* op, std::vector<std::string> args) {
    const OperationInfo* info = c.componentClass().findOperation(op);
    // A failed ASSERT returns from this lambda only. That is enough to keep a null info from being
    // used below, while the test itself carries on with the next call.
    ASSERT_NE(info, nullptr) << c.className() << "." << op;
    info->invoke(c, args);
  };
  auto* global = world().create("ambient")->add<GlobalLight2D>();
  Light2D* bulb = lightAt("bulb", {0, 0});
  auto* volume = world().create("volume")->add<PostProcessVolume>();
  call(*global, "setIntensity", {"0.1"});
  call(*bulb, "setIntensity", {"0.5"});
  // Six hex digits carry no alpha, and the colour comes out opaque: (0, 1, 0, 1).
  call(*bulb, "setColor", {"#00ff00"});
  call(*volume, "setBloom", {"true"});
  call(*volume, "setSaturation", {"-75"});
  call(*volume, "setBrightness", {"2.5"});
  call(*volume, "setChromaticAberration", {"0.25"});

  // One collect() serves all the checks below, so r stays valid to the end of the test.
  NullRenderer& r = collect();
  EXPECT_FLOAT_EQ(r.lighting().ambientIntensity, 0.1f);
  ASSERT_EQ(r.lighting().lights.size(), 1u);
  EXPECT_FLOAT_EQ(r.lighting().lights[0].intensity, 0.5f);
  EXPECT_EQ(r.lighting().lights[0].color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(r.postEffects().bloom);
  EXPECT_FLOAT_EQ(r.postEffects().saturation, -75);
  EXPECT_FLOAT_EQ(r.postEffects().brightness, 2.5f);
  EXPECT_FLOAT_EQ(r.postEffects().chromaticAberration, 0.25f);
}

}  // namespace
}  // namespace eng
