/*
 * Edits two string lists in the overview's settings, layout lists and layout folders, and two
 * display options. One set of handlers serves both lists and takes the kind as its parameter.
 * Adding and deleting change the overview's run-time folders first and the stored entries after
 * that, while refreshing leaves the entries alone. All three end in EntriesChanged, which refills
 * the list boxes, refreshes the overview's tree nodes and sets the buttons anew. The text of a
 * list row is the key by which an entry is found again.
 */
#include "graphics/window/frames/FRM_QVLayoutsConfig.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "graphics/window/KL_TC.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFileDialogs.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVLayoutsConfig_impl {
namespace {

constexpr quint16 kMsgLayoutLists = 3536;
constexpr quint16 kMsgLayoutFolder = 3537;
constexpr quint16 kMsgExists = 3539;
constexpr quint16 kMsgAskRemove = 3540;
constexpr quint16 kMsgFolderChosen = 3580;
constexpr quint16 kMsgDisplayOptions = 5814;
constexpr quint16 kMsgShowGroups = 1782;
constexpr quint16 kMsgShowEmpty = 1783;
constexpr quint16 kMsgListFilter = 1435;
constexpr quint16 kMsgNew = 1084;
constexpr quint16 kMsgRemove = 1324;
constexpr quint16 kMsgRefresh = 1269;
constexpr quint16 kMsgConfirmation = 1732;

constexpr int kGlyphNew = 0;
constexpr int kGlyphDelete = 1;
constexpr int kGlyphRefresh = 12;

const QString kRecentKey = QStringLiteral("Graphics");

} // namespace
} // namespace FRM_QVLayoutsConfig_impl

TKFRM_QVLayoutsConfig::TKFRM_QVLayoutsConfig(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVLayoutsConfig_impl;
    SetDesignSize(320, 330);
    QWidget* panel = FramePanel();
    // Takes the addresses of the button members, so one table fills either row of buttons. The
    // suffix keeps the object names apart (SB_Add1, SB_Add2), and the buttons stand at 8, 34 and
    // 60.
    const auto makeButtons = [&](int top, TKolvexSpeedButton** add, TKolvexSpeedButton** remove,
                                 TKolvexSpeedButton** refresh, const char* suffix) {
        const struct {
            TKolvexSpeedButton** Button;
            const char* Name;
            quint16 Hint;
            int Glyph;
        } rows[] = {{add, "SB_Add", kMsgNew, kGlyphNew},
                    {remove, "SB_Delete", kMsgRemove, kGlyphDelete},
                    {refresh, "SB_Refresh", kMsgRefresh, kGlyphRefresh}};
        int left = 8;
        for (const auto& row : rows) {
            auto* button = new TKolvexSpeedButton(panel);
            button->setObjectName(QString::fromLatin1(row.Name) + QString::fromLatin1(suffix));
            button->KolvexSetup(left, top, 0, 0, row.Hint, row.Glyph, {});
            *row.Button = button;
            left += 26;
        }
    };
    const auto makeList = [&](const char* name, int top) {
        auto* list = new TKolvexListBox(panel);
        list->setObjectName(QString::fromLatin1(name));
        list->setGeometry(8, top, 304, 80);
        // SetButtonStates reads both list boxes and all six buttons, so this signal must not come
        // before the constructor has made them. The lists stay empty until BuildLists runs, so no
        // row changes until then.
        connect(list, &QListWidget::currentRowChanged, this, &TKFRM_QVLayoutsConfig::SetButtonStates);
        return list;
    };
    LBLists = MakeFrameLabel(panel, "LBLists", GetResMessageColon(kMsgLayoutLists), 8, 8);
    makeButtons(26, &SB_Add1, &SB_Delete1, &SB_Refresh1, "1");
    LBLayoutLists = makeList("LBLayoutLists", 52);
    LBFolders = MakeFrameLabel(panel, "LBFolders", GetResMessageColon(kMsgLayoutFolder), 8, 140);
    makeButtons(158, &SB_Add2, &SB_Delete2, &SB_Refresh2, "2");
    LBLayoutFolders = makeList("LBLayoutFolders", 184);
    GBVisOptions = new TKolvexGroupBox(panel);
    GBVisOptions->setObjectName(QStringLiteral("GBVisOptions"));
    GBVisOptions->setTitle(MessageText(kMsgDisplayOptions));
    GBVisOptions->setGeometry(8, 272, 304, 54);
    CBDisplayGroups = MakeFrameCheckBox(GBVisOptions, "CBDisplayGroups", MessageText(kMsgShowGroups), 10, 16, 280);
    CBDisplayEmpty = MakeFrameCheckBox(GBVisOptions, "CBDisplayEmpty", MessageText(kMsgShowEmpty), 10, 34, 280);

    connect(SB_Add1, &QToolButton::clicked, this, [this] { AddEntry(qvlft_layoutlist); });
    connect(SB_Delete1, &QToolButton::clicked, this, [this] { DeleteEntry(qvlft_layoutlist); });
    connect(SB_Refresh1, &QToolButton::clicked, this, [this] { RefreshEntry(qvlft_layoutlist); });
    connect(SB_Add2, &QToolButton::clicked, this, [this] { AddEntry(qvlft_folder); });
    connect(SB_Delete2, &QToolButton::clicked, this, [this] { DeleteEntry(qvlft_folder); });
    connect(SB_Refresh2, &QToolButton::clicked, this, [this] { RefreshEntry(qvlft_folder); });
    // Pairs each box with the option it edits as a pointer to member, so that one handler serves
    // both.
    const std::pair<TKolvexCheckBox*, bool TKL_GraphicOptions::*> options[] = {
        {CBDisplayGroups, &TKL_GraphicOptions::QVDisplayGroups}, {CBDisplayEmpty, &TKL_GraphicOptions::QVDisplayEmpty}};
    for (const auto& option : options) {
        TKolvexCheckBox* box = option.first;
        bool TKL_GraphicOptions::*field = option.second;
        connect(box, &QAbstractButton::toggled, this, [this, box, field](bool checked) {
            // SetupEdits sets the boxes from the stored options. Without this test, filling the
            // frame would write the same values back as if the user had clicked.
            if (FInSetup)
                return;
            GraphicOptions().*field = checked;
            WriteSystemRegistryBool(kGraphicOptionsKey, kGraphicOptionsSection,
                                    box == CBDisplayGroups ? QStringLiteral("QVDisplayGroups")
                                                           : QStringLiteral("QVDisplayEmpty"),
                                    checked);
        });
    }
}

