// What the world drawing hands the renderer for labels: each line of a label
// on its own, stacked downwards, the block centred on the label's entity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/world_drawing.h"
#include "engine/components/camera.h"
#include "engine/components/text_label.h"
#include "engine/lighting/lighting_system.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/entity.h"
#include "support/headless_app.h"

namespace {

struct DrawnText {
  std::string text;
  eng::Vec2 at;
};

// Notes each text and its position, then passes the call on, so that the drawing code meets the
// same behaviour as with a plain NullRenderer.
class TextRecorder : public eng::NullRenderer {
 public:
  TextRecorder() : NullRenderer({1280, 720}) {}
  void drawText(std::string_view utf8, eng::Vec2 at, float height, eng::Color color, eng::TextAlign align, int layer,
                int order) override {
    // Copied into a string, because the view need not outlive this call.
    drawn.push_back({std::string(utf8), at});
    NullRenderer::drawText(utf8, at, height, color, align, layer, order);
  }
  std::vector<DrawnText> drawn;
};

class WorldDrawingTest : public eng::testing::HeadlessAppTest {};

TEST_F(WorldDrawingTest, ALabelOfSeveralLinesStacksThemAroundItsEntity) {
  world().create("Camera")->add<eng::Camera>();
  eng::Entity* e = world().create("Sign");
  e->setPosition({1, 2});
  auto* label = e->add<eng::TextLabel>();
  label->height = 0.1f;
  frames(1);
  // In the last case the blank middle line hands no text to the renderer, so two entries are
  // expected from three lines.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"one line", {"one line"}}, {"Ammo for Uzi\n300 points", {"Ammo for Uzi", "300 points"}}, {"a\n\nc", {"a", "c"}}};
  for (const Case& c : cases) {
    label->setText(c.text);
    // A new recorder for each case, as drawn only ever grows.
    TextRecorder r;
    eng::LightingSystem lighting;
    eng::drawWorld(world(), r, lighting);
    // Must stop the test on a mismatch: front() and the indexing below need the entries to be
    // there.
    ASSERT_EQ(r.drawn.size(), c.lines.size()) << c.text;
    float top = r.drawn.front().at.y, bottom = r.drawn.back().at.y;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(r.drawn[i].text, c.lines[i]) << c.text;
      EXPECT_FLOAT_EQ(r.drawn[i].at.x, 1) << c.text;
      if (i > 0) {
        // World y grows upwards, so a lower line has a smaller y.
        EXPECT_LT(r.drawn[i].at.y, r.drawn[i - 1].at.y) << "each line below the last: " << c.text;
      }
    }
    // The entity stands at y 2, so the first and last lines must lie equally far from it. For a
    // single line both are the same entry, which must sit at 2 itself.
    EXPECT_NEAR((top + bottom) / 2, 2, 1e-5f) << "centred on the entity: " << c.text;
  }
}

}  // namespace
