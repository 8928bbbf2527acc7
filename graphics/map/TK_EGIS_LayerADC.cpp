// STORED FORMAT: archive-document layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerADC.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "graphics/coordinates/TEGISCoordinateSystem.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_SpecialParams.h"

#include <QtCore/QEventLoop>

#include <exception>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerADC_impl {
namespace {

// Builds a map layer in stages: the archive document named by ADC_ID is prepared as a file, a
// loader thread opens it, and LayerBuilt takes over the kit layer. PreparedFileName carries the
// file between the stages and ErrorStack collects the failure lines. DoBuildLayer sends its early
// exits through LayerBuilt as well, so the base class learns of the end of a build either way.
// FLoader tracks the running thread, which FreeRuntimeFields ends before the base state goes.
constexpr quint16 kMsgOldMapFormat = 5069;
const QString kInternalNoDatabase = u"internal Error: 5253/300312"_s;
const QString kUidField = u"GIS_UID"_s;

QStringList errorLines(const std::exception& e)
{
    QStringList lines;
    GetErrorLines(e, lines);
    return lines;
}

} // namespace
} // namespace TK_EGIS_LayerADC_impl

void TKClass_EGIS_LayerADC::InitProperties()
{
    TKClass_EGIS_LayerElementarVector::InitProperties();
    // The 16-bit id stays registered so that AfterInitProperties can still read it from older
    // maps.
    InitProperty(ClassOf<TK_PropertyWord16>(), PropOldADCID);
    InitKolvexClass(ClassOf<TKClass_EGIS_SpecialParams>(), ObjSpecialParams, 0);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropEPSGCode);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropADCID);
}

void TKClass_EGIS_LayerADC::InitRuntimeFields()
{
    TKClass_EGIS_LayerElementarVector::InitRuntimeFields();
    PreparedFileName.clear();
    DocumentDisplayOptions.clear();
}

void TKClass_EGIS_LayerADC::FreeRuntimeFields()
{
    // This comes before the base cleanup because the running thread was given GIS and the map's
    // lock.
    WaitForLoader();
    TKClass_EGIS_LayerElementarVector::FreeRuntimeFields();
}

void TKClass_EGIS_LayerADC::AfterInitProperties()
{
    TKClass_EGIS_LayerElementarVector::AfterInitProperties();
    const TKClass_EGIS_Map* map = Map();
    // The test for 0 keeps a 32-bit id that is already set. In a version 3 map with old id 512 and
    // ADC_ID 0, ADC_ID becomes 512.
    if (map && map->InternalVersion() < WideIDMapVersion && ADC_ID() == 0)
        SetADC_ID(OldADCID());
}

TKClass_EGIS_SpecialParams* TKClass_EGIS_LayerADC::SpecialParams() const
{
    return GetObjectAs<TKClass_EGIS_SpecialParams>(ObjSpecialParams);
}

TKClass_EGIS_Map* TKClass_EGIS_LayerADC::Map() const
{
    return dynamic_cast<TKClass_EGIS_Map*>(ParentMap());
}

// Failures leave in two ways: a format or database fault is thrown to the caller, while a document
// fault is caught here, put on ErrorStack and returned as false. Without a map it returns false
// with an empty ErrorStack.
bool TKClass_EGIS_LayerADC::PrepareDocumentFile()
{
    using namespace TK_EGIS_LayerADC_impl;
    PreparedFileName.clear();
    ErrorStack.clear();
    TKClass_EGIS_Map* map = Map();
    if (!map)
        return false;
    // An id of 65535 still passes in a version 3 map, 65536 raises.
    if (map->InternalVersion() < WideIDMapVersion && ADC_ID() > 0xFFFF)
        throw EKolvexError::CreateResFmt(kMsgOldMapFormat, {QString::number(map->InternalVersion()),
                                                            QString::number(WideIDMapVersion)});
    TPJO_Database* database = map->DataBase();
    if (!database)
        throw EKolvexError::CreateStr(kInternalNoDatabase);
    std::unique_ptr<TADCObject> document;
    try {
        document = database->DOCUMENTS_GetADCObjectByID(qint32(ADC_ID()));
        // Thrown inside the try so that a missing document takes the same path as a failed read.
        if (!document)
            throw EKolvexError::CreateResFmt(2132, {qint32(ADC_ID())});
    } catch (const std::exception& e) {
        ErrorStack = errorLines(e);
        ErrorStack.prepend(MsgLoadError());
        return false;
    }
    try {
        PreparedFileName = database->DOCUMENTS_ADCPrepareOLE(*document, true);
        database->DOCUMENTS_GetEGISDocInfo(*document, DocumentDisplayOptions);
    } catch (const std::exception& e) {
        // The file may already be prepared when reading the display options fails, so its name is
        // dropped again.
        PreparedFileName.clear();
        ErrorStack = errorLines(e);
        ErrorStack.prepend(MsgLoadError());
        return false;
    }
    return true;
}

