// Adding layers to the map document.
#include "graphics/map/TK_EGIS_Map.h"

#include "core/messages/EKolvexError.h"
#include "db/project/KOMNodeQueries.h"
#include "core/messages/MessageText.h"
#include "documents/TADCObject.h"
#include "graphics/map/TK_EGIS_LayerADC.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_LayerCrossSection.h"
#include "graphics/map/TK_EGIS_LayerQuery.h"
#include "graphics/map/TK_EGIS_SpecialParams.h"
#include "graphics/map/TK_EGIS_TMSConfig.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"

namespace TK_EGIS_Map_Layers_impl {
namespace {

// Adds layers to the map from query nodes, archive documents, map services, database files and
// cross sections. The paths share one pattern: EGIS_Layers creates an empty layer, its source,
// type, name and parameters are filled in, and BuildLayer comes last because it works from these
// values. Sources that can be refused by type are checked before the layer is created, so a
// refusal leaves no empty layer behind. Most paths end in StartAddedLayer; the query node and
// AddLayerFromDoc build with UseCompleteLoading themselves.
constexpr quint16 kMsgSeveralSubQueries = 4858;
constexpr quint16 kMsgCrossSections = 4310;
// A type that is not listed here is refused by both PrepareLayerFromDoc and AddLayerFromDoc.
constexpr const char* kArchiveLayerTypes[] = {"DXF", "SHP", "JPG", "ECW", "TIF", "GRD",
                                              "IMG", "CSV", "MIF", "KML", "PNG"};

} // namespace
} // namespace TK_EGIS_Map_Layers_impl

