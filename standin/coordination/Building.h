#pragma once

#include "host/elements/BuildingElement.h"
#include "standin/core/Placement.h"

// The host's own elements, which the module only tests for collisions.
namespace Standin {

using BuildingElementRef = Ledra::Ref<BexelElem::BuildingElement>;

Placement PlacementOf(const BexelElem::BuildingElement& element);

/// The openings of a wall, or the parts of a curtain wall. They are deleted and copied with it.
Ledra::RefList<BexelElem::BuildingElement> PiecesOf(const Elvo::GeneralElem& wall);
void AddPiece(const BuildingElementRef& wall, const BuildingElementRef& piece);
/// Null for an element that is no piece.
BuildingElementRef WallOf(const Elvo::GeneralElem& piece);

}  // namespace Standin
