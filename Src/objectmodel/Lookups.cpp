/*
 * Finds the MEP object behind a host element or snap point, and answers related questions about
 * library parts, tools, stories and ports. The object lookups all end in MEPObjectOfSymbol, which
 * reads the association between symbols and MEP objects, so its test of the extended mark also
 * governs the snap point lookups and IsMEPSymbol. Databases and services are fetched anew at each
 * call; the one value kept between calls is the symbol type id.
 */
#include "objectmodel/Lookups.h"

#include "geometry/BasicLine.h"
#include "geometry/HostCoords.h"
#include "geometry/Rotations.h"
#include "geometry/services/HostEnvironment.h"
#include "host/HostApi.h"
#include "host/elements/ElementDatabase.h"
#include "host/elements/NeigData.h"
#include "host/elements/Project.h"
#include "host/elements/Symb.h"
#include "host/library/HostLibraryServices.h"
#include "host/library/LibrarySet.h"
#include "host/services/ElementTypeService.h"
#include "host/services/HostServices.h"
#include "objectmodel/Associations.h"
#include "objectmodel/MEPObject.h"
#include "objectmodel/registry/LibraryPartTypeRegistry.h"
#include "utility/elements/Editability.h"

namespace ObjectModel {

using BexelElem::Symb;
using Topology::Port;

MEPObjectRef MEPObjectOfSymbol(const Ledra::ConstRef<Symb>& symbol, bool extendedOnly)
{
    // With extendedOnly a null symbol ends here too. Pass false to reach an object whose element
    // has lost its mark.
    if (extendedOnly && !(symbol && symbol->IsExtended())) return nullptr;
    return SymbolToMEPObjectAssociation.GetRightRef(symbol);
}

MEPObjectRef MEPObjectOfNeig(const NeigData& snap)
{
    return MEPObjectOfSymbol(Ledra::DynamicCast<Symb>(snap.GetElem()));
}

ConstMEPObjectRef ConstMEPObjectOfNeig(const NeigData& snap)
{
    return MEPObjectOfNeig(snap);
}

bool IsMEPSymbol(const Ledra::ConstRef<Symb>& symbol)
{
    return MEPObjectOfSymbol(symbol).ObjectExists();
}

bool IsMEPLibraryPartElement(const Ledra::ConstRef<Symb>& element, IFC::TypeCacheFlag* cacheFlag)
{
    // Decided from the library part alone, without the association, so an element that has no MEP
    // object can still answer true. A part marked as not available answers false.
    const Librix::LibrarySet* library = HostApi::Services().GetLibrarySet();
    if (!element || !library) return false;
    const Librix::LibPart* part = library->GetLibPart(element->GetLibPartId());
    return part && part->isAvailable && IFC::CreateTypeOfLibraryPart(part->id.GetUnId(), cacheFlag);
}

bool IsElementRefLocked(const Ledra::ConstRef<Elvo::GeneralElem>& element, bool checkOwnership)
{
    return Utility::IsElementLocked(element, checkOwnership);
}

bool IsInProjectDatabase(const Ledra::CommonRefUntyped& object)
{
    Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    return database && database->GetProject().GetOdbDatabase().ContainsObject(object);
}

Topology::Domain GetCreatorToolDomain(const ConstMEPObjectRef& object)
{
    const auto element = MEPObject::GetSymbolOf(object);
    if (!element) return Topology::Domain::None;
    const auto tool = HostApi::LibraryServices().GetToolOfUnID(element->GetCreatorToolUnID());
    // The domain comes from the subtype of the tool that created the element, not from its ports.
    return tool ? GetSubtypeDomain(static_cast<Subtype>(tool->GetSubtype())) : Topology::Domain::None;
}

// By the story's number, because loose elements and copies in a work space are linked to no story.
double GetHomeStoryLevel(const Ledra::ConstRef<Elvo::GeneralElem>& element)
{
    const Elvo::ElementDatabase* database = Kelvra::GetModelDatabase();
    return element && database ? database->GetFloorLevel(element->GetFloorNumber()) : 0.0;
}

bool IsNeigAtPoint(const NeigData& snap, const Kelvra::BasicPoint& point)
{
    // A snap off any edge is compared with its hotspot, one on an edge with the line through the
    // edge's ends. If the snap has neither, the answer is false.
    if (!snap.IsOnNeig()) {
        const std::optional<VM::Coord3> hotspot = snap.GetPoint();
        return hotspot && Kelvra::ToPoint(*hotspot).IsCoincident(point);
    }
    const std::optional<NeigSector> edge = snap.GetSector();
    return edge &&
           Kelvra::BasicLine(Kelvra::ToPoint(edge->start), Kelvra::ToPoint(edge->end)).ClassifyPoint(point);
}

Elvo::ElementType GetSymbolTypeId()
{
    static Elvo::ElementType known = Elvo::ElementType::None;
    // Only a found id is kept. While the service or the tool is missing, the value stays None and
    // the next call asks again.
    if (known != Elvo::ElementType::None) return known;
    if (const ElementTypeService* types = HostApi::GetElementTypeService())
        known = types->GetTool(VM::FourCC("SYMB")).value_or(Elvo::Tool()).GetIDElem();
    return known;
}

bool IsPortHigher(const Topology::ConstPortRef& a, const Topology::ConstPortRef& b)
{
    // The comparison is strict, so two ports at equal height give false both ways round, as a sort
    // needs.
    return a && b && b->GetPosition().z < a->GetPosition().z;
}

std::optional<Kelvra::BasicPoint> GetCurrentConnectionPosition(const Params& params, bool mirrored,
                                                               double angle)
{
    const int rowCount = GetIntParam(params, Param::NumberConnections);
    int remaining = GetIntParam(params, Param::CurrentConnection);  // the page counts enabled rows only
    for (int row = 1; row <= rowCount && remaining > 0; ++row) {
        // A disabled row is skipped before the countdown. With row 2 of 4 disabled and connection
        // 3 chosen, rows 1 and 3 bring the count to 1 and row 4 brings it to 0, so row 4 is used.
        // A choice below 1 or beyond the enabled rows gives no position.
        if (!Port::IsRowEnabled(params, row) || --remaining > 0) continue;
        Kelvra::BasicPoint position = Port::GetRowPosition(params, row);
        // Mirroring must come before turning. With a quarter turn, the point (1, 0) would
        // otherwise end up on the opposite side of the origin.
        if (mirrored) position.x = -position.x;
        return Kelvra::AxisRotation(Kelvra::Axis::Z, angle).Apply(position);
    }
    return std::nullopt;
}

void UnmarkMEPSymbol(const Ledra::Ref<Symb>& symbol)
{
    if (!symbol) return;
    symbol->SetCreatorToolUnID(HostApi::Services().GetPlainObjectSubtype());
    // Clearing the mark is what makes MEPObjectOfSymbol answer null by default for this element.
    symbol->SetAsExtended(false);
}

}  // namespace ObjectModel
