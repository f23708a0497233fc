#include "standin/elements/PlainObjects.h"

#include "standin/database/Journal.h"
#include "standin/elements/ModelDatabase.h"
#include "standin/elements/Stories.h"
#include "standin/elements/Toolbox.h"

namespace Standin {

Ledra::Ref<BexelElem::Symb> PlacePlainObject(const BexelElem::SymbDefault& settings, VM::Coord2 anchor)
{
    Command command("Create Object");
    const auto object = Ledra::New<BexelElem::Symb>(settings, GetCurrentStory(), anchor,
                                                    Toolbox::Get().GetToolUnID(Toolbox::ObjectTool));
    ModelDatabase::Get().AddElement(object);
    command.Complete();
    return object;
}

}  // namespace Standin
