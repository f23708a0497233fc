/*
 * Closes a duct with a short solid: its single port stands at the inlet pose, and the port's outer
 * section is swept from there to a fixed depth along X.
 */
#include "standin/library/kinds/Kinds.h"

namespace Standin {

namespace {

constexpr double CapDepth = 0.05;

class EndCap final : public PartKind {
public:
    void Declare(PartDeclaration& part) const override { part.AddPorts(PartDomain::Duct, 1); }

    void Regenerate(PartEditor& part) const override { part.PlacePort(0, Inlet()); }

    void Model(const PartParameters& part, Figure& figure) const override
    {
        figure.AddSweep(part.GetOuterSection(0), Inlet(), {CapDepth, 0, 0});
    }
};

}  // namespace

PartKindPtr MakeEndCap()
{
    return std::make_shared<EndCap>();
}

}  // namespace Standin
