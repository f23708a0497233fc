#include "host/library/Lumo.h"

#include "standin/database/ObjectPool.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumo {

namespace {

/// Keeps a damaged file or rule from asking for all memory.
constexpr std::int64_t MaxCells = 1 << 24;

bool IsUsableSize(std::int32_t rows, std::int32_t columns)
{
    return rows >= 0 && columns >= 0 && std::int64_t{rows} * columns <= MaxCells;
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// Values are as many as the elements, and lie with them in the database's pool.
template <class T, class... Arguments>
std::shared_ptr<T> MakePooled(Arguments&&... arguments)
{
    return std::allocate_shared<T>(Ledra::ObjectPool::Allocator<T>(), std::forward<Arguments>(arguments)...);
}

template <class T>
T& Unshared(std::shared_ptr<T>& data)
{
    if (!data) data = MakePooled<T>();
    if (data.use_count() > 1) data = MakePooled<T>(*data);
    return *data;
}

template <class T>
bool HaveEqualContent(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
{
    return a == b || (a && b && *a == *b);
}

}  // namespace

/// What all elements of one part have in common.
struct ParameterBlock::Layout {
    struct Entry {
        std::string name;
        VarType type = VarType::Real;
        bool isArray = false;
        std::uint8_t flags = 0;
        std::int32_t slot = 0;  // among the tables or among the plain numbers

        bool IsText() const { return type == VarType::String; }
        bool HasTable() const { return isArray || IsText(); }
        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>> indices;

    static const Entry* Find(const std::shared_ptr<Layout>& layout, std::int32_t index)
    {
        return layout && index >= 0 && index < std::ssize(layout->entries) ? &layout->entries[index]
                                                                           : nullptr;
    }

    bool operator==(const Layout& other) const { return entries == other.entries; }
};

/// An array, row by row, or a single text.
struct ParameterBlock::Table {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;

    static Table Blank(const Layout::Entry& entry, std::int32_t rows, std::int32_t columns)
    {
        const std::size_t cells = entry.isArray ? static_cast<std::size_t>(rows) * columns : 1;
        return {rows, columns, std::vector<double>(entry.IsText() ? 0 : cells),
                std::vector<std::string>(entry.IsText() ? cells : 0)};
    }

    std::optional<std::size_t> Offset(const Layout::Entry& entry, Cell cell) const
    {
        if (!entry.isArray) return cell == Cell{} ? std::optional<std::size_t>(0) : std::nullopt;
        if (cell.row < 1 || cell.row > rows || cell.column < 1 || cell.column > columns) return std::nullopt;
        return static_cast<std::size_t>(cell.row - 1) * columns + (cell.column - 1);
    }

    bool operator==(const Table&) const = default;
};

struct ParameterBlock::Values {
    std::vector<double> numbers;
    std::vector<std::shared_ptr<Table>> tables;

    bool operator==(const Values& other) const
    {
        return numbers == other.numbers && std::ranges::equal(tables, other.tables, HaveEqualContent<Table>);
    }
};

std::int32_t ParameterBlock::Count() const
{
    return layout ? static_cast<std::int32_t>(layout->entries.size()) : 0;
}

std::int32_t ParameterBlock::IndexOf(std::string_view name) const
{
    if (!layout) return -1;
    const auto found = layout->indices.find(name);
    return found == layout->indices.end() ? -1 : found->second;
}

std::string_view ParameterBlock::NameAt(std::int32_t index) const
{
    const auto* entry = Layout::Find(layout, index);
    return entry ? std::string_view(entry->name) : std::string_view();
}

std::optional<VarInfo> ParameterBlock::InfoAt(std::int32_t index) const
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry) return std::nullopt;
    if (!entry->isArray) return VarInfo{entry->type};
    const Table& table = *values->tables[entry->slot];
    return VarInfo{entry->type, true, table.rows, table.columns};
}

std::uint8_t ParameterBlock::FlagsAt(std::int32_t index) const
{
    const auto* entry = Layout::Find(layout, index);
    return entry ? entry->flags : 0;
}

std::optional<double> ParameterBlock::NumberAt(std::int32_t index, Cell cell) const
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry || entry->IsText()) return std::nullopt;
    if (!entry->isArray) return cell == Cell{} ? std::optional(values->numbers[entry->slot]) : std::nullopt;
    const Table& table = *values->tables[entry->slot];
    const auto offset = table.Offset(*entry, cell);
    return offset ? std::optional(table.numbers[*offset]) : std::nullopt;
}

