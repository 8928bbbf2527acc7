// STORED FORMAT: a change here needs a round-trip test.
#include "layers/TK_UGL_Borehole.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TKXMLNode.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_Property.h"
#include "core/util/FloatText.h"
#include "core/util/KolvexXslt.h"
#include "core/util/NumberUtils.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SampleData.h"
#include "layers/TK_UGL_Samples.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "layers/UGL_Model.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexSelections.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace TK_UGL_Borehole_impl {
namespace {

constexpr quint16 kMsgObject = 2385;
constexpr quint16 kMsgNoStandard = 5863;
constexpr quint16 kMsgStyleSheetError = 4230;
constexpr quint16 kMsgSubLayer = 2660;
constexpr quint16 kMsgLayerDescriptionType = 4672;

const QString kLayerTable = u"K1GROUND"_s;
const QString kSampleTable = u"K1SAMPLE"_s;
// The names starting with a percent sign belong to a table and a field that this file adds at run
// time for drawing.
const QString kSampleLogTable = u"%K1SMPGD"_s;
const QString kSampleDescriptionField = u"%SMPDESC"_s;
const QString kDefaultStyle = u"$GEOLDESC$"_s;
const QString kTestTypeField = u"TESTTYPE"_s;
constexpr quint16 kSampleTableType = 9;
constexpr quint32 kSampleLogOptions = 1281;   // main table, depth-numbered, class data
constexpr quint16 kSampleLogType = 2;
constexpr quint16 kSampleLogLanguage = 9;

// Fields of the sample records.
constexpr qint32 kSampleInvidField = 2;
constexpr qint32 kSampleTopField = 3;
constexpr qint32 kSampleBottomField = 4;
constexpr qint32 kSampleNameField = 5;
constexpr qint32 kSampleTypeField = 7;

// Fields of the configuration's layer structure.
constexpr qint32 kLayerTopField = 4;
constexpr qint32 kLayerBottomField = 5;
constexpr qint32 kLayerTextField = 6;
constexpr qint32 kLayerGroundUnitField = 7;

TUGLSelectStyleSheetHook& selectStyleSheetHook()
{
    // A function-local static is constructed on first use, so the hook can be set from other
    // static initialisation without depending on its order.
    static TUGLSelectStyleSheetHook hook;
    return hook;
}

// Replaces the first occurrence of SearchFor; whether the text changed.
bool replaceFirst(QString& Text, const QString& SearchFor, const QString& ReplaceWith)
{
    // Case-sensitive, and only the first hit is replaced: "sand, sand" with "sand" to "silt"
    // becomes "silt, sand". SearchAndReplace relies on the result to count changed texts.
    const qsizetype position = Text.indexOf(SearchFor, 0, Qt::CaseSensitive);
    if (position < 0)
        return false;
    Text.replace(position, SearchFor.size(), ReplaceWith);
    return true;
}

} // namespace
} // namespace TK_UGL_Borehole_impl

using namespace TK_UGL_Borehole_impl;

// Returns the hook that was set before, so a caller can put it back later. With an empty hook
// DoSelectStyleSheet does nothing.
TUGLSelectStyleSheetHook SetUGLSelectStyleSheetHook(TUGLSelectStyleSheetHook Hook)
{
    return std::exchange(selectStyleSheetHook(), std::move(Hook));
}

void TKClass_UGL_Borehole::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropStandardId);
    // Most methods below use the results of GetLayerData and GetSampleData without a null check,
    // so both children have to be set up here under the same constants the getters read.
    InitKolvexClass(ClassOf<TKClass_UGL_LayerData>(), ObjLayerData, 1);
    InitKolvexClass(ClassOf<TKClass_UGL_SampleData>(), ObjSampleData, 2);
}

