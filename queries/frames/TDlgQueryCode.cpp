/*
 * Previews which codes of a dictionary a query's code expression selects. The registered function
 * finds or loads the dictionary, sets TheDic and TheCodes and shows the dialog modally. The first
 * show event runs FormActivate, which has FoundCodes evaluate the expression and adds one list
 * item per hit. The dialog only reads the dictionary and never deletes it, and OK just closes the
 * window.
 */
#include "queries/frames/TDlgQueryCode.h"

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/MacroTexts.h"
#include "core/util/TextWildcards.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "queries/frames/QueryCommandWidgets.h"
#include "tables/KolvexTableServices.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace qcw = QueryCommandWidgets;

namespace TDlgQueryCode_impl {
namespace {

const QLatin1String kInTree("INTREE");

// Compares by the locale's collation with regard to case.
class TCodeItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // QTreeWidget sorts through this operator, so overriding it is what replaces the default text
    // order. The column is the one the tree is being sorted by; an item outside a tree compares
    // its first column.
    bool operator<(const QTreeWidgetItem& Other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return collator().compare(text(column), Other.text(column)) < 0;
    }
    static const QCollator& collator()
    {
        // Built once at first use and shared, since a sort calls the comparison many times.
        static const QCollator instance = [] {
            QCollator c{QLocale()};
            c.setCaseSensitivity(Qt::CaseSensitive);
            return c;
        }();
        return instance;
    }
};

} // namespace
} // namespace TDlgQueryCode_impl

namespace qcimpl = TDlgQueryCode_impl;

TDlgQueryCode::TDlgQueryCode(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DlgQueryCode"));
    resize(420, 460);
    LabelCode = qcw::Named<QLabel>(this, "LabelCode");
    Bevel1 = qcw::Named<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    LBHint = qcw::Named<QLabel>(this, "LBHint");
    CodeLV = qcw::Named<QTreeWidget>(this, "CodeLV");
    CodeLV->setColumnCount(2);
    CodeLV->setRootIsDecorated(false);
    // A tree's header ignores clicks by default; without this sectionClicked would not fire and
    // the columns couldn't be sorted.
    CodeLV->header()->setSectionsClickable(true);
    ButtonOK = qcw::Button(this, "ButtonOK", true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelCode);
    layout->addWidget(Bevel1);
    layout->addWidget(LBHint);
    layout->addWidget(CodeLV, 1);
    layout->addLayout(qcw::ButtonRow({ButtonOK}));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(CodeLV->header(), &QHeaderView::sectionClicked, this, [this](int column) { CodeLVColumnClick(column); });
}

void TDlgQueryCode::AfterConstruction()
{
    TKolvexDlgForm::AfterConstruction();
    SetControlResources();
}

void TDlgQueryCode::SetControlResources()
{
    setWindowTitle(GetResMessage(1747));
    LBHint->setText(GetResMessage(4383));
    ButtonOK->setText(GetResMessage(1651));
    CodeLV->setHeaderLabels({GetResMessage(1778), GetResMessage(1160)});
}

QList<const TKClass_DictionaryCode*> TDlgQueryCode::FoundCodes(const TKClass_Dictionary& Dictionary,
                                                               const QString& SearchText)
{
    QList<const TKClass_DictionaryCode*> found;
    // An empty expression selects nothing, not the whole dictionary.
    if (SearchText.isEmpty())
        return found;
    TStringList entries;
    GetInTreeArguments(SearchText, entries);
    QStringList patterns;
    QStringList nodes;
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const QString& entry = entries[i];
        // An entry beginning with INTREE, in any case, names a tree node; other entries are code
        // patterns. The 6 is the length of that word, so "intree ABC" leaves the node ABC.
        if (entry.toUpper().startsWith(qcimpl::kInTree))
            nodes.append(entry.mid(6).trimmed());
        else
            patterns.append(entry);
    }
    if (const TKClass_DictionaryCodes* codes = Dictionary.Codes()) {
        for (qsizetype i = 0; i < codes->Count(); ++i) {
            const TKClass_DictionaryCode* code = codes->CodeItem(i);
            if (!code)
                continue;
            for (const QString& pattern : patterns)
                if (MatchWildcard(code->Code(), pattern, u'%', true, u'_'))
                    found.append(code);
        }
    }
    // Node entries count only for a dictionary with a tree, and a name without a node is passed
    // over.
    if (Dictionary.TREE_HasTree()) {
        for (const QString& name : nodes) {
            const TKClass_DictionaryTreeNode* node = Dictionary.TREE_GetTreeNodeByCode(name);
            if (!node)
                continue;
            TObjPointerColl below;
            Dictionary.TREE_GetTreeNodeCodes(node, below);
            // The collection holds untyped object pointers, so the cast picks out the codes and
            // drops other entries.
            for (qsizetype i = 0; i < below.Count(); ++i)
                if (const auto* code = dynamic_cast<const TKClass_DictionaryCode*>(below.At(i)))
                    found.append(code);
        }
    }
    return found;
}

void TDlgQueryCode::FormActivate()
{
    LabelCode->setText(TheCodes);
    QString name;
    if (TheDic && TheDic->Description())
        name = TheDic->Description()->DisplayName();
    // Replaces the plain title from SetControlResources, now that the dictionary is known.
    setWindowTitle(GetResMessage(1747) + QStringLiteral(": ") + name);
    // Painting is held back while the list is refilled, so it isn't redrawn for each item.
    CodeLV->setUpdatesEnabled(false);
    CodeLV->clear();
    if (TheDic) {
        // The tree owns items created with it as parent, and clear() deletes them. They stay in
        // the order of FoundCodes until a header is clicked.
        for (const TKClass_DictionaryCode* code : FoundCodes(*TheDic, TheCodes))
            new qcimpl::TCodeItem(CodeLV, QStringList{code->Code(), code->DefaultLong()});
    }
    CodeLV->setUpdatesEnabled(true);
}

void TDlgQueryCode::CodeLVColumnClick(int Column)
{
    ColumnToSort = Column;
    // The order is ascending on every click; a second click on the same column doesn't reverse it.
    CodeLV->sortItems(Column, Qt::AscendingOrder);
}

void TDlgQueryCode::showEvent(QShowEvent* Event)
{
    TKolvexDlgForm::showEvent(Event);
    // Show events can come more than once, but the list is filled only at the first.
    if (!FActivated) {
        FActivated = true;
        FormActivate();
    }
}

void RegisterQueryCodeDialog()
{
    RegisterKolvexDialog(kdlg_QueryCode, [](TKDialogArguments& Arguments) -> TModalResult {
        auto* arguments = dynamic_cast<TKQueryCodeArguments*>(&Arguments);
        if (!arguments)
            return mrNone;
        // The lookup's result is used only if it really is a TKClass_Dictionary. Otherwise the
        // registration is asked to load it, and if that gives nothing either, no dialog appears
        // and the result is mrNone.
        TKClass_Dictionary* dictionary =
            dynamic_cast<TKClass_Dictionary*>(GetDictionaryByDescriptor(arguments->DictionaryDesc));
        if (!dictionary) {
            TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
            dictionary = registration ? registration->LoadDictionary(arguments->DictionaryDesc, nullptr) : nullptr;
        }
        if (!dictionary)
            return mrNone;
        auto* dialog = TKolvexSubForm::Create<TDlgQueryCode>(QApplication::activeWindow());
        dialog->TheDic = dictionary;
        dialog->TheCodes = arguments->Codes;
        dialog->MoveToParentCenter();
        const TModalResult result = dialog->ShowModal();
        dialog->Free();
        return result;
    });
}
