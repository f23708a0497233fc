// Editing the project's layers and MEP systems.

#include "standin/commands/ElementCommand.h"
#include "standin/database/Journal.h"
#include "standin/elements/AttributeSet.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/UserSettings.h"
#include "standin/interaction/Module.h"
#include "standin/script/Action.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace Standin {
namespace {

using namespace BexelAttr;
using Indices = std::vector<std::int16_t>;

/// `edit` answers the indices that it has changed. The module's update joins the same undo step.
void EditAttributes(std::string name, AttributeType type, const std::function<Indices()>& edit)
{
    Command command(std::move(name));
    AttributeSet::Current().Announce(type, edit());
    command.Complete();
    AmendStepWithDeferredCalls();
}

Ledra::Ref<Attribute> ReadAttribute(AttributeType type, Action& action)
{
    return AttributeSet::Current().Get(type, ReadAttributeIndex(type, action));
}

std::string ReadNewName(AttributeType type, Action& action)
{
    std::string name = action.Word();
    if (name.empty() || AttributeSet::Current().FindByName(type, name))
        action.Fail("give a name that is not in use");
    return name;
}

Indices Add(const Ledra::Ref<Attribute>& attribute, std::string name, const Action& action)
{
    attribute->SetName(std::move(name));
    if (AttributeSet::Current().Add(attribute) == NoError) return {attribute->GetIndex()};
    Ledra::Delete(attribute);
    action.Fail("no index is left for it");
}

Indices EditLayer(Action& action)
{
    if (action.Accept("add")) {
        std::string name = ReadNewName(idLayer, action);
        return Add(Ledra::New<Layer>(), std::move(name), action);
    }

    constexpr std::array flags{Layer::Hidden, Layer::Protected, Layer::Locked};
    const std::size_t verb = action.Choice({"hide", "show", "protect", "unprotect", "lock", "unlock"});
    const auto layer = ReadAttribute(idLayer, action);
    layer->SetFlag(flags[verb / 2], /*on=*/verb % 2 == 0);
    return {layer->GetIndex()};
}

std::uint16_t ReadDomains(Action& action)
{
    constexpr std::array masks{MEPSystem::ForDucts, MEPSystem::ForPipes, MEPSystem::ForCableCarriers};
    std::uint16_t domains = 0;
    do domains |= masks[action.Choice({"duct", "pipe", "cable"})];
    while (action.HasMore());
    return domains;
}

Indices AddSystem(Action& action)
{
    std::string name = ReadNewName(idMEPSystem, action);
    const std::uint16_t domains = ReadDomains(action);
    const auto system = Ledra::New<MEPSystem>();
    system->SetDomainMask(domains);
    return Add(system, std::move(name), action);
}

std::int16_t RenumberSystem(MEPSystem& system, Action& action)
{
    const int number = action.Integer();
    const auto index = static_cast<std::int16_t>(number);
    if (number < 1 || index != number || AttributeSet::Current().Get(idMEPSystem, index))
        action.Fail(fmt::format("give a free index from 1 to {}", std::numeric_limits<std::int16_t>::max()));

    const AttributeConversionTable table{{{idMEPSystem, system.GetIndex()}, index}};
    system.SetIndex(index);
    Module::Get().Call([&] {
        for (const ElementRef& element : ModelDatabase::Get().GetElements())
            WithHooks(element,
                      [&](auto& hooks, const SymbolRef& symbol) { hooks.OnMEPSystemUsage(symbol, &table); });
    });
    return index;
}

Indices EditSystem(Action& action)
{
    enum Verb { AddNew, Domains, Rename, Renumber, Remove };
    const auto verb = static_cast<Verb>(action.Choice({"add", "domains", "rename", "renumber", "delete"}));
    if (verb == AddNew) return AddSystem(action);

    const auto system = Ledra::DynamicCast<MEPSystem>(ReadAttribute(idMEPSystem, action));
    Indices changed{system->GetIndex()};
    if (verb == Domains) system->SetDomainMask(ReadDomains(action));
    if (verb == Rename) system->SetName(ReadNewName(idMEPSystem, action));
    if (verb == Renumber) changed.push_back(RenumberSystem(*system, action));
    if (verb == Remove) Ledra::Delete(system);
    if (action.HasMore()) action.Fail("too many arguments");
    return changed;
}

const Actions actions{
    {"layer", "add|hide|show|protect|unprotect|lock|unlock LAYER",
     [](Action& action) { EditAttributes("Layer Settings", idLayer, [&] { return EditLayer(action); }); }},
    {"system", "add|domains|rename|renumber|delete SYSTEM [VALUE...]",
     [](Action& action) { EditAttributes("MEP Systems", idMEPSystem, [&] { return EditSystem(action); }); }},
};

}  // namespace
}  // namespace Standin
