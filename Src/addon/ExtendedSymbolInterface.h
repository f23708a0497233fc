/*
 * Declares the single set of hooks that StartAddOn installs for every tool's subtype, so one
 * instance serves all elements and the symbol passed in tells them apart. Element data goes
 * through the read and write pair, life cycle events through the recording and creation hooks, and
 * system queries through the ports of the symbol's object.
 */
#pragma once

#include "host/services/APIExtendedSymbolInterface.h"

namespace AddOn {

/// The hooks of all the module's elements. They run inside the host's commands and open none of their own.
/// For an element without an MEP object they do nothing, silently.
class ExtendedSymbolInterface final : public APIExtendedSymbolInterface {
public:
    static ExtendedSymbolInterface& Instance();

    ErrorCode WriteElementData(VM::OChannel& channel, const VM::Guid& subtype) override;
    ErrorCode ReadElementData(VM::IChannel& channel) override;

    void RecordCopiedElement(const SymbolRef& symbol, const ConstSymbolRef& source,
                             CopyNotice notice) override;
    void OnElementCreated(const BexelElem::SymbDefault& origin, const SymbolRef& symbol) override;
    void RecordChangedElement(const SymbolRef& symbol) override;
    void SetDefaultFromElement(BexelElem::SymbDefault& target, const ConstSymbolRef& symbol) override;
    // Expects transfer to be indexed like the parameters of block.
    void ExcludeConnectionParameters(const ConstSymbolRef& symbol, const Lumo::ParameterBlock& block,
                                     std::vector<bool>& transfer) override;
    void BuildTactoPalette(const NeigData& pick, const VM::Coord3& clickPoint, bool wholeElement,
                           EditingLayer::TactoPaletteContent& content) override;

    // A null table means that there is nothing to convert.
    void OnMEPSystemUsage(const SymbolRef& symbol, const AttributeConversionTable* table) override;
    void EnumerateUsedAttributes(const ConstSymbolRef& symbol,
                                 const std::function<void(AttributeKey)>& add) override;
    std::int32_t GetMaxSystemAttributeValue(const ConstSymbolRef& symbol) override;
    // A null set lists nothing and gives false.
    bool UsesListedAttribute(const ConstSymbolRef& symbol, const std::set<AttributeKey>* attributes) override;
    bool UsesMEPSystem(const ConstSymbolRef& symbol, std::int16_t system) override;
    // Empty when the element has no object or the object has no main port, which differs from a
    // system index of 0.
    std::optional<std::int16_t> GetMEPSystem(const ConstSymbolRef& symbol) override;
    std::string GetInfoText(const ConstSymbolRef& symbol, const NeigData& pick) override;

    bool OnIntersect(std::vector<SymbolRef> symbols) override;
    bool OnAdjust(const SymbolRef& symbol, const VM::Coord2& point) override;
    void DeleteMEPObject(const std::function<void(const SymbolRef&)>& prepare,
                         const SymbolRef& symbol) override;
    // Returns null if no object can be created from the default.
    SymbolRef PlaceFromDefault(const VM::Coord2& point, const BexelElem::SymbDefault& origin) override;
};

}  // namespace AddOn
