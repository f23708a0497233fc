#include "host/library/Lumo.h"

#include "standin/database/ObjectPool.h"

#include <algorithm>
#include <bit>
#include <cmath>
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

/// The values and tables of a block lie in the pool as well, without the heap's overhead for each.
template <class T>
using PoolVector = std::vector<T, Ledra::ObjectPool::Allocator<T>>;
using PoolString = std::basic_string<char, std::char_traits<char>, Ledra::ObjectPool::Allocator<char>>;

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
///
/// Most cells of a port's rows are 0. So a small array of numbers, of at most 64 cells, keeps only its other
/// cells, in cell order, and marks in `stored` which cells they are. A larger array keeps every cell.
struct ParameterBlock::Table {
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::uint64_t stored = 0;
    PoolVector<double> numbers;
    PoolVector<PoolString> texts;

    static constexpr std::size_t MostSparseCells = 64;

    static Table Blank(const Layout::Entry& entry, std::int32_t rows, std::int32_t columns)
    {
        Table table{rows, columns};
        const std::size_t cells = entry.isArray ? static_cast<std::size_t>(rows) * columns : 1;
        if (entry.IsText())
            table.texts.resize(cells);
        else if (!table.IsSparse())
            table.numbers.resize(cells);
        return table;
    }

    std::size_t CellCount() const { return static_cast<std::size_t>(rows) * columns; }
    /// A table of texts holds no numbers, and reads as sparse with none stored.
    bool IsSparse() const { return CellCount() <= MostSparseCells; }

    std::optional<std::size_t> Offset(const Layout::Entry& entry, Cell cell) const
    {
        if (!entry.isArray) return cell == Cell{} ? std::optional<std::size_t>(0) : std::nullopt;
        if (cell.row < 1 || cell.row > rows || cell.column < 1 || cell.column > columns) return std::nullopt;
        return static_cast<std::size_t>(cell.row - 1) * columns + (cell.column - 1);
    }

    double NumberAt(std::size_t offset) const
    {
        if (!IsSparse()) return numbers[offset];
        const std::uint64_t bit = std::uint64_t{1} << offset;
        return stored & bit ? numbers[StoredBefore(offset)] : 0.0;
    }

    void SetNumberAt(std::size_t offset, double value)
    {
        if (!IsSparse()) {
            numbers[offset] = value;
            return;
        }
        const std::uint64_t bit = std::uint64_t{1} << offset;
        const std::size_t place = StoredBefore(offset);
        // A negative zero is kept, so that it reads back as written.
        const bool isPlainZero = value == 0.0 && !std::signbit(value);
        if (stored & bit) {
            if (isPlainZero) {
                numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(place));
                stored &= ~bit;
            } else {
                numbers[place] = value;
            }
        } else if (!isPlainZero) {
            // One cell more at a time: a table is filled once and then mostly read.
            if (numbers.size() == numbers.capacity()) numbers.reserve(numbers.size() + 1);
            numbers.insert(numbers.begin() + static_cast<std::ptrdiff_t>(place), value);
            stored |= bit;
        }
    }

    bool operator==(const Table& other) const
    {
        if (rows != other.rows || columns != other.columns || texts != other.texts) return false;
        if (!IsSparse()) return numbers == other.numbers;
        if (stored == other.stored) return numbers == other.numbers;
        for (std::size_t offset = 0; offset < CellCount(); ++offset)
            if (NumberAt(offset) != other.NumberAt(offset)) return false;
        return true;
    }

    std::size_t StoredBefore(std::size_t offset) const
    {
        return static_cast<std::size_t>(std::popcount(stored & ((std::uint64_t{1} << offset) - 1)));
    }
};

struct ParameterBlock::Values {
    PoolVector<double> numbers;
    PoolVector<std::shared_ptr<Table>> tables;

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
    return offset ? std::optional(table.NumberAt(*offset)) : std::nullopt;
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
        table.SetNumberAt(*table.Offset(entry, cell), value);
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
    for (std::int32_t row = 0; row < std::min(rows, old.rows); ++row) {
        for (std::int32_t column = 0; column < std::min(columns, old.columns); ++column) {
            const std::size_t from = static_cast<std::size_t>(row) * old.columns + column;
            const std::size_t to = static_cast<std::size_t>(row) * columns + column;
            if (entry->IsText())
                resized->texts[to] = old.texts[from];
            else
                resized->SetNumberAt(to, old.NumberAt(from));
        }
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
