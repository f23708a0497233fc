#include "standin/interaction/Switches.h"

#include "standin/core/FlagStore.h"
#include "standin/core/Host.h"
#include "standin/database/CurrentUser.h"
#include "standin/script/Action.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Standin {
namespace {

const std::map<std::string_view, bool Switches::*> SwitchNames{
    {"polygon-input", &Switches::polygonInput},
    {"refuse-planes", &Switches::refusePlanes},
    {"join-groups", &Switches::joinGroups},
    {"suspend-groups", &Switches::suspendGroups},
    {"shared-project", &Switches::sharedProject},
    {"mark-up-rights", &Switches::markUpRights},
    {"temporary-models", &Switches::temporaryModels},
    {"convert-on-open", &Switches::convertOnOpen},
    {"perspective", &Switches::perspective},
    {"test-library", &Switches::testLibrary},
    {"support-add-on", &Switches::supportAddOn},
    {"outdated-support-add-on", &Switches::outdatedSupportAddOn},
};

void SetSwitch(Action& action)
{
    const std::string name = action.Word();
    const auto found = SwitchNames.find(name);
    if (found == SwitchNames.end()) {
        std::string known;
        for (const auto& entry : SwitchNames)
            known += fmt::format("{}{}", known.empty() ? "" : ", ", entry.first);
        action.Fail(fmt::format("there is no switch \"{}\"; there are {}", name, known));
    }
    RunState<Switches>().*found->second = action.Choice({"off", "on"}) == 1;
}

std::int16_t ShortNumber(Action& action)
{
    const int number = action.Integer();
    if (number < 0 || !std::in_range<std::int16_t>(number))
        action.Fail("the number must lie between 0 and 32767");
    return static_cast<std::int16_t>(number);
}

void SetUser(Action& action)
{
    RunState<CurrentUser>().id = static_cast<Ledra::UserId>(ShortNumber(action));
}

void SetConstraint(Action& action)
{
    const auto mode = static_cast<ConstraintMode>(ShortNumber(action));
    RunState<Switches>().constraint = {mode, action.OptionalNumber().value_or(0.0)};
}

void SetFlag(Action& action)
{
    const std::string name = action.Word();
    RunState<FlagStore>().SetFlag(name, action.Word());
}

const Actions actions{
    {"switch", "NAME on|off", &SetSwitch, When::AlsoWhileWaiting},
    {"user", "NUMBER", &SetUser},
    {"flag", "NAME VALUE", &SetFlag},
    {"constraint", "MODE [ANGLE]", &SetConstraint, When::AlsoWhileWaiting},
};

}  // namespace
}  // namespace Standin
