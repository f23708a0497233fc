/*
 * Stores the parameters of an element as a layout of names and types, and values that the layout's
 * slots point into. Copies of a block share both, and each array or text is a counted table that
 * can be shared on its own. Reads go from an index through the layout entry to its slot. Writes
 * first check the index and cell by reading the present value, and then unshare just what they
 * change: the list of values, and the one table concerned. Small number arrays leave out their
 * zeros, and equal texts can share one block of characters.
 */
#include "host/library/Lumo.h"

#include "standin/database/ObjectPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumo {

namespace {

/// Keeps a damaged file or rule from asking for all memory.
constexpr std::int64_t MaxCells = 1 << 24;

// The product is taken in 64 bits, as 100000 by 100000 would overflow 32. An array of 4096 by 4096
// is just within the limit, and one without rows or columns is allowed.
bool IsUsableSize(std::int32_t rows, std::int32_t columns)
{
    return rows >= 0 && columns >= 0 && std::int64_t{rows} * columns <= MaxCells;
}

// With is_transparent here and std::equal_to<> in the map, a name can be looked up as a
// string_view without building a std::string. Both kinds of string hash alike, which the lookup
// depends on.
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

/// The bits that are set, counted in the register: the build targets processors that may lack an instruction
/// for it, and the library's count is a call.
constexpr std::size_t CountBits(std::uint64_t bits)
{
    // Adds up neighbouring counts in fields of 2, 4 and then 8 bits, and the multiplication sums
    // the bytes into the top one. For 0b1011 the first step gives 0b0110, the counts 1 and 2, and
    // the second gives 3.
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<std::size_t>((bits * 0x0101010101010101) >> 56);
}
static_assert(CountBits(0) == 0 && CountBits(0b1011) == 3 && CountBits(~std::uint64_t{0}) == 64);

/// The values and tables of a block lie in the pool as well, without the heap's overhead for each.
template <class T>
using PoolVector = std::vector<T, Ledra::ObjectPool::Allocator<T>>;

/// A text that copies share, in the pool: the tables of many elements hold the same few texts, such as the
/// type of a connection. A text written that was made a moment ago is shared too. An empty text takes no
/// block.
class SharedText {
public:
    SharedText() = default;
    explicit SharedText(std::string_view text)
    {
        if (text.empty()) return;
        // The block keeps its length in 32 bits.
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too long");
        // A reference to the slot for this hash, so that the new block can take the slot over
        // below. The characters are compared as well, since different texts can fall into the same
        // slot.
        Block*& made = RecentOf(text);
        if (made && made->View() == text) {
            block = made;
            ++block->uses;
            return;
        }
        const auto length = static_cast<std::uint32_t>(text.size());
        block = std::construct_at(static_cast<Block*>(Ledra::ObjectPool::Allocate(BytesFor(length))),
                                  Block{.uses = 1, .length = length});
        std::ranges::copy(text, block->Characters());
        made = block;
    }
    SharedText(const SharedText& other) : block(other.block)
    {
        if (block) ++block->uses;
    }
    SharedText(SharedText&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
    // Takes its argument by value and swaps, so assigning a text to itself works and the old block
    // is released with the argument.
    SharedText& operator=(SharedText other) noexcept
    {
        std::swap(block, other.block);
        return *this;
    }
    ~SharedText()
    {
        if (!block || --block->uses > 0) return;
        // The slot does not count as a use, so the last user must clear it, or a later text would
        // find freed memory there. Another text may have taken the slot meanwhile, hence the
        // comparison.
        if (Block*& made = RecentOf(block->View()); made == block) made = nullptr;
        // Worked out before the block is destroyed, because the length lies in it.
        const std::size_t bytes = BytesFor(block->length);
        std::destroy_at(block);
        Ledra::ObjectPool::Free(block, bytes);
    }

    std::string_view View() const { return block ? block->View() : std::string_view(); }
    // Compares characters, not blocks: equal texts lie in separate blocks when the slot was taken
    // by another text between them.
    bool operator==(const SharedText& other) const { return View() == other.View(); }

private:
    /// Followed by the characters.
    struct Block {
        std::uint32_t uses = 0;
        std::uint32_t length = 0;

        // The characters start right behind the header and have no terminating zero, so the length
        // is always needed.
        char* Characters() { return reinterpret_cast<char*>(this + 1); }
        std::string_view View() { return {Characters(), length}; }
    };

    /// The texts made last, one for each hash modulo their count. Plain data, which a block leaves as it
    /// goes.
    static constexpr std::size_t RecentCount = 64;
    // One array for the whole program, without a lock; like the plain use counts, it relies on
    // texts being made and released by one thread at a time.
    static inline constinit std::array<Block*, RecentCount> recent{};

    static Block*& RecentOf(std::string_view text)
    {
        return recent[std::hash<std::string_view>{}(text) % RecentCount];
    }

    static std::size_t BytesFor(std::uint32_t length) { return sizeof(Block) + length; }

    Block* block = nullptr;
};

// Makes the data this handle's own before an edit: missing data is created empty, and shared data
// is copied. References taken into the data before the call may belong to the old copy, so take
// them again afterwards.
template <class T>
T& Unshared(std::shared_ptr<T>& data)
{
    if (!data) data = MakePooled<T>();
    if (data.use_count() > 1) data = MakePooled<T>(*data);
    return *data;
}

// The same pointer settles it without reading the content, which is quick for copies that were not
// edited. Missing data equals only missing data.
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
        // A text has a table even when it is no array; that table has 0 rows and 0 columns but
        // holds one cell.
        bool HasTable() const { return isArray || IsText(); }
        // Compares the slots too, so equal blocks need their slots numbered the same way.
        bool operator==(const Entry&) const = default;
    };

