/*
 * Lists the label's fields and setters under string names with the class builder; the setters only
 * store a value, and a changed sortingLayer is picked up by the next sortingLayerIndex call, which
 * compares names.
 */
#include "engine/components/text_label.h"

namespace eng {

void TextLabel::describe(ClassBuilder& c) {
  c.field("text", &TextLabel::text)
      .field("color", &TextLabel::color)
      .field("height", &TextLabel::height)
      .field("outline", &TextLabel::outline)
      .field("outlineWidth", &TextLabel::outlineWidth)
      .field("align", &TextLabel::align)
      .field("sortingLayer", &TextLabel::sortingLayer)
      .field("order", &TextLabel::order)
      .operation("setText", &TextLabel::setText)
      .operation("setColor", &TextLabel::setColor)
      .operation("setHeight", &TextLabel::setHeight);
}
GRUBBLES_COMPONENT(TextLabel)

}  // namespace eng
