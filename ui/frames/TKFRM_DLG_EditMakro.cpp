/*
 * Runs a modal dialog in which the user either writes a formula, selection or macro text with
 * fields inserted from a tree, or picks one leaf of that tree. ExecuteEditMakroDialog drives it:
 * Prepare stores the inputs, the first show event fills the editor and tree from them, and after
 * OK the results are read before the form is freed. FMacro carries the input text in and, once
 * ButtonOKClick has overwritten it, the result out. The macro type decides the layout, the
 * preselection, the OK state and the result format.
 */
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/TKFRM_BasicRTF.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace TKFRM_DLG_EditMakro_impl {
namespace {

constexpr quint16 kMsgAvailableFields = 1143;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgMacroName = 2236;
constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgSearch = 5002;
constexpr qint32 kHelpFormula = 2573;
constexpr qint32 kHelpSelection = 2623;
constexpr qint32 kHelpOther = 2529;
// Column indexes in ParameterList, fixed by the order of the AddColumn calls in BuildTree. The CAS
// column exists only while FIsCAS is set.
constexpr int kColumnParameter = 0;
constexpr int kColumnMacro = 1;
constexpr int kColumnCAS = 2;

QString FieldsLabel()
{
    return MessageText(kMsgAvailableFields) + u':';
}

} // namespace
} // namespace TKFRM_DLG_EditMakro_impl

// Returned by reference so that BeforeDestruction can overwrite what the next constructor reads.
// The size is remembered between dialogs, not between program runs.
QSize& TKFRM_DLG_EditMakro::ProgramWideSize()
{
    static QSize size(500, 450);
    return size;
}

