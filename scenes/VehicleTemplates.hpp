#pragma once
// The player vehicles: object templates "VPC_Cars/Car_0" .. "VPC_Cars/Car_10", built from
// content/vehicles.json.
#include <string>

#include "engine/Math.hpp"

class Object;
class Runtime;
struct VehicleModel;

// Reads contentDir/vehicles.json and registers one template per vehicle. On bad data registers
// nothing and returns false with a message naming the file, the entry and the problem.
bool registerVehicleTemplates(Runtime& rt, const std::string& contentDir,
                              std::string* error = nullptr);

// Builds one vehicle (what the template does): the body with its Rigidbody, Vehicle and Shape,
// the colliders tagged "Car" and "ReverseCollider", the sound holder tagged "allAudioSource", the
// chase camera, the camera path "camLerpPostion", and the driving interface.
Object* buildVehicle(Runtime& rt, const VehicleModel& model, Object* parent = nullptr);

// The footprint (width across, length along, metres) of the vehicle the templates build for
// vehicleIndex, from the list registered last; false for an index the list does not hold.
bool vehicleFootprint(int vehicleIndex, Vec2* out);