TKClass_QVLayouts* TKFRM_QVLayoutsConfig::Overview() const
{
    return PropertyObjectAs<TKClass_QVLayouts>();
}

// Null without an overview or without its settings. Callers have to test for it: BuildLists then
// leaves the box empty, and AddEntry and DeleteEntry do nothing.
TKClass_StringList* TKFRM_QVLayoutsConfig::Entries(TQVLayoutFolderType Kind) const
{
    const TKClass_QVLayouts* overview = Overview();
    TKClass_QVLayoutsConfig* settings = overview ? overview->Config() : nullptr;
    if (!settings)
        return nullptr;
    return Kind == qvlft_layoutlist ? settings->LayoutLists() : settings->LayoutFolders();
}

TKolvexListBox* TKFRM_QVLayoutsConfig::ListOf(TQVLayoutFolderType Kind) const
{
    return Kind == qvlft_layoutlist ? LBLayoutLists : LBLayoutFolders;
}

void TKFRM_QVLayoutsConfig::BuildLists()
{
    for (const TQVLayoutFolderType kind : {qvlft_layoutlist, qvlft_folder}) {
        TKolvexListBox* list = ListOf(kind);
        // Clearing the box changes its current row. The block keeps SetButtonStates from running
        // while the lists are half filled, so whoever calls BuildLists has to call SetButtonStates
        // afterwards. No row is current after the refill, which leaves Delete and Refresh disabled
        // until one is chosen.
        const QSignalBlocker block(list);
        list->clear();
        if (const TKClass_StringList* entries = Entries(kind)) {
            for (qsizetype i = 0; i < entries->Count(); ++i)
                list->addItem(entries->GetString(i));
        }
    }
}

void TKFRM_QVLayoutsConfig::SetupEdits()
{
    const TKFrameSetup setup(this);
    BuildLists();
    CBDisplayGroups->setChecked(GraphicOptions().QVDisplayGroups);
    CBDisplayEmpty->setChecked(GraphicOptions().QVDisplayEmpty);
    SetButtonStates();
}

