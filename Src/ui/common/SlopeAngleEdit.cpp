#include "ui/common/SlopeAngleEdit.h"

#include "routing/CurrentRoutingData.h"

namespace Kelvra {

SlopeAngleEdit::SlopeAngleEdit(Panko::Panel& panel, int number) : TextEdit(panel, number)
{
    Attach(*this);
    RiseDropUnitNotifier::Get().Attach(this);
}

SlopeAngleEdit::~SlopeAngleEdit()
{
    RiseDropUnitNotifier::Get().Detach(this);
}

void SlopeAngleEdit::SetAngle(double angle)
{
    slope.SetAngle(angle);
    SetText(slope.Format());
}

void SlopeAngleEdit::TextEditChanged(Panko::TextEdit&)
{
    slope.Parse(GetText());
    Routing::CurrentRoutingData::Instance().SetSlope(slope.GetAngle());
    SetText(slope.Format());
}

void SlopeAngleEdit::OnUnitChanged()
{
    SetText(slope.Format());
}

}  // namespace Kelvra
