/*
 * Shows the conditions of a query's where tree as rows and writes the user's entries back into
 * those that are parameters. SingleQuery and ActDB must be set before the dialog is shown, because
 * the first show event builds the rows from them. BuildRows fills parallel lists, one entry per
 * parameter, and on OK ApplyValues walks them twice: first to check and convert, then to store.
 * The conditions belong to the query, so what is stored in them outlives the dialog, while the
 * field definitions are owned here and freed with it.
 */
#include "queries/frames/TDlgGetQueryPars.h"

#include "config/KolvexConfigServices.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Kolvex.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "db/bas/KDO_BASE.h"
#include "queries/object/KolvexQueryClock.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"

#include <QtGui/QColor>
#include <QtGui/QFontInfo>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollArea>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TDlgGetQueryPars_impl {
namespace {

constexpr quint16 kMsgOK = 1651;
constexpr quint16 kMsgCancel = 1652;
constexpr quint16 kMsgHelp = 2684;
constexpr quint16 kMsgCaption = 2512;
constexpr quint16 kMsgRequest = 2513;
constexpr quint16 kMsgRed = 5926;
constexpr quint16 kMsgBlue = 5927;
constexpr quint16 kMsgOperators = 1923;
constexpr quint16 kMsgOperatorEmpty = 7992;
constexpr quint16 kMsgEntryEmpty = 7993;
constexpr quint16 kMsgInvalidDate = 5130;
constexpr quint16 kMsgOr = 2401;
constexpr quint16 kMsgAnd = 2402;
constexpr qint32 kHelpTopic = 2968;
// 11921407: red 255, green 231, blue 181.
const QColor kBoxColor(255, 231, 181);
// Only shown as a hint under the rows; the operator inputs are plain text edits.
const QString kOperators = QStringLiteral("    <     <=      =      >=     >     <>    like");

void setColor(QWidget* Widget, const QColor& Color)
{
    // Qt hands out the palette read-only, so a copy is changed and set back.
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::WindowText, Color);
    Widget->setPalette(palette);
}

// The text of a value input as entered.
QString inputText(const QWidget* Input)
{
    // One reader for operator and value inputs, so ApplyValues needn't know which widget BuildRows
    // chose for a row. A widget of neither kind reads as empty.
    if (const auto* edit = qobject_cast<const TKolvexCustomEdit*>(Input))
        return edit->Text();
    if (const auto* combo = qobject_cast<const QComboBox*>(Input))
        return combo->currentText();
    return QString();
}

} // namespace
} // namespace TDlgGetQueryPars_impl

TDlgGetQueryPars::TDlgGetQueryPars(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    using namespace TDlgGetQueryPars_impl;
    setObjectName(QStringLiteral("DlgGetQueryPars"));
    setWindowTitle(MessageText(kMsgCaption));
    resize(640, 460);
    const auto label = [this](const char* Name) {
        auto* l = new TKolvexLabel(this);
        l->setObjectName(QString::fromLatin1(Name));
        return l;
    };
    LCap = label("LCap");
    LCap->setGeometry(10, 8, 620, 20);
    LCap->SetAutoSize(false);
    LCap->setWordWrap(true);
    LBR = label("LBR");
    LBR->SetCaption(MessageText(kMsgRed));
    LBR->move(10, 32);
    setColor(LBR, Qt::red);
    LBB = label("LBB");
    LBB->SetCaption(MessageText(kMsgBlue));
    LBB->move(10, 50);
    setColor(LBB, Qt::blue);
    ParamBox = new QScrollArea(this);
    ParamBox->setObjectName(QStringLiteral("ParamBox"));
    ParamBox->setGeometry(10, 72, 620, 300);
    // The panel keeps the size BuildRows gives it, and the box scrolls when the rows need more
    // room than the viewport has.
    ParamBox->setWidgetResizable(false);
    // Created without a parent because setWidget below makes the scroll area its owner.
    FPanel = new QWidget;
    FPanel->setObjectName(QStringLiteral("ParamPanel"));
    FPanel->setAutoFillBackground(true);
    QPalette palette = FPanel->palette();
    palette.setColor(QPalette::Window, kBoxColor);
    FPanel->setPalette(palette);
    ParamBox->setWidget(FPanel);
    LBHint = label("LBHint");
    LBHint->SetCaption(MessageText(kMsgOperators) + u':' + kOperators);
    LBHint->move(10, 380);
    const auto button = [this](const char* Name, quint16 Caption, int Left) {
        auto* b = new TKolvexButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->setText(MessageText(Caption));
        b->setGeometry(Left, 420, 90, 28);
        return b;
    };
    ButtonOK = button("ButtonOK", kMsgOK, 340);
    ButtonOK->setDefault(true);
    ButtonCancel = button("ButtonCancel", kMsgCancel, 440);
    ButtonHelp = button("ButtonHelp", kMsgHelp, 540);
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (ApplyValues())
            SetModalResult(mrOk);
    });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TDlgGetQueryPars::~TDlgGetQueryPars()
{
    FreeFields();
}

