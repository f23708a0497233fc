#pragma once

#include "host/dialogs/EventSource.h"
#include "host/dialogs/Item.h"

namespace Panko {

class RealEdit;
class TextEdit;

class RealEditObserver : public Observer {
public:
    /// Told whenever the user commits a value, also an unchanged one.
    virtual void RealEditChanged(RealEdit& source) = 0;
};

/// A number field. The user cannot enter a value outside the limits of its layout.
class RealEdit : public Item, public EventSource<RealEditObserver> {
public:
    RealEdit(Panel& panel, int number);

    double GetValue() const;
    void SetValue(double value);
};

/// In metres.
class LengthEdit : public RealEdit {
public:
    using RealEdit::RealEdit;
};

/// In degrees.
class AngleEdit : public RealEdit {
public:
    using RealEdit::RealEdit;
};

class TextEditObserver : public Observer {
public:
    /// Told whenever the user commits a text, also an unchanged one.
    virtual void TextEditChanged(TextEdit& source) = 0;
};

class TextEdit : public Item, public EventSource<TextEditObserver> {
public:
    TextEdit(Panel& panel, int number);

    VM::UniString GetText() const;
    void SetText(const VM::UniString& text);
};

class MultiLineEdit : public TextEdit {
public:
    using TextEdit::TextEdit;
};

}  // namespace Panko
