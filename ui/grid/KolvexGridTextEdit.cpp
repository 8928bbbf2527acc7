#include "ui/grid/KolvexGridTextEdit.h"

#include <QtGui/QFocusEvent>

void TKolvexGridTextEditProperties::SetReadOnly(bool readOnly)
{
    if (FReadOnly == readOnly)
        return;
    FReadOnly = readOnly;
    Changed();
}

void TKolvexGridTextEditProperties::SetMaxLength(qint32 length)
{
    if (FMaxLength == length)
        return;
    FMaxLength = length;
    Changed();
}

void TKolvexGridTextEditProperties::Assign(const TKolvexGridTextEditProperties& Source)
{
    if (&Source == this)
        return;
    BeginUpdate();
    SetReadOnly(Source.ReadOnly());
    SetMaxLength(Source.MaxLength());
    EndUpdate();
}

TKolvexGridTextEdit* TKolvexGridTextEditProperties::CreateContainer(QWidget* parent) const
{
    auto* editor = new TKolvexGridTextEdit(parent);
    editor->SetProperties(*this);
    return editor;
}

void TKolvexGridTextEditProperties::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedInUpdate) {
        FChangedInUpdate = false;
        if (OnPropertiesChanged)
            OnPropertiesChanged();
    }
}

void TKolvexGridTextEditProperties::Changed()
{
    if (FUpdateCount > 0) {
        FChangedInUpdate = true;
        return;
    }
    if (OnPropertiesChanged)
        OnPropertiesChanged();
}

// ---------------------------------------------------------------------------------------------

TKolvexGridTextEdit::TKolvexGridTextEdit(QWidget* parent)
    : QLineEdit(parent)
{
    ReplaceProperties(std::make_unique<TKolvexGridTextEditProperties>());
    connect(this, &QLineEdit::textEdited, this, [this] { FModifiedAfterEnter = true; });
}

TKolvexGridTextEdit::~TKolvexGridTextEdit() = default;

void TKolvexGridTextEdit::ReplaceProperties(std::unique_ptr<TKolvexGridTextEditProperties> properties)
{
    FProperties = std::move(properties);
    FProperties->OnPropertiesChanged = [this] { ApplyProperties(); };
    ApplyProperties();
}

void TKolvexGridTextEdit::SetProperties(const TKolvexGridTextEditProperties& properties)
{
    FProperties->Assign(properties);
}

std::unique_ptr<TKolvexGridTextEditProperties> TKolvexGridTextEdit::CreateProperties() const
{
    return std::make_unique<TKolvexGridTextEditProperties>();
}

void TKolvexGridTextEdit::ApplyProperties()
{
    setReadOnly(FProperties->ReadOnly());
    setMaxLength(FProperties->MaxLength() > 0 ? FProperties->MaxLength() : 32767);
}

void TKolvexGridTextEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        FModifiedAfterEnter = false;
}
