/*
 * Lets the user find a code of a dictionary in a sorted, searchable list or in the dictionary's
 * tree, and returns the code or its long text. The caller sets the public fields, and the first
 * show runs FormActivate, which fills FSearcher, the list and, where allowed, the tree. Most
 * changes of list kind, options or search text go through BauListAuf, which refills the list,
 * picks the view and ends in ShowRes. ShowRes keeps ResString in step with the selection, and the
 * caller reads it after the modal run. FSetup mutes several handlers while the dialog sets its own
 * controls, and DictionarySearchSettings holds the list kind and search options.
 */
#include "dictionaries/frames/DLG_SearchCode.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryTreeNode.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtGui/QHelpEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace DLG_SearchCode_impl {
namespace {

constexpr quint16 kMsgCaption = 1747;
constexpr qint32 kHelpTopic = 332;
constexpr int kHintPauseMs = 8000;
// List items carry a plain pointer to their code under this role; FillList writes it and
// codeOfItem reads it.
constexpr int kCodeRole = Qt::UserRole + 1;

// The scope in which the dialog's own changes of its controls do nothing.
class TSetupScope {
public:
    explicit TSetupScope(bool& flag)
        : FFlag(flag), FWas(flag)
    {
        FFlag = true;
    }
    // Puts back the value found on entry instead of plain false, so an inner scope does not end
    // the muting of an outer one.
    ~TSetupScope() { FFlag = FWas; }
    TSetupScope(const TSetupScope&) = delete;
    TSetupScope& operator=(const TSetupScope&) = delete;

private:
    // A reference, so the flag has to outlive the scope; here it is a member of the dialog.
    bool& FFlag;
    bool FWas;
};

TKClass_DictionaryCode* codeOfItem(const QListWidgetItem* item)
{
    // The variant must be read as void*, the type FillList stored. An item without this role, such
    // as the samples of SetHelpCtrlClassMode, gives null, and so does a null item. The code itself
    // is not owned by the list.
    return item ? static_cast<TKClass_DictionaryCode*>(item->data(kCodeRole).value<void*>()) : nullptr;
}

const TKClass_DictionaryTreeNode* dictionaryNodeOf(const TKolvexCxTreeListNode* node)
{
    // The display tree carries each dictionary tree node as its base object.
    return node && node->Data() ? dynamic_cast<const TKClass_DictionaryTreeNode*>(static_cast<TKBaseObject*>(node->Data()))
                                : nullptr;
}

// Counts the ancestors: a top node is level 0, its child 1, its grandchild 2. The node must not be
// null.
int levelOf(const TKolvexCxTreeListNode* node)
{
    int level = 0;
    for (const TKolvexCxTreeListNode* p = node->Parent(); p; p = p->Parent())
        ++level;
    return level;
}

} // namespace
} // namespace DLG_SearchCode_impl


