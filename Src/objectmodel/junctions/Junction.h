#pragma once

#include "objectmodel/fittings/Fitting.h"

namespace ObjectModel {

/// A branching fitting: ports 0 and 1 are its main run, and the others its branches. A plain junction, whose
/// form the module does not know, is fully served only among pipes.
class Junction : public Persistent<Junction, Fitting> {
public:
    static constexpr int BranchPortIndex = 2;

    /// The length of the main run.
    double GetStraightLength() const;
    virtual void SetStraightLength(double length);
    /// Of the main run.
    double GetHeight() const;
    void SetHeight(double height) override;
    /// How far the branch sits along the main run.
    virtual double GetBranchOffset() const;

    /// Where the axes of the main run and of the first branch cross.
    Kelvra::BasicPoint GetReferencePoint() const override;
    bool ResizePorts(const Topology::PortSize& size, const std::vector<PortRef>& ports) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;

    PortCandidates PlaceToPort(const PortRef& ownPort, const ConstPortRef& target) override;
    InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid) override;
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;
    bool AllowsReversedPlacement() const override;
    ErrorCode ChooseBranchSide(bool& keepFirst, const Kelvra::BasicPoint& point,
                               std::optional<InputResult>* answer) override;

protected:
    /// Turns the choice of rolls so that it shows the branch on the side where it will lie.
    virtual double GetExtraRoll(int ownPortIndex) const;
    void WriteStraightLength(double length);
    /// The end of the main run that points the way of the segment's port 1.
    PortRef ChooseInsertionPort(const Ledra::Ref<RigidSegment>& segment);
    /// Lengthens and heightens the main run as far as a branch of this size needs.
    void GrowForBranch(const Topology::PortSize& branch, bool swapSizes);

private:
    bool IsPipeJunction() const;
};

/// What tees, wyes and crosses share: their form is known, so they are sized and inserted in every domain. It
/// is no class of the stored format.
class ShapedJunction : public Junction {
public:
    double GetWidth() const;
    void SetWidth(double width) override;
    void SetStraightLength(double length) override;
    void MatchSizeToPort(const PortRef& ownPort, const ConstPortRef& target, bool swapSizes) override;
    InsertionCandidates
    CollectInsertionCandidates(const Ledra::Ref<RigidSegment>& segment, const Kelvra::BasicPoint& point,
                               const std::optional<Kelvra::BasicPoint>& pointToAvoid) override;
    ErrorCode InsertIntoSegment(const Ledra::Ref<RigidSegment>& segment) override;
    void DrawFeedback() const override;
};

/// A pipe junction whose branch sweeps into the flow, so that it matters which way round it is laid. It is no
/// class of the stored format.
class SweptJunction : public ShapedJunction {
public:
    std::vector<double> GetAllowedRollAngles(const Topology::PortAxes& target, double baseRoll,
                                             const std::vector<double>& excluded) const override;

protected:
    double GetExtraRoll(int ownPortIndex) const override;
};

}  // namespace ObjectModel
