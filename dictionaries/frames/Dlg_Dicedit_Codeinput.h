#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TKClass_Dictionary;

// The dialog of the dictionary editor for a new or changed code, parameter ("$" codes) or
// type parameter ("$TYP" followed by its number): code, DB code and text.
class TCodeDlg : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TCodeDlg(QWidget* owner = nullptr);

    // Position of the code being changed in the code collection; -1 for a new entry.
    qsizetype TheCodePos = -1;
    // Not owned.
    TKClass_Dictionary* TheDic = nullptr;
    // The accepted, right-trimmed values; set when OK succeeded.
    QString TheNewCode;
    QString TheNewDBCode;
    QString TheNewKlartext;

    QLabel* LBCode = nullptr;
    QLabel* LBDBCode = nullptr;
    QLabel* LBKlartext = nullptr;
    QLineEdit* EdCode = nullptr;
    QLineEdit* EdDbCode = nullptr;
    QLineEdit* EdText = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void CallHelp() override;
    // Runs the input checks in order: at the first failure an input-control warning, the focus
    // on the field and the dialog open; else closes with OK. A "$TYP" number that is no integer
    // goes to the error handler and keeps the dialog open.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    bool CheckInput();
};

// Shows the dialog centred on its parent with the caption of the message and the fields
// preset; 0 when cancelled, else the accepted values are handed back and the result is 2 when
// the code differs from the one passed in, 1 otherwise.
int CodeInputDialog(quint16 captionId, TKClass_Dictionary* dictionary, qsizetype codePos, QString& code,
                    QString& dbCode, QString& text, QWidget* parent = nullptr);
