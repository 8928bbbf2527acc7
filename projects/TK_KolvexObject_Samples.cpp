// The samples of an object: lists by depth window and by layer, look-ups by INVID, missing
// INVIDs, the sample condition and the pictures of a log's sample column.
#include "projects/TK_KolvexObject.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/util/GeometryUtils.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Samples_impl {
namespace {

// Finds, filters and draws the samples of an object, which are the records of its table of type 9.
// The sample lists are filtered copies that pass to the caller, while the look-ups return pointers
// into the table itself. The INVID in field 2 ties the methods together: one method fills the gaps
// in it, and the look-ups and the picture calculation match records by it. The picture calculation
// selects samples, fits them to the depth window if asked, and adds a picture with sign and label
// for each one left.
constexpr quint16 kSampleTableType = 9;
constexpr qint32 kSampleInvidField = 2;
constexpr qint32 kSampleTopField = 3;
// The depth window is tested against this field, not the top: a sample from 1.80 to 2.20 counts as
// lying at 2.20.
constexpr qint32 kSampleDepthField = 4;

// A copy of the sample table holding only the samples whose depth lies in Von < d <= Bis; none
// when no sample does.
TKOwned<TKClass_Table> samplesWithin(const TKClass_Table* samples, double Von, double Bis)
{
    if (!samples)
        return {};
    TKOwned<TKClass_Table> copy = TK_Kolvex::CreateRoot<TKClass_Table>();
    copy->AssignClass(samples);
    // Runs backwards because deleting a record moves the later ones down, and a forward loop would
    // skip the one that takes its place.
    for (qsizetype i = copy->GetRecordCount() - 1; i >= 0; --i) {
        // A sample exactly on a boundary belongs to the upper layer: depth 2.0 fits the window 0
        // to 2 but not 2 to 4, so it is not listed twice. With Von at 0 a sample at depth 0 is
        // left out.
        const double depth = copy->GetRecord(i)->GetValueReal(kSampleDepthField);
        if (!(Von < depth && depth <= Bis))
            copy->DeleteRecord(i);
    }
    // The caller gets a null pointer, not an empty table, and has to test for it.
    if (copy->GetRecordCount() == 0)
        return {};
    return copy;
}

} // namespace
} // namespace TK_KolvexObject_Samples_impl

using namespace TK_KolvexObject_Samples_impl;

TKOwned<TKClass_Table> TKClass_KolvexObject::SAMPLES_CreateSampleList(double Von, double Bis) const
{
    return samplesWithin(TABLES_FindTableByType(kSampleTableType), Von, Bis);
}

TKOwned<TKClass_Table> TKClass_KolvexObject::SAMPLES_CreateSampleList(const QString& Desc, qsizetype RecordIndex,
                                                                      qint32 LayerID) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(Desc);
    const TKClass_Record* layer = TABLES_GetRecord(Desc, RecordIndex, LayerID);
    if (!structure || !layer)
        return {};
    const qint32 toField = structure->GetDepthToFldNr();
    // The top of a layer is the lower depth of the record before it, and the first layer starts at
    // 0. This needs the layer records to be in depth order.
    const TKClass_Record* previous = RecordIndex > 0 ? TABLES_GetRecord(Desc, RecordIndex - 1, LayerID) : nullptr;
    const double top = previous ? previous->GetValueReal(toField) : 0.0;
    return samplesWithin(TABLES_FindTableByType(kSampleTableType), top, layer->GetValueReal(toField));
}

bool TKClass_KolvexObject::SAMPLES_FindSampleByInvID(const QString& SearchInvID, TKClass_Record*& AnPRBDS,
                                                     TKClass_TableStructure*& SampleTabDef) const
{
    AnPRBDS = nullptr;
    // Set before the search, so it can be filled even when the result is false; AnPRBDS is null in
    // that case.
    SampleTabDef = TABLES_FindStructure(kSampleTableType);
    const TKClass_Table* samples = TABLES_FindTableByType(kSampleTableType);
    if (!SampleTabDef || !samples)
        return false;
    for (qsizetype i = 0; i < samples->GetRecordCount(); ++i) {
        TKClass_Record* record = samples->GetRecord(i);
        // The first match ends the search. The pointer leads into the sample table, so it is
        // usable only while the table keeps that record.
        if (record->GetValue(kSampleInvidField) == SearchInvID) {
            AnPRBDS = record;
            return true;
        }
    }
    return false;
}