TDlgSearchCode::TDlgSearchCode(QWidget* owner)
    : TKolvexDlgForm(owner), FSearcher(std::make_unique<TDictionarySearchHelper>())
{
    setObjectName(QStringLiteral("DlgSearchCode"));
    auto* main = new QGridLayout(this);

    GB1 = new QGroupBox(this);
    RBKlar = new QRadioButton(GB1);
    RBCode = new QRadioButton(GB1);
    RBNorm = new QRadioButton(GB1);
    auto* gb1 = new QVBoxLayout(GB1);
    gb1->addWidget(RBKlar);
    gb1->addWidget(RBCode);
    gb1->addWidget(RBNorm);

    GB2 = new QGroupBox(this);
    CBFull = new QCheckBox(GB2);
    CBCas = new QCheckBox(GB2);
    auto* gb2 = new QVBoxLayout(GB2);
    gb2->addWidget(CBFull);
    gb2->addWidget(CBCas);

    // The view buttons have a group of their own, apart from the list kinds.
    auto* views = new QWidget(this);
    RBTree = new QRadioButton(views);
    RBListe = new QRadioButton(views);
    auto* viewLayout = new QVBoxLayout(views);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->addWidget(RBTree);
    viewLayout->addWidget(RBListe);

    PN1 = new QFrame(this);
    PN1->setObjectName(QStringLiteral("PN1"));
    LabelCode = new QLabel(PN1);
    LabelKlar = new QLabel(PN1);
    LabelKlar->setWordWrap(true);
    auto* pn1 = new QVBoxLayout(PN1);
    pn1->addWidget(LabelCode);
    pn1->addWidget(LabelKlar);

    PN2 = new QFrame(this);
    PN2->setObjectName(QStringLiteral("PN2"));
    LBSel = new QLabel(PN2);
    BtPlus = new QPushButton(PN2);
    BtPlus->setObjectName(QStringLiteral("BtPlus"));
    BtMin = new QPushButton(PN2);
    BtMin->setObjectName(QStringLiteral("BtMin"));
    LBMultiLong = new QListWidget(PN2);
    LBMultiLong->setObjectName(QStringLiteral("LBMultiLong"));
    auto* pn2 = new QGridLayout(PN2);
    pn2->addWidget(LBSel, 0, 0);
    pn2->addWidget(BtPlus, 0, 1);
    pn2->addWidget(BtMin, 0, 2);
    pn2->addWidget(LBMultiLong, 1, 0, 1, 3);
    // Both glyphs are needed, at index 0 and 1, so a list with fewer than two images falls back to
    // plain text.
    if (TKolvexImageList* glyphs = GlobalImageList(kil_GlyphImagesEnabled); glyphs && glyphs->Count() > 1) {
        BtPlus->setIcon(glyphs->Icon(0));
        BtMin->setIcon(glyphs->Icon(1));
    } else {
        BtPlus->setText(QStringLiteral("+"));
        BtMin->setText(QStringLiteral("-"));
    }
    PN2->hide();

    Label1 = new QLabel(this);
    LBEdit = new QLineEdit(this);
    LBEdit->setObjectName(QStringLiteral("LBEdit"));
    Label1->setBuddy(LBEdit);

    LBKlar = new QListWidget(this);
    LBKlar->setObjectName(QStringLiteral("LBKlar"));
    LBKlar->setToolTipDuration(DLG_SearchCode_impl::kHintPauseMs);
    // Tool tip events of a list go to its viewport, not to the list widget, so the filter sits
    // there and eventFilter compares against it.
    LBKlar->viewport()->installEventFilter(this);

    TVBorder = new QFrame(this);
    TVBorder->setObjectName(QStringLiteral("TVBorder"));
    DictionaryView = new TKolvexCxTreeList(TVBorder);
    DictionaryView->setObjectName(QStringLiteral("DictionaryView"));
    DictionaryView->SetImages(nullptr);
    DictionaryView->SimpleView();
    DictionaryView->AddColumn(1778, 50);
    DictionaryView->AddColumn(1798, 30);
    DictionaryView->setToolTipDuration(DLG_SearchCode_impl::kHintPauseMs);
    auto* tvLayout = new QVBoxLayout(TVBorder);
    tvLayout->setContentsMargins(0, 0, 0, 0);
    tvLayout->addWidget(DictionaryView);
    TVBorder->hide();

    Label2 = new QLabel(this);
    ResLabel = new QLabel(this);
    ResLabel->setObjectName(QStringLiteral("ResLabel"));
    R3 = new QLabel(this);
    LBDin = new QLabel(this);
    LBDin->setObjectName(QStringLiteral("LBDin"));

    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);

    auto* left = new QVBoxLayout;
    left->addWidget(GB1);
    left->addWidget(GB2);
    left->addWidget(views);
    left->addStretch();
    main->addLayout(left, 0, 0, 6, 1);
    main->addWidget(PN1, 0, 1, 1, 2);
    // PN1 and PN2 share one grid cell, as LBKlar and TVBorder do further down. Only one of each
    // pair may be visible at a time or they would overlap.
    main->addWidget(PN2, 0, 1, 1, 2);
    main->addWidget(Label1, 1, 1);
    main->addWidget(LBEdit, 1, 2);
    main->addWidget(LBKlar, 2, 1, 1, 2);
    main->addWidget(TVBorder, 2, 1, 1, 2);
    main->addWidget(Label2, 3, 1);
    main->addWidget(ResLabel, 3, 2);
    main->addWidget(R3, 4, 1);
    main->addWidget(LBDin, 4, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    main->addLayout(buttons, 5, 1, 1, 2);
    main->setColumnMinimumWidth(2, 320);
    main->setRowStretch(2, 1);

    // clicked comes from the user and not from setChecked, while textChanged of the search field
    // below also fires when code sets the text.
    for (QRadioButton* rb : {RBKlar, RBCode, RBNorm})
        connect(rb, &QRadioButton::clicked, this, [this] { RBKlarClick(); });
    for (QRadioButton* rb : {RBTree, RBListe})
        connect(rb, &QRadioButton::clicked, this, [this] { RBAnsichtCklick(); });
    connect(CBFull, &QCheckBox::clicked, this, [this] { CBFullClick(); });
    connect(CBCas, &QCheckBox::clicked, this, [this] { CBCasClick(); });
    connect(LBEdit, &QLineEdit::textChanged, this, [this] { LBEditChange(); });
    connect(LBKlar, &QListWidget::itemSelectionChanged, this, [this] { LBKlarClick(); });
    connect(LBKlar, &QListWidget::itemDoubleClicked, this, [this] { LBKlarDblClick(); });
    connect(DictionaryView, &QTreeWidget::itemSelectionChanged, this, [this] { ShowRes(); });
    connect(BtPlus, &QPushButton::clicked, this, [this] { BtPlusClick(); });
    connect(BtMin, &QPushButton::clicked, this, [this] { BtMinClick(); });
    connect(LBMultiLong, &QListWidget::itemClicked, this, [this] { LBMultiLongClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });

    SetControlResources();
}