    std::vector<Entry> entries;
    // The position in `entries` for each name; Insert must keep the two in step.
    std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>> indices;

    // Gives null for an index out of range, including the -1 of an unknown name. The pointer is
    // good only until the layout is edited or replaced.
    static const Entry* Find(const std::shared_ptr<Layout>& layout, std::int32_t index)
    {
        return layout && index >= 0 && index < std::ssize(layout->entries) ? &layout->entries[index]
                                                                           : nullptr;
    }

    // The index map follows from the entries, so it needs no comparison.
    bool operator==(const Layout& other) const { return entries == other.entries; }
};

/// An array, row by row, or a single text, in one block of the pool together with its cells. Copies of a
/// parameter block share their tables, and a handle counts the blocks that hold each.
///
/// Most cells of a port's rows are 0. So a small array of numbers, of at most 64 cells, keeps only its other
/// cells, in cell order, and marks in `stored` which cells they are. A larger array keeps every cell.
struct ParameterBlock::Table {
    class Ref;

    std::uint64_t stored = 0;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    std::uint32_t uses = 0;
    /// The cells held, and room for that many.
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
    bool isText = false;

    // As many cells as `stored` has bits.
    static constexpr std::size_t MostSparseCells = 64;

    static Ref Blank(const Layout::Entry& entry, std::int32_t rows, std::int32_t columns);
    /// A copy with no room to spare, or with room for one cell more.
    static Ref Copy(const Table& table, std::uint32_t capacity);

    std::size_t CellCount() const { return static_cast<std::size_t>(rows) * columns; }
    // Follows from the kind and the dimensions, which stay as they are for the life of a table; a
    // resize makes a new one.
    bool IsSparse() const { return !isText && CellCount() <= MostSparseCells; }

    // Turns a cell counted from 1 into an offset counted from 0: with 3 columns, row 2 and column
    // 3 give 1 * 3 + 2 = 5. A plain parameter has only the empty cell, at offset 0.
    std::optional<std::size_t> Offset(const Layout::Entry& entry, Cell cell) const
    {
        if (!entry.isArray) return cell == Cell{} ? std::optional<std::size_t>(0) : std::nullopt;
        if (cell.row < 1 || cell.row > rows || cell.column < 1 || cell.column > columns) return std::nullopt;
        return static_cast<std::size_t>(cell.row - 1) * columns + (cell.column - 1);
    }

    // Covers only the cells held, so in a sparse table a position here is not the cell's offset.
    std::span<double> Numbers() { return {std::launder(reinterpret_cast<double*>(this + 1)), size}; }
    std::span<const double> Numbers() const
    {
        return {std::launder(reinterpret_cast<const double*>(this + 1)), size};
    }
    std::span<SharedText> Texts() { return {std::launder(reinterpret_cast<SharedText*>(this + 1)), size}; }
    std::span<const SharedText> Texts() const
    {
        return {std::launder(reinterpret_cast<const SharedText*>(this + 1)), size};
    }

    double NumberAt(std::size_t offset) const
    {
        if (!IsSparse()) return Numbers()[offset];
        // The marked cells below this one tell its position. With `stored` at 0b100101, offset 5
        // has two marks below it and reads the third number, while offset 1 is unmarked and reads
        // as 0.
        return stored & Bit(offset) ? Numbers()[StoredBefore(offset)] : 0.0;
    }

