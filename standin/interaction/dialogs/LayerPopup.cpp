#include "host/dialogs/UserControls.h"
#include "standin/elements/AttributeSet.h"

void Widra::Widra257::SetUpAsLayerPopup()
{
    DeleteAllItems();
    for (const auto& layer : Standin::AttributeSet::Current().GetAll(BexelAttr::idLayer))
        AppendItem(layer->GetName(), layer->GetIndex());
    SetValue(GetValue());
}
