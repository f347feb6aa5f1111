#pragma once
// The road-sign pictures: one drawing per sign, as a learner knows it from the road. The driving
// guides name them "guide" + the guide ("guideStop", "guideYield"), the rule notification "sign" +
// the rule's sign ("signStop", "signcurveSpeedLimit"); both lists reach the same painter.
#include <string>

#include "app/RendererSprites.hpp"

// Draws sign picture `name` into the box (output pixels); mirrored flips it left to right.
// Returns false when the name is not a sign picture.
bool drawGuidePicture(const SpritePainter& p, const std::string& name, float x, float y, float w,
                      float h, Color tint, bool mirrored);
// Whether `name` has a drawn sign picture (a guide's or a rule notification's).
bool hasSignPicture(const std::string& name);