    /// The table is held by this handle alone.
    static void SetNumberAt(Ref& table, std::size_t offset, double value);

    bool operator==(const Table& other) const
    {
        if (rows != other.rows || columns != other.columns || isText != other.isText) return false;
        if (isText) return std::ranges::equal(Texts(), other.Texts());
        if (!IsSparse() || stored == other.stored) return std::ranges::equal(Numbers(), other.Numbers());
        // Different marks can still mean equal values: a negative zero is held and a plain zero is
        // not, yet the two compare equal. So the cells are compared one by one.
        for (std::size_t offset = 0; offset < CellCount(); ++offset)
            if (NumberAt(offset) != other.NumberAt(offset)) return false;
        return true;
    }

    // The offset must be below 64, which holds for the cells of a sparse table.
    static std::uint64_t Bit(std::size_t offset) { return std::uint64_t{1} << offset; }
    std::size_t StoredBefore(std::size_t offset) const { return CountBits(stored & (Bit(offset) - 1)); }

    static std::size_t BytesFor(bool isText, std::uint32_t capacity)
    {
        // Lets the cells follow the header directly, with no padding in between.
        static_assert(alignof(SharedText) <= alignof(Table) && alignof(double) <= alignof(Table));
        return sizeof(Table) + capacity * (isText ? sizeof(SharedText) : sizeof(double));
    }

    /// Its cells are to be filled in, up to `size`.
    static Table* Allocate(bool isText, std::int32_t rows, std::int32_t columns, std::uint32_t capacity)
    {
        // The size starts at 0 and grows as cells are constructed, so Release destroys only texts
        // that exist.
        void* block = Ledra::ObjectPool::Allocate(BytesFor(isText, capacity));
        return std::construct_at(
            static_cast<Table*>(block),
            Table{.rows = rows, .columns = columns, .capacity = capacity, .isText = isText});
    }

    static void Release(Table* table) noexcept
    {
        if (table->isText) std::ranges::destroy(table->Texts());
        // Uses the capacity, not the size, to match what was allocated, and reads it before the
        // header is destroyed.
        const std::size_t bytes = BytesFor(table->isText, table->capacity);
        std::destroy_at(table);
        Ledra::ObjectPool::Free(table, bytes);
    }
};

/// Holds a table and counts it; the last handle frees it.
class ParameterBlock::Table::Ref {
public:
    Ref() = default;
    // A new table starts with 0 uses, so its first handle brings the count to 1.
    explicit Ref(Table* table) : table(table) { ++table->uses; }
    Ref(const Ref& other) : table(other.table)
    {
        if (table) ++table->uses;
    }
    Ref(Ref&& other) noexcept : table(std::exchange(other.table, nullptr)) {}
    Ref& operator=(Ref other) noexcept
    {
        std::swap(table, other.table);
        return *this;
    }
    ~Ref()
    {
        if (table && --table->uses == 0) Release(table);
    }

    Table& operator*() const { return *table; }
    Table* operator->() const { return table; }

    /// Copies a table that others hold too.
    Table& Unshared()
    {
        // The other holders keep the old table; the copy has no spare room.
        if (table->uses > 1) *this = Copy(*table, table->size);
        return *table;
    }

    // Both handles must hold a table, unless they are both empty.
    bool HasSameContent(const Ref& other) const { return table == other.table || *table == *other.table; }

private:
    Table* table = nullptr;
};

ParameterBlock::Table::Ref ParameterBlock::Table::Blank(const Layout::Entry& entry, std::int32_t rows,
                                                        std::int32_t columns)
{
    const std::size_t cells = entry.isArray ? static_cast<std::size_t>(rows) * columns : 1;
    // An 8 by 8 array of numbers, with 64 cells, starts with no cells held, as 0 is implied. One
    // of 10 by 10 holds its 100 zeros from the start.
    const bool isSparse = !entry.IsText() && cells <= MostSparseCells;
    const auto held = static_cast<std::uint32_t>(isSparse ? 0 : cells);
    Table* table = Allocate(entry.IsText(), rows, columns, held);
    if (entry.IsText())
        for (std::uint32_t cell = 0; cell < held; ++cell, ++table->size)
            std::construct_at(&table->Texts().data()[cell]);
    else
        for (std::uint32_t cell = 0; cell < held; ++cell, ++table->size)
            std::construct_at(&table->Numbers().data()[cell], 0.0);
    return Ref(table);
}

