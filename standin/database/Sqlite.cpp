#include "standin/database/Sqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Standin::Sqlite {
namespace {

void Check(int result, sqlite3* connection)
{
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection));
}

}  // namespace

Statement::Statement(sqlite3* connection, const std::string& sql)
    : connection(connection), statement(nullptr, &sqlite3_finalize)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr), connection);
    statement.reset(prepared);
}

bool Statement::Next()
{
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement.get()), connection);
    return false;
}

std::int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(statement.get(), column);
}

std::string Statement::Text(int column) const
{
    std::string text;
    for (const std::byte byte : Blob(column)) text += static_cast<char>(byte);
    return text;
}

std::span<const std::byte> Statement::Blob(int column) const
{
    const auto* data = static_cast<const std::byte*>(sqlite3_column_blob(statement.get(), column));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column))};
}

void Statement::Bind(int parameter, std::int64_t value)
{
    Check(sqlite3_bind_int64(statement.get(), parameter, value), connection);
}

void Statement::Bind(int parameter, std::string_view text)
{
    Check(
        sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
        connection);
}

void Statement::Bind(int parameter, std::span<const std::byte> blob)
{
    Check(sqlite3_bind_blob64(statement.get(), parameter, blob.data(), blob.size(), SQLITE_STATIC),
          connection);
}

Database::Database(const std::filesystem::path& file, Access access) : connection(nullptr, &sqlite3_close)
{
    sqlite3* opened = nullptr;
    // An absolute path cannot be taken for a URI or for ":memory:".
    const int result =
        sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened,
                        access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    connection.reset(opened);
    Check(result, opened);
    if (access == Access::Write) return;

    sqlite3_db_config(opened, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    Execute("PRAGMA trusted_schema = OFF; PRAGMA cell_size_check = ON");
}

void Database::Execute(const std::string& sql)
{
    Check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr), connection.get());
}

std::int64_t Database::QueryInteger(const std::string& sql)
{
    Statement query = Prepare(sql);
    return query.Next() ? query.Integer(0) : 0;
}

}  // namespace Standin::Sqlite
