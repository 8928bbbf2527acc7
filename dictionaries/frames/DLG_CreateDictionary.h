#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that creates an empty file dictionary in the system folder and registers it:
// descriptor (8 capital letters or digits), display name and standard language.
class TDlgCreateDictionary : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgCreateDictionary(QWidget* owner = nullptr);

    QLabel* LBDesc = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBLang = nullptr;
    QLineEdit* EDDesc = nullptr;
    QLineEdit* EDName = nullptr;
    QComboBox* CBLang = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The descriptor of the dictionary created; empty until OK succeeded.
    QString NewDesc;

    void SetControlResources() override;
    // Checks the entries in order (an input-control message and the focus on the field at the
    // first failure, the dialog staying open), then writes, registers and closes with OK.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    bool CheckInput(QString& descriptor, QString& name, quint16& languageId);
};

// Eight characters, each 0 to 9 or A to Z.
bool IsNewDictionaryDescriptor(const QString& descriptor);

// Shows the dialog centred over its parent; the new descriptor, or empty when cancelled.
QString CreateDictionaryDialog(QWidget* parent = nullptr);
