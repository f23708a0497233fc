/*
 * Asks for the shape and size of a cross-section. Values pass from the remembered settings to
 * `settings`, from there to the items in UpdateItems, and back through ReadItems; only a confirmed
 * dialog writes them to the remembered settings. A change of shape makes the round trip at once,
 * because the shape decides which fields are enabled.
 */
#include "ui/preferences/PortResizeDlg.h"

#include "addon/SolvanePreferences.h"
#include "ui/common/SectionImage.h"

namespace UI {
namespace {

constexpr int Layout = 5001;

using Topology::Shape;

PortResizeSettings& RememberedSettings()
{
    return AddOn::SolvanePreferences::Instance().GetPortResizeSettings();
}

}  // namespace

PortResizeDlg::PortResizeDlg(Topology::Domain domain) : OKCancelDlgBase(Layout), domain(domain)
{
    for (Panko::RadioItem* radio : {&rectangularRadio, &circularRadio, &ovalRadio}) radio->Attach(*this);
    widthSizes.Attach(*this);
    heightSizes.Attach(*this);
}

bool PortResizeDlg::Invoke()
{
    settings = RememberedSettings();
    UpdateItems();
    widthSizes.FillSizes(domain);
    heightSizes.FillSizes(domain);
    if (!OKCancelDlgBase::Invoke()) return false;

    ReadItems();
    RememberedSettings() = settings;
    return true;
}

void PortResizeDlg::UpdateShapeAvailability()
{
    using enum Topology::Domain;
    // A pipe or cable carrier has one shape here, which overrides the remembered one: after an
    // oval duct, a pipe starts as a circle. For a duct the remembered shape stands.
    switch (domain) {
    case Duct:
        for (Panko::RadioItem* radio : {&rectangularRadio, &circularRadio, &ovalRadio}) radio->Enable();
        break;
    case Pipe:
        settings.shape = Shape::Circle;
        rectangularRadio.Disable();
        circularRadio.Enable();
        ovalRadio.Disable();
        break;
    case CableCarrier:
        settings.shape = Shape::Rectangle;
        rectangularRadio.Enable();
        circularRadio.Disable();
        ovalRadio.Disable();
        break;
    default: break;
    }

    switch (settings.shape) {
    case Shape::Rectangle:
    case Shape::Oval: widthEnabled = heightEnabled = true; break;
    case Shape::Circle:
        widthEnabled = true;
        heightEnabled = false;
        break;
    }
}

void PortResizeDlg::UpdateItems()
{
    // Must come first, since it may change the shape shown below and sets the two enabled flags.
    UpdateShapeAvailability();
    switch (settings.shape) {
    case Shape::Rectangle: rectangularRadio.Select(); break;
    case Shape::Circle: circularRadio.Select(); break;
    case Shape::Oval: ovalRadio.Select(); break;
    }
    shapePicture.SetImageId(SectionImage(settings.shape));
    widthEdit.SetValue(settings.width);
    widthEdit.Enable(widthEnabled);
    widthSizes.Enable(widthEnabled);
    heightEdit.SetValue(settings.height);
    heightEdit.Enable(heightEnabled);
    heightSizes.Enable(heightEnabled);
}

void PortResizeDlg::ReadItems()
{
    if (rectangularRadio.IsSelected())
        settings.shape = Shape::Rectangle;
    else if (circularRadio.IsSelected())
        settings.shape = Shape::Circle;
    else if (ovalRadio.IsSelected())
        settings.shape = Shape::Oval;
    settings.width = widthEdit.GetValue();
    // A round section is as high as it is wide.
    settings.height = settings.shape == Shape::Circle ? settings.width : heightEdit.GetValue();
}

void PortResizeDlg::RadioItemChanged(Panko::RadioItem&)
{
    // Reading comes first, or UpdateItems would put the old values over a size just typed. Going
    // from a rectangle of 0.8 by 0.5 to a circle gives 0.8 by 0.8, and going back keeps that
    // height.
    ReadItems();
    UpdateItems();
}

void PortResizeDlg::UserControlChanged(Panko::UserControl& source)
{
    // Only the edit field changes here; `settings` takes the size at the next ReadItems.
    if (&source == &widthSizes) widthEdit.SetValue(widthSizes.GetSelectedSize());
    if (&source == &heightSizes) heightEdit.SetValue(heightSizes.GetSelectedSize());
}

}  // namespace UI
