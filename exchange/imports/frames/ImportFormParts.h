#pragma once

// What the file import and export forms share: handlers that report their exceptions instead of
// passing them to Qt, and the row of their OK, Cancel and Help buttons.

#include "ui/forms/KolvexApplication.h"

class QHBoxLayout;
class QObject;
class QPushButton;
class QWidget;

// Runs the handler; an exception it throws is reported for the sender.
template <class F>
void CallGuarded(QObject* Sender, F&& Handler)
{
    try {
        Handler();
    } catch (...) {
        HandleCurrentException(Sender);
    }
}

// OK, Cancel and Help of the form (named "ButtonOK", "ButtonCancel", "ButtonHelp"), right-aligned.
QHBoxLayout* ImportButtonRow(QWidget* Form, QPushButton*& OK, QPushButton*& Cancel, QPushButton*& Help);
