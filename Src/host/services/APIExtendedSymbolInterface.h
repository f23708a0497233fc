#pragma once

#include "host/core/Containers.h"
#include "host/core/Coord.h"
#include "host/core/Errors.h"
#include "host/services/HostObservers.h"
#include "host/services/HostTypes.h"
#include "host/services/TactoPaletteItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

/// An attribute of the project.
struct AttributeKey {
    BexelAttr::AttributeType type;
    std::int16_t index = 0;

    auto operator<=>(const AttributeKey&) const = default;
};

/// The new index of each renumbered attribute.
using AttributeConversionTable = std::map<AttributeKey, std::int16_t>;

struct CopyNotice {
    bool hasSource = false;
    bool handBack = false;  // the host wants the element among the tracked symbols
};

/// The hooks that the host calls for the elements of an add-on's subtypes.
class APIExtendedSymbolInterface {
public:
    using SymbolRef = Ledra::Ref<BexelElem::Symb>;
    using ConstSymbolRef = Ledra::ConstRef<BexelElem::Symb>;

    virtual ~APIExtendedSymbolInterface() = default;

    /// Both are called once for each subtype, when the project is saved and opened.
    virtual ErrorCode WriteElementData(VM::OChannel& channel, const VM::Guid& subtype) = 0;
    virtual ErrorCode ReadElementData(VM::IChannel& channel) = 0;

    /// An element was copied from `source`, or moved or changed, and then `source` is null.
    virtual void RecordCopiedElement(const SymbolRef& symbol, const ConstSymbolRef& source,
                                     CopyNotice notice) = 0;
    /// An existing element was made anew from `origin`.
    virtual void OnElementCreated(const BexelElem::SymbDefault& origin, const SymbolRef& symbol) = 0;
    /// An element is about to be deleted.
    virtual void RecordChangedElement(const SymbolRef& symbol) = 0;

    virtual void SetDefaultFromElement(BexelElem::SymbDefault& target, const ConstSymbolRef& symbol) = 0;
    /// Clears the flag in `transfer` of each parameter of `block` that must not be written to the element.
    virtual void ExcludeConnectionParameters(const ConstSymbolRef& symbol, const Lumo::ParameterBlock& block,
                                             VM::Array<bool>& transfer) = 0;
    virtual void BuildTactoPalette(const NeigData& pick, const VM::Coord3& clickPoint, bool wholeElement,
                                   EditingLayer::TactoPaletteContent& content) = 0;

    /// The MEP systems were renumbered.
    virtual void OnMEPSystemUsage(const SymbolRef& symbol, const AttributeConversionTable* table) = 0;
    virtual void EnumerateUsedAttributes(const ConstSymbolRef& symbol,
                                         const std::function<void(AttributeKey)>& add) = 0;
    virtual std::int32_t GetMaxSystemAttributeValue(const ConstSymbolRef& symbol) = 0;
    virtual bool UsesListedAttribute(const ConstSymbolRef& symbol,
                                     const std::set<AttributeKey>* attributes) = 0;
    virtual bool UsesMEPSystem(const ConstSymbolRef& symbol, std::int16_t system) = 0;
    virtual std::optional<std::int16_t> GetMEPSystem(const ConstSymbolRef& symbol) = 0;
    virtual VM::UniString GetInfoText(const ConstSymbolRef& symbol, const NeigData& pick) = 0;

    virtual bool OnIntersect(VM::Array<SymbolRef> symbols) = 0;
    virtual bool OnAdjust(const SymbolRef& symbol, const VM::Coord2& point) = 0;

    /// Leaves the element without its MEP object. `prepare` is the host's share, and runs first.
    virtual void DeleteMEPObject(const std::function<void(const SymbolRef&)>& prepare,
                                 const SymbolRef& symbol) = 0;
    /// A null reference when no element could be made.
    virtual SymbolRef PlaceFromDefault(const VM::Coord2& point, const BexelElem::SymbDefault& origin) = 0;
};
