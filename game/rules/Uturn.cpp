/*
 * Hands its flags and collider lists to describe and has no callback of its own that reads or
 * changes them.
 */
#include "game/rules/Uturn.hpp"

#include "engine/Describe.hpp"

void Uturn::describe(Describe& d) {
    d.field("isUturnAllow", isUturnAllow);
    d.field("isCameFromCorrectWay", isCameFromCorrectWay);
    d.field("isCameFromWrongWay", isCameFromWrongWay);
    d.field("correctWayColliders", correctWayColliders);
    d.field("wrongWayColliders", wrongWayColliders);
    d.field("uTurnDetectingColliders", uTurnDetectingColliders);
}
