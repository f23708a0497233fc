#pragma once

#include "customcontent/ConnectionMarkers.h"
#include "customcontent/RuleType.h"
#include "geometry/BasicPoint.h"
#include "host/services/MEPCallbackInterface.h"

#include <vector>

namespace CustomContent {

/// Makes an MEP library part of what the user has selected. The host calls the three operations in order.
class CustomContentCreator {
public:
    static CustomContentCreator& Instance();

    /// Finds the selection's markers, and enables the kinds that their ports suit.
    std::vector<TargetKind> ListTargetKinds(Elvo::SelElemTable& selection);
    /// Also deselects the markers, so that the host does not model them in the new part.
    ErrorCode SelectTargetKind(Elvo::SelElemTable& selection, const VM::UnID& kind);
    /// `origin` is the point of the project that becomes the part's origin.
    ErrorCode WriteLibraryPart(Partfil::SymbolFile& file, const Kelvra::BasicPoint& origin);

private:
    ErrorCode Prepare(Elvo::SelElemTable& selection) const;

    ConnectionMarkers markers;
    RuleType ruleType = RuleType::None;
};

}  // namespace CustomContent
