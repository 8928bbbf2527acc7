/*
 * Shows a coded input as a tree of its codes in a modal dialog, together with either the outcome
 * of a syntax check or a translation. Two free functions look up the dictionary, create the
 * dialog, let SEP3Tree work on the input and fill the view through ReplaceNodeChars and
 * FillTreeView, in that order. The view's items carry raw pointers to the nodes of SEP3Tree, which
 * lead from a hovered item to its code and from a faulty node to its item. The service at the end
 * offers the same two dialogs through the grid's interface.
 */
#include "layers/editor/DLG_BaseEdit_Sep3Kolvex.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QFont>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolTip>

namespace DLG_BaseEdit_Sep3Kolvex_impl {
namespace {

// The cast also gives null when the registered object is of another class, so one null test in the
// callers covers a missing registration, an empty descriptor and an unsuitable dictionary.
TKClass_Dictionary* findDictionary(const QString& descriptor)
{
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    if (!registration || descriptor.isEmpty())
        return nullptr;
    return dynamic_cast<TKClass_Dictionary*>(registration->GetDictionaryByDescriptor(descriptor));
}

bool isKA4(const TKClass_Dictionary& dictionary)
{
    const TKClass_DictionaryDescription* description = dictionary.Description();
    return description && description->IsKA4();
}

// Without a description the type is 0, and that value then goes into the translations.
quint16 dictionaryType(const TKClass_Dictionary& dictionary)
{
    const TKClass_DictionaryDescription* description = dictionary.Description();
    return description ? description->LanguageID() : 0;
}

// Adds the node first and then its children, depth first, so siblings keep the order of the parse
// tree. The item gets the text as it stands at this moment and the node as a raw pointer, so the
// node has to outlive the item.
void addViewNodes(TKolvexTreeView* view, TKolvexTreeNode* parentItem, TKClass_KolvexTreeNode* node)
{
    TKolvexTreeNode* item = view->AddChild(parentItem, node->Text());
    item->SetData(node);
    for (TKClass_KolvexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child))
        addViewNodes(view, item, child);
}

} // namespace
} // namespace DLG_BaseEdit_Sep3Kolvex_impl

using namespace DLG_BaseEdit_Sep3Kolvex_impl;

TDLG_Sep3Kolvex::TDLG_Sep3Kolvex(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_Sep3Kolvex"));
    setFixedSize(542, 362);

    Lh = new TKolvexLabel(this);
    Lh->setObjectName(QStringLiteral("Lh"));
    Lh->SetAutoSize(false);
    Lh->setWordWrap(true);
    Lh->setGeometry(8, 6, 526, 30);

    SEP3V = new TKolvexPanel(this);
    SEP3V->setObjectName(QStringLiteral("SEP3V"));
    SEP3V->setGeometry(8, 40, 262, 280);
    TV = new TKolvexTreeView(SEP3V);
    TV->setObjectName(QStringLiteral("TV"));
    TV->setGeometry(0, 0, 262, 280);
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, Qt reports moves only while a mouse button is held, and plain hovering
    // would bring no hint.
    TV->setMouseTracking(true);
    TV->viewport()->setMouseTracking(true);
    // An item view receives its mouse events at the viewport, so the filter has to sit there and
    // not on TV itself.
    TV->viewport()->installEventFilter(this);

    PanSyn = new TKolvexPanel(this);
    PanSyn->setObjectName(QStringLiteral("PanSyn"));
    PanSyn->setGeometry(276, 40, 258, 130);
    Lf = new TKolvexLabel(PanSyn);
    Lf->setObjectName(QStringLiteral("Lf"));
    Lf->SetAutoSize(false);
    Lf->setGeometry(4, 2, 250, 18);
    QFont bold = Lf->font();
    bold.setBold(true);
    Lf->setFont(bold);
    QPalette palette = Lf->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Lf->setPalette(palette);
    LSyn1 = new TKolvexLabel(PanSyn);
    LSyn1->setObjectName(QStringLiteral("LSyn1"));
    LSyn1->SetAutoSize(false);
    LSyn1->setWordWrap(true);
    LSyn1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LSyn1->setGeometry(4, 22, 250, 104);

    LBCodes = new TKolvexListBox(this);
    LBCodes->setObjectName(QStringLiteral("LBCodes"));
    // The codes appear sorted, whatever order they are added in.
    LBCodes->setSortingEnabled(true);
    LBCodes->setGeometry(276, 176, 258, 144);

    ButtonOK = new TKolvexButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(459, 328, 75, 25);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    ButtonHelp = new TKolvexButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setGeometry(378, 328, 75, 25);
    ButtonHelp->hide();

    // Has to come last: it sets captions on the controls made above.
    FormCreate();
}

