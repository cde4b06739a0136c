// Operations named by data (animation events, conversations, UI controls):
// which component answers, what argument it gets, and what a failure does.
#include <gtest/gtest.h>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/scene/component_class.h"
#include "engine/scene/operation_call.h"
#include "engine/scene/world.h"

namespace {

// Records the calls it gets. jam and badContent fail with different exception types, because
// runOperation treats the two differently.
class Door : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Door)
  std::vector<std::string> heard;
  void open() { heard.push_back("open"); }
  void setCode(const std::string& code) { heard.push_back("code " + code); }
  void jam() { throw std::runtime_error("jammed"); }
  void badContent() { throw eng::ContentError("door.json", "no such sprite"); }
};
void Door::describe(eng::ClassBuilder& c) {
  c.operation("open", &Door::open)
      .operation("setCode", &Door::setCode)
      .operation("jam", &Door::jam)
      .operation("badContent", &Door::badContent);
}
GRUBBLES_COMPONENT(Door)

class KeyDoor : public Door {
  GRUBBLES_COMPONENT_BODY(KeyDoor)
};
void KeyDoor::describe(eng::ClassBuilder& c) {
  // Carries the base's operations over, so KeyDoor.jam can be called although this class declares
  // none itself.
  Door::describe(c);
  c.inherits("Door");
}
GRUBBLES_COMPONENT(KeyDoor)

TEST(OperationCallTest, PicksTheFirstEnabledComponentThatAnswers) {
  eng::World world;
  eng::Entity* e = world.create("door");
  // Added first and then switched off, so choosing by order alone would pick the wrong component.
  auto* off = e->add<Door>();
  auto* on = e->add<KeyDoor>();
  off->setEnabled(false);
  std::vector<std::string> warnings;
  // The sink refers to a local list, so the previous sink is put back before the test ends.
  auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view m) { warnings.emplace_back(m); });

  EXPECT_TRUE(eng::runOperation(*e, "open", "", "test"));
  EXPECT_TRUE(eng::runOperation(*e, "Door.setCode", "1234", "test")) << "a subclass answers for its base";
  // An ordinary exception still counts as answered. It becomes a warning made of the last argument
  // and the exception's text: "door event: jammed".
  EXPECT_TRUE(eng::runOperation(*e, "KeyDoor.jam", "", "door event"));
  // A missing operation or class gives false and, as the list of warnings below shows, logs
  // nothing.
  EXPECT_FALSE(eng::runOperation(*e, "Door.close", "", "test"));
  EXPECT_FALSE(eng::runOperation(*e, "Light.open", "", "test"));
  EXPECT_THROW(eng::runOperation(*e, "badContent", "", "test"), eng::ContentError) << "broken content is not hushed";
  eng::setLogSink(previous);

  EXPECT_TRUE(off->heard.empty()) << "a switched-off component stays quiet";
  EXPECT_EQ(on->heard, (std::vector<std::string>{"open", "code 1234"}));
  EXPECT_EQ(warnings, std::vector<std::string>{"door event: jammed"});
}

}  // namespace
