#pragma once

#include "editing/offset/OffsetTables.h"
#include "host/database/IdSpace.h"
#include "utility/References.h"
#include "utility/UndoName.h"

#include <vector>

namespace ObjectModel {
class FlexibleSegment;
}

namespace Editing {

class PlumbManagerConst;

/// Moves a picked element by an offset, with whatever of the network must follow, and stretches the straight
/// runs between what moves and what stays. The objects themselves decide their part in it, through the
/// offset tokens.
///
/// The project is not touched before `Commit`: the affected objects are copied once into a work space, and
/// each offset is applied to a fresh copy of that, the stable space.
class OffsetEngine : public OffsetTables {
public:
    OffsetEngine(const ConstMEPObjectRef& start, const ConstPortRef& referencePort,
                 const Kelvra::BasicPoint& referencePoint, const Kelvra::Vector3& planeNormal,
                 Utility::UndoName undoName);

    /// False when the network cannot follow. It can be tried only once.
    bool Prepare();
    /// Answers the offset that the restrictions have let through; zero when there is none.
    Kelvra::Vector3 PerformAction(const Kelvra::Vector3& requested);
    void DrawFeedback();
    /// Makes the last offset an undo step, and selects what it changed. True also when there is none.
    bool Commit();

private:
    bool InsertStretchSegments();
    bool ApplyOffset(const Kelvra::Vector3& offset);
    bool MoveObjects(const Kelvra::Vector3& offset);
    bool MoveFlexibleEnds(ObjectModel::FlexibleSegment& duct, const Kelvra::Vector3& offset) const;
    bool RefitRun(const RigidSegmentRef& segment, const Kelvra::Vector3& offset) const;
    bool FacesItsNeighbours(const PlumbManagerConst& run) const;
    std::vector<ConstTakeOffRef> CollectMovedTakeOffs(const PlumbManagerConst& run,
                                                      const Kelvra::Vector3& offset) const;
    static bool KeepsTakeOffs(const PlumbManagerConst& run, const std::vector<ConstTakeOffRef>& carried);
    /// Zero for an object that does not move.
    Kelvra::Vector3 GetDisplacement(const ConstMEPObjectRef& object, const Kelvra::Vector3& offset) const;
    bool IsHandled(const ConstPortRef& port) const { return handledPorts.contains(port.GetId()); }

    void OpenBrokenJoints();
    bool IsBlockedConnectionChanged(const ConstPortRef& stablePort) const;
    ConstMEPObjectRef GetEntryToStableIdSpace() const;

    Utility::UndoName undoName;
    Ledra::IdSpace workSpace{"MEP Offset Work"};
    Ledra::IdSpace stableSpace{"MEP Offset Stable"};
    /// The project's objects that the work space was copied from.
    Ledra::RefList<Ledra::Object> projectCounterparts;
    bool prepared = false;
};

}  // namespace Editing