void TKClass_EGIS_LayerADC::DoBuildLayer(TEGIS_LoadMode LoadType)
{
    const TEGISLayerType type = LayerBasic()->LayerType();
    ErrorStack.clear();
    TKClass_EGIS_Map* map = Map();
    if (!map) {
        LayerBuilt(nullptr);
        return;
    }
    // Query and cross-section layers are other classes.
    if (type == lt_KolvexQuery || type == lt_KolvexKGF) {
        LayerBuilt(nullptr);
        return;
    }
    // A format or database fault of the preparation ends the build as well: its lines under
    // 4876 on the error stack.
    bool prepared = true;
    // Tile services (lt_TMS) and database layers (lt_MDB) are in neither test and go to the loader
    // without an archive document.
    if (EGISFileLayers.Contains(type) || type == lt_WMS) {
        try {
            prepared = PrepareDocumentFile();
        } catch (const std::exception& e) {
            ErrorStack = TK_EGIS_LayerADC_impl::errorLines(e);
            ErrorStack.prepend(MsgLoadError());
            prepared = false;
        }
    }
    if (!prepared) {
        LayerBuilt(nullptr);
        return;
    }
    LoadingState = ls_BuildingLayer;
    auto* loader = new TEGISLayerLoaderADC(PreparedFileName, DisplayName(), SpecialParams()->ParamString(), GIS, type,
                                           &map->Lock(), LayerBasic()->CodePage());
    FLoader = loader;
    // Events() as context makes the handler run in that object's thread rather than in the loader.
    // The loader is released with deleteLater because LayerBuilt still uses it.
    QObject::connect(loader, &QThread::finished, Events(), [this, loader] {
        LayerBuilt(loader);
        loader->deleteLater();
    });
    if (LoadType != UseCompleteLoading) {
        loader->start();
        return;
    }
    QEventLoop loop;
    // Connected after the LayerBuilt handler, and queued, so that a loader finishing before exec
    // starts still ends the loop. The quit waits as an event until the loop runs.
    QObject::connect(loader, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void TKClass_EGIS_LayerADC::WaitForLoader()
{
    TEGISLayerLoaderADC* loader = FLoader.data();
    // FLoader is emptied first, so the layer no longer refers to a loader that is about to be
    // deleted.
    FLoader.clear();
    if (!loader)
        return;
    // The layer goes: its end of building must not run.
    QObject::disconnect(loader, &QThread::finished, Events(), nullptr);
    // Destroying a QThread that still runs aborts the program, so the wait must precede the
    // delete.
    loader->wait();
    delete loader;
}

void TKClass_EGIS_LayerADC::LayerBuilt(QObject* Sender)
{
    // A null Sender fails the cast, and the build goes straight to the base class with ErrorStack
    // as DoBuildLayer left it.
    if (auto* loader = qobject_cast<TEGISLayerLoaderADC*>(Sender)) {
        // finished is emitted shortly before the thread has really ended; the wait closes that gap
        // before its results are taken.
        loader->wait();
        if (std::unique_ptr<TEGISKitLayer> kit = loader->TakeTatukLayer())
            SetTatukLayer(std::move(kit));
        if (!loader->ErrorDescription().isEmpty())
            ErrorStack.append(loader->ErrorDescription());
        // A later build may have put its own loader in FLoader, which must then stay.
        if (FLoader == loader)
            FLoader.clear();
    }
    TKClass_EGIS_LayerElementarVector::LayerBuilt(Sender);
}

void TKClass_EGIS_LayerADC::AssignLayerParams()
{
    TKClass_EGIS_LayerBasic* basic = LayerBasic();
    // The document's display options serve as a first setting; a configuration the layer already
    // has takes precedence.
    if (basic->LayerConfigString().isEmpty() && !DocumentDisplayOptions.isEmpty())
        basic->SetLayerConfigString(DocumentDisplayOptions);
    // The code 0 means that no coordinate system was chosen, so the kit layer keeps its own.
    if (TEGISKitLayer* kit = TatukLayer(); kit && basic->LayerType() == lt_MDB && EPSGCode() != 0)
        kit->Layer()->SetCS(qint32(EPSGCode()));
    TKClass_EGIS_LayerElementarVector::AssignLayerParams();
}

void TKClass_EGIS_LayerADC::GetLayerParamsFromGIS()
{
    TKClass_EGIS_LayerElementarVector::GetLayerParamsFromGIS();
    // A negative code becomes 0; cast directly, -1 would be stored as 4294967295.
    if (const TEGISKitLayer* kit = TatukLayer())
        SetEPSGCode(quint32(qMax(0, kit->EPSG())));
}

QString TKClass_EGIS_LayerADC::GetObjIDFieldname() const
{
    using namespace TK_EGIS_LayerADC_impl;
    if (const TEGISLayerVector* vector = AsVectorLayer()) {
        // The names form the outer loop, so INVID wins wherever it stands: fields "adc_id",
        // "Invid" give "Invid". The field's own spelling is returned.
        for (const QString& name : {u"INVID"_s, u"ADC_ID"_s}) {
            for (const TEGISField& field : vector->Fields())
                if (field.Name.compare(name, Qt::CaseInsensitive) == 0)
                    return field.Name;
        }
    }
    return kUidField;
}

void TKClass_EGIS_LayerADC::ShapeSelectionChanged(TEGISShape& AShape)
{
    using namespace TK_EGIS_LayerADC_impl;
    if (!AShape)
        return;
    const QString field = GetObjIDFieldname();
    // GIS_UID stands for the shape's number and is not looked up as an attribute.
    const QString id = field == kUidField ? QString::number(AShape.Uid()) : AShape.GetField(field).toString().trimmed();
    if (AShape.IsSelected() && !id.isEmpty()) {
        if (!SelectedObjectIDs.contains(id))
            SelectedObjectIDs.append(id);
    } else {
        SelectedObjectIDs.removeAll(id);
    }
}

void TKClass_EGIS_LayerADC::ChangeADCIDs(const TStringList& IDCon)
{
    const QString value = IDCon.Values(QString::number(ADC_ID())).trimmed();
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    // Parsed as 64 bits so that the whole 32-bit range can be checked: with id 17, "17=42" gives
    // 42, while "17=4294967296" or a value that is no number leaves 17.
    if (!value.isEmpty() && ok && id >= 0 && id <= 0xFFFFFFFFLL)
        SetADC_ID(quint32(id));
}
