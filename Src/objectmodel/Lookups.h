#pragma once

#include "geometry/BasicPoint.h"
#include "objectmodel/Refs.h"
#include "objectmodel/parameters/ParamAccess.h"
#include "topology/Domain.h"

#include <cstdint>
#include <optional>

class NeigData;

namespace BexelElem {
class Symb;
}

namespace Elvo {
class GeneralElem;
enum class ElementType : std::int16_t;
}  // namespace Elvo

namespace IFC {
struct TypeCacheFlag;
}

// From the host's elements and snap points to MEP objects. Whatever is missing gives null, false or 0.
namespace ObjectModel {

/// An element that has lost its extended mark is a plain object, even if an MEP object is still linked to it.
MEPObjectRef MEPObjectOfSymbol(const Ledra::ConstRef<BexelElem::Symb>& symbol, bool extendedOnly = true);
MEPObjectRef MEPObjectOfNeig(const NeigData& snap);
ConstMEPObjectRef ConstMEPObjectOfNeig(const NeigData& snap);
bool IsMEPSymbol(const Ledra::ConstRef<BexelElem::Symb>& symbol);

/// Whether the element's library part stands for an MEP class, be it an MEP element yet or not.
bool IsMEPLibraryPartElement(const Ledra::ConstRef<BexelElem::Symb>& element,
                             IFC::TypeCacheFlag* cacheFlag = nullptr);
bool IsElementRefLocked(const Ledra::ConstRef<Elvo::GeneralElem>& element, bool checkOwnership);
bool IsInProjectDatabase(const Ledra::CommonRefUntyped& object);
/// None for equipment.
Topology::Domain GetCreatorToolDomain(const ConstMEPObjectRef& object);
double GetHomeStoryLevel(const Ledra::ConstRef<Elvo::GeneralElem>& element);
/// A snap point on an edge lies at every point of the edge's line, also beyond its ends.
bool IsNeigAtPoint(const NeigData& snap, const Kelvra::BasicPoint& point);
Elvo::ElementType GetSymbolTypeId();
/// Orders ports from the highest down.
bool IsPortHigher(const Topology::ConstPortRef& a, const Topology::ConstPortRef& b);

/// Where the connection chosen on the element's settings page lies, relative to the element's location.
std::optional<Kelvra::BasicPoint> GetCurrentConnectionPosition(const Params& params, bool mirrored,
                                                               double angle);

/// Turns an MEP element back into a plain object. Its MEP object stays linked to it.
void UnmarkMEPSymbol(const Ledra::Ref<BexelElem::Symb>& symbol);

}  // namespace ObjectModel
