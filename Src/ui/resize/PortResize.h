#pragma once

#include "ui/preferences/PortResizeSettings.h"
#include "utility/References.h"
#include "utility/UndoScope.h"
#include "utility/input/IDrawer.h"
#include "utility/input/PortSelector.h"
#include "utility/runs/PlumbManagerConst.h"
#include "utility/sets/MEPObjectSet.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ObjectModel {
class Transition;
}

namespace Editing {

class PlumbManager;
class PathSegmentFilter;

/// Gives every element on the path between two picked connections one new cross-section. It lives from its
/// menu command until the resize that the command schedules has run, and then changes the model in one undo
/// step. Only the path's own ports are resized: connections to elements off the path are fitted again where
/// a straight can close the gap, and are broken otherwise.
class PortResize : public Utility::IDrawer {
public:
    using Path = std::vector<MEPObjectRef>;

    /// Lets the user pick the two connections, and finds the path between them. An empty path means that
    /// there is nothing to do.
    void PickConnections();
    /// The preview of the end pick: the start marker, and the path to the connection under the cursor.
    void Draw(const Kelvra::BasicPoint& start, const Kelvra::BasicPoint& current) override;
    /// Frames the path in the current window.
    void ZoomToPath() const;

    const Path& GetPath() const { return path; }
    ConstPortRef GetStartPort() const { return startPort; }
    void SetSettings(const UI::PortResizeSettings& chosen) { settings = chosen; }

    /// Resizes the path, repairs its connections and selects what changed, as one undo step. The user may
    /// stop it at any question, which leaves the model as it was.
    void Execute();

private:
    // The elements of the path, by their index in it

    /// The port through which the path comes into the element, and the one through which it leaves.
    PortRef GetEntryPort(std::size_t index) const;
    PortRef GetExitPort(std::size_t index) const;
    /// Whether the element lies a quarter turn from the axes in which the width and height reach it, so that
    /// it takes them exchanged.
    bool LiesCrosswise(std::size_t index, const ConstPortRef& entry) const;
    bool ResizeElement(std::size_t index);
    bool ResizeStraight(const RigidSegmentRef& segment, const std::vector<PortRef>& ports);
    /// Each take-off on a side port follows the side port, and is deleted when it cannot.
    bool CarryTakeOffs(const RigidSegmentRef& segment, const std::vector<PortRef>& ports);
    /// Null when there is no default straight to take its place.
    MEPObjectRef ReplaceTransitionWithStraight(const Ledra::Ref<ObjectModel::Transition>& transition);
    /// The straight takes the transition's length, port settings, system, layer, insulation and story, and
    /// the new cross-section.
    void TakeOverTransitionSettings(const RigidSegmentRef& straight,
                                    const Ledra::Ref<ObjectModel::Transition>& transition) const;
    /// Joins the straight to the partners of the transition, whose ports are already parted from them, and
    /// stands it in the transition's axes at the first it has, or else where the transition's first port was.
    void JoinInPlaceOfTransition(const RigidSegmentRef& straight, const PortRef& formerFirst,
                                 const PortRef& formerSecond, const PortRef& firstPartner,
                                 const PortRef& secondPartner);
    /// Where a picked connection was on a port that is going, it is on the port that takes its place.
    void HandOverPathEnd(const PortRef& former, const PortRef& successor);

    // The connections after the elements have their new size

    void RepairConnection(const PortRef& port);
    /// Closes a gap along the connection's axis: true when the connection fits again.
    bool CloseGap(const PortRef& port, const PortRef& partner);
    bool StretchNeighbourRun(const PortRef& port, const PortRef& partner);
    bool BridgeGapWithStraight(const PortRef& port);
    /// Asks the user, unless the port is one of the picked connections. Cancel stops the resize.
    void ConfirmConnectionBreak(const ConstPortRef& port, const ConstPortRef& partner);
    void BreakConnection(const PortRef& port);
    /// Executes the run. When it fits, its elements (or only those it created) take their neighbours' group
    /// and story, and all it touched is noted as changed.
    bool ExecuteRun(PlumbManager& run, bool adoptCreatedOnly);
    void AdoptNeighbourGroupsAndFloors(const PlumbManager& run, bool createdOnly) const;

    /// The take-offs on side ports of a run's straights before its re-fit whose outlet is joined, in the
    /// order of the straights and their side ports, each with the port that its outlet was joined to.
    struct MountedTakeOffs {
        void Note(const RigidSegmentRef& segment);
        std::vector<ConstTakeOffRef> order;
        std::unordered_map<ConstTakeOffRef, PortRef> formerPartners;
    };

    /// Re-fits the straight run that starts at the element, and checks its ends and take-offs. On return
    /// `index` is that of the run's last element.
    bool RefitPathRun(std::size_t& index);
    /// Parts the run through the segment at each joint where it folds back, once the user agrees; false
    /// when the user stops.
    bool PartFoldedJoints(const ConstRigidSegmentRef& segment, const PathSegmentFilter& filter);
    void CheckRunEnd(const PlumbManager& run, int side, const ConstPortRef& outerPort);
    void RestoreTakeOffs(const PlumbManager& run, std::size_t first, std::size_t last,
                         const MountedTakeOffs& mounted);

    // The stages of the execution

    bool ResizeAll();
    void RepairAll();
    void BreakEndConnectionIfUnfit();
    void BringChangesUpToDate();
    bool AskWhetherToProceed(const ConstMEPObjectRef& unresized) const;

    Topology::PortSize GetSize() const { return {settings.width, settings.height, settings.shape}; }

    Utility::PortSelector selector;
    PortRef startPort;
    PortRef endPort;
    Path path;
    std::unordered_set<ConstMEPObjectRef> pathMembers;  // filled for the repair pass
    UI::PortResizeSettings settings{.width = 0.0, .height = 0.0, .shape = Topology::Shape::Rectangle};
    bool cancelled = false;
    std::unique_ptr<Utility::UndoScope> undoScope;
    Utility::MEPObjectSet refreshSet;       // objects whose copy of their partners' data is rewritten
    Utility::MEPObjectConstSet changedSet;  // objects that are notified, re-levelled and selected
};

/// Keeps a straight run from growing beyond the path, whose elements it is given, and from taking in a
/// straight of another cross-section than the run's first, such as one that could not be resized.
class PathSegmentFilter : public PlumbManagerConst::SegmentFilter {
public:
    PathSegmentFilter(const std::unordered_set<ConstMEPObjectRef>& pathMembers,
                      const Topology::PortSize& section)
        : pathMembers(pathMembers), section(section)
    {
    }

    bool Excludes(const ConstRigidSegmentRef& segment) const override;

private:
    const std::unordered_set<ConstMEPObjectRef>& pathMembers;
    Topology::PortSize section;
};

}  // namespace Editing
