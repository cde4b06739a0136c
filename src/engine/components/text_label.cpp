#include "engine/components/text_label.h"

namespace eng {

void TextLabel::describe(ClassBuilder& c) {
  c.field("text", &TextLabel::text)
      .field("color", &TextLabel::color)
      .field("height", &TextLabel::height)
      .field("align", &TextLabel::align)
      .field("sortingLayer", &TextLabel::sortingLayer)
      .field("order", &TextLabel::order)
      .operation("setText", &TextLabel::setText);
}
GRUBBLES_COMPONENT(TextLabel)

}  // namespace eng
