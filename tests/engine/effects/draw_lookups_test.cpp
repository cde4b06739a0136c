// The name caches the drawing components keep between frames.
#include "effects_fixture.h"
#include "engine/components/sprite_renderer.h"

namespace eng::test {
namespace {

using DrawLookupTest = EffectsTest;

TEST_F(DrawLookupTest, LayerAndSpriteFollowTheNamesFromTheFirstLookUp) {
  auto* s = world().create("crate")->add<SpriteRenderer>();
  const ProjectSettings& project = engine().project;
  // An empty name is an unknown layer, which draws on Default like any other.
  s->sortingLayer = "";
  EXPECT_EQ(s->sortingLayerIndex(), project.sortingLayerIndex("Default"));
  s->sortingLayer = "Walls";
  EXPECT_EQ(s->sortingLayerIndex(), project.sortingLayerIndex("Walls"));
  EXPECT_NE(s->sortingLayerIndex(), project.sortingLayerIndex("Default"));

  EXPECT_EQ(s->info(), nullptr);  // no sprite yet
  s->setSprite("player1");
  EXPECT_EQ(s->info(), engine().atlas.find("player1"));
  ASSERT_NE(s->info(), nullptr);
  s->setSprite("no_such_sprite");
  EXPECT_EQ(s->info(), nullptr);
}

}  // namespace
}  // namespace eng::test
