/*
 * Settles which of several trial copies in the model is kept. ChooseRoll lets the user pick among
 * the possible rolls and yields an index; the TakeChosen functions use an index to select a pair
 * of alternatives, keep one of the two and delete the other. Ports and elements share this code
 * through the CopyOf overloads, which give the element behind either kind of reference.
 */
#include "utility/placement/Candidates.h"

#include "objectmodel/MEPObject.h"
#include "utility/input/DirectionSelector.h"

namespace Utility {
namespace {

using ObjectModel::MEPObject;

MEPObjectRef CopyOf(const MEPObjectRef& alternative)
{
    return alternative;
}

MEPObjectRef CopyOf(const PortRef& alternative)
{
    return Topology::Port::GetOwnerOf(alternative);
}

template <class Pair, class Alternative>
ErrorCode TakeAlternative(Pair& pair, const Kelvra::BasicPoint& point, Alternative& chosen,
                          std::optional<InputResult>* answer)
{
    if (!pair.first && !pair.second) return ErrBadData;

    // Decides alone when just one alternative exists. With two, ChooseBranchSide sets it from the
    // point, and on an error both copies stay in the pair.
    bool keepFirst = pair.first.ObjectExists();
    if (pair.first && pair.second) {
        if (const ErrorCode error = CopyOf(pair.first)->ChooseBranchSide(keepFirst, point, answer))
            return error;
    }
    // The chosen reference is taken out of the pair first, so the deletion below reaches only the
    // other copy. The pair ends up empty, and taking from it again gives ErrBadData.
    chosen = std::exchange(keepFirst ? pair.first : pair.second, nullptr);
    DeleteTrialCopies(std::exchange(pair, {}));
    return NoError;
}

}  // namespace

void DeleteTrialCopies(const MepPair& pair)
{
    MEPObject::DeleteElement(pair.first);
    MEPObject::DeleteElement(pair.second);
}

void DeleteTrialCopies(const MepPortPair& pair)
{
    // A port cannot be deleted by itself, so its owner goes.
    DeleteTrialCopies(MepPair{CopyOf(pair.first), CopyOf(pair.second)});
}

RollChoice ChooseRoll(const std::vector<double>& rolls, double extraRoll, const ConstPortRef& axisPort,
                      const Kelvra::BasicPoint& origin, bool shift)
{
    RollChoice choice;
    if (rolls.empty()) choice.error = ErrBadData;
    // With a single roll there is nothing to pick: no selector runs, and the axis port is not
    // used.
    if (rolls.size() <= 1) return choice;

    DirectionSelector selector({.origin = origin,
                                .axis = axisPort->GetDirection(),
                                .reference = axisPort->GetWidthDirection(),
                                .width = axisPort->GetWidth(),
                                .height = axisPort->GetHeight(),
                                .allowedAngles = rolls,
                                .currentAngle = extraRoll,
                                .shift = shift});
    // The input is set to NoUsablePoint beforehand, so it holds a value even if the selector does
    // not write one.
    choice.error = selector.Pick(choice.index, &choice.input.emplace(InputResult::NoUsablePoint));
    return choice;
}

ErrorCode TakeChosenPortCandidate(ObjectModel::PortCandidates& candidates, std::size_t index,
                                  const Kelvra::BasicPoint& point, PortRef& chosen)
{
    // No answer is passed on, so the caller learns only the error code.
    return TakeAlternative(candidates.pairs.at(index), point, chosen, nullptr);
}

ErrorCode TakeChosenElementCandidate(ObjectModel::InsertionCandidates& candidates, std::size_t index,
                                     const Kelvra::BasicPoint& point, MEPObjectRef& chosen,
                                     std::optional<InputResult>* answer)
{
    return TakeAlternative(candidates.pairs.at(index), point, chosen, answer);
}

}  // namespace Utility
