// STORED FORMAT: pre-selections. A change needs a round-trip test.
#include "queries/object/TK_PreSelection.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_Selections.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QRegularExpression>

#include <exception>

namespace TK_PreSelection_impl {
namespace {

// Marks an expression that is to run once per list value. It is searched ignoring case, and its
// length is used to skip to the list behind it.
const QString kHasLoop = QStringLiteral("HASLOOP");

// The object or one of its classes' ancestors is an object-manager node (known by its class
// name: the manager lies above this library).
bool isObjectManagerNode(const TK_Kolvex* object)
{
    // A null object skips the loop and gives false, so callers need no check of their own.
    for (const TKClassDescriptor* cls = object ? object->ClassType() : nullptr; cls;
         cls = cls->ClassParent()) {
        if (cls->ClassNameIs(QStringLiteral("TKOM_Elementar")))
            return true;
    }
    return false;
}

// The walk starts at the object itself and goes up through its parents, so a node counts as lying
// among its own ancestors. Null gives false.
bool objectManagerNodeAmong(const TK_Kolvex* object)
{
    for (; object; object = object->ParentKolvex) {
        if (isObjectManagerNode(object))
            return true;
    }
    return false;
}

// The values of a loop list ("(" ... ")"): quoted entries as the quoted-list helper reads them,
// a list without quotes item by item (trimmed, empty items dropped). False without parentheses.
bool readLoopList(const QString& text, TStringList& values)
{
    // Nothing but blanks may stand between the marker and the parenthesis. " (a, b)" is read as a
    // list, while " x (a, b)" is refused and leaves the values untouched.
    const qsizetype open = text.indexOf(u'(');
    if (open < 0 || !TrimText(text.left(open)).isEmpty())
        return false;
    const qsizetype close = text.indexOf(u')', open + 1);
    if (close < 0)
        return false;
    const QString inner = text.mid(open + 1, close - open - 1);
    // One quote anywhere inside the parentheses sends the whole list to the quoted reading.
    // Without quotes, "a, ,b" gives the two values "a" and "b".
    if (inner.contains(u'\''))
        ParseQuotedList(inner, values);
    else
        SplitToStrings(inner, u',', values, true, true);
    return true;
}

// ---- Conversion of old conditions ----

QString quoted(const QString& value)
{
    // Inner quotes are doubled so that they don't end the literal early: O'Neil becomes 'O''Neil'.
    QString text = value;
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

// The field type character of the old data type's parameter, else of "DATTABS"; a null char
// when neither knows the field.
QChar oldFieldType(const TKClass_MeasurementDataType* dataType, const QString& field)
{
    // A data type that doesn't know the field is no failure, since the search goes on in the
    // system structure. The type character comes back in upper case because convertOldCondition
    // compares it with 'D' and 'C'.
    if (dataType) {
        if (const TKClass_FieldDef* def = dataType->MESPARAM_DATTYPE_FindFieldDef(field))
            return def->Field_TypeC().toUpper();
    }
    if (const TKClass_TableStructure* structure = GetSystemStructure(QStringLiteral("DATTABS"))) {
        if (const TKClass_FieldDefs* defs = structure->FieldDefs()) {
            if (const TKClass_FieldDef* def = defs->FindFieldDef(field))
                return def->Field_TypeC().toUpper();
        }
    }
    return {};
}

// The kind decides how convertOldCondition writes the value. The two null tests drop it
// altogether.
enum class OldOperator { Compare, Like, Has, IsNull, IsNotNull };

// Field and Value are trimmed, but Operator keeps the blanks it was found with. The converted text
// is joined without further blanks, so " LIKE " has to bring its own.
struct TOldCondition {
    QString Field;
    QString Operator;   // as found
    QString Value;
    OldOperator Kind = OldOperator::Compare;
};

// Splits an old condition at its operator; false when it has none.
bool splitOldCondition(const QString& condition, TOldCondition& result)
{
    const QString upper = condition.toUpper();
    qsizetype at = -1;
    qsizetype length = 0;
    static const struct {
        const char* Text;
        OldOperator Kind;
    } kWords[] = {{" LIKE ", OldOperator::Like},
                  {" HAS ", OldOperator::Has},
                  {"IS NOT NULL", OldOperator::IsNotNull},
                  {"IS NULL", OldOperator::IsNull}};
    // The leftmost word wins, whatever its place in the table. A later word can therefore stand
    // inside the value without being taken for the operator.
    for (const auto& word : kWords) {
        const QString text = QString::fromLatin1(word.Text);
        const qsizetype found = upper.indexOf(text);
        if (found >= 0 && (at < 0 || found < at)) {
            at = found;
            length = text.size();
            result.Kind = word.Kind;
        }
    }
    // The two-character operators must come first in the alternation. Otherwise "<=" would match
    // as "<" and the "=" would slip into the value.
    static const QRegularExpression kCompare(QStringLiteral("<>|<=|>=|=|<|>"));
    const QRegularExpressionMatch compare = kCompare.match(condition);
    // A comparison sign counts only when it stands before the word found so far. In "Name LIKE
    // a=b" the word is at 4 and the "=" behind it, so the condition stays a LIKE.
    if (compare.hasMatch() && (at < 0 || compare.capturedStart() < at)) {
        at = compare.capturedStart();
        length = compare.capturedLength();
        result.Kind = OldOperator::Compare;
    }
    if (at < 0)
        return false;
    // Parentheses around the whole condition are peeled off on both sides. "(Depth >= 10)" gives
    // the field "Depth", the operator ">=" and the value "10".
    QString field = condition.left(at);
    qsizetype start = 0;
    while (start < field.size() && (field.at(start).isSpace() || field.at(start) == u'('))
        ++start;
    result.Field = TrimText(field.mid(start));
    result.Operator = condition.mid(at, length);
    QString value = TrimText(condition.mid(at + length));
    while (!value.isEmpty() && (value.endsWith(u')') || value.back().isSpace()))
        value.chop(1);
    result.Value = value;
    // An operator without a field in front of it is no usable condition.
    return !result.Field.isEmpty();
}

// "dd.mm.yyyy" as "yyyymmdd"; the text as it is otherwise.
QString oldDateValue(const QString& value)
{
    static const QRegularExpression kDate(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch match = kDate.match(value);
    if (!match.hasMatch())
        return value;
    // Day and month are padded to two digits, so "1.2.2020" becomes "20200201". Digits are not
    // checked against the calendar.
    return match.captured(3) + match.captured(2).rightJustified(2, u'0') + match.captured(1).rightJustified(2, u'0');
}

// The condition in the condition language; empty when its field is unknown.
QString convertOldCondition(const QString& condition, const TKClass_MeasurementDataType* dataType)
{
    TOldCondition old;
    if (!splitOldCondition(condition, old))
        return {};
    // The type decides about quoting, so a field without a known type cannot be converted. The
    // empty result makes CONV3TO5 leave the condition out.
    const QChar type = oldFieldType(dataType, old.Field);
    if (type.isNull())
        return {};
    const QString field = u'$' + old.Field + u'$';
    switch (old.Kind) {
    case OldOperator::IsNull: return field + QStringLiteral("=NULL");
    case OldOperator::IsNotNull: return field + QStringLiteral("<>NULL");
    case OldOperator::Compare:
    case OldOperator::Like:
    case OldOperator::Has: break;
    }
    // Values of types other than 'D' and 'C' go into the text as they stand, without quotes.
    QString value = old.Value;
    if (type == u'D') {
        value = quoted(oldDateValue(value));
    } else if (type == u'C') {
        // "*" and "?" are the old wildcards. They are turned into "%" and "_", the same characters
        // FilterDataTypeTable hands to MakeSelection.
        if (old.Kind == OldOperator::Like) {
            if (const qsizetype star = value.indexOf(u'*'); star >= 0)
                value[star] = u'%';
            if (const qsizetype mark = value.indexOf(u'?'); mark >= 0)
                value[mark] = u'_';
            value = quoted(value);
        } else if (old.Kind == OldOperator::Has && value.contains(u',')) {
            // Each item gets its own quotes: "A, B" becomes ('A','B'). Quoting the text as a whole
            // would make it a single value holding a comma.
            QStringList items = value.split(u',');
            for (QString& item : items)
                item = quoted(TrimText(item));
            value = u'(' + items.join(u',') + u')';
        } else {
            value = quoted(value);
        }
    }
    return field + old.Operator + value;
}

} // namespace
} // namespace TK_PreSelection_impl

void TKClass_PreSelection::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Selectors>(), ObjSelectors);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectionName);
}