// Defined here, where TDictionarySearchHelper is a complete type, as the unique_ptr needs in order
// to delete it.
TDlgSearchCode::~TDlgSearchCode() = default;

void TDlgSearchCode::SetControlResources()
{
    setWindowTitle(GetResMessage(DLG_SearchCode_impl::kMsgCaption));
    GB1->setTitle(GetResMessageColon(1693));
    RBKlar->setText(GetResMessage(1798));
    RBCode->setText(GetResMessage(1778));
    RBNorm->setText(GetResMessage(1833) + QStringLiteral(" / ") + GetResMessage(2801));
    GB2->setTitle(GetResMessage(2253));
    CBFull->setText(GetResMessage(2611));
    CBCas->setText(GetResMessage(2610));
    RBTree->setText(GetResMessage(3169));
    RBListe->setText(GetResMessage(3170));
    Label1->setText(GetResMessage(1748));
    Label2->setText(GetResMessageColon(1749));
    R3->setText(GetResMessageColon(1833));
    LBSel->setText(GetResMessageColon(2453));
    ButtonOK->setText(GetResMessage(1750));
    ButtonCancel->setText(GetResMessage(1652));
    ButtonHelp->setText(GetResMessage(2684));
}

// The work waits for the first show because the dictionary, codes and options are assigned only
// after construction.
void TDlgSearchCode::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    FormActivate();
}

// Both options are required. With sido_GetLong alone the dialog still picks a single entry and
// returns its long text.
bool TDlgSearchCode::MultiLongMode() const
{
    return SIDOptions.testFlag(sido_EditMultiLong) && SIDOptions.testFlag(sido_GetLong);
}

