// The data-sequence element's loading: the series values from the frame objects' sources, and
// the legend items built from the loaded series.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/MacroTexts.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <exception>

namespace TK_DrawDataSequence_Loading_impl {
namespace {

constexpr quint16 kLoadMsgRecalculation = 1494;
constexpr quint16 kLoadSampleTableType = 9;
constexpr quint16 kLoadFilterTableType = 8;
constexpr quint8 kLoadEmbeddedChartKind = 43;

const TKClass_PreSelection* loadPreSelectionOf(const TKClass_DataSeqParam& Param)
{
    return ObjectAs<TKClass_PreSelection>(Param.PreSelection());
}

// The field of a table structure whose long name is the name, else (as the value builders
// find it) the field of that name, ignoring case.
const TKClass_FieldDef* loadFieldByLongName(const TKClass_TableStructure* Structure, const QString& Name)
{
    const TKClass_FieldDefs* defs = Structure ? Structure->FieldDefs() : nullptr;
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        const TKClass_FieldDef* field = defs->GetFieldDef(i);
        if (field && field->Field_Long() == Name)
            return field;
    }
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        const TKClass_FieldDef* field = defs->GetFieldDef(i);
        if (field && field->Field_Name().compare(Name, Qt::CaseInsensitive) == 0)
            return field;
    }
    return nullptr;
}

void loadReplaceMacro(QString& Text, const QString& Macro, const QString& Value)
{
    Text.replace(QStringLiteral("$") + Macro + QStringLiteral("$"), Value, Qt::CaseInsensitive);
}

} // namespace
} // namespace TK_DrawDataSequence_Loading_impl

using namespace TK_DrawDataSequence_Loading_impl;

TKClass_KolvexObject* TKClass_DrawDataSequence::SerieFrameObject(const TKClass_DataSeqSerie& Serie)
{
    const qint32 index = Serie.MFrameObjIndex();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject(index > 0 ? index - 1 : 0);
    return loaded ? loaded->LoadedObject() : nullptr;
}

bool TKClass_DrawDataSequence::UseLocSondData(const TKClass_KolvexObject& Object) const
{
    const TKClass_DataSeqSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        const TKClass_DataSeqSerie* serie = series->Serie(i);
        if (Object.DATASEQ_IsRegistered(serie->GetFinalFirstParamName(&Object)))
            return true;
        const TKClass_DataSeqGraphic* graphic = serie->Graphic();
        if (graphic && graphic->Link() && graphic->Link()->UseLink() &&
            Object.DATASEQ_IsRegistered(serie->GetFinalSecondParamName(&Object)))
            return true;
    }
    return false;
}

void TKClass_DrawDataSequence::LoadSerie(TKClass_DataSeqSerie& Serie)
{
    TDataSequenceSeriesData* data = Serie.SeriesData();
    const TKClass_DataSeqParam* param = Serie.ParamDef();
    const TKClass_DataSeqGraphic* graphic = Serie.Graphic();
    if (!data || !param || !graphic)
        return;
    const TKClass_AngleParam* angle = graphic->AngleParam();
    const TKClass_DataSeqLink* link = graphic->Link();
    const TKClass_DataSeqParam* linkParam = link ? link->ParamDef() : nullptr;
    const QString optionalMacro = graphic->Tabelle() ? graphic->Tabelle()->OptionalMacro() : QString();

    const auto loadObject = [&](TKClass_LoadedKolvexObject& Loaded, const QString& Name) {
        TKClass_KolvexObject& object = *Loaded.LoadedObject();
        const QString angleName =
            angle ? TKClass_DataSeqSerie::GetFinalParamName(angle->Title(), &object) : QString();
        TDataSequenceObjectData* objectData = data->AddObjectData(Loaded.ObjectINVID(), Loaded.Elevation());
        LoadSerieValues(Serie, object, Name, *param, *objectData->LoadedData, angleName, angle != nullptr,
                        optionalMacro, false);
        // An empty link parameter names nothing to connect to.
        if (link && link->UseLink() && linkParam && !linkParam->ParamName().trimmed().isEmpty())
            LoadSerieValues(Serie, object, Serie.GetFinalSecondParamName(&object), *linkParam,
                            *objectData->LinkedData, QString(), false, QString(), true);
    };

    if (Serie.ShowAllMFrameObjects()) {
        const qint32 count = MFrameObjectCount();
        TKActionScope action(kLoadMsgRecalculation, count, kdaOpt_AllowCancel);
        IKolvexInteraction& interaction = KolvexInteraction();
        for (qint32 i = 0; i < count; ++i) {
            if (interaction.ActionCancelled())
                break;
            TKClass_LoadedKolvexObject* loaded = GetLoadedMFrameObject(i);
            if (!loaded || !loaded->LoadedObject())
                continue;
            TKClass_KolvexObject* object = loaded->LoadedObject();
            interaction.SetActionTxt(object->INVID_GetLongName(loaded->ObjectINVID()));
            loadObject(*loaded, TKClass_DataSeqSerie::GetFinalParamName(param->ParamName(), object));
            interaction.IncProgressPosition();
        }
        return;
    }
    const qint32 index = Serie.MFrameObjIndex();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject(index > 0 ? index - 1 : 0);
    if (loaded && loaded->LoadedObject())
        loadObject(*loaded, Serie.GetFinalFirstParamName(loaded->LoadedObject()));
}

