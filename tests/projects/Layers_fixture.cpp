/*
 * Builds objects of two layer types from compact table lists and fills their tables with records
 * given as pairs of field index and text. The record helpers rest on appendRecord, which creates
 * the record and applies the caller's pairs; each helper then writes its own key fields, so a
 * named argument wins over a pair for the same field. The fixture part creates the system
 * dictionary registration after the base set-up and frees it before the base tear-down, and
 * AddDictionary is meant for the time between the two.
 */
#include "tests/projects/Layers_fixture.h"

#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"

using namespace Qt::StringLiterals;

namespace {

using D = TKClass_TableDescription;

TKClass_Record* appendRecord(TKClass_Table& table, const QList<QPair<qint32, QString>>& values)
{
    // The count is read before the append, so an empty table passes 1 and a table of three records
    // passes 4.
    TKClass_Record* record = table.GetTableData()->AppendRecord(qint32(table.GetRecordCount() + 1), false);
    for (const auto& value : values)
        record->SetValue(value.first, value.second);
    return record;
}

} // namespace

TKOwned<TKClass_KolvexObject> NewLayerObject()
{
    return NewCustomerObject(
        u"TESTLAY"_s, {u"ZCOORDE:N"_s, u"QUALITAET:N"_s},
        {{u"PLAIN"_s, 2, {u"SOIL"_s, u"NOTE"_s}},
         {u"PLAIN2"_s, 2, {u"COLOR"_s}},
         {u"NUMB"_s, 2, {u"PETRO"_s}, 1u << D::OptDepthNumb},
         {u"NULLB"_s, 2, {u"SOIL"_s}, 1u << D::OptNullBased},
         {u"SUMM"_s, 2, {u"THICKNESS:N"_s, u"THPERCENT:N"_s, u"SOIL"_s, u"COLOR"_s, u"EXTRA"_s}, 1u << D::OptCalculated},
         {u"SUMM2"_s, 2, {u"THICKNESS:N"_s, u"SOIL"_s}, 1u << D::OptCalculated},
         {u"BOBISTYP"_s, 18, {u"NAME@3"_s, u"RATING@6"_s}},
         {u"SVNUMB"_s, 19, {u"PETRO"_s}, 1u << D::OptDepthNumb},
         {u"PTTIT"_s, 22, {}},
         {u"PTVAL"_s, 23, {u"VALUE@3"_s}}});
}

TKOwned<TKClass_KolvexObject> NewSEP3Object()
{
    // A number after "@" fixes the field index and a name without one takes the next: GROUP@11
    // puts STATE at 12 and KIND at 13.
    return NewCustomerObject(
        u"ABDBSEP3"_s, {u"ZCOORDE:N"_s},
        {{u"S3SCHTIT"_s, 18, {u"NAME@3"_s, u"GROUP@11"_s, u"STATE"_s, u"KIND"_s}},
         {u"S3SCHDAT"_s, 19, {u"CODE@7"_s, u"INTGRUPPE@18"_s, u"INTKLASSE"_s, u"REMARK"_s}, 1u << D::OptDepthNumb}});
}

TKClass_Record* AddDepth(TKClass_Table& Table, const QString& Depth, const QList<QPair<qint32, QString>>& Values)
{
    TKClass_Record* record = appendRecord(Table, Values);
    record->SetValue(Table.GetTableStructure()->GetDepthToFldNr(), Depth);
    return record;
}

TKClass_Record* AddNumbered(TKClass_Table& Table, const QString& LayerID, const QString& Counter, const QString& From,
                            const QString& To, const QList<QPair<qint32, QString>>& Values)
{
    // The indexes come from the structure because they shift with the table type: the layer id is
    // field 2 in NUMB but field 3 in SVNUMB, where INTV takes field 2.
    const TKClass_TableStructure* structure = Table.GetTableStructure();
    TKClass_Record* record = appendRecord(Table, Values);
    record->SetValue(structure->GetDepthLayerIDFld(), LayerID);
    record->SetValue(structure->GetDepthLayerCntFld(), Counter);
    record->SetValue(structure->GetDepthFromFldNr(), From);
    record->SetValue(structure->GetDepthToFldNr(), To);
    return record;
}

TKClass_Record* AddTitle(TKClass_KolvexObject& Object, qint32 Version, const QList<QPair<qint32, QString>>& Values)
{
    TKClass_Record* record = appendRecord(*Object.TABLES_TableNeeded(quint16(18)), Values);
    record->SetValue(2, QString::number(Version));
    return record;
}

TKClass_Record* AddVersionLayer(TKClass_KolvexObject& Object, qint32 Version, const QString& LayerID,
                                const QString& Counter, const QString& To, const QList<QPair<qint32, QString>>& Values)
{
    // Depth-from is stored as an empty text. The key fields AddNumbered fills in a type 19 table
    // are 3 to 6, so the version still has to go into field 2.
    TKClass_Record* record = AddNumbered(*Object.TABLES_TableNeeded(quint16(19)), LayerID, Counter, QString(), To, Values);
    record->SetValue(2, QString::number(Version));
    return record;
}

void LayersFixture::SetUp()
{
    KolvexObjectFixture::SetUp();
    CreateSystemDictionaryRegistration();
}

void LayersFixture::TearDown()
{
    FreeSystemDictionaryRegistration();
    KolvexObjectFixture::TearDown();
}

TKClass_Dictionary* LayersFixture::AddDictionary(const QString& Descriptor, const QStringList& Lines)
{
    return SystemDictionaryRegistration()->CreateInMemDic(Descriptor, Descriptor.toLower(), &Lines, 1);
}
