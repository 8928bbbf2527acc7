// Field and table names, parameter trees and the structure finders of the object type definitions.

#include "config/TK_ObjectTypeDefinitions.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/KolvexConstants.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextUtils.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"

#include <functional>

namespace TK_ObjectTypeParameterTrees_impl {
namespace {

using D = TKClass_TableDescription;

constexpr quint16 kMsgAdditionalComments = 2299;
constexpr quint16 kMsgCalculatedParameters = 3308;
constexpr quint16 kMsgPanObjectGeneralData = 3318;
constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgHistory = 5841;
constexpr quint16 kMsgGroundUnit = 5984;
constexpr quint16 kMsgGroundDescription = 5985;
constexpr quint16 kMsgSummaryDepth = 5986;

constexpr qint32 kImageSummary = 34;
constexpr qint32 kImageCalculated = 46;
constexpr qint32 kImageField = 110;

bool isRegisterTable(const QString& table)
{
    return table.compare(u"LOCREG", Qt::CaseInsensitive) == 0 || table.compare(u"FILREG", Qt::CaseInsensitive) == 0 ||
           table.compare(u"PRBREG", Qt::CaseInsensitive) == 0;
}

quint16 tableType(const TKClass_TableStructure& structure)
{
    return structure.Description()->Tab_Type();
}

// A sorted list without duplicates.
void makeUniqueSorted(TStringList& list)
{
    list.SetSorted(true);
    list.SetDuplicates(TStringList::dupIgnore);
}

} // namespace
} // namespace TK_ObjectTypeParameterTrees_impl

using namespace TK_ObjectTypeParameterTrees_impl;

