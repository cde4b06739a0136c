// The dialogue service in a headless application: nodes advance and branch,
// events reach the owner's components, input drives it a frame after it
// starts, and the panel wraps its text to the screen once per node and screen size.
#include "engine/dialogue/dialogue_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_panel.h"
#include "engine/dialogue/dialogue_trigger.h"
#include "engine/render/null_renderer.h"
#include "support/headless_app.h"

namespace {

// Records the calls conversation events make.
class TalkProbe : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TalkProbe)
  std::vector<std::string> calls;
  void ping() { calls.push_back("ping"); }
  void say(const std::string& what) { calls.push_back("say " + what); }
  // Tenths as a whole number keep the record short: 0.5 becomes "level 5", where to_string on the
  // float would give 0.500000.
  void setLevel(float level) { calls.push_back("level " + std::to_string(int(level * 10))); }
  // Stops the conversation from within one of its own events, which the service must cope with
  // halfway through a node's list.
  void endIt() { eng::DialogueService::instance().stop(); }
};
// Conversations call these by name. Arguments arrive as text, so "0.5" has to become a float
// before setLevel gets it.
void TalkProbe::describe(eng::ClassBuilder& c) {
  c.operation("ping", &TalkProbe::ping)
      .operation("say", &TalkProbe::say)
      .operation("setLevel", &TalkProbe::setLevel)
      .operation("endIt", &TalkProbe::endIt);
}
GRUBBLES_COMPONENT(TalkProbe)

// Stands in for the game's laptop, which the sample conversation calls.
class House_Laptop : public eng::Component {
  GRUBBLES_COMPONENT_BODY(House_Laptop)
  int blueprints = 0;
  void spawnBlueprint() { ++blueprints; }
};
void House_Laptop::describe(eng::ClassBuilder& c) { c.operation("spawnBlueprint", &House_Laptop::spawnBlueprint); }
GRUBBLES_COMPONENT(House_Laptop)

class DialogueTest : public eng::testing::HeadlessAppTest {
 protected:
  void SetUp() override {
    // The base goes first: the data folder and the world used below come from it.
    HeadlessAppTest::SetUp();
    dir = data / "conversations";
    std::filesystem::create_directories(dir);
    owner = world().create("owner");
    probe = owner->add<TalkProbe>();
  }
  void TearDown() override {
    // The service is shared by the tests, so a conversation left running would reach into the next
    // one, where start refuses while another is active. It is stopped while the owner's world
    // still exists.
    service().stop();
    HeadlessAppTest::TearDown();
  }
  static eng::DialogueService& service() { return eng::DialogueService::instance(); }
  eng::Conversation conversation(const std::string& json) {
    auto file = dir / "talk.dialogue.json";
    std::ofstream(file) << json;
    return eng::Conversation::load(file);
  }
  std::string nodeId() const { return service().currentNode() ? service().currentNode()->id : "(ended)"; }
  // One frame of input as the player gives it: press, update, release.
  void press(const std::string& key) {
    input.beginFrame();
    input.setKey(key, true);
    service().update(input);
    // The release gets a frame of its own after the update, so the key counts as newly pressed the
    // next time.
    input.beginFrame();
    input.setKey(key, false);
  }
  // The service updates while the finger is down, so it is the touch itself that acts, not the
  // lifting.
  void tap(eng::Vec2 at) {
    input.beginFrame();
    input.touchDown(1, at);
    service().update(input);
    input.beginFrame();
    input.touchUp(1, at);
  }
  void idle() {
    input.beginFrame();
    service().update(input);
  }

  std::filesystem::path dir;
  eng::Entity* owner = nullptr;
  TalkProbe* probe = nullptr;
  eng::Input input;
  eng::NullRenderer renderer{{1280, 720}};
};

// "death" has no link and falls through to "bye" below it, "cake" jumps over "death" to "bye", and
// "Neither" ends at once. "bye" is last, so advancing from it ends the conversation.
const char* kBranching = R"([
  {"id": "hello", "speaker": "Bob", "text": "Hello there."},
  {"id": "ask", "text": "Cake or death?", "choices": [
    {"text": "Cake", "next": "cake"}, {"text": "Death", "next": "death"}, {"text": "Neither", "next": "end"}]},
  {"id": "cake", "text": "Good choice.", "next": "bye"},
  {"id": "death", "text": "Bold."},
  {"id": "bye", "text": "Bye.", "events": [{"operation": "ping"}]}
])";

