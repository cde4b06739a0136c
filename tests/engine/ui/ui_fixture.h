#pragma once
// A headless application with an empty world, helpers to build small canvases
// and a probe component that records what the UI calls on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/null_renderer.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_system.h"
#include "support/headless_app.h"

namespace ui_test {

// Counts operation calls and the pointer hooks of its own entity.
class Probe : public eng::Component, public eng::UIPointerHandler {
  GRUBBLES_COMPONENT_BODY(Probe)
  int clicks = 0;
  std::vector<std::string> calls;   ///< "name(argument)" of each operation called.
  std::vector<std::string> events;  ///< "enter", "exit", "down", "up", "click", "drag" in order.

  void clicked() { ++clicks; }
  void record(const std::string& what) { calls.push_back(what); }
  void setFlag(bool on) { calls.push_back(std::string("setFlag(") + (on ? "true" : "false") + ")"); }
  void setLevel(float v) { calls.push_back("setLevel(" + std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%)"); }
  void onPointerEnter(const eng::PointerEvent&) override { events.push_back("enter"); }
  void onPointerExit(const eng::PointerEvent&) override { events.push_back("exit"); }
  void onPointerDown(const eng::PointerEvent&) override { events.push_back("down"); }
  void onPointerUp(const eng::PointerEvent&) override { events.push_back("up"); }
  void onPointerClick(const eng::PointerEvent&) override { events.push_back("click"); }
  void onPointerDrag(const eng::PointerEvent&) override { events.push_back("drag"); }
};

class UITest : public eng::testing::HeadlessAppTest {
 protected:
  // The headless screen is 1280 x 720, so a reference pixel is 2/3 of a window pixel.
  static constexpr float kScale = 720.0f / 1080.0f;

  eng::Input& input() { return app->engine().input; }
  eng::NullRenderer& renderer() { return dynamic_cast<eng::NullRenderer&>(*app->engine().renderer); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) app->frame(1.0f / 50);
  }

  eng::Entity* canvas(int sortOrder = 0) {
    eng::Entity* e = world().create("canvas " + std::to_string(sortOrder));
    e->add<eng::Canvas>()->sortOrder = sortOrder;
    return e;
  }
  // An element centred at `at` (reference pixels from the parent's centre, y up).
  eng::Entity* box(const std::string& name, eng::Entity* parent, eng::Vec2 at, eng::Vec2 size = {200, 100}) {
    eng::Entity* e = world().create(name, parent);
    auto* rect = e->add<eng::UIRect>();
    rect->position = at;
    rect->size = size;
    return e;
  }
  // Window pixels of a point given in reference pixels from the screen's centre.
  static eng::Vec2 screen(eng::Vec2 ref) { return {640 + ref.x * kScale, 360 - ref.y * kScale}; }

  void click(eng::Vec2 ref) {
    input().setMousePosition(screen(ref));
    frames();
    input().setMouseButton(1, true);
    frames();
    input().setMouseButton(1, false);
    frames();
  }
  // Input fed between frames loses its pressed-this-frame edge when the next
  // frame starts, so edges go straight to the UI the way the window's events do.
  void uiStep(const std::function<void()>& feed) {
    input().beginFrame();
    feed();
    eng::UISystem::current()->handlePointer(world(), input());
  }
  void key(const char* name) {
    uiStep([&] { input().setKey(name, true); });
    uiStep([&] { input().setKey(name, false); });
  }
};

}  // namespace ui_test