// SEP3Tree is a member and goes right after this body, while TV, as a child widget, lives on until
// the base class destructor runs.
TDLG_Sep3Kolvex::~TDLG_Sep3Kolvex()
{
    // The view's nodes point into the parse tree: clear them first.
    TV->clear();
    LastHintNode = nullptr;
}

void TDLG_Sep3Kolvex::FormCreate()
{
    SEP3Tree = TK_Kolvex::CreateRoot<TKolvexTreeSEP3>();
    LastHintNode = nullptr;
    setWindowTitle(MessageText(1635));
    Lh->SetCaption(MessageText(4023));
    Lf->SetCaption(MessageText(4024));
    ButtonOK->setText(MessageText(1651));
}

bool TDLG_Sep3Kolvex::ParseInput(const TKClass_Dictionary& Dictionary, const QString& Input,
                                 TKClass_KolvexTreeNode*& FaultyNode, TTK_ValidInfo& ValidInfo)
{
    ValidInfo.ErrorLength = 0;
    ValidInfo.ErrorStart = 0;
    FaultyNode = nullptr;
    // Here the result is true while FaultyNode is still null, so a caller has to test the node as
    // well as the result.
    if (Input.isEmpty())
        return true;
    // With a MaxFieldLen of 10, an input of 12 characters ends here with ErrorLength 12. SEP3Tree
    // and the view are left as they were, since the syntax check has not run.
    if (Input.size() > ValidInfo.MaxFieldLen) {
        ValidInfo.ErrorNumber = 8894;
        ValidInfo.ErrorLength = qint32(Input.size());
        return false;
    }
    const bool ka4 = isKA4(Dictionary);
    const QString descriptor = Dictionary.Description() ? Dictionary.Description()->Descriptor() : QString();
    FaultyNode = SEP3Tree->CheckSyntax(descriptor, ka4, Input, ValidInfo);
    // Follows the syntax check, which works on the input itself, and precedes the filling, so that
    // the view shows the readable texts.
    ReplaceNodeChars(ka4);
    FillTreeView();
    return FaultyNode != nullptr;
}

void TDLG_Sep3Kolvex::ReplaceNodeChars(bool DictionaryKA4)
{
    // The set holds pointers into the tree, so those of an earlier parse must not stay. It is
    // filled before the replacement below, because afterwards the texts no longer tell a marker
    // from a code.
    FMarkerNodes.clear();
    for (const TKClass_KolvexTreeNode* node = SEP3Tree->Sep3Root(); node; node = node->GetNext()) {
        if (!TKolvexTreeSEP3::IsCodeNodeText(node->Text()))
            FMarkerNodes.insert(node);
    }
    SEP3Tree->ReplaceNodeChars(DictionaryKA4);
}

void TDLG_Sep3Kolvex::FillTreeView()
{
    TV->clear();
    // The clear has deleted the remembered item. Its pointer would dangle, and a new item at the
    // same address could pass for one whose hint is already set.
    LastHintNode = nullptr;
    if (TKClass_KolvexTreeNode* root = SEP3Tree->Sep3Root())
        addViewNodes(TV, nullptr, root);
    TV->FullExpand();
}

// Searches the view's items for the one whose data is this very node; the comparison is by
// address, not by text.
TKolvexTreeNode* TDLG_Sep3Kolvex::ViewNodeOf(const TKClass_KolvexTreeNode* Node) const
{
    for (TKolvexTreeNode* item : TV->AllNodes()) {
        if (item->Data() == Node)
            return item;
    }
    return nullptr;
}

void TDLG_Sep3Kolvex::TVMouseMove(const QPoint& Pos)
{
    auto* node = static_cast<TKolvexTreeNode*>(TV->itemAt(Pos));
    // Moves within one item stop here, so the translation runs once on entering it. Over an empty
    // area the last item stays remembered and its hint stays set.
    if (!node || node == LastHintNode)
        return;
    LastHintNode = node;
    QToolTip::hideText();
    QString hint;
    auto* treeNode = static_cast<TKClass_KolvexTreeNode*>(node->Data());
    if (treeNode && !FMarkerNodes.contains(treeNode)) {
        TSEP3_NodeCodeInfo info;
        if (SEP3Tree->GetNodeCodeInfo(treeNode, TranslateTRC, TTranslateTextKind::Klartext, info))
            hint = info.Klar;
    }
    // For a marker node, or when no code information is found, the hint is empty and so replaces
    // that of the item hovered before.
    TV->setToolTip(hint);
}

