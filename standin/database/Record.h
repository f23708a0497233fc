#pragma once

#include "host/database/Association.h"
#include "host/database/IdSpace.h"
#include "standin/database/LinkList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Ledra {

/// The identity of an object: what references point to. It outlives deletion for as long as a reference or
/// an undo step needs it.
///
/// A walk through the model reads, of each record it passes, the reference count that lies before it, the
/// object, whether it exists, its space and the links; these come first, so that a record with three links,
/// such as a straight's, keeps them in its first two cache lines.
struct Record {
    /// Null for a stand-by, which takes the links to an object that is still to be read.
    std::unique_ptr<Object> object;

private:
    /// Set while the object exists.
    std::shared_ptr<Record> keepAlive;

public:
    IdSpace* space = nullptr;
    /// Grouped by association and side; within a group, in the association's order.
    LinkList links;
    std::uint64_t creationNumber = 0;
    /// The open level of the journal that last took a snapshot of the object, as the journal keeps it.
    std::uint64_t journalLevel = 0;
    /// The round in which the space last heard that the object would change.
    std::uint64_t noticedInRound = 0;

private:
    std::weak_ptr<Record> self;

public:
    Id id;

    /// A loose object, or a stand-by.
    static std::shared_ptr<Record> Make(std::unique_ptr<Object> object);
    /// The record of an object that exists, or null.
    static Record* Of(const CommonRefUntyped& ref);
    static Id TakeId();
    static Id PeekNextId();
    static void ReserveIdsBelow(Id limit);
    static RefList<Object> GetOutsideProject();
    /// Deletes whatever is left outside the project, and starts the ids afresh.
    static void ResetDatabase();

    /// A space hears of the first change to an object in each round, and of no repeat. A round ends whenever
    /// something that heard of changes forgets them, and whenever an object joins or leaves a space.
    static std::uint64_t noticeRound;
    static void EndNoticeRound() { ++noticeRound; }
    /// How many times an object has left a project, deleted or moved elsewhere. While this stays the same,
    /// every object that has joined a project since is in it still.
    static std::uint64_t projectDepartures;
    /// The space has heard of a change to come, and keeps what it needs until the round ends.
    void MarkNoticed() { noticedInRound = noticeRound; }
    bool IsNoticed() const { return noticedInRound == noticeRound; }

    bool Exists() const { return keepAlive != nullptr; }
    bool IsStandBy() const { return object == nullptr; }
    bool IsInProject() const;
    /// The record as its holders share it. While the object exists that is its own hold, which lies beside
    /// the links, so that a reference is made without reading further into the record.
    std::shared_ptr<Record> Shared() const { return keepAlive ? keepAlive : self.lock(); }
    std::weak_ptr<Record> Weak() const { return self; }
    /// Each record of the space in the order of their ids. Unlike GetObjects, this takes no reference to any,
    /// and so writes nothing into records that are only looked at.
    template <class Visit>
    static void VisitAll(const IdSpace& space, Visit visit)
    {
        for (const auto& [id, record] : space.records) visit(*record);
    }
    Ref<Object> GetRef() { return Ref<Object>(Shared()); }
    std::unique_ptr<Object::IsolatedState> CaptureState() const;
    /// This record and, after it, all that it owns.
    std::vector<std::shared_ptr<Record>> WithOwned();

    /// Tells the space of a change to come.
    void Touch();
    /// Moves the object into a space, which is told, as is the one it leaves.
    void Join(IdSpace& target, Id newId);
    /// Deletes this object alone, with its links.
    void Erase();

    std::span<LinkEnd> GetLinks(const Association& association, Side side);
    bool IsOccupied(const Association& association, Side side);
    /// This object's place in the list of the left one, if that lists it. A list is searched only after it
    /// has changed, and then once for all its members.
    std::optional<std::size_t> FindPlace(const Association& association);
    /// Whether the object at the other end holds this link too.
    bool IsMutual(const LinkEnd& link);
    /// The same link as the other object holds it.
    LinkEnd Mirror(const LinkEnd& link);
    /// Makes a link at both ends, without any check.
    void Attach(const LinkEnd& link, const Record* before = nullptr);
    void Detach(const LinkEnd& link);
    void DetachAll();

    /// These change one record and tell nobody.
    void Place(IdSpace* target, Id newId);
    void Vanish();
    void AddEnd(const LinkEnd& link, const Record* before = nullptr);
    void RemoveEnd(const LinkEnd& link);
};

/// Links two objects as the association's own Connect does.
ErrorCode Connect(const Association& association, const CommonRefUntyped& left, const CommonRefUntyped& right,
                  const CommonRefUntyped& before = {});

}  // namespace Ledra