// The capacity must be at least the source's size. The cells keep their order, so the marks are
// valid for the copy unchanged.
ParameterBlock::Table::Ref ParameterBlock::Table::Copy(const Table& source, std::uint32_t capacity)
{
    Table* table = Allocate(source.isText, source.rows, source.columns, capacity);
    table->stored = source.stored;
    Ref held(table);
    if (source.isText)
        for (const SharedText& text : source.Texts())
            std::construct_at(&table->Texts().data()[table->size++], text);
    else
        for (const double number : source.Numbers())
            std::construct_at(&table->Numbers().data()[table->size++], number);
    return held;
}

void ParameterBlock::Table::SetNumberAt(Ref& table, std::size_t offset, double value)
{
    if (!table->IsSparse()) {
        table->Numbers()[offset] = value;
        return;
    }
    // Where the cell is among those held, or where it has to go in. Suppose `stored` is 0b101 and
    // the numbers are 7 and 9. Writing 4 to offset 1 gives place 1, the numbers 7, 4, 9 and the
    // marks 0b111.
    const std::size_t place = table->StoredBefore(offset);
    // A negative zero is kept, so that it reads back as written.
    const bool isPlainZero = value == 0.0 && !std::signbit(value);
    if (table->stored & Bit(offset)) {
        const std::span<double> numbers = table->Numbers();
        if (isPlainZero) {
            // Closes the gap of a cell that becomes zero. The freed room stays in the capacity for
            // a later cell.
            std::shift_left(numbers.begin() + static_cast<std::ptrdiff_t>(place), numbers.end(), 1);
            --table->size;
            table->stored &= ~Bit(offset);
        } else {
            numbers[place] = value;
        }
    } else if (!isPlainZero) {
        // One cell more at a time: a table is filled once and then mostly read.
        if (table->size == table->capacity) table = Copy(*table, table->size + 1);
        // Raised before the span is taken, so that the span includes the new last cell that the
        // others shift into.
        ++table->size;
        const std::span<double> numbers = table->Numbers();
        std::shift_right(numbers.begin() + static_cast<std::ptrdiff_t>(place), numbers.end(), 1);
        numbers[place] = value;
        table->stored |= Bit(offset);
    }
}

// Plain numbers lie in one list, arrays and texts in the other; an entry's slot counts within its
// own list.
struct ParameterBlock::Values {
    PoolVector<double> numbers;
    PoolVector<Table::Ref> tables;

    bool operator==(const Values& other) const
    {
        return numbers == other.numbers &&
               std::ranges::equal(tables, other.tables, &Table::Ref::HasSameContent);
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

// The view points into the layout, so it must not outlive an edit of the names.
std::string_view ParameterBlock::NameAt(std::int32_t index) const
{
    const auto* entry = Layout::Find(layout, index);
    return entry ? std::string_view(entry->name) : std::string_view();
}

std::optional<VarInfo> ParameterBlock::InfoAt(std::int32_t index) const
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry) return std::nullopt;
    // A plain text is reported without dimensions, although it has a table.
    if (!entry->isArray) return VarInfo{entry->type};
    const Table& table = *values->tables[entry->slot];
    return VarInfo{entry->type, true, table.rows, table.columns};
}

std::uint8_t ParameterBlock::FlagsAt(std::int32_t index) const
{
    const auto* entry = Layout::Find(layout, index);
    return entry ? entry->flags : 0;
}

// Empty for a bad index, a text or a cell that does not exist, which SetNumberAt uses as its
// check.
std::optional<double> ParameterBlock::NumberAt(std::int32_t index, Cell cell) const
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry || entry->IsText()) return std::nullopt;
    if (!entry->isArray) return cell == Cell{} ? std::optional(values->numbers[entry->slot]) : std::nullopt;
    const Table& table = *values->tables[entry->slot];
    const auto offset = table.Offset(*entry, cell);
    return offset ? std::optional(table.NumberAt(*offset)) : std::nullopt;
}

// The view points at the stored characters and is good only while that text is held.
std::optional<std::string_view> ParameterBlock::TextAt(std::int32_t index, Cell cell) const
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry || !entry->IsText()) return std::nullopt;
    const Table& table = *values->tables[entry->slot];
    const auto offset = table.Offset(*entry, cell);
    return offset ? std::optional(table.Texts()[*offset].View()) : std::nullopt;
}

