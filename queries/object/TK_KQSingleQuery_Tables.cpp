// The tables and fields of a single query as a tree for the editors.
#include "queries/object/TK_KQSingleQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "queries/object/TK_KQQuery.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

namespace TK_KQSingleQuery_Tables_impl {
namespace {

constexpr qint32 kImageField = 110;
// A measurement table of the MES pool: the data-type code (3 characters) and "TAB01".
constexpr qsizetype kDataTypeCodeLength = 3;
const QString kMeasurementTableSuffix = QStringLiteral("TAB01");

// One resolved table: its structure, the data-type code of a measurement table, and the display
// name.
struct TResolvedTable {
    TKOwned<TKClass_TableStructure> Structure;
    QString DataTypeCode;
    QString DisplayName;
};

bool resolveTable(const TKClass_KQSingleQuery& Query, TPJO_Database& Database, const QString& Table,
                  TResolvedTable& Resolved)
{
    auto* definitions = dynamic_cast<TKClass_ObjectTypeDefinitions*>(&Database.DatabaseOTD());
    if (!definitions)
        return false;
    Resolved.Structure = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    TKClass_TableStructure& structure = *Resolved.Structure;
    const QString name = Table.toUpper();
    const TKQ_SingleQueryType type = Query.GetQueryType();
    if (type == kqsqt_DefaultJoin || type == kqsqt_UserJoin) {
        return definitions->FindKolvexLOCTab(name, structure) || definitions->FindKolvexKLQTab(name, structure);
    }
    const QString prefix = Database.OneTableSetPrefix().toUpper();
    const auto pool = [&](const char* Pool) -> QString { return prefix + u'_' + QLatin1StringView(Pool) + u'_'; };
    const auto rest = [&](const QString& Head) -> QString { return name.mid(Head.size()); };
    bool found = false;
    if (name.startsWith(pool("LOC")))
        found = definitions->FindKolvexLOCTab(rest(pool("LOC")), structure);
    else if (name.startsWith(pool("HIS")))
        found = definitions->FindKolvexHISTab(rest(pool("HIS")), structure);
    else if (name.startsWith(pool("KLQ")))
        found = definitions->FindKolvexKLQTab(rest(pool("KLQ")), structure);
    else if (name.startsWith(pool("ADC")))
        found = definitions->FindKolvexADCTab(rest(pool("ADC")), structure);
    else if (name.startsWith(pool("MES"))) {
        const QString table = rest(pool("MES"));
        if (table.size() == kDataTypeCodeLength + kMeasurementTableSuffix.size()
            && table.mid(kDataTypeCodeLength).compare(kMeasurementTableSuffix, Qt::CaseInsensitive) == 0) {
            const QString code = table.left(kDataTypeCodeLength);
            if (const TKClass_MeasurementDataType* dataType = Database.DatabaseINV().DATATYPE_COMPLEX_FindDataType(code)) {
                dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*structure.FieldDefs(), dtfltp_DatabaseTable);
                structure.Description()->SetTab_Name(name);
                Resolved.DataTypeCode = code;
                Resolved.DisplayName = dataType->Name();
                return true;
            }
        }
    }
    return found;
}

} // namespace
} // namespace TK_KQSingleQuery_Tables_impl

void TKClass_KQSingleQuery::BuildTableParameters(TKClass_KolvexTree* Tree, TPJO_Database& Database,
                                                 quint32 BuildOptions)
{
    using namespace TK_KQSingleQuery_Tables_impl;
    const TKClass_KQTables* tables = GetTables();
    if (!Tree || !tables)
        return;
    TStringList names;
    const TKQ_SingleQueryType type = GetQueryType();
    if (type == kqsqt_UserTemplate) {
        tables->GetTableNames(names);
    } else if (type == kqsqt_DefaultJoin || type == kqsqt_UserJoin) {
        const TKClass_KQQuery* owner = GetOwnerQuery();
        if (!owner)
            return;
        tables->GetTableNames(names);
        if (owner->GetQueryResultType() == kqqrt_loc) {
            TStringList reversed;
            for (qsizetype i = names.Count() - 1; i >= 0; --i)
                reversed.Add(names[i]);
            names.Assign(reversed);
        }
    } else {
        return;
    }
    const TLTO_BuildTVOptions options = TLTO_BuildTVOptions::fromInt(qint32(BuildOptions));
    const TFieldListFormat format = options.testFlag(lbtvo_NumberFieldsOnly) ? eflf_longshortNumber : eflf_longshort;
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString table = names[i];
        TResolvedTable resolved;
        if (!resolveTable(*this, Database, table, resolved))
            continue;
        const bool measurement = !resolved.DataTypeCode.isEmpty();
        if ((measurement && options.testFlag(lbtvo_DatTypeTabsExcluse))
            || (!measurement && options.testFlag(lbtvo_DatTypeTabsOnly)))
            continue;
        const TKClass_TableStructure& structure = *resolved.Structure;
        const QString caption =
            resolved.DisplayName.isEmpty() ? structure.Description()->Tab_Name() : resolved.DisplayName;
        TKClass_KolvexTreeNode* node =
            Tree->AddNameDescriptorNode(nullptr, caption, table, structure.ClassImageIndex(), nullptr);
        QString prefix;
        if (measurement && options.testFlag(lbtvo_AppendDatTypeDesc))
            prefix = resolved.DataTypeCode + u':';
        else if (options.testFlag(lbtvo_AppendTabDesc))
            prefix = table + u':';
        TStringList fields;
        structure.FieldDefs()->GetFieldNames(fields, format, prefix, u' ', u' ', -1, -1);
        for (qsizetype f = 0; f < fields.Count(); ++f) {
            const QString& entry = fields[f];
            const qsizetype bracket = entry.lastIndexOf(u'[');
            Tree->AddNameDescriptorNode(node, TrimRightText(bracket < 0 ? entry : entry.left(bracket)),
                                        ExtractBracketed(entry, u'[', u']'), kImageField, fields.Objects(f));
        }
    }
}
