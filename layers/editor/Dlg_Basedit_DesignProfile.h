#pragma once

// The name of a new design profile, optionally taken from the names dictionary, and the kind of
// its depth boundaries.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TStringList;

// The preset depths of a design profile (projects/TK_KolvexObject.h).
enum TSVO_DesignProfilType : quint8;

// The names dictionary of design profiles and data sequences.
inline constexpr const char* kDesignProfileNamesDictionary = "K1SNDNAM";

class TDlg_DesignProfile : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_DesignProfile(QWidget* owner = nullptr);

    // Names already used (not owned) and the name entered.
    const TStringList* CompareNameList = nullptr;
    QString AName;

    QLabel* LBParam = nullptr;
    QComboBox* EDF_Names = nullptr;
    QLabel* LBName = nullptr;
    QLineEdit* EDName = nullptr;
    QGroupBox* GBDepthB = nullptr;
    QRadioButton* RBSingleLayer = nullptr;
    QRadioButton* RBDoubleLayer = nullptr;
    QRadioButton* RBUser = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void FormCreate();
    void EDF_NamesChange();
    void ButtonOKClick();
    TSVO_DesignProfilType ProfileType() const;
};

// Asks for the name of a new design profile; with LockDepthChoice the depth group is disabled.
// True on OK with the trimmed name and the profile type.
bool ShowDesignProfileDialog(const TStringList* UsedNames, bool LockDepthChoice, QString& Name,
                             TSVO_DesignProfilType& ProfileType);

// The long texts of the dictionary after an empty entry; only the empty entry without it.
QStringList NamesDictionaryEntries(const QString& Dictionary);