void TKClass_UGL_Borehole::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // An ID that is already set is kept. Only 0 is replaced, by the ID of the first configured
    // standard; without a configuration or standards it remains 0.
    if (StandardId() != 0)
        return;
    const TKClass_UGL_Conf* configuration = m_Config();
    const TKClass_UGL_Conf_Standards* standards = configuration ? configuration->GetUGL_Conf_Standards() : nullptr;
    if (standards && standards->Count() > 0)
        SetStandardId(standards->Standard(0)->GUID());
}

TKClass_UGL_LayerData* TKClass_UGL_Borehole::GetLayerData() const
{
    return GetObjectAs<TKClass_UGL_LayerData>(ObjLayerData);
}

TKClass_UGL_SampleData* TKClass_UGL_Borehole::GetSampleData() const
{
    return GetObjectAs<TKClass_UGL_SampleData>(ObjSampleData);
}

// Looked up anew on each call and not kept, so no pointer into the configuration is held here.
// Null when there is no registry or it has no ground configuration; callers have to test for that.
TKClass_UGL_Conf* TKClass_UGL_Borehole::m_Config() const
{
    const TUGLConfigs* configs = UGLConfigs();
    return configs ? configs->FindUGL(UGLGroundConfigName) : nullptr;
}

TKClass_UGL_Conf_Standard* TKClass_UGL_Borehole::UGL_Conf_Standard() const
{
    const TKClass_UGL_Conf* configuration = m_Config();
    const TKClass_UGL_Conf_Standards* standards = configuration ? configuration->GetUGL_Conf_Standards() : nullptr;
    // The loop condition also covers missing standards. Null means that the stored ID matches none
    // of the configured standards, which ClassIsValid reports as an error and most other methods
    // treat as nothing to do.
    for (qsizetype i = 0; standards && i < standards->Count(); ++i) {
        if (TKClass_UGL_Conf_Standard* standard = standards->Standard(i); standard && standard->GUID() == StandardId())
            return standard;
    }
    return nullptr;
}

TKClass_KolvexObject* TKClass_UGL_Borehole::KolvexObject() const
{
    return UGL_Enclosing<TKClass_KolvexObject>(this);
}

TUnitType TKClass_UGL_Borehole::UnitType() const
{
    const TKClass_KolvexObject* object = KolvexObject();
    // A borehole outside an object counts as metric.
    return object && object->ShowImperialUnit ? tuc_imperial : tuc_metric;
}

// Valid means that the stored standard still exists in the configuration. ValidInfo is written
// only on failure.
bool TKClass_UGL_Borehole::ClassIsValid(TTK_ValidInfo& ValidInfo)
{
    if (UGL_Conf_Standard())
        return true;
    ValidInfo.IsValid = false;
    ValidInfo.InvalidClass = this;
    ValidInfo.ErrorMessage = GetResMessage(kMsgNoStandard);
    return false;
}