QString TKClass_KolvexObject::SAMPLES_CreateDefaultTranslation() const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(kSampleTableType);
    const TKClass_FieldDef* depth = structure && structure->FieldDefs() ? structure->FieldDefs()->GetFieldDef(kSampleDepthField)
                                                                         : nullptr;
    // Gives the name of the lower depth field between dollar signs, or an empty text if the
    // structure or the field is missing.
    return depth ? u'$' + depth->Field_Name() + u'$' : QString();
}

void TKClass_KolvexObject::SAMPLES_CheckInvIds(const QString& PRBDesc)
{
    TKClass_Table* samples = TABLES_FindTable(PRBDesc);
    // The type is checked because the fixed field number for the INVID holds only for sample
    // tables.
    if (!samples || samples->GetTableType() != kSampleTableType)
        return;
    for (qsizetype i = 0; i < samples->GetRecordCount(); ++i) {
        TKClass_Record* record = samples->GetRecord(i);
        if (!record->GetValue(kSampleInvidField).isEmpty())
            continue;
        // Each new INVID is stored before the next one is requested, so it is already in the table
        // that TABLES_GetNewInvID is given.
        record->SetValue(kSampleInvidField, TABLES_GetNewInvID(samples, kSampleInvidField));
        // A record not yet stored stays new, so that it is still inserted.
        if (record->RecordState() != trst_new)
            record->SetRecordState(trst_update);
    }
}