std::optional<std::string_view> ParameterBlock::TextAt(std::int32_t index, Cell cell) const
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry || !entry->IsText()) return std::nullopt;
    const Table& table = *values->tables[entry->slot];
    const auto offset = table.Offset(*entry, cell);
    return offset ? std::optional<std::string_view>(table.texts[*offset]) : std::nullopt;
}

ErrorCode ParameterBlock::SetNumberAt(std::int32_t index, Cell cell, double value)
{
    const auto present = NumberAt(index, cell);
    if (!present) return ErrBadData;
    if (*present == value) return NoError;

    const auto& entry = layout->entries[index];
    if (entry.isArray) {
        Table& table = EditTable(entry.slot);
        table.numbers[*table.Offset(entry, cell)] = value;
    } else {
        EditValues().numbers[entry.slot] = value;
    }
    return NoError;
}

ErrorCode ParameterBlock::SetTextAt(std::int32_t index, Cell cell, std::string_view value)
{
    const auto present = TextAt(index, cell);
    if (!present) return ErrBadData;
    if (*present == value) return NoError;

    const auto& entry = layout->entries[index];
    Table& table = EditTable(entry.slot);
    table.texts[*table.Offset(entry, cell)] = value;
    return NoError;
}

ErrorCode ParameterBlock::SetFlagsAt(std::int32_t index, std::uint8_t flags)
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry) return ErrBadData;
    if (entry->flags != flags) Unshared(layout).entries[index].flags = flags;
    return NoError;
}

ErrorCode ParameterBlock::ResizeAt(std::int32_t index, std::int32_t rows, std::int32_t columns)
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry || !entry->isArray || !IsUsableSize(rows, columns)) return ErrBadData;
    const Table& old = *values->tables[entry->slot];
    if (old.rows == rows && old.columns == columns) return NoError;

    auto resized = MakePooled<Table>(Table::Blank(*entry, rows, columns));
    const std::int32_t keptColumns = std::min(columns, old.columns);
    for (std::int32_t row = 0; row < std::min(rows, old.rows); ++row) {
        if (entry->IsText())
            std::copy_n(old.texts.begin() + row * old.columns, keptColumns,
                        resized->texts.begin() + row * columns);
        else
            std::copy_n(old.numbers.begin() + row * old.columns, keptColumns,
                        resized->numbers.begin() + row * columns);
    }
    EditValues().tables[entry->slot] = std::move(resized);
    return NoError;
}

ErrorCode ParameterBlock::Insert(std::int32_t index, std::string_view name, const VarInfo& info)
{
    if (index < 0 || index > Count() || name.empty() || Has(name)) return ErrBadData;
    if (info.isArray && !IsUsableSize(info.rows, info.columns)) return ErrBadData;

    Layout& names = Unshared(layout);
    Values& data = EditValues();
    Layout::Entry entry{std::string(name), info.type, info.isArray};

    // Slots stay in parameter order, so that equal blocks have equal layouts however they were built.
    entry.slot = static_cast<std::int32_t>(entry.HasTable() ? data.tables.size() : data.numbers.size());
    for (std::int32_t i = index; i < std::ssize(names.entries); ++i) {
        Layout::Entry& later = names.entries[i];
        ++names.indices[later.name];
        if (later.HasTable() != entry.HasTable()) continue;
        ++later.slot;
        --entry.slot;
    }
    if (entry.HasTable()) {
        const Table blank =
            info.isArray ? Table::Blank(entry, info.rows, info.columns) : Table::Blank(entry, 0, 0);
        data.tables.insert(data.tables.begin() + entry.slot, MakePooled<Table>(blank));
    } else {
        data.numbers.insert(data.numbers.begin() + entry.slot, 0.0);
    }
    names.indices.emplace(entry.name, index);
    names.entries.insert(names.entries.begin() + index, std::move(entry));
    return NoError;
}

bool ParameterBlock::operator==(const ParameterBlock& other) const
{
    return HaveEqualContent(layout, other.layout) && HaveEqualContent(values, other.values);
}

ParameterBlock::Values& ParameterBlock::EditValues()
{
    return Unshared(values);
}

ParameterBlock::Table& ParameterBlock::EditTable(std::int32_t slot)
{
    return Unshared(EditValues().tables[slot]);
}

}  // namespace Lumo
