#pragma once
// Text in the world (labels over map objects, prompts). "\n" breaks it into
// lines, stacked downwards with the block centred on the entity.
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
  /// "left", "center" or "right".
  std::string align = "center";
  std::string sortingLayer = "WorldUI";
  int order = 0;

  void setText(const std::string& t) { text = t; }
  int sortingLayerIndex() { return layerLookup_.index(sortingLayer); }

 private:
  SortingLayerLookup layerLookup_;
};

}  // namespace eng
