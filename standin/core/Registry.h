#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Standin {

/// Lets a source file add rows to a program-wide table by defining a constant, so that no file lists them
/// all.
template <class Row>
class Registered {
public:
    Registered(std::initializer_list<Row> rows) { Rows().insert(Rows().end(), rows); }

    static const std::vector<Row>& All() { return Rows(); }

    /// Rows of equal `order` keep the order of linking.
    static std::vector<Row> InOrder()
    {
        std::vector<Row> rows = Rows();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.order < b.order; });
        return rows;
    }

private:
    static std::vector<Row>& Rows()
    {
        static std::vector<Row> rows;
        return rows;
    }
};

}  // namespace Standin
