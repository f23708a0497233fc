#pragma once

#include "host/dialogs/PopUp.h"

namespace Panko {

class UserControl;

class UserControlObserver : public Observer {
public:
    virtual void UserControlChanged(UserControl& source) = 0;
};

/// One of the host's special choosers. Used as it is for the nine-position alignment selector.
class UserControl : public EntryItem, public EventSource<UserControlObserver> {
public:
    UserControl(Panel& panel, int number);

    /// The selected entry, counted from 1; for a layer popup the layer index.
    int GetValue() const;
    void SetValue(int value);
};

}  // namespace Panko

namespace Widra {

/// A small button that drops a menu down.
class PopupControl : public Panko::UserControl {
public:
    using UserControl::UserControl;
};

/// A list of texts beside an edit field.
class TextPopup : public Panko::UserControl {
public:
    using UserControl::UserControl;
};

/// A chooser of project attributes.
class Widra257 : public Panko::UserControl {
public:
    using UserControl::UserControl;

    /// Has the host fill the control with the project's layers as they are now. The value stays.
    void SetUpAsLayerPopup();
};

}  // namespace Widra
