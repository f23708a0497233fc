#pragma once

#include "host/services/HostServices.h"

namespace Standin {

class Selection;

/// The host's main service object. It leads each request to the part of the stand-in that keeps the answer.
class MainServices final : public HostServices {
public:
    static MainServices& Get();

    /// A host without a screen has nothing to hold back between two bracket calls, so it only counts them.
    int GetOpenBracketCount() const { return openBrackets; }

    void RegisterMEPCallbacks(MEPCallbackInterface* callbacks) override;
    void AddAttributeObserver(AttributeEventObserver& observer) override;
    void RemoveAttributeObserver(AttributeEventObserver& observer) override;
    void AddCommandObserver(MEPCommandEventObserver& observer) override;
    void RemoveCommandObserver(MEPCommandEventObserver& observer) override;
    void DeferCall(std::function<void()> call) override;

    void BeforeCommand() override { ++openBrackets; }
    void AfterCommand() override { --openBrackets; }
    std::unique_ptr<UndoableCommand> CreateCommand(CommandCode code, const VM::UniString& name) override;
    void BeginBulkOperation() override { ++openBrackets; }
    void EndBulkOperation() override { --openBrackets; }
    BulkSwitches ExchangeBulkSwitches(BulkSwitches switches) override;

    void UpdateView(ViewUpdate step) override;
    void RefreshLayerVisibility() override;
    void NotifyElementsInserted(const ElementList& elements) override;
    void HighlightElements(const ElementList& elements) override;
    void RemoveHighlight() override;
    void Zoom3DToElements(const ElementList& elements) override;
    Modra::Camera GetCamera() const override;
    const Modra::Sight& GetSight() const override;

    void BeginSelectionChange() override;
    void ClearSelection() override;
    void AddToSelection(const Ledra::ConstRef<Elvo::GeneralElem>& element) override;
    void EndSelectionChange() override;
    void UpdateSelection() override;
    ElementList GetSelectedElements() const override;

    bool GetConnectionSnapping() const override;
    void SetConnectionSnapping(bool enabled) override;
    DirectionLines GetDirectionLines() const override;
    void SetDirectionLines(DirectionLines lines) override;
    void SetInputDirection(const VM::Coord3& point, double angle) override;
    void SetInputHint(InputHint hint) override;
    NeigData GetCurrentSnap() const override;
    void MoveInputPosition(const VM::Coord3& point) override;
    void RedrawInputFeedback() override;
    void ShowGuideLine(const VM::Coord3& from, const VM::Coord3& to) override;
    void RemoveGuideLine(const VM::Coord3& from, const VM::Coord3& to) override;
    CoordinateAxes GetCoordinateAxes() const override { return {}; }
    bool IsPolygonInputWanted() const override;
    std::optional<PolygonDetails> InputPolygon(const VM::Coord3& start) override;

    Elvo::Tool GetCurrentTool() const override;
    void SetCurrentTool(const Elvo::Tool& tool) override;
    const Librix::LibrarySet* GetLibrarySet() const override;
    VM::UnID GetPlainObjectSubtype() const override;
    VM::Coord2 MeasureElement(const Ledra::ConstRef<BexelElem::Symb>& element) const override;
    void ShowLibraryManager() override;
    const LoadedAddOn* FindAddOn(const AddOnIdentifier& identifier) const override;

    bool DoNewElementsJoinGroups() const override;
    bool AreGroupsSuspended() const override;
    bool IsMergeRunning() const override;
    std::int16_t GetCurrentUser() const override;
    VM::UniString GetUserName(std::int16_t user) const override;
    bool HasAccessRight(AccessRight right) const override;
    bool IsLayerExcluded(std::int16_t layer) const override;

    void SignalFailure() override;

private:
    int openBrackets = 0;
    BulkSwitches bulkSwitches;
    /// The selection that an open selection change works on, looked up once when it begins.
    Selection* changingSelection = nullptr;
    int openSelectionChanges = 0;
};

}  // namespace Standin
