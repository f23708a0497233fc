/*
 * Takes each part that the host's library lists, makes its MEP object and fits it to straights of
 * different shapes. ClassOfPart links the two tests: the first compares it with the classes really
 * found, the second uses its keys as the parts to try. Fitted elements are loose copies at first;
 * one per neighbour is connected and stays in the project, the others are deleted. What has piled
 * up by the end is saved, reopened and compared with the state before.
 */
#include "host/HostApi.h"
#include "host/library/LibrarySet.h"
#include "host/services/HostServices.h"
#include "objectmodel/devices/FlowDevice.h"
#include "objectmodel/fittings/TakeOff.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"
#include "tests/support/Elements.h"
#include "utility/ports/MepPortPair.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using namespace ObjectModel;
using namespace Testing;
using namespace Topology;

// Compared as a whole, so a part that gains a class needs an entry here, and an entry whose part
// is gone fails as well.
const std::map<std::string, std::string> ClassOfPart{
    {"Duct Straight 13", "DuctRigidSegment"},
    {"Duct Bend 13", "DuctBend"},
    {"Duct Transformer 13", "DuctTransition"},
    {"Duct Tee 13", "DuctTee"},
    {"Duct Wye 13", "DuctWye"},
    {"Duct Take-off 13", "DuctTakeOff"},
    {"Flexible Duct 13", "DuctFlexibleSegment"},
    {"Duct Mitered Obstruction 13", "DuctObstruction"},
    {"Duct Vertical Obstruction", "DuctVerticalObstruction"},
    {"Duct Offset", "DuctOffset"},
    {"Duct End Cap", "DuctEndCap"},
    {"Duct Coupling", "Fitting"},
    {"Angle Filter 13", "DuctInlineFlowDevice"},
    {"Circ Louver Face Ceiling Diffuser 13", "DuctFlowTerminal"},
    {"Pipe Straight 13", "PipeRigidSegment"},
    {"Pipe Straight 12", "PipeRigidSegment"},
    {"Pipe Bend 13", "PipeBend"},
    {"Pipe Transformer 13", "PipeTransition"},
    {"Pipe Tee 13", "PipeTee"},
    {"Pipe Sanitary Tee", "PipeSanitaryTee"},
    {"Pipe Wye 13", "PipeWye"},
    {"Pipe Combination Wye", "PipeCombinationWye"},
    {"Pipe Double Combination Wye 13", "Junction"},
    {"Pipe Cross", "PipeCross"},
    {"Pipe Take-off 13", "PipeTakeOff"},
    {"Globe Valves 13", "PipeInlineFlowDevice"},
    {"Dry Sprinkler 13", "PipeFlowTerminal"},
    {"Close Coupled End Suct Pump 13", "FlowEquipment"},
    {"Cable Tray 13", "CableCarrierRigidSegment"},
    {"Cable Tray Bend 13", "CableCarrierBend"},
    {"Cable Tray Reducer 13", "CableCarrierTransition"},
    {"Cable Tray Tee 13", "CableCarrierTee"},
    {"Cable Tray Wye", "CableCarrierWye"},
    {"Cable Tray Cross 13", "CableCarrierCross"},
};

struct Neighbour {
    Domain domain;
    const char* straight;
    PortSize size;
};

// A part is tried only against the rows that share the domain of its first port: three for a duct
// part, one for a pipe or cable tray part.
constexpr Neighbour Neighbours[] = {
    {Domain::Duct, "Duct Straight 13", {0.45, 0.25, Shape::Rectangle}},
    {Domain::Duct, "Duct Straight 13", {0.35, 0.35, Shape::Circle}},
    {Domain::Duct, "Duct Straight 13", {0.45, 0.25, Shape::Oval}},
    {Domain::Pipe, "Pipe Straight 13", {0.16, 0.16, Shape::Circle}},
    {Domain::CableCarrier, "Cable Tray 13", {0.4, 0.08, Shape::Rectangle}},
};

/// The free end of a straight that runs askew, far from the origin.
PortRef PlaceNeighbour(const Neighbour& neighbour, double y)
{
    const MEPObjectRef straight = MakeElement(neighbour.straight, neighbour.size);
    // The axes are of unit length, as 0.64 + 0.36 = 1, and at right angles. Being off the main
    // directions and 1000 away, they bring out rounding that a neighbour at the origin would hide.
    straight->SetPositionAxes({{0.8, 0.6, 0.0}, {-0.6, 0.8, 0.0}});
    straight->SetLocation({1000.0, y, 7.0});
    straight->Regenerate();
    straight->AddToProject();
    return straight->GetPort(1);
}

