// The `fault` action, which breaks a part on purpose so that the module's self-tests have something to find.

#include "standin/library/PartKind.h"
#include "standin/library/PartLibrary.h"
#include "standin/script/Action.h"

#include <fmt/format.h>

#include <algorithm>

namespace Standin {

namespace {

constexpr double Misplacement = 0.01;
// Ports count from 0, as in Part::Regenerate, so this is the third one.
constexpr int Branch = 2;

// The member pointer picks the axis of the shift: the port's own facing, or its width direction. A
// port at x = 2 that faces along X goes to x = 2.01 in the first case and keeps its directions.
void ShiftOutlet(PartEditor& part, Coord3 Pose::*along)
{
    const Pose port = part.GetPose(Parameter::PortRows, 1);
    part.SetPose(Parameter::PortRows, 1, port.MovedTo(port.position + Misplacement * port.*along));
}

// Puts back the point count and the three arrays from before the regeneration. The loop follows
// the old row count, so rows that regeneration added beyond it keep their new values.
void KeepCurve(const PartParameters& before, PartEditor& after)
{
    after.Set("NumFlexibleDuctPoints", before.Number("NumFlexibleDuctPoints"));
    for (const char* array : {"MEP_FlexibleDuctPoints", "tangentVectors", "normalVectors"})
        for (int row = 1; row <= before.RowCount(array); ++row)
            after.SetVector(array, row, 1, before.Vector(array, row));
}

// Puts back the branch's earlier width and height, which discards whatever regeneration did to
// them.
void KeepBranchSize(const PartParameters& before, PartEditor& after)
{
    for (int column : {PortColumn::Width, PortColumn::Height})
        after.SetPortValue(Branch, column, before.PortValue(Branch, column));
}

struct NamedFault {
    std::string_view name;
    void (*spoil)(const PartParameters& before, PartEditor& after);
};

// SetFault replaces the part's earlier fault, so choosing "none" ends the effect of another one.
// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table.
constexpr NamedFault Faults[] = {
    {"none", [](const PartParameters&, PartEditor&) {}},
    {"port-too-far", [](const PartParameters&, PartEditor& after) { ShiftOutlet(after, &Pose::direction); }},
    {"port-off-axis",
     [](const PartParameters&, PartEditor& after) { ShiftOutlet(after, &Pose::widthDirection); }},
    {"keeps-bend-type",
     [](const PartParameters& before, PartEditor& after) {
         after.Set("MEP_BendTypeID", before.Number("MEP_BendTypeID"));
     }},
    {"doubles-area", [](const PartParameters&,
                        PartEditor& after) { after.Set("vm_list_area", 2 * after.Number("vm_list_area")); }},
    {"keeps-curve", &KeepCurve},
    {"unlimited-branch", &KeepBranchSize},
    {"branch-at-run-height",
     [](const PartParameters&, PartEditor& after) {
         // The height comes from port 0 after regeneration: with 0.4 there and 0.2 at the branch,
         // the branch row ends up with 0.4.
         after.SetPortValue(Branch, PortColumn::Height, after.PortValue(0, PortColumn::Height));
     }},
};

// Takes the part name first and the fault name second. The code after each Fail relies on it not
// returning, because the pointers just checked are dereferenced further down.
void BreakPart(Action& action)
{
    PartLibrary& library = PartLibrary::Get();
    const std::string partName = action.Word();
    const Part* part = library.FindByName(partName);
    if (!part) action.Fail(fmt::format("the library has no part \"{}\"", partName));

    const NamedFault* fault = std::ranges::find(Faults, action.Word(), &NamedFault::name);
    if (fault == std::end(Faults)) {
        std::vector<std::string_view> names;
        for (const NamedFault& known : Faults) names.push_back(known.name);
        action.Fail(fmt::format("the faults are {}", fmt::join(names, ", ")));
    }
    // Part::Regenerate calls this after the kind has finished. The captured pointer stays valid
    // because the table lives as long as the program.
    library.SetFault(*part, [fault](const Lumo::ParameterBlock& before, Lumo::ParameterBlock& after) {
        PartEditor editor(after, {});
        fault->spoil({before, {}}, editor);
    });
}

const Actions actions{{"fault", "PART FAULT", &BreakPart}};

}  // namespace

}  // namespace Standin
