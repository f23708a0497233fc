#pragma once

#include "host/core/Containers.h"
#include "host/database/Ref.h"
#include "host/services/HostTypes.h"

#include <cstdint>
#include <utility>

class UndoableCommand;

/// The host's mark-up entries, which point a user to elements, and the palette that lists them.
class HostMarkUpServices {
public:
    using ElementPair = std::pair<Ledra::Ref<Elvo::GeneralElem>, Ledra::Ref<Elvo::GeneralElem>>;

    virtual ~HostMarkUpServices() = default;

    /// Makes one entry a pair, with a running number for the "%ld" of the name, and completes the command.
    /// Answers the number of entries made.
    virtual std::int32_t CreateEntries(const VM::Array<ElementPair>& pairs, const VM::UniString& nameFormat,
                                       std::int16_t style, UndoableCommand& command) = 0;

    virtual bool AreMarkUpToolsOpen() const = 0;
    virtual bool AreMarkUpToolsShown() const = 0;
    virtual void OpenMarkUpTools() = 0;
    virtual void ShowMarkUpTools() = 0;
};