void TDLG_Sep3Kolvex::ButtonOKClick()
{
    SetModalResult(mrOk);
}

bool TDLG_Sep3Kolvex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TV->viewport() && event->type() == QEvent::MouseMove)
        TVMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    return TKolvexDlgForm::eventFilter(watched, event);
}

void ShowSep3InputTreeDialog(const TTK_ValidInfo& ValidInfo, const QString& FieldName)
{
    TKClass_Dictionary* dictionary = findDictionary(ValidInfo.FieldDictionary);
    if (!dictionary)
        return;
    // The parse resets and rewrites the error fields, so it works on a copy. ErrorNumber is not
    // reset by ParseInput: for an empty input the caller's number still selects the message below.
    TTK_ValidInfo info = ValidInfo;
    TDLG_Sep3Kolvex* dialog = TKolvexSubForm::Create<TDLG_Sep3Kolvex>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->TranslateTRC = dictionaryType(*dictionary);
    TKClass_KolvexTreeNode* faulty = nullptr;
    if (dialog->ParseInput(*dictionary, info.LayerFieldData, faulty, info) && faulty) {
        if (TKolvexTreeNode* item = dialog->ViewNodeOf(faulty))
            dialog->TV->SetSelected(item);
    }
    const bool ka4 = isKA4(*dictionary);
    // Number 8894 means that the input was too long to be parsed, so the text comes from the
    // record and not from the tree.
    if (info.ErrorNumber == 8894)
        dialog->LSyn1->SetCaption(info.ValidMessageByErrorNumber());
    else if (ka4)
        dialog->LSyn1->SetCaption(dialog->SEP3Tree->GetErrorMsgKAB(info));
    else
        dialog->LSyn1->SetCaption(dialog->SEP3Tree->GetErrorMsg(info));
    dialog->setWindowTitle(MessageText(1635) + QStringLiteral(" : ") + FieldName);
    TStringList codes;
    // The test of the number comes first, so that an unparsed tree is not asked for codes. In that
    // case codes stays empty and the list is hidden below.
    const bool filled = info.ErrorNumber != 8894 && dialog->SEP3Tree->FillErrorShowList(info, codes);
    for (qsizetype i = 0; i < codes.Count(); ++i)
        dialog->LBCodes->addItem(codes[i]);
    dialog->LBCodes->setVisible(filled && codes.Count() > 0 && !ka4);
    dialog->ShowModal();
    dialog->Free();
}

void ShowSep3TextTreeDialog(const QString& Dictionary, const QString& Input)
{
    TKClass_Dictionary* dictionary = findDictionary(Dictionary);
    if (!dictionary)
        return;
    TDLG_Sep3Kolvex* dialog = TKolvexSubForm::Create<TDLG_Sep3Kolvex>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    dialog->TranslateTRC = dictionaryType(*dictionary);
    dialog->setWindowTitle(MessageText(4048));
    dialog->Lf->SetCaption(MessageText(1798));
    dialog->LBCodes->hide();
    const QString descriptor = dictionary->Description() ? dictionary->Description()->Descriptor() : Dictionary;
    const bool ka4 = isKA4(*dictionary);
    // Has to run before the two calls below, which take their nodes from SEP3Tree. The descriptor
    // falls back to the name passed in when the dictionary has no description.
    dialog->LSyn1->SetCaption(dialog->SEP3Tree->Translate(descriptor, ka4, Input, dictionaryType(*dictionary),
                                                          TTranslateTextKind::Klartext, false, false));
    dialog->ReplaceNodeChars(ka4);
    dialog->FillTreeView();
    dialog->ShowModal();
    dialog->Free();
}

// The leading :: in this method and the next selects the free function; without it the call would
// find the method itself and recurse without end.
void TKolvexSep3DialogsService::ShowSep3InputTreeDialog(const TTK_ValidInfo& validInfo, const QString& fieldLongName)
{
    ::ShowSep3InputTreeDialog(validInfo, fieldLongName);
}

void TKolvexSep3DialogsService::ShowSep3TextTreeDialog(const QString& dictionary, const QString& codedText)
{
    ::ShowSep3TextTreeDialog(dictionary, codedText);
}

TKolvexSep3DialogsService& KolvexSep3DialogsService()
{
    // Built on the first call and kept until the program ends, so the reference may be held.
    static TKolvexSep3DialogsService service;
    return service;
}