// Builds the widgets for all macro types, because the type is unknown until Prepare has run;
// LayoutByType later hides what the type does not use.
TKFRM_DLG_EditMakro::TKFRM_DLG_EditMakro(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TKFRM_DLG_EditMakro_impl;
    setObjectName(QStringLiteral("TKFRM_DLG_EditMakro"));
    MemoPanel = new TKolvexPanel(this);
    MemoPanel->setObjectName(QStringLiteral("MemoPanel"));
    ButtonPanel = new TKolvexPanel(this);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    ButtonHelp = new TKolvexButton(ButtonPanel);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setText(MessageText(kMsgHelp));
    ButtonOK = new TKolvexButton(ButtonPanel);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setText(MessageText(kMsgOK));
    ButtonOK->setDefault(true);
    ButtonCancel = new TKolvexButton(ButtonPanel);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setText(MessageText(kMsgCancel));
    VerSplitter = new QSplitter(Qt::Vertical, this);
    VerSplitter->setObjectName(QStringLiteral("VerSplitter"));
    VerSplitter->setChildrenCollapsible(false);
    FieldPanel = new TKolvexPanel(this);
    FieldPanel->setObjectName(QStringLiteral("FieldPanel"));
    FieldPanel->setMinimumHeight(100);
    Makro = new TKolvexMemo(MemoPanel);
    Makro->setObjectName(QStringLiteral("Makro"));
    Makro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FieldCaptionPanel = new TKolvexPanel(FieldPanel);
    FieldCaptionPanel->setObjectName(QStringLiteral("FieldCaptionPanel"));
    LBInfo = new TKolvexLabel(FieldPanel);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->SetAutoSize(false);
    LBInfo->setWordWrap(true);
    LBFields = new TKolvexLabel(FieldCaptionPanel);
    LBFields->setObjectName(QStringLiteral("LBFields"));
    RTFPanel = new TKolvexPanel(MemoPanel);
    RTFPanel->setObjectName(QStringLiteral("RTFPanel"));
    PNWork = new TKolvexPanel(FieldCaptionPanel);
    PNWork->setObjectName(QStringLiteral("PNWork"));
    StatBar = new TKolvexPanel(this);
    StatBar->setObjectName(QStringLiteral("StatBar"));
    StatBar->SetPanelStyle(kps_StatusBar);
    StatBar->setFixedHeight(20);
    BTRight = new TKolvexSpeedButton(FieldCaptionPanel);
    BTRight->setObjectName(QStringLiteral("BTRight"));
    BTRight->setAutoRaise(true);
    // Part of the design; it has no action of its own.
    BTRight->hide();
    LBSearch = new TKolvexLabel(PNWork);
    LBSearch->setObjectName(QStringLiteral("LBSearch"));
    LBSearch->SetCaption(MessageText(kMsgSearch) + u':');
    EDSearch = new TKolvexEdit(PNWork);
    EDSearch->setObjectName(QStringLiteral("EDSearch"));

    RTFFrame = static_cast<TKFRM_BasicRTF*>(FrameClassOf<TKFRM_BasicRTF>()->Create(RTFPanel));
    RTFFrame->setObjectName(QStringLiteral("SubFrameRTF"));
    RTFFrame->SetInDialog(true);
    ParameterList = new TKolvexCxTreeList(FieldPanel);
    ParameterList->setObjectName(QStringLiteral("ParameterList"));
    ParameterList->SimpleView();
    // A double click inserts or picks a field here, so it must not expand nodes as well.
    ParameterList->setExpandsOnDoubleClick(false);

    // Layout: the editor above the splitter, the fields below it, the buttons at the bottom.
    auto* memoLayout = new QVBoxLayout(MemoPanel);
    memoLayout->setContentsMargins(4, 0, 4, 0);
    memoLayout->addWidget(Makro);
    memoLayout->addWidget(RTFPanel);
    auto* rtfLayout = new QVBoxLayout(RTFPanel);
    rtfLayout->setContentsMargins(0, 0, 0, 0);
    rtfLayout->addWidget(RTFFrame);
    auto* workLayout = new QHBoxLayout(PNWork);
    workLayout->setContentsMargins(0, 0, 0, 0);
    workLayout->addWidget(LBSearch);
    workLayout->addWidget(EDSearch, 1);
    auto* captionLayout = new QHBoxLayout(FieldCaptionPanel);
    captionLayout->setContentsMargins(0, 2, 0, 2);
    captionLayout->addWidget(LBFields);
    captionLayout->addStretch();
    captionLayout->addWidget(PNWork, 1);
    captionLayout->addWidget(BTRight);
    auto* fieldLayout = new QVBoxLayout(FieldPanel);
    fieldLayout->setContentsMargins(4, 4, 4, 4);
    fieldLayout->addWidget(FieldCaptionPanel);
    fieldLayout->addWidget(ParameterList, 1);
    fieldLayout->addWidget(LBInfo);
    VerSplitter->addWidget(MemoPanel);
    VerSplitter->addWidget(FieldPanel);
    // Index 1 is FieldPanel, so height gained when the dialog grows goes to the tree.
    VerSplitter->setStretchFactor(1, 1);
    auto* buttonLayout = new QHBoxLayout(ButtonPanel);
    buttonLayout->setContentsMargins(4, 4, 4, 4);
    buttonLayout->addWidget(ButtonHelp);
    buttonLayout->addStretch();
    buttonLayout->addWidget(ButtonOK);
    buttonLayout->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(VerSplitter, 1);
    layout->addWidget(ButtonPanel);
    layout->addWidget(StatBar);

    setMinimumSize(500, 450);
    resize(ProgramWideSize());

    connect(ButtonOK, &QPushButton::clicked, this, &TKFRM_DLG_EditMakro::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, &TKFRM_DLG_EditMakro::CallHelp);
    connect(ParameterList, &QTreeWidget::itemSelectionChanged, this, &TKFRM_DLG_EditMakro::UpdateOKState);
    connect(ParameterList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        NodeDoubleClicked(dynamic_cast<TKolvexCxTreeListNode*>(item));
    });
    connect(EDSearch, &QLineEdit::textChanged, this, &TKFRM_DLG_EditMakro::SearchChanged);
}

