#include "ui/common/SizePopup.h"

#include "host/dialogs/NumberFormat.h"
#include "ui/preferences/MEPPreferences.h"

namespace UI {

namespace {

std::vector<double> GetPredefinedSizes(Topology::Domain domain)
{
    const MEPPreferences& preferences = MEPPreferences::Instance();
    if (domain == Topology::Domain::Duct) return preferences.ductSizes;
    if (domain == Topology::Domain::CableCarrier) return preferences.cableCarrierSizes;

    std::vector<double> sizes;
    if (domain == Topology::Domain::Pipe)
        for (const MEPSizeType& entry : preferences.pipeSizes) sizes.push_back(entry.size);
    return sizes;
}

}  // namespace

void SizePopup::FillSizes(Topology::Domain domain)
{
    DeleteAllItems();
    for (const double size : GetPredefinedSizes(domain))
        AppendItem(PankoDoubleToString(size, Panko::NumberFormat::Length));
}

double SizePopup::GetSelectedSize() const
{
    return PankoStringToDouble(GetItemText(GetSelectedItem()), Panko::NumberFormat::Length);
}

}  // namespace UI
