/*
 * Runs a full repair over the model database, framed by two report lines and, on request, by an
 * undo scope and a closing alert. The undo scope is committed only if the repair succeeds, and is
 * closed before the user sees the outcome.
 */
#include "addon/reactions/ObjectConversion.h"

#include "addon/reactions/ConsistencyMaker.h"
#include "addon/reactions/ConsistencyText.h"
#include "geometry/services/HostEnvironment.h"
#include "geometry/services/IndexedStrings.h"
#include "host/HostApi.h"
#include "ui/common/AlertBuilder.h"
#include "utility/UndoScope.h"

#include <optional>

namespace AddOn {

using namespace Utility;

namespace {

ErrorCode RepairProject()
{
    // The statistics are reported whether or not the run succeeded.
    ConsistencyMaker maker(ConsistencyMaker::Mode::FullRepair);
    const ErrorCode result = maker.Run();
    HostApi::WriteReport(maker.GetStatistics());
    return result;
}

void ShowOutcome(ErrorCode result)
{
    UI::AlertBuilder alert(UI::AlertButtons::OK);
    if (result == NoError) {
        alert.LoadMessage(ConsistencyTextList, ConsistencyText::ConversionSucceeded);
        alert.SetTitle(UI::AlertTitle::Information).ShowInformation();
    } else {
        alert.LoadMessage(ConsistencyTextList, ConsistencyText::ConversionFailed);
        alert.SetTitle(UI::AlertTitle::Warning).ShowWarning();
    }
}

}  // namespace

ErrorCode ConvertObjectsToMEPElements(ConversionOptions options)
{
    const Elvo::ElementDatabase* database = Kelvra::GetCurrentDatabase();
    // Refused before anything is reported or opened, unless the model database is the current one.
    if (!database || database != Kelvra::GetModelDatabase()) return ErrBadData;

    HostApi::WriteReport(LoadIndexedString(ConsistencyTextList, ConsistencyText::ConversionBegins));
    std::optional<UndoScope> undo;
    // Without this option no scope is opened here, and undo stays empty.
    if (options.withUndoScope) undo.emplace(UndoName::ConvertObjectsToMEPElements);
    const ErrorCode result = RepairProject();
    if (undo && result == NoError) undo->Commit();
    // Ends the scope now, committed or not, so that it does not stay open while the alert waits
    // for the user.
    undo.reset();
    HostApi::WriteReport(LoadIndexedString(ConsistencyTextList, ConsistencyText::ConversionEnds));

    if (options.withUndoScope && !options.silent) ShowOutcome(result);
    return result;
}

}  // namespace AddOn