namespace {

// The structures of the type in its order, or all of them without a type; none for an unknown
// type.
void forEachCandidate(const TKClass_ObjectTypeDefinitions& definitions, const QString& objectType,
                      const std::function<void(TKClass_TableStructure&)>& visit)
{
    const TKClass_TableStructures* structures = definitions.GetTableStructures();
    if (objectType.isEmpty()) {
        for (qsizetype i = 0; i < structures->Count(); ++i)
            if (TKClass_TableStructure* structure = structures->GetTableStructure(i))
                visit(*structure);
        return;
    }
    const TKClass_ObjectType* type = definitions.FindObjectType(objectType);
    const TKClass_StringList* tables = type ? type->GetTableNames() : nullptr;
    for (qsizetype i = 0; tables && i < tables->Count(); ++i)
        if (TKClass_TableStructure* structure = structures->TableStructureByDescriptor(tables->GetString(i)))
            visit(*structure);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Field and table names

void TKClass_ObjectTypeDefinitions::GetFieldNames(const QString& table, TStringList& list, qint32 endField,
                                                  qint32 startField, QChar prefixDelimiter, QChar longShortDelimiter,
                                                  const QString& prefix, TFieldListFormat format) const
{
    if (const TKClass_TableStructure* structure = GetTableStructures()->TableStructureByDescriptor(table))
        structure->FieldDefs()->GetFieldNames(list, format, prefix, longShortDelimiter, prefixDelimiter, startField,
                                              endField);
}

void TKClass_ObjectTypeDefinitions::GetFieldNames(const QString& table, TStringList& list, qint32 startField,
                                                  TFieldListFormat format) const
{
    GetFieldNames(table, list, -1, startField, u'.', u' ', QString(), format);
}

void TKClass_ObjectTypeDefinitions::GetFieldNames(const QString& table, TStringList& list,
                                                  TFieldListFormat format) const
{
    GetFieldNames(table, list, -1, format);
}

void TKClass_ObjectTypeDefinitions::GetFieldNames(TStringList& list, const TTableTypeSet& tableTypes,
                                                  const QString& objectType, qint32 startField,
                                                  TFieldListFormat format) const
{
    TStringList tables;
    AddTableNames(tables, tableTypes, objectType, {});
    TStringList fields;
    makeUniqueSorted(fields);
    for (qsizetype i = 0; i < tables.Count(); ++i)
        if (const auto* structure = static_cast<const TKClass_TableStructure*>(tables.Objects(i)))
            structure->FieldDefs()->GetFieldNames(fields, format, startField);
    list.AddStrings(fields);
}

void TKClass_ObjectTypeDefinitions::GetTableDisplayName(const QString& table, QString& name) const
{
    name.clear();
    const TKClass_TableStructure* structure =
        isRegisterTable(table) || table.compare(u"KLQLAYER", Qt::CaseInsensitive) == 0
            ? GetSystemStructure(table.toUpper())
            : GetTableStructures()->TableStructureByDescriptor(table);
    if (structure)
        name = structure->Description()->Tab_Name();
}

void TKClass_ObjectTypeDefinitions::AddTableNames(TStringList& list, const TTableTypeSet& tableTypes,
                                                  const QString& objectType, TLTO_BuildTableListOptions options) const
{
    forEachCandidate(*this, objectType, [&](TKClass_TableStructure& structure) {
        const D* description = structure.Description();
        if (!InTableTypeSet(tableTypes, description->Tab_Type()) || !structure.ObjectTypeStructureChecked)
            return;
        if (options.testFlag(lbtlo_excludeUnvisible) && description->GetOptionBit(D::OptUnVisible))
            return;
        if (options.testFlag(lbtlo_onlyCalculatedTables) && !description->GetOptionBit(D::OptCalculated))
            return;
        QString entry = description->DisplayNameDesc();
        if (options.testFlag(lbtlo_addImageIndex))
            entry = QString::number(structure.ClassImageIndex()) + u'\t' + entry;
        list.AddObject(entry, &structure);
    });
}

void TKClass_ObjectTypeDefinitions::AddTableNamesImages(TStringList& list, const TTableTypeSet& tableTypes) const
{
    AddTableNames(list, tableTypes, QString(), lbtlo_excludeUnvisible | lbtlo_addImageIndex);
}

qint32 TKClass_ObjectTypeDefinitions::CountTables(const TTableTypeSet& tableTypes,
                                                  TLTO_BuildTableListOptions options,
                                                  const QString& objectType) const
{
    TStringList list;
    AddTableNames(list, tableTypes, objectType, options);
    return qint32(list.Count());
}

void TKClass_ObjectTypeDefinitions::GetHExtHint(QString& text) const
{
    QStringList names;
    qsizetype mainCount = 0;
    forEachCandidate(*this, QString(), [&](TKClass_TableStructure& structure) {
        if (tableType(structure) != 16 || !structure.ObjectTypeStructureChecked)
            return;
        const D* description = structure.Description();
        if (description->GetOptionBit(D::OptMainTab))
            names.insert(mainCount++, description->Tab_Name());
        else
            names.append(description->Tab_Name());
    });
    text = names.isEmpty() ? MessageText(kMsgAdditionalComments) : names.join(QStringLiteral("\r\n"));
}

void TKClass_ObjectTypeDefinitions::GetDIN4022PrintTableNames(TStringList& list, const QString& objectType) const
{
    forEachCandidate(*this, objectType, [&](TKClass_TableStructure& structure) {
        if (structure.Description()->GetOptionBit(D::OptPrintDIN4022))
            list.AddObject(structure.Description()->DisplayNameDesc(), &structure);
    });
}

bool TKClass_ObjectTypeDefinitions::HasDIN4022PrintTableNames(const QString& objectType) const
{
    TStringList list;
    GetDIN4022PrintTableNames(list, objectType);
    return !list.IsEmpty();
}

void TKClass_ObjectTypeDefinitions::GetDINFormularTabDesc(QString& descriptor) const
{
    descriptor.clear();
    forEachCandidate(*this, QString(), [&](TKClass_TableStructure& structure) {
        const quint16 type = tableType(structure);
        if (descriptor.isEmpty() && (type == TypeLayers || type == TypeLayerVersions) &&
            structure.ObjectTypeStructureChecked && structure.Description()->GetOptionBit(D::OptPrintDIN4022))
            descriptor = structure.Description()->Tab_Desc();
    });
}

bool TKClass_ObjectTypeDefinitions::HasDINFormularTabDesc() const
{
    QString descriptor;
    GetDINFormularTabDesc(descriptor);
    return !descriptor.isEmpty();
}

void TKClass_ObjectTypeDefinitions::GetObjectTypesByTabList(const TStringList& tableList, TStringList* outTypes,
                                                            QString& text, bool all, qint32 first) const
{
    if (outTypes)
        outTypes->Clear();
    text.clear();
    const qsizetype from = first < 0 ? 0 : first;
    const TKClass_ObjectTypes* types = GetObjectTypes();
    for (qsizetype t = 0; t < types->Count(); ++t) {
        const TKClass_ObjectType* type = types->ObjectType(t);
        if (!type)
            continue;
        bool matches = all;
        for (qsizetype i = from; i < tableList.Count(); ++i) {
            const bool has = type->HasTable(tableList.Strings(i));
            if (all && !has) {
                matches = false;
                break;
            }
            if (!all && has) {
                matches = true;
                break;
            }
        }
        if (!matches)
            continue;
        if (outTypes)
            outTypes->Add(type->Descriptor());
        if (!text.isEmpty())
            text += u", ";
        text += type->DisplayName();
    }
}

void TKClass_ObjectTypeDefinitions::GetLayerQueryTableDescriptor(const QString& objectType, QString& table) const
{
    table.clear();
    if (objectType.compare(u"K1BORLOG", Qt::CaseInsensitive) == 0) {
        table = QStringLiteral("K1GROUND");
        return;
    }
    if (!FindObjectType(objectType))
        return;
    forEachCandidate(*this, objectType, [&](TKClass_TableStructure& structure) {
        const quint16 type = tableType(structure);
        const QString descriptor = structure.Description()->Tab_Desc();
        if (table.isEmpty() && (type == TypeLayers || type == TypeLayerVersions) &&
            IsLayerQueryTypeCode(objectType, descriptor))
            table = descriptor;
    });
}

TKClass_TableStructure* TKClass_ObjectTypeDefinitions::GetLayerQueryTableStructure(const QString& objectType) const
{
    QString table;
    GetLayerQueryTableDescriptor(objectType, table);
    return table.isEmpty() ? nullptr : GetTableStructures()->TableStructureByDescriptor(table);
}

void TKClass_ObjectTypeDefinitions::GetLayerQueryFields(TStringList& list) const
{
    TStringList names;
    GetObjectTypeNames(names, -1, QStringLiteral("$KLQTYPES"), -1);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString objectType = ExtractBracketed(names.Strings(i), u'[', u']');
        QString table;
        GetLayerQueryTableDescriptor(objectType, table);
        if (table.isEmpty())
            continue;
        if (table == u"K1GROUND") {
            const IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries();
            QStringList variables;
            QString missing;
            if (dictionaries && dictionaries->GroundDescriptionLayerQueryNames(table, variables, missing))
                list.AddStrings(variables);
            else if (!missing.isEmpty())
                KolvexInteraction().Inform(missing, QString(), mtWarning);
            continue;
        }
        GetFieldNames(table, list, -1, 2, u'.', u' ', objectType, eflf_longshortDict);
    }
}

// ---------------------------------------------------------------------------------------------
// Parameter trees

namespace {

struct TParameterTreeBuild {
    const TKClass_ObjectTypeDefinitions& Definitions;
    TKClass_KolvexTree* Tree;
    TKClass_KolvexTreeNode* ParentNode;
    QString Prefix;
    TLTO_BuildTVOptions Options;
    qint32 VarType1;
    qint32 VarType2;
    QString ObjectType;

