#pragma once
// The garage's vehicle list: each model's name, price, paint and how it drives, read from
// content/vehicles.json. A vehicle's index is its place in this list, the number every
// per-vehicle key is built from.
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Vehicle.hpp"

struct VehicleModel {
    int index = 0;
    std::string name;
    int price = 0;  // coins
    Color color = Color::white();
    VehicleTuning tuning;
};

struct VehicleCatalog {
    // The result screen and the daily reward know vehicles 0 to 10.
    static constexpr int kVehicleCount = 11;

    std::vector<VehicleModel> models;

    std::vector<int> prices() const;
    std::vector<std::string> names() const;
};

// Reads and checks the vehicle list. On a problem returns false with a message that names the
// file, the entry and what is wrong ("content/vehicles.json: vehicles[3] (\"Van\"): \"mass\" is
// -5, ..."); *out is left untouched then.
bool loadVehicleCatalog(const std::string& path, VehicleCatalog* out, std::string* error);
bool parseVehicleCatalog(const std::string& text, const std::string& fileLabel, VehicleCatalog* out,
                         std::string* error);
