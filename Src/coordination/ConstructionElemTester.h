#pragma once

#include "coordination/TempModelSession.h"
#include "objectmodel/Refs.h"

#include <utility>
#include <vector>

namespace Coordination {

class ClashList;
class MEPObjectOctTree;

/// Finds the MEP elements that run through one element: by their boxes first, then by their common volume.
class ConstructionElemTester {
public:
    ConstructionElemTester(const MEPObjectOctTree& index, TempModelSession& session)
        : index(index), session(session)
    {
    }

    void Test(const ElementRef& element, ClashList& clashes);

private:
    using WallRef = Ledra::Ref<BexelElem::CurtainWall>;
    using Parts = std::vector<ElementRef>;
    /// Each MEP element near a curtain wall, with the parts whose boxes it meets.
    using PartCandidates = std::vector<std::pair<ElementRef, Parts>>;

    TempModelSession::Converted ConvertWithoutInsulation(const ElementRef& element,
                                                         const ObjectModel::MEPObjectRef& object);
    void TestCurtainWall(const WallRef& wall, ClashList& clashes);
    PartCandidates CollectPartCandidates(const WallRef& wall);
    std::optional<double> VolumeOf(const VM::Guid& modelElement) const;

    // False when the common volume could not be measured. The object is the element's MEP object, if any.
    bool TestPair(const ElementRef& element, const ObjectModel::ConstMEPObjectRef& object,
                  const ElementRef& mepElement, ClashList& clashes);
    bool TestCurtainWallAgainst(const WallRef& wall, const ElementRef& mepElement, const Parts& parts,
                                ClashList& clashes);

    const MEPObjectOctTree& index;
    TempModelSession& session;
};

}  // namespace Coordination
