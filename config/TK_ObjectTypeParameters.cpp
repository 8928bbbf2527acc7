// Object type lists, table lists, variable lookups and user rights of the object type definitions.

#include "config/TK_ObjectTypeDefinitions.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/util/MacroTexts.h"
#include "db/connection/KDO_SQLNames.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

namespace TK_ObjectTypeParameters_impl {
namespace {

constexpr quint16 kMsgInvalidFieldName = 1896;

// The ","-separated descriptors of a caller's list, trimmed and upper-cased.
QStringList descriptorList(const QString& text)
{
    // Empty parts are dropped, so "a,, b " gives A and B, and a text made only of commas gives an
    // empty list.
    QStringList result;
    for (const QString& part : text.split(u','))
        if (const QString entry = part.trimmed().toUpper(); !entry.isEmpty())
            result.append(entry);
    return result;
}

// A negative bit means no condition and passes for each type. A bit of 32 or more fails without
// asking the type, so GetOptionBit only sees 0 to 31.
bool hasFlagBit(const TKClass_ObjectType& type, qint32 bit)
{
    return bit < 0 || (bit < 32 && type.GetOptionBit(bit));
}

bool isQueryTableType(quint16 tableType)
{
    // Built once on the first call and shared afterwards. Table types outside this set never reach
    // a query list, whatever the caller asks for.
    static const TTableTypeSet querySet = MakeTableTypeSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 18, 19});
    return InTableTypeSet(querySet, tableType);
}

QString rightSelector(const QString& selector, bool parentIsGroup, const QString& parentName)
{
    // Without a parent name the caller's selector is used unchanged, whatever parentIsGroup says.
    // For a parent "X" that is not a group the result is "Query=X".
    if (parentName.isEmpty())
        return selector;
    return parentIsGroup ? QStringLiteral("Group") : QStringLiteral("Query=") + parentName;
}

// Applies the table rights of one right to the structure when the right names it. False when
// the right is not a well-formed table right.
bool parseTableRight(const TKolvexUserRight& right, const QString& selector, QString& table, quint32& bits)
{
    // This function only parses; the callers pass the bits on to applyTableRight. The outputs may
    // already be written when it returns false, so they count only after true.
    if (right.RightType != 1 || right.Selector.compare(selector, Qt::CaseInsensitive) != 0)
        return false;
    // The value has the form table=number and is split at the first equals sign: "sample = 5"
    // gives the table SAMPLE and the bits 5.
    const qsizetype equals = right.Value.indexOf(u'=');
    if (equals < 0)
        return false;
    table = right.Value.left(equals);
    while (!table.isEmpty() && table.back().isSpace())
        table.chop(1);
    table = table.toUpper();
    if (table.isEmpty())
        return false;
    bool ok = false;
    // The number is read as a signed decimal, so "-1" is accepted and turns into a value with all
    // 32 bits set. Text that is not a number, or an empty one, makes the right invalid through ok.
    bits = quint32(right.Value.mid(equals + 1).trimmed().toInt(&ok));
    return ok;
}

void applyTableRight(TKClass_TableStructure& structure, quint32 bits)
{
    using D = TKClass_TableDescription;
    // The description's constants are bit positions, not masks, hence the shifts. The mask names
    // the only options a user right may change.
    constexpr quint32 kRightBits = (1u << D::OptReadOnly) | (1u << D::OptUnVisible) | (1u << D::OptNoDeleteRecord) |
                                   (1u << D::OptNoInsertRecord);
    D* description = structure.Description();
    // The four options are replaced, not merged: a right with the bits 0 clears them all. Bits
    // outside the mask keep their value in the description and are ignored in the right.
    description->SetTab_Opt((description->Tab_Opt() & ~kRightBits) | (bits & kRightBits));
}

} // namespace
} // namespace TK_ObjectTypeParameters_impl

using namespace TK_ObjectTypeParameters_impl;