// Brings the stored samples in line with those the object lists. Example: with A1 and B2 listed
// and a1 and C3 stored, C3 is freed together with its layers, a1 keeps its layers and takes the
// spelling A1, and B2 is added.
void TKClass_UGL_Borehole::UGL_PrepareSamples()
{
    TKClass_KolvexObject* object = KolvexObject();
    if (!object)
        return;
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    // The standard decides which sample types are listed, through a filter on the TESTTYPE field.
    const QString filter = standard ? standard->GetUGL_Conf_Samples()->SampleTypes() : QString();
    TStringList listed;
    object->INVID_PrepareINVIDs(kSampleTableType, QString(), filter, kTestTypeField, false, QString(), listed);

    // Both steps compare the INVIDs ignoring case, so that a sample whose INVID differs in case
    // only keeps its layers instead of getting an empty twin.
    TKClass_UGL_Samples* samples = GetSampleData()->GetUGL_Samples();
    auto listedIndex = [&listed](const QString& INVID) {
        for (qsizetype i = 0; i < listed.Count(); ++i) {
            if (listed.Strings(i).compare(INVID, Qt::CaseInsensitive) == 0)
                return i;
        }
        return qsizetype(-1);
    };
    auto findSample = [samples](const QString& INVID) -> TKClass_UGL_Sample* {
        for (qsizetype i = 0; i < samples->Count(); ++i) {
            if (TKClass_UGL_Sample* sample = samples->Sample(i);
                sample && sample->INVID().compare(INVID, Qt::CaseInsensitive) == 0)
                return sample;
        }
        return nullptr;
    };
    bool changed = false;
    // Runs backwards, because AtFree shifts the entries behind the removed one; those have been
    // checked already. Empty entries are removed too.
    for (qsizetype i = samples->Count() - 1; i >= 0; --i) {
        const TKClass_UGL_Sample* sample = samples->Sample(i);
        if (!sample || listedIndex(sample->INVID()) < 0) {
            samples->AtFree(i);
            changed = true;
        }
    }
    for (qsizetype i = 0; i < listed.Count(); ++i) {
        const QString& invid = listed.Strings(i);
        // The cast is unchecked: the objects in the list must be records. A missing record is
        // allowed and leaves the sample's type, name and depths as they were.
        const auto* record = static_cast<const TKClass_Record*>(listed.Objects(i));
        TKClass_UGL_Sample* sample = findSample(invid);
        if (!sample) {
            sample = samples->AddSample();
            changed = true;
        }
        // Also fills in the INVID of a sample just added. For a found one it only corrects the
        // case, since the search has matched it already.
        if (sample->INVID() != invid) {
            sample->SetINVID(invid);
            changed = true;
        }
        // Type, name and depths are copied from the record each time and do not count as a change,
        // so a sample with new depths alone does not mark the table below.
        if (record) {
            sample->SampleType = record->GetValue(kSampleTypeField);
            sample->SampleName = record->GetValue(kSampleNameField);
            sample->SampleTop = record->GetValueReal(kSampleTopField);
            sample->SampleBottom = record->GetValueReal(kSampleBottomField);
        }
    }
    // Sorted after the depths and names have been refreshed, and even when no sample came or went.
    samples->SortUp(false);
    if (!changed)
        return;
    // The update mark goes on the layer table, not on the sample table whose records were read.
    if (TKClass_Table* table = object->TABLES_FindTable(kLayerTable))
        table->GetTableData()->WasUpdateC = true;
}

// Empties the layers of the borehole and of each sample but keeps the samples themselves, so they
// can be described again under the new standard.
void TKClass_UGL_Borehole::ClearAllDescriptionsAfterStandardChange()
{
    GetLayerData()->GetUGL_Layers()->FreeAll();
    const TKClass_UGL_Samples* samples = GetSampleData()->GetUGL_Samples();
    for (qsizetype i = 0; i < samples->Count(); ++i)
        samples->Sample(i)->GetLayerData()->GetUGL_Layers()->FreeAll();
}

// The caller owns the structure. It is null without a configuration, which CalulateLayerSelection
// checks.
TKOwned<TKClass_TableStructure> TKClass_UGL_Borehole::CreateLayerTableStructure() const
{
    const TKClass_UGL_Conf* configuration = m_Config();
    return configuration ? configuration->CreateLayerTableStructure(false) : TKOwned<TKClass_TableStructure>();
}

void TKClass_UGL_Borehole::AddSpecialTranslationStyleFields(TKClass_FieldDefs& FieldDefs) const
{
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    if (!standard)
        return;
    // The standard writes its fields into a scratch list first, so that each can be compared with
    // the target by name before it is added; the list is freed at the end.
    TKOwned<TKClass_FieldDefs> added = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    standard->AddSpecialTranslationStyleFields(*added);
    // Preparing an object for drawing a second time adds no second field.
    for (qsizetype i = 0; i < added->Count(); ++i) {
        const TKClass_FieldDef* field = added->GetFieldDef(i);
        if (!FieldDefs.HasField(field->Field_Name()))
            FieldDefs.AddField(field->Field_Name(), field->Field_Type(), field->Field_Len(), field->Field_Dec(),
                               field->Field_Long());
    }
}

