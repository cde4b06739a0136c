/*
 * Registers the ambient light component and resolves its layer names to the index and mask that
 * the lighting pass asks for each time it gathers. Both lookups are cached against the names they
 * were made from, so changing a name triggers a new one.
 */
#include "engine/lighting/global_light_2d.h"

#include "engine/content/project_service.h"
#include "engine/core/log.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/entity.h"

namespace eng {

void GlobalLight2D::describe(ClassBuilder& c) {
  c.field("color", &GlobalLight2D::color)
      .field("intensity", &GlobalLight2D::intensity)
      .field("unlitFromLayer", &GlobalLight2D::unlitFromLayer)
      .field("shadowLayers", &GlobalLight2D::shadowLayers)
      .field("wallLightDepth", &GlobalLight2D::wallLightDepth)
      .operation("setIntensity", &GlobalLight2D::setIntensity);
}
GRUBBLES_COMPONENT(GlobalLight2D)

int GlobalLight2D::unlitLayerIndex() const {
  if (unlitFromLayer.empty()) return INT_MAX;
  // The name is stored even when the lookup fails, so an unknown layer warns once, not on each
  // call.
  if (unlitFromLayer != cachedName_) {
    cachedName_ = unlitFromLayer;
    const int index = project().findSortingLayer(unlitFromLayer);
    cachedIndex_ = index < 0 ? INT_MAX : index;
    if (index < 0)
      logWarning("no sorting layer named \"" + unlitFromLayer + "\" (unlitFromLayer on " + entity().name() + ")");
  }
  return cachedIndex_;
}

std::uint32_t GlobalLight2D::shadowLayerMask() const {
  // The cache starts as an empty list with mask 0, so an empty shadowLayers needs no lookup.
  if (shadowLayers != cachedShadowLayers_) {
    cachedShadowLayers_ = shadowLayers;
    cachedShadowMask_ = physics().layerMask(shadowLayers);
  }
  return cachedShadowMask_;
}

}  // namespace eng
