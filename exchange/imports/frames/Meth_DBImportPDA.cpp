/*
 * Imports PDA files as objects of a chosen type, on top of the shared import form, which supplies
 * the controls, the choice and the run. The file and folder buttons fill the choice, and OK takes
 * the options and hands the import to RunImport as a function. Button errors are caught by
 * CallGuarded.
 */
#include "exchange/imports/frames/Meth_DBImportPDA.h"

#include "exchange/imports/frames/ImportFormParts.h"

#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "exchange/imports/Obj_IJ_PDA.h"
#include "projects/TK_DatabaseProject.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace Meth_DBImportPDA_impl {
namespace {

constexpr quint16 kMsgCaption = 7701;
constexpr quint16 kMsgHeading = 7705;
constexpr quint16 kMsgHint = 2457;
constexpr quint16 kMsgWhat = 2452;
constexpr quint16 kMsgInto = 7710;
constexpr quint16 kMsgFileFilter = 17305;
constexpr qint32 kHelpTopic = 2012;
// The same text as LastTypeKey returns; change both together.
const QString kRegKey = u"ImportPDA"_s;

} // namespace
} // namespace Meth_DBImportPDA_impl

TImportPDADlg::TImportPDADlg(QWidget* owner)
    : TKolvexFileImportForm(owner)
{
    setObjectName(u"ImportPDADlg"_s);
    connect(BTFiles, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTFilesClick(); }); });
    connect(BTDir, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { BTDirClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { CallGuarded(this, [this] { ButtonOKClick(); }); });
}

void TImportPDADlg::SetControlResources()
{
    using namespace Meth_DBImportPDA_impl;
    setWindowTitle(MessageText(kMsgCaption));
    SetImportTexts(kMsgHeading, kMsgHint, kMsgWhat, kMsgInto);
}

void TImportPDADlg::BTFilesClick()
{
    using namespace Meth_DBImportPDA_impl;
    // A separate list, so that a cancelled dialog leaves the earlier choice in FList.
    QStringList files;
    if (!ChooseFiles(kRegKey, MessageText(kMsgFileFilter), true, files))
        return;
    FList = files;
    Choose = 1;
    SetControls();
}

void TImportPDADlg::BTDirClick()
{
    ChooseFolder(Meth_DBImportPDA_impl::kRegKey, u"*.kpg"_s);
}

void TImportPDADlg::ButtonOKClick()
{
    using namespace Meth_DBImportPDA_impl;
    // Repeats the conditions for an enabled OK button, since this method is public and can be
    // called directly.
    if (!PrjObj || Choose == 0 || ImpDesc.isEmpty())
        return;
    // Must run before the import, which reads ChMer, TheSaveX and TheSaveY.
    TakeOptions();
    RunImport(kMsgCaption, [this] {
        PrjObj->PROJECT_RegisterLocType(ImpDesc, nullptr, false);
        // The tables are checked after the type is registered and before objects are written;
        // without a database the check is skipped.
        if (TPJO_Database* database = PrjObj->GetDatabase())
            database->TABLES_CheckObjectTypeLOCTables(ImpDesc);
        // The Y field is passed before the X field. Both are strings, so the compiler would not
        // notice a swap.
        TKClass_DatabaseProject_PDA(*PrjObj).ImportPDA(FList, ImpDesc, mapToGlobal(rect().center()), TheSaveY,
                                                       TheSaveX, ChMer);
    });
}

void TImportPDADlg::CallHelp()
{
    ShowHelpTopic(Meth_DBImportPDA_impl::kHelpTopic);
}
