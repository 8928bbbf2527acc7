/*
 * Edits the list of folders in which layer-query files are searched. The node assignment fills the
 * list from the registry's SearchFolders and notes the system folder; adding and removing then
 * change only the list widget, and OK passes the whole list to SetSearchPath. One comparison
 * helper serves both the duplicate test and the protection of the system folder, so the two follow
 * the same rule. Cancel closes the form without touching the registry.
 */
#include "exchange/commands/TMeth_KLQ_Path.h"

#include "core/messages/KolvexMessages.h"
#include "exchange/commands/ObjectCommandForms.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace TMeth_KLQ_Path_impl {
namespace {

constexpr quint16 kMsgCaption = 2494;   // "Properties"
constexpr quint16 kMsgPath = 2785;      // "Search path:"
constexpr quint16 kMsgHelp = 4422;
constexpr quint16 kMsgAdd = 1436;       // "Add"
constexpr quint16 kMsgRemove = 1324;    // "Remove"
constexpr quint16 kMsgFolder = 1658;    // "Folder"
constexpr qint32 kHelpTopic = 1725;
constexpr qint32 kMethodImage = 84;
const QString kRegKey = u"KLQPath"_s;

// Folders compared without regard to case or a trailing delimiter.
bool sameFolder(const QString& A, const QString& B)
{
    // Both sides are trimmed and given a trailing delimiter first, so "D:/Klq" and " d:/klq/"
    // count as one folder.
    return EFO_IncludeTrailingDelimiter(A.trimmed()).compare(EFO_IncludeTrailingDelimiter(B.trimmed()),
                                                             Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TMeth_KLQ_Path_impl

TMeth_KLQ_Path::TMeth_KLQ_Path(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"Meth_KLQ_Path"_s);
    MethodIcon = NewMethodIcon(*this);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(u"LBHelp"_s);
    LBHelp->setWordWrap(true);
    LBPath = new QLabel(this);
    LBFolders = new QListWidget(this);
    LBFolders->setObjectName(u"LBFolders"_s);
    LBFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    LBPath->setBuddy(LBFolders);
    ButtonAdd = NewFormButton(*this, "ButtonAdd");
    ButtonRemove = NewFormButton(*this, "ButtonRemove");
    ButtonOK = NewFormButton(*this, "ButtonOK", true);
    ButtonCancel = NewFormButton(*this, "ButtonCancel");
    ButtonHelp = NewFormButton(*this, "ButtonHelp");
    LayOutCommandForm(*this, MethodIcon, {LBHelp}, {LBPath, LBFolders},
                      {ButtonAdd, ButtonRemove, ButtonOK, ButtonCancel}, ButtonHelp, 1);
    setMinimumSize(520, 360);

    // A selection made by setCurrentRow in AddFolder also arrives here, so the Remove button
    // follows it without a further call.
    connect(LBFolders, &QListWidget::itemSelectionChanged, this, [this] { SetControlStatus(); });
    connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_KLQ_Path::AfterConstruction()
{
    TKolvexMethodForm::AfterConstruction();
    SetMethodIcon(*MethodIcon, TMeth_KLQ_Path_impl::kMethodImage);
}

void TMeth_KLQ_Path::SetControlResources()
{
    using namespace TMeth_KLQ_Path_impl;
    setWindowTitle(GetResMessage(kMsgCaption));
    LBHelp->setText(GetResMessage(kMsgHelp));
    LBPath->setText(GetResMessage(kMsgPath));
    ButtonAdd->setText(GetResMessage(kMsgAdd));
    ButtonRemove->setText(GetResMessage(kMsgRemove));
    SetOKCancelHelpTexts(ButtonOK, ButtonCancel, ButtonHelp);
    SetControlStatus();
}

void TMeth_KLQ_Path::SetControlStatus()
{
    const QList<QListWidgetItem*> selected = LBFolders->selectedItems();
    // Single selection leaves at most one item, so the first one decides; the isEmpty test has to
    // come first because constFirst needs a non-empty list.
    ButtonRemove->setEnabled(!selected.isEmpty() && !IsSystemFolder(selected.constFirst()->text()));
}

void TMeth_KLQ_Path::CallHelp()
{
    ShowHelpTopic(TMeth_KLQ_Path_impl::kHelpTopic);
}

bool TMeth_KLQ_Path::IsSystemFolder(const QString& Folder) const
{
    // An empty SystemFolder matches no folder; LoadObjToMethod sets it before the rows are filled
    // and the Remove button is evaluated.
    return !SystemFolder.isEmpty() && TMeth_KLQ_Path_impl::sameFolder(Folder, SystemFolder);
}

bool TMeth_KLQ_Path::LoadObjToMethod()
{
    FNode = ObjectAs<TKOMSY_LayerQueries>(KOMClass());
    TSVQ_LayerQueries* registry = KolvexLayerQueries();
    if (!FNode || !registry)
        return false;
    SystemFolder = TSVQ_LayerQueries::GetSystemFolder();
    LBFolders->clear();
    const QStringList parts = registry->SearchFolders.split(u';');
    for (const QString& part : parts) {
        // Example: "A; ;B;" splits into four parts, and dropping the blank ones leaves the rows A
        // and B.
        const QString folder = part.trimmed();
        if (!folder.isEmpty())
            LBFolders->addItem(folder);
    }
    SetControlStatus();
    return true;
}

// Row order becomes the order of the search path, so a folder added last is stored last.
QStringList TMeth_KLQ_Path::Folders() const
{
    QStringList folders;
    for (int i = 0; i < LBFolders->count(); ++i)
        folders.append(LBFolders->item(i)->text());
    return folders;
}

void TMeth_KLQ_Path::AddFolder(const QString& Folder)
{
    const QString folder = Folder.trimmed();
    if (folder.isEmpty())
        return;
    for (int i = 0; i < LBFolders->count(); ++i) {
        if (TMeth_KLQ_Path_impl::sameFolder(LBFolders->item(i)->text(), folder)) {
            // Selecting the existing row shows the user where the folder already stands, and the
            // path gets no second entry.
            LBFolders->setCurrentRow(i);
            return;
        }
    }
    LBFolders->addItem(folder);
    LBFolders->setCurrentRow(LBFolders->count() - 1);
}

void TMeth_KLQ_Path::RemoveSelected()
{
    const QList<QListWidgetItem*> selected = LBFolders->selectedItems();
    // Tested again although the button is disabled for the system folder, so the rule also holds
    // for other callers of this public method.
    if (selected.isEmpty() || IsSystemFolder(selected.constFirst()->text()))
        return;
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete LBFolders->takeItem(LBFolders->row(selected.constFirst()));
    SetControlStatus();
}

void TMeth_KLQ_Path::ButtonAddClick()
{
    QString folder;
    if (EFO_SelectFolder(GetResMessageColon(TMeth_KLQ_Path_impl::kMsgFolder), folder, TMeth_KLQ_Path_impl::kRegKey))
        AddFolder(folder);
}

void TMeth_KLQ_Path::ButtonOKClick()
{
    if (TSVQ_LayerQueries* registry = KolvexLayerQueries()) {
        try {
            registry->SetSearchPath(Folders());
        } catch (...) {
            // On failure the form stays open with the edited list, so the user can change it and
            // press OK again; the node is not refreshed.
            HandleCurrentException(this);
            return;
        }
    }
    // The refresh follows SetSearchPath, so it does not run while the old path is still set.
    if (FNode)
        FNode->Refresh(true, false);
    SetModalResult(mrOk);
}
