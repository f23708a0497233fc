/*
 * Checks how straight and flexible segments keep their ports, stored parameters and control points
 * in step when they are edited. Each test builds its own elements through Workbench, changes one
 * of them, calls UpdateSymbol or Regenerate where the change needs it, and reads back ports or
 * parameter arrays. Ports 0 and 1 are the two ends, and side ports follow from index 2. The
 * parameter arrays count rows and columns from 1, so port 0 is found in row 1.
 */
#include "host/elements/Symb.h"
#include "tests/objectmodel/family/Workbench.h"
#include "topology/PipeConnector.h"

namespace Testing {
namespace {

class Straight : public Workbench {};
class FlexibleDuct : public Workbench {};

TEST_F(Straight, UpdatesItsEndsAsTheLibraryPartDoes)
{
    for (const Domain domain : {Domain::Duct, Domain::Pipe, Domain::CableCarrier}) {
        const SegmentRef straight = MakeStraight(domain, Round);
        if (domain == Domain::Pipe) {
            for (const PortRef& end : straight->GetPorts())
                end->SetConnectionType(Flanged(ConnectorClass::Pipe));
        }
        straight->SetStraightLength(3.0);
        straight->SetWidth(0.25);
        // The new axis is the unit vector (0, 0.6, 0.8) from (1, 2, 3). With the length of 3 the
        // far end must come to (1, 2 + 1.8, 3 + 2.4) = (1, 3.8, 5.4), which the last check of the
        // loop reads from port 1.
        straight->SetPositionFrame({{{0.0, 0.6, 0.8}, -UnitX}, {1.0, 2.0, 3.0}});
        // The clone is taken after the edits and before either element is updated. Both therefore
        // start from the same parameters, and a difference found below comes from UpdateSymbol and
        // Regenerate working out the ends differently.
        const MEPObjectRef rebuilt = straight->CloneElement();

        straight->UpdateSymbol();
        rebuilt->Regenerate();

        const Params& own = straight->GetAddParPtr();
        for (const std::string_view name :
             {"ConPosX_1", "ConPosX_2", "ConWidth_2", "ConDepth_2", "ConWallThickness_2"})
            EXPECT_THAT(GetNumParam(own, name), Near(GetNumParam(rebuilt->GetAddParPtr(), name))) << name;
        for (const std::string_view name : {Param::NumConnectionData, Param::Connections}) {
            // Row 2 belongs to port 1, the end that moves when the length changes. The column is
            // part of the failure message because one loop covers two arrays.
            for (int column = 1; column <= PortColumn::Count; ++column) {
                EXPECT_THAT(GetNumArrayParam(own, name, 2, column),
                            Near(GetNumArrayParam(rebuilt->GetAddParPtr(), name, 2, column)))
                    << name << ' ' << column;
            }
        }
        EXPECT_THAT(straight->GetPort(1)->GetPosition(), IsAt(1.0, 3.8, 5.4));
    }
}

TEST_F(Straight, MovingItsStartKeepsTheSidePortsThatItDoesNotPass)
{
    const SegmentRef duct = MakeStraight(Domain::Duct, Flat);
    // The duct is 0.4 wide, so its side face lies at y = 0.2 and the port sits 0.001 outside it.
    // The start will move to x = 0.5, beyond this port at 0.3 but short of the other at 0.8.
    const PortRef passed = duct->AddSidePort({.position = {0.3, 0.201, 0.0}, .direction = UnitY});
    const PortRef kept = duct->AddSidePort({.position = {0.8, 0.201, 0.0}, .direction = UnitY});

    duct->MoveEndPortTo(duct->GetPort(0), {0.5, 0.0, 0.0}, {.keepSidePorts = true});

    EXPECT_THAT(duct->GetPort(0)->GetPosition(), IsAt(0.5, 0.0, 0.0));
    EXPECT_THAT(duct->GetPort(1)->GetPosition(), IsAt(4.0, 0.0, 0.0));
    // The start passes this port, so it keeps its distance of 0.3 from the start and is carried
    // along: 0.5 + 0.3 = 0.8. The other port keeps its place instead and comes to the same x, with
    // its distance from the start reduced from 0.8 to 0.3.
    EXPECT_THAT(passed->GetPosition(), IsAt(0.8, 0.201, 0.0));
    EXPECT_THAT(kept->GetPosition(), IsAt(0.8, 0.201, 0.0));
}

TEST_F(Straight, ARemovedSidePortIsDeletedAndFreesItsTakeOff)
{
    const SegmentRef duct = MakeStraight(Domain::Duct, Flat);
    const auto first = Mount(Make<TakeOff>("Duct Take-off 13"), duct, {1.0, 0.0, 0.0});
    const auto second = Mount(Make<TakeOff>("Duct Take-off 13"), duct, {2.0, 0.0, 0.0});
    // These references are taken before the removal because the indices shift afterwards. A
    // reference tests false once its port is deleted, which is how the checks below tell deletion
    // from mere disconnection.
    const std::vector<PortRef> ports = duct->GetPorts();

    duct->RemoveSidePort(2, /*updateSymbol=*/false);
    EXPECT_FALSE(ports[2]);
    EXPECT_FALSE(first->GetSecondPort()->IsConnected());
    // The second side port moves down from index 3 to 2 and must still match its take-off,
    // although the symbol was not updated. In the list taken earlier it is still ports[3].
    EXPECT_TRUE(Fit(duct->GetPort(2), second->GetSecondPort()));
    EXPECT_EQ(duct->GetPort(2)->GetName(), "Take-Off");

    duct->RemoveSidePorts();
    EXPECT_FALSE(ports[3]);
    EXPECT_FALSE(second->GetSecondPort()->IsConnected());
    EXPECT_TRUE(duct->IsConsistent({}));
}

TEST_F(Straight, APipeKeepsItsNominalDiametersThroughSidePortChanges)
{
    const SegmentRef pipe = MakeStraight(Domain::Pipe, Round);
    pipe->ModifyParams([](Params& params) {
        // Row 1 holds the text data of port 0. Mounting and removing a side port both change the
        // port list, and this text has to survive both.
        SetStringArrayParam(params, Param::StrConnectionData, 1, PortTextColumn::NominalDiameter, "DN100");
    });

    Mount(Make<TakeOff>("Pipe Take-off 13"), pipe, {1.0, 0.0, 0.0});
    pipe->RemoveSidePorts();

    EXPECT_EQ(PipeConnector::CastFrom(pipe->GetPort(0))->GetNominalDiameter(), "DN100");
}

TEST_F(Straight, InsertedIntoACrosswiseJointItHasOneSection)
{
    const SegmentRef flat = MakeStraight(Domain::Duct, Flat);
    const SegmentRef rolled = MakeStraight(Domain::Duct, Flat);
    // The quarter roll sets the 0.4 side of one duct against the 0.2 side of the other. The ports
    // must be joined before the insertion, which is given one port and finds the joint through it.
    ASSERT_TRUE(rolled->FitToPort(rolled->GetPort(0), flat->GetPort(1), HalfPi));
    flat->GetPort(1)->ConnectTo(rolled->GetPort(0));

    const SegmentRef inserted = RigidSegment::InsertAtConnection(flat->GetPort(1), /*updateSymbol=*/true);

    EXPECT_EQ(inserted->GetPort(0)->GetConnectedPort(), flat->GetPort(1));
    EXPECT_EQ(inserted->GetPort(1)->GetConnectedPort(), rolled->GetPort(0));
    // Both ends have the same size, so the new piece does not change section along its length to
    // follow the turned neighbour.
    EXPECT_EQ(inserted->GetPort(0)->GetSize(), Flat);
    EXPECT_EQ(inserted->GetPort(1)->GetSize(), Flat);
}

TEST_F(Straight, ItsLeastLengthCountsFlangesButMaleEndsOnlyOnRequest)
{
    const SegmentRef pipe = MakeStraight(Domain::Pipe, Round);
    EXPECT_EQ(pipe->GetEndConnectorLength(true), 0.0);

    for (const PortRef& end : pipe->GetPorts()) end->SetConnectionType(Flanged(ConnectorClass::Pipe));
    // Both ends now carry the same flange type, but one is male. Counting male ends gives 0.04 and
    // leaving them out gives 0.02, so each end accounts for 0.02.
    PipeConnector::CastFrom(pipe->GetPort(0))->SetConnectorSex(ConnectorSex::Male);
    EXPECT_THAT(pipe->GetEndConnectorLength(true), Near(0.04));
    EXPECT_THAT(pipe->GetEndConnectorLength(false), Near(0.02));
}

TEST_F(FlexibleDuct, ItsCurveLeavesAlongThePortsWhenTheElementIsTurnedAndMirrored)
{
    const auto duct = Make<FlexibleSegment>("Flexible Duct 13");
    duct->GetSymbol()->SetAngle(1.0);
    duct->GetSymbol()->SetReflected(true);

    duct->UpdateSymbol();

    // The axis is taken from the port after the turn and the mirroring, so curve points that
    // missed either of them would lie off it. At least three points are required, so that the
    // check covers more than the two ends.
    const auto axis =
        InfiniteLine::InfiniteLineAlong(duct->GetPort(0)->GetPosition(), duct->GetPort(0)->GetDirection());
    ASSERT_GE(duct->GetFlexibleDuctPoints().size(), 3u);
    for (const BasicPoint& point : duct->GetFlexibleDuctPoints()) EXPECT_TRUE(axis.Contains(point));
    // The stored direction is still -X although the symbol is turned by 1 radian and mirrored. The
    // array holds directions in the element's own frame, while the port gives them in the model.
    EXPECT_TRUE(GetVectorArrayParam(duct->GetAddParPtr(), Param::Connections, 1, PortColumn::Direction)
                    ->IsEqual(-UnitX));
}

TEST_F(FlexibleDuct, PlacedOnAPortItsControlPointsStayOnTheDuct)
{
    const SegmentRef straight = MakeStraight(Domain::Duct, Round, UnitY, -UnitX);
    const auto model = Make<FlexibleSegment>("Flexible Duct 13");
    // The first port of the pair belongs to the placed element, so the duct to be edited is
    // reached through that port's owner and not through the model variable.
    const PortRef end = model->PlaceToPort(model->GetPort(0), straight->GetPort(1)).pairs.at(0).first;
    const auto duct = FlexibleSegment::CastFrom(end->GetModifiableOwner());
    EXPECT_TRUE(Fit(end, straight->GetPort(1)));
    // The straight ends at y = 4 and the flexible duct runs on along it to y = 5. A control point
    // left in the element's own frame would not give this position.
    EXPECT_THAT(duct->GetControlPoints().back(), IsAt(0.0, 5.0, 0.0));

    // Control point indices start at 0, so index 2 is the last of three here. Moving it must take
    // port 1 and the end of the curve along, while the joined end stays where it is.
    ASSERT_EQ(duct->SetControlPoint(2, {1.0, 6.0, 0.5}), NoError);
    duct->Regenerate(/*updateSymbol=*/true);

    EXPECT_TRUE(Fit(end, straight->GetPort(1)));
    EXPECT_THAT(duct->GetPort(1)->GetPosition(), IsAt(1.0, 6.0, 0.5));
    EXPECT_THAT(duct->GetFlexibleDuctPoints().back(), IsAt(1.0, 6.0, 0.5));
}

TEST_F(FlexibleDuct, ControlPointsKeepApartAndAFailedUpdateChangesNothing)
{
    const auto duct = Make<FlexibleSegment>("Flexible Duct 13");
    // The second point is 0.0004 from the first, which is too close, so it is dropped and two
    // points remain.
    duct->SetControlPoints({{0.0, 0.0, 0.0}, {0.0004, 0.0, 0.0}, {2.0, 0.0, 0.0}});
    EXPECT_EQ(duct->GetControlPointCount(), 2);
    // Index 1 is refused because 0.0005 is still too close to the first point. Index 2 is refused
    // for another reason: with two points the valid indices are 0 and 1.
    EXPECT_EQ(duct->SetControlPoint(1, {0.0005, 0.0, 0.0}), ErrBadControlPoint);
    EXPECT_EQ(duct->SetControlPoint(2, {3.0, 0.0, 0.0}), ErrBadControlPoint);
    // Ending at port 0 means that the list runs backwards, so its front is the far point at x = 2.
    EXPECT_THAT(duct->GetControlPointsEndingAt(duct->GetPort(0)).front(), IsAt(2.0, 0.0, 0.0));

    duct->ModifyParams([](Params& params) { SetIntParam(params, Param::Resolution, 0); });
    // Taken after the resolution is set to 0, the value that makes the update fail, so that the
    // comparison covers just what UpdateSymbol does.
    const Params before = duct->GetAddParHandle();
    duct->UpdateSymbol();
    EXPECT_TRUE(duct->GetAddParPtr() == before);
}

}  // namespace
}  // namespace Testing
