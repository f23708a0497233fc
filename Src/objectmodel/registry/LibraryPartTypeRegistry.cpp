/*
 * Finds the class behind a library part by looking up the part and then its ancestors, one by one,
 * in a fixed table of base parts and, on request, in a cache of earlier answers.
 * `LibraryPartAncestry` supplies the ancestors and remembers the parts left behind, and the answer
 * is cached for all of those. The result is a new object that the caller owns. The cache is shared
 * between callers, and a caller's `TypeCacheFlag` decides when it is used and emptied.
 */
#include "objectmodel/registry/LibraryPartTypeRegistry.h"

#include "host/library/SymbDefault.h"
#include "objectmodel/registry/LibraryPartAncestry.h"
#include "objectmodel/registry/LibraryPartTypes.h"

#include <optional>
#include <unordered_map>
#include <utility>

namespace IFC {

namespace {

/// Null stands for a part that is no MEP part.
using TypeFactory = std::unique_ptr<IFCBase> (*)();
using TypeTable = std::unordered_map<VM::Guid, TypeFactory>;

// Pairs a base part's main GUID with a function that makes its kind. The lambda captures nothing,
// so it converts to the plain pointer that `TypeFactory` is.
template <class Type>
TypeTable::value_type BasePart(std::string_view mainGuid)
{
    return {VM::Guid(mainGuid), []() -> std::unique_ptr<IFCBase> { return std::make_unique<Type>(); }};
}

// Each GUID may stand here once: the map drops a second entry with the same key without an error.
// A general part, such as that of `IFCDuctFitting`, decides the kind only if no part nearer to the
// start of the walk is listed.
const TypeTable LibraryPartTypeTable{
    BasePart<IFCDuctRigidSegment>("{E5EDF4D7-7112-49EF-A96D-B5E4F3B48BDE}"),
    BasePart<IFCDuctBendFitting>("{ADE2B376-F688-4E48-BC3F-BC7BAB38A27B}"),
    BasePart<IFCDuctTransitionFitting>("{EE223F0B-1BAA-4314-A4C6-6E757912D939}"),
    BasePart<IFCDuctTeeJunction>("{7B952C32-A009-4B85-B842-F5FEB3589F2F}"),
    BasePart<IFCDuctFlowTerminal>("{9A2D1C1C-6B58-4630-9B72-EF4484685FCF}"),
    BasePart<IFCFlowEquipment>("{0D6515ED-B372-41C6-8291-C527CE94BA43}"),
    BasePart<IFCDuctTakeoffJunction>("{D1A6C1DC-BF06-4D81-BE7C-6965CC6ADD95}"),
    BasePart<IFCDuctWyeJunction>("{03F25003-45CC-4A4F-9FD0-0C3F3476F71F}"),
    BasePart<IFCDuctJunctionFitting>("{136EE28C-49BF-4C7B-8866-124019E82096}"),
    BasePart<IFCDuctObstructionFitting>("{80782754-4EA2-475F-BDB5-88E2B13C1839}"),
    BasePart<IFCDuctVerticalObstructionFitting>("{A357B8A0-4696-4F61-A74C-0E004AC88103}"),
    BasePart<IFCDuctOffsetFitting>("{2564D2B8-408C-4ED6-980E-DE61A8072F84}"),
    BasePart<IFCDuctInlineFlowDevice>("{2D6BCAE1-BAF8-4ACD-BE60-D38D0F934C7C}"),
    BasePart<IFCDuctEndCapFitting>("{3DA15F69-23DE-42E0-844F-64CF52490D5C}"),
    BasePart<IFCDuctFitting>("{2E9E2CF0-3B67-4D99-841D-FE78BBC31295}"),
    BasePart<IFCDuctNestedJunction>("{81FAAE20-8943-4271-8BF2-02D27177552A}"),
    BasePart<IFCDuctFlexibleSegment>("{C662D93A-2684-4047-A3D0-95C82D1BD0A8}"),
    BasePart<IFCPipeRigidSegment>("{18651512-C4DA-4D32-BEB8-59514636063E}"),
    BasePart<IFCPipeBendFitting>("{FB6FB6DD-54E3-41DE-9B37-35DDAF2B2A66}"),
    BasePart<IFCPipeTeeJunction>("{341EFBBF-7998-4F5D-97F6-77BBA197D4DB}"),
    BasePart<IFCPipeSanitaryTeeJunction>("{1266C57C-5210-4270-9930-2936B24EEDFD}"),
    BasePart<IFCPipeFlowTerminal>("{26ED49D3-4ABC-463A-A2A1-DC5BA8212377}"),
    BasePart<IFCPipeWyeJunction>("{5B300508-D5C7-414A-AB3E-A1E9834CC0DD}"),
    BasePart<IFCPipeCombinationWyeJunction>("{A1EB8235-C205-48B2-BB3F-1A47532F91C3}"),
    BasePart<IFCPipeTransitionFitting>("{C7D3B604-E46E-47CF-A314-80B222D09BC7}"),
    BasePart<IFCPipeTakeoffJunction>("{28A29D2B-4F2B-4341-A231-E7FDA30013C4}"),
    BasePart<IFCPipeCrossJunction>("{BA22C96A-69AC-4DDD-8633-10DFC0A72E33}"),
    BasePart<IFCPipeDoubleSanitaryTeeJunction>("{901559EC-C7AE-4A0A-BC12-57CDA82C7332}"),
    BasePart<IFCPipeDoubleWyeJunction>("{9C6D1D82-E2E6-42B7-B824-B771131AC65D}"),
    BasePart<IFCPipeDoubleCombinationWyeJunction>("{9890BE4A-93CA-4467-86D1-96DEB1317653}"),
    BasePart<IFCPipeJunctionFitting>("{9F5ABB87-0F91-4770-AB31-96A4E47569D2}"),
    BasePart<IFCPipeInlineFlowDevice>("{19A86D81-F85A-492A-8A09-D43D8AA09F78}"),
    BasePart<IFCPipeFitting>("{98999889-93DA-4729-9729-0D878A2A8B11}"),
    BasePart<IFCCableCarrierSegment>("{75644B45-8A49-4FAB-A52A-5D916723E205}"),
    BasePart<IFCCableCarrierBendFitting>("{BD898879-DDA5-46FF-BE91-CD7D3B349677}"),
    BasePart<IFCCableCarrierTeeJunction>("{C615D174-A6D9-4B2B-953D-921B457B4B49}"),
    BasePart<IFCCableCarrierCrossJunction>("{9E5CBC9A-7F44-4C37-B0EF-AA898710330A}"),
    BasePart<IFCCableCarrierReducerFitting>("{496CC358-F0F8-45C9-97E4-DFAC03DA6285}"),
    BasePart<IFCCableCarrierWyeJunction>("{D4A915E5-8B91-49E6-BCCA-5C34D55E8D5F}"),
    BasePart<IFCCableCarrierJunctionFitting>("{07F87269-1DF9-407E-8AF8-394AE8D68496}"),
    BasePart<IFCCableCarrierFitting>("{57860FB9-FA18-4D9A-AC7B-AF9B158050DF}"),
    BasePart<IFCCustomDuctFitting>("{7284FB40-9730-4BF4-99DE-183879C1C29E}"),
    BasePart<IFCCustomPipeFitting>("{A39DE2F8-431A-4098-964D-95C39A41F88C}"),
    BasePart<IFCCustomDuctFlowTerminal>("{207199BD-1312-4DB6-9631-C4792874C0A1}"),
    BasePart<IFCCustomPipeFlowTerminal>("{1C3428CF-3BBB-49E3-8718-EACBC44B481E}"),
    BasePart<IFCCustomDuctInlineFlowDevice>("{57F77A94-6DA0-4820-B387-BCB90712CD89}"),
    BasePart<IFCCustomPipeInlineFlowDevice>("{7801A021-7C01-4D18-918E-6B565E06D5DC}"),
    BasePart<IFCCustomFlowEquipment>("{B3CE0129-1DB4-420F-BE16-2477A2CD45D9}"),
};

// Null entries record parts already found to be no MEP parts. Access takes no lock, so lookups
// with a flag must not run on two threads at once.
TypeTable libraryPartTypeCache;

// Three answers are possible: a factory, a null factory for a part known to be no MEP part, and no
// value when the search must go on.
std::optional<TypeFactory> FindKnownType(const VM::Guid& part, bool useCache)
{
    if (const auto base = LibraryPartTypeTable.find(part); base != LibraryPartTypeTable.end())
        return base->second;
    if (useCache && libraryPartTypeCache.contains(part)) return libraryPartTypeCache.at(part);
    return std::nullopt;
}

}  // namespace

std::unique_ptr<IFCBase> CreateTypeOfLibraryPart(const VM::UnID& part, TypeCacheFlag* cacheFlag)
{
    const bool useCache = cacheFlag != nullptr;
    // `std::exchange` marks the flag and returns its old value, so a fresh flag empties the cache
    // once and the later lookups of the run keep their shared answers.
    if (useCache && !std::exchange(cacheFlag->isCacheValid, true)) libraryPartTypeCache.clear();

    ObjectModel::LibraryPartAncestry ancestry(part);
    // If part C has parent B, and B has the listed base part A as parent, C and B give no value, A
    // ends the loop, and C and B are left as passed. A cached null also ends the loop, since the
    // optional then holds a value.
    std::optional<TypeFactory> known = FindKnownType(part.main, useCache);
    while (!known && ancestry.Ascend()) known = FindKnownType(ancestry.GetCurrent().main, useCache);

    const TypeFactory factory = known.value_or(nullptr);
    if (useCache) {
        // In that example C and B both get A's factory, so a later lookup of another child of B
        // stops at B. A walk that finds nothing stores null for its parts in the same way.
        for (const VM::Guid& passed : ancestry.GetPassed()) libraryPartTypeCache.emplace(passed, factory);
    }
    return factory ? factory() : nullptr;
}

std::unique_ptr<IFCBase> CreateTypeOfDefault(const BexelElem::LumoBasedElemDefault& settings,
                                             TypeCacheFlag* cacheFlag)
{
    return CreateTypeOfLibraryPart(settings.GetLibPartId().GetUnId(), cacheFlag);
}

}  // namespace IFC