// Has to run before the first show, which builds the editor and tree from these values; a later
// call would change the fields but not a tree already built. AObject is not owned and must stay
// alive while the dialog uses it. Null is allowed and leaves the tree empty.
void TKFRM_DLG_EditMakro::Prepare(TK_Kolvex* AObject, qint32 APropID, TEditMacroType AMacroType,
                                  TEditMacroOptions AMacroOptions, const QString& AMacro)
{
    FPropKolvex = AObject;
    FPropID = APropID;
    FMacroType = AMacroType;
    FMacroOptions = AMacroOptions;
    FMacro = AMacro;
    FSelectedFld = nullptr;
    ButtonHelp->setVisible(!IsPickingType());
}

void TKFRM_DLG_EditMakro::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    // A form can be shown more than once; the flag keeps a later show event from rebuilding the
    // tree and overwriting typed text.
    if (!FActivated) {
        FActivated = true;
        FirstActivation();
    }
}

void TKFRM_DLG_EditMakro::resizeEvent(QResizeEvent* event)
{
    TKolvexDlgForm::resizeEvent(event);
    SizeColumns();
}

void TKFRM_DLG_EditMakro::BeforeDestruction()
{
    ProgramWideSize() = size();
    TKolvexDlgForm::BeforeDestruction();
}

// The order matters: Preselect needs the nodes from BuildTree and the panel visibility set by
// LayoutByType. FInSetup silences UpdateOKState while the list changes, so it must be cleared
// before the closing call, which would otherwise return without setting the button.
void TKFRM_DLG_EditMakro::FirstActivation()
{
    FInSetup = true;
    LayoutByType();
    BuildTree();
    Preselect();
    FInSetup = false;
    UpdateOKState();
}

void TKFRM_DLG_EditMakro::LayoutByType()
{
    if (IsPickingType()) {
        MemoPanel->hide();
        return;
    }
    // Rich text applies to tedmt_makro alone; a formula or selection gets the plain memo even with
    // tedmo_rtf set. ButtonOKClick repeats this choice when it reads the text back, so the two
    // must agree.
    const bool rich = FMacroType == tedmt_makro && FMacroOptions.testFlag(tedmo_rtf);
    int height = 70;
    if (rich) {
        Makro->hide();
        RTFPanel->show();
        RTFFrame->SetContentFromDialog(FMacro);
        height = 180;
    } else {
        RTFPanel->hide();
        Makro->show();
        // Works on a copy because QString::replace changes the string in place. The memo gets bare
        // line feeds; memoText in ButtonOKClick restores the CR LF pairs.
        QString text = FMacro;
        Makro->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        if (FMacroType == tedmt_makro)
            height = 150;
    }
    // The editor gets 70, 150 or 180 pixels and the fields the rest, but at least 100. A rich
    // macro in a splitter 400 high gives 180 and 220; at 250 the remaining 70 is raised to 100 and
    // QSplitter fits both into the space it has.
    VerSplitter->setSizes({height, std::max(100, VerSplitter->height() - height)});
}

// Fills the list by way of a temporary model tree: BuildParameterTree writes into it and
// BuildFromKolvexTree turns it into list nodes. The columns are set up before the early returns,
// so the list keeps its headings even when nothing can be built.
void TKFRM_DLG_EditMakro::BuildTree()
{
    using namespace TKFRM_DLG_EditMakro_impl;
    ParameterList->clear();
    ParameterList->setColumnCount(0);
    ParameterList->AddColumn(kMsgParameter, -1);
    ParameterList->AddColumn(kMsgMacroName, -1);
    // Needed before SizeColumns, which divides the width by it. Without an object it is false.
    FIsCAS = FPropKolvex && FPropKolvex->ParameterTreeWithCAS();
    if (FIsCAS)
        ParameterList->AddColumn(QStringLiteral("CAS"), -1);
    SizeColumns();
    if (!FPropKolvex)
        return;
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    QString info;
    bool built = FPropKolvex->BuildParameterTree(FPropKolvex, FPropID, tree.get(), info);
    if (!built) {
        TK_Kolvex* handler = FPropKolvex->GetFrameInfoHandler();
        // The handler is asked about the original object, not about itself. An object that is its
        // own handler has already declined and is not asked again.
        if (handler && handler != FPropKolvex)
            built = handler->BuildParameterTree(FPropKolvex, FPropID, tree.get(), info);
    }
    if (!built)
        return;
    TKolvexTreeBuildOptions options = ktbo_NameDescriptor;
    if (FIsCAS)
        options |= ktbo_CASNumber;
    ParameterList->BuildFromKolvexTree(tree.get(), options);
    LBInfo->SetCaption(info);
}

