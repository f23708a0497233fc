#pragma once

#include "geometry/BasicPoint.h"
#include "host/core/Errors.h"
#include "host/services/InputService.h"
#include "objectmodel/PlacementCandidates.h"
#include "utility/References.h"
#include "utility/ports/MepPortPair.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Utility {

/// A trial copy and its reversed alternative; either may be missing.
struct MepPair {
    MEPObjectRef first;
    MEPObjectRef second;
};

void DeleteTrialCopies(const MepPair& pair);
void DeleteTrialCopies(const MepPortPair& pair);

/// Candidates that own their trial copies: whatever has not been taken is deleted with them.
template <class Pair>
class OwnedCandidates : public ObjectModel::PlacementCandidates<Pair> {
public:
    explicit OwnedCandidates(ObjectModel::PlacementCandidates<Pair> candidates)
        : ObjectModel::PlacementCandidates<Pair>(std::move(candidates))
    {
    }
    OwnedCandidates(const OwnedCandidates&) = delete;
    OwnedCandidates& operator=(const OwnedCandidates&) = delete;
    ~OwnedCandidates()
    {
        for (const Pair& pair : this->pairs) DeleteTrialCopies(pair);
    }
};

struct RollChoice {
    ErrorCode error = NoError;  // `ErrBadData` without a roll to choose, `ErrStopWalk` when the user gave up
    std::size_t index = 0;
    std::optional<InputResult> input;  // none when the user was not asked
};

/// Asks the user when there are several rolls about the port's axis.
RollChoice ChooseRoll(const std::vector<double>& rolls, double extraRoll, const ConstPortRef& axisPort,
                      const Kelvra::BasicPoint& origin, bool shift);

/// Takes one copy out of a pair, deletes the other and leaves the pair empty. Between two alternatives the
/// element chooses, which may ask the user on which side of `point` the branch lies; `answer`, when given,
/// learns how that question ended.
ErrorCode TakeChosenPortCandidate(ObjectModel::PortCandidates& candidates, std::size_t index,
                                  const Kelvra::BasicPoint& point, PortRef& chosen);
ErrorCode TakeChosenElementCandidate(ObjectModel::InsertionCandidates& candidates, std::size_t index,
                                     const Kelvra::BasicPoint& point, MEPObjectRef& chosen,
                                     std::optional<InputResult>* answer = nullptr);

}  // namespace Utility
