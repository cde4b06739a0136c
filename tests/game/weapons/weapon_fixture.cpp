/*
 * Drives a real game map through console commands and whole frames. SetUp loads the map and caches
 * the controller and player, so an overriding SetUp must call this one before using the helpers.
 */
#include "weapon_fixture.h"

namespace game::testing {

void WeaponTest::SetUp() {
  GameFixture::SetUp();
  run("map House Normal; frames 2");
  eng::Entity* holder = engine().world.findWithTag("WeaponController");
  ASSERT_NE(holder, nullptr);
  weapons = holder->get<WeaponController>();
  player = engine().world.findWithTag("Player")->get<PlayerScript>();
  ASSERT_TRUE(weapons && player);
}

void WeaponTest::ready(const std::string& name) {
  run("give \"" + name + "\"");
  while (weapons->equippingWeapon) frames(1);
}

void WeaponTest::frames(int n) {
  for (int i = 0; i < n; ++i) app_->frame(engine().options().frameTime);
}

std::vector<float> WeaponTest::holdTrigger(float seconds) {
  std::vector<float> times;
  run("button Fire1 down");
  float end = playTimer() + seconds;
  while (playTimer() < end) {
    int before = rounds();
    frames(1);
    // The total falls by one per round used, so 10 before and 8 after logs the same time twice.
    // Rounds moved from reserve to magazine leave the total alone and log nothing.
    for (int used = before - rounds(); used > 0; --used) times.push_back(playTimer());
  }
  run("button Fire1 up");
  frames(1);
  return times;
}

void WeaponTest::tap() {
  run("button Fire1 down");
  frames(1);
  run("button Fire1 up");
  frames(1);
}

std::vector<float> gaps(const std::vector<float>& times) {
  std::vector<float> out;
  for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i] - times[i - 1]);
  return out;
}

}  // namespace game::testing
