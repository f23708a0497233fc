// The project file from outside: any stored stream of an object, or any section, may hold any bytes. Opening
// it must give the project that it holds, or refuse it and keep the open project as it was.

#include "standin/core/Host.h"
#include "standin/core/ScriptError.h"
#include "standin/database/Sqlite.h"
#include "tests/fuzz/FuzzRun.h"

#include <string>
#include <vector>

using namespace Fuzzing;
using Standin::Sqlite::Database;

namespace {

/// A routed duct with a bend, a pipe, a part of the project's own, and a straight, a bend and a flexible duct
/// that their part has left without one of their ends.
constexpr std::string_view Project = R"(slab 0 0 2 2 0.5 0.6
    marker pipe 1 2 1.2 0 0 -1
    marker pipe 1 2 1.4 0 0 1
    select all
    custom-content Valve pipe-in-line 1 2 0
    tool PIL
    part Valve
    default level 0
    click 5 5
    press "Start Routing"
    click 0 0
    click 3 0
    click 3 2
    press "Finish Routing"
    tool Duct
    default MEP_StraightLength 2
    default MEP_NumberConnections 1
    click 8 0
    tool DBF
    default MEP_NumberConnections 1
    click 8 4
    tool FD
    default MEP_NumberConnections 1
    click 8 8
    save good.cvy)";

/// A stored stream: a row of the objects or of the sections.
struct Row {
    std::string table;
    std::string key;
    std::string column;
};

std::string good;
std::vector<Row> rows;

/// Notes a stored stream, and makes the input that puts it back as it was.
void AddRow(Row row, std::string_view seedName, std::span<const std::byte> data)
{
    rows.push_back(std::move(row));
    AddSeed(seedName, std::string(1, static_cast<char>(rows.size() - 1)) +
                          std::string(reinterpret_cast<const char*>(data.data()), data.size()));
}

void ReadRows()
{
    Database database("good.cvy", Database::Access::Read);
    for (auto row = database.Prepare("SELECT id, data FROM objects"); row.Next();) {
        const std::string id = std::to_string(row.Integer(0));
        AddRow({"objects", id, "id"}, "object" + id, row.Blob(1));
    }
    for (auto row = database.Prepare("SELECT name, data FROM sections"); row.Next();)
        AddRow({"sections", "'" + row.Text(0) + "'", "name"}, "section-" + row.Text(0), row.Blob(1));
}

/// The first byte chooses the row, the others are its new stream.
void WriteDamagedFile(Input input)
{
    const Row& row = rows[input[0] % rows.size()];
    WriteFile("bad.cvy", good);
    Database database("bad.cvy", Database::Access::Write);
    database.Prepare("UPDATE " + row.table + " SET data = ? WHERE " + row.column + " = " + row.key)
        .Run(std::as_bytes(input.subspan(1)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartRun();
    Play(Project);
    good = ReadFile("good.cvy");
    ReadRows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    WriteDamagedFile({data, size});
    const std::string before = DescribeProject();
    try {
        Standin::Host::Current().OpenProject("bad.cvy");
    } catch (const Standin::ScriptError& refusal) {
        Explain(refusal.what());
        Require(std::string_view(refusal.what()).starts_with("cannot open bad.cvy: "), "a refusal says why");
        Require(DescribeProject() == before, "a refused file leaves the open project as it was");
        RequireNothingLoose();
        return 0;
    }
    // What was read is a project like any other.
    RequireNothingLoose();
    const std::string opened = DescribeProject();
    Standin::Host::Current().SaveProject("again.cvy");
    Standin::Host::Current().OpenProject("again.cvy");
    Require(DescribeProject() == opened, "a project that was opened is saved and opened as it is");
    RequireNothingLoose();
    return 0;
}