ErrorCode ParameterBlock::SetNumberAt(std::int32_t index, Cell cell, double value)
{
    const auto present = NumberAt(index, cell);
    if (!present) return ErrBadData;
    // Returning before the edit keeps the tables shared when nothing changes.
    if (*present == value) return NoError;

    const auto& entry = layout->entries[index];
    if (entry.isArray) {
        // The handle itself is needed, not just the table, because storing one more cell can
        // replace the table with a larger copy.
        Table::Ref& table = EditValues().tables[entry.slot];
        table.Unshared();
        Table::SetNumberAt(table, *table->Offset(entry, cell), value);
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
    // The offset exists, as the read above found the cell. The new text is built before the
    // assignment drops the old one.
    table.Texts()[*table.Offset(entry, cell)] = SharedText(value);
    return NoError;
}

ErrorCode ParameterBlock::SetFlagsAt(std::int32_t index, std::uint8_t flags)
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry) return ErrBadData;
    // Goes by index again, since unsharing may replace the layout that `entry` points into. The
    // values stay shared.
    if (entry->flags != flags) Unshared(layout).entries[index].flags = flags;
    return NoError;
}

ErrorCode ParameterBlock::ResizeAt(std::int32_t index, std::int32_t rows, std::int32_t columns)
{
    const auto* entry = Layout::Find(layout, index);
    if (!entry || !entry->isArray || !IsUsableSize(rows, columns)) return ErrBadData;
    const Table& old = *values->tables[entry->slot];
    if (old.rows == rows && old.columns == columns) return NoError;

    // Built beside the old table, which is still read in the loop and may belong to other blocks
    // as well.
    Table::Ref resized = Table::Blank(*entry, rows, columns);
    for (std::int32_t row = 0; row < std::min(rows, old.rows); ++row) {
        for (std::int32_t column = 0; column < std::min(columns, old.columns); ++column) {
            // The offset of a cell changes with the number of columns: going from 2 to 3 columns,
            // the first cell of the second row moves from offset 2 to 3.
            const std::size_t from = static_cast<std::size_t>(row) * old.columns + column;
            const std::size_t to = static_cast<std::size_t>(row) * columns + column;
            if (entry->IsText())
                resized->Texts()[to] = old.Texts()[from];
            else
                Table::SetNumberAt(resized, to, old.NumberAt(from));
        }
    }
    // Comes last, as `old` may be freed by it.
    EditValues().tables[entry->slot] = std::move(resized);
    return NoError;
}

ErrorCode ParameterBlock::Insert(std::int32_t index, std::string_view name, const VarInfo& info)
{
    // An index equal to the count appends. Names are unique within a block, because the map holds
    // one position for each.
    if (index < 0 || index > Count() || name.empty() || Has(name)) return ErrBadData;
    if (info.isArray && !IsUsableSize(info.rows, info.columns)) return ErrBadData;

    Layout& names = Unshared(layout);
    Values& data = EditValues();
    Layout::Entry entry{std::string(name), info.type, info.isArray};

    // Slots stay in parameter order, so that equal blocks have equal layouts however they were built.
    entry.slot = static_cast<std::int32_t>(entry.HasTable() ? data.tables.size() : data.numbers.size());
    // The slot starts behind the last of its kind and goes down by one for each later entry of
    // that kind, which moves up. With numbers in slots 0 and 1, inserting a number between them
    // starts at 2, moves the second to 2 and ends at 1.
    for (std::int32_t i = index; i < std::ssize(names.entries); ++i) {
        Layout::Entry& later = names.entries[i];
        ++names.indices[later.name];
        if (later.HasTable() != entry.HasTable()) continue;
        ++later.slot;
        --entry.slot;
    }
    // The value goes in at the slot just found, so the list shifts exactly as the later slots did.
    if (entry.HasTable()) {
        Table::Ref blank =
            info.isArray ? Table::Blank(entry, info.rows, info.columns) : Table::Blank(entry, 0, 0);
        data.tables.insert(data.tables.begin() + entry.slot, std::move(blank));
    } else {
        data.numbers.insert(data.numbers.begin() + entry.slot, 0.0);
    }
    // Must come before the entry is moved into the list, as the name is read from it here.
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

// Unshares in two steps. Copying the values copies only handles, so the tables are still shared;
// then the one table to be edited is copied, and the others stay shared.
ParameterBlock::Table& ParameterBlock::EditTable(std::int32_t slot)
{
    return EditValues().tables[slot].Unshared();
}

}  // namespace Lumo
