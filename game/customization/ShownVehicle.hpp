#pragma once
// The vehicle the garage shows now, the one every customization screen works on.
class Object;

// Its object (null when the garage has none) and, when index is given, its vehicle index.
Object* shownVehicle(int* index = nullptr);