TEST_F(DialogueTest, NodesAdvanceAndChoicesBranch) {
  struct Case {
    int choice;
    std::vector<std::string> path;
  };
  const Case cases[] = {{0, {"cake", "bye"}}, {1, {"death", "bye"}}, {2, {}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(service().start(conversation(kBranching), owner));
    EXPECT_EQ(nodeId(), "hello");
    service().advance();
    EXPECT_EQ(nodeId(), "ask");
    // Neither call may move on: advance has no single link to follow on a choice node, and 7 is
    // outside the valid 0 to 2.
    service().advance();
    service().choose(7);
    EXPECT_EQ(nodeId(), "ask") << "a choice node waits for a valid choice";
    service().choose(c.choice);
    for (const std::string& id : c.path) {
      EXPECT_EQ(nodeId(), id);
      service().advance();
    }
    EXPECT_FALSE(service().isActive()) << "choice " << c.choice;
  }
}

TEST_F(DialogueTest, EventsCallTheOwnersOperationsWhenTheirNodeShows) {
  ASSERT_TRUE(service().start(conversation(R"([
    {"text": "One.", "events": [{"operation": "TalkProbe.say", "argument": "hi"}, {"operation": "setLevel", "argument": 0.5}]},
    {"text": "Two.", "events": [{"operation": "ping"}, {"operation": "Nobody.ping"}]},
    {"text": "Three.", "events": [{"operation": "endIt"}, {"operation": "ping"}]},
    {"text": "Never shown."}
  ])"),
                              owner));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"say hi", "level 5"})) << "the first node's events fire on start";

  std::vector<std::string> warnings;
  // The sink writes into a local vector, so the previous one is put back before the test ends.
  auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
  });
  // A cutscene hides its entity as it starts talking; the events still reach it.
  owner->setActive(false);
  // The first advance shows "Two.", which calls ping and warns about the unknown Nobody. The
  // second shows "Three.", where endIt stops the conversation, so its ping is dropped and only one
  // is recorded.
  service().advance();
  service().advance();
  eng::setLogSink(previous);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"say hi", "level 5", "ping"}))
      << "events after one that ended the conversation do not run";
  EXPECT_FALSE(service().isActive());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Nobody.ping"), std::string::npos);
}

TEST_F(DialogueTest, OneConversationAtATimeAndItEndsWithItsOwner) {
  ASSERT_TRUE(service().start(conversation(kBranching), owner));
  auto previous = eng::setLogSink([](eng::LogLevel, std::string_view) {});
  EXPECT_FALSE(service().start(conversation(kBranching), nullptr));
  eng::setLogSink(previous);
  EXPECT_EQ(service().currentNode()->id, "hello");
  app->engine().world.destroy(owner);
  // The end is expected after an application frame and a service update, not at the moment destroy
  // returns.
  app->frame(0.02f);
  idle();
  EXPECT_FALSE(service().isActive());
}

TEST_F(DialogueTest, InputAdvancesFromTheFrameAfterTheStart) {
  ASSERT_TRUE(service().start(conversation(kBranching), owner));
  press("E");
  EXPECT_EQ(nodeId(), "hello") << "the press that started it does not skip the first line";
  press("E");
  EXPECT_EQ(nodeId(), "ask");
  press("Return");
  EXPECT_EQ(nodeId(), "cake") << "Enter takes the highlighted choice, the first at first";
  tap({640, 100});
  EXPECT_EQ(nodeId(), "bye") << "a tap anywhere moves past a line";
  input.beginFrame();
  input.setMouseButton(1, true);
  service().update(input);
  EXPECT_FALSE(service().isActive()) << "so does a click";
}

TEST_F(DialogueTest, ChoicesTakeNumberKeysArrowsAndTaps) {
  // Restarts at the choice node with the first choice highlighted. The stop is needed because
  // start refuses while a conversation runs, and the idle frame because the first update after a
  // start ignores input.
  auto toAsk = [&] {
    service().stop();
    ASSERT_TRUE(service().start(conversation(kBranching), owner));
    idle();
    service().advance();
    ASSERT_EQ(nodeId(), "ask");
  };
  toAsk();
  press("2");
  EXPECT_EQ(nodeId(), "death");

  toAsk();
  // Over three choices the highlight goes 0, 1, 2 and back to 0.
  press("Down");
  press("Down");
  press("Down");
  EXPECT_EQ(service().highlightedChoice(), 0) << "the highlight wraps around";
  press("Up");
  press("Return");
  EXPECT_FALSE(service().isActive()) << "Up from the first choice is the last, which ends it";

  toAsk();
  // Choice rectangles are a result of drawing, so the panel is drawn before taps are tried.
  service().draw(renderer);
  renderer.endFrame();
  tap({5, 5});
  EXPECT_EQ(nodeId(), "ask") << "a tap beside the choices does nothing";
  const auto& texts = renderer.texts();
  ASSERT_NE(std::find(texts.begin(), texts.end(), "Death"), texts.end());
  const eng::DialogueNode& node = *service().currentNode();
  // Draws the same node on the same renderer to learn where the choices lie. The rectangles follow
  // the order of the choices, so index 1 is "Death", and its centre is tapped.
  std::vector<eng::Rect> rects = eng::drawDialoguePanel(renderer, node, eng::layoutDialoguePanel(renderer, node), 0);
  ASSERT_EQ(rects.size(), 3u);
  tap({rects[1].x + rects[1].w / 2, rects[1].y + rects[1].h / 2});
  EXPECT_EQ(nodeId(), "death");
}