void TKClass_DrawDataSequence::LoadSerieValues(TKClass_DataSeqSerie& Serie, TKClass_KolvexObject& Object,
                                               const QString& Name, const TKClass_DataSeqParam& Param,
                                               TKClass_Table& Target, const QString& AngleName, bool WithAngle,
                                               const QString& OptionalMacro, bool IsLinkParam)
{
    if (UseLocSondData(Object))
        Object.DATASEQ_CheckLoadGraphicData(INFO_IsPartOfSFrame(), Name);
    const TKClass_PreSelection* preSelection = loadPreSelectionOf(Param);

    if (const TKClass_Table* table = Object.DATASEQ_FindTableByName(Name)) {
        Serie.AddValuesFromSndTable(&Target, &Object, table, preSelection);
    } else {
        const TSV_DataSequenceSource source = Param.DataSequenceSource(Name);
        TPJO_Database* database = INFO_GetDatabase();
        switch (source) {
        case dsqsource_Samples: {
            TStringList invids;
            Object.INVID_PrepareINVIDs(kLoadSampleTableType, QString(), Param.Probenarten(), Param.ProbenartenField(),
                                       Param.ProbenartenExl(), QString(), invids);
            Object.DATASEQ_CreateFromSamples(Name, invids, Param.PunktDarstellung(), Target);
            break;
        }
        case dsqsource_Layers:
            Object.DATASEQ_CreateFromLayers(Name, Target);
            break;
        case dsqsource_GeneralData:
            Object.DATASEQ_CreateFromGenData(Name, Target);
            break;
        case dsqsource_MESSamples:
        case dsqsource_MESObject:
        case dsqsource_MESFilters: {
            const TKClass_MeasurementDescription* description = database ? INFO_GetINV() : nullptr;
            if (!description)
                break;
            QString mesField;
            const TKClass_MeasurementDataType* type = description->COMPLEX_HasSndMesParam(Name, mesField);
            if (!type)
                break;
            QString angleField;
            if (WithAngle && !AngleName.isEmpty())
                description->COMPLEX_HasSndMesParam(AngleName, angleField);
            TStringList types;
            types.Add(type->Code());
            GetMacroPrefixes(OptionalMacro, types);
            TStringList invids;
            if (source == dsqsource_MESSamples)
                Object.INVID_PrepareINVIDs(kLoadSampleTableType, QString(), Param.Probenarten(),
                                           Param.ProbenartenField(), Param.ProbenartenExl(), QString(), invids);
            else if (source == dsqsource_MESFilters)
                Object.INVID_PrepareINVIDs(kLoadFilterTableType, invids);
            else
                invids.Add(Object.INVID_GetLocationINVID());
            TKClass_MesdataInvidList* messData = LoadMessDataToGroup(invids, types);
            if (!messData || messData->Invids().isEmpty())
                break;
            TKMesSondiRequest request;
            request.Description = description;
            request.Object = &Object;
            request.PointDisplay = Param.PunktDarstellung();
            request.PreSelection = preSelection;
            for (qsizetype i = 0; i < types.Count(); ++i)
                request.DataTypes << types[i];
            for (qsizetype i = 0; i < invids.Count(); ++i)
                request.INVIDs << invids[i];
            request.SourceKind = quint8(source);
            request.OptionalMacro = OptionalMacro;
            request.AngleField = angleField;
            request.EndDepthField = Param.DepthFieldName();
            request.MesField = mesField;
            std::unique_ptr<IKolvexMeasurementDataLoader> loader = KolvexMeasurementDataLoader(*database);
            messData->MakeMesSondi(*loader, request, Target);
            break;
        }
        case dsqsource_Query: {
            if (!database)
                break;
            TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(Param.QueryName());
            TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
            qint32 objectType = 0;
            QString objectID;
            if (group)
                group->SFrameGetFrameInfo(objectType, objectID);
            const TKClass_Table* result = nullptr;
            if (query && group) {
                try {
                    result = group->GetGroupSourceQueryResult(*query, *database, objectType, objectID);
                } catch (const std::exception& error) {
                    AddGraphException(error);
                }
            }
            QStringList texts;
            TKQuerySondiRequest request;
            request.Object = &Object;
            request.QueryResult = result;
            const TKClass_LegendMacros* macros = IsLinkParam ? nullptr : Serie.LegendMacros();
            for (qsizetype i = 0; macros && i < macros->Count(); ++i)
                request.LegendMacros << macros->Item(i)->Macro();
            request.LegendTexts = macros ? &texts : nullptr;
            request.PreSelection = preSelection;
            request.SourceKind = quint8(source);
            request.OptionalMacro = OptionalMacro;
            request.DepthField = Param.DepthFieldName();
            request.ParamName = Param.ParamName();
            request.ObjectID = objectID;
            request.ObjectType = objectType;
            std::unique_ptr<IKolvexMeasurementDataLoader> loader = KolvexMeasurementDataLoader(*database);
            TKClass_MesdataInvidList::MakeQuerySondi(*loader, request, Target);
            for (qsizetype i = 0; macros && i < macros->Count() && i < texts.size(); ++i)
                macros->Item(i)->LegendText = texts[i];
            break;
        }
        case dsqsource_DataSequence:
            break;
        }
    }
    Target.CalculateSimpleParamFormel(Param.Formel(), TDataSequenceObjectData::FieldValue);
    if (WithAngle)
        if (const TKClass_AngleParam* angle = Serie.Graphic() ? Serie.Graphic()->AngleParam() : nullptr)
            Target.CalculateSimpleParamFormel(angle->Formula(), TDataSequenceObjectData::FieldAngle);
}

