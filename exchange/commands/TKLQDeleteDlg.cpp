/*
 * Asks for confirmation and then deletes the file of one layer-query node. LoadObjToMethod takes
 * the node and keeps its file name, the Yes button only ends the dialog with mrOk, and
 * ExecuteModalOK does the deletion. That step checks the folder against the registry's search
 * path, drops the cached query, removes the file and then refreshes the parent node. FileName and
 * FNode carry the state between the steps, so the node must be loaded before the deletion runs.
 */
#include "exchange/commands/TKLQDeleteDlg.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TKLQDeleteDlg_impl {
namespace {

constexpr quint16 kMsgCaption = 4426;    // "Delete layer query"
constexpr quint16 kMsgQuestion = 4427;   // "Concerning the layer query definition, do you really want to"
constexpr quint16 kMsgWarning = 2334;    // "Deletion cannot be undone."
constexpr quint16 kMsgYes = 1729;        // "&Yes"
constexpr quint16 kMsgNo = 1730;         // "&No"
constexpr quint16 kMsgNotDeleted = 2030; // "The file %s could not be deleted."
constexpr qint32 kHelpTopic = 6481;
constexpr qint32 kMethodImage = 86;

} // namespace
} // namespace TKLQDeleteDlg_impl

// Compares folders for equality, so subfolders do not count: with the search path "C:/q;;D:/x",
// C:/q/a.klq is accepted and C:/q/sub/a.klq is not.
bool KLQFileInSearchPath(const QString& FileName, const QString& SearchFolders)
{
    if (FileName.trimmed().isEmpty())
        return false;
    // Only the folder is made canonical, not the file, so the file itself need not exist for a
    // match.
    const QString folder = QFileInfo(QFileInfo(FileName).absolutePath()).canonicalFilePath();
    // canonicalFilePath is empty for a folder that does not exist. Without this exit, such a
    // folder would equal any search path entry that does not exist either.
    if (folder.isEmpty())
        return false;
    const QStringList entries = SearchFolders.split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QString trimmed = entry.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (QFileInfo(trimmed).canonicalFilePath() == folder)
            return true;
    }
    return false;
}

TKLQDeleteDlg::TKLQDeleteDlg(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"KLQDeleteDlg"_s);
    MethodIcon = NewMethodIcon(*this);
    LBQuestion = new QLabel(this);
    LBQuestion->setObjectName(u"LBQuestion"_s);
    LBQuestion->setWordWrap(true);
    LBName = NewBoldLabel(*this, "LBName");
    LBName->setWordWrap(true);
    LBWarning = new QLabel(this);
    LBWarning->setObjectName(u"LBWarning"_s);
    ButtonYes = NewFormButton(*this, "ButtonYes");
    ButtonNo = NewFormButton(*this, "ButtonNo", true);
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBQuestion, LBName, LBWarning}, {}, {ButtonYes, ButtonNo}, ButtonHelp);
    setMinimumWidth(420);

    connect(ButtonYes, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(ButtonNo, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TKLQDeleteDlg::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TKLQDeleteDlg_impl::kMethodImage);
}

void TKLQDeleteDlg::SetControlResources()
{
    using namespace TKLQDeleteDlg_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBQuestion->setText(GetResMessage(kMsgQuestion));
    LBWarning->setText(GetResMessage(kMsgWarning));
    ButtonYes->setText(GetResMessage(kMsgYes));
    ButtonNo->setText(GetResMessage(kMsgNo));
    // Yes and No have their own texts, so only the help button is passed here.
    SetOKCancelHelpTexts(nullptr, nullptr, ButtonHelp);
}

void TKLQDeleteDlg::CallHelp()
{
    ShowHelpTopic(TKLQDeleteDlg_impl::kHelpTopic);
}

bool TKLQDeleteDlg::LoadObjToMethod()
{
    // The node offers the command only when it allows the change; a start by command 2 is
    // refused the same way.
    FNode = ObjectAs<TKOMSY_LayerQuery>(KOMClass());
    // The node is tested for null before AllowEdit is called on it.
    if (!FNode || !FNode->AllowEdit())
        return false;
    // The form keeps its own copy of the name, so the file deleted later is the one shown in
    // LBName.
    FileName = FNode->PhysFileName;
    LBName->setText(FileName);
    return true;
}

void TKLQDeleteDlg::ExecuteModalOK(bool& TreeFocus)
{
    using namespace TKLQDeleteDlg_impl;
    TreeFocus = true;
    TSVQ_LayerQueries* registry = KolvexLayerQueries();
    try {
        // Both checks come before anything is changed. A missing registry is reported like a file
        // outside the search path, because without it no folder can be confirmed.
        if (!registry || !KLQFileInSearchPath(FileName, registry->SearchFolders))
            throw EKolvexError::CreateResFmt(kMsgNotDeleted, {FileName});
        // The cached copy goes first, so that no one edits a file that is gone.
        if (TKClass_SVQ_LayerQuery* cached = registry->GetLayerQuery(FileName))
            registry->UnLoadLayerQuery(cached);
        const QFileInfo info(FileName);
        // isFile turns away folders and names that no longer exist, and remove runs only after
        // that test.
        if (!info.isFile() || !QFile::remove(FileName))
            throw EKolvexError::CreateResFmt(kMsgNotDeleted, {FileName});
    } catch (...) {
        HandleCurrentException(this);
        return;
    }
    // The registry cannot be null here, since the first check in the try block throws in that
    // case.
    registry->DoNewSearch = true;
    auto* queries = FNode ? ObjectAs<TKOMSY_LayerQueries>(FNode->GetParentClass(TK_KolvexClass::Of<TKOMSY_LayerQueries>()))
                          : nullptr;
    // The parent was fetched through FNode just above. The pointer is cleared before the refresh,
    // so the form keeps no reference to a node whose file is gone.
    FNode = nullptr;
    if (queries)
        queries->Refresh(true, false);
}
