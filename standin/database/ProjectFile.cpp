/*
 * Saves the current project to an SQLite file and reads such files back. Writing fills the tables
 * for objects, links and sections in one transaction on a replacement file, which takes the
 * target's place only when complete. Reading first checks the format, then creates all objects,
 * reads their data and connects their links, with the sections read before or after the objects by
 * their order. A Loading spans the whole read and ties stored ids to records. Failures inside are
 * thrown as plain exceptions and reach the caller as a ScriptError that names the file.
 */
#include "standin/database/ProjectFile.h"

#include "standin/core/Host.h"
#include "standin/core/Replacement.h"
#include "standin/core/ScriptError.h"
#include "standin/database/Loading.h"
#include "standin/database/Record.h"
#include "standin/database/Sqlite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <system_error>
#include <vector>

using namespace Ledra;

namespace Standin {
namespace {

constexpr std::int64_t ApplicationId = 0x43565952;  // "CVYR"
// Only this exact version is accepted when reading, so raising it shuts out the files already
// saved.
constexpr std::int64_t FormatVersion = 1;
/// Keeps a damaged file from using up the id counter.
constexpr std::int64_t IdLimit = std::int64_t{1} << 48;

// CheckFormat compares these texts with those SQLite stored, character by character and in this
// order; even a changed space makes existing files unreadable. An INTEGER PRIMARY KEY is the row
// id itself and adds no index entry, which would fail that comparison.
constexpr std::array<std::string_view, 4> Schema{
    "CREATE TABLE project (next_id INTEGER)",
    "CREATE TABLE objects (id INTEGER PRIMARY KEY, class TEXT, data BLOB)",
    "CREATE TABLE links (association TEXT, left_id INTEGER, right_id INTEGER)",
    "CREATE TABLE sections (name TEXT, data BLOB)",
};

void Require(bool condition, const char* problem)
{
    if (!condition) throw std::runtime_error(problem);
}

std::int64_t Stored(Id id)
{
    return static_cast<std::int64_t>(id.value);
}

// SQLite's integers are signed. A negative one from a damaged file becomes a huge id, -1 for
// instance 2^64 - 1, which lies above any limit and is refused by Admit.
Id IdIn(const Sqlite::Statement& row, int column)
{
    return {static_cast<std::uint64_t>(row.Integer(column))};
}

// Null is allowed and counts as no shared work.
bool IsSharedWork(const VM::ClassInfo* info)
{
    return info && info->GetProperty() == VM::ClassProperty::SharedWork;
}

void WriteObjects(Sqlite::Database& database)
{
    auto insertObject = database.Prepare("INSERT INTO objects VALUES (?, ?, ?)");
    auto insertLink = database.Prepare("INSERT INTO links VALUES (?, ?, ?)");
    for (const auto& object : CurrentJournal().GetObjects()) {
        const std::int64_t id = Stored(object.GetId());
        // Each link is held at both ends, so writing it from the left one stores it once. Links to
        // objects outside the project are left out, as their ids would lead nowhere on reading.
        for (const LinkEnd& link : object.GetRecord()->links)
            if (link.side == Side::Left && link.GetAssociation()->IsPersistent() && link.other->IsInProject())
                insertLink.Run(link.GetAssociation()->GetId().ToUniString(), id, Stored(link.other->id));

        // Decided only after the links are written: an object owned by one with shared work gets
        // no row in `objects`, but its links are still stored.
        const bool inOwnersStream = IsSharedWork(GetOwnerObject(object).GetClassInfo());
        if (inOwnersStream) continue;
        VM::OMemChannel channel;
        Require(object->Write(channel) == NoError, "an object could not be written");
        insertObject.Run(id, object->GetClassInfo().GetId().ToUniString(), channel.GetData());
    }
}

void WriteSections(Sqlite::Database& database)
{
    auto insert = database.Prepare("INSERT INTO sections VALUES (?, ?)");
    for (const FileSection& section : FileSections::InOrder()) {
        VM::OMemChannel channel;
        if (section.write(channel) != NoError)
            throw std::runtime_error(fmt::format("the section \"{}\" could not be written", section.name));
        insert.Run(section.name, channel.GetData());
    }
}

void WriteProject(const std::filesystem::path& file)
{
    // The database closes when this function returns, before the caller commits the replacement.
    // The journal mode has to be set ahead of BEGIN, since SQLite does not change it inside a
    // transaction.
    Sqlite::Database database(file, Sqlite::Database::Access::Write);
    // The file is new, and is thrown away on failure, so it needs no journal of its own.
    database.Execute(fmt::format("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"
                                 "PRAGMA application_id = {}; PRAGMA user_version = {}",
                                 ApplicationId, FormatVersion));
    for (const std::string_view table : Schema) database.Execute(std::string(table));
    WriteObjects(database);
    WriteSections(database);
    // Reading takes this as the limit that all ids must stay below.
    database.Prepare("INSERT INTO project VALUES (?)").Run(Stored(Record::PeekNextId()));
    database.Execute("COMMIT");
}

/// Only the exact schema passes, so no view, trigger or generated column of a foreign file ever runs.
void CheckFormat(Sqlite::Database& database, std::uintmax_t fileSize)
{
    Require(database.QueryInteger("PRAGMA application_id") == ApplicationId, "it is not a project file");
    Require(database.QueryInteger("PRAGMA user_version") == FormatVersion, "its format version is unknown");

    auto tables = database.Prepare("SELECT sql FROM sqlite_master");
    for (const std::string_view table : Schema)
        Require(tables.Next() && tables.Text(0) == table, "its tables are not those of a project");
    // One more entry, be it a table, index, view or trigger, rejects the file.
    Require(!tables.Next(), "its tables are not those of a project");

    // Ten pages of 4096 bytes need a file of at least 40960 bytes; a longer file passes.
    const auto size = database.QueryInteger("PRAGMA page_count") * database.QueryInteger("PRAGMA page_size");
    Require(static_cast<std::uintmax_t>(size) <= fileSize, "it is truncated");
    // Stops at the first problem; a sound database gives the single row "ok".
    auto check = database.Prepare("PRAGMA quick_check(1)");
    Require(check.Next() && check.Text(0) == "ok", "it is damaged");
}

/// Every object exists before any is read, so that they can refer to each other in any order.
void CreateObjects(Sqlite::Database& database, Loading& loading)
{
    for (auto row = database.Prepare("SELECT id, class FROM objects"); row.Next();) {
        // Adopt returns null when the class yields no database object, which the next line
        // reports.
        const auto object = Adopt(VM::New(VM::Guid(row.Text(1))));
        Require(object.ObjectExists(), "it holds an object of an unknown class");
        if (loading.Admit(*object.GetRecord(), IdIn(row, 0)) == NoError) continue;
        // The refused object already has a record but has not joined the project, so it is erased
        // here.
        Delete(object);
        throw std::runtime_error("an object has a bad id");
    }
}

void ReadObject(Object& object, std::span<const std::byte> data)
{
    VM::IMemChannel channel(data);
    // The channel's status is checked too, which catches a failure that the object's Read did not
    // return.
    if (object.Read(channel) != NoError || channel.GetStatus() != NoError)
        throw std::runtime_error(
            fmt::format("an object of the class {} is damaged", object.GetClassInfo().GetName()));
}

/// The stored state of the objects whose class keeps shared work, which are read after all others. They are
/// small, so they are kept from the one scan of the objects rather than sought again in the file.
struct SharedWorkObjects {
    std::vector<Id> ids;
    // Where each object's bytes end in `data`; they begin where the previous ones end. Blobs of 5
    // and 3 bytes give ends of 5 and 8, so DataAt(1) is the three bytes from 5 on.
    std::vector<std::size_t> ends;
    std::vector<std::byte> data;

