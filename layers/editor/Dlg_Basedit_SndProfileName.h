#pragma once

// The new name of a data sequence, optionally taken from a names dictionary.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TStringList;

class TDlg_SndProfileName : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_SndProfileName(QWidget* owner = nullptr);

    // Names already used (not owned), the names dictionary, the current and the new name.
    const TStringList* CompareNameList = nullptr;
    QString SndNameDict;
    QString OldName;
    QString AName;

    QLabel* LBParam = nullptr;
    QComboBox* EDF_Names = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void FormCreate();
    void FormShow();
    void EDF_NamesChange();
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// Asks for a new name of a data sequence under the caption message; the edit starts with Name.
// True when the name was changed, Name then the new, trimmed name.
bool ShowSoundingProfileNameDialog(const TStringList* UsedNames, quint16 CaptionID, const QString& NamesDictionary,
                                   QString& Name);
