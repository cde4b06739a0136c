// Reading conversation files: links resolve, and a broken file names itself
// and the node at fault.
#include "engine/dialogue/conversation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/content_error.h"

namespace {

// Gives the tests a folder named after the process id, so test programs running side by side do
// not share files.
class ConversationFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("grubbles_dialogue_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Every call overwrites the same file, so a conversation has to be loaded before the next is
  // written. The temporary stream closes at the end of its statement, which writes the text out
  // before the path is returned.
  std::filesystem::path write(const std::string& json) {
    auto file = dir / "talk.dialogue.json";
    std::ofstream(file) << json;
    return file;
  }
  std::filesystem::path dir;
};

// Links are stored as positions in the node list, with -1 for the end. "c" is named two nodes
// before it appears, so links can resolve only once all ids are known.
TEST_F(ConversationFileTest, LinksResolveForwardBackwardAndToTheEnd) {
  auto conv = eng::Conversation::load(write(R"([
    {"id": "a", "speaker": "Bob", "text": "Hi."},
    {"id": "b", "text": "Well?", "choices": [{"text": "Again", "next": "a"}, {"text": "Bye", "next": "end"},
                                             {"text": "Later", "next": "c"}]},
    {"text": "Stops here.", "next": "end"},
    {"id": "c", "text": "Last.", "events": [{"operation": "Bob_House.turnBob", "argument": "Grub"},
                                            {"operation": "setLight", "argument": 0.5}]}
  ])"));
  // The name is the file name without ".dialogue.json".
  EXPECT_EQ(conv.name, "talk");
  ASSERT_EQ(conv.nodes.size(), 4u);
  EXPECT_EQ(conv.nodes[0].next, 1) << "no next: the node below";
  EXPECT_EQ(conv.nodes[0].speaker, "Bob");
  EXPECT_EQ(conv.nodes[1].choices[0].next, 0);
  EXPECT_EQ(conv.nodes[1].choices[1].next, -1);
  EXPECT_EQ(conv.nodes[1].choices[2].next, 3);
  EXPECT_EQ(conv.nodes[2].next, -1);
  EXPECT_EQ(conv.nodes[3].next, -1) << "the last node ends it";
  ASSERT_EQ(conv.nodes[3].events.size(), 2u);
  EXPECT_EQ(conv.nodes[3].events[0].operation, "Bob_House.turnBob");
  EXPECT_EQ(conv.nodes[3].events[0].argument, "Grub");
  EXPECT_EQ(conv.nodes[3].events[1].argument, "0.5") << "numbers reach operations as text";
}

// Messages count nodes, choices and events from 1 and add the id when there is one, so the second
// node with id q reads: node 2 "q". The stored links count from 0.
TEST_F(ConversationFileTest, BrokenFilesNameTheFileAndTheNode) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"([{"text": "a", "next": "nowhere"}])", "node 1: leads to unknown node \"nowhere\""},
      {R"([{"text": "a"}, {"id": "q", "text": "b", "choices": [{"text": "x", "next": "gone"}]}])",
       "node 2 \"q\", choice 1: leads to unknown node \"gone\""},
      {R"([{"text": "a"}, {"id": "x", "speaker": "Bob"}])", "node 2 \"x\": missing \"text\""},
      {R"([{"id": "x", "text": "a"}, {"id": "x", "text": "b"}])", "node 2 \"x\": another node has the same id"},
      {R"([{"id": "end", "text": "a"}])", "node 1 \"end\": \"end\" is kept"},
      {R"([{"text": "a", "next": "end", "choices": [{"text": "x", "next": "end"}]}])",
       "either \"next\" or \"choices\""},
      {R"([{"text": "a", "choices": []}])", "node 1: \"choices\" must be a non-empty list"},
      {R"([{"text": "a", "choices": [{"text": "x"}]}])", "node 1, choice 1: missing \"next\""},
      {R"([{"text": "a"}, {"text": "b", "events": [{"argument": "1"}]}])", "node 2, event 1: missing \"operation\""},
      {R"([{"text": "a", "events": [{"operation": "Laptop."}]}])", "node 1, event 1: operation must read"},
      {R"([{"text": 5}])", "node 1: \"text\" must be text"},
      {R"({"text": "a"})", "non-empty list of nodes"},
      {R"([{"text": "a",)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    auto file = write(c.json);
    try {
      eng::Conversation::load(file);
      // Noted without stopping, so one accepted file does not hide the cases after it.
      ADD_FAILURE() << "loaded: " << c.json;
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.file(), file.string());
      // The expected text is only part of the message, so the wording around it may change.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// A missing file raises the same error type as a broken one, so a caller can handle both in one
// place.
TEST_F(ConversationFileTest, MissingFileIsAContentError) {
  EXPECT_THROW(eng::Conversation::load(dir / "nothing.dialogue.json"), eng::ContentError);
}

}  // namespace
