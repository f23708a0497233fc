#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// The little of SQLite that the project file needs. Every failure is thrown as std::runtime_error.
namespace Standin::Sqlite {

class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql);

    /// Runs the statement once with these values for its parameters.
    template <class... Values>
    void Run(const Values&... values)
    {
        int parameter = 0;
        (Bind(++parameter, values), ...);
        Next();
    }

    /// Moves to the next row; false after the last.
    bool Next();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;
    /// Valid until the next row.
    std::span<const std::byte> Blob(int column) const;

private:
    void Bind(int parameter, std::int64_t value);
    void Bind(int parameter, std::string_view text);
    void Bind(int parameter, std::span<const std::byte> blob);

    sqlite3* connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

class Database {
public:
    enum class Access { Read, Write };

    /// The file must exist. One that is opened for reading is not trusted.
    Database(const std::filesystem::path& file, Access access);

    void Execute(const std::string& sql);
    Statement Prepare(const std::string& sql) { return {connection.get(), sql}; }
    /// The first column of the first row; 0 when there is none.
    std::int64_t QueryInteger(const std::string& sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Standin::Sqlite
