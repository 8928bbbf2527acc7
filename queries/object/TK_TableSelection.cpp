// STORED FORMAT: table selections. A change needs a round-trip test.
#include "queries/object/TK_TableSelection.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "queries/object/TK_Selector.h"

namespace TK_TableSelection_impl {
namespace {

// HasAsParent looks for this class id among the parents, so the same object gets another caption
// when it sits somewhere else.
constexpr quint16 kSampleSourceOptionsClassID = 260;
constexpr quint16 kMsgSelection = 7550;
constexpr quint16 kMsgPostSelection = 3323;

// The field references of the condition (the text between pairs of "$"), in order.
QStringList fieldReferences(const QString& condition)
{
    // The markers are consumed in pairs, so a closing "$" is not taken as the opening of the next
    // reference: "$ABC:X$ > $DEF:Y$" gives "ABC:X" and "DEF:Y". A last "$" without a partner ends
    // the search and adds nothing.
    QStringList references;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = condition.indexOf(u'$', from);
        if (open < 0)
            break;
        const qsizetype close = condition.indexOf(u'$', open + 1);
        if (close < 0)
            break;
        // Blanks just inside the markers are cut off, "$ ABC:X $" gives "ABC:X". The pair "$$"
        // gives an empty entry, which addDistinct drops later.
        references.append(condition.mid(open + 1, close - open - 1).trimmed());
        from = close + 1;
    }
    return references;
}

// The list keeps the order of first appearance. What counts as a duplicate is decided by
// TStringList::IndexOf.
void addDistinct(TStringList& list, const QString& text)
{
    if (!text.isEmpty() && list.IndexOf(text) < 0)
        list.Add(text);
}

} // namespace
} // namespace TK_TableSelection_impl

void TKClass_TableSelection::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropExpressionMacro);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectionName);
    InitProperty(ClassOf<TK_PropertyString>(), PropSelectorDefaultParam);
    InitProperty(ClassOf<TK_PropertyByte>(), PropAllowQuickConfig);
}

void TKClass_TableSelection::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The source may be of another class, and then there is no mirror to take over. A source whose
    // mirror was not yet created is skipped as well, since ours is created on demand from the
    // properties.
    const auto* other = dynamic_cast<const TKClass_TableSelection*>(source);
    if (other && other->FSelector)
        Selector()->AssignClass(other->FSelector.get());
}

void TKClass_TableSelection::FreeRuntimeFields()
{
    FSelector.reset();
    TK_Kolvex::FreeRuntimeFields();
}

TKClass_Selector* TKClass_TableSelection::Selector() const
{
    // Created at the first use, also from const methods, which is why FSelector is mutable.
    if (!FSelector)
        FSelector = TK_Kolvex::CreateRoot<TKClass_Selector>();
    // The properties overwrite the mirror at every call. A value changed in the mirror alone is
    // therefore lost at the next call, and the setters below have to copy it back into the
    // properties.
    FSelector->SetSelectorName(SelectionName());
    FSelector->SetExpressionMacro(ExpressionMacro());
    FSelector->SetSelectorDefaultParam(SelectorDefaultParam());
    FSelector->SetAllowQuickConfig(AllowQuickConfig());
    return FSelector.get();
}

QString TKClass_TableSelection::GetExpression() const
{
    return Selector()->GetExpression();
}

TSelectorParamType TKClass_TableSelection::ParamType() const
{
    return Selector()->ParamType();
}

bool TKClass_TableSelection::HasParam() const
{
    return ParamType() != tspt_without;
}

double TKClass_TableSelection::ParamAsDate() const
{
    return Selector()->ParamAsDate();
}

void TKClass_TableSelection::SetParamAsDate(double Value)
{
    // The pointer is kept for both steps: a second Selector() call before the copy back would put
    // the old parameter text into the mirror again. SetParamAsNumber and the dialog follow the
    // same pattern.
    TKClass_Selector* mirror = Selector();
    mirror->SetParamAsDate(Value);
    SetSelectorDefaultParam(mirror->SelectorDefaultParam());
}

double TKClass_TableSelection::ParamAsNumber() const
{
    return Selector()->ParamAsNumber();
}

void TKClass_TableSelection::SetParamAsNumber(double Value)
{
    TKClass_Selector* mirror = Selector();
    mirror->SetParamAsNumber(Value);
    SetSelectorDefaultParam(mirror->SelectorDefaultParam());
}

QString TKClass_TableSelection::GetParamFrameText() const
{
    return Selector()->GetParamFrameText();
}

bool TKClass_TableSelection::DoChangeDefaultParamDialog(const QString& DlgCaption, const QPoint& Position)
{
    TKClass_Selector* mirror = Selector();
    // After a cancel the properties stay as they were, and the next Selector() call resets the
    // mirror from them.
    if (!mirror->DoChangeDefaultParamDialog(DlgCaption, Position))
        return false;
    SetExpressionMacro(mirror->ExpressionMacro());
    SetSelectorDefaultParam(mirror->SelectorDefaultParam());
    return true;
}

bool TKClass_TableSelection::HasQVSelector(TStringList* List) const
{
    if (!AllowQuickConfig())
        return false;
    // The entry points to the mirror that this object owns, so it must not be used after the
    // object or its mirror is freed. Without a list the call just answers the question.
    if (List)
        List->AddObject(SelectionName(), Selector());
    return true;
}

bool TKClass_TableSelection::HasChangedQVSelector(const QString& SelectorName, const QString& SelectorParam)
{
    if (!AllowQuickConfig() || SelectionName().compare(SelectorName, Qt::CaseInsensitive) != 0)
        return false;
    if (HasParam())
        SetSelectorDefaultParam(SelectorParam);
    else
        SetExpressionMacro(SelectorParam);
    return true;
}

void TKClass_TableSelection::GetUsedDatTypes(TStringList& List) const
{
    using namespace TK_TableSelection_impl;
    for (const QString& reference : fieldReferences(ExpressionMacro())) {
        const qsizetype colon = reference.indexOf(u':');
        // The prefix must be exactly three characters with something behind the colon: "ABC:NAME"
        // gives "ABC", while "AB:NAME" and "ABC:" are passed over.
        if (colon == 3 && reference.size() > 4)
            addDistinct(List, reference.left(3));
    }
}

void TKClass_TableSelection::AddQueryFieldNames(TStringList& List) const
{
    using namespace TK_TableSelection_impl;
    for (const QString& reference : fieldReferences(ExpressionMacro())) {
        const qsizetype colon = reference.indexOf(u':');
        // References of another form go in unchanged instead of being dropped, unlike in
        // GetUsedDatTypes.
        addDistinct(List, colon == 3 && reference.size() > 4 ? reference.left(3) + u'.' + reference.mid(4) : reference);
    }
}

QString TKClass_TableSelection::UserClassName() const
{
    using namespace TK_TableSelection_impl;
    return MessageText(HasAsParent(kSampleSourceOptionsClassID) ? kMsgSelection : kMsgPostSelection);
}

TK_Kolvex* TKClass_TableSelection::GetFrameInfoHandler()
{
    TK_Kolvex* handler = GetParentGraphicElementar();
    return handler ? handler : this;
}
