// STORED FORMAT: a change here needs a round-trip test.
#include "config/TK_ObjectTypeVars.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"

using namespace Qt::StringLiterals;

namespace TK_ObjectTypeVars_impl {
namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool matches(const TKClass_ObjectTypeVar& variable, qint32 varType, qint32 value)
{
    // A value that is not a number counts as 0 here, so a search for 0 also finds variables with
    // other text.
    return variable.VarType() == varType && variable.ValueAsInteger() == value;
}

} // namespace
} // namespace TK_ObjectTypeVars_impl

// The whole value must equal one of the markers, apart from case. Extra text or a space around it,
// as in " $%NOW$", gives cmt_macro, and so does an empty value.
TLocVarCalcMacroType GetCalcMacroType(const QString& value)
{
    using namespace TK_ObjectTypeVars_impl;
    if (sameText(value, u"$%AUTOCHARID$"_s))
        return cmt_autocharid;
    if (sameText(value, u"$%DBUSERNAME$"_s))
        return cmt_dbusername;
    if (sameText(value, u"$%NOW$"_s))
        return cmt_now;
    return cmt_macro;
}

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectTypeVar

void TKClass_ObjectTypeVar::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The value is kept as a string even for variables that hold a number; ValueAsInteger converts
    // it on each call.
    InitProperty(ClassOf<TK_PropertyString>(), PropVarDescriptor);
    InitProperty(ClassOf<TK_PropertyString>(), PropVarLongName);
    InitProperty(ClassOf<TK_PropertyInt32>(), PropVarType);
    InitProperty(ClassOf<TK_PropertyString>(), PropVarValue);
}

qint32 TKClass_ObjectTypeVar::ValueAsInteger() const
{
    qint32 number = 0;
    // Failure and a real zero give the same result, so callers that must tell them apart need
    // Value() itself.
    return TryTextToInt32(Value(), number) ? number : 0;
}

bool TKClass_ObjectTypeVar::IsFieldMacro() const
{
    const qint32 type = VarType();
    return type == TypeFieldMacro || type == TypeFieldMacro2;
}

QString TKClass_ObjectTypeVar::ParameterListName() const
{
    // A long name Depth with the descriptor DEP gives "Depth [%DEP]".
    return LongName() + u" [%" + Descriptor() + u']';
}

QString TKClass_ObjectTypeVar::UserClassName() const
{
    return LongName();
}

void TKClass_ObjectTypeVar::SetUserClassName(const QString& value)
{
    // Renaming changes the long name, which is more than a label: IsAutoCharIDField and
    // FindFLDMACROVar read the target field from it.
    SetLongName(value);
}

QString TKClass_ObjectTypeVar::ObjectPathCollectionItemIdentifier() const
{
    return Descriptor();
}

void TKClass_ObjectTypeVar::ConvertFromObject(TKBaseObject* source)
{
    // A source of another class leaves this variable as it was.
    const auto* old = ObjectAs<TLTO_LocTypeVar>(source);
    if (!old)
        return;
    SetDescriptor(old->Descriptor);
    SetLongName(old->DisplayName);
    SetVarType(old->VarOptions);
    SetValue(old->VarValue);
}

// ---------------------------------------------------------------------------------------------
// TKClass_ObjectTypeVars

void TKClass_ObjectTypeVars::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ObjectTypeVar>());
}

void TKClass_ObjectTypeVars::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_ObjectTypeVar>();
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeVars::ObjectTypeVar(qsizetype index) const
{
    return ObjectAs<TKClass_ObjectTypeVar>(CollectionItemClass(index));
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeVars::FindObjectTypeVar(qint32 varType, qint32 value) const
{
    // The first match is returned; null means that no variable has this type and value.
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ObjectTypeVar* variable = ObjectTypeVar(i);
        if (variable && TK_ObjectTypeVars_impl::matches(*variable, varType, value))
            return variable;
    }
    return nullptr;
}