    TKClass_KolvexTreeNode* AddTableNode(const TKClass_TableStructure& structure) const
    {
        const D* description = structure.Description();
        return Tree->AddNameDescriptorNode(ParentNode, description->Tab_Name(), description->Tab_Desc(),
                                           structure.ClassImageIndex(), nullptr);
    }

    // The field nodes of one table: from the third field on (the key fields are never offered).
    void AddFieldNodes(const TKClass_TableStructure& structure, TKClass_KolvexTreeNode* node, bool summary) const
    {
        TStringList entries;
        makeUniqueSorted(entries);
        const TFieldListFormat format =
            Options.testFlag(lbtvo_NumberFieldsOnly) ? eflf_longshortNumber : eflf_longshort;
        const QChar prefixDelimiter = Options.testFlag(lbtvo_PrefixDelCharDD) ? u':' : u'.';
        const QString descriptor = structure.Description()->Tab_Desc();
        QString prefix = Prefix;
        if (Options.testFlag(lbtvo_AppendTabDesc))
            prefix += summary ? QStringLiteral("LOCREGHD") : descriptor;
        structure.FieldDefs()->GetFieldNames(entries, format, prefix, u' ', prefixDelimiter, 2, -1);
        if (Options.testFlag(lbtvo_AddTableLocvars)) {
            if (!ObjectType.isEmpty()) {
                Definitions.GetSpecialObjectTypeVarList(ObjectType, VarType1, entries, VarType2);
            } else {
                const TKClass_ObjectTypes* types = Definitions.GetObjectTypes();
                for (qsizetype i = 0; i < types->Count(); ++i)
                    if (const TKClass_ObjectType* type = types->ObjectType(i))
                        Definitions.GetSpecialObjectTypeVarList(type->Descriptor(), VarType1, entries, VarType2);
            }
        }
        if (Options.testFlag(lbtvo_AddBegOffsetField)) {
            const QString lead = QStringLiteral("-}   ");
            entries.Add(lead + MessageText(kMsgSummaryDepth) + u" [___:%BEG+OFF]");
            if (descriptor.compare(u"K1SAMPLE", Qt::CaseInsensitive) == 0) {
                const QString ground = MessageText(kMsgGroundDescription);
                entries.Add(lead + ground + u" [%GEOLDESC]");
                entries.Add(lead + ground + u' ' + MessageText(kMsgFrom) + u" [%GEOLDESC_FROM]");
                entries.Add(lead + ground + u' ' + MessageText(kMsgTo) + u" [%GEOLDESC_TO]");
                entries.Add(lead + ground + u' ' + MessageText(kMsgGroundUnit) + u" [%GEOLDESC_GROUNDUNIT]");
                if (const IKolvexConfigDictionaries* dictionaries = KolvexConfigDictionaries()) {
                    QStringList special;
                    dictionaries->GroundDescriptionSpecialFieldNames(QStringLiteral("K1GROUND"), special);
                    for (const QString& name : std::as_const(special))
                        entries.Add(name);
                }
            }
        }
        for (qsizetype i = 0; i < entries.Count(); ++i) {
            const QString& entry = entries.Strings(i);
            const qsizetype tab = entry.indexOf(u'\t');
            const qsizetype bracket = entry.lastIndexOf(u'[');
            const QString name = tab >= 0 ? entry.left(tab) : TrimRightText(bracket < 0 ? entry : entry.left(bracket));
            Tree->AddNameDescriptorNode(node, name, ExtractBracketed(entry, u'[', u']'), kImageField, nullptr);
        }
    }

