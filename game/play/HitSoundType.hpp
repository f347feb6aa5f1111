#pragma once
// Who cries out when the vehicle hits an object.
enum class HitSoundType : int { male = 0, female = 1, BusPessenger = 2, CarPeople = 3 };
