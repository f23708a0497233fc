#pragma once

#include "geometry/BasicPoint.h"
#include "host/services/MEPCallbackInterface.h"

#include <vector>

namespace CustomContent {

/// Makes an MEP library part of what the user has selected.
class CustomContentCreator {
public:
    static CustomContentCreator& Instance();

    std::vector<TargetKind> ListTargetKinds(Elvo::SelElemTable& selection);
    ErrorCode SelectTargetKind(Elvo::SelElemTable& selection, const VM::UnID& kind);
    /// `origin` is the point of the project that becomes the part's origin.
    ErrorCode WriteLibraryPart(Partfil::SymbolFile& file, const Kelvra::BasicPoint& origin);
};

}  // namespace CustomContent
