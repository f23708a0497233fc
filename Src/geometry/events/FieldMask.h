/*
 * Stores one bit per enumerator, using the enumerator's value as the bit position and `Count` as
 * the size.
 */
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>

namespace Kelvra {

/// A set of the values of an enumeration that ends in `Count`.
template <class Field>
class FieldMaskT {
public:
    FieldMaskT() = default;
    FieldMaskT(std::initializer_list<Field> fields) { Set(fields); }

    // The value must lie below `Count`; bitset throws std::out_of_range for a larger position,
    // here and in `Clear` and `Test`.
    void Set(Field field) { bits.set(static_cast<std::size_t>(field)); }
    void Set(std::initializer_list<Field> fields)
    {
        for (Field field : fields) Set(field);
    }
    void SetAll() { bits.set(); }
    void Clear(Field field) { bits.reset(static_cast<std::size_t>(field)); }
    bool Test(Field field) const { return bits.test(static_cast<std::size_t>(field)); }

    bool operator==(const FieldMaskT&) const = default;

private:
    std::bitset<static_cast<std::size_t>(Field::Count)> bits;
};

}  // namespace Kelvra
