/*
 * Provides a text edit with a button at its trailing end, whose clicks go to the OnButtonClick
 * callback, and a pick-only combo box that is set by text.
 */
#include "ui/grid/KolvexCxGridEditors.h"

#include "ui/forms/KolvexUIResources.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>

TKolvexCxButtonEdit::TKolvexCxButtonEdit(QWidget* parent)
    : TKolvexGridTextEdit(parent)
{
    FButton = addAction(QIcon(), QLineEdit::TrailingPosition);
    FButton->setObjectName(QStringLiteral("EditButton"));
    connect(FButton, &QAction::triggered, this, [this] { ClickButton(); });
}

void TKolvexCxButtonEdit::SetGlyphName(const QString& name)
{
    FGlyphName = name;
    // A bitmap of 32 by 16 gives a 16 by 16 glyph; a null one gives an empty icon.
    QPixmap glyph = ProgramBitmap(name);
    // The bitmaps hold the normal and the disabled glyph side by side: keep the left half.
    if (!glyph.isNull())
        glyph = glyph.copy(0, 0, glyph.width() / 2, glyph.height());
    FButton->setIcon(QIcon(glyph));
}

void TKolvexCxButtonEdit::ClickButton()
{
    if (OnButtonClick)
        OnButtonClick(this);
}

TKolvexCxComboEdit::TKolvexCxComboEdit(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void TKolvexCxComboEdit::SetText(const QString& text)
{
    const int index = findText(text);
    // An unknown text selects the leading blank entry if there is one, otherwise nothing.
    setCurrentIndex(index >= 0 ? index : (count() > 0 && itemText(0).isEmpty() ? 0 : -1));
}

void TKolvexCxComboEdit::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so scrolling does not change the choice.
    if (FMouseWheel)
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}
