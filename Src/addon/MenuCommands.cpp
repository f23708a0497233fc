/*
 * Holds the table of the add-on's menu commands and the small functions behind some of them.
 * GetOfferedMenuCommands filters the table by each row's condition at the moment of the call,
 * while MenuCommandHandler looks up the chosen string list in the whole table and runs its
 * function. The lookup stops at the first match, so a new row needs a list number that no other
 * row has.
 */
#include "addon/MenuCommands.h"

#include "addon/TestLibraryLoader.h"
#include "addon/reactions/ObjectConversion.h"
#include "coordination/CollisionDetector.h"
#include "geometry/services/RegistryFlags.h"
#include "host/HostApi.h"
#include "host/services/HostServices.h"
#include "objectmodel/MEPObject.h"
#include "routing/palette/RoutingPalette.h"
#include "topology/Port.h"
#include "ui/ExportDefaults.h"
#include "ui/ModifyElementsCommand.h"
#include "ui/common/AlertBuilder.h"
#include "ui/preferences/OptionsDlg.h"
#include "ui/resize/ResizeCommand.h"
#include "utility/elements/ReadingAhead.h"
#include "utility/input/PortSelector.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace AddOn {
namespace {

void EditPreferences()
{
    UI::OptionsDlg dialog;
    // A dialog whose Invoke answers false is not asked about conversion, so nothing is converted.
    if (dialog.Invoke() && dialog.ShouldConvertObjects())
        ConvertObjectsToMEPElements({.withUndoScope = true, .silent = false});
}

void SelectConnectedElements()
{
    Utility::PortSelector selector;
    const Topology::ConstPortRef port =
        selector.PickPort(UI::PickerPrompt::SelectConnected, /*highlightNetwork=*/true);
    // Leaves before the selection is cleared, so giving up the pick keeps what was selected.
    if (!port) return;

    HostServices& host = HostApi::Services();
    host.ClearSelection();
    host.BeginSelectionChange();
    auto elements = selector.TakeConnectedElements(port);
    Utility::ForEachReadingAhead(elements, [&](auto& element) {
        if (element) host.AddToSelection(element);
        element = nullptr;  // let go while its record is at hand, not in a pass of its own
    });
    host.EndSelectionChange();
}

void EditSelectedElements()
{
    // The command has done its work once this object has been built and destroyed; there is
    // nothing further to call.
    const UI::ModifyElementsCommand command;
}

bool IsExportOffered()
{
    return Kelvra::GetBoolPreference(Kelvra::Flags::ExportDefaults);
}

void RunTestsAndTell()
{
    const bool passed = RunUnitTests();
    UI::AlertBuilder(UI::AlertButtons::OK)
        .SetTitle(UI::AlertTitle::Information)
        .SetMessageText(std::string("MEP Unit tests ") + (passed ? "succeded!" : "failed!"))
        .Show(passed ? Panko::AlertKind::Information : Panko::AlertKind::Error);
}

constexpr std::array MenuCommands{
    MenuCommand{32500, 32600, &Routing::RoutingPalette::Toggle},
    MenuCommand{32501, 32601, &EditPreferences},
    MenuCommand{32502, 32602, &SelectConnectedElements},
    MenuCommand{32503, 32603, &Editing::RunResizeMEPElements},
    MenuCommand{32504, 32604, &Coordination::DetectCollisions},
    MenuCommand{32505, 32605, &EditSelectedElements},
    MenuCommand{32506, 32606, &UI::RunExportDefaults, &IsExportOffered},
    MenuCommand{32507, 32607, &RunTestsAndTell, &TestLibraryLoader::IsAvailable},
};

}  // namespace

std::vector<MenuCommand> GetOfferedMenuCommands()
{
    std::vector<MenuCommand> offered;
    // The test row's condition tries to load the test library, so that row is offered where the
    // library can be opened.
    std::ranges::copy_if(MenuCommands, std::back_inserter(offered),
                         [](const MenuCommand& menu) { return !menu.isOffered || menu.isOffered(); });
    return offered;
}

ErrorCode MenuCommandHandler(std::int16_t listId)
{
    const auto menu = std::ranges::find(MenuCommands, listId, &MenuCommand::listId);
    // The condition is not asked again here, and an unknown number runs nothing: 32501 opens the
    // preferences, 32508 matches no row.
    if (menu != MenuCommands.end()) menu->run();
    return NoError;
}

}  // namespace AddOn