TTableTypeSet MakeTableTypeSet(std::initializer_list<qint32> tableTypes)
{
    TTableTypeSet set;
    // Numbers outside 0 to 255 are left out silently, so the set can hold fewer types than the
    // list names.
    for (qint32 tableType : tableTypes)
        if (tableType >= 0 && tableType <= 255)
            set.set(size_t(tableType));
    return set;
}

// ---------------------------------------------------------------------------------------------
// Object type lists

void TKClass_ObjectTypeDefinitions::GetObjectTypeNames(TStringList& list, qint32 specialType1,
                                                       const QString& onlyTheseTypes, qint32 specialType2) const
{
    // The marker must match exactly, including case. It swaps the descriptor filter for a test of
    // each type's descriptor with HasLayerDescriptionTypeCode, so no descriptor list is built for
    // it.
    const bool klqTypes = onlyTheseTypes == u"$KLQTYPES";
    const QStringList only = klqTypes ? QStringList() : descriptorList(onlyTheseTypes);
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        const TKClass_ObjectType* type = types->ObjectType(i);
        // Both option bits must be set when both are given. Passing -1 for one of them drops that
        // condition.
        if (!type || !hasFlagBit(*type, specialType1) || !hasFlagBit(*type, specialType2))
            continue;
        if (klqTypes) {
            // The type code test replaces the name filter only; the option bits above still apply.
            if (!HasLayerDescriptionTypeCode(type->Descriptor()))
                continue;
        } else if (!onlyTheseTypes.isEmpty() && !only.contains(type->Descriptor().toUpper())) {
            // An empty filter text lets each type through, but a text such as "," is not empty and
            // yields no descriptors, so it lets none through.
            continue;
        }
        // Entries are appended and the list is not cleared first, so a caller can collect several
        // calls in one list. A type named Well with the descriptor W gives "Well [W]".
        list.Add(type->DisplayName() + u" [" + type->Descriptor() + u']');
    }
}

qint32 TKClass_ObjectTypeDefinitions::CountObjectTypes(qint32 specialType1, qint32 specialType2) const
{
    // Counting goes through GetObjectTypeNames with an empty filter text, so the count follows the
    // same rules for null entries and option bits as the list.
    TStringList names;
    GetObjectTypeNames(names, specialType1, QString(), specialType2);
    return qint32(names.Count());
}

bool TKClass_ObjectTypeDefinitions::HasADCTypes() const
{
    return CountObjectTypes(TKClass_ObjectType::OptDocumentDescription) > 0;
}

bool TKClass_ObjectTypeDefinitions::HasKLQTypes() const
{
    TStringList names;
    // Both bits are -1, so only the layer type code decides.
    GetObjectTypeNames(names, -1, QStringLiteral("$KLQTYPES"), -1);
    return !names.IsEmpty();
}

void TKClass_ObjectTypeDefinitions::AddQueryObjectTypeTables(const QString& objectType, TStringList& list,
                                                             const QString& prefix,
                                                             const TTableTypeSet& tableTypes) const
{
    // The list is cleared before the lookup, so an unknown object type leaves it empty rather than
    // with old entries.
    list.Clear();
    const TKClass_ObjectType* type = FindObjectType(objectType);
    if (!type)
        return;
    // Type 1 gets this fixed entry ahead of the type's own tables. It carries no structure object,
    // unlike the entries added below, so users of the list must expect a null object here.
    if (InTableTypeSet(tableTypes, 1))
        list.Add(prefix + u"_LOC_LOCREG");
    const TKClass_StringList* tables = type->GetTableNames();
    // A type without a table list adds nothing more. Names that have no table structure are
    // skipped.
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        TKClass_TableStructure* structure = GetTableStructures()->TableStructureByDescriptor(tables->GetString(i));
        if (!structure)
            continue;
        const quint16 tableType = structure->Description()->Tab_Type();
        // A table must be in the caller's set and also be a query table type. The entry keeps a
        // pointer to the structure found in GetTableStructures(), so it is valid only as long as
        // that structure exists.
        if (InTableTypeSet(tableTypes, tableType) && isQueryTableType(tableType))
            list.AddObject(prefix + u"_LOC_" + structure->Description()->Tab_Desc(), structure);
    }
}

