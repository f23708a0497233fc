#include "standin/core/Host.h"
#include "standin/script/Action.h"

namespace Standin {
namespace {

void New(Action& action)
{
    const bool reset = action.HasMore();
    if (reset) action.Choice({"reset"});
    Host::Current().NewProject(reset);
}

const Actions actions{
    {"new", "[reset]", &New},
    {"open", "FILE", [](Action& action) { Host::Current().OpenProject(action.Word()); }},
    {"save", "FILE", [](Action& action) { Host::Current().SaveProject(action.Word()); }},
    {"undo", "", [](Action&) { Host::Current().Undo(); }},
    {"redo", "", [](Action&) { Host::Current().Redo(); }},
};

}  // namespace
}  // namespace Standin
