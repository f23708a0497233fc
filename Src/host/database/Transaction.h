#pragma once

#include <cstdint>

namespace Elvo {

/// Changes to the project that stand or fall together, inside a command or outside. Transactions nest, and
/// one that is not committed is aborted. An abort deletes whatever joined the project meanwhile.
class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { Abort(); }

    /// Only the first of Commit and Abort has an effect.
    void Commit();
    void Abort();

private:
    std::uint64_t level;
};

}  // namespace Elvo
