#include "exchange/commands/TDlg_Allg_SelectDB.h"

#include "core/messages/KolvexMessages.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtWidgets/QLabel>

TDlg_Allg_SelectDB::TDlg_Allg_SelectDB(QWidget* owner)
    : TDlg_Grf_ChooseLinkDB(owner)
{
    setObjectName(QStringLiteral("Dlg_Allg_SelectDB"));
    // No hint: the list takes its place.
    LBHint()->hide();
    LBDB()->move(8, 8);
    DBListView()->setGeometry(8, 26, 344, 262);
}

void TDlg_Allg_SelectDB::SetCaptionID(quint16 CaptionID)
{
    FCaptionID = CaptionID;
    SetControlResources();
}

void TDlg_Allg_SelectDB::SetControlResources()
{
    TDlg_Grf_ChooseLinkDB::SetControlResources();
    if (FCaptionID != 0)
        setWindowTitle(GetResMessage(FCaptionID));
}

bool SelectDatabaseDialog(QWidget* Parent, quint16 CaptionID, QString& DatabaseName)
{
    TDlg_Allg_SelectDB* dialog = TKolvexSubForm::Create<TDlg_Allg_SelectDB>(Parent ? Parent : MainForm());
    struct TFreeGuard {
        TDlg_Allg_SelectDB* Form;
        ~TFreeGuard() { Form->Free(); }
    } guard{dialog};
    dialog->SetCaptionID(CaptionID);
    if (dialog->ShowModal() != mrOk)
        return false;
    DatabaseName = dialog->ChosenDatabaseName();
    return !DatabaseName.isEmpty();
}
