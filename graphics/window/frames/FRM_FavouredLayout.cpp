/*
 * Binds two button edits and a check box to a favoured layout. Each change is written to the
 * object at once by the edits' own signals, so the dialogs behind the buttons only set the edit
 * text and leave the storing to those handlers. FInSetup keeps values that are being loaded from
 * being written back. The extension in the file edit decides whether the entry row can be used,
 * and it is evaluated again whenever that text changes.
 */
#include "graphics/window/frames/FRM_FavouredLayout.h"

#include "config/TK_FavouredLayout.h"
#include "config/TK_KolvexConfig.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_SystemConfig.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QFileInfo>

namespace FRM_FavouredLayout_impl {
namespace {

constexpr quint16 kMsgLayout = 3032;
constexpr quint16 kMsgLayoutList = 1552;
constexpr quint16 kMsgReport = 3033;
constexpr quint16 kMsgStartLayout = 1092;
constexpr quint16 kMsgFilter = 3746;
constexpr quint16 kMsgAvailableLayouts = 3511;
constexpr quint16 kMsgAvailableReports = 5944;
constexpr quint16 kMsgBoreholeLog = 1064;

TKolvexBtnEdit* MakeButtonEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new TKolvexBtnEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetBtnType(bt_3Dots);
    edit->setGeometry(8, top, 304, 21);
    return edit;
}

} // namespace
} // namespace FRM_FavouredLayout_impl

TKFRM_FavouredLayout::TKFRM_FavouredLayout(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_FavouredLayout_impl;
    SetDesignSize(320, 120);
    QWidget* panel = FramePanel();
    LBFile = MakeFrameLabel(panel, "LBFile", MessageText(kMsgLayout) + u" / " + MessageText(kMsgLayoutList) + u':', 8, 8);
    EDFile = MakeButtonEdit(panel, "EDFile", 24);
    LBEntry = MakeFrameLabel(panel, "LBEntry", MessageText(kMsgLayout) + u" / " + MessageText(kMsgReport) + u':', 8, 52);
    EDEntry = MakeButtonEdit(panel, "EDEntry", 68);
    CBStartLayout = MakeFrameCheckBox(panel, "CBStartLayout", MessageText(kMsgStartLayout), 8, 96, 300);
    SetPropertyTag(EDFile, TKClass_FavouredLayout::PropFavLayoutFile);
    SetPropertyTag(EDEntry, TKClass_FavouredLayout::PropFavLayoutName);
    SetPropertyTag(CBStartLayout, TKClass_FavouredLayout::PropIsStartLayout);
    EDFile->OnBtnClick = [this](QObject*) { ChooseFile(); };
    EDEntry->OnBtnClick = [this](QObject*) { ChooseEntry(); };
    connect(EDFile, &QLineEdit::textChanged, this, [this] {
        TKClass_FavouredLayout* favoured = Favoured();
        if (FInSetup || !favoured)
            return;
        // The object gets the trimmed path while the edit keeps what was typed. The entry row is
        // updated on each change because a single character can complete or break the extension.
        favoured->SetFavLayoutFile(EDFile->text().trimmed());
        RefreshClassNameImage();
        UpdateEntryRow();
    });
    connect(EDEntry, &QLineEdit::textChanged, this, [this] {
        TKClass_FavouredLayout* favoured = Favoured();
        if (FInSetup || !favoured)
            return;
        favoured->SetFavLayoutName(EDEntry->text().trimmed());
        RefreshClassNameImage();
    });
    connect(CBStartLayout, &QAbstractButton::toggled, this, [this](bool checked) {
        if (TKClass_FavouredLayout* favoured = Favoured(); favoured && !FInSetup)
            favoured->SetIsStartLayout(checked);
    });
}

TKClass_FavouredLayout* TKFRM_FavouredLayout::Favoured() const
{
    return PropertyObjectAs<TKClass_FavouredLayout>();
}

void TKFRM_FavouredLayout::SetupEdits()
{
    const TKFrameSetup setup(this);
    const TKClass_FavouredLayout* favoured = Favoured();
    EDFile->setText(favoured ? favoured->FavLayoutFile() : QString());
    EDEntry->setText(favoured ? favoured->FavLayoutName() : QString());
    CBStartLayout->setChecked(favoured && favoured->IsStartLayout());
    UpdateEntryRow();
}

// Reads the edit and not the object, so it also works when no object is bound. Only the part after
// the last dot counts, in any letter case: "logs.2.kll" enables the row, "logs.klo" and an empty
// edit disable it.
void TKFRM_FavouredLayout::UpdateEntryRow()
{
    const bool isList = QFileInfo(EDFile->text().trimmed()).suffix().compare(u"KLL", Qt::CaseInsensitive) == 0;
    LBEntry->setEnabled(isList);
    EDEntry->setEnabled(isList);
}

QString TKFRM_FavouredLayout::WithRootMacro(const QString& Path)
{
    QString folder = KDO_RootMacroToPath(KolvexRootMacro);
    // Trailing separators are cut so that the one after the folder stays in the path. With the
    // folder "C:/Data/", "c:/data/Logs/a.klo" becomes the macro followed by "/Logs/a.klo".
    while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    // An empty search text would make QString::replace insert the macro around every character,
    // and a folder equal to the macro means that it was not resolved. Both return the path
    // unchanged.
    if (folder.isEmpty() || folder == KolvexRootMacro)
        return Path;
    QString result = Path;
    result.replace(folder, KolvexRootMacro, Qt::CaseInsensitive);
    return result;
}

void TKFRM_FavouredLayout::ChooseFile()
{
    using namespace FRM_FavouredLayout_impl;
    QString fileName = Favoured() ? Favoured()->FavLayoutFileName() : QString();
    if (!EFO_OpenFileDialog(MessageText(kMsgFilter), fileName, QStringLiteral("Graphics")))
        return;
    // Setting the text triggers the handler that stores the file. The entry is then cleared, since
    // it named something in the previous file; this happens even if the same file is picked again.
    // Cancelling the dialog leaves both edits alone.
    EDFile->setText(WithRootMacro(fileName));
    EDEntry->clear();
    // Needed in addition to the handler, which does not run when the text is unchanged and returns
    // early when no object is bound.
    UpdateEntryRow();
}

void TKFRM_FavouredLayout::ChooseEntry()
{
    using namespace FRM_FavouredLayout_impl;
    TKClass_FavouredLayout* favoured = Favoured();
    if (!favoured)
        return;
    QString entry = favoured->FavLayoutName();
    const QString label = MessageText(kMsgAvailableLayouts) + u" / " + MessageText(kMsgAvailableReports) + u':';
    // The variable carries the current name into the dialog and the picked one out. Setting it in
    // the edit stores it through the edit's handler; a cancelled dialog changes nothing.
    if (EditMakroDialogCaption(favoured, TKClass_FavouredLayout::PropFavLayoutName, favoured->UserClassName(),
                               EDEntry->mapToGlobal(EDEntry->rect().center()), entry, tedmt_paramdesc, label))
        EDEntry->setText(entry);
}

// Shows the same sample file name for every mode. Its "klo" ending leaves the entry row disabled.
void TKFRM_FavouredLayout::SetHelpCtrlClassMode(quint8)
{
    using namespace FRM_FavouredLayout_impl;
    const TKFrameSetup setup(this);
    EDFile->setText(MessageText(kMsgBoreholeLog) + QStringLiteral(".klo"));
    UpdateEntryRow();
}
