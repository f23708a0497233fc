#pragma once

#include "host/elements/FloorStructure.h"
#include "host/elements/GeneralElem.h"

namespace Standin {

/// The stories of the open project; null while it is still being read.
Ledra::Ref<Elvo::FloorStructure> GetStories();

/// Always an existing story: when undo takes the chosen one away, the nearest takes its place.
std::int16_t GetCurrentStory();
void SetCurrentStory(std::int16_t number);

/// Whether the plan of the current story shows the element: it belongs to that story, or reaches in
/// between the story's level and the next one's.
bool ReachesCurrentStory(const Elvo::GeneralElem& element);

/// These tell the observers of the change manager.
void AnnounceFloorStructureChanged(bool postpone);
void AnnounceFloorChanged(std::int16_t number, bool postpone);

}  // namespace Standin