// Looks for the node named by the incoming text. Text types leave the search empty and select
// nothing; a name that is not found leaves the list without a preselection.
void TKFRM_DLG_EditMakro::Preselect()
{
    using namespace TKFRM_DLG_EditMakro_impl;
    QString search;
    int column = kColumnMacro;
    switch (FMacroType) {
    case tedmt_sndparam:
        search = FMacro;
        column = kColumnParameter;
        break;
    case tedmt_formelparam:
    case tedmt_simpleparam:
        // The name may come with or without dollar signs: "$abc$" is searched as abc, while a
        // plain abc has nothing between signs and is used whole.
        search = ExtractBracketed(FMacro, u'$', u'$');
        if (search.isEmpty())
            search = FMacro;
        break;
    case tedmt_paramdesc:
        // There is no fallback here: without square brackets nothing is preselected.
        search = ExtractBracketed(FMacro, u'[', u']');
        break;
    default:
        break;
    }
    if (!search.isEmpty()) {
        if (TKolvexCxTreeListNode* found = ParameterList->FindNode(search, column, stst_IgnoreCase)) {
            ParameterList->scrollToItem(found);
            ParameterList->setCurrentItem(found);
            found->setSelected(true);
            ParameterList->setFocus();
        }
    }
    // MemoPanel is hidden for the picking types. The search box then takes the focus even if a
    // node was found, so that typing filters at once.
    if (!MemoPanel->isVisibleTo(this))
        EDSearch->setFocus();
}

void TKFRM_DLG_EditMakro::SizeColumns()
{
    if (!ParameterList || ParameterList->columnCount() == 0)
        return;
    const int width = std::max(100, ParameterList->viewport()->width());
    // The shares are 50 to 20, with another 20 for CAS: 700 pixels split into 500 and 200, or 900
    // into 500, 200 and 200. Multiplying before dividing matters, since 50 / 70 is 0 in integers.
    const int total = FIsCAS ? 90 : 70;
    ParameterList->setColumnWidth(0, width * 50 / total);
    ParameterList->setColumnWidth(1, width * 20 / total);
    if (FIsCAS && ParameterList->columnCount() > 2)
        ParameterList->setColumnWidth(2, width * 20 / total);
}

// A parent only groups fields, and a leaf hidden by the search must not be confirmed unseen; both
// give null.
TKolvexCxTreeListNode* TKFRM_DLG_EditMakro::SelectedLeaf() const
{
    TKolvexCxTreeListNode* node = ParameterList->Selected();
    return node && node->childCount() == 0 && !node->isHidden() ? node : nullptr;
}

// Text types can be confirmed without a selection, picking types need a visible leaf. Filtering
// calls this too, because it can hide the selected node.
void TKFRM_DLG_EditMakro::UpdateOKState()
{
    if (FInSetup)
        return;
    ButtonOK->setEnabled(!IsPickingType() || SelectedLeaf());
}