TEST_F(DialogueTest, PanelWrapsTextInsideTheScreen) {
  std::string longLine;
  for (int i = 0; i < 60; ++i) longLine += "grubble ";
  ASSERT_TRUE(service().start(conversation(R"([{"speaker": "Laptop", "text": ")" + longLine + R"("}])"), owner));
  service().draw(renderer);
  renderer.endFrame();
  const auto& texts = renderer.texts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Laptop");
  std::string joined;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_LT(renderer.measureScreenText(texts[i], 720.0f / 28).x, 1280.0f) << texts[i];
    // Wrapping drops the space at each break; adding one after every row restores it, including
    // the space that ends longLine.
    joined += texts[i] + " ";
  }
  EXPECT_EQ(joined, longLine) << "every word is shown once, in order";
}

// Counts how often the panel measures text.
class CountingRenderer : public eng::NullRenderer {
 public:
  using NullRenderer::NullRenderer;
  // Counts and passes on, so layout matches the plain NullRenderer. The test's own measuring
  // counts too, so it is done only on a renderer whose count is not read.
  eng::Vec2 measureScreenText(std::string_view utf8, float pixelHeight) override {
    ++measures;
    return NullRenderer::measureScreenText(utf8, pixelHeight);
  }
  int measures = 0;
};

TEST_F(DialogueTest, ThePanelRewrapsOnlyForANewNodeOrScreenSize) {
  std::string words;
  for (int i = 0; i < 30; ++i) words += "grubble ";
  ASSERT_TRUE(service().start(conversation(R"([{"text": ")" + words + R"("}, {"text": "Short."}])"), owner));
  // Equal heights keep the text size the same, so only the width differs.
  CountingRenderer wide({1280, 720}), narrow({640, 720});
  auto drawn = [&](CountingRenderer& r) {
    r.beginFrame({});
    service().draw(r);
    r.endFrame();
    return r.texts();
  };
  std::vector<std::string> first = drawn(wide);
  ASSERT_GT(wide.measures, 0);
  // Clears the count of the first layout, so that anything counted from here on is a second
  // wrapping.
  wide.measures = 0;
  EXPECT_EQ(drawn(wide), first);
  EXPECT_EQ(wide.measures, 0) << "the same node on the same screen reuses its lines";

  std::vector<std::string> squeezed = drawn(narrow);
  EXPECT_GT(squeezed.size(), first.size()) << "a narrower screen breaks the text again";
  for (const std::string& line : squeezed) EXPECT_LT(narrow.measureScreenText(line, 720.0f / 28).x, 640.0f) << line;

  service().advance();
  EXPECT_EQ(drawn(narrow), std::vector<std::string>{"Short."}) << "the next node is laid out anew";
}

TEST_F(DialogueTest, TheLaptopConversationEndsBySpawningTheBlueprint) {
  for (int choice : {0, 1}) {
    eng::Entity* laptop = app->engine().world.create("House_Laptop");
    auto* script = laptop->add<House_Laptop>();
    auto* trigger = laptop->add<eng::DialogueTrigger>();
    trigger->conversation = "house_laptop";
    ASSERT_TRUE(trigger->startConversation());
    // The limit of 20 steps turns a conversation that loops into a failed check instead of a hang.
    for (int guard = 0; service().isActive() && guard < 20; ++guard) {
      if (service().currentNode()->choices.empty()) service().advance();
      else service().choose(choice);
      // While the node on screen carries no events, nothing may have been spawned yet.
      if (service().isActive() && service().currentNode()->events.empty()) {
        EXPECT_EQ(script->blueprints, 0);
      }
    }
    EXPECT_FALSE(service().isActive());
    EXPECT_EQ(script->blueprints, 1) << "choice " << choice;
  }
}

TEST_F(DialogueTest, TriggerWithABrokenConversationNamesTheFile) {
  auto* trigger = owner->add<eng::DialogueTrigger>();
  trigger->conversation = "no_such_talk";
  try {
    trigger->startConversation();
    FAIL() << "started";
  } catch (const eng::ContentError& e) {
    // The trigger holds a bare name; the message must show the file it was looked up as.
    EXPECT_NE(std::string(e.what()).find("no_such_talk.dialogue.json"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(service().isActive());
}

}  // namespace