TKClass_Selectors* TKClass_PreSelection::Selectors() const
{
    return GetObjectAs<TKClass_Selectors>(ObjSelectors);
}

qsizetype TKClass_PreSelection::SelectorCount() const
{
    // Zero for a missing list is what lets the loops below use Selectors() without a null check,
    // as their bodies then never run.
    const TKClass_Selectors* selectors = Selectors();
    return selectors ? selectors->Count() : 0;
}

const IKolvexQuerySelector* TKClass_PreSelection::SelectorAt(qsizetype Index) const
{
    const TKClass_Selectors* selectors = Selectors();
    return selectors ? selectors->Selector(Index) : nullptr;
}

// Gives an empty owner when there is no selector list, so the caller has to test the result.
// Otherwise ownership of the copy passes to the caller.
TKOwned<TK_Kolvex> TKClass_PreSelection::CopySelectors() const
{
    const TKClass_Selectors* selectors = Selectors();
    if (!selectors)
        return {};
    // The copy stands alone: the caller may keep it longer than this pre-selection lives.
    TKOwned<TK_Kolvex> copy = selectors->CreateCopy();
    copy->ParentKolvex = nullptr;
    return copy;
}

void TKClass_PreSelection::AddSelectorsToList(TStringList& List) const
{
    for (qsizetype i = 0; i < SelectorCount(); ++i) {
        // The stored macro decides whether a selector takes part, but what is added is the text
        // GetExpression makes. Entries already in the list stay.
        const TKClass_Selector* selector = Selectors()->Selector(i);
        if (selector && !selector->ExpressionMacro().isEmpty())
            List.Add(selector->GetExpression());
    }
}

