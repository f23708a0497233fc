/*
 * Builds and changes duct runs in the project for the operation tests. LayRun, Attach and Insert
 * make their changes through Edit, which runs them as one undo step and then checks the whole
 * model. Their results are set inside the callback and returned after that check. The remaining
 * functions just read the model.
 */
#include "tests/operations/DuctRuns.h"

#include "utility/UndoScope.h"
#include "utility/placement/Candidates.h"
#include "utility/runs/PlumbManagerConst.h"
#include "utility/sets/MEPObjectSet.h"

namespace Testing {

using namespace ObjectModel;
using namespace Utility;

void DuctRuns::Edit(const std::function<void()>& change)
{
    // The probe line of the script runs the callback. The commit comes after the change inside the
    // same scope, so a change that throws is not committed.
    Run("probe", {[&] {
            UndoScope undo(UndoName::Routing);
            change();
            undo.Commit();
        }});
    // Every object in the database is checked, because an edit can also disturb elements that it
    // was not given. EXPECT lets the loop go on, and the name and x tell which objects are at
    // fault.
    for (const MEPObjectRef& object : AllObjects()) {
        EXPECT_TRUE(object->IsConsistent({.connectedData = true, .compatibility = true}))
            << object->GetLibPartName() << " at x = " << object->GetLocation().x;
    }
}

DuctRuns::Segments DuctRuns::LayRun(const std::vector<double>& lengths)
{
    Segments run;
    Edit([&] {
        for (const double length : lengths) {
            const RigidSegmentRef duct = RigidSegment::CastFrom(MakeElement("Duct Straight 13", FlatDuct));
            duct->SetStraightLength(length);
            // The ports must reflect the new length before the next duct is fitted to port 1.
            // Lengths 6 and 1 thus give ducts from x = 0 to 6 and from 6 to 7.
            duct->Regenerate();
            if (run.empty()) {
                duct->AddToProject();
            } else {
                duct->FitToPort(duct->GetPort(0), run.back()->GetPort(1), /*roll=*/0.0);
                // Later ducts have no AddToProject call of their own: this call both connects the
                // ports and registers the duct. Fitting comes first, so that the ports already
                // meet.
                duct->ConnectPortsAndRegister(duct->GetPort(0), run.back()->GetPort(1));
            }
            run.push_back(duct);
        }
    });
    return run;
}

MEPObjectRef DuctRuns::Attach(const std::string& part, const PortRef& target)
{
    MEPObjectRef attached;
    Edit([&] { attached = AttachElement(part, target); });
    return attached;
}

MEPObjectRef DuctRuns::Insert(const std::string& part, const RigidSegmentRef& segment, double x,
                              const std::optional<Topology::PortSize>& size)
{
    MEPObjectRef inserted;
    Edit([&] {
        const Kelvra::BasicPoint point{x, 0.0, Level};
        const MEPObjectRef prototype = size ? MakeElement(part, *size) : MakeElement(part);
        OwnedCandidates candidates(prototype->CollectInsertionCandidates(segment, point, std::nullopt));
        // A take-off sits on the segment with port 1 and branches from port 0. A junction has its
        // run on ports 0 and 1 and its branch on port 2.
        const int branch = Ledra::Is<TakeOff>(prototype) ? 0 : 2;
        // The prototype is needed just to collect the candidates, which remain usable without it.
        MEPObject::DeleteElement(prototype);

        // The loop stops at the first candidate that was taken. If none branches towards -y, or
        // none was offered, the result stays null, and the callers use that as the sign of a
        // refusal.
        for (std::size_t i = 0; i < candidates.pairs.size() && !inserted; ++i) {
            if (!candidates.pairs[i].first->GetPort(branch)->GetDirection().IsEqual(-Kelvra::UnitY)) continue;
            EXPECT_EQ(TakeChosenElementCandidate(candidates, i, point, inserted), NoError);
            EXPECT_EQ(inserted->InsertIntoSegment(segment), NoError);
        }
    });
    return inserted;
}

std::vector<MEPObjectRef> DuctRuns::AllObjects()
{
    // Callers compare this list element by element, so its order matters to them as well as its
    // content.
    MEPObjectSet objects;
    objects.AddElementsOfDatabase();
    return objects.GetMembers();
}

std::vector<double> DuctRuns::LengthsOfRun(const ConstRigidSegmentRef& segment)
{
    const Editing::PlumbManagerConst run(segment);
    std::vector<double> lengths;
    for (const auto& straight : run.GetStraights()) lengths.push_back(straight.segment->GetStraightLength());
    return lengths;
}

ConstMEPObjectRef DuctRuns::Neighbour(const ConstMEPObjectRef& object, int port)
{
    return object->GetConstPort(port)->GetConnectedOwnerConst();
}

}  // namespace Testing
