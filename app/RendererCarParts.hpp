#pragma once
// The player's vehicle from above with everything fitted to it: underglow, tyres, paint, decal
// pattern, bumpers, side panels, roof scoop, spoiler and wings.
#include "engine/Math.hpp"

struct SDL_Renderer;
class Shape;

// Draws body shape s as a fitted vehicle when it is one (true), or nothing (false). origin is the
// body's centre in output pixels, ex and ez the output pixels of one metre along its x and z.
// Every colour is multiplied by light, the world's light.
bool drawFittedCar(SDL_Renderer* r, Shape& s, Vec2 origin, Vec2 ex, Vec2 ez,
                   Color light = Color::white());

// The same drawing in layers, for a body drawn by someone else: the underglow goes under it, the
// decal on its paint and the fitted parts over it. False when s is not a fitted vehicle.
enum class CarLayer { Under, Paint, Over };
bool drawFittedCarLayer(SDL_Renderer* r, Shape& s, Vec2 origin, Vec2 ex, Vec2 ez, CarLayer layer,
                        Color light = Color::white());
