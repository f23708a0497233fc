#pragma once

#include "host/elements/FloorStructure.h"

namespace Standin {

/// The stories of the open project; null while it is still being read.
Ledra::Ref<Elvo::FloorStructure> GetStories();

/// Always an existing story: when undo takes the chosen one away, the nearest takes its place.
std::int16_t GetCurrentStory();
void SetCurrentStory(std::int16_t number);

/// These tell the observers of the change manager.
void AnnounceFloorStructureChanged(bool postpone);
void AnnounceFloorChanged(std::int16_t number, bool postpone);

}  // namespace Standin