void TDlgSearchCode::FormActivate()
{
    // A dialog can be shown more than once; the lists and the tree are built only the first time.
    if (FActivated)
        return;
    FActivated = true;
    {
        // The scope ends before the warning below, so the message box runs with the handlers
        // active again.
        DLG_SearchCode_impl::TSetupScope setup(FSetup);
        if (MultiLongMode()) {
            PN1->hide();
            PN2->show();
            FillMultiLong();
        } else {
            PN2->hide();
            PN1->show();
        }
        if (!TheDic) {
            LabelCode->clear();
            LabelKlar->clear();
        } else {
            setWindowTitle(GetResMessage(DLG_SearchCode_impl::kMsgCaption) + QStringLiteral(": ") + TheDic->Description()->DisplayName());
            // Must precede BauListAuf: it fills the lists that one shows and may first move the
            // list kind away from the norm list.
            CreateCompleteList();
            BauListAuf();
            LabelCode->setText(TheCodes);
            LabelKlar->setText(TheTranslation);
            if (CanShowTree()) {
                GenerateTree();
                RBTree->show();
                RBListe->show();
                SwitchAnsichten(false);
            } else {
                SwitchAnsichten(false);
            }
            if (!TheCodes.isEmpty() && TheDic->SEARCH_CODEExists(TheCodes))
                SetListIndexByCode(TheCodes);
        }
        // The buttons are set after CreateCompleteList, so they show the list kind that is really
        // in use. CBCas has the opposite sense of the stored option: checked means that case
        // matters.
        const TDictionarySearchSettings& settings = DictionarySearchSettings();
        RBKlar->setChecked(settings.ListKind == 0);
        RBCode->setChecked(settings.ListKind == 1);
        RBNorm->setChecked(settings.ListKind == 2);
        CBFull->setChecked(settings.FullText);
        CBCas->setChecked(!settings.CaseInsensitive);
        ShowRes();
    }
    // Only a class filter that leaves no codes is reported; without IClass an empty dictionary
    // opens silently.
    if (TheDic && !IClass.isEmpty() && FSearcher->ShortCodes.IsEmpty())
        MsgBoxFmtResOK(2803, {TheDic->Description()->DisplayName()}, DLG_SearchCode_impl::kMsgCaption, mtWarning);
}

// Needs TheDic to be set, which FormActivate checks. The norm list is offered only if there are
// norm codes and the helper has not flagged duplicates among them.
void TDlgSearchCode::CreateCompleteList()
{
    FSearcher->Clear();
    TheDic->SEARCH_FillSearchHelper(*FSearcher, IGrp, IClass);
    CanShowNorm = !FSearcher->DuplDinCodes && !FSearcher->DINCodes.IsEmpty();
    RBNorm->setEnabled(CanShowNorm);
    TDictionarySearchSettings& settings = DictionarySearchSettings();
    // The norm list cannot be shown for this dictionary, so the choice falls back to the long
    // texts. This changes the setting itself, not just the buttons.
    if (!CanShowNorm && settings.ListKind == 2)
        settings.ListKind = 0;
}

void TDlgSearchCode::FillList(const TStringList& List)
{
    // Text and code pointer are sorted as one record, so each item keeps its own code. "beta",
    // "Alpha", "alpha" come out as "Alpha", "alpha", "beta".
    struct TEntry {
        QString Text;
        void* Code;
    };
    QList<TEntry> entries;
    entries.reserve(List.Count());
    for (qsizetype i = 0; i < List.Count(); ++i)
        entries.append({List.Strings(i), List.Objects(i)});
    // The list is sorted as the user reads it, ignoring case; equal texts keep their order.
    std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
        return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
    });
    // Without the blocker, clearing the list would report a selection change and run ShowRes in
    // the middle of the refill. In return the caller has to refresh the result itself, as
    // BauListAuf does at its end.
    const QSignalBlocker blocker(LBKlar);
    LBKlar->clear();
    for (const TEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.Text);
        item->setData(DLG_SearchCode_impl::kCodeRole, QVariant::fromValue(entry.Code));
        LBKlar->addItem(item);
    }
}

void TDlgSearchCode::BauListAuf()
{
    if (!TheDic)
        return;
    const QString search = LBEdit->text();
    // Without a search text the full list of the chosen kind is shown; a value other than 1 or 2
    // gives the long texts.
    if (search.isEmpty()) {
        switch (DictionarySearchSettings().ListKind) {
        case 1:
            FillList(FSearcher->ShortCodes);
            break;
        case 2:
            FillList(FSearcher->DINCodes);
            break;
        default:
            FillList(FSearcher->LongCodes);
            break;
        }
        // The view buttons decide here. A search has already set them to the list, so emptying the
        // field leaves the list on screen.
        SwitchAnsichten(RBTree->isChecked());
    } else {
        TStringList visible;
        FSearcher->GetVisibleList(search, visible);
        FillList(visible);
        // The search narrows only the list, never the tree, so a search text always brings the
        // list to the front.
        SwitchAnsichten(false);
    }
    ShowRes();
}

