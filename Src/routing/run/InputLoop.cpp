#include "routing/run/InputLoop.h"

#include <utility>

#include "geometry/Tolerance.h"
#include "host/core/Exceptions.h"
#include "host/core/Log.h"
#include "routing/actions/ends/JunctionTarget.h"
#include "routing/actions/starts/PreRoutingAction.h"
#include "routing/dialogs/VerticalRiseDlg.h"
#include "routing/filters/AlignmentFilter.h"
#include "routing/filters/CorrectionFilter.h"
#include "routing/filters/FlexCorrectionFilter.h"
#include "routing/filters/GeneralFilter.h"
#include "routing/filters/MethodFilters.h"
#include "routing/filters/ResetMessageFilter.h"
#include "routing/palette/RoutingPalette.h"
#include "routing/path/RouteSegments.h"
#include "routing/path/SegmentFrameBuilder.h"
#include "routing/planes/SegmentPlaneCheck.h"
#include "routing/run/LayerCheck.h"
#include "routing/run/PlacementContext.h"
#include "routing/run/RoutingAction.h"
#include "topology/Port.h"
#include "ui/common/ShowDontShowDlg.h"
#include "utility/input/HostInputPlane.h"
#include "utility/input/SnapQueries.h"
#include "utility/ports/ConnectionError.h"