    // Copies the bytes, because a row's blob lasts only until the statement moves on.
    void Keep(Id id, std::span<const std::byte> stored)
    {
        ids.push_back(id);
        data.insert(data.end(), stored.begin(), stored.end());
        ends.push_back(data.size());
    }

    // The span points into `data`, so it is valid only until the next Keep.
    std::span<const std::byte> DataAt(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : ends[index - 1];
        return std::span(data).subspan(begin, ends[index] - begin);
    }
};

// Reads the ordinary objects at once and returns the data of the others for ReadSharedWorkObjects.
SharedWorkObjects ReadObjects(Sqlite::Database& database, const IdSpace& project)
{
    SharedWorkObjects sharedWork;
    for (auto row = database.Prepare("SELECT id, data FROM objects"); row.Next();) {
        const Id id = IdIn(row, 0);
        const auto object = project.Find(id);
        Require(object.ObjectExists(), "an object is damaged");
        if (IsSharedWork(object.GetClassInfo()))
            sharedWork.Keep(id, row.Blob(1));
        else
            ReadObject(*object, row.Blob(1));
    }
    return sharedWork;
}

void ReadSharedWorkObjects(const SharedWorkObjects& objects, const IdSpace& project)
{
    for (std::size_t index = 0; index < objects.ids.size(); ++index) {
        const auto object = project.Find(objects.ids[index]);
        Require(object.ObjectExists(), "an object is damaged");
        ReadObject(*object, objects.DataAt(index));
    }
}

void ReadLinks(Sqlite::Database& database, const IdSpace& project)
{
    for (auto row = database.Prepare("SELECT association, left_id, right_id FROM links"); row.Next();) {
        // An unknown association, one that is not persistent or a connection that is refused fails
        // the whole read; WriteObjects stores persistent links only.
        const Association* association = Association::Find(VM::Guid(row.Text(0)));
        Require(association && association->IsPersistent() &&
                    Connect(*association, project.Find(IdIn(row, 1)), project.Find(IdIn(row, 2))) == NoError,
                "a link is damaged");
    }
}

StoredSections ReadStoredSections(Sqlite::Database& database)
{
    StoredSections stored;
    for (auto row = database.Prepare("SELECT name, data FROM sections"); row.Next();) {
        const auto data = row.Blob(1);
        // The table does not force names to be unique: of two rows with the same name, the one
        // read later replaces the other.
        stored[row.Text(0)].assign(data.begin(), data.end());
    }
    return stored;
}

// Called twice per load: sections with a negative order are read before the objects, those of zero
// and above after them. Within a pass, the registered order counts, not that of the file. A
// registered section must be present, while a stored one that nobody registered is ignored.
void ReadSections(Sqlite::Database& database, bool beforeObjects)
{
    const StoredSections stored = ReadStoredSections(database);
    for (const FileSection& section : FileSections::InOrder()) {
        if ((section.order < 0) != beforeObjects) continue;
        const auto data = stored.find(section.name);
        if (data == stored.end())
            throw std::runtime_error(fmt::format("the section \"{}\" is missing", section.name));
        VM::IMemChannel channel(data->second);
        if (section.read(channel) != NoError || channel.GetStatus() != NoError)
            throw std::runtime_error(fmt::format("the section \"{}\" is damaged", section.name));
    }
}

/// Without its sections, the file's are handed back unread.
StoredSections ReadProject(const std::filesystem::path& file, IdSpace& project, bool withSections)
{
    // Asked for first, so that a missing file fails with the system's own error before SQLite
    // opens anything.
    const std::uintmax_t fileSize = std::filesystem::file_size(file);
    Sqlite::Database database(file, Sqlite::Database::Access::Read);
    CheckFormat(database, fileSize);
    const std::int64_t nextId = database.QueryInteger("SELECT next_id FROM project");
    Require(nextId > 0 && nextId < IdLimit, "its id counter is damaged");

    // Lives until the return, so stand-bys still serve the later sections and are detached only
    // after them.
    Loading loading(project, {static_cast<std::uint64_t>(nextId)});
    if (withSections) ReadSections(database, /*beforeObjects=*/true);
    CreateObjects(database, loading);
    // The inner call finishes first, so all ordinary objects are read before any with shared work.
    // Links follow both, because ReadLinks looks up both ends in the project, and objects without
    // a row of their own are not there earlier.
    ReadSharedWorkObjects(ReadObjects(database, project), project);
    ReadLinks(database, project);
    if (!withSections) return ReadStoredSections(database);
    ReadSections(database, /*beforeObjects=*/false);
    return {};
}

// The text of a system error also carries its context, such as the path, which the message already
// names; its code gives the bare cause.
std::string Reason(const std::exception& failure)
{
    const auto* systemError = dynamic_cast<const std::system_error*>(&failure);
    return systemError ? systemError->code().message() : failure.what();
}

StoredSections ReadOrExplain(const std::filesystem::path& file, IdSpace& project, bool withSections)
{
    try {
        return ReadProject(file, project, withSections);
    } catch (const std::exception& failure) {
        throw ScriptError(
            fmt::format("cannot open {}: {}; give a file written by `save`", file.string(), Reason(failure)));
    }
}

}  // namespace

// If writing throws, Commit is not reached.
void WriteProjectFile(const std::filesystem::path& file)
{
    try {
        Replacement replacement(file);
        WriteProject(replacement.GetPath());
        replacement.Commit();
    } catch (const std::exception& failure) {
        throw ScriptError(fmt::format("cannot save {}: {}", file.string(), Reason(failure)));
    }
}

void ReadProjectFile(const std::filesystem::path& file)
{
    // The result is empty here, since the sections have been read.
    ReadOrExplain(file, CurrentJournal(), /*withSections=*/true);
}

// Fills the given space instead of the current project and leaves the sections to the caller, as
// raw bytes by name.
StoredSections ReadProjectObjects(const std::filesystem::path& file, IdSpace& workSpace)
{
    return ReadOrExplain(file, workSpace, /*withSections=*/false);
}

}  // namespace Standin