/// The fitted port of the part in each orientation that it offers at the target.
std::vector<PortRef> FitInEveryOrientation(const std::string& part, const ConstPortRef& target)
{
    const MEPObjectRef model = MakeElement(part);
    std::vector<PortRef> fitted;
    // Either half of a pair can be empty, so each is tested by itself.
    for (const auto& [direct, reversed] : model->PlaceToPort(model->GetPort(0), target).pairs) {
        if (direct) fitted.push_back(direct);
        if (reversed) fitted.push_back(reversed);
    }

    // These two offer nothing when they are dropped on a port, and equipment adopts no size.
    if (Ledra::Is<FlowEquipment>(model)) model->GetPort(0)->SetSize(target->GetSize());
    if (Ledra::Is<FlowEquipment>(model) || Ledra::Is<TakeOff>(model)) {
        for (const double roll : {0.0, Kelvra::HalfPi}) {
            const MEPObjectRef copy = model->CloneElement();
            EXPECT_TRUE(copy->FitToPort(copy->GetPort(0), target, roll));
            fitted.push_back(copy->GetPort(0));
        }
    }
    // The model was only the pattern. The elements behind the returned ports live on, and the
    // caller has to connect or delete each of them.
    MEPObject::DeleteElement(model);
    return fitted;
}

void ExpectSettled(const MEPObjectRef& object)
{
    EXPECT_TRUE(object->IsConsistent({.connectedData = true, .compatibility = true}));
    // A copy taken before the extra pass. If Regenerate still changes something, the element was
    // handed over before its parameters had settled, and the message prints both states.
    const Params before = object->GetAddParHandle();
    object->Regenerate();
    EXPECT_TRUE(object->GetAddParPtr() == before) << DumpParamsToText(before) << "became\n"
                                                  << DumpParamsToText(object->GetAddParPtr());
}

class EveryPart : public Scenario {};

TEST_F(EveryPart, GetsItsClassAndIsSoundAsCreated)
{
    const HostServices& host = HostApi::Services();
    std::map<std::string, std::string> classes;
    for (const auto* part : host.GetLibrarySet()->SearchSymbolsByAncestor(host.GetPlainObjectSubtype())) {
        SCOPED_TRACE(part->id.GetName());
        const MEPObjectRef object = MEPObject::CreateFromLibPart(part);
        // An object must come about exactly when the registry has a type for the part. Parts
        // without one are skipped and so are absent from the table.
        EXPECT_EQ(object.ObjectExists(), IFC::CreateTypeOfLibraryPart(part->id.GetUnId()) != nullptr);
        if (!object) continue;
        const std::string_view className = object->GetClassInfo().GetName();
        // Cuts the namespace off: ObjectModel::DuctBend becomes DuctBend. Without a colon, rfind
        // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        classes[part->id.GetName()] = className.substr(className.rfind(':') + 1);
        ExpectSettled(object);
    }
    EXPECT_EQ(classes, ClassOfPart);
}

TEST_F(EveryPart, FitsANeighbourOfEveryShapeAtEveryRollAndSurvivesSaving)
{
    double y = 0.0;
    for (const auto& [part, className] : ClassOfPart) {
        const MEPObjectRef sample = MakeElement(part);
        for (const Neighbour& neighbour : Neighbours) {
            if (neighbour.domain != sample->GetPort(0)->GetDomain()) continue;
            SCOPED_TRACE(part + ", " + GetPortShapeName(neighbour.size.shape));

            // Each neighbour gets a line of its own, 5 further on, which keeps the assemblies of
            // earlier rounds out of the way.
            const PortRef target = PlaceNeighbour(neighbour, y += 5.0);
            const std::vector<PortRef> fitted = FitInEveryOrientation(part, target);
            // Needed because the loop below would pass without checking anything if the list were
            // empty.
            EXPECT_FALSE(fitted.empty());
            for (const PortRef& port : fitted) {
                const MEPObjectRef object = port->GetModifiableOwner();
                EXPECT_TRUE(port->CheckCompatibility(target, JoinedPortChecks));
                ExpectSettled(object);
                // Only the last one is connected; an earlier one would take up the target's port
                // while other fits are still to be checked.
                if (port == fitted.back())
                    object->ConnectPortsAndRegister(port, target);
                else
                    MEPObject::DeleteElement(object);
            }
        }
        MEPObject::DeleteElement(sample);
    }

    // The new command empties the project, so the second dump can only come from the file. An
    // empty patch means that both are equal, and otherwise the patch lists the differences.
    const Json saved = Dump()["elements"];
    Run("save parts.project\nnew\nopen parts.project");
    EXPECT_EQ(Json::diff(saved, Dump()["elements"]), Json::array());
}

}  // namespace
