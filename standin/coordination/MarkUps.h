/*
 * Gives access to the stored mark-ups and keeps whether the mark-up tools are closed, hidden or
 * shown.
 */
#pragma once

#include "host/coordination/HostMarkUpServices.h"

#include <string>
#include <vector>

namespace Standin {

// A copy of an entry with its ids resolved; changing its name or style does not change the entry.
struct MarkUp {
    std::string name;
    std::int16_t style = 0;
    /// Those that still exist.
    Ledra::RefList<Elvo::GeneralElem> elements;
};

/// The entries of the open project, oldest first.
std::vector<MarkUp> GetMarkUps();

/// Reached through RunState<MarkUpServices>().
class MarkUpServices final : public HostMarkUpServices {
public:
    // Hidden tools count as open but not as shown.
    enum class Tools { Closed, Hidden, Shown };

    // Unlike ShowMarkUpTools, this prints nothing.
    void SetTools(Tools state) { tools = state; }

    std::int32_t CreateEntries(const VM::Array<ElementPair>& pairs, const VM::UniString& nameFormat,
                               std::int16_t style, UndoableCommand& command) override;
    bool AreMarkUpToolsOpen() const override { return tools != Tools::Closed; }
    bool AreMarkUpToolsShown() const override { return tools == Tools::Shown; }
    void OpenMarkUpTools() override { ShowMarkUpTools(); }
    void ShowMarkUpTools() override;

private:
    Tools tools = Tools::Closed;
};

}  // namespace Standin