void TDlgSearchCode::FillMultiLong()
{
    LBMultiLong->clear();
    // "A1, B2,," yields the two codes A1 and B2, since blanks are trimmed and empty parts dropped.
    // A code without a long text is shown as the code itself.
    for (const QString& part : TheCodes.split(u',')) {
        const QString code = part.trimmed();
        if (code.isEmpty())
            continue;
        QString longText;
        if (TheDic && TheDic->SEARCH_DefaultLong(code, longText, false))
            LBMultiLong->addItem(longText);
        else
            LBMultiLong->addItem(code);
    }
}

// A class filter rules out the tree because GenerateTree can restrict it by IGrp only.
bool TDlgSearchCode::CanShowTree() const
{
    return TheDic && TheDic->TREE_HasTree() && IClass.isEmpty() && !SIDOptions.testFlag(sido_DisableTreeSearch);
}

void TDlgSearchCode::GenerateTree()
{
    // The tree does not depend on the search text or the list kind, so it is built once and then
    // kept.
    if (DictionaryView->topLevelItemCount() > 0)
        return;
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    TheDic->TREE_GenTree(tree.get(), IGrp);
    DictionaryView->BuildFromKolvexTree(tree.get(), ktbo_NameDescriptor);
    DecorateTree();
}

void TDlgSearchCode::DecorateTree()
{
    // The first column in bold; class nodes in navy (the selection keeps its own colours).
    for (TKolvexCxTreeListNode* node : DictionaryView->AllNodes()) {
        QFont font = node->font(0);
        font.setBold(true);
        node->setFont(0, font);
        const TKClass_DictionaryTreeNode* data = DLG_SearchCode_impl::dictionaryNodeOf(node);
        // Nodes whose base object is not a dictionary tree node give null here and keep the normal
        // colour.
        if (data && data->IsClassNode()) {
            node->setForeground(0, QColor(0x00, 0x00, 0x80));
            node->setForeground(1, QColor(0x00, 0x00, 0x80));
        }
    }
}

void TDlgSearchCode::UpdateViewControls()
{
    const bool list = !FTreeShown;
    GB1->setEnabled(list);
    RBKlar->setEnabled(list);
    RBCode->setEnabled(list);
    // The norm button needs the list view and a usable norm list; testing only the view would
    // enable it again after each switch.
    RBNorm->setEnabled(list && CanShowNorm);
    // While a search text is present the user cannot change the view, since the tree would not
    // reflect the search.
    const bool searching = !LBEdit->text().isEmpty();
    RBTree->setEnabled(!searching);
    RBListe->setEnabled(!searching);
    const QSignalBlocker treeBlocker(RBTree);
    const QSignalBlocker listBlocker(RBListe);
    RBTree->setChecked(FTreeShown);
    RBListe->setChecked(!FTreeShown);
}

// Without a tree the request is ignored and the list stays. Otherwise the selected code is carried
// over to the view being shown.
void TDlgSearchCode::SwitchAnsichten(bool ShowTree)
{
    if (!CanShowTree()) {
        FTreeShown = false;
        TVBorder->hide();
        LBKlar->show();
        RBTree->hide();
        RBListe->hide();
        UpdateViewControls();
    } else {
        // Has to be read before FTreeShown changes, because the flag tells which of the two views
        // holds the current selection.
        const QString remembered = FTreeShown ? GetTreeViewCode() : GetCodeOfListItem(LBKlar->currentItem());
        FTreeShown = ShowTree;
        TVBorder->setVisible(ShowTree);
        LBKlar->setVisible(!ShowTree);
        UpdateViewControls();
        // Skipped during setup, where FormActivate selects the starting code itself.
        if (!FSetup && !remembered.isEmpty())
            SelectCodeInCurrentView(remembered);
    }
    // A filled list gets a current row, so there is a result to show and OK has something to
    // accept.
    if (!FTreeShown && !LBKlar->currentItem() && LBKlar->count() > 0)
        LBKlar->setCurrentRow(0);
}

