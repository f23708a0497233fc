#pragma once

#include "host/dialogs/Buttons.h"
#include "host/dialogs/Edits.h"
#include "host/dialogs/Panel.h"
#include "host/dialogs/PopUp.h"
#include "host/dialogs/UserControls.h"
#include "topology/Domain.h"
#include "ui/modify/ElementsTabData.h"

namespace UI {

/// The controls that the tabs of all three domains have, and the record of which of them the user touched.
/// The controls start from the values of one element of the domain.
class ElementsTab : public Panko::TabPage {
public:
    ElementChangeMask GetChangeMask() const { return changeMask; }

protected:
    ElementsTab(Panko::SimpleTab& tabControl, int layoutId, Topology::Domain domain,
                const ElementsTabData& counts);

    void ShowCommonValues(const ElementsTabData& values, Widra::Widra257& layerControl);
    /// Only what the user touched.
    void GetCommonValues(ElementsTabData& values, const Widra::Widra257& layerControl) const;

private:
    friend class ElementsTabObserver;
    friend class DuctElementsTabObserver;
    friend class CableElementsTabObserver;

    Topology::Domain domain;
    Panko::LeftText selectedText{*this, 1};
    Panko::LeftText editableText{*this, 2};
    Panko::PopUp systemPopup{*this, 4};
    Panko::PopUp detailPopup{*this, 6};
    Panko::CheckBox useSystemMaterialBox{*this, 7};
    ElementChangeMask changeMask;
};

class DuctElementsTab : public ElementsTab {
public:
    DuctElementsTab(Panko::SimpleTab& tabControl, const DuctElementsTabData& values);

    void ShowValues();
    const DuctElementsTabData& GetValues();

protected:
    DuctElementsTab(Panko::SimpleTab& tabControl, int layoutId, Topology::Domain domain,
                    const DuctElementsTabData& values);

private:
    friend class DuctElementsTabObserver;

    Panko::CheckBox insulationBox{*this, 8};
    Panko::LengthEdit thicknessEdit{*this, 10};
    Widra::Widra257 layerControl{*this, 12};
    DuctElementsTabData values;
};

/// The same controls as for ducts.
class PipeElementsTab : public DuctElementsTab {
public:
    PipeElementsTab(Panko::SimpleTab& tabControl, const PipeElementsTabData& values);
};

class CableElementsTab : public ElementsTab {
public:
    CableElementsTab(Panko::SimpleTab& tabControl, const CableElementsTabData& values);

    void ShowValues();
    const CableElementsTabData& GetValues();

private:
    friend class CableElementsTabObserver;

    Panko::CheckBox coverBox{*this, 8};
    Widra::Widra257 layerControl{*this, 10};
    CableElementsTabData values;
};

/// Records which of the common controls of a tab the user touched.
class ElementsTabObserver : public Panko::CheckItemObserver, public Panko::PopUpObserver {
public:
    explicit ElementsTabObserver(ElementsTab& tab);

protected:
    void CheckItemChanged(Panko::CheckItem& source) override;
    void PopUpChanged(Panko::PopUp& source) override;

    ElementsTab& tab;
};

class DuctElementsTabObserver : public ElementsTabObserver,
                                public Panko::RealEditObserver,
                                public Panko::UserControlObserver {
public:
    explicit DuctElementsTabObserver(DuctElementsTab& tab);

private:
    void CheckItemChanged(Panko::CheckItem& source) override;
    void RealEditChanged(Panko::RealEdit& source) override;
    void UserControlChanged(Panko::UserControl& source) override;

    DuctElementsTab& ductTab;
};

class PipeElementsTabObserver : public DuctElementsTabObserver {
public:
    explicit PipeElementsTabObserver(PipeElementsTab& tab) : DuctElementsTabObserver(tab) {}
};

class CableElementsTabObserver : public ElementsTabObserver, public Panko::UserControlObserver {
public:
    explicit CableElementsTabObserver(CableElementsTab& tab);

private:
    void CheckItemChanged(Panko::CheckItem& source) override;
    void UserControlChanged(Panko::UserControl& source) override;

    CableElementsTab& cableTab;
};

}  // namespace UI
