#pragma once

// The choice of one interval (measuring point, filter, sample) of an object for a link.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QListWidget;
class QPushButton;
class TStringList;

class TDlgSelIInv : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelIInv(QWidget* owner = nullptr);

    // The chosen interval id (at most 16 characters) and its text (at most 60, up to the first
    // tab).
    QString SelInv;
    QString SelInvT;

    QLabel* LBText = nullptr;
    QListWidget* LBDesc = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void FormCreate();
    void FormActivate();
    void ButtonOKClick();
    void LBDescDblClick();
    // Takes the selected entry; false without a selection.
    bool TrySetDesc();

protected:
    void showEvent(QShowEvent* event) override;
};

// The interval id between "[" and "]" of an entry (at most 16 characters) and its text (at most
// 60 characters, cut before the first tab).
QString SourceInvIdOfEntry(const QString& Entry);
QString SourceInvTextOfEntry(const QString& Entry);

// Lets the user pick one of the entries ("name<TAB>[interval id]") for the item (the long name
// of the link table's fifth field). True on OK with the interval id and its text.
bool ShowSourceInvIdDialog(const TStringList& Entries, const QString& ItemName, QString& InvId, QString& Text);
