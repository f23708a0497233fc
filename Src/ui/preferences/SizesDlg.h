#pragma once

#include "host/dialogs/Edits.h"
#include "host/dialogs/ListBox.h"
#include "ui/common/OKCancelDlgBase.h"
#include "ui/preferences/MEPPreferences.h"

#include <string>
#include <vector>

namespace UI {

/// Edits a copy of a table of predefined sizes. Adding and removing sort it; a change in place does not.
class SizesDlg : protected OKCancelDlgBase,
                 protected Panko::ListBoxObserver,
                 private Panko::RealEditObserver {
public:
    /// Runs the dialog, and changes the table only when it is confirmed.
    bool Invoke(std::vector<MEPSizeType>& table);
    /// The same for a table without descriptions.
    bool Invoke(std::vector<double>& table);

    /// False when the size is listed already.
    bool AddSize(double size, const std::string& description = {});

protected:
    struct Layout {
        int id;
        int listItem;
        int addItem;
        int removeItem;
    };

    static constexpr int SizeColumn = 1;
    /// What an in-place editor leaves free of its row.
    static constexpr int EditorMargin = 2;

    explicit SizesDlg(const Layout& layout);

    using OKCancelDlgBase::Invoke;

    /// Null while no row is selected.
    MEPSizeType* GetSelectedEntry();

    virtual void AskForNewSize() = 0;
    virtual void ShowEntry(int row, const MEPSizeType& entry);
    virtual void ShowEditors(const MEPSizeType& entry);

    Panko::SingleSelListBox list;
    Panko::LengthEdit sizeEditor{dialog, 3};
    Panko::Button addButton;
    Panko::Button removeButton;

private:
    void ButtonClicked(Panko::Button& source) override;
    void ListBoxSelectionChanged(Panko::SingleSelListBox& source) override;
    void RealEditChanged(Panko::RealEdit& source) override;
    void Refill();

    std::vector<MEPSizeType> entries;
};

class DuctSizesDlg : public SizesDlg {
public:
    DuctSizesDlg();

private:
    void AskForNewSize() override;
};

class CableSizesDlg : public SizesDlg {
public:
    CableSizesDlg();

private:
    void AskForNewSize() override;
};

}  // namespace UI
