#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The OK and Cancel buttons of the measurement editor's dialogs: made with their object names
// (OK the default button) and placed right-aligned in the row returned for the dialog's layout.
QHBoxLayout* NewMesEditDialogButtons(QDialog& Dialog, QPushButton*& ButtonOK, QPushButton*& ButtonCancel,
                                     const char* OKName = "ButtonOK", const char* CancelName = "ButtonCancel");
