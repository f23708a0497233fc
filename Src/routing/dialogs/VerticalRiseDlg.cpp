/*
 * Keeps a level control and an elevation field on the same relative value, whichever of them the
 * user changes. Before the dialog runs, the level of an earlier segment is offered to the control,
 * and then the label and the field are filled from it.
 */
#include "routing/dialogs/VerticalRiseDlg.h"

#include "routing/CurrentRoutingData.h"
#include "routing/path/RouteSegments.h"

namespace Routing {

namespace {

constexpr int VerticalRiseLayout = 6003;

}  // namespace

VerticalRiseDlg::VerticalRiseDlg(const RouteSegments* segments)
    : OKCancelDlgBase(VerticalRiseLayout),
      levelControl(levelPopup, levelLabel, CurrentRoutingData::Instance().GetElevation(),
                   CurrentRoutingData::Instance().GetElevationReference()),
      segments(segments)
{
    levelControl.Attach(this);
    elevationEdit.Attach(*this);
}

bool VerticalRiseDlg::Invoke()
{
    OfferPreviousSegment();
    levelControl.UpdateLabel();
    elevationEdit.SetValue(levelControl.GetRelativeValue());
    return OKCancelDlgBase::Invoke();
}

void VerticalRiseDlg::OfferPreviousSegment()
{
    // Without segments, or with vertical ones only, no previous level is offered.
    const Segment* previous = segments ? segments->LastNonVerticalSegment() : nullptr;
    if (!previous) return;

    const int alignment = CurrentRoutingData::Instance().GetAlignment();
    // The level is read at the current alignment, not always on the centre line.
    levelControl.SetPreviousSegmentLevel(previous->GetClickedFrame().GetEnd(alignment).z);
}

void VerticalRiseDlg::OnLevelControlChanged(const Utility::LevelControl& source)
{
    elevationEdit.SetValue(source.GetRelativeValue());
}

void VerticalRiseDlg::OnElevationChanged(const Panko::RealEdit& source)
{
    levelControl.SetRelativeValue(source.GetValue());
}

}  // namespace Routing
