/*
 * Names the strings of list 11002; each value is an item number there, so the two must stay in
 * step.
 */
#pragma once

namespace Coordination {

constexpr int CollisionTextList = 11002;

enum class CollisionText {
    UndoName = 1,
    ProgressTitle = 2,
    GatheringPhase = 3,
    SearchingPhase = 4,
    Started = 5,
    Finished = 6,
    Aborted = 7,
    No3D = 8,
    IntersectionError = 9,
    IntersectionErrorSeparator = 10,
    SolidOperationSkip = 11,
    SolidOperationSeparator = 12,
};

}  // namespace Coordination