// Takes a main layer or a sub-layer and overwrites its description text with the result of the
// style sheet. Other classes, and a borehole without a known standard, are ignored.
void TKClass_UGL_Borehole::GenerateDescription(TK_Kolvex* UGLLayer)
{
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    auto* layer = ObjectAs<TKClass_UGL_Layer>(UGLLayer);
    auto* subLayer = ObjectAs<TKClass_UGL_SubLayer>(UGLLayer);
    if (!standard || (!layer && !subLayer))
        return;
    const TKClass_UGL_Conf* configuration = m_Config();
    // The user's choice is stored per standard under the ID as text, the same key
    // DoSelectStyleSheet writes.
    const QString chosen =
        configuration ? configuration->UserTranslationStyles().Values(QString::number(StandardId())) : QString();
    const TKClass_UGL_Conf_TransStyleSheets* style = FindSpecialTranslationStyle(chosen);
    // A choice that names no extended style of this standard, such as one that has since been
    // removed, falls back to the standard's own style sheets.
    if (!style)
        style = standard->GetUGL_Conf_TransStyleSheets();
    const TKClass_UGL_Conf_TransStyleSheet* sheet = layer ? style->GetMainLayerXSL() : style->GetSubLayerXSL();
    const QString text = XSLGenerateDescription(UGLLayer, sheet, style->TranslateTRC());
    if (layer)
        layer->SetDescriptionText(text);
    else
        subLayer->SetDescriptionText(text);
}

// Writes the layer or sub-layer as XML into a temporary document and transforms that with the
// style sheet. The result is only returned; storing it is up to the caller. A null style sheet is
// passed on as empty content.
QString TKClass_UGL_Borehole::XSLGenerateDescription(TK_Kolvex* UGLLayer, const TKClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                                     quint8 TranslateTRC)
{
    auto* layer = ObjectAs<TKClass_UGL_Layer>(UGLLayer);
    auto* subLayer = ObjectAs<TKClass_UGL_SubLayer>(UGLLayer);
    if (!layer && !subLayer)
        return QString();
    try {
        const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
        if (layer)
            layer->UGLXML(document.get(), TranslateTRC);
        else
            subLayer->UGLXML(document.get(), TranslateTRC);
        TKXsltOptions options;
        options.ReadableFolder = DictionarySystemFolder();
        return TransformXmlSafely(document->SaveToBytes(), StyleSheet ? StyleSheet->Content() : QString(), options);
    } catch (const std::exception& e) {
        // Failures while building the XML end here as well as those of the transformation. The new
        // text puts the sheet's own description in front, so that the user can tell which style
        // sheet failed.
        const QString where = (StyleSheet ? StyleSheet->GetErrorDescription() : QString()) +
                              GetResMessage(kMsgSubLayer) + u"\r\n\r\n"_s;
        ReraiseWithText(e, GetResMessageFmt(kMsgStyleSheetError, {where}) + u':');
    }
}

// Fills one record field per extended style, matched by the style's macro name. Structure has to
// describe DestRecord, because the index found in the one is used to write to the other; styles
// without a field there are not translated at all.
void TKClass_UGL_Borehole::TranslateSpecialStyles(TK_Kolvex* UGLLayer, const TKClass_FieldDefs& Structure,
                                                  TKClass_Record& DestRecord)
{
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    if (!standard)
        return;
    const TKClass_UGL_Conf_ExtendedTransStyleSheets* styles = standard->GetUGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < styles->Count(); ++i) {
        const TKClass_UGL_Conf_TransStyleSheets* style = styles->Sheets(i);
        const qint32 field = Structure.FindFieldIndex(style->MacroName());
        if (field >= 0)
            DestRecord.SetValue(field, XSLGenerateDescription(UGLLayer, style->GetMainLayerXSL(), style->TranslateTRC()));
    }
}

