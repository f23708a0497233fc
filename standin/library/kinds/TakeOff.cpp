#include "standin/library/kinds/Kinds.h"

#include <cmath>
#include <optional>

namespace Standin {

namespace {

constexpr std::string_view CollarLength = "ConLength_1";
constexpr std::string_view LateralPosition = "TakeoffPos";
constexpr std::string_view Type = "MEP_TakeoffTypeID";
constexpr std::string_view ShoeLength = "InclPartLength";
constexpr std::string_view HostDiameter = "PipeOuterDiameter";
constexpr std::string_view HostWidth = "DuctWidth";
constexpr std::string_view HostDepth = "DuctDepth";
constexpr std::string_view HostWall = "DuctWallThickness";
constexpr std::string_view HostShape = "DuctShapeType";
constexpr std::string_view HostDuctFrame = "Duct_Straight_Position";
/// Which face of the host the branch leaves through, and the host frame and own axes it was chosen for.
constexpr std::string_view SeatFace = "SeatFace";
constexpr std::string_view SeatFaceKey = "SeatFaceKey";
constexpr int FrameRows = 3;
constexpr int AxisRows = 2;

constexpr int InclinedType = 2;

enum class Face { Unchosen = 0, Width = 1, Depth = 2 };

/// A branch seated on a straight. The origin lies on that host's axis, and X points out along the branch.
/// Port 0 is the outlet and port 1 the seat.
class TakeOff final : public PartKind {
public:
    explicit TakeOff(PartDomain domain) : domain(domain) {}

    void Declare(PartDeclaration& part) const override
    {
        const DomainDefaults& host = DomainDefaults::Of(domain);
        part.AddPorts(domain, 2);
        part.AddLength(CollarLength, 0.1);
        if (domain == PartDomain::Pipe) {
            part.SetRound(0, 0.060325);
            part.AddLength(HostDiameter, host.section.width);
            part.AddFrame("Pipe_Straight_Position");
            return;
        }
        part.SetRound(0, 0.2);
        part.AddLength(LateralPosition);
        part.AddInteger(Type, 1);
        part.AddLength(ShoeLength, 0.15);
        part.AddLength(HostWidth, host.section.width);
        part.AddLength(HostDepth, host.section.height);
        part.AddLength(HostWall, host.wallThickness);
        part.AddInteger(HostShape, static_cast<int>(host.section.shape));
        part.AddFrame(HostDuctFrame);
        part.AddInteger(SeatFace, static_cast<int>(Face::Unchosen));
        part.AddArray(SeatFaceKey, FrameRows + AxisRows, 3);
    }

    void Regenerate(PartEditor& part) const override
    {
        if (domain != PartDomain::Pipe) KeepSeatFace(part);
        part.Follow(1, 0);
        part.PlacePort(0, Outlet(part));
        part.PlacePort(1, Pose::Level(Seat(part), -AlongX));
    }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddSweep(part.GetOuterSection(0), Outlet(part), Seat(part));
    }

private:
    /// From the host's axis to its surface, along the branch.
    double HostRadius(const PartParameters& part) const
    {
        if (domain == PartDomain::Pipe) return part.Number(HostDiameter) / 2;
        const bool alongWidth = part.Number(HostShape) == static_cast<int>(SectionShape::Round) ||
                                ChosenFace(part).value_or(FaceTowardBranch(part)) == Face::Width;
        return part.Number(HostWall) + part.Number(alongWidth ? HostWidth : HostDepth) / 2;
    }

    /// The host's frame is kept in project coordinates, so it no longer describes the host once the
    /// take-off has been turned alone. Its face is therefore chosen again only when its copy of the host
    /// or its own axes change, and a turn does not move its ports.
    void KeepSeatFace(PartEditor& part) const
    {
        if (ChosenFace(part)) return;
        part.Set(SeatFace, static_cast<int>(FaceTowardBranch(part)));
        for (int row = 1; row <= FrameRows + AxisRows; ++row)
            part.SetVector(SeatFaceKey, row, 1, KeyRow(part, row));
    }

    std::optional<Face> ChosenFace(const PartParameters& part) const
    {
        const auto face = static_cast<Face>(part.Number(SeatFace));
        if (face != Face::Width && face != Face::Depth) return std::nullopt;
        for (int row = 1; row <= FrameRows + AxisRows; ++row)
            if (part.Vector(SeatFaceKey, row) != KeyRow(part, row)) return std::nullopt;
        return face;
    }

    static Coord3 KeyRow(const PartParameters& part, int row)
    {
        if (row <= FrameRows) return part.Vector(HostDuctFrame, row);
        const PartFrame own = part.GetFrame();
        return row == FrameRows + 1 ? own.xAxis : own.yAxis;
    }

    static Face FaceTowardBranch(const PartParameters& part)
    {
        const Coord3 branch = part.GetPlacement().VectorToProject(part.GetFrame().xAxis);
        const Coord3 hostAxis = part.Vector(HostDuctFrame, 2);
        const Coord3 hostWidth = part.Vector(HostDuctFrame, 3);
        const bool alongWidth =
            std::abs(Dot(branch, hostWidth)) >= std::abs(Dot(branch, Cross(hostAxis, hostWidth)));
        return alongWidth ? Face::Width : Face::Depth;
    }

    Coord3 Seat(const PartParameters& part) const
    {
        const double setBack = part.Number(Type) == InclinedType ? part.Number(ShoeLength) / 2 : 0.0;
        return {HostRadius(part), -setBack, part.Number(LateralPosition)};
    }

    Pose Outlet(const PartParameters& part) const
    {
        return OutletAt({HostRadius(part) + part.Number(CollarLength), 0, part.Number(LateralPosition)});
    }

    PartDomain domain;
};

}  // namespace

PartKindPtr MakeTakeOff(PartDomain domain)
{
    return std::make_shared<TakeOff>(domain);
}

}  // namespace Standin