void TKClass_ObjectTypeDefinitions::GetPoolAndTabVar(const QString& variable, QString& pool, QString& tableVariable)
{
    // Only the part before the first dot decides. "KLQLAYER.TOP" gives the pool KLQ_ and the
    // variable LAYER.TOP, while "KLQLAYERS.TOP" stays whole in the pool LOC_ because its head
    // differs.
    const qsizetype dot = variable.indexOf(u'.');
    const QString head = dot < 0 ? variable : variable.left(dot);
    if (head.compare(u"KLQLAYER", Qt::CaseInsensitive) != 0) {
        pool = QStringLiteral("LOC_");
        tableVariable = variable;
        return;
    }
    pool = QStringLiteral("KLQ_");
    // The output is overwritten before the rest after the dot is read from the input, so variable
    // and tableVariable must not be the same string object.
    tableVariable = QStringLiteral("LAYER");
    if (dot >= 0)
        tableVariable += u'.' + variable.mid(dot + 1);
}

// ---------------------------------------------------------------------------------------------
// Variables of object types

TKClass_ObjectTypeVars* TKClass_ObjectTypeDefinitions::FindObjectTypeVars(const QString& objectType) const
{
    // Null stands both for an unknown object type and for a type without variables. The loops in
    // the methods below test the pointer in their condition and so treat both as an empty list.
    const TKClass_ObjectType* type = FindObjectType(objectType);
    return type ? type->GetObjectTypeVars() : nullptr;
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeDefinitions::FindObjectTypeVarByDescriptor(const QString& objectType,
                                                                                    const QString& descriptor) const
{
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    // The first match in collection order wins, so a later variable with the same descriptor is
    // not reached here.
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        if (variable && variable->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
            return variable;
    }
    return nullptr;
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeDefinitions::FindObjectTypeVarByType(const QString& objectType,
                                                                              qint32 varType) const
{
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    // Several variables can share a type; this returns the first one, and
    // GetObjectTypeVarValueByType gets its value from the same one.
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        if (variable && variable->VarType() == varType)
            return variable;
    }
    return nullptr;
}

bool TKClass_ObjectTypeDefinitions::GetObjectTypeVarValueByType(const QString& objectType, qint32 varType,
                                                                QString& value) const
{
    // On false the value is left as the caller set it, so a default can be put in before the call.
    const TKClass_ObjectTypeVar* variable = FindObjectTypeVarByType(objectType, varType);
    if (!variable)
        return false;
    value = variable->Value();
    return true;
}

bool TKClass_ObjectTypeDefinitions::GetObjectTypeVarInfoByTypeAndValue(const QString& objectType, qint32 varType,
                                                                       QString& longName, QString& descriptor,
                                                                       const QString& value) const
{
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        const TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        // Values are compared as text without case, not as numbers: "07" does not match "7". The
        // outputs are written only for the first match.
        if (variable && variable->VarType() == varType &&
            variable->Value().compare(value, Qt::CaseInsensitive) == 0) {
            longName = variable->LongName();
            descriptor = variable->Descriptor();
            return true;
        }
    }
    return false;
}

bool TKClass_ObjectTypeDefinitions::FindObjectTypeVarDefs(const QString& objectType, const QString& descriptor,
                                                          QString& value, qint32& varType) const
{
    // Both outputs come from the first variable with this descriptor and stay untouched when there
    // is none.
    const TKClass_ObjectTypeVar* variable = FindObjectTypeVarByDescriptor(objectType, descriptor);
    if (!variable)
        return false;
    value = variable->Value();
    varType = variable->VarType();
    return true;
}