TKClass_DictionaryCode* TDlgSearchCode::SelectedListCode() const
{
    const QList<QListWidgetItem*> selected = LBKlar->selectedItems();
    return selected.isEmpty() ? nullptr : DLG_SearchCode_impl::codeOfItem(selected.first());
}

// The result and labels are emptied first, so each early return leaves an empty result and not the
// one of the previous selection.
void TDlgSearchCode::ShowRes()
{
    ResString.clear();
    ResLabel->clear();
    LBDin->clear();
    const bool getLong = SIDOptions.testFlag(sido_GetLong);
    if (FTreeShown) {
        const QString code = GetTreeViewCode();
        if (code.isEmpty() || !TheDic)
            return;
        QChar fz = u' ';
        const TKClass_DictionaryCode* found = TheDic->SEARCH_CODEExt(code, fz);
        ResLabel->setText(code);
        LBDin->setText(found ? found->DefaultNormText() : QString());
        // A code that the dictionary does not find gives an empty result when the long text is
        // wanted, but is returned as it stands otherwise.
        ResString = getLong ? (found ? found->DefaultLong() : QString()) : code;
        return;
    }
    const QList<QListWidgetItem*> selected = LBKlar->selectedItems();
    if (selected.isEmpty())
        return;
    const QListWidgetItem* item = selected.first();
    const TKClass_DictionaryCode* code = DLG_SearchCode_impl::codeOfItem(item);
    const QString codeText = code ? code->Code() : QString();
    const QString longText = code ? code->DefaultLong() : QString();
    // The kind tells what the item text is. In kind 0 it is the long text, so the label shows the
    // code, and the very text picked is returned rather than DefaultLong. In kind 1 it is the code
    // and the label shows the long text. In the norm list it is neither, so both come from the
    // code object.
    switch (DictionarySearchSettings().ListKind) {
    case 0:
        ResLabel->setText(codeText);
        ResString = getLong ? item->text() : codeText;
        break;
    case 1:
        ResLabel->setText(longText);
        ResString = getLong ? longText : item->text();
        break;
    default:
        ResLabel->setText(longText);
        ResString = getLong ? longText : codeText;
        break;
    }
    LBDin->setText(code ? code->DefaultNormText() : QString());
}

QString TDlgSearchCode::GetCodeOfListItem(const QListWidgetItem* Item) const
{
    const TKClass_DictionaryCode* code = DLG_SearchCode_impl::codeOfItem(Item);
    return code ? code->Code() : QString();
}

// The first entry with this code wins, even if several entries share it. Without a match the
// selection stays as it was.
void TDlgSearchCode::SetListIndexByCode(const QString& Code)
{
    for (int i = 0; i < LBKlar->count(); ++i) {
        if (GetCodeOfListItem(LBKlar->item(i)) == Code) {
            LBKlar->setCurrentRow(i);
            LBKlar->scrollToItem(LBKlar->item(i));
            return;
        }
    }
}

QString TDlgSearchCode::GetTreeViewCode() const
{
    const TKClass_DictionaryTreeNode* node = DLG_SearchCode_impl::dictionaryNodeOf(DictionaryView->Selected());
    // Only code nodes count. A class node gives an empty string, which ShowRes and ButtonOKClick
    // treat as no selection.
    return node && node->IsCodeNode() ? node->NodeName() : QString();
}

TKolvexCxTreeListNode* TDlgSearchCode::FindTreeNodeByCode(const QString& Code) const
{
    for (TKolvexCxTreeListNode* node : DictionaryView->AllNodes()) {
        const TKClass_DictionaryTreeNode* data = DLG_SearchCode_impl::dictionaryNodeOf(node);
        // The node type is tested as well, so a class node whose first column has the same text is
        // not taken for the code. Null means the code does not occur in the tree.
        if (data && data->IsCodeNode() && node->Text(0) == Code)
            return node;
    }
    return nullptr;
}

