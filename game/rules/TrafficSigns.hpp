#pragma once
// The signs and rules a checker can report, numbered as the notification panel's pictures are.
#include <string>

enum class TrafficSigns {
    DoubleLine = 0,
    Stop = 1,
    Yield = 2,
    LeftTurn = 3,
    RightTurn = 4,
    NoParking = 5,
    DonotPass = 6,
    DonotEnter = 7,
    SpeedLimit40 = 8,
    SpeedLimit80 = 9,
    SchoolSpeedLimit = 10,
    curveSpeedLimit = 11,
    DonotBlockBox = 12,
    Uturn = 13,
    BikePathOnly = 14,
    TrafficSignal = 15,
    Revers = 16,
};

// What a player reads for the rule of a sign ("Stop sign", "School zone").
const char* ruleTitle(TrafficSigns sign);
// The enumerator's own name ("SpeedLimit80"); false from parse for a name that is not one.
const char* signName(TrafficSigns sign);
bool parseSign(const std::string& name, TrafficSigns& out);
