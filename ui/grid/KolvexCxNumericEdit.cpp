/*
 * Keeps the input settings of numeric cell editors and filters the keys typed into them. The
 * editor installs a numeric property object when it is constructed; its key handler then passes
 * the first character of a key's text to IsAllowedChar and either swallows the key or hands it to
 * the text editor. The setters report a change only when a value really differs.
 */
#include "ui/grid/KolvexCxNumericEdit.h"

#include "core/util/UserLocale.h"

#include <QtGui/QKeyEvent>

void TKolvexCxNumericEditProperties::SetDecimals(qint32 decimals)
{
    if (FDecimals == decimals)
        return;
    FDecimals = decimals;
    Changed();
}

void TKolvexCxNumericEditProperties::SetSigned(bool value)
{
    if (FSigned == value)
        return;
    FSigned = value;
    Changed();
}

void TKolvexCxNumericEditProperties::SetEditExponent(bool value)
{
    if (FEditExponent == value)
        return;
    FEditExponent = value;
    Changed();
}

void TKolvexCxNumericEditProperties::SetEditGeneral(bool value)
{
    if (FEditGeneral == value)
        return;
    FEditGeneral = value;
    Changed();
}

void TKolvexCxNumericEditProperties::Assign(const TKolvexGridTextEditProperties& Source)
{
    const auto* numeric = dynamic_cast<const TKolvexCxNumericEditProperties*>(&Source);
    if (!numeric) {
        TKolvexGridTextEditProperties::Assign(Source);
        return;
    }
    if (numeric == this)
        return;
    BeginUpdate();
    TKolvexGridTextEditProperties::Assign(Source);
    SetDecimals(numeric->Decimals());
    SetSigned(numeric->Signed());
    SetEditExponent(numeric->EditExponent());
    SetEditGeneral(numeric->EditGeneral());
    EndUpdate();
}

TKolvexGridTextEdit* TKolvexCxNumericEditProperties::CreateContainer(QWidget* parent) const
{
    auto* editor = new TKolvexCxNumericEdit(parent);
    editor->SetProperties(*this);
    return editor;
}

bool TKolvexCxNumericEditProperties::IsAllowedChar(QChar Key, const QString& EditText, QChar DecimalSeparator) const
{
    if (Key.unicode() <= 31)
        return true;
    if (Key.unicode() > 255)
        return false;
    if (Key >= u'0' && Key <= u'9')
        return true;
    // Signed and Decimals are not consulted in this mode, so "1E-5" can be typed even with Signed
    // off.
    if (FEditExponent || FEditGeneral)
        return Key == u'+' || Key == u'-' || Key == u'E' || Key == u'e' || Key == DecimalSeparator;
    if (Key == u'+' || Key == u'-')
        return FSigned;
    // With 2 decimals and a comma as separator, "1" still takes a comma while "1,5" refuses a
    // second one.
    return Key == DecimalSeparator && FDecimals > 0 && !EditText.contains(DecimalSeparator);
}

// ---------------------------------------------------------------------------------------------

TKolvexCxNumericEdit::TKolvexCxNumericEdit(QWidget* parent)
    : TKolvexGridTextEdit(parent)
{
    // Properties() casts without a check, so the numeric object must be in place before anything
    // calls it.
    ReplaceProperties(std::make_unique<TKolvexCxNumericEditProperties>());
}

TKolvexCxNumericEditProperties& TKolvexCxNumericEdit::Properties() const
{
    return static_cast<TKolvexCxNumericEditProperties&>(TKolvexGridTextEdit::Properties());
}

std::unique_ptr<TKolvexGridTextEditProperties> TKolvexCxNumericEdit::CreateProperties() const
{
    return std::make_unique<TKolvexCxNumericEditProperties>();
}

void TKolvexCxNumericEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Ctrl together with Alt counts as typing, because AltGr can arrive that way; Ctrl alone is a
    // shortcut such as copy and skips the filter.
    const bool shortcut = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
    if (!typed.isEmpty() && !shortcut && typed.at(0).unicode() != 0x7f
        && !Properties().IsAllowedChar(typed.at(0), text(), UserLocaleDecimalSeparator())) {
        event->accept();
        return;
    }
    TKolvexGridTextEdit::keyPressEvent(event);
}

void CxEditInsertText(TKolvexGridTextEdit* Edit, const QString& Text, int CursorOffset)
{
    if (!Edit)
        return;
    // With a selection the text goes in at its start, and the selected characters stay in the
    // value.
    const int cursor = Edit->hasSelectedText() ? Edit->selectionStart() : Edit->cursorPosition();
    QString value = Edit->text();
    value.insert(qBound(0, cursor, int(value.size())), Text);
    Edit->setText(value);
    Edit->setCursorPosition(qBound(0, cursor + CursorOffset, int(value.size())));
    Edit->setModified(true);
    Edit->SetModifiedAfterEnter(true);
}