void TKFRM_DLG_EditMakro::SearchChanged()
{
    using namespace TKFRM_DLG_EditMakro_impl;
    const QString text = EDSearch->Text().trimmed();
    {
        TKolvexCxTreeListUpdate update(*ParameterList);
        for (TKolvexCxTreeListNode* node : ParameterList->AllNodes()) {
            // Only leaves are matched. Parents are made visible on each pass, so that a branch can
            // return when the search text changes.
            if (node->childCount() > 0) {
                node->setHidden(false);
                continue;
            }
            // Part of a column's text is enough, in any case: "as" keeps Mass. Blank text keeps
            // every leaf.
            const bool shown = text.isEmpty() || node->text(kColumnParameter).contains(text, Qt::CaseInsensitive)
                || node->text(kColumnMacro).contains(text, Qt::CaseInsensitive)
                || (FIsCAS && node->text(kColumnCAS).contains(text, Qt::CaseInsensitive));
            node->setHidden(!shown);
        }
        if (!text.isEmpty()) {
            ParameterList->RemoveUselessParents();
            ParameterList->expandAll();
        }
    }
    UpdateOKState();
}

void TKFRM_DLG_EditMakro::InsertMacro(const QString& macroName)
{
    const QString field = u'$' + macroName + u'$';
    // The field goes to the editor that LayoutByType left visible, for example $mass$ for mass.
    // Focus moves there from the tree so that typing can go on.
    if (RTFPanel->isVisibleTo(this)) {
        RTFFrame->InsertText(field);
        RTFFrame->LMDRE->setFocus();
    } else {
        Makro->InsertText(field);
        Makro->setFocus();
    }
}

void TKFRM_DLG_EditMakro::NodeDoubleClicked(TKolvexCxTreeListNode* Node)
{
    using namespace TKFRM_DLG_EditMakro_impl;
    if (!Node || Node->childCount() > 0)
        return;
    if (!IsPickingType()) {
        InsertMacro(Node->text(kColumnMacro));
        return;
    }
    // Confirms the list's selection rather than Node, as ButtonOKClick reads SelectedLeaf. The
    // check holds the double click to the same condition as the button.
    if (ButtonOK->isEnabled())
        ButtonOKClick();
}

void TKFRM_DLG_EditMakro::ButtonOKClick()
{
    using namespace TKFRM_DLG_EditMakro_impl;
    // For text types the node is optional and affects only FSelectedFld. Picking types leave here
    // without a visible leaf, which is why the cases below can use node unchecked.
    TKolvexCxTreeListNode* node = IsPickingType() ? SelectedLeaf() : ParameterList->Selected();
    if (IsPickingType() && !node)
        return;
    QString parameter;
    QString macro;
    FSelectedFld = nullptr;
    if (node) {
        macro = node->text(kColumnMacro);
        parameter = node->text(kColumnParameter);
        // Mass with the macro name m gives "Mass [m]"; without a macro name it stays "Mass".
        if (!macro.isEmpty())
            parameter += QStringLiteral(" [") + macro + u']';
        // Data() is untyped, so this cast relies on the tree builder having stored a TKBaseObject
        // pointer.
        FSelectedFld = ObjectAs<TKClass_FieldDef>(static_cast<TKBaseObject*>(node->Data()));
    }
    const auto memoText = [this] {
        QString text = Makro->toPlainText();
        return TrimRightText(text.replace(u'\n', QStringLiteral("\r\n")));
    };
    switch (FMacroType) {
    case tedmt_formel:
    case tedmt_selection:
        FMacro = memoText();
        break;
    case tedmt_makro:
        FMacro = FMacroOptions.testFlag(tedmo_rtf) ? RTFFrame->GetContentFromDialog() : memoText();
        break;
    case tedmt_sndparam:
        FMacro = parameter;
        break;
    case tedmt_formelparam:
        // The image tells parameters from other nodes: a parameter m gives $m$, another node gives
        // m.
        FMacro = node->ImageIndex() == ParameterImage ? u'$' + macro + u'$' : macro;
        break;
    case tedmt_paramdesc:
        FMacro = u'[' + macro + u']';
        break;
    case tedmt_simpleparam:
        FMacro = macro;
        break;
    }
    SetModalResult(mrOk);
}

