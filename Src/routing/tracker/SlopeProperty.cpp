/*
 * Stores each slope in its parsed form and passes its formatted text to TProperty, so input that
 * formats alike counts as no change.
 */
#include "routing/tracker/SlopeProperty.h"

#include "routing/tracker/TrackerBridge.h"

namespace Routing {

SlopeProperty::SlopeProperty(TrackerBridge& owner) : TProperty(owner) {}

void SlopeProperty::SetValue(const std::string& text, Trakka::ChangeKind kind)
{
    slope.Parse(text);
    TProperty::SetValue(slope.Format(), kind);
}

void SlopeProperty::SetSlope(double angle)
{
    slope.SetAngle(angle);
    Show(slope.Format());
}

}  // namespace Routing