// ---- Legends ----

void TKClass_DrawDataSequence::CheckLegendChart(TKClass_DataSeqSerie& Serie)
{
    TDataSequenceSeriesData* data = Serie.SeriesData();
    TSVO_DataSeqPics* pictures = data ? data->GetMasterSONPics() : nullptr;
    if (!pictures)
        return;
    const TKClass_DataSeqGraphic* graphic = Serie.Graphic();
    const TKClass_DataSeqCurveLegend* legend =
        graphic && graphic->Curve() ? graphic->Curve()->CurveLegend() : nullptr;
    if (Serie.UseChartLegend() && legend) {
        TKClass_GraphicElementar* chart = GetLinkToElementar(legend->ChartName());
        if (chart && chart->Basic() && chart->Basic()->Ident() == kLoadEmbeddedChartKind)
            chart->CalculateLegend(qint32(legend->ChartSerie()) - 1, &Serie);
    }
    if (Serie.UseSeriesLegend())
        if (const TKClass_KolvexObject* object = SerieFrameObject(Serie))
            Serie.CalculateSeriesLegend(object);
}

void TKClass_DrawDataSequence::ResolveLegendMacros(TKClass_DataSeqSerie& Serie)
{
    TKClass_LegendMacros* macros = Serie.LegendMacros();
    const TKClass_DataSeqParam* param = Serie.ParamDef();
    if (!macros || !param || param->ParamFromQuery())
        return;
    for (qsizetype i = 0; i < macros->Count(); ++i)
        macros->Item(i)->LegendText = macros->Item(i)->Macro();
    const TKClass_KolvexObject* object = SerieFrameObject(Serie);
    if (!object)
        return;
    const QString name = Serie.GetFinalFirstParamName(object);
    QString longName;
    QString shortName;
    QString unit;
    const TKClass_FieldDef* field = nullptr;
    if (object->DATASEQ_FindTableByName(name)) {
        longName = name;
    } else {
        switch (param->DataSequenceSource(name)) {
        case dsqsource_Samples:
            field = loadFieldByLongName(object->TABLES_FindStructure(kLoadSampleTableType),
                                    name.mid(DataSequenceSourceKind(dsqsource_Samples).Prefix.size()));
            break;
        case dsqsource_Layers: {
            const qsizetype colon = name.indexOf(u':');
            field = colon < 0 ? nullptr
                              : loadFieldByLongName(object->TABLES_FindStructure(TKClass_DataSeqSerie::GetLayerTabName(name)),
                                                name.mid(colon + 1).trimmed());
            break;
        }
        case dsqsource_MESSamples:
        case dsqsource_MESObject:
        case dsqsource_MESFilters:
            if (const TKClass_MeasurementDescription* description = INFO_GetDatabase() ? INFO_GetINV() : nullptr) {
                QString fieldName;
                if (const TKClass_MeasurementDataType* type = description->COMPLEX_HasSndMesParam(name, fieldName)) {
                    const qsizetype colon = fieldName.indexOf(u':');
                    field = type->MESPARAM_DATTYPE_FindFieldDef(colon < 0 ? fieldName : fieldName.mid(colon + 1));
                }
            }
            break;
        default:
            break;
        }
    }
    if (field) {
        longName = field->Field_Long();
        shortName = field->Field_Name();
        unit = field->Field_Unit();
    }
    for (qsizetype i = 0; i < macros->Count(); ++i) {
        QString text = macros->Item(i)->LegendText;
        loadReplaceMacro(text, QStringLiteral("%MESPARAMLONG"), longName);
        loadReplaceMacro(text, QStringLiteral("%MESPARAMSHORT"), shortName);
        loadReplaceMacro(text, QStringLiteral("%MESPARAMUNIT"), unit);
        macros->Item(i)->LegendText = object->TRANSLATE_GeneralData(text, TSVO_TransOpts(to_UseChar13), 0);
    }
}

