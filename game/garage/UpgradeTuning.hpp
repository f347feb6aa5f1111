#pragma once
// Puts a vehicle's bought upgrade levels on the road: engine → acceleration, turbo → top speed,
// brake → braking, suspension → grip, and the nitro burst with its button.
class Prefs;
class Runtime;
class Object;
struct UpgradeEffects;

// Scales the tuning the vehicle has from its spec by the stored levels of vehicle `index` and
// fits the nitro. Call once, right after the vehicle is built.
void applyUpgrades(Runtime& rt, Object& car, int index, const UpgradeEffects& fx);
