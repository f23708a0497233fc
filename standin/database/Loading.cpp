/*
 * Resolves stored ids to records while a project is read. An id whose object has yet to come gets
 * one stand-by record, shared by all who ask for it, and Admit passes the links gathered there to
 * the object when it arrives.
 */
#include "standin/database/Loading.h"

#include "standin/database/Record.h"

using namespace Ledra;

namespace Standin {
namespace {

Loading* current = nullptr;

void HandOverLinks(Record& standBy, Record& arrived)
{
    // A copy, because detaching changes the list that is walked.
    const LinkList links = standBy.links;
    standBy.DetachAll();
    for (const LinkEnd& link : links) {
        if (link.side == Side::Left)
            Connect(*link.GetAssociation(), arrived.GetRef(), link.other->GetRef());
        else
            Connect(*link.GetAssociation(), link.other->GetRef(), arrived.GetRef());
    }
}

}  // namespace

Loading::Loading(IdSpace& project, Id limit) : project(project), limit(limit)
{
    Record::ReserveIdsBelow(limit);
    current = this;
}

Loading::~Loading()
{
    for (const auto& [id, standBy] : standBys) standBy->DetachAll();
    // Reset to null rather than to an earlier Loading, so only one may live at a time.
    current = nullptr;
}

Loading* Loading::Current()
{
    return current;
}

std::shared_ptr<Record> Loading::Expect(Id id)
{
    if (const auto object = project.Find(id)) return object.GetRecord();
    auto& standBy = standBys[id];
    if (!standBy) standBy = Record::Make(nullptr);
    return standBy;
}

ErrorCode Loading::Admit(Record& record, Id id)
{
    if (record.space == &project) return record.id == id ? NoError : ErrBadData;
    // With a limit of 10, id 9 can join and id 10 cannot.
    if (id.IsNull() || id >= limit || project.Contains(id)) return ErrBadData;

    record.Join(project, id);
    // Extracting the stand-by also keeps the destructor from detaching it later.
    if (const auto standBy = standBys.extract(id)) HandOverLinks(*standBy.mapped(), record);
    return NoError;
}

}  // namespace Standin