void TKClass_DrawDataSequence::FinalLegendCalculation()
{
    TKClass_LegendItems* items = LegendItems();
    if (!items)
        return;
    items->FreeAll();
    TKClass_DataSeqSeries* series = Series();
    for (qsizetype i = 0; series && i < series->Count(); ++i) {
        TKClass_DataSeqSerie* serie = series->Serie(i);
        const TDataSequenceSeriesData* data = serie->SeriesData();
        const TSVO_DataSeqPics* pictures = data ? data->GetMasterSONPics() : nullptr;
        if (!pictures || pictures->Count() == 0 || serie->SerieType() == dsst_statistic)
            continue;
        ResolveLegendMacros(*serie);
        auto* item = ObjectAs<TKClass_LegendItem>(items->AddClassToCollection(ClassOf<TKClass_LegendItem>()));
        if (!item)
            continue;
        item->SetText(serie->LegendMacros() ? serie->LegendMacros()->GetMasterLegendText() : QString());
        const TKClass_DataSeqGraphic* graphic = serie->Graphic();
        const TKClass_DataSeqCurve* curve = graphic ? graphic->Curve() : nullptr;
        switch (graphic ? graphic->DrawType() : dsqdt_Curve) {
        case dsqdt_Curve:
            if (curve && curve->SignOutLine())
                item->AddCurveLegendSymbol(*curve->SignOutLine());
            break;
        case dsqdt_bar:
            if (curve && curve->SignOutLine())
                item->AddSignOutLineFromSignOutLine(*curve->SignOutLine());
            break;
        case dsqdt_table:
            if (graphic->Tabelle() && graphic->Tabelle()->Zwischenlinie())
                item->AddLineLegendSymbol(*graphic->Tabelle()->Zwischenlinie());
            break;
        case dsqdt_symbols:
            if (graphic->Symbol())
                item->AddSymbolLegendSymbol(*graphic->Symbol());
            break;
        case dsqdt_CurveSymbols:
            if (curve && curve->SignOutLine())
                item->AddCurveLegendSymbol(*curve->SignOutLine());
            if (graphic->Symbol())
                item->AddSymbolLegendSymbol(*graphic->Symbol());
            break;
        }
    }
}
