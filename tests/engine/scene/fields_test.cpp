/*
 * Checks how component classes publish members under names, and how JSON or plain text reaches
 * those members. A class lists its names in describe(); the tests fetch the class description with
 * componentClass(), look up a field or operation by name, and then write, read or invoke it on a
 * live object. Entity links also pass through a codec that turns stored ids into references. Input
 * that does not fit the declared type has to throw. The last test needs no component: it covers
 * the text forms alone, formatting for display and parsing by field type.
 */
#include <gtest/gtest.h>

#include "engine/scene/component_class.h"
#include "engine/scene/world.h"

namespace {

class Sample : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Sample)
  int count = 3;
  float speed = 1.75f;
  bool flag = false;
  std::string label = "x";
  eng::Vec2 dir;
  std::vector<std::string> items;
  std::vector<eng::EntityRef> links;
  int bumps = 0;
  void bump() { ++bumps; }
  int add(int a, int b) { return a + b; }
};

// The saved list is separate from the field list: flag, label and the others can be written by
// name, yet are not named for saving. bumps is not published at all, so only the bump operation
// changes it.
void Sample::describe(eng::ClassBuilder& c) {
  c.field("count", &Sample::count)
      .field("speed", &Sample::speed)
      .field("flag", &Sample::flag)
      .field("label", &Sample::label)
      .field("dir", &Sample::dir)
      .field("items", &Sample::items)
      .field("links", &Sample::links)
      .saved({"count", "speed"})
      .operation("bump", &Sample::bump)
      .operation("add", &Sample::add);
}
GRUBBLES_COMPONENT(Sample)

class Derived : public Sample {
  GRUBBLES_COMPONENT_BODY(Derived)
  float extra = 0;
};
void Derived::describe(eng::ClassBuilder& c) {
  // The base describes itself into the same builder first, so its fields and operations are there
  // before this class adds its own.
  Sample::describe(c);
  // This saved() call replaces the base's list instead of adding to it: {count, speed} becomes
  // {extra, count}. speed stays a readable and writable field but is no longer saved.
  c.inherits("Sample").field("extra", &Derived::extra).saved({"extra", "count"});
}
GRUBBLES_COMPONENT(Derived)

TEST(FieldsTest, ReadWriteEveryTypeThroughJson) {
  eng::World world;
  auto* s = world.create("s")->add<Sample>();
  const auto& cls = s->componentClass();
  // The last argument is the codec for entity links, null here because none of the fields written
  // in this test holds a link.
  cls.findField("count")->write(*s, 7, nullptr);
  cls.findField("speed")->write(*s, 2.5, nullptr);
  cls.findField("flag")->write(*s, true, nullptr);
  cls.findField("label")->write(*s, "hello", nullptr);
  // A vector travels as an array of two numbers, x before y.
  cls.findField("dir")->write(*s, nlohmann::json::array({1, -2}), nullptr);
  cls.findField("items")->write(*s, nlohmann::json::array({"Basement Key"}), nullptr);
  EXPECT_EQ(s->count, 7);
  EXPECT_FLOAT_EQ(s->speed, 2.5f);
  EXPECT_TRUE(s->flag);
  EXPECT_EQ(s->label, "hello");
  EXPECT_EQ(s->dir, (eng::Vec2{1, -2}));
  EXPECT_EQ(s->items, std::vector<std::string>{"Basement Key"});
  // Maps made in Tiled write lists as text.
  cls.findField("items")->write(*s, "[music_house, Machine Gun]", nullptr);
  // The brackets go, commas separate, and the blank after a comma is dropped, while a blank inside
  // a name stays: two items, not three.
  EXPECT_EQ(s->items, (std::vector<std::string>{"music_house", "Machine Gun"}));
  // Empty brackets must give no items, not one item with an empty name.
  cls.findField("items")->write(*s, "[]", nullptr);
  EXPECT_TRUE(s->items.empty());
  // Text without brackets is refused, not taken as a list of one. The next two lines hold the same
  // rule for single values: words do not become numbers, and 1.5 does not become true.
  EXPECT_THROW(cls.findField("items")->write(*s, "music_house", nullptr), std::runtime_error);
  EXPECT_THROW(cls.findField("count")->write(*s, "seven", nullptr), std::runtime_error);
  EXPECT_THROW(cls.findField("flag")->write(*s, 1.5, nullptr), std::runtime_error);
}

// Decodes a map object id as the entity made n-th.
class ByNumber : public eng::RefCodec {
 public:
  explicit ByNumber(std::vector<eng::Entity*> made) : made_(std::move(made)) {}
  nlohmann::json encode(const eng::EntityRef&) const override { return nullptr; }
  eng::EntityRef decode(const nlohmann::json& j) const override {
    // A value that is not a number throws in get(), and a number past the end throws in at(), so a
    // bad id cannot yield a wrong entity unnoticed.
    return eng::EntityRef(made_.at(j.get<std::size_t>()));
  }

 private:
  std::vector<eng::Entity*> made_;
};