void TDlgSearchCode::SelectTreeNodeByCode(const QString& Code)
{
    TKolvexCxTreeListNode* node = FindTreeNodeByCode(Code);
    if (!node)
        return;
    DictionaryView->setCurrentItem(node);
    DictionaryView->scrollToItem(node);
    DictionaryView->setFocus();
}

void TDlgSearchCode::SelectCodeInCurrentView(const QString& Code)
{
    if (FTreeShown)
        SelectTreeNodeByCode(Code);
    else
        SetListIndexByCode(Code);
}

QString TDlgSearchCode::ListItemHint(const QListWidgetItem* Item) const
{
    if (!CanShowTree())
        return {};
    const QString code = GetCodeOfListItem(Item);
    if (code.isEmpty())
        return {};
    QString hint;
    // Climbs from the code to the top and puts each parent line in front, so the hint reads
    // downwards. A code A1 "Sand" in class A "Soil" under "Dict" gives "Dict", then "A - Soil"
    // indented by 3 blanks, then "A1 - Sand" indented by 6.
    for (const TKolvexCxTreeListNode* node = FindTreeNodeByCode(code); node; node = node->Parent()) {
        const int level = DLG_SearchCode_impl::levelOf(node);
        QString line;
        if (level == 0) {
            line = node->Text(0);
        } else {
            line = QString(3 * level, u' ') + node->Text(0);
            if (!node->Text(1).isEmpty())
                line += QStringLiteral(" - ") + node->Text(1);
        }
        hint = hint.isEmpty() ? line : line + QStringLiteral("\r\n") + hint;
    }
    return hint;
}

bool TDlgSearchCode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LBKlar->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The event position is relative to the viewport, which is what itemAt expects. Over empty
        // space there is no item, the hint stays empty and a tip still showing is hidden.
        const QString hint = CanShowTree() ? ListItemHint(LBKlar->itemAt(help->pos())) : QString();
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, LBKlar->viewport(), {}, DLG_SearchCode_impl::kHintPauseMs);
        // The event ends here, so the list does not go on to handle the tool tip in its own way.
        return true;
    }
    return TKolvexDlgForm::eventFilter(watched, event);
}

void TDlgSearchCode::LBEditChange()
{
    if (!FSetup)
        BauListAuf();
}

void TDlgSearchCode::LBKlarClick()
{
    ShowRes();
}

void TDlgSearchCode::LBKlarDblClick()
{
    // When several entries are collected, a double click adds one and leaves the dialog open;
    // otherwise it accepts the entry and closes.
    if (MultiLongMode())
        BtPlusClick();
    else if (!LBKlar->selectedItems().isEmpty())
        SetModalResult(mrOk);
}

void TDlgSearchCode::RBKlarClick()
{
    if (FSetup)
        return;
    // Read before the refill, which deletes the items. The code identifies the entry in the new
    // list, where both its text and its row may differ.
    const QString before = GetCodeOfListItem(LBKlar->currentItem());
    DictionarySearchSettings().ListKind = RBCode->isChecked() ? 1 : RBNorm->isChecked() ? 2 : 0;
    BauListAuf();
    if (!before.isEmpty())
        SetListIndexByCode(before);
    ShowRes();
}

void TDlgSearchCode::RBAnsichtCklick()
{
    if (FSetup)
        return;
    SwitchAnsichten(RBTree->isChecked());
    // Called explicitly because a switch need not change the selection of either control, yet the
    // result must now come from the other view.
    ShowRes();
}

void TDlgSearchCode::CBFullClick()
{
    if (FSetup)
        return;
    DictionarySearchSettings().FullText = CBFull->isChecked();
    BauListAuf();
}

void TDlgSearchCode::CBCasClick()
{
    if (FSetup)
        return;
    // Stored inverted, matching the way FormActivate sets the box. The refill then runs the
    // present search text again.
    DictionarySearchSettings().CaseInsensitive = !CBCas->isChecked();
    BauListAuf();
}

void TDlgSearchCode::BtPlusClick()
{
    // In this mode ResString holds a long text, because MultiLongMode requires sido_GetLong. An
    // entry may be added more than once.
    if (!ResString.isEmpty())
        LBMultiLong->addItem(ResString);
}

