/*
 * Builds what the layer-query engine tests run on: an object type with its tables and variables,
 * objects of that type, layer and ground-water records, and queries with ready conditions. SetUp
 * creates the type definitions once per test, and NewObject reads them, so objects can only be
 * made between SetUp and TearDown. A test typically fills an object's layer table with AddLayer,
 * builds a query with NewQuery, and gives it formulas through AddDefinition and a member list
 * through AddClassification. TrueLayers then reduces a work record to the ids that were fulfilled.
 */
#include "tests/queries/layer/LayerQueryEngine_fixture.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/legacy/KL3_SClasses.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tests/projects/CustomerObject_fixture.h"

using namespace Qt::StringLiterals;

namespace LayerQueryEngine_fixture_impl {
namespace {

const QString kType = u"ABDBSEP3"_s;
const QString kLayers = u"LAYERS"_s;
const QString kGroundWater = u"S3GRUNDW"_s;

// Adds one layer-value variable to the type's variable list. The lookup result is used without a
// check, so the type must have been built first. The code is stored as decimal text and the long
// name is the descriptor in lower case: ZOBEN with 15 gives "zoben" and "15".
void addVariable(TKClass_ObjectTypeDefinitions& Definitions, const QString& Descriptor, qint32 Code)
{
    auto* variable = static_cast<TKClass_ObjectTypeVar*>(
        Definitions.FindObjectTypeVars(kType)->AddClassToCollection(TK_KolvexClass::Of<TKClass_ObjectTypeVar>()));
    variable->SetDescriptor(Descriptor);
    variable->SetLongName(Descriptor.toLower());
    variable->SetVarType(TKClass_ObjectTypeVar::TypeLayerValue);
    variable->SetValue(QString::number(Code));
}

} // namespace
} // namespace LayerQueryEngine_fixture_impl

void LayerQueryEngineFixture::RegisterClasses()
{
    QueriesLayerFixture::RegisterClasses();
    RegisterOldLocTypeClasses();
    RegisterKolvexObjectClasses();
}

void LayerQueryEngineFixture::SetUp()
{
    using namespace LayerQueryEngine_fixture_impl;
    // The order matters: the base set-up and the system structures come before the definitions,
    // and the definitions exist before the customer type is built into them.
    QueriesLayerFixture::SetUp();
    CreateSystemStructures();
    CreateObjectTypeDefinitions();
    TKClass_ObjectTypeDefinitions& definitions = *ObjectTypeDefinitions();
    // The suffix gives the field kind, :N for a number and :D for a date, and is not part of the
    // name that later lookups use. OptDepthNumb is a bit position, so it has to be shifted into a
    // mask.
    BuildCustomerType(definitions, kType, {u"NAME"_s, u"ZCOORDB:N"_s},
                      {{kLayers, 2, {u"PETRO@6"_s, u"ZBEG:N"_s, u"NOTE"_s, u"DATUM:D"_s},
                        1u << TKClass_TableDescription::OptDepthNumb},
                       {kGroundWater, 16,
                        {u"GW:N"_s, u"GWF:N"_s, u"GWS:N"_s, u"GWV:N"_s, u"GWR:N"_s, u"GWDATUM:D"_s, u"GWZEIT"_s}}});
    // The dictionary is attached afterwards because the field has to exist first. It is found as
    // "PETRO", without the suffix used when building.
    definitions.GetTableStructures()
        ->TableStructureByDescriptor(kLayers)
        ->FieldDefs()
        ->FindFieldDef(u"PETRO"_s)
        ->SetField_Dic(Sep3Dictionaries::Petro);
    addVariable(definitions, u"MAECHT"_s, 2);
    addVariable(definitions, u"ZOBEN"_s, 15);
    addVariable(definitions, u"ZUNTEN"_s, 16);
    addVariable(definitions, u"ZOBENABS"_s, 17);
    addVariable(definitions, u"ZUNTENABS"_s, 18);
    addVariable(definitions, u"KLQ_CRES"_s, 38);
}

void LayerQueryEngineFixture::TearDown()
{
    // Frees in the reverse order of SetUp, with the base fixture last.
    FreeObjectTypeDefinitions();
    FreeSystemStructures();
    QueriesLayerFixture::TearDown();
}

TKOwned<TKClass_KolvexObject> LayerQueryEngineFixture::NewObject(const QString& TypeDesc)
{
    // The object takes its type from the definitions made in SetUp, and its head records are
    // prepared after that initialisation. The caller owns the result.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    object->RUNTIME_Initialisation(u"AB1234"_s, 7, *ObjectTypeDefinitions(), TypeDesc);
    object->GENDATA_PrepareAllHeadRecords();
    return object;
}

TKClass_Table& LayerQueryEngineFixture::LayerTable(TKClass_KolvexObject& Object)
{
    // The table is dereferenced without a check, so the object's type must have a LAYERS table.
    return *Object.TABLES_TableNeeded(LayerQueryEngine_fixture_impl::kLayers);
}