TEST(FieldsTest, ALinkListComesAsAListOrAsTheTextTiledWrites) {
  eng::World world;
  eng::Entity* a = world.create("a");
  eng::Entity* b = world.create("b");
  auto* s = world.create("s")->add<Sample>();
  const ByNumber codec({a, b});
  const auto* links = s->componentClass().findField("links");
  // Id 1 is b and id 0 is a, so the list must come out as b, a: the written order counts, not the
  // order of creation.
  links->write(*s, nlohmann::json::array({1, 0}), &codec);
  EXPECT_EQ(s->links, (std::vector<eng::EntityRef>{b, a}));
  // The codec accepts only numbers, so the items of the text must be turned into numbers before it
  // sees them. The repeated id is kept as a second link.
  links->write(*s, "[0, 1, 1]", &codec);
  EXPECT_EQ(s->links, (std::vector<eng::EntityRef>{a, b, b}));
  EXPECT_THROW(links->write(*s, "0, 1", &codec), std::runtime_error) << "not a list";
}

TEST(FieldsTest, OperationsTakeTextArgumentsAndReturnValues) {
  eng::World world;
  auto* s = world.create("s")->add<Sample>();
  const auto& cls = s->componentClass();
  cls.findOperation("bump")->invoke(*s, {});
  EXPECT_EQ(s->bumps, 1);
  // Each text is converted to the type of its parameter, so 2 and 40 are added as integers. A
  // missing argument or a word in place of a number throws below; neither is replaced by a
  // default.
  EXPECT_EQ(cls.findOperation("add")->invoke(*s, {"2", "40"}), 42);
  EXPECT_THROW(cls.findOperation("add")->invoke(*s, {"2"}), std::runtime_error);
  EXPECT_THROW(cls.findOperation("add")->invoke(*s, {"two", "1"}), std::runtime_error);
}

TEST(FieldsTest, SubclassInheritsFieldsAndAnswersForItsBase) {
  eng::World world;
  eng::Entity* e = world.create("d");
  auto* d = e->add<Derived>();
  EXPECT_NE(d->componentClass().findField("speed"), nullptr);
  EXPECT_EQ(d->componentClass().savedFields, (std::vector<std::string>{"extra", "count"}));
  // Look-ups by the base's name have to find the subclass, both on the entity and across the
  // world.
  EXPECT_EQ(e->getByClass("Sample"), d);
  EXPECT_EQ(world.findWithComponent("Sample"), e);
  EXPECT_TRUE(eng::ComponentRegistry::instance().validate().empty());
}

// Grouped state under flat field names: one level down by member pointers,
// deeper through an accessor.
struct Inner {
  bool on = false;
};
struct Slot {
  int rounds = 0;
  Inner inner;
};
// Two members of the same struct type, so that a field bound to the wrong one would show up in the
// test.
class Holder : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Holder)
  Slot first, second;
};
void Holder::describe(eng::ClassBuilder& c) {
  // The two member pointers are followed in turn, first to the slot and then to its counter. They
  // reach one level down; inner.on lies two levels down, hence the accessor that returns a
  // reference.
  c.field("rounds", &Holder::first, &Slot::rounds)
      .field("secondRounds", &Holder::second, &Slot::rounds)
      .fieldAt<Holder>("secondOn", [](Holder& h) -> bool& { return h.second.inner.on; });
}
GRUBBLES_COMPONENT(Holder)

TEST(FieldsTest, FieldsInsideMemberStructsReadAndWriteTheirOwnSlot) {
  // Built without a world or an entity: fields work on the bare object.
  Holder h;
  const eng::ComponentClass& cls = h.componentClass();
  cls.findField("secondRounds")->write(h, 7, nullptr);
  cls.findField("secondOn")->write(h, true, nullptr);
  EXPECT_EQ(h.second.rounds, 7);
  EXPECT_EQ(h.first.rounds, 0) << "each name reaches its own slot";
  EXPECT_TRUE(h.second.inner.on);
  // The field type is worked out from what the accessor returns, here a reference to bool.
  EXPECT_EQ(cls.findField("secondOn")->type, eng::FieldType::Bool);
  EXPECT_EQ(cls.findField("secondRounds")->read(h, nullptr), 7);
  EXPECT_THROW(cls.findField("rounds")->write(h, "many", nullptr), std::exception);
}

TEST(FieldsTest, ConsoleFormatting) {
  using eng::fieldjson::formatValue;
  using eng::fieldjson::parseText;
  EXPECT_EQ(formatValue(3), "3");
  EXPECT_EQ(formatValue(1.75f), "1.75");
  // Widened to double, 0.1f is about 0.100000001, so the text has to be cut to float precision.
  // One third shows the limit, seven digits.
  EXPECT_EQ(formatValue(0.1f), "0.1");
  EXPECT_EQ(formatValue(1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(formatValue(true), "true");
  EXPECT_EQ(formatValue("Normal"), "Normal");
  EXPECT_EQ(formatValue(eng::fieldjson::toJson(eng::Vec2{1.5f, -2})), "(1.5, -2)");
  EXPECT_EQ(formatValue(nlohmann::json::array({"a", "b"})), "[a, b]");
  EXPECT_EQ(formatValue(nlohmann::json::array()), "[]");
  // The wanted type must be passed along, because text alone does not tell a vector from a string.
  EXPECT_EQ(parseText("(1, 2)", eng::FieldType::Vec2), nlohmann::json::array({1.0f, 2.0f}));
  EXPECT_EQ(parseText("[Basement Key, Gas Can]", eng::FieldType::StringList),
            nlohmann::json::array({"Basement Key", "Gas Can"}));
  EXPECT_THROW(parseText("maybe", eng::FieldType::Bool), std::runtime_error);
}

}  // namespace