void TDlgSearchCode::BtMinClick()
{
    // Deleting the item also removes it from the list widget; with no current item this deletes
    // null, which does nothing.
    delete LBMultiLong->currentItem();
}

void TDlgSearchCode::LBMultiLongClick()
{
    const QListWidgetItem* item = LBMultiLong->currentItem();
    if (!item || !TheDic)
        return;
    QString code;
    // The entries are kept as texts, so the code is looked up again to show the entry in the
    // current view. A text the dictionary cannot map leaves the selection alone.
    if (TheDic->SEARCH_CodeStringByDefaultLong(item->text(), code))
        SelectCodeInCurrentView(code);
}

void TDlgSearchCode::ButtonOKClick()
{
    // Here ResString no longer follows the selection. The long texts are turned back into codes
    // and joined with the comma that FillMultiLong splits on, so A1 and B2 give "A1,B2". An empty
    // list is accepted and gives an empty result.
    if (MultiLongMode()) {
        QStringList codes;
        for (int i = 0; i < LBMultiLong->count(); ++i) {
            QString code;
            if (TheDic && TheDic->SEARCH_CodeStringByDefaultLong(LBMultiLong->item(i)->text(), code))
                codes.append(code);
        }
        ResString = codes.join(u',');
        SetModalResult(mrOk);
        return;
    }
    // ResString was already set by ShowRes. With a class node or nothing selected, OK does nothing
    // and the dialog stays open.
    if (FTreeShown) {
        if (!GetTreeViewCode().isEmpty())
            SetModalResult(mrOk);
    } else if (!LBKlar->selectedItems().isEmpty()) {
        SetModalResult(mrOk);
    }
}

void TDlgSearchCode::ButtonHelpClick()
{
    CallHelp();
}

void TDlgSearchCode::CallHelp()
{
    ShowHelpTopic(DLG_SearchCode_impl::kHelpTopic);
}

void TDlgSearchCode::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    Q_UNUSED(HelpCtrlClassMode);
    DLG_SearchCode_impl::TSetupScope setup(FSetup);
    // Counts as activated, so a later show does not run FormActivate over the sample content. The
    // samples have no code object behind them.
    FActivated = true;
    LBKlar->clear();
    for (int i = 1; i <= 8; ++i)
        LBKlar->addItem(GetResMessage(1160) + u' ' + QString::number(i));
    RBKlar->setChecked(true);
    PN2->hide();
    PN1->show();
    LabelCode->setText(QStringLiteral("CODE2"));
    LabelKlar->setText(GetResMessage(1160) + QStringLiteral(" 2"));
    // Set after the list changes, since a selection change runs ShowRes, which clears these labels
    // even during setup.
    ResLabel->setText(QStringLiteral("CODE1"));
    LBDin->setText(QStringLiteral("N1"));
}

bool SearchDictionaryCodeExt(TKClass_Dictionary* Dictionary, const QString& Codes, const QString& Translation,
                             const QString& IGrp, const QString& IClass, TSIDOptions SIDOptions, QString& Result)
{
    auto* dialog = TKolvexSubForm::Create<TDlgSearchCode>(QApplication::activeWindow());
    // All fields must be in place before ShowModal, because the first show reads them. A null
    // dictionary is allowed and leaves the list empty.
    dialog->TheDic = Dictionary;
    dialog->TheCodes = Codes;
    dialog->TheTranslation = Translation;
    dialog->IGrp = IGrp;
    dialog->IClass = IClass;
    dialog->SIDOptions = SIDOptions;
    dialog->MoveToParentCenter();
    const bool ok = dialog->ShowModal() == mrOk;
    // Copied whether or not the dialog was accepted, so after a cancel Result may hold the last
    // selection. Callers have to go by the return value.
    Result = dialog->ResString;
    dialog->Free();
    return ok;
}

bool SearchDictionaryCode(TKClass_Dictionary* Dictionary, const QString& Codes, QString& Result)
{
    // No group, no class and no options: the whole dictionary is offered, one entry is picked, and
    // Result is its code rather than its long text.
    return SearchDictionaryCodeExt(Dictionary, Codes, QString(), QString(), QString(), {}, Result);
}