TKClass_UGL_Conf_TransStyleSheets* TKClass_UGL_Borehole::FindSpecialTranslationStyle(const QString& MacroName) const
{
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    if (!standard)
        return nullptr;
    // Only the name asked for is turned to upper case and the comparison is then exact: "$abc$"
    // finds a style whose MacroName() is "$ABC$".
    const QString macro = MacroName.toUpper();
    const TKClass_UGL_Conf_ExtendedTransStyleSheets* styles = standard->GetUGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < styles->Count(); ++i) {
        if (TKClass_UGL_Conf_TransStyleSheets* style = styles->Sheets(i); style && style->MacroName() == macro)
            return style;
    }
    return nullptr;
}

void TKClass_UGL_Borehole::FillOutLayerRecord(const TKClass_UGL_Layer& ALayer, TKClass_Record& ARecord) const
{
    // Depths go in as text with two decimals and a dot, so 2.5 becomes "2.50". The field numbers
    // are those of the structure from CreateLayerTableStructure, and the two have to stay in step.
    ARecord.SetValue(kLayerTopField, FloatToStrFixedDot(ALayer.GetTop(), 2));
    ARecord.SetValue(kLayerBottomField, FloatToStrFixedDot(ALayer.Bottom(), 2));
    ARecord.SetValue(kLayerTextField, ALayer.DescriptionText());
    ARecord.SetValue(kLayerGroundUnitField, ALayer.GroundUnit());
}

// Tests an expression against the main layer found for the depth. A missing layer, configuration
// or structure counts as not selected.
bool TKClass_UGL_Borehole::CalulateLayerSelection(double BottomDepth, const QString& Expression) const
{
    const TKClass_UGL_Layer* layer = GetLayerData()->FindMainLayerByDepth(BottomDepth);
    if (!layer || !m_Config())
        return false;
    const TKOwned<TKClass_TableStructure> structure = CreateLayerTableStructure();
    if (!structure)
        return false;
    const TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();
    // The layer is put into a temporary record so that the general record selection can evaluate
    // it. Only fields 4 to 7 are filled, so an expression sees no values of the layer in other
    // fields.
    FillOutLayerRecord(*layer, *record);
    return EvaluateRecordSelection(Expression, record.get(), structure->FieldDefs());
}

void TKClass_UGL_Borehole::UnitConversion(TUnitConversionType ConversionType)
{
    // Layers and samples are converted together; converting one alone would leave two units in the
    // same borehole.
    GetLayerData()->UnitConversion(ConversionType);
    GetSampleData()->UnitConversion(ConversionType);
}