namespace Routing {

using Kelvra::BasicPoint;
using Utility::ConnectionError;
using Utility::ConnectionMessage;

namespace {

constexpr int GridLineCount = 20;
constexpr double GridSpacing = 1.0;  // metres

InputFrame GetFrameAtEnd(const Segment& segment, const BasicPoint& node)
{
    const SectionBox& box = segment.GetClickedFrame();
    return {node, box.GetVector(), box.GetWidthDirection()};
}

}  // namespace

InputLoop::InputLoop(RoutingAction& action)
    : action(action),
      routingData(action.routingData),
      path(*action.segments),
      node(GetCurrentNode()),
      cursor(node),
      feedback(action.CreateFeedback()),
      grid(GridLineCount, GridSpacing),
      inputCS(node),
      planes{routingData, inputCS},
      angleGuides(routingData, path),
      context{.placement = &action.context,
              .angleGuides = &angleGuides,
              .prompt = &prompt,
              .tracker = &tracker,
              .dispatcher = &dispatcher,
              .segments = &path,
              .planes = &planes,
              .levelControl = &RoutingPalette::Find()->GetLevelControl(),
              .inputCS = &inputCS,
              .grid = &grid}
{
    prompt.SetPrompt(UI::RoutingPrompt::NextDuctNode);
    prompt.SetDetail(UI::RoutingDetail::DefineNewSegment);
    prompt.UpdateMessage();
    AddTrackerItems();
    BuildFilterStack();
}

InputLoop::~InputLoop()
{
    context.interactor = nullptr;
    feedback->ClearSegments();
    Utility::SetHostInputPlane({}, Kelvra::UnitZ);
}

RoutingResult InputLoop::Run()
{
    if (!SetUpInputPlane()) {
        Utility::ShowInputNotInterpretedHint();
        return RoutingResult::Abort;
    }

    Ending ending;
    try {
        BeginInteraction();
        for (bool firstPass = true; !ending; firstPass = false) ending = AskForNode(firstPass);
    } catch (const VM::VMException& exception) {
        VM::WriteReport(exception.what());
        return RoutingResult::Abort;
    }
    EndInteraction();
    return *ending;
}

void InputLoop::AddTrackerItems()
{
    tracker.AddLengthItem();
    tracker.AddAngleItem();
    tracker.AddElevationItem();
    tracker.AddSlopeItem();
    tracker.AddBuiltInItems();
    tracker.AddConstructionMethodItem();
}

void InputLoop::BuildFilterStack()
{
    std::unique_ptr<GeneralFilter> rules = GeneralFilter::Create(routingData.GetDomain(), context, path);
    domainFilter = rules.get();

    rules->SetCorrectionFilter(&filters.Emplace<CorrectionFilter>(context, action.preRouting.GetStartPort()));
    filters.Emplace<PitchFilter>(context);
    filters.Emplace<ResetMessageFilter>(prompt);
    filters.Emplace<AlignmentFilter>(context, path);
    if (action.flexiblePath)
        filters.Emplace<FlexCorrectionFilter>(*action.flexiblePath, routingData.GetWidth(),
                                              routingData.GetConnectionType());
    filters.Emplace<VerticalRiseFilter>(context);
    filters.Append(std::move(rules));
    filters.Emplace<UpdateFilter>(context);
}

bool InputLoop::SetUpInputPlane()
{
    if (path.HasSegments()) inputCS.SetFrame(GetFrameAtEnd(*path.LastSegment(), node));
    if (!inputCS.IsPlaneValid()) return false;

    inputCS.UpdateTransformation();
    inputCS.PushHistory();
    routingData.SetConstructionMethod(ConstructionMethod::ConstantElevation);
    dispatcher.SyncElevation();
    AnnounceRoutingState();
    return true;
}

void InputLoop::BeginInteraction()
{
    drawer = action.CreateDrawer();
    context.interactor = &interactor.emplace(*drawer, nullptr, &filterStack);
    if (!Utility::IsFloorPlanDatabase()) interactor->Attach(&dispatcher);
    tracker.AttachBridge();

    action.preRouting.ShowPreparedObjects();
    angleGuides.Update();
    if (path.HasSegments()) feedback->PushSegment(path.LastSegment()->GetClickedFrame());
}

void InputLoop::EndInteraction()
{
    routingData.SetAlignmentEnabled(true);
    interactor->Detach(&dispatcher);
    action.preRouting.HidePreparedObjects();
    context.levelControl->DisablePreviousSegmentReference();
}

InputLoop::Ending InputLoop::AskForNode(bool firstPass)
{
    // A filter may have moved the start of a leg that was not taken.
    node = cursor = GetCurrentNode();
    domainFilter->Reset();
    const Segment* last = path.LastSegment();
    const Kelvra::Vector3 direction = last ? last->GetClickedFrame().GetVector() : Kelvra::Vector3();
    interactor->SetTracker(&tracker.OpenTracker(node, direction));
    routingData.SetLastSegmentDirection(direction);

    const BasicPoint formerNode = node;
    switch (interactor->GetLine(node, cursor, /*prompt=*/{})) {
    case InputResult::Accepted: return TakePoint();
    case InputResult::NoUsablePoint: return std::nullopt;
    case InputResult::Cancelled: return RoutingResult::Abort;
    case InputResult::StepBack: return StepBack();
    case InputResult::Interrupted:
        node = GetCurrentNode();
        return AskVerticalRise() ? TakePoint() : std::nullopt;
    case InputResult::AlignmentChanged: FollowAlignment(formerNode); return std::nullopt;
    case InputResult::Finished: dispatcher.SetElevationFromPoint(node.z); return RoutingResult::Ok;
    default: return firstPass ? Ending(RoutingResult::Ok) : std::nullopt;
    }
}

void InputLoop::FollowAlignment(const BasicPoint& formerNode)
{
    // The input plane moves with the node, or the next leg would slope back to the former anchor's height.
    node = GetCurrentNode();
    if (!node.IsCoincident(formerNode)) {
        inputCS.SetOrigin(inputCS.GetOrigin() + (node - formerNode));
        inputCS.UpdateTransformation();
    }
    dispatcher.SetElevationFromPoint(node.z);
}

InputLoop::Ending InputLoop::StepBack()
{
    if (!path.CanRemoveLast()) return RoutingResult::Back;

    // Without a segment there is nothing for the other construction methods to go by.
    const bool backToStart = path.GetCount() == 1;
    const PlaneMode mode = backToStart ? PlaneMode::Level : inputCS.GetPlaneMode();
    const ConstructionMethod method =
        backToStart ? ConstructionMethod::ConstantElevation : routingData.GetConstructionMethod();
    const InputCS::History previous = inputCS.GetPreviousEntry();
    if (!InputPlane(mode, previous.frame).Probe()) {
        Utility::ShowInputNotInterpretedHint();
        return std::nullopt;
    }

    inputCS.PopHistory();
    inputCS.SetFrame(previous.frame);
    inputCS.SetPlaneMode(mode);
    inputCS.UpdateTransformation();
    routingData.SetConstructionMethod(method);

    path.RemoveLast();
    AnnounceRoutingState();
    routingData.SetAlignment(previous.alignment);
    routingData.SetAlignmentEnabled(!action.NeedsCentreAlignment());
    dispatcher.SyncElevation();

    feedback->PopSegment();
    angleGuides.Update();
    return std::nullopt;
}

bool InputLoop::AskVerticalRise()
{
    for (;;) {
        VerticalRiseDlg dialog(&path);
        if (!dialog.Invoke()) return false;

        // A rise to the node's own elevation is none, and a node there would finish the route.
        const BasicPoint raised{node.x, node.y, dialog.GetElevation()};
        if (raised.IsCoincident(node)) return false;
        if (FilterKeepsPoint(raised, Kelvra::FineTolerance)) {
            cursor = raised;
            return true;
        }
        ConnectionError(ConnectionMessage::VerticalRiseInconsistent).Show();
    }
}

InputLoop::Ending InputLoop::TakePoint()
{
    if (LayerCheck(routingData).Run() != RoutingResult::Ok) return RoutingResult::Abort;
    if (cursor.IsCoincident(node) || path.IsAtCurrentNode(cursor, routingData.GetAlignment()))
        return RoutingResult::Ok;
    if (path.PointOnLastSegment(cursor, routingData.GetAlignment())) return std::nullopt;
    if (!SegmentPlaneCheck(context).IsInterpretable(node, cursor)) {
        Utility::ShowInputNotInterpretedHint();
        return std::nullopt;
    }

    JunctionTarget junction(cursor, node, action.preRouting.GetStartPort());
    if (!AimAtJunction(junction)) return std::nullopt;
    AddLeg();

    const Topology::PortRef target = junction.GetBranchPort() ? junction.GetBranchPort() : FindTargetPort();
    if (target && action.ConnectTo(target, junction)) return RoutingResult::Ok;
    return std::nullopt;
}

bool InputLoop::AimAtJunction(JunctionTarget& junction)
{
    const JunctionResult result = junction.InsertAtClick();
    if (result == JunctionResult::NotApplicable) return true;
    if (result == JunctionResult::Cancelled) return false;

    const Topology::PortRef& branch = junction.GetBranchPort();
    if (result == JunctionResult::Failed || !branch) {
        ConnectionError(ConnectionMessage::CannotInsertFitting).Show();
        return false;
    }
    if (!FilterKeepsPoint(branch->GetPosition(), Kelvra::Tolerance)) {
        ConnectionError(ConnectionMessage::GeometryInconsistent).Show();
        return false;
    }
    cursor = branch->GetPosition();
    return true;
}

void InputLoop::AddLeg()
{
    // A riser is joined at the alignment that it was clicked with, but the route goes on from its centre.
    const int alignment = routingData.GetAlignment();
    SectionBox frame = SegmentFrameBuilder(routingData, path).Build(node, cursor);

    bool extended = false;
    if (path.PointExtendsLastSegment(cursor, alignment))
        extended = path.ExtendLastSegment(frame, routingData.GetSection(), alignment);
    else
        path.AddSegment(frame, routingData.GetSection(), alignment);
    if (extended) {
        inputCS.PopHistory();
        feedback->PopSegment();
    }
    AnnounceRoutingState();

    inputCS.SetFrame(GetFrameAtEnd(*path.LastSegment(), GetCurrentNode()));
    inputCS.UpdateTransformation();
    inputCS.PushHistory();
    dispatcher.SyncElevation();

    feedback->PushSegment(frame);
    angleGuides.Update();
}

Topology::PortRef InputLoop::FindTargetPort() const
{
    if (routingData.GetAlignment() != CentreAlignment) return nullptr;

    const Topology::PortRef port = Utility::FindPortNearPoint(cursor, Utility::PortChoice::UnconnectedOnly);
    return port == action.preRouting.GetStartPort() ? nullptr : port;
}

bool InputLoop::FilterKeepsPoint(const BasicPoint& point, double tolerance) const
{
    BasicPoint previous = node;
    BasicPoint filtered = point;
    domainFilter->Filter(previous, filtered);
    return filtered.IsCoincident(point, tolerance);
}

BasicPoint InputLoop::GetCurrentNode() const
{
    return path.GetCurrentNode(routingData.GetAlignment());
}

void InputLoop::AnnounceRoutingState()
{
    routingData.SetRoutingState(path.HasSegments() ? RoutingState::HasSegments : RoutingState::NoSegment);
}

}  // namespace Routing