void TKFRM_QVLayoutsConfig::SetButtonStates()
{
    const bool haveOverview = Overview() != nullptr;
    SB_Add1->setEnabled(haveOverview);
    SB_Add2->setEnabled(haveOverview);
    const QListWidgetItem* list = LBLayoutLists->currentItem();
    const QListWidgetItem* folder = LBLayoutFolders->currentItem();
    // An entry that comes from the ini file can be refreshed but not deleted; its text alone
    // decides this.
    SB_Delete1->setEnabled(list && !TKClass_QVLayoutsConfig::IsListFromIniFile(list->text()));
    SB_Refresh1->setEnabled(list != nullptr);
    SB_Delete2->setEnabled(folder && !TKClass_QVLayoutsConfig::IsFolderFromIniFile(folder->text()));
    SB_Refresh2->setEnabled(folder != nullptr);
}

void TKFRM_QVLayoutsConfig::EntriesChanged()
{
    {
        // The setup guard covers the refill and ends with this block, before the tree is refreshed
        // and the buttons are set.
        const TKFrameSetup setup(this);
        BuildLists();
    }
    if (TKClass_QVLayouts* overview = Overview())
        overview->TreeViewUI_RefreshChildNodes(true);
    SetButtonStates();
}

void TKFRM_QVLayoutsConfig::AddEntry(TQVLayoutFolderType Kind)
{
    using namespace FRM_QVLayoutsConfig_impl;
    TKClass_QVLayouts* overview = Overview();
    TKClass_StringList* entries = Entries(Kind);
    // Tested before a dialog opens, so the user is not asked for a name that could not be stored.
    if (!overview || !entries)
        return;
    QString name;
    if (Kind == qvlft_layoutlist) {
        if (!EFO_OpenFileDialog(MessageText(kMsgListFilter), name, kRecentKey))
            return;
        // A duplicate is refused before anything has been changed, so returning here leaves the
        // overview and the entries as they were.
        if (overview->FindARootFolder(qvlft_layoutlist, name)) {
            MsgBoxPosOK(FormatMessagePattern(MessageText(kMsgExists), {name}), MessageText(kMsgNew), mtInformation,
                        GetCenterPos());
            return;
        }
    } else {
        if (!EFO_SelectFolderRecent(GetResMessageColon(kMsgLayoutFolder), name, kRecentKey, false))
            return;
        // Folders go through two lookups, and a hit in either one refuses the name; layout lists
        // need just the root folder lookup.
        if (overview->FindFolder(name) || overview->FindARootFolder(qvlft_folder, name)) {
            MsgBoxFmtResOK(kMsgFolderChosen, {name}, kMsgLayoutFolder, mtInformation);
            return;
        }
    }
    // The overview and the stored entries must receive the same name, since DeleteEntry later
    // removes both by the text of the row. EntriesChanged comes last because it rebuilds the boxes
    // from the entries.
    overview->AddRunTimeFolder(Kind, name);
    entries->AddString(name);
    EntriesChanged();
}

void TKFRM_QVLayoutsConfig::DeleteEntry(TQVLayoutFolderType Kind)
{
    using namespace FRM_QVLayoutsConfig_impl;
    TKClass_QVLayouts* overview = Overview();
    TKClass_StringList* entries = Entries(Kind);
    const QListWidgetItem* item = ListOf(Kind)->currentItem();
    if (!overview || !entries || !item)
        return;
    // A copy of the text, taken while the item is certain to exist: EntriesChanged clears the box
    // and destroys its items, so item must not be used after that call.
    const QString name = item->text();
    // Any answer other than mrYes leaves both the overview and the entries unchanged.
    if (MsgBoxFmtResAsk(kMsgAskRemove, {name}, kMsgConfirmation, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    overview->DeleteRunTimeFolder(Kind, name);
    entries->DeleteString(name, true);
    EntriesChanged();
}

// Needs no access to the entries, as the name stays stored. The boxes are refilled all the same,
// so the refreshed row is no longer selected afterwards.
void TKFRM_QVLayoutsConfig::RefreshEntry(TQVLayoutFolderType Kind)
{
    TKClass_QVLayouts* overview = Overview();
    const QListWidgetItem* item = ListOf(Kind)->currentItem();
    if (!overview || !item)
        return;
    overview->RefreshRunTimeFolder(Kind, item->text());
    EntriesChanged();
}
