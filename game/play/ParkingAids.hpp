#pragma once
// The parking aids of a level: while a bay is near, how much of the car stands inside it and how
// far its heading is off the bay's axis (both as the bay itself measured them, so the aid and the
// target never disagree); parking sensors that find the nearest obstacle ahead and behind and
// beep faster as the gap closes; and the camera the player chose in the settings.
#include <cstdint>
#include <vector>

#include "engine/Component.hpp"
#include "game/play/ParkingBay.hpp"

class AudioSource;
class Vehicle;

class ParkingAids : public Component {
    PL_COMPONENT(ParkingAids)
  public:
    static ParkingAids* instance();

    // ---- tuning (layout)
    float nearDistance = 12.0f;  // metres from the car to a bay's centre for the overlay to show
    float sensorRange = 2.5f;    // metres the sensors see past the bumpers
    float sensorMaxKmh = 20.0f;  // the sensors rest above this speed, as a real car's do
    float slowestBeep = 0.7f;    // seconds between beeps at the edge of the range
    float fastestBeep = 0.12f;   // ... when almost touching
    float solidBelow = 0.3f;     // metres: under this the tone stays on
    AudioSource* beepSource = nullptr;

    // ---- what the aids show (read by the renderer and by scripts)
    bool spotNear = false;
    bool bayTouched = false;  // the bay is measuring the car (it touches the bay's lines)
    int percentInside = 0;    // 0 to 100, the bay's own share of the footprint within its lines
    float angleOff = 0;       // degrees off the bay's axis, as the bay measured it
    bool wouldCount = false;  // the bay would take the car as parked
    GroundRect bayRect;       // where the near bay lies on the ground
    bool sensorsOn = false;
    bool sensorsAwake = false;  // on, a car to watch, and slow enough
    float frontDistance = -1;   // metres from the front bumper to the nearest obstacle; -1 none
    float rearDistance = -1;    // the same behind the rear bumper
    float beepInterval = 0;     // seconds between beeps now; 0 silent
    int beeps = 0;              // beeps sounded since the level began
    int cameraView = 0;         // 0 chase, 1 top-down

    void awake() override;
    void onDestroy() override;
    void update() override;
    void describe(Describe& d) override;

    // The gap to the nearest solid thing along the car's front (dir 1) or rear (dir -1) within
    // the sensor range; -1 when there is none.
    float sensorGap(const Vehicle& car, int dir) const;
    // Seconds between beeps for the nearer gap; 0 when nothing is in range.
    float intervalFor(float gap) const;

  private:
    void findBays();
    void readNearBay(const Vehicle& car);
    void readSensors(const Vehicle& car);
    void applyCamera(Vehicle& car);

    std::vector<uint64_t> bayObjects_;  // objects holding a parking target, refreshed now and then
    int framesToRefresh_ = 0;
    float sinceBeep_ = 0;
    uint64_t cameraApplied_ = 0;  // the camera object the chosen view was last given to
    int viewApplied_ = -1;
};
