/*
 * Looks up the active modal dialog and its buttons among Qt's live widgets, skipping hidden ones,
 * and clicks through QtTest.
 */
#include "tests/support/DialogWidgets.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

QWidget* ActiveModalDialog()
{
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QAbstractButton* FindVisibleButton(QWidget* window, const QString& caption)
{
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->isVisible() && button->text() == caption)
            return button;
    }
    return nullptr;
}

void ClickInTheMiddle(QWidget* widget)
{
    // The position is in the widget's own coordinates: an 80 by 20 button is clicked at (39, 9).
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}
