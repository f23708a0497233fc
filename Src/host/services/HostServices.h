#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"
#include "host/core/Errors.h"
#include "host/services/AddOnRecords.h"
#include "host/services/Camera.h"
#include "host/services/HostObservers.h"
#include "host/services/HostTypes.h"
#include "host/services/InputService.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MEPCallbackInterface;

enum class CommandCode : std::int32_t { AddOn = 1, CollisionDetection = 1075 };

/// An open step of the user's undo list. Destroying it releases it: one that was not completed is rolled
/// back.
class UndoableCommand {
public:
    virtual ~UndoableCommand() = default;

    virtual void Complete() = 0;
};

/// The steps by which the host's windows catch up with a change of the model.
enum class ViewUpdate { Begin, Plan, Convert3D, Render3D, Finish3D, Discard3D, End };

/// The host's own guides along and across the last direction of an input.
struct DirectionLines {
    bool first = false;
    bool second = false;

    bool operator==(const DirectionLines&) const = default;
};

/// Whether the host reports single elements while many are changed.
struct BulkSwitches {
    bool holdRedraw = false;
    bool holdNotices = false;
};

/// The axes of the coordinate system in which the user enters points.
struct CoordinateAxes {
    VM::Coord3 x{1.0, 0.0, 0.0};
    VM::Coord3 y{0.0, 1.0, 0.0};
};

/// A polyline that the user drew. The vertices count from 1, and a closed one repeats its first vertex.
struct PolygonDetails {
    VM::Array<VM::Coord2> vertices{VM::Coord2{}};

    int GetVertexCount() const { return static_cast<int>(vertices.size()) - 1; }
};

enum class AccessRight : std::int32_t { CreateMarkUps = 1013, CreateMarkUpStyles = 1050 };

/// The host's main service object.
class HostServices {
public:
    using ElementList = VM::Array<Ledra::ConstRef<Elvo::GeneralElem>>;

    virtual ~HostServices() = default;

    // Callbacks and observers

    /// Null takes the registered set away.
    virtual void RegisterMEPCallbacks(MEPCallbackInterface* callbacks) = 0;
    virtual void AddAttributeObserver(AttributeEventObserver& observer) = 0;
    virtual void RemoveAttributeObserver(AttributeEventObserver& observer) = 0;
    virtual void AddCommandObserver(MEPCommandEventObserver& observer) = 0;
    virtual void RemoveCommandObserver(MEPCommandEventObserver& observer) = 0;
    /// Has `call` run once, after the current callback has returned.
    virtual void DeferCall(std::function<void()> call) = 0;

    // Commands

    /// These two surround the creation and the closing of a command.
    virtual void BeforeCommand() = 0;
    virtual void AfterCommand() = 0;
    /// Null when the host refuses.
    virtual std::unique_ptr<UndoableCommand> CreateCommand(CommandCode code, const VM::UniString& name) = 0;
    /// These two surround a pass over the whole project.
    virtual void BeginBulkOperation() = 0;
    virtual void EndBulkOperation() = 0;
    virtual BulkSwitches ExchangeBulkSwitches(BulkSwitches switches) = 0;

    // Views

    virtual void UpdateView(ViewUpdate step) = 0;
    /// Brings the windows up to date after a layer was shown.
    virtual void RefreshLayerVisibility() = 0;
    /// Tells the host which elements an insertion into a segment has changed or made.
    virtual void NotifyElementsInserted(const ElementList& elements) = 0;
    virtual void HighlightElements(const ElementList& elements) = 0;
    virtual void RemoveHighlight() = 0;
    virtual void Zoom3DToElements(const ElementList& elements) = 0;
    virtual Modra::Camera GetCamera() const = 0;
    virtual const Modra::Sight& GetSight() const = 0;

    // Selection

    virtual void BeginSelectionChange() = 0;
    virtual void ClearSelection() = 0;
    virtual void AddToSelection(const Ledra::ConstRef<Elvo::GeneralElem>& element) = 0;
    virtual void EndSelectionChange() = 0;
    /// Shows the changed selection to the user.
    virtual void UpdateSelection() = 0;
    /// In the order of selecting.
    virtual ElementList GetSelectedElements() const = 0;

    // Input

    /// Whether the cursor snaps to the connection points of elements.
    virtual bool GetConnectionSnapping() const = 0;
    virtual void SetConnectionSnapping(bool enabled) = 0;
    virtual DirectionLines GetDirectionLines() const = 0;
    virtual void SetDirectionLines(DirectionLines lines) = 0;
    /// Offers the plan direction `angle` through `point` as a guide for the next input.
    virtual void SetInputDirection(const VM::Coord3& point, double angle) = 0;
    virtual void SetInputHint(InputHint hint) = 0;
    /// The element point under the cursor; invalid over empty space.
    virtual NeigData GetCurrentSnap() const = 0;
    virtual void MoveInputPosition(const VM::Coord3& point) = 0;
    virtual void RedrawInputFeedback() = 0;
    virtual void ShowGuideLine(const VM::Coord3& from, const VM::Coord3& to) = 0;
    virtual void RemoveGuideLine(const VM::Coord3& from, const VM::Coord3& to) = 0;
    virtual CoordinateAxes GetCoordinateAxes() const = 0;
    virtual bool IsPolygonInputWanted() const = 0;
    /// Waits for the user to draw on from `start`. Empty when they gave up.
    virtual std::optional<PolygonDetails> InputPolygon(const VM::Coord3& start) = 0;

    // Tools and libraries

    virtual Elvo::Tool GetCurrentTool() const = 0;
    virtual void SetCurrentTool(const Elvo::Tool& tool) = 0;
    /// Null when no library is loaded.
    virtual const Librix::LibrarySet* GetLibrarySet() const = 0;
    /// The subtype of plain objects, from which every library part descends.
    virtual VM::UnID GetPlainObjectSubtype() const = 0;
    /// The point by which the element's part is measured, in the plan.
    virtual VM::Coord2 MeasureElement(const Ledra::ConstRef<BexelElem::Symb>& element) const = 0;
    virtual void ShowLibraryManager() = 0;
    /// Null when that add-on is not loaded.
    virtual const LoadedAddOn* FindAddOn(const AddOnIdentifier& identifier) const = 0;

    // The project and its users

    /// Whether new elements join the groups of the elements they are connected to.
    virtual bool DoNewElementsJoinGroups() const = 0;
    /// Whether the members of a group may be edited one by one.
    virtual bool AreGroupsSuspended() const = 0;
    virtual bool IsMergeRunning() const = 0;
    virtual std::int16_t GetCurrentUser() const = 0;
    virtual VM::UniString GetUserName(std::int16_t user) const = 0;
    virtual bool HasAccessRight(AccessRight right) const = 0;
    /// Whether the elements of that layer are out of sight.
    virtual bool IsLayerExcluded(std::int16_t layer) const = 0;

    /// Draws the user's attention to a failure.
    virtual void SignalFailure() = 0;
};