bool TKClass_KolvexObject::SAMPLES_EditK12Sample(const QString& SampleDesc) const
{
    const QString type = GetObjectDescriptor();
    auto is = [](const QString& text, const char* name) {
        return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    // Both names must come from the same pair: K1BORLOG with K2SAMPLE gives false.
    return (is(type, "K1BORLOG") && is(SampleDesc, "K1SAMPLE")) || (is(type, "K2BORLOG") && is(SampleDesc, "K2SAMPLE"));
}

bool TKClass_KolvexObject::SAMPLES_GetSampleCondition(const QString& INVID, TKClass_Record*& SampleRecord,
                                                      qint32& SMPCONDField, qint32& SMPCONDValue) const
{
    // The outputs are preset, so a false result leaves null, -1 and 0 and no values from an
    // earlier call.
    SampleRecord = nullptr;
    SMPCONDField = -1;
    SMPCONDValue = 0;
    const TKClass_Table* samples = TABLES_FindTableByType(kSampleTableType);
    if (!samples)
        return false;
    // Looked up by name, since a sample table need not have this field; without it the result is
    // false.
    const qint32 field = samples->GetFieldDefs()->FindFieldIndex(u"SMP_COND"_s);
    if (field < 0)
        return false;
    for (qsizetype i = 0; i < samples->GetRecordCount(); ++i) {
        TKClass_Record* record = samples->GetRecord(i);
        if (record->GetValue(kSampleInvidField) == INVID) {
            SampleRecord = record;
            SMPCONDField = field;
            SMPCONDValue = record->GetValueInt(field);
            return true;
        }
    }
    return false;
}

// The result is -2 when a table, a depth field or any selected INVID is missing, -1 when the
// picture list is empty at the end, and 0 otherwise. The list is not cleared here, so pictures
// already in it also lead to 0.
qint32 TKClass_KolvexObject::SAMPLES_CalculatePictures(quint16 ATRCDrv, quint16 TRCTx, double Von, double Bis,
                                                       double Angle, bool Auto, const QString& SymbolField,
                                                       const QString& Macro, const QString& PBArten,
                                                       const QString& PBArtenField, bool PBArtenAsExcl,
                                                       const QString& OptionalSelection, TSVO_SamplePics& ResPRBPic,
                                                       const QString& SampleBegField,
                                                       const QString& SampleEndField) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(kSampleTableType);
    const TKClass_Table* samples = TABLES_FindTableByType(kSampleTableType);
    if (!structure || !structure->FieldDefs() || !samples)
        return -2;
    const TKClass_FieldDefs* defs = structure->FieldDefs();
    const qint32 begField = defs->FindFieldIndex(SampleBegField);
    const qint32 endField = defs->FindFieldIndex(SampleEndField);
    if (begField < 0 || endField < 0)
        return -2;
    TStringList selected;
    INVID_PrepareINVIDs(kSampleTableType, QString(), PBArten, PBArtenField, PBArtenAsExcl, OptionalSelection,
                        selected);
    if (selected.Count() == 0)
        return -2;
    // The set spares a walk through the whole list for each sample.
    QSet<QString> invids;
    for (qsizetype i = 0; i < selected.Count(); ++i)
        invids.insert(selected.Strings(i));

    // Without a SymbolField the table's first primary sign field is used. An unknown name gives a
    // negative index, which skips the sign look-up below but not the picture.
    const qint32 signField = SymbolField.isEmpty() ? defs->GetFirstPrimarySignField() : defs->FindFieldIndex(SymbolField);
    const TKClass_FieldDef* signDef = defs->GetFieldDef(signField);
    const QString dictionary = signDef ? signDef->Field_Dic() : QString();
    TLTO_CalculatedLocTypeVars vars;
    const double elevation = GENDATA_GetElevation();
    const TKClass_FieldDef* topDef = defs->GetFieldDef(kSampleTopField);
    const int decimals = topDef ? topDef->Field_Dec() : 2;
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();

    for (qsizetype i = 0; i < samples->GetRecordCount(); ++i) {
        const TKClass_Record* sample = samples->GetRecord(i);
        if (!invids.contains(sample->GetValue(kSampleInvidField)))
            continue;
        // Tested on the text, so a blank depth is skipped rather than drawn as a number.
        if (sample->GetValue(begField).isEmpty() || sample->GetValue(endField).isEmpty())
            continue;
        double top = sample->GetValueReal(begField);
        double bottom = sample->GetValueReal(endField);
        // Without Auto a sample outside Von to Bis is skipped and one that reaches over an edge is
        // cut to the overlap. With Auto the stored depths are used and the window has no effect.
        if (!Auto) {
            double lo = 0.0;
            double hi = 0.0;
            if (!IntervalOverlap(lo, hi, top, bottom, Von, Bis))
                continue;
            top = lo;
            bottom = hi;
        }
        TDrawSign sign;
        // These starting values stay in use when no definition is found or when the definition has
        // no graphic.
        quint8 drawType = 1;
        quint8 lineType = 0;
        qint32 symbol = 0;
        const TKClass_DictionaryCodeDef* definition = nullptr;
        if (registration && signField >= 0) {
            bool topOnly = false;
            definition = registration->SIGN_CalculateSingleSign(sample->GetValue(signField), dictionary, topOnly,
                                                                sign, ATRCDrv);
        }
        if (definition) {
            if (const TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic()) {
                // By property number: 1 the line type, 3 the drawing type, 2 the symbol.
                lineType = quint8(graphic->GraphicType());
                drawType = graphic->LineStyle();
                symbol = graphic->SymbolNumber();
            }
        } else {
            // Without a definition the sample still gets a picture, so its label is not lost; the
            // fresh sign drops anything the look-up may have set, and only transparency is
            // switched on.
            sign = TDrawSign();
            sign.Transparent = true;
        }
        // Set after the cutting, so the label variables work with the depths as drawn, not as
        // stored.
        vars.SetPRBInfo(decimals, top, bottom, elevation, Angle);
        QList<QPair<qint32, QString>> values;
        values.reserve(vars.Count());
        for (qsizetype v = 0; v < vars.Count(); ++v)
            values.append({vars.Item(v).ID, vars.Item(v).Value});
        const QString label = TRANSLATE_RecordDataExtended(Macro, sample, structure, &values, to_UseChar13, TRCTx);
        ResPRBPic.Insert(TSVO_SamplePic::Create(top, bottom, sign, drawType, lineType, label, symbol));
    }
    return ResPRBPic.IsEmpty() ? -1 : 0;
}