// Returns null when the node has no query of this kind, when no layer could be created, or when
// the layer was removed while it was built.
TKClass_EGIS_LayerQuery* TKClass_EGIS_Map::PrepareKolvexQueryLayerFromKOMNode(TK_Kolvex* AKnoten)
{
    using namespace TK_EGIS_Map_Layers_impl;
    auto* query = dynamic_cast<TKClass_KQQuery*>(KOMNodeObjectQuery(AKnoten));
    if (!query)
        return nullptr;
    const TKClass_KQSingleQueries* singles = query->GetQueries()->GetSingleQueries();
    // Several single queries are accepted only when they run as a sequence. The error is raised
    // before AddLayer, so the map stays as it was.
    if (!query->GetQueries()->ExecuteSequence() && singles && singles->Count() > 1)
        throw EKolvexError::CreateResFmt(kMsgSeveralSubQueries, {query->QueryName()});
    auto* layer = ObjectAs<TKClass_EGIS_LayerQuery>(EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
    if (!layer)
        return nullptr;
    layer->KQQuery()->AssignClass(query);
    layer->SetTemplateObjID(query->TemplateObjID());
    layer->SetDisplayName(AKnoten->UserClassName());
    layer->LayerBasic()->SetLayerType(lt_KolvexQuery);
    // The handler is set before the build, so it is in place however early the loading ends.
    SetLayerLoadedHandler(layer, &TKClass_EGIS_Map::OnDragDropLayerLoaded);
    // A layer that fails is shown its errors and removed while it builds.
    const qsizetype before = LayerCount();
    layer->BuildLayer(UseCompleteLoading);
    // Only the count is compared, because a removed layer must not be touched through its pointer:
    // 4 layers before and 3 after give null.
    return LayerCount() == before ? layer : nullptr;
}

// The whole type has to match, apart from case: "shp" is accepted, ".shp" is not.
bool TKClass_EGIS_Map::IsArchiveLayerType(const QString& ADCType)
{
    using namespace TK_EGIS_Map_Layers_impl;
    for (const char* type : kArchiveLayerTypes)
        if (ADCType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TKClass_EGIS_Map::SetLayerADCInfo(TKClass_EGIS_LayerADC& ALayer, const TADCObject& ADoc,
                                       const QString& ADisplaySetting)
{
    // A negative id becomes 0; a plain cast would turn -1 into 4294967295.
    ALayer.SetADC_ID(quint32(qMax(0, ADoc.ADC_ID)));
    ALayer.LayerBasic()->SetLayerTypeByADCType(ADoc.ADC_TYPE);
    ALayer.SetDisplayName(ADoc.ADC_NAME);
    // An empty setting leaves the layer's own configuration alone.
    if (!ADisplaySetting.isEmpty())
        ALayer.LayerBasic()->SetLayerConfigString(ADisplaySetting);
}

TKClass_EGIS_LayerADC* TKClass_EGIS_Map::AddADCLayer()
{
    return ObjectAs<TKClass_EGIS_LayerADC>(EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerADC>()));
}

// Attaches the loaded handler and builds with UseThreadLoading. True means that the build was
// started, not that the layer's data could be loaded.
bool TKClass_EGIS_Map::StartAddedLayer(TKClass_EGIS_LayerElementar* ALayer)
{
    if (!ALayer)
        return false;
    SetLayerLoadedHandler(ALayer, &TKClass_EGIS_Map::OnDragDropLayerLoaded);
    ALayer->BuildLayer(UseThreadLoading);
    return true;
}

// False means that the type was refused or no layer was created; later loading errors do not show
// in the result.
bool TKClass_EGIS_Map::PrepareLayerFromDoc(const TADCObject& ADoc, const QString& ADisplaySetting)
{
    if (!IsArchiveLayerType(ADoc.ADC_TYPE))
        return false;
    TKClass_EGIS_LayerADC* layer = AddADCLayer();
    if (!layer)
        return false;
    SetLayerADCInfo(*layer, ADoc, ADisplaySetting);
    return StartAddedLayer(layer);
}

// Unlike PrepareLayerFromDoc, this takes the coordinate system and extent from the caller,
// attaches no loaded handler and returns the layer after a build with UseCompleteLoading.
TKClass_EGIS_LayerADC* TKClass_EGIS_Map::AddLayerFromDoc(const TADCObject& ADoc, qint32 AEPSGCode,
                                                         const TEGISExtent& AExtent, const QString& ADisplaySetting)
{
    if (!IsArchiveLayerType(ADoc.ADC_TYPE))
        return nullptr;
    TKClass_EGIS_LayerADC* layer = AddADCLayer();
    if (!layer)
        return nullptr;
    SetLayerADCInfo(*layer, ADoc, ADisplaySetting);
    // Negative codes are stored as 0.
    layer->SetEPSGCode(quint32(qMax(0, AEPSGCode)));
    // Keeps 12 significant digits, with a point as decimal sign in every locale: 3456789.123456
    // becomes 3456789.12346.
    const auto number = [](double Value) { return QString::number(Value, 'g', 12); };
    layer->SpecialParams()->SetParamString(QStringLiteral("XMIN=%1\r\nYMIN=%2\r\nXMAX=%3\r\nYMAX=%4")
                                               .arg(number(AExtent.XMin), number(AExtent.YMin), number(AExtent.XMax),
                                                    number(AExtent.YMax)));
    layer->BuildLayer(UseCompleteLoading);
    return layer;
}

// The document must be a URL; its type is not looked at. Only its id is taken from it, while the
// caller supplies the shown name and the technical name, which becomes the parameter string.
bool TKClass_EGIS_Map::PrepareWMSLayerFromDoc(const TADCObject& ADoc, const QString& ADisplayName,
                                              const QString& ATechName)
{
    if (!ADoc.IsURL())
        return false;
    TKClass_EGIS_LayerADC* layer = AddADCLayer();
    if (!layer)
        return false;
    layer->SetADC_ID(quint32(qMax(0, ADoc.ADC_ID)));
    layer->LayerBasic()->SetLayerType(lt_WMS);
    layer->SetDisplayName(ADisplayName);
    layer->SpecialParams()->SetParamString(ATechName);
    return StartAddedLayer(layer);
}

bool TKClass_EGIS_Map::PrepareTMSLayer(const TKClass_EGIS_TMSConfig& AServiceConfig)
{
    TKClass_EGIS_LayerADC* layer = AddADCLayer();
    if (!layer)
        return false;
    // No archive document stands behind this layer, so the id is 0 and the service is described by
    // the parameter string alone.
    layer->SetADC_ID(0);
    layer->LayerBasic()->SetLayerType(lt_TMS);
    layer->SetDisplayName(AServiceConfig.ServiceName());
    layer->SpecialParams()->SetParamString(AServiceConfig.ServiceConfigString());
    return StartAddedLayer(layer);
}

// The layer and file names go into one parameter string as two lines, LAYER= and FILE=. Both are
// filled in by a single arg call, so a name that contains "%2" is not taken for a placeholder.
bool TKClass_EGIS_Map::PrepareADOLayer(const QString& AMDBFileName, const QString& ALayerName)
{
    TKClass_EGIS_LayerADC* layer = AddADCLayer();
    if (!layer)
        return false;
    layer->SetADC_ID(0);
    layer->LayerBasic()->SetLayerType(lt_MDB);
    layer->SetDisplayName(ALayerName);
    // No connection string is stored: the layer takes the file and builds its own.
    layer->SpecialParams()->SetParamString(QStringLiteral("LAYER=%1\r\nFILE=%2").arg(ALayerName, AMDBFileName));
    return StartAddedLayer(layer);
}

// Takes only documents of type KGF, in upper or lower case, and refers to the one document.
bool TKClass_EGIS_Map::PrepareCrossSectionFromDoc(const TADCObject& ADoc)
{
    if (ADoc.ADC_TYPE.compare(QStringLiteral("KGF"), Qt::CaseInsensitive) != 0)
        return false;
    auto* layer = ObjectAs<TKClass_EGIS_LayerCrossSection>(
        EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerCrossSection>()));
    if (!layer)
        return false;
    layer->AddDocReference(ADoc);
    layer->SetDisplayName(ADoc.ADC_NAME);
    return StartAddedLayer(layer);
}

// Puts all documents of the list into one layer, in list order, under a general title instead of a
// document's name. The types are not checked here, so the caller has to choose the documents.
bool TKClass_EGIS_Map::PrepareCrossSectionFromMultiDoc(const QList<const TADCObject*>& AColl)
{
    using namespace TK_EGIS_Map_Layers_impl;
    auto* layer = ObjectAs<TKClass_EGIS_LayerCrossSection>(
        EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerCrossSection>()));
    if (!layer)
        return false;
    // Null entries are skipped and do not stop the rest from being added.
    for (const TADCObject* document : AColl)
        if (document)
            layer->AddDocReference(*document);
    layer->SetDisplayName(MessageText(kMsgCrossSections));
    return StartAddedLayer(layer);
}