    void AddGeneralDataTables(const std::function<void(TKClass_TableStructure&)>& visit) const
    {
        forEachCandidate(Definitions, ObjectType, [&](TKClass_TableStructure& structure) {
            if (tableType(structure) == TKClass_ObjectTypeDefinitions::TypeGeneralData &&
                structure.ObjectTypeStructureChecked)
                visit(structure);
        });
    }

    void AddCalculatedParameters() const
    {
        TKClass_KolvexTreeNode* node =
            Tree->AddNameDescriptorNode(ParentNode, kMsgCalculatedParameters, QStringLiteral("CALCPARS"),
                                        kImageCalculated, nullptr);
        const TKClass_ObjectTypeVars* variables = Definitions.FindObjectTypeVars(ObjectType);
        TStringList chosen;
        makeUniqueSorted(chosen);
        static const QList<qint32> klqValues = {2, 15, 16, 17, 18, 36, 37, 38};
        for (qsizetype i = 0; variables && i < variables->Count(); ++i) {
            TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(i);
            if (!variable)
                continue;
            const qint32 varType = variable->VarType();
            const bool take = Options.testFlag(lbtvo_klqlocvars)
                                  ? klqValues.contains(variable->ValueAsInteger())
                                  : (VarType1 != -1 && varType == VarType1) || (VarType2 != -1 && varType == VarType2);
            if (take)
                chosen.AddObject(variable->ParameterListName(), variable);
        }
        for (qsizetype i = 0; i < chosen.Count(); ++i) {
            const auto* variable = static_cast<const TKClass_ObjectTypeVar*>(chosen.Objects(i));
            Tree->AddNameDescriptorNode(node, variable->LongName(), u'%' + variable->Descriptor(), kImageField,
                                        nullptr);
        }
    }
};

} // namespace

void TKClass_ObjectTypeDefinitions::BuildParameters(TKClass_KolvexTree* tree, TKClass_KolvexTreeNode* parentNode,
                                                    const QString& prefix, TLTO_BuildTVOptions options,
                                                    qint32 varType2, qint32 varType1, const QString& table,
                                                    const QString& objectType) const
{
    if (!tree)
        return;
    const TParameterTreeBuild build{*this, tree, parentNode, prefix, options, varType1, varType2, objectType};
    if (options.testFlag(lbtvo_addsingletable) && !table.isEmpty())
        if (const TKClass_TableStructure* structure = TableStructureByDescriptorExt(table, objectType))
            build.AddFieldNodes(*structure, build.AddTableNode(*structure), false);
    if (options.testFlag(lbtvo_addallheadtables))
        build.AddGeneralDataTables(
            [&](TKClass_TableStructure& structure) { build.AddFieldNodes(structure, build.AddTableNode(structure), false); });
    if (options.testFlag(lbtvo_addsummaryheadtable)) {
        TKClass_KolvexTreeNode* summary = tree->AddNameDescriptorNode(parentNode, kMsgPanObjectGeneralData,
                                                                      QStringLiteral("LOCREGHD"), kImageSummary, nullptr);
        build.AddGeneralDataTables(
            [&](TKClass_TableStructure& structure) { build.AddFieldNodes(structure, summary, true); });
    }
    if (options.testFlag(lbtvo_locvars))
        build.AddCalculatedParameters();
}

void TKClass_ObjectTypeDefinitions::BuildInvTypeParameters(TKClass_KolvexTree* tree, const QString& objectType,
                                                           QString& investigationType, TLTO_BuildTVOptions options,
                                                           quint16 tableType) const
{
    investigationType.clear();
    const TKClass_TableStructure* structure = TableStructureByType(tableType, false, -1, objectType);
    if (!structure || !FindObjectType(objectType))
        return;
    investigationType = structure->Description()->Tab_InvestigationType();
    if (!options.testFlag(lbtvo_AddInvTables))
        return;
    const QString table = structure->Description()->Tab_Desc();
    const TLTO_BuildTVOptions tableLocvars = options & lbtvo_AddTableLocvars;
    const TLTO_BuildTVOptions heads = lbtvo_addallheadtables | lbtvo_addsummaryheadtable | lbtvo_AppendTabDesc;
    if (tableType == TypeGeneralData) {
        BuildParameters(tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(), objectType);
        BuildParameters(tree, nullptr, QString(), lbtvo_addsummaryheadtable | lbtvo_AppendTabDesc, -1, -1, QString(),
                        objectType);
    } else if (tableType == 8 || tableType == TypeSamples) {
        const TLTO_BuildTVOptions single = tableType == 8 ? TLTO_BuildTVOptions(lbtvo_addsingletable)
                                                          : (lbtvo_addsingletable | lbtvo_AddBegOffsetField);
        const qint32 varType1 = tableType == 8 ? TKClass_ObjectTypeVar::TypeFilterValue
                                               : TKClass_ObjectTypeVar::TypeSampleValue;
        BuildParameters(tree, nullptr, QString(), single | tableLocvars, -1, varType1, table, objectType);
        if (options.testFlag(lbtvo_AddHeadTablesForPRBAndFil))
            BuildParameters(tree, nullptr, QString(), heads, -1, -1, QString(), objectType);
    }
}

// ---------------------------------------------------------------------------------------------
// Structure finders

bool TKClass_ObjectTypeDefinitions::FindKolvexLOCTab(const QString& table, TKClass_TableStructure& structure) const
{
    if (isRegisterTable(table)) {
        const TKClass_TableStructure* system = GetSystemStructure(table.toUpper());
        if (!system)
            return false;
        structure.AssignClass(system);
        return true;
    }
    const TKClass_TableStructure* source = GetTableStructures()->TableStructureByDescriptor(table);
    if (!source)
        return false;
    structure.AssignClass(source);
    structure.FieldDefs()->AddFieldPrjID();
    return true;
}

bool TKClass_ObjectTypeDefinitions::FindKolvexHISTab(const QString& table, TKClass_TableStructure& structure) const
{
    const TKClass_TableStructure* source = GetTableStructures()->TableStructureByDescriptor(table);
    if (!source || !source->HistoryTableFieldDefs())
        return false;
    structure.AssignClass(source);
    structure.FieldDefs()->AssignClass(source->HistoryTableFieldDefs());
    structure.Description()->SetTab_Name(MessageText(kMsgHistory) + u": " + source->Description()->Tab_Name());
    return true;
}

bool TKClass_ObjectTypeDefinitions::FindKolvexKLQTab(const QString& table, TKClass_TableStructure& structure) const
{
    QString name = table.toUpper();
    if (name == u"LAYER")
        name = QStringLiteral("KLQLAYER");
    else if (name == u"EXECUTE")
        name = QStringLiteral("KLQEXEC");
    else if (name == u"RESDESC")
        name = QStringLiteral("KLQDESC");
    const TKClass_TableStructure* system = GetSystemStructure(name);
    if (!system)
        return false;
    structure.AssignClass(system);
    return true;
}

bool TKClass_ObjectTypeDefinitions::FindKolvexADCTab(const QString& table, TKClass_TableStructure& structure) const
{
    const TKClass_TableStructure* source = GetSystemStructure(table.toUpper());
    if (!source)
        source = GetTableStructures()->TableStructureByDescriptor(table);
    if (!source)
        return false;
    structure.AssignClass(source);
    return true;
}

bool TKClass_ObjectTypeDefinitions::FindTableField(const QString& name, TKClass_FieldDef& field) const
{
    const qsizetype dot = name.indexOf(u'.');
    if (name.isEmpty() || dot < 0)
        return false;
    const QString table = name.left(dot);
    const QString fieldName = name.mid(dot + 1);
    const TKClass_FieldDef* found = nullptr;
    if (isRegisterTable(table)) {
        if (const TKClass_TableStructure* system = GetSystemStructure(table.toUpper()))
            found = system->FieldDefs()->FindFieldDef(fieldName);
    } else {
        qint32 index = -1;
        found = GetTableField(table, fieldName, index);
    }
    if (!found)
        return false;
    field.AssignClass(found);
    return true;
}

void TKClass_ObjectTypeDefinitions::CorrectFieldEntriesByObjectTypeDef(TKClass_FieldDefs& fieldDefinitions) const
{
    using F = TKClass_FieldDef;
    TKOwned<F> found = TK_Kolvex::CreateRoot<F>();
    for (qsizetype i = 0; i < fieldDefinitions.Count(); ++i) {
        F* field = fieldDefinitions.GetFieldDef(i);
        if (!field || !FindTableField(field->Field_Name(), *found))
            continue;
        field->SetField_Len(found->Field_Len());
        field->SetField_Dec(found->Field_Dec());
        field->SetField_Opt(found->Field_Opt());
        field->SetField_Long(found->Field_Long());
        field->SetField_Dic(found->Field_Dic());
        field->SetField_Grp(found->Field_Grp());
        field->SetField_Unit(found->Field_Unit());
        field->SetField_Fmt(found->Field_Fmt());
        field->SetField_Def(found->Field_Def());
    }
}