bool TKClass_PreSelection::HasQVSelectors(TStringList* List) const
{
    bool found = false;
    for (qsizetype i = 0; i < SelectorCount(); ++i) {
        TKClass_Selector* selector = Selectors()->Selector(i);
        if (!selector || !selector->AllowQuickConfig())
            continue;
        found = true;
        // Without a list the caller just wants a yes or no, so the first hit ends the search. With
        // a list, each name is added together with the selector itself, not a copy, so changes
        // made through the list reach this pre-selection.
        if (!List)
            break;
        List->AddObject(selector->SelectorName(), selector);
    }
    return found;
}

// Writes the value into every quick-config selector of that name, ignoring case. The result says
// that a selector matched, not that its value differs from before.
bool TKClass_PreSelection::HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam)
{
    bool matched = false;
    for (qsizetype i = 0; i < SelectorCount(); ++i) {
        TKClass_Selector* selector = Selectors()->Selector(i);
        if (!selector || !selector->AllowQuickConfig() ||
            selector->SelectorName().compare(SelectorName, Qt::CaseInsensitive) != 0)
            continue;
        // With a parameter the expression stays and its default changes. Without one the given
        // text replaces the whole expression.
        if (selector->HasParam())
            selector->SetSelectorDefaultParam(SelectorParam);
        else
            selector->SetExpressionMacro(SelectorParam);
        matched = true;
    }
    return matched;
}

