/*
 * Checks reading JSON from disk and the two helpers around it, the nesting limit and the search
 * for unexpected keys. The file tests write a document into the scratch folder and read it back; a
 * failed read must throw a ContentError carrying the path and the reason. Nesting is tried just at
 * the limit and one level past it.
 */
#include "engine/core/json_file.h"

#include "engine/core/content_error.h"
#include "temp_dir.h"

namespace {

using JsonFileTest = TempDirTest;

TEST_F(JsonFileTest, ReadsAnyJsonDocument) {
  EXPECT_EQ(eng::readJsonFile(write("list.json", "[1, 2]")), nlohmann::json::array({1, 2}));
  EXPECT_EQ(eng::readJsonFile(write("obj.json", R"({"a": "b"})"))["a"], "b");
}

TEST_F(JsonFileTest, ErrorsNameTheFileAndTheFault) {
  // Brackets inside strings do not count; 101 real levels do.
  const std::string deep =
      std::string(eng::kMaxJsonNesting + 1, '[') + "\"]]]{\\\"[[\"" + std::string(eng::kMaxJsonNesting + 1, ']');
  struct Case {
    const char* name;
    const char* text;  // null: the file is not written
    const char* expected;
  };
  const Case cases[] = {
      {"missing.json", nullptr, "file not found"},
      {"cut.json", R"({"a": [1,)", "not valid JSON"},
      {"empty.json", "", "not valid JSON"},
      {"prose.json", "hello", "not valid JSON"},
      {"deep.json", deep.c_str(), "nested too deeply"},
  };
  for (const Case& c : cases) {
    auto path = c.text ? write(c.name, c.text) : dir / c.name;
    try {
      eng::readJsonFile(path);
      // Recorded without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "read " << c.name;
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.file(), path.string());
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(JsonFileTest, NestingUpToTheLimitIsRead) {
  // The string sits at the deepest point, so counting its four brackets would push the text over
  // the limit.
  const std::string text = std::string(eng::kMaxJsonNesting, '[') + "\"[[[[\"" + std::string(eng::kMaxJsonNesting, ']');
  EXPECT_TRUE(eng::jsonNestingWithin(text));
  EXPECT_NO_THROW(eng::readJsonFile(write("limit.json", text)));
}

TEST(UnknownKeyTest, NamesAKeyOutsideTheAllowedOnes) {
  const auto doc = nlohmann::json::parse(R"({"keys": 1, "kyes": 2})");
  EXPECT_EQ(eng::unknownKey(doc, {"keys", "kyes"}), std::nullopt);
  // The result is the unexpected key itself, here "kyes", and nothing when all keys are allowed.
  EXPECT_EQ(eng::unknownKey(doc, {"keys", "mouse"}), "kyes");
  EXPECT_EQ(eng::unknownKey(nlohmann::json::object(), {}), std::nullopt);
  EXPECT_EQ(eng::unknownKey(nlohmann::json::array({"kyes"}), {"keys"}), std::nullopt) << "only objects have keys";
}

}  // namespace