// Builds a second, runtime-only borehole whose layers are the sample layers strung together by
// depth, so that they can be drawn like an ordinary log. Needs the layer table's structure as a
// pattern and returns at once when the log's structure is already there.
void TKClass_UGL_Borehole::PrepareRuntimeSampleBorelog()
{
    TKClass_KolvexObject* object = KolvexObject();
    if (!object || object->TABLES_FindStructure(kSampleLogTable))
        return;
    const TKClass_TableStructure* source = object->TABLES_FindStructure(kLayerTable);
    if (!source)
        return;
    TKClass_TableStructure* structure = object->GetObjectTypeDefinitions()->AddRuntimeStructure(
        object->GetObjectDescriptor(), kSampleLogTable, u"Sample ground descriptions"_s, kSampleLogLanguage,
        kSampleLogType, kSampleLogOptions);
    // Taking over the layer table's fields keeps the field numbers the same in both tables.
    structure->FieldDefs()->AssignClass(source->FieldDefs());
    // The table is requested only after its structure has been added, since it is found by that
    // name. Its class data has to be a borehole, which then receives the layers.
    const TKClass_Table* table = object->TABLES_TableNeeded(kSampleLogTable);
    auto* runtime = table ? ObjectAs<TKClass_UGL_Borehole>(table->GetTableClassData()) : nullptr;
    if (!runtime)
        return;
    // The sample layers keep the ground types of this borehole's standard.
    runtime->SetStandardId(StandardId());
    TKClass_UGL_Layers* layers = runtime->GetLayerData()->GetUGL_Layers();
    // Depth down to which the log is filled. With layers 1.0 to 2.0, 1.2 to 1.8, 1.5 to 2.5 and
    // 4.0 to 5.0, the result is a filler to 1.0, a layer to 2.0, the second dropped, the third to
    // 2.5, a filler to 4.0 and a layer to 5.0. Samples and layers are taken in collection order,
    // so they have to come in order of depth.
    double lastBottom = 0.0;
    const TKClass_UGL_Samples* samples = GetSampleData()->GetUGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TKClass_UGL_Layers* sampleLayers = samples->Sample(s)->GetLayerData()->GetUGL_Layers();
        for (qsizetype i = 0; i < sampleLayers->Count(); ++i) {
            const TKClass_UGL_Layer* layer = sampleLayers->Layer(i);
            const double top = layer->GetTopSampleLayer();
            const double bottom = layer->GetBottomSampleLayer();
            // A layer that ends within the part already filled would add nothing and is dropped.
            // One that only starts there is kept, and just its part below lastBottom shows.
            if (UGL_DepthLessOrEqual(bottom, lastBottom))
                continue;
            // Only bottoms are set on the new layers, so a gap needs a layer of its own; without
            // it the next layer would reach up to the previous one.
            if (UGL_DepthLess(lastBottom, top)) {
                TKClass_UGL_Layer* filler = layers->AddLayer();
                filler->SetBottom(top);
                // The mark tells a filler from a described layer; SpecialTranslationStyleText
                // returns no text for it.
                filler->RuntimeEmptySampleLayer = true;
            }
            // A copy is added, so setting its bottom leaves the sample's own layer unchanged.
            auto* copy = ObjectAs<TKClass_UGL_Layer>(layers->AddClassCopyToCollection(layer));
            copy->SetBottom(bottom);
            lastBottom = bottom;
        }
    }
}

// Writes the joined layer descriptions of each sample into an extra field of its sample record,
// where the drawing can read them like other table fields.
void TKClass_UGL_Borehole::PrepareRuntimeSampleDescriptions()
{
    TKClass_KolvexObject* object = KolvexObject();
    TKClass_Table* table = object ? object->TABLES_FindTable(kSampleTable) : nullptr;
    TKClass_TableStructure* structure = object ? object->TABLES_FindStructure(kSampleTable) : nullptr;
    if (!table || !structure)
        return;
    if (!structure->FieldDefs()->HasField(kSampleDescriptionField)) {
        structure->FieldDefs()->AddField(kSampleDescriptionField, u"M"_s, 0, 0, u"Ground description"_s);
        table->GetFieldDefs()->AddField(kSampleDescriptionField, u"M"_s, 0, 0, u"Ground description"_s);
    }
    // The index is taken from the table's own definitions, after the field has been added, because
    // it is used on that table's records.
    const qint32 field = table->GetFieldDefs()->FindFieldIndex(kSampleDescriptionField);
    const TKClass_UGL_Samples* samples = GetSampleData()->GetUGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TKClass_UGL_Sample* sample = samples->Sample(s);
        TKClass_Record* record = table->GetTableData()->FindRecordByFieldValue(kSampleInvidField, sample->INVID());
        const TKClass_UGL_Layers* layers = sample->GetLayerData()->GetUGL_Layers();
        // A sample without a record or without layers is skipped, and the field of such a record
        // is not touched.
        if (!record || layers->Count() == 0)
            continue;
        QStringList texts;
        for (qsizetype i = 0; i < layers->Count(); ++i)
            texts << layers->Layer(i)->GetDescriptionWithoutLF() + u'.';
        // Each layer's text gets a full stop and the texts are joined by spaces: "Sand" and "Clay"
        // give "Sand. Clay.".
        record->SetValue(field, texts.join(u' '));
    }
}