void TKClass_ObjectTypeDefinitions::GetSpecialObjectTypeVarList(const QString& objectType, qint32 varType1,
                                                                TStringList& list, qint32 varType2) const
{
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        const TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        if (!variable)
            continue;
        const qint32 varType = variable->VarType();
        // The value -1 switches a filter off, so variables whose own type is -1 are never listed.
        // A variable that fits both filters is added once.
        if ((varType1 != -1 && varType == varType1) || (varType2 != -1 && varType == varType2))
            list.Add(variable->ParameterListName());
    }
}

void TKClass_ObjectTypeDefinitions::AddObjectTypeVarsToList(const QString& objectType, qint32 varType,
                                                            TStringList& list, qint32 value) const
{
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        const TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        // ValueAsInteger gives 0 for text that is not a number, so a call with the value 0 also
        // lists variables with such text.
        if (variable && variable->VarType() == varType && variable->ValueAsInteger() == value)
            list.Add(u'%' + variable->Descriptor());
    }
}

void TKClass_ObjectTypeDefinitions::AssignAllObjectTypeVars(const IKolvexObjectTypeDefinitions& source)
{
    // Another implementation of the interface has no variables that can be read here, so nothing
    // is changed then. The same holds when the source is this object.
    const auto* sourceDefinitions = dynamic_cast<const TKClass_ObjectTypeDefinitions*>(&source);
    if (!sourceDefinitions || sourceDefinitions == this)
        return;
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype i = 0; i < types->Count(); ++i) {
        TKClass_ObjectType* type = types->ObjectType(i);
        if (!type)
            continue;
        // Types are paired by descriptor, not by position. A type that the source lacks, or for
        // which it has no variables object, keeps its present variables.
        const TKClass_ObjectTypeVars* sourceVars = sourceDefinitions->FindObjectTypeVars(type->Descriptor());
        if (TKClass_ObjectTypeVars* variables = type->GetObjectTypeVars(); sourceVars && variables)
            variables->AssignClass(sourceVars);
    }
}

bool TKClass_ObjectTypeDefinitions::GetObjectTypeVarsSQLOrder(const QString& objectType, const QString& table,
                                                              QString& clause, QString* error) const
{
    clause.clear();
    QString stored;
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    // The loop runs to the end on purpose of its assignment: when several variables name the same
    // table, the last one sets the order. The table name is held in the long name.
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        const TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        if (variable && variable->VarType() == TKClass_ObjectTypeVar::TypeSQLOrder &&
            variable->LongName().compare(table, Qt::CaseInsensitive) == 0)
            stored = variable->Value();
    }
    // Having no stored order is a success with an empty clause, so callers must be ready for an
    // empty clause after true.
    if (stored.trimmed().isEmpty())
        return true;

    // The stored text comes with installed packages: only field names of the table with an
    // optional direction pass, and the clause is rebuilt from them.
    const TKClass_TableStructure* structure = GetTableStructures()->TableStructureByDescriptor(table);
    // An unknown table leaves no field list to check against, so a stored order for it is refused
    // instead of being passed on.
    const TKClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    QStringList entries;
    bool valid = fields != nullptr;
    for (const QString& part : stored.split(u',')) {
        if (!valid)
            break;
        // Runs of white space count as one separator, so "depth   desc" gives two words. An empty
        // part, as after a trailing comma, gives no words and is refused below.
        const QStringList words = part.simplified().split(u' ', Qt::SkipEmptyParts);
        // The name must both have the form of an SQL name and exist in the table. The null test at
        // the top of the loop has to come first, since fields is used here without a check.
        if (words.isEmpty() || words.size() > 2 || !KDO_IsValidSQLName(words[0]) || !fields->FindFieldDef(words[0])) {
            valid = false;
            break;
        }
        // The clause is built from the checked words only: "depth desc, name" becomes "DEPTH DESC,
        // NAME".
        QString entry = words[0].toUpper();
        if (words.size() == 2) {
            const QString direction = words[1].toUpper();
            if (direction != u"ASC" && direction != u"DESC") {
                valid = false;
                break;
            }
            entry += u' ' + direction;
        }
        entries.append(entry);
    }
    // One bad part refuses the whole order. The clause was cleared at the start and is not filled
    // on this path, so a caller that ignores the result gets no half-built order.
    if (!valid) {
        if (error)
            *error = MessageText(kMsgInvalidFieldName) + u"\r\n" + stored;
        return false;
    }
    clause = entries.join(QStringLiteral(", "));
    return true;
}