bool TKClass_PreSelection::HasRelatedSelection(const QString& Relation) const
{
    for (qsizetype i = 0; i < SelectorCount(); ++i) {
        const TKClass_Selector* selector = Selectors()->Selector(i);
        // A selector without a selection object applies to every relation, so a single one makes
        // the answer true for any name. No selectors at all give false.
        if (selector && (selector->SelectionObject().isEmpty() ||
                         selector->SelectionObject().compare(Relation, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

TKClass_Selector* TKClass_PreSelection::GetLOOPSelection(TStringList& LoopList) const
{
    using namespace TK_PreSelection_impl;
    TKClass_Selector* first = SelectorCount() > 0 ? Selectors()->Selector(0) : nullptr;
    if (!first)
        return nullptr;
    // Looks at the first selector alone. "$F$ HASLOOP (a, b)" adds two entries, each made of "$F$
    // ", " HAS %STRINGPARAM", a tab and then "a" or "b". SetLOOPSelection takes such an entry
    // apart again at the tab. Text behind the closing parenthesis is not carried over.
    const QString expression = first->GetExpression();
    const qsizetype at = expression.indexOf(kHasLoop, 0, Qt::CaseInsensitive);
    if (at < 0)
        return nullptr;
    TStringList values;
    if (readLoopList(expression.mid(at + kHasLoop.size()), values)) {
        const QString head = expression.left(at) + QStringLiteral(" HAS %STRINGPARAM\t");
        for (qsizetype i = 0; i < values.Count(); ++i)
            LoopList.Add(head + values.Strings(i));
    }
    // The selector is returned even when the list could not be read. A non-null result with
    // nothing added to LoopList is therefore possible.
    return first;
}

// Takes one entry from GetLOOPSelection: the part before the tab becomes the expression, the rest
// the default parameter. This overwrites the expression that held the loop list, so collect all
// entries before the first call. TKPreSelectionLoopGuard puts the selection back afterwards.
void TKClass_PreSelection::SetLOOPSelection(const QString& S)
{
    TKClass_Selector* first = SelectorCount() > 0 ? Selectors()->Selector(0) : nullptr;
    if (!first)
        return;
    const qsizetype tab = S.indexOf(u'\t');
    first->SetExpressionMacro(TrimRightText(tab < 0 ? S : S.left(tab)));
    // Without a tab the default is emptied, so the value of the previous pass can't linger.
    first->SetSelectorDefaultParam(tab < 0 ? QString() : S.mid(tab + 1));
}

bool TKClass_PreSelection::FilterDataTypeTable(TKClass_Table* Table, const QString& DataType) const
{
    // Nothing to filter counts as success: without a table or a selector for this data type the
    // table stays as it is.
    if (!Table || !HasRelatedSelection(DataType))
        return true;
    for (qsizetype i = 0; i < SelectorCount(); ++i) {
        const TKClass_Selector* selector = Selectors()->Selector(i);
        if (!selector || (!selector->SelectionObject().isEmpty() &&
                          selector->SelectionObject().compare(DataType, Qt::CaseInsensitive) != 0))
            continue;
        try {
            // The fitting selectors are applied one after another to the same table. The first
            // that raises an exception ends the run with false, and those behind it are not tried.
            Table->MakeSelection(selector->GetExpression(), u'%', u'_');
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

void TKClass_PreSelection::CONV3TO5(const TIVO_DatSelection* DatSelection,
                                    const TKClass_MeasurementDescription* Description)
{
    using namespace TK_PreSelection_impl;
    // Checked before anything is changed, so a missing source leaves the present name and
    // selectors alone.
    TKClass_Selectors* selectors = Selectors();
    if (!DatSelection || !selectors)
        return;
    SetSelectionName(DatSelection->IV_Name);
    // Removing from the end keeps the remaining indexes valid.
    while (selectors->Count() > 0)
        selectors->AtFree(selectors->Count() - 1);
    if (!Description)
        Description = KolvexSystemMeasurementDescription();
    const bool forAll = DatSelection->IsForAllDatTypes();
    // A selection for all data types yields one selector at most, taken from the first old one.
    // Its selection object stays empty, which HasRelatedSelection reads as fitting every relation.
    const qsizetype count = forAll ? qMin<qsizetype>(DatSelection->SelectorCount(), 1) : DatSelection->SelectorCount();
    for (qsizetype i = 0; i < count; ++i) {
        const TIVO_Selector* old = DatSelection->Selector(i);
        if (!old)
            continue;
        const qsizetype entries = old->Filter ? old->Filter->Count() : 0;
        // An old selector without conditions is dropped, except in the case for all data types,
        // where it becomes a selector with an empty expression.
        if (!forAll && entries == 0)
            continue;
        const QString code = TrimText(old->IV_Desc);
        const TKClass_MeasurementDataType* dataType =
            Description && !code.isEmpty() ? Description->DATATYPE_COMPLEX_FindDataType(code) : nullptr;
        // A code the description doesn't know is reported to the user, and the conversion goes on
        // with the next selector. For all data types a null data type is fine, as oldFieldType
        // then relies on "DATTABS".
        if (!forAll && !dataType) {
            KolvexInteraction().Inform(old->IV_Name + QStringLiteral(": ") + MessageText(3324) +
                                           QStringLiteral(" [") + code + u']',
                                       MessageText(3320), mtWarning);
            continue;
        }
        QString expression;
        for (qsizetype e = 0; e < entries; ++e) {
            const QString entry = old->Filter->Strings(e);
            // Conditions stand at even positions and the text joining them at odd ones, which is
            // copied unchanged. With number fields, "A=1", " AND ", "B=2" become "($A$=1) AND
            // ($B$=2)". A lone condition gets no parentheses.
            if (e % 2 == 1) {
                expression += entry;
                continue;
            }
            const QString condition = convertOldCondition(entry, dataType);
            if (condition.isEmpty())
                continue;
            expression += entries > 1 ? u'(' + condition + u')' : condition;
        }
        TKClass_Selector* selector = selectors->AddSelector();
        selector->SetSelectorName(old->IV_Name);
        selector->SetSelectionObject(forAll ? QString() : code);
        selector->SetExpressionMacro(expression);
    }
}

QString TKClass_PreSelection::UserClassName() const
{
    // The own name is shown just below a query. Elsewhere the general caption 3320 appears even if
    // a name is set.
    if (!HasAsParent(KQQueryClassID))
        return MessageText(3320);
    const QString name = SelectionName();
    return name.isEmpty() ? GetResMessageAngled(1042) : name;
}

bool TKClass_PreSelection::CollectionCompareItemID(QString& id) const
{
    // Siblings are told apart by the stored name, not by the caption, which may be a placeholder
    // or the general text.
    id = SelectionName();
    return true;
}

TK_KolvexClass TKClass_PreSelection::GetFrameClass(TK_Kolvex* referenceObject) const
{
    using namespace TK_PreSelection_impl;
    // Both chains are searched because the manager node may be above this pre-selection or be
    // reached through the reference object, which itself counts too.
    if (objectManagerNodeAmong(ParentKolvex) || objectManagerNodeAmong(referenceObject))
        return TK_KolvexClass::Of<TKFrame_NamedPreSelection>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}

// ---- TKPreSelectionLoopGuard ----

TKPreSelectionLoopGuard::TKPreSelectionLoopGuard(TKClass_PreSelection* Selection)
    : FSelection(Selection)
{
    // The copy is taken at construction, so the guard must be created before the first
    // SetLOOPSelection. A null selection makes the guard do nothing.
    if (FSelection)
        FCopy = FSelection->CreateCopy();
}

TKPreSelectionLoopGuard::~TKPreSelectionLoopGuard()
{
    // Restores the state on every way out of the scope, including an early return or an exception.
    // Any other change made to the selection while the guard lived is undone as well.
    if (FSelection && FCopy)
        FSelection->AssignClass(FCopy.get());
}