// Returns the number of texts changed, not of hits, as each text has at most one replacement per
// call. Other field names and an empty search text return 0 without touching anything.
qint32 TKClass_UGL_Borehole::SearchAndReplace(const QString& FieldName, const QString& SearchFor,
                                              const QString& ReplaceWith)
{
    const bool descriptions = FieldName.compare(u"GEOLDESC"_s, Qt::CaseInsensitive) == 0;
    const bool groundUnits = FieldName.compare(u"GROUNDUNIT"_s, Qt::CaseInsensitive) == 0;
    if ((!descriptions && !groundUnits) || SearchFor.isEmpty())
        return 0;
    qint32 changed = 0;
    // Works on a copy and calls the setter only when something was replaced, so layers without a
    // hit are not written to.
    auto replaceIn = [&](const QString& Text, const auto& Store) {
        QString text = Text;
        if (replaceFirst(text, SearchFor, ReplaceWith)) {
            Store(text);
            ++changed;
        }
    };
    const TKClass_UGL_Layers* layers = GetLayerData()->GetUGL_Layers();
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        TKClass_UGL_Layer* layer = layers->Layer(i);
        // A ground unit belongs to the main layer here, so the sub-layers are passed over in this
        // mode.
        if (groundUnits) {
            replaceIn(layer->GroundUnit(), [layer](const QString& t) { layer->SetGroundUnit(t); });
            continue;
        }
        replaceIn(layer->DescriptionText(), [layer](const QString& t) { layer->SetDescriptionText(t); });
        const TKClass_UGL_SubLayers* subLayers = layer->GetUGL_SubLayers();
        for (qsizetype k = 0; k < subLayers->Count(); ++k) {
            TKClass_UGL_SubLayer* subLayer = subLayers->SubLayer(k);
            replaceIn(subLayer->DescriptionText(), [subLayer](const QString& t) { subLayer->SetDescriptionText(t); });
        }
    }
    // Ground units are replaced in the borehole's own layers only; the samples are searched for
    // descriptions alone.
    if (!descriptions)
        return changed;
    const TKClass_UGL_Samples* samples = GetSampleData()->GetUGL_Samples();
    for (qsizetype s = 0; s < samples->Count(); ++s) {
        const TKClass_UGL_Layers* sampleLayers = samples->Sample(s)->GetLayerData()->GetUGL_Layers();
        for (qsizetype i = 0; i < sampleLayers->Count(); ++i) {
            TKClass_UGL_Layer* layer = sampleLayers->Layer(i);
            replaceIn(layer->DescriptionText(), [layer](const QString& t) { layer->SetDescriptionText(t); });
        }
    }
    return changed;
}

// Lets the user pick the translation style for this standard through the installed hook. It stores
// the choice only; existing descriptions keep their text until GenerateDescription runs for them.
void TKClass_UGL_Borehole::DoSelectStyleSheet()
{
    TKClass_UGL_Conf* configuration = m_Config();
    const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard();
    const TUGLSelectStyleSheetHook& hook = selectStyleSheetHook();
    if (!configuration || !standard || !hook)
        return;
    QStringList names;
    standard->GetTranslationStyleNames(names);
    const TStringList list(names);
    const QString key = QString::number(StandardId());
    QString current = configuration->UserTranslationStyles().Values(key);
    // Without a stored choice the default name is offered, so the dialog behind the hook has a
    // current entry and picking that same entry counts as no change.
    if (current.isEmpty())
        current = kDefaultStyle;
    QString chosen = current;
    bool changed = false;
    // A cancelled choice, or one that differs from the current style in case only, leaves the
    // settings unwritten.
    if (!hook(list, kMsgLayerDescriptionType, chosen, changed) || chosen.compare(current, Qt::CaseInsensitive) == 0)
        return;
    configuration->UserTranslationStyles().SetValues(key, chosen);
    if (const TUGLConfigs* configs = UGLConfigs())
        configs->SaveUserSettings(UGLGroundConfigName);
}