void TKClass_ObjectTypeVars::DeleteObjectTypeVar(qint32 varType, qint32 value)
{
    bool removed = false;
    // Running backwards keeps the indexes still to be visited valid when an entry is removed. All
    // matches go, not just the first.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const TKClass_ObjectTypeVar* variable = ObjectTypeVar(i);
        if (variable && TK_ObjectTypeVars_impl::matches(*variable, varType, value)) {
            AtFree(i);
            removed = true;
        }
    }
    // Renumbering is needed only when entries are gone, so a call without a match leaves the sort
    // IDs alone.
    if (removed)
        SetSortIDsByOrder();
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeVars::AddRuntimeObjectTypeVar(qint32 varType, qint32 value,
                                                                       const QString& descriptor,
                                                                       const QString& longName)
{
    // Removing matches first keeps the pair of type and value unique after the call. Pointers to
    // an earlier variable with that pair must not be used afterwards.
    DeleteObjectTypeVar(varType, value);
    auto* variable = static_cast<TKClass_ObjectTypeVar*>(AddClassToCollection(ClassOf<TKClass_ObjectTypeVar>()));
    variable->SetDescriptor(descriptor);
    variable->SetLongName(longName);
    variable->SetVarType(varType);
    // Stored as decimal text, so ValueAsInteger reads the same number back and a later delete or
    // find matches it.
    variable->SetValue(QString::number(value));
    return variable;
}

void TKClass_ObjectTypeVars::ChangeLongNames()
{
    // Values 36, 37 and 38 with the messages 4560, 4561 and 4562.
    constexpr qint32 kFirstValue = 36;
    constexpr quint16 kFirstMessage = 4560;
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ObjectTypeVar* variable = ObjectTypeVar(i);
        if (!variable || variable->VarType() != TKClass_ObjectTypeVar::TypeLayerValue)
            continue;
        const qint32 value = variable->ValueAsInteger();
        // The offset from the first value picks the message: 37 gives 4561. Text that is not a
        // number reads as 0 and so falls outside the range.
        if (value >= kFirstValue && value <= kFirstValue + 2)
            variable->SetLongName(MessageText(quint16(kFirstMessage + (value - kFirstValue))));
    }
}

bool TKClass_ObjectTypeVars::IsAutoCharIDField(const QString& table, const QString& field) const
{
    using namespace TK_ObjectTypeVars_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ObjectTypeVar* variable = ObjectTypeVar(i);
        if (!variable || !variable->IsFieldMacro() || variable->CalcMacroType() != cmt_autocharid)
            continue;
        const QString target = variable->LongName();
        // The long name is split at its first dot into table and field. A name without a dot
        // belongs to no table and is skipped.
        const qsizetype dot = target.indexOf(u'.');
        if (dot < 0)
            continue;
        if (sameText(target.left(dot), table) && sameText(target.mid(dot + 1), field))
            return true;
    }
    return false;
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeVars::FindFLDMACROVar(const QString& targetField) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ObjectTypeVar* variable = ObjectTypeVar(i);
        // The whole long name is compared, so targetField must include the table, as in
        // "TABLE.FIELD", when the long name does.
        if (variable && variable->IsFieldMacro() && TK_ObjectTypeVars_impl::sameText(variable->LongName(), targetField))
            return variable;
    }
    return nullptr;
}

void TKClass_ObjectTypeVars::ConvertFromObject(TKBaseObject* source)
{
    // The present variables go before the source is checked, so a source of another class leaves
    // the collection empty.
    FreeAll();
    const auto* old = ObjectAs<TColl>(source);
    for (qsizetype i = 0; old && i < old->Count(); ++i) {
        // Entries of another class are skipped. Each new variable copies its own fields through
        // TKClass_ObjectTypeVar::ConvertFromObject.
        if (auto* variable = ObjectAs<TLTO_LocTypeVar>(old->At(i)))
            AddClassToCollection(ClassOf<TKClass_ObjectTypeVar>())->ConvertFromObject(variable);
    }
}
