// The world's index of components by class: what each<T>() and first<T>()
// see as components come, go, switch off and share base classes, and that a
// loop over them survives the world changing under it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component_class.h"
#include "engine/scene/world.h"

namespace {

// A mixin that is not a component, like the drawables.
class Marked {
 public:
  virtual ~Marked() = default;
  int mark = 0;
};

class Walker : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Walker)
};
void Walker::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Walker)

// A subclass that also carries the mixin, so its Marked pointer is offset from its Component one.
class Runner : public Walker, public Marked {
  GRUBBLES_COMPONENT_BODY(Runner)
};
void Runner::describe(eng::ClassBuilder& c) {
  Walker::describe(c);
  c.inherits("Walker");
}
GRUBBLES_COMPONENT(Runner)

class Sign : public eng::Component, public Marked {
  GRUBBLES_COMPONENT_BODY(Sign)
};
void Sign::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Sign)

template <class T>
std::vector<T*> all(const eng::World& w) {
  return w.each<T>().toVector();
}

TEST(ClassIndexTest, SeesLiveComponentsOfTheClassAndItsSubclassesInAttachOrder) {
  eng::World w;
  // Made before the first look-up and after it: both kinds must be indexed.
  auto* a = w.create("a")->add<Walker>();
  auto* r = w.create("r")->add<Runner>();
  EXPECT_EQ(all<Walker>(w), (std::vector<Walker*>{a, r}));
  auto* s = w.create("s")->add<Sign>();
  auto* b = w.create("b")->add<Walker>();
  EXPECT_EQ(all<Walker>(w), (std::vector<Walker*>{a, r, b}));
  EXPECT_EQ(all<Runner>(w), (std::vector<Runner*>{r}));
  std::vector<Marked*> marked = all<Marked>(w);
  ASSERT_EQ(marked.size(), 2u);
  EXPECT_EQ(marked[0], static_cast<Marked*>(r)) << "the mixin pointer, not the component's";
  EXPECT_EQ(marked[1], static_cast<Marked*>(s));
  EXPECT_EQ(w.first<Marked>(), static_cast<Marked*>(r));
  EXPECT_EQ(w.first<eng::Component>(), a);

  // Switched off, on an inactive entity, destroyed: gone from the look-ups at once.
  r->setEnabled(false);
  a->entity().setActive(false);
  w.destroy(&b->entity());
  EXPECT_TRUE(w.each<Walker>().empty());
  EXPECT_EQ(w.first<Runner>(), nullptr);
  EXPECT_EQ(all<Marked>(w), (std::vector<Marked*>{s}));

  w.endFrame();
  r->setEnabled(true);
  a->entity().setActive(true);
  EXPECT_EQ(all<Walker>(w), (std::vector<Walker*>{a, r})) << "back on, the freed one stays out";
}

TEST(ClassIndexTest, ALoopSurvivesAddingAndDestroyingDuringIt) {
  eng::World w;
  std::vector<Walker*> walkers;
  for (int i = 0; i < 4; ++i) walkers.push_back(w.create("w")->add<Walker>());
  std::vector<Walker*> seen;
  for (Walker* x : w.each<Walker>()) {
    seen.push_back(x);
    if (x == walkers[0]) {
      // Enough new ones to move the index's storage; they wait for the next pass.
      for (int i = 0; i < 64; ++i) w.create("late")->add<Walker>();
      w.destroy(&walkers[2]->entity());
      w.first<Sign>();  // a look-up of another class may build its index mid-loop
    }
  }
  EXPECT_EQ(seen, (std::vector<Walker*>{walkers[0], walkers[1], walkers[3]}));
  EXPECT_EQ(all<Walker>(w).size(), 3u + 64u);
  w.endFrame();
  EXPECT_EQ(all<Walker>(w).size(), 3u + 64u);
}

}  // namespace
