#pragma once
// The road-sign pictures of the driving guides ("guideStop", "guideYield", ...): one drawing per
// sign, as a learner knows it from the road.
#include <string>

#include "app/RendererSprites.hpp"

// Draws guide picture `name` into the box (output pixels); mirrored flips it left to right.
// Returns false when the name is not a guide picture.
bool drawGuidePicture(const SpritePainter& p, const std::string& name, float x, float y, float w,
                      float h, Color tint, bool mirrored);
