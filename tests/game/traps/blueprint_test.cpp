// Trap blueprints on the House: the one in the dining room unlocks the fire
// trap for good, a blueprint of a trap the player has is gone at start, and a
// blueprint of a trap no page builds is refused when it loads.
#include "game/traps/blueprint_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/components/text_label.h"
#include "engine/core/content_error.h"
#include "engine/sound/audio_source.h"
#include "game/common/game_events.h"
#include "game/flow/save_keys.h"
#include "game/frontend/power_up_name_text.h"
#include "game/presentation/sound_manager.h"
#include "game/traps/trap_menu.h"
#include "traps/trap_fixture.h"

namespace game::testing {
namespace {

class BlueprintTest : public TrapTest {
 protected:
  // The trap name goes in as a spawn override, so a name that is refused throws out of this call
  // and no entity is returned.
  eng::Entity* spawnBlueprint(const std::string& trapName, eng::Vec2 at) {
    eng::SpawnOptions o;
    o.position = at;
    o.overrides = {{"trapName", trapName}};
    return engine().templates.spawn(engine().world, "Blueprint", o);
  }
  /// Walks the player onto `at` and lets the trigger answer.
  void stepOnto(eng::Vec2 at) {
    // Setting the position only moves the player; the pickup is answered during the frames that
    // follow.
    player().entity().setPosition(at);
    for (int i = 0; i < 3; ++i) frame();
  }
  /// How many sound players play `clip` now.
  static int heard(const std::string& clip) {
    int n = 0;
    // Pooled entries that are gone or inactive are skipped. Players are counted, not clips, so a
    // sound started twice at once would give 2.
    for (const eng::EntityRef& r : SoundManager::Instance()->pooledObjects)
      if (eng::Entity* e = r.get(); e && e->activeSelf())
        if (auto* source = e->get<eng::AudioSource>(); source && source->clip == clip && source->isPlaying()) ++n;
    return n;
  }
  // Reads the saved list instead of the player's own, which tells a trap written to the store from
  // one held only in memory. The empty list is the fallback.
  std::vector<std::string> savedTraps() { return saveKeys::read(saveKeys::kPlayerUnlockedTraps, {}); }
};

TEST_F(BlueprintTest, TheDiningRoomBlueprintUnlocksTheFireTrapSavesItAndOpensItsPage) {
  eng::Entity* lying = engine().world.find("Fire Trap Blueprint");
  ASSERT_NE(lying, nullptr) << "the House holds the fire-trap blueprint";
  ASSERT_NE(lying->get<BlueprintItem>(), nullptr);
  // The later comparisons name the whole list in order, so they depend on the run starting with
  // the nail trap alone.
  ASSERT_EQ(player().unlockedTraps, std::vector<std::string>{"Nail Trap"});
  std::vector<int> earned;
  // The handler writes to the list by reference, so the list is declared first and outlives the
  // subscription.
  auto sub = engine().events.subscribe<AchievementEarned>([&](const AchievementEarned& e) { earned.push_back(e.id); });

  // The pickup removes the entity, after which the raw pointer must not be used; the reference can
  // still be asked and then reads as null.
  const eng::EntityRef blueprint(lying);
  stepOnto(lying->position());
  EXPECT_FALSE(blueprint.get()) << "taken from the floor";
  EXPECT_EQ(player().unlockedTraps, (std::vector<std::string>{"Nail Trap", "Fire Trap"}));
  EXPECT_EQ(savedTraps(), (std::vector<std::string>{"Nail Trap", "Fire Trap"})) << "saved at once, not with the run";
  EXPECT_TRUE(earned.empty()) << "two of six kinds found";
  EXPECT_EQ(heard("sndPickUp"), 1);
  PowerUpNameText* text = engine().world.first<PowerUpNameText>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->entity().get<eng::TextLabel>()->text, "Fire Trap unlocked!");

  // The book now builds the fire trap: its page shows the craft face.
  player().openCraftingMenu();
  frame();
  // The loop below stops only at a page with exactly this name, so the name has to match one in
  // the book.
  auto* menu = player().craftingMenu->get<TrapMenu>();
  while (menu->activeTrapName() != "Fire Trap") menu->nextTrap();
  menu->activeTrap->get<TrapMenuObject>()->refreshFace();
  EXPECT_TRUE(menu->activeTrap->get<TrapMenuObject>()->unlocked);
  // Crafting from a locked page never reaches placing, so the placing state proves that the unlock
  // counts in the menu and not just in the list.
  menu->craftTrap();
  EXPECT_TRUE(menu->isPlacing());
}

TEST_F(BlueprintTest, ABlueprintOfATrapAlreadyUnlockedIsGoneAtStartAndTheSixthKindEarnsTheAchievement) {
  // Five of the six kinds are set directly, leaving only the explosive barrel, so one pickup
  // completes the set.
  player().unlockedTraps = {"Nail Trap", "Ice Trap", "Fire Trap", "Lure Mine", "Turret"};
  const eng::EntityRef copy(spawnBlueprint("Fire Trap", kFloor));
  frame();
  EXPECT_FALSE(copy.get()) << "the fire trap is unlocked already";

  // Listening starts after the duplicate has gone, so only the last blueprint can add to this
  // list.
  std::vector<int> earned;
  auto sub = engine().events.subscribe<AchievementEarned>([&](const AchievementEarned& e) { earned.push_back(e.id); });
  const eng::EntityRef last(spawnBlueprint("Explosive Barrel", kFloor));
  frame();
  // Still lying there after a frame, it was not cleared at start like the duplicate; its later
  // disappearance is therefore the pickup.
  ASSERT_TRUE(last.get());
  stepOnto(kFloor);
  EXPECT_FALSE(last.get());
  EXPECT_EQ(player().unlockedTraps.size(), 6u);
  // Comparing the whole list also fails if the achievement is announced twice.
  EXPECT_EQ(earned, std::vector<int>{achievement::kFoundAllTheTraps});
}

TEST_F(BlueprintTest, ABlueprintOfATrapNoPageBuildsIsRefusedNamingTheObject) {
  try {
    spawnBlueprint("Laser Trap", kFloor);
    // Reached only when the spawn throws nothing; an exception of another type is not caught here
    // and fails the test too.
    FAIL() << "an unknown trap name loads";
  } catch (const eng::ContentError& e) {
    const std::string message = e.what();
    // Both names are required, so that the message leads to the object as well as to the wrong
    // value in it.
    EXPECT_NE(message.find("Blueprint"), std::string::npos) << message;
    EXPECT_NE(message.find("Laser Trap"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace game::testing
