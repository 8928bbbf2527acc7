/*
 * Asks for a query name, writes an empty query definition file under it and starts the editor for
 * that query. LoadObjToMethod binds the node whose folder receives the file, and the OK handler
 * turns the name into a path, saves the query and then records the path in FileName.
 * ExecuteModalOK uses FileName to find the new node, which depends on the node having been
 * refreshed before the dialog closes. FNode and FileName carry the state between these steps.
 */
#include "exchange/commands/TMethNewSystemQuery.h"

#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_Services.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TMethNewSystemQuery_impl {
namespace {

constexpr quint16 kMsgCaption = 2341;
constexpr quint16 kMsgHelp = 3484;
constexpr quint16 kMsgReplace = 2996;
constexpr quint16 kMsgConfirmation = 1732;
constexpr quint16 kMsgNoFileName = 10512;
constexpr qint32 kMethodImage = 12;

} // namespace
} // namespace TMethNewSystemQuery_impl

TMethNewSystemQuery::TMethNewSystemQuery(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethNewSystemQuery"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setWordWrap(true);
    EDName = new QLineEdit(this);
    EDName->setObjectName(u"EDName"_s);
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    ButtonHelp->hide();
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {EDName}, {ButtonOK, ButtonCancel}, ButtonHelp);
    setMinimumWidth(420);
    // A blank name gives no file, so OK starts disabled and then follows the trimmed text: two
    // spaces keep it disabled, " a " enables it.
    ButtonOK->setEnabled(false);

    connect(EDName, &QLineEdit::textChanged, this,
            [this](const QString& text) { ButtonOK->setEnabled(!text.trimmed().isEmpty()); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TMethNewSystemQuery::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMethNewSystemQuery_impl::kMethodImage);
}

void TMethNewSystemQuery::SetControlResources()
{
    using namespace TMethNewSystemQuery_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
    // As big as the texts make it: the explanation, the name box right below it, the buttons.
    const int width = std::max(minimumWidth(), sizeHint().width());
    // The help text wraps, so the height depends on the width. A layout that supports it is asked
    // for the height at the final width; otherwise the plain size hint serves.
    QLayout* content = layout();
    resize(width, content && content->hasHeightForWidth() ? content->totalHeightForWidth(width) : sizeHint().height());
}

bool TMethNewSystemQuery::LoadObjToMethod()
{
    // A path kept from an earlier run would lead ExecuteModalOK to the wrong node.
    FileName.clear();
    FNode = ObjectAs<TKOMSY_SystemQueries>(KOMClass());
    // The query becomes a system file: only with the right to change system objects.
    return FNode && KOMSY_SystemEdit();
}

QString TMethNewSystemQuery::QueryFileName(const QString& Name) const
{
    const QString folder = FNode ? FNode->GetFolderName() : QString();
    const QString trimmed = Name.trimmed();
    if (folder.isEmpty() || trimmed == u"."_s || trimmed == u".."_s)
        return QString();
    const QString base = EFO_ValidFileName(trimmed, true);
    if (base.isEmpty())
        return QString();
    // The folder is joined without a delimiter and so has to end with one: folder "q/" and name "
    // a " give "q/a.KSQ".
    const QString fileName = folder + base + u".KSQ"_s;
    // Both paths are made absolute and cleaned first, so a relative folder or a trailing delimiter
    // causes no false mismatch.
    if (QDir::cleanPath(QFileInfo(fileName).absolutePath()) != QDir::cleanPath(QDir(folder).absolutePath()))
        return QString();
    return fileName;
}

void TMethNewSystemQuery::ButtonOKClick()
{
    using namespace TMethNewSystemQuery_impl;
    const QString name = EDName->text().trimmed();
    if (name.isEmpty() || !FNode)
        return;
    const QString fileName = QueryFileName(name);
    if (fileName.isEmpty()) {
        MsgBoxFmtResOK(kMsgNoFileName, {name, FNode->GetFolderName()}, kMsgCaption, mtError);
        return;
    }
    if (QFileInfo::exists(fileName) &&
        MsgBoxFmtResAsk(kMsgReplace, {fileName}, kMsgConfirmation, TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) !=
            mrYes)
        return;
    try {
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryName(name);
        query->SetQueryType(kqkqt_SysExecute);
        EFO_ForceFilePath(fileName);
        query->SaveKolvexClassToFile(fileName);
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    // Reached only after the save succeeded; an exception leaves the dialog open and FileName
    // unchanged.
    FileName = fileName;
    FNode->Refresh(true, false);
    SetModalResult(mrOk);
}

void TMethNewSystemQuery::ExecuteModalOK(bool& TreeFocus)
{
    // The tree keeps the focus unless the editor is really started, so the flag is cleared only at
    // the very end.
    TreeFocus = true;
    TKOMSY_SystemQuery* node = FNode && !FileName.isEmpty() ? FNode->FindQueryByFileName(FileName) : nullptr;
    if (!node)
        return;
    // The posted command names the method but no node, so the new node has to be selected
    // beforehand.
    node->TreeViewUI_SelectNode();
    PostMainWindowCommand(kmc_StartMethod, CWT_EditSystemQuery);
    TreeFocus = false;
}
