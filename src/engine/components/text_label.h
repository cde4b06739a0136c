#pragma once
// Text in the world (labels over map objects, prompts, damage numbers). "\n"
// breaks it into lines, stacked downwards with the block centred on the entity.
#include <string>

#include "engine/components/draw_lookups.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class TextLabel : public Component {
  GRUBBLES_COMPONENT_BODY(TextLabel)
  /// The text; "\n" starts a new line.
  std::string text;
  Color color;
  /// Line height, world units.
  float height = 0.12f;
  /// Outline drawn around the letters (none while its alpha is 0), so text
  /// reads over any floor.
  Color outline{0, 0, 0, 0};
  /// Outline thickness, world units.
  float outlineWidth = 0.008f;
  /// "left", "center" or "right".
  std::string align = "center";
  std::string sortingLayer = "WorldUI";
  int order = 0;

  void setText(const std::string& t) { text = t; }
  void setColor(Color c) { color = c; }
  void setHeight(float h) { height = h; }
  int sortingLayerIndex() { return layerLookup_.index(sortingLayer); }

 private:
  SortingLayerLookup layerLookup_;
};

}  // namespace eng