TKClass_ObjectTypeVar* TKClass_ObjectTypeDefinitions::FindMesEditObjectNameVar(const QString& objectType,
                                                                               qint32 registerType) const
{
    // Register types other than 2 and 3 fall back to the object register, so an unknown number is
    // not reported.
    const qint32 varType = registerType == 2   ? TKClass_ObjectTypeVar::TypeFilterRegisterName
                           : registerType == 3 ? TKClass_ObjectTypeVar::TypeSampleRegisterName
                                               : TKClass_ObjectTypeVar::TypeObjectRegisterName;
    const TKClass_ObjectTypeVars* variables = FindObjectTypeVars(objectType);
    for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
        TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
        // Either a long name "Default" or a descriptor equal to the object type is enough. Neither
        // has priority: the first variable that fits in collection order is returned.
        if (variable && variable->VarType() == varType &&
            (variable->LongName().compare(u"Default", Qt::CaseInsensitive) == 0 ||
             variable->Descriptor().compare(objectType, Qt::CaseInsensitive) == 0))
            return variable;
    }
    return nullptr;
}

void TKClass_ObjectTypeDefinitions::GetTabSetForObjectTypeVar(const TKClass_ObjectTypeVar& variable,
                                                               TTableTypeSet& tableTypes,
                                                               const QString& objectType) const
{
    TStringList names;
    TStringList owners;
    // Only the owners are used, the table part of the macros in the value; names is there because
    // the call needs it.
    ExtractDollarMacros(variable.Value(), names, &owners, false, false, true);
    for (qsizetype i = 0; i < owners.Count(); ++i) {
        const QString table = owners.Strings(i).trimmed();
        if (table.isEmpty())
            continue;
        const quint16 type = TableStructureTypeByDescriptorExt(table, objectType);
        // Types are added to what the caller's set already holds. Type 0 and numbers above 255 are
        // left out, which keeps the index in the same range as MakeTableTypeSet.
        if (type >= 1 && type <= 255)
            tableTypes.set(type);
    }
}

// ---------------------------------------------------------------------------------------------
// User rights

void TKClass_ObjectTypeDefinitions::SetUserRightTableOptions(const IKolvexUserRights& rights, const QString& selector,
                                                             bool parentIsGroup, const QString& parentName)
{
    const QString match = rightSelector(selector, parentIsGroup, parentName);
    // Rights are applied in list order and each replaces the four options, so the last right for a
    // table wins. Tables that no right names keep their options, and rights for unknown tables are
    // skipped.
    for (qsizetype i = 0; i < rights.Count(); ++i) {
        QString table;
        quint32 bits = 0;
        if (!parseTableRight(rights.Right(i), match, table, bits))
            continue;
        if (TKClass_TableStructure* structure = GetTableStructures()->TableStructureByDescriptor(table))
            applyTableRight(*structure, bits);
    }
}

void TKClass_ObjectTypeDefinitions::SetUserRightStructureOptions(TKClass_TableStructure& structure,
                                                                 const IKolvexUserRights& rights, bool parentIsGroup,
                                                                 const QString& parentName, const QString& selector)
{
    const QString match = rightSelector(selector, parentIsGroup, parentName);
    const QString descriptor = structure.Description()->Tab_Desc();
    // Same rules as in SetUserRightTableOptions, but for one structure given by the caller, which
    // need not be looked up in GetTableStructures(). Rights for other tables are passed over.
    for (qsizetype i = 0; i < rights.Count(); ++i) {
        QString table;
        quint32 bits = 0;
        if (parseTableRight(rights.Right(i), match, table, bits) &&
            table.compare(descriptor, Qt::CaseInsensitive) == 0)
            applyTableRight(structure, bits);
    }
}
