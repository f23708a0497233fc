#pragma once

#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

struct SidePortSeat;

/// How a take-off sits on its side port.
struct Mounting {
    bool crossed = false;    ///< It leaves its host along the host's height.
    bool unseated = false;   ///< Port 1 is off the side port, or turned against it.
    bool onSurface = false;  ///< Though unseated, port 1 still lies on the host's outer surface.

    bool operator==(const Mounting&) const = default;
};

/// What a take-off's library part keeps of its host segment, by the names of its parameters.
struct HostSegmentData {
    std::vector<std::pair<std::string_view, double>> values;
    std::string_view frameName;
    /// The rows of the host's part frame, each turned into project coordinates as a direction.
    std::vector<Kelvra::Vector3> frame;
};

/// Branches a run off the side of a rigid segment, its host. Port 0 is the outlet; port 1 sits on a side port
/// of the host and faces into it.
class TakeOff : public Persistent<TakeOff, Fitting> {
public:
    PortRef GetFirstPort() { return GetPort(0); }
    PortRef GetSecondPort() { return GetPort(1); }
    ConstPortRef GetConstFirstPort() const { return GetConstPort(0); }
    ConstPortRef GetConstSecondPort() const { return GetConstPort(1); }
    bool IsSecondPort(const ConstPortRef& port) const;

    double GetWidth() const;
    double GetHeight() const;
    void SetWidth(double width) override;
    void SetHeight(double height) override;
    double GetConLength1() const;
    void SetConLength1(double length);
    std::int32_t GetTakeoffTypeId() const;
    double GetInclPartLength() const;
    /// How far it sits off centre, across the face of its host.
    virtual double GetTakeoffPosition() const;
    /// What a side port made for it keeps as its wall thickness.
    virtual double GetConnectorValue() const;

    /// The side port that a host needs to carry the take-off where it now stands.
    SidePortSeat GetSeat() const;
    Mounting CheckMounting() const;
    /// Renews the copy of the host's data and, given a side port, stands the take-off on it.
    void MountOnSegment(const Ledra::ConstRef<RigidSegment>& host, const ConstPortRef& sidePort,
                        bool regenerate = true);
    bool IsHostSegmentDataOutdated(const Ledra::ConstRef<RigidSegment>& host) const;
    virtual std::optional<HostSegmentData>
    CollectHostSegmentData(const Ledra::ConstRef<RigidSegment>& host) const;
    void WriteHostSegmentParameters(const HostSegmentData& data);

    /// From the host's axis to its outer surface.
    double GetHostHalfSize(const Ledra::ConstRef<RigidSegment>& host, bool alongHeight) const;
    /// Where a branch that starts on the axis leaves the surface of the segment that owns `segmentPort`.
    Kelvra::BasicPoint GetSidePortPoint(const ConstPortRef& segmentPort, const Kelvra::BasicPoint& axisPoint,
                                        const Kelvra::Vector3& branchDirection, double roll) const;
    /// The port's width direction, turned by the quarter turns between its own roll and `roll`.
    static Kelvra::Vector3 GetWidthDirectionAtRoll(const ConstPortRef& port, double roll);

    /// Lets the user choose between the take-off and its half-turned twin.
    ErrorCode ChooseFlip(bool& keepFirst) const;

    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid) override;
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    bool AcceptsPlacementOffset() const override;
    bool AllowsReversedPlacement() const override;
    ConstPortRef GetConstOppositePort(const ConstPortRef& port) const override;
    void DrawFeedback() const override;

protected:
    ErrorCode PrepareOffset(Editing::OffsetPrepareToken& token) const override;

private:
    Utility::MepPair FitCopiesAtRoll(const Ledra::Ref<RigidSegment>& trialHost,
                                     const Kelvra::BasicPoint& axisPoint, double roll) const;
};

class DuctTakeOff : public Persistent<DuctTakeOff, TakeOff> {
public:
    double GetTakeoffPosition() const override;
    double GetConnectorValue() const override;
    std::optional<HostSegmentData>
    CollectHostSegmentData(const Ledra::ConstRef<RigidSegment>& host) const override;
};

class PipeTakeOff : public Persistent<PipeTakeOff, TakeOff> {
public:
    std::optional<HostSegmentData>
    CollectHostSegmentData(const Ledra::ConstRef<RigidSegment>& host) const override;
};

/// The name of the side ports made for take-offs.
std::string LoadTakeOffName();

}  // namespace ObjectModel
