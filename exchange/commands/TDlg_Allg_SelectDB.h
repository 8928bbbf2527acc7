#pragma once

#include "db/project/dialogs/Dlg_Grf_ChooseLinkDB.h"

#include <QtCore/QString>

// The choice of one of the configured databases, captioned with the caller's message: the label
// "Database:", the list, OK (while an entry is selected; a double click acts as OK) and Cancel;
// centred over its parent.
class TDlg_Allg_SelectDB : public TDlg_Grf_ChooseLinkDB {
    Q_OBJECT
public:
    explicit TDlg_Allg_SelectDB(QWidget* owner = nullptr);

    void SetCaptionID(quint16 CaptionID);
    void SetControlResources() override;

private:
    quint16 FCaptionID = 0;
};

// The dialog modal over the parent: true with the chosen database's name on OK.
bool SelectDatabaseDialog(QWidget* Parent, quint16 CaptionID, QString& DatabaseName);