// The holder has raw pointers that BuildRows released from their owners. Both BeforeDestruction
// and the destructor call this; clearing the list makes the second call do nothing instead of
// freeing the fields twice.
void TDlgGetQueryPars::FreeFields()
{
    for (TKClass_FieldDef* field : FldHolder)
        FreeObject(field);
    FldHolder.clear();
}

void TDlgGetQueryPars::BeforeDestruction()
{
    FreeFields();
    // These lists only point to conditions of the query and to widgets of the panel, so clearing
    // them deletes nothing.
    AndHolder.clear();
    EditHolder.clear();
    OperatorHolder.clear();
    PlusMinusHolder.clear();
    SpinEditHolder.clear();
    TKolvexDlgForm::BeforeDestruction();
}

void TDlgGetQueryPars::CallHelp()
{
    ShowHelpTopic(TDlgGetQueryPars_impl::kHelpTopic);
}

void TDlgGetQueryPars::showEvent(QShowEvent* event)
{
    TKolvexDlgForm::showEvent(event);
    BuildRows();
}

void TDlgGetQueryPars::BuildRows()
{
    using namespace TDlgGetQueryPars_impl;
    // While SingleQuery or ActDB is unset, FirstActivate stays true and a later showing can still
    // build the rows. Once they are built, further showings return here and keep what the user has
    // entered.
    if (!FirstActivate || !SingleQuery || !ActDB)
        return;
    FirstActivate = false;
    const TKClass_KQQuery* owner = SingleQuery->GetOwnerQuery();
    QString request = MessageText(kMsgRequest);
    // Each pass fills the first "%s" still left: the single query's name goes in first, then the
    // owner query's, which is empty without an owner. A text with fewer placeholders simply drops
    // the later name.
    for (const QString& name : {SingleQuery->QueryName(), owner ? owner->QueryName() : QString()}) {
        const qsizetype at = request.indexOf(u"%s"_s);
        if (at >= 0)
            request.replace(at, 2, name);
    }
    LCap->SetCaption(request);
    // QFontInfo gives the pixel size really used, whereas QFont reports -1 for a font set in
    // points. At 13 pixels h is 14 and the row step p is 19, so row 0 stands at y 5 and row 2 at
    // 43.
    const int h = std::abs(QFontInfo(font()).pixelSize()) + 1;
    const int p = h + 5;
    int row = 0;
    int widest = 0;
    QWidget* firstInput = nullptr;
    QList<TKolvexLabel*> captionLabels;
    // Puts a label on the current row and moves row on by one. Code that places something beside
    // the label must therefore work out its y before the call. The explicit show is needed because
    // the panel is already visible, and Qt doesn't show children added later by itself.
    const auto addLabel = [&](int Left, const QString& Caption, const QColor& Color) {
        auto* l = new TKolvexLabel(FPanel);
        l->SetCaption(Caption);
        l->move(Left, 5 + row * p);
        setColor(l, Color);
        l->show();
        ++row;
        return l;
    };
    const TKClass_KQWhere* where = SingleQuery->GetWhere();
    for (qsizetype g = 0; g < where->GroupCount(); ++g) {
        const TKClass_KQOr* group = where->Group(g);
        const TKClass_KQAnds* ands = group ? group->GetAnds() : nullptr;
        // A group without a condition list gets no caption and takes no row.
        if (!ands)
            continue;
        addLabel(5, SingleQuery->GroupCaption(g), Qt::black);
        for (qsizetype c = 0; c < ands->ConditionCount(); ++c) {
            TKClass_KQAnd* condition = ands->Condition(c);
            if (!condition)
                continue;
            // The word stands between two conditions, so the first has none. With AndTree() set
            // the conditions inside a group are joined by the "or" text, otherwise by the "and"
            // text.
            if (c > 0)
                addLabel(15, MessageText(SingleQuery->AndTree() ? kMsgOr : kMsgAnd), Qt::black);
            // Owned by this pass of the loop at first. A condition that is no parameter drops the
            // field at continue; a finished parameter row hands it to FldHolder through release().
            TKOwned<TKClass_FieldDef> field = TK_Kolvex::CreateRoot<TKClass_FieldDef>();
            bool resolved = false;
            const QString caption = SingleQuery->ConditionCaption(*condition, *ActDB, *field, resolved);
            // A field that could not be resolved is treated as text.
            QChar type = resolved ? field->Field_TypeC() : QChar(u'C');
            TECFldType dictionary;
            // After this block InputType 0 and an empty descriptor go together and mean a plain
            // input. The type becomes non-zero only when the field names a dictionary,
            // CanUseDictionary accepts it and the field gives an input type. The load is tried
            // before that test, and its failure doesn't stop the dialog.
            if (resolved && field->DICT_GetDictDesc(dictionary.Descriptor)) {
                if (IKolvexConfigDictionaries* registration = KolvexConfigDictionaries()) {
                    try {
                        registration->LoadDictionaryList({dictionary.Descriptor}, const_cast<TKDOBASDatabase*>(ActDB));
                    } catch (const EKolvexError&) {
                        // A dictionary that does not load leaves a plain input.
                    }
                }
                if (CanUseDictionary(dictionary.Descriptor))
                    dictionary.InputType = quint8(field->DictionaryInputType());
                if (dictionary.InputType == 0)
                    dictionary.Descriptor.clear();
            } else {
                dictionary.Descriptor.clear();
            }
            // A fixed condition is only shown, so that the parameters can be read in their
            // context. It gets no entry in the lists and ApplyValues never touches it.
            if (!condition->IsParam()) {
                addLabel(15, caption + u"  "_s + condition->Condition(), Qt::black);
                continue;
            }
            try {
                condition->AssignDefaultValue(condition->DefaultValue(), type, *ActDB);
            } catch (const EKolvexError&) {
                // A stored default that is no value for the field is offered as text.
            }
            // Taken before addLabel advances row, so that the inputs stand on the same line as
            // their caption.
            const int top = 5 + row * p;
            TKolvexLabel* label =
                addLabel(15, caption + u"  "_s, condition->ParamRequired() ? QColor(Qt::red) : QColor(Qt::blue));
            captionLabels.append(label);
            // The larger of actual width and size hint counts, so the input column clears the
            // caption in either case.
            widest = std::max({widest, label->width(), label->sizeHint().width()});
            auto* op = new TKolvexEdit(FPanel);
            op->setObjectName(u"O"_s + QString::number(EC));
            // The x of 0 is provisional here and for the other inputs; the column can't be placed
            // until the widest caption of all rows is known.
            op->setGeometry(0, top, 50, p + 3);
            op->SetMaxLength(15);
            // A value with a distance means a range around it, so the operator is fixed to "=" and
            // can't be edited.
            if (condition->AddDistanceValue()) {
                op->SetText(u"="_s);
                op->setEnabled(false);
            } else {
                op->SetText(TKClass_KQSingleQuery::ConditionOperator(*condition));
            }
            op->show();
            QWidget* input = nullptr;
            TKolvexLabel* plusMinus = nullptr;
            TKolvexSpinEdit* spin = nullptr;
            if (type == u'D') {
                auto* date = new TPictureEdit(FPanel);
                date->SetEditMask(u"00/00/0000;1; "_s);
                date->setGeometry(0, top, 100, p + 3);
                QString value = condition->RuntimeParam;
                // A required date without a value starts with the current day of the query clock;
                // floor cuts off the time of day, so 45000.75 becomes 45000. An optional date
                // stays blank.
                if (value.isEmpty() && condition->ParamRequired())
                    date->SetText(DateToLocalText(std::floor(KolvexQueryNow())));
                else if (!value.isEmpty())
                    date->SetText(LocalizeDMYDate(value));
                input = date;
            } else if (dictionary.InputType != 0) {
                IKolvexDictionary* dict = GetDictionaryByDescriptor(dictionary.Descriptor);
                const quint8 inputType = dictionary.InputType;
                // Types 6, 7 and 8 choose from the dictionary's long texts, and only 8 also
                // accepts typed text. The other dictionary types get an edit field.
                if (inputType == 6 || inputType == 7 || inputType == 8) {
                    auto* combo = new QComboBox(FPanel);
                    combo->setEditable(inputType == 8);
                    if (dict)
                        combo->addItems(dict->GetDefaultLongs());
                    // The editable box keeps a stored text that isn't in the list. The fixed ones
                    // can't: findText returns -1 for it, nothing is selected, and the row then
                    // reads as empty.
                    if (inputType == 8)
                        combo->setEditText(condition->RuntimeParam);
                    else
                        combo->setCurrentIndex(combo->findText(condition->RuntimeParam));
                    input = combo;
                } else {
                    auto* edit = new TKolvexDictEdit(FPanel);
                    edit->SetDict(dictionary.Descriptor);
                    edit->DictionaryInputType = inputType;
                    edit->SetMaxLength(255);
                    edit->SetText(condition->RuntimeParam);
                    // Type 5 shows its text read-only and gets no query handler. For the others
                    // the handler may capture the edit by pointer, since it is stored in that same
                    // edit.
                    if (inputType == 5) {
                        edit->SetReadOnly(true);
                    } else {
                        edit->OnQueryDict = [edit, inputType](QObject*, const QString& Dict) {
                            return QueryDictionaryForEdit(Dict, edit, inputType);
                        };
                    }
                    input = edit;
                }
                input->setGeometry(0, top, 250, p + 3);
            } else {
                auto* edit = new TKolvexEdit(FPanel);
                edit->SetMaxLength(255);
                edit->SetText(condition->RuntimeParam);
                // The narrower width leaves room for the sign and the distance input on the same
                // line.
                edit->setGeometry(0, top, condition->AddDistanceValue() ? 130 : 250, p + 3);
                input = edit;
                if (condition->AddDistanceValue()) {
                    plusMinus = new TKolvexLabel(FPanel);
                    plusMinus->setObjectName(u"LDis"_s + QString::number(EC));
                    plusMinus->SetCaption(u"+ -"_s);
                    plusMinus->move(0, top);
                    plusMinus->show();
                    spin = new TKolvexSpinEdit(FPanel);
                    spin->setObjectName(u"EDist"_s + QString::number(EC));
                    // The distance is never negative and has two decimals; the arrows change it by
                    // 100.
                    spin->SetSpinValueType(vtFloat);
                    spin->SetFloatDecimals(2);
                    spin->SetMinValue(0);
                    spin->SetMaxValue(10000000);
                    spin->SetIncrement(100);
                    spin->SetValue(condition->DistanceValue());
                    spin->setGeometry(0, top, 100, p + 3);
                    spin->show();
                    condition->DistanceEdit = spin;
                }
            }
            input->setObjectName(u"E"_s + QString::number(EC));
            input->show();
            if (!firstInput)
                firstInput = input;
            // All lists grow together, with null for the sign and spin box of a row without a
            // distance, because the loops below and in ApplyValues use one index for them all. EC
            // equals that index while the row is built, so O0 and E0 are the inputs of row 0.
            FldHolder.push_back(field.release());
            AndHolder.append(condition);
            OperatorHolder.append(op);
            EditHolder.append(input);
            PlusMinusHolder.append(plusMinus);
            SpinEditHolder.append(spin);
            ECFld.append(dictionary);
            ++EC;
        }
    }
    // The inputs stand right of the widest caption.
    const int m = widest;
    // With a widest caption of 120 the operator covers x 140 to 190 and a value with distance 210
    // to 340, followed by the sign at 350 and the spin box from 380 to 480. The panel's minimum
    // width of m + 380, here 500, leaves a margin of 20.
    for (qsizetype i = 0; i < EditHolder.size(); ++i) {
        OperatorHolder[i]->move(m + 20, OperatorHolder[i]->y());
        EditHolder[i]->move(m + 90, EditHolder[i]->y());
        if (PlusMinusHolder[i])
            PlusMinusHolder[i]->move(m + 230, PlusMinusHolder[i]->y());
        if (SpinEditHolder[i])
            SpinEditHolder[i]->move(m + 260, SpinEditHolder[i]->y());
    }
    // The panel is never narrower than the viewport, so its colour fills the box. One row step is
    // added below the last row.
    FPanel->resize(std::max(ParamBox->viewport()->width(), m + 380), 10 + row * p + p);
    if (firstInput)
        firstInput->setFocus();
}