void TKFRM_DLG_EditMakro::CallHelp()
{
    using namespace TKFRM_DLG_EditMakro_impl;
    // An object below a measurement data type brings its own help topic, which takes precedence
    // over the macro type.
    if (FPropKolvex && FPropKolvex->HasAsParent(MeasurementDataTypeClassID)) {
        ShowHelpTopic(FPropKolvex->HelpClassID());
        return;
    }
    ShowHelpTopic(FMacroType == tedmt_formel ? kHelpFormula : FMacroType == tedmt_selection ? kHelpSelection : kHelpOther);
}

// ---------------------------------------------------------------------------------------------

bool ExecuteEditMakroDialog(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QString& AFieldsLabel,
                            TEditMacroType AMacroType, TEditMacroOptions AMacroOptions, QString& AMacro,
                            TKClass_FieldDef*& ASelectedFld, const QPoint& APoint)
{
    // The deleter releases the form through Free on each way out, so both results are fetched
    // before returning.
    std::unique_ptr<TKFRM_DLG_EditMakro, void (*)(TKolvexSubForm*)> dialog(
        TKolvexSubForm::Create<TKFRM_DLG_EditMakro>(nullptr), [](TKolvexSubForm* form) { form->Free(); });
    dialog->setWindowTitle(ACaption);
    dialog->LBFields->SetCaption(AFieldsLabel);
    dialog->Prepare(AObject, APropID, AMacroType, AMacroOptions, AMacro);
    dialog->MoveToPosition(APoint, ewpt_Center);
    if (dialog->ShowModal() != mrOk) {
        ASelectedFld = nullptr;
        return false;
    }
    AMacro = dialog->ResultMacro();
    ASelectedFld = dialog->SelectedField();
    return true;
}

// Passes options such as tedmo_rtf on and drops the picked field. Options and type change places
// in the call below.
bool EditMakroDialogEx(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                       QString& AMacro, TEditMacroOptions AOptions, TEditMacroType AMacroType)
{
    TKClass_FieldDef* field = nullptr;
    return ExecuteEditMakroDialog(AObject, APropID, ACaption, TKFRM_DLG_EditMakro_impl::FieldsLabel(), AMacroType,
                                  AOptions, AMacro, field, APoint);
}

// Passes no options, so a macro is edited as plain text.
bool EditMakroDialog(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                     QString& AMacro, TEditMacroType AMacroType)
{
    return EditMakroDialogEx(AObject, APropID, ACaption, APoint, AMacro, {}, AMacroType);
}

bool EditMakroDialogCaption(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                            QString& AMacro, TEditMacroType AMacroType, const QString& AFieldsLabel)
{
    TKClass_FieldDef* field = nullptr;
    return ExecuteEditMakroDialog(AObject, APropID, ACaption, AFieldsLabel, AMacroType, {}, AMacro, field, APoint);
}

bool EditMakroDialogField(TK_Kolvex* AObject, qint32 APropID, const QString& ACaption, const QPoint& APoint,
                          TKClass_FieldDef*& ASelectedFld, QString& AMacro, TEditMacroType AMacroType)
{
    return ExecuteEditMakroDialog(AObject, APropID, ACaption, TKFRM_DLG_EditMakro_impl::FieldsLabel(), AMacroType, {},
                                  AMacro, ASelectedFld, APoint);
}

// The picked name is dropped. Null means either a cancelled dialog or a leaf without a field
// definition.
TKClass_FieldDef* EditMakroDialogDataType(TK_Kolvex* ADataType, qint32 APropID, const QString& ACaption,
                                          const QPoint& APoint)
{
    QString macro;
    TKClass_FieldDef* field = nullptr;
    if (!ExecuteEditMakroDialog(ADataType, APropID, ACaption, TKFRM_DLG_EditMakro_impl::FieldsLabel(),
                                tedmt_simpleparam, {}, macro, field, APoint))
        return nullptr;
    return field;
}
