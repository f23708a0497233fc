#include "standin/elements/Toolbox.h"

#include "host/core/FourCC.h"
#include "host/elements/Symb.h"
#include "standin/core/Host.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/LoadedLibrary.h"
#include "standin/elements/SymbolShape.h"
#include "standin/library/PartLibrary.h"

#include <algorithm>

namespace Standin {

namespace {

constexpr double ServicesLevel = 2.4;

BexelElem::SymbDefault FactoryDefault(const Part& base, const Part& part)
{
    BexelElem::SymbDefault settings;
    settings.SetCreatorToolUnID(base.GetId());
    ChoosePart(settings, part);
    return settings;
}

}  // namespace

Toolbox& Toolbox::Get()
{
    return RunState<Toolbox>();
}

Toolbox::Toolbox()
{
    const PartLibrary& library = PartLibrary::Get();
    const Part& base = library.GetPlainObjectSubtype();
    const auto factory = FactoryDefault(base, *library.FindByName("Plain Object"));
    entries.push_back({ObjectTool, base.GetId(), factory, factory});
}

ErrorCode Toolbox::Register(std::uint32_t subtype)
{
    if (GetTool(subtype)) return NoError;
    std::string code = VM::FourCCText(subtype);
    code.resize(sizeof subtype, ' ');
    const Part* base = PartLibrary::Get().FindToolBase(code);
    const Part* part = PartLibrary::Get().FindToolDefault(code);
    if (!base || !part) return ErrBadData;

    auto factory = FactoryDefault(*base, *part);
    factory.SetTypeId(subtype);
    factory.SetLayer(ServicesLayer);
    factory.SetLevel(ServicesLevel);
    const Elvo::Tool tool(Elvo::ElementType::Symb, subtype);
    entries.push_back({tool, base->GetId(), factory, factory});
    moduleTools.push_back(tool);
    return NoError;
}

void Toolbox::ResetDefaults()
{
    for (Entry& entry : entries) entry.settings = entry.factory;
}

BexelElem::SymbDefault* Toolbox::FindDefault(const Elvo::Tool& tool)
{
    const auto entry = std::ranges::find(entries, tool, &Entry::tool);
    return entry == entries.end() ? nullptr : &entry->settings;
}

std::optional<Elvo::Tool> Toolbox::GetTool(std::uint32_t subtype) const
{
    const auto tool = std::ranges::find(moduleTools, subtype, &Elvo::Tool::GetSubtype);
    return tool == moduleTools.end() ? std::nullopt : std::optional(*tool);
}

std::optional<Elvo::Tool> Toolbox::GetToolOfUnID(const VM::UnID& creatorTool) const
{
    const auto entry = std::ranges::find(entries, creatorTool, &Entry::id);
    return entry == entries.end() ? std::nullopt : std::optional(entry->tool);
}

VM::UnID Toolbox::GetToolUnID(const Elvo::Tool& tool) const
{
    const Entry* entry = Find(tool);
    return entry ? entry->id : VM::UnID();
}

BexelElem::SymbDefault Toolbox::GetToolDefault(const Elvo::Tool& tool) const
{
    const Entry* entry = Find(tool);
    return entry ? entry->settings : BexelElem::SymbDefault();
}

bool Toolbox::IsDerivedFrom(const Librix::LibPartId& id, const VM::UnID& ancestor) const
{
    const Part* part = FindPart(id);
    const Part* base = PartLibrary::Get().FindById(ancestor);
    return part && base && PartLibrary::Get().DerivesFrom(*part, *base);
}

std::optional<Lumo::ParameterBlock> Toolbox::GetLibPartParameters(const Librix::LibPartId& id) const
{
    const Part* part = FindPart(id);
    return part ? std::optional(part->GetDefaultParameters()) : std::nullopt;
}

void Toolbox::RebuildElement(const Ledra::Ref<BexelElem::Symb>& element)
{
    const Part* part = element ? FindPart(element->GetLibPartId()) : nullptr;
    if (!part) return;
    Lumo::ParameterBlock parameters = element->GetAddPar();
    part->Regenerate(parameters, PlacementOf(*element));
    element->SetRunTimeAddParHDL(std::move(parameters));
}

const Toolbox::Entry* Toolbox::Find(const Elvo::Tool& tool) const
{
    const auto entry = std::ranges::find(entries, tool, &Entry::tool);
    return entry == entries.end() ? nullptr : &*entry;
}

void ChoosePart(BexelElem::SymbDefault& settings, const Part& part)
{
    settings.SetLibPartId({part.GetId(), part.GetName()});
    settings.SetAddPar(part.GetDefaultParameters());
}

}  // namespace Standin
