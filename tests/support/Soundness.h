#pragma once

#include "standin/core/Host.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What is wrong with the model as it stands, one line for each flaw. In a sound model
/// - every connection is mutual, and joins two ports of project elements that coincide and face each other;
/// - every MEP element has a MEP object, and as many ports as its parameters say;
/// - every number is finite, and nothing lives outside the project.
std::vector<std::string> FindFlaws();

/// The model as lines of text, so that a failed comparison shows what differs.
std::string DescribeModel();
/// The first line that differs and the element that it belongs to; empty when the models are the same.
std::string FirstDifference(std::string_view expected, std::string_view actual);

/// Saves the project and opens it again, which must give the same model. The undo history is lost.
void ExpectSameAfterSavingAndOpening();

/// Notes the model after each action of a script, to hold undo and redo against it afterwards.
class StepRecorder {
public:
    StepRecorder();
    StepRecorder(const StepRecorder&) = delete;
    StepRecorder& operator=(const StepRecorder&) = delete;
    ~StepRecorder();

    /// Undoes and redoes the steps made so far, without the module or the user's selection noticing.
    void ExpectUndoAndRedoGiveBackEachModel() const;

private:
    static void NoteModel();
    static void ForgetModels();

    static const Standin::StageHooks hooks;

    /// By the number of undo steps that lead to them.
    std::map<std::size_t, std::string> models;
};

}  // namespace Testing