bool TDlgGetQueryPars::ApplyValues()
{
    using namespace TDlgGetQueryPars_impl;
    // Returns false so that a failed check can report, focus the input and leave ApplyValues in
    // one statement.
    const auto refuse = [this](QWidget* Input, const QString& Message) {
        MsgBoxPosOK(Message, windowTitle(), mtError, GetCenterPos());
        Input->setFocus();
        return false;
    };
    // Every entry is checked before any condition changes.
    struct TValue {
        QString Runtime;
        QString Value;
        bool Literal = false;   // Value is a text literal already
    };
    QList<TValue> values;
    for (qsizetype i = 0; i < AndHolder.size(); ++i) {
        TKClass_KQAnd* condition = AndHolder[i];
        QWidget* input = EditHolder[i];
        const QString op = inputText(OperatorHolder[i]).trimmed();
        const QString entry = inputText(input);
        // The row's type is not stored, so it is worked out again from the field; a field without
        // a name counts as text.
        const QChar type = FldHolder[std::size_t(i)]->Field_Name().isEmpty() ? QChar(u'C')
                                                                               : FldHolder[std::size_t(i)]->Field_TypeC();
        const bool required = condition->ParamRequired();
        // An optional row may leave its operator empty.
        if (required && op.isEmpty())
            return refuse(OperatorHolder[i], MessageText(kMsgOperatorEmpty));
        // An untouched date input can still hold the separators of its mask. They are removed
        // first, so that "  /  /    " is left with blanks only and counts as empty.
        QString stripped = entry;
        if (type == u'D')
            stripped.remove(u'/').remove(u'.');
        const bool blank = stripped.trimmed().isEmpty();
        if (required && blank)
            return refuse(input, MessageText(kMsgEntryEmpty));
        TValue value;
        if (type == u'D') {
            // An empty result for a non-blank entry means the text is no date. A blank optional
            // date passes with an empty value.
            value.Runtime = KQParamDateText(entry);
            if (value.Runtime.isEmpty() && !blank)
                return refuse(input, MessageText(kMsgInvalidDate));
            if (!value.Runtime.isEmpty())
                value.Value = ActDB->FormatParamValue(value.Runtime, u'D');
        } else if (type == u'N') {
            value.Runtime = entry;
            // With IN the entry is a list and not a single number, so it is taken over as typed.
            // The operator is compared in upper case, so "in" works too.
            if (op.toUpper() == u"IN") {
                value.Value = entry;
            } else if (!entry.trimmed().isEmpty()) {
                // A number that can't be converted is refused with the error's own message.
                try {
                    value.Value = ActDB->FormatParamValue(entry, u'N');
                } catch (const EKolvexError& e) {
                    return refuse(input, e.Message());
                }
            }
        } else {
            value.Runtime = entry;
            // Marks the value as already being an SQL text, so that the LIKE step below doesn't
            // quote it again.
            value.Literal = true;
            if (!entry.isEmpty() || required)
                value.Value = ActDB->FormatParamValue(entry, u'C');
            const quint8 inputType = ECFld[i].InputType;
            // For these types the user sees the long text, but the condition needs the code. If
            // "Sand" has the code S, the value is made from S while RuntimeParam keeps "Sand" for
            // the next showing. A text without a code keeps the value made from the entry itself.
            if (inputType == 3 || inputType == 4 || inputType == 6) {
                QString code;
                IKolvexDictionary* dict = GetDictionaryByDescriptor(ECFld[i].Descriptor);
                if (dict && !entry.isEmpty() && dict->FindCodeByLongText(entry, code))
                    value.Value = ActDB->FormatParamValue(code, u'C');
            }
        }
        values.append(value);
    }
    // Reached only when no row was refused; values has one entry per row in the same order.
    for (qsizetype i = 0; i < AndHolder.size(); ++i) {
        TKClass_KQAnd* condition = AndHolder[i];
        TValue& value = values[i];
        condition->RuntimeParam = value.Runtime;
        condition->SetLastParamValue(value.Runtime);
        const QString op = inputText(OperatorHolder[i]).trimmed();
        // LIKE compares texts, so a number entered with it is turned into a text literal. A value
        // that is already a literal or starts with a quote is left alone, since quoting again
        // would make the quotes part of the pattern.
        if (op.compare(u"LIKE"_s, Qt::CaseInsensitive) != 0) {
            condition->SetFinalOperatorParam(op);
        } else {
            condition->SetFinalOperatorParam(op + u' ');
            if (!value.Value.isEmpty() && !value.Literal && !value.Value.startsWith(u'\''))
                value.Value = ActDB->SQLTextLiteral(value.Value);
        }
        condition->SetFinalConditionParam(value.Value);
        // Rows without a distance have a null spin box.
        if (condition->AddDistanceValue() && SpinEditHolder[i])
            condition->SetDistanceValue(SpinEditHolder[i]->Value());
    }
    return true;
}

void RegisterQueryParamsDialog()
{
    RegisterKolvexDialog(kdlg_QueryParams, [](TKDialogArguments& Arguments) -> TModalResult {
        auto* arguments = dynamic_cast<TKQueryParamsDialogArguments*>(&Arguments);
        // Arguments of another type, or without a query or database, end with mrNone and no
        // dialog.
        if (!arguments || !arguments->SingleQuery || !arguments->Database)
            return mrNone;
        auto* dialog = TKolvexSubForm::Create<TDlgGetQueryPars>(QApplication::activeWindow());
        dialog->SingleQuery = arguments->SingleQuery;
        dialog->ActDB = arguments->Database;
        dialog->MoveToParentCenter();
        // Nothing is read back from the dialog afterwards: on OK, ApplyValues has already written
        // the entries into the conditions.
        const TModalResult result = dialog->ShowModal();
        dialog->Free();
        return result;
    });
}
