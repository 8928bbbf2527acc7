#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class TKClass_DatabaseProject;
class TKClass_TableStructure;

// The choice of the object, sample or installed measuring point that a new object is linked
// to: the kind is chosen first, then one entry of the project of that kind.
class TDlgSelLInv : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelLInv(QWidget* owner = nullptr);

    // The project whose entries are offered (not owned), the object left out of the entries (-1:
    // none) and the measuring-point type of the first choice ("???": any type).
    TKClass_DatabaseProject* Project = nullptr;
    qint16 LocID = -1;
    QString InvType;
    // The chosen entry: the identifier (the text inside the last pair of square brackets, at
    // most 16 characters) and the name (up to the first tab, at most 60 characters).
    QString SelInv;
    QString SelInvT;

    QLabel* LBText = nullptr;
    QGroupBox* RGKind = nullptr;
    QRadioButton* RBKind[3] = {};
    QListWidget* LBDesc = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The texts from the captions of fields 4 and 5 of the link table.
    void SetLinkTexts(const TKClass_TableStructure& LinkStructure);
    // The entries of the kind at the position (0 objects, 1 sample-type measuring points, 2
    // installed measuring points), the first one selected. Once the user changes the kind, the
    // measuring-point type no longer restricts the entries.
    void KindClick(int Index);
    // Takes the selected entry; false without a selection.
    bool TrySetDesc();
    void ButtonOKClick();

private:
    int FKind = -1;
};

// The identifier and the name of an entry "name<TAB>[identifier]" of the link list.
QString LinkInvIdOfEntry(const QString& Entry);
QString LinkInvNameOfEntry(const QString& Entry);

// The link dialog for a new object of the project whose type has the link table: true on OK
// with the chosen entry's name and identifier.
bool SelectLinkInvType(TKClass_DatabaseProject& Project, const TKClass_TableStructure& LinkStructure, qint16 LocID,
                       QString& LinkName, QString& LinkInvID, const QString& InvType);