TKClass_Record* LayerQueryEngineFixture::AddLayer(TKClass_Table& Table, int LayerID, int Counter, const QString& From,
                                                  const QString& To, const QString& Petro, const QString& ZBeg,
                                                  const QString& Note)
{
    // Numbers the record one past the current count: 1 in an empty table, 4 after three records.
    // Existing records should therefore be numbered without gaps from 1.
    TKClass_Record* record = Table.GetTableData()->AppendRecord(qint32(Table.GetRecordCount() + 1), false);
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    // Finds the column by name for each value, so the code does not depend on field positions. The
    // fields not set here, such as DATUM, stay as AppendRecord left them.
    const auto set = [&](const char16_t* Field, const QString& Value) {
        record->SetValue(fields->FindFieldIndex(QString::fromUtf16(Field)), Value);
    };
    set(u"LAYERID", QString::number(LayerID));
    set(u"LAYERCNTR", QString::number(Counter));
    set(u"DEPTHFROM", From);
    set(u"DEPTHTO", To);
    set(u"PETRO", Petro);
    set(u"ZBEG", ZBeg);
    set(u"NOTE", Note);
    return record;
}

void LayerQueryEngineFixture::SetGroundWater(TKClass_KolvexObject& Object, std::optional<double> Measured,
                                             std::optional<double> Static)
{
    TKClass_Table* table = Object.TABLES_TableNeeded(LayerQueryEngine_fixture_impl::kGroundWater);
    // Emptying the table first makes a second call replace the levels instead of adding a record.
    // With neither level given the table stays empty.
    table->GetTableData()->FreeAll();
    if (!Measured && !Static)
        return;
    TKClass_Record* record = table->GetTableData()->AppendRecord(1, false);
    const TKClass_FieldDefs* fields = table->GetFieldDefs();
    // Tests whether a level was passed, not its value, so 0.0 is written as a real level.
    // QString::number keeps six significant digits by default: 123.4567 becomes "123.457".
    if (Measured)
        record->SetValue(fields->FindFieldIndex(u"GW"_s), QString::number(*Measured));
    if (Static)
        record->SetValue(fields->FindFieldIndex(u"GWR"_s), QString::number(*Static));
}

TKOwned<TKClass_SVQ_LayerQuery> LayerQueryEngineFixture::NewQuery()
{
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(LayerQueryEngine_fixture_impl::kType);
    query->SetSignDesc(u"SEP3"_s);
    // The order of the pairs fixes the condition ids 1 to 3 that formulas refer to, so a new
    // condition belongs at the end.
    for (const auto& [name, code] : {std::pair{u"Sand", u"S"}, std::pair{u"Kies", u"G"}, std::pair{u"schluffig", u"u"}}) {
        TKClass_SVQ_Clausel* condition = query->Definitions()->Clausels()->AddClausel();
        condition->SetClauselName(QString::fromUtf16(name));
        condition->SetClauselField(u"PETRO"_s);
        condition->ClauselDef()->SetSingleDef(QString::fromUtf16(code));
    }
    return query;
}

TKClass_SVQ_Layer* LayerQueryEngineFixture::AddDefinition(TKClass_SVQ_LayerQuery& Query, quint16 ID,
                                                          const QString& Formula, const QString& Result)
{
    TKClass_SVQ_Layer* layer = Query.Definitions()->Layers()->AddLayer();
    // Replaces the id that AddLayer assigned with the caller's. Nothing here checks for
    // duplicates, so a test must pass distinct ids. An omitted result formula is stored as an
    // empty expression.
    layer->SetLayerID(ID);
    layer->SetLayerName(u"Definition "_s + QString::number(ID));
    layer->SetLayerDef(Formula);
    layer->LayerResult()->SetResultExpression(Result);
    return layer;
}

TKClass_SVQ_Operation* LayerQueryEngineFixture::AddClassification(TKClass_SVQ_LayerQuery& Query, quint16 ID,
                                                                  const QString& Members)
{
    TKClass_SVQ_Operation* classification = Query.Execute()->Classifications()->AddOperation();
    classification->SetOperationID(ID);
    classification->SetOperationName(u"Classification "_s + QString::number(ID));
    // The members are given as comma-separated text, for example "1,3".
    classification->IDs()->SetSeparatedIDs(Members, u',', false, false);
    return classification;
}

QList<quint16> TrueLayers(const TSVO_QSSchicht& Record)
{
    // Entries 1 true, 2 false and 5 true give the list 1, 5. Without a fulfilled entry the list is
    // empty, and a repeated id stays repeated.
    QList<quint16> ids;
    for (const TSVQ_CalculatedSingleLayer& entry : Record.CalcLay.CalculatedLayers) {
        if (entry.LayerTrue)
            ids.append(entry.LayerID);
    }
    return ids;
}
