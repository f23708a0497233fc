#pragma once

#include "host/core/ClassInfo.h"
#include "host/database/Ref.h"

#include <memory>

namespace Standin {

/// Notes which objects of a class have joined the open project, changed in it or left it, by whatever means,
/// so that an index can catch up when it is next asked. At first it holds every such object.
class ChangeLog {
public:
    explicit ChangeLog(const VM::ClassInfo& ofClass);

    void Note(const Ledra::Ref<Ledra::Object>& object);

    /// Each object once, in the order of first touch. The log is empty afterwards.
    Ledra::RefList<Ledra::Object> Take();

private:
    struct Notes;
    std::shared_ptr<Notes> notes;
};

bool IsInProject(const Ledra::CommonRefUntyped& object);

}  // namespace Standin