void TKClass_UGL_Borehole::ChangeINVID(const QString& NewPRJID, qint32 NewLOCID)
{
    // The samples' INVIDs have to follow the object's new IDs; otherwise UGL_PrepareSamples would
    // no longer find them in the list and would free them with their layers.
    GetSampleData()->GetUGL_Samples()->ChangeINVID(NewPRJID, NewLOCID);
}

void TKClass_UGL_Borehole::PrepareAfterObjectLoad(TKClass_KolvexObject&, TKClass_DatabaseProject&)
{
    // Samples may have been added or deleted in the sample table since the layers were stored, so
    // the two are matched after each load.
    UGL_PrepareSamples();
}

void TKClass_UGL_Borehole::ObjectINVIDChanged(const QString& NewPRJID, qint32 NewLOCID)
{
    ChangeINVID(NewPRJID, NewLOCID);
}

QString TKClass_UGL_Borehole::UserClassName() const
{
    QString text = GetResMessage(kMsgObject);
    // The standard's name is appended in brackets when the standard is known; otherwise the plain
    // object name stands alone.
    if (const TKClass_UGL_Conf_Standard* standard = UGL_Conf_Standard())
        text += u" ("_s + standard->Name() + u')';
    return text;
}

qint32 TKClass_UGL_Borehole::ClassImageIndex() const { return 97; }
quint16 TKClass_UGL_Borehole::ClassChangeMsg() const { return UGLChangeCode; }
// Resets the info to its defaults for whatever class is asked about.
void TKClass_UGL_Borehole::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info) { info = TTK_ClipboardInfo(); }

void TKClass_UGL_Borehole::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(GetLayerData());
    // The sample collection itself becomes the child node, which skips the sample data level in
    // the tree.
    TreeViewUI_AddChildClass(GetSampleData()->GetUGL_Samples());
}

IKolvexUGLLayerList* TKClass_UGL_Borehole::LayerList() const { return GetLayerData(); }

IKolvexUGLLayerList* TKClass_UGL_Borehole::SampleLayerList(const QString& INVID) const
{
    return GetSampleData()->GetUGL_Samples()->GetLayerDataFromSample(INVID);
}

bool TKClass_UGL_Borehole::HasSpecialTranslationStyle(const QString& MacroName) const
{
    return FindSpecialTranslationStyle(MacroName) != nullptr;
}

QString TKClass_UGL_Borehole::SpecialTranslationStyleText(const QString& MacroName, const IKolvexUGLLayer* Layer,
                                                          const IKolvexUGLSubLayer* SubLayer)
{
    const TKClass_UGL_Conf_TransStyleSheets* style = FindSpecialTranslationStyle(MacroName);
    if (!style)
        return QString();
    // A given sub-layer takes precedence and Layer is then ignored.
    if (SubLayer) {
        // The const is cast away because XSLGenerateDescription takes a non-const object. An
        // interface implemented by some other class fails the dynamic cast and gives an empty
        // text.
        auto* subLayer = const_cast<TKClass_UGL_SubLayer*>(dynamic_cast<const TKClass_UGL_SubLayer*>(SubLayer));
        return subLayer ? XSLGenerateDescription(subLayer, style->GetSubLayerXSL(), style->TranslateTRC()) : QString();
    }
    auto* layer = const_cast<TKClass_UGL_Layer*>(dynamic_cast<const TKClass_UGL_Layer*>(Layer));
    // Fillers of the runtime sample log have no description to translate, so they are left out
    // before the style sheet runs.
    if (!layer || layer->RuntimeEmptySampleLayer)
        return QString();
    return XSLGenerateDescription(layer, style->GetMainLayerXSL(), style->TranslateTRC());
}
