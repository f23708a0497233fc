#pragma once

#include "ui/preferences/SizesDlg.h"

namespace UI {

/// The table of pipe sizes, which also has a column of descriptions and can be resized.
class PipeSizesDlg : public SizesDlg, private Panko::TextEditObserver, private Panko::PanelObserver {
public:
    PipeSizesDlg();

private:
    void AskForNewSize() override;
    void ShowEntry(int row, const MEPSizeType& entry) override;
    void ShowEditors(const MEPSizeType& entry) override;

    void TextEditChanged(Panko::TextEdit& source) override;
    void ListBoxHeaderItemResized(Panko::SingleSelListBox& source, int column) override;
    void PanelOpened(Panko::Panel& source) override;
    void PanelResized(Panko::Panel& source, int dh, int dv) override;
    void PanelResizeExited(Panko::Panel& source, int dh, int dv) override;

    int GetFittingSizeColumnWidth() const;
    void LayOutColumns();

    Panko::TextEdit descriptionEditor{dialog, 4};
    Panko::Item separator{dialog, 8};
};

}  // namespace UI
