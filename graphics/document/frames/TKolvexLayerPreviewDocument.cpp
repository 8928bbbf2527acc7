/*
 * Keeps one graphic document with a borehole log in it and refills that log around the layer being
 * edited. AdHocLayerEdit_Init sets up the log, with a template log from the system library if one
 * matches, and loads a new object made from the edited one's identifiers into the frame.
 * AdHocLayerEdit_Change takes the frame's first loaded object, fills it three times with different
 * layer ranges and uses the log after each fill; without a loaded object it returns empty lists.
 * The drawing options come from the document's active layer, so they are set again whenever the
 * document is replaced.
 */
#include "graphics/document/frames/TKolvexLayerPreviewDocument.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/primitives/TKolvexDC.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

#include <cmath>
#include <exception>

namespace TKolvexLayerPreviewDocument_impl {
namespace {

// Layers around the edited one: the full texts, the hints and the drawn column.
constexpr qint32 kFullTextBefore = 10;
constexpr qint32 kFullTextAfter = 20;
// The log's top when a layer is drawn above the edited one, and when none is.
constexpr qint32 kLogTopWithLayerBefore = 50;
constexpr qint32 kLogTopFirstLayer = 150;

TKClass_SObjectFrame* firstFrame(const TKClass_Graphic& graphic)
{
    return ObjectAs<TKClass_SObjectFrame>(graphic.FirstSingleObjectFrame());
}

// The first borehole log among the frame's children named like the name (any case, none: any).
TKClass_DrawLog* firstLog(const TKClass_SObjectFrame* frame, const QString* name)
{
    // A null frame gives null children, so the loop is skipped and the result is null; callers can
    // pass firstFrame's result on unchecked.
    const TKClass_GraphicObjects* children = frame ? TKClass_GraphicObjects::GroupObjectsOf(frame) : nullptr;
    for (qsizetype i = 0; children && i < children->Count(); ++i) {
        auto* log = ObjectAs<TKClass_DrawLog>(children->Element(i));
        // Only logs whose parent is this very child list count; a log that belongs to another list
        // is passed over.
        if (!log || log->ParentKolvex != children)
            continue;
        if (!name || log->Basic()->ElementName().compare(*name, Qt::CaseInsensitive) == 0)
            return log;
    }
    return nullptr;
}

// The template layout of the system library folder, found whatever its letter case; none when
// it is missing or cannot be read.
TKOwned<TKClass_Graphic> loadTemplate()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSystem* system = config ? config->GetConfigSystem() : nullptr;
    const QString folder = system ? system->SyslibFolder() : QString();
    // An empty folder has to stop here: QDir takes an empty path as the current directory, so the
    // template would otherwise be looked up wherever the program happens to run.
    if (folder.isEmpty())
        return nullptr;
    const QString file = EFO_FindPathNoCase(QDir(folder).filePath(TKClass_Graphic::AdHocTemplateFileName));
    if (!QFileInfo(file).isFile())
        return nullptr;
    try {
        TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        layout->LoadFromFileExt(file, nullptr);
        return layout;
    } catch (const std::exception&) {
        // An unreadable template counts as no template, so the preview still opens and the log is
        // set up with a null template log.
        return nullptr;
    }
}

// The log's layer texts, the edited one marked.
QStringList layerTexts(TKClass_DrawLog& log)
{
    // The texts are rebuilt before they are read, because each caller has just put another range
    // of layers into the preview object.
    log.CreateTxte();
    QStringList texts;
    for (qint32 i = 0; log.DINTxte && i < log.DINTxte->Count(); ++i)
        texts << log.GetDINTxt(i);
    return texts;
}

// Recalculated and the ad-hoc mark cleared on every path.
struct TChangeClosing {
    TKClass_Graphic& Graphic;
    TKAdHocLayerUpdateScope Update;
    // Destructors are noexcept by default, so an exception leaving CalcAllDraw would end the
    // program; hence the catch-all. Update is a member and is destroyed after this body, so the
    // recalculation still runs inside the ad-hoc scope.
    ~TChangeClosing()
    {
        try {
            Graphic.CalcAllDraw();
        } catch (...) {
        }
    }
};

} // namespace
} // namespace TKolvexLayerPreviewDocument_impl

TKolvexLayerPreviewDocument::TKolvexLayerPreviewDocument()
    : FGraphic(TK_Kolvex::CreateRoot<TKClass_Graphic>())
{
    FGraphic->AdHocLayerEdit_Prepare();
    InitDrawOptions();
}

// Defined here, where TKClass_Graphic is a complete type; the header only declares it forward.
TKolvexLayerPreviewDocument::~TKolvexLayerPreviewDocument() = default;

// The leading :: picks the free function; without it the name would find this member, which takes
// no arguments.
void TKolvexLayerPreviewDocument::InitDrawOptions()
{
    ::InitDrawOptions(FGraphic->ActLayer(), FDrawOptions);
}

void TKolvexLayerPreviewDocument::AdHocLayerEdit_Init(TKClass_KolvexObject* Object, const QString& SVDesc)
{
    using namespace TKolvexLayerPreviewDocument_impl;
    TKOwned<TKClass_Graphic> layout = loadTemplate();
    // templateLog points into layout, so layout has to live until the log has been set up and is
    // released only at the end.
    TKClass_DrawLog* templateLog = layout ? firstLog(firstFrame(*layout), &SVDesc) : nullptr;
    if (TKClass_SObjectFrame* frame = firstFrame(*FGraphic)) {
        if (TKClass_DrawLog* log = firstLog(frame, nullptr))
            log->AdHocLayerEdit_Init(Object ? Object->GetObjectDescriptor() : QString(), SVDesc, templateLog);
        // The old object goes first, even when Object is null, because AdHocLayerEdit_Change works
        // on entry 0 and would otherwise keep using the previous one.
        frame->LoadedSVs()->FreeAll();
        if (Object) {
            try {
                TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                copy->RUNTIME_Initialisation(Object->GetProjectID(), qint32(Object->GetObjectID()),
                                             *Object->GetObjectTypeDefinitions(), Object->GetObjectDescriptor());
                frame->LoadedSVs()->AddLoadedKolvexObject(std::move(copy), false);
                frame->FrameParams()->SetConnectionType(KLSCon_Data);
                frame->SetElementParams();
            } catch (const std::exception&) {
                // A half-finished load is removed again, so AdHocLayerEdit_Change finds a count of
                // 0 and returns early instead of filling an incomplete object.
                frame->LoadedSVs()->FreeAll();
            }
        }
    }
    layout.reset();
    FGraphic->CalcAllDraw();
}

void TKolvexLayerPreviewDocument::AdHocLayerEdit_Change(TKClass_KolvexObject* Object, const QString& SVDesc,
                                                        const QString& UGLINVID, qint32 ActDS, qint32 ActLayerID,
                                                        TKClass_Record* RuntimeRecord, TStringList& FullTextList,
                                                        TStringList& HintList)
{
    using namespace TKolvexLayerPreviewDocument_impl;
    FullTextList.Clear();
    HintList.Clear();
    TKClass_SObjectFrame* frame = firstFrame(*FGraphic);
    if (!frame)
        return;
    // Created before the next checks, so every exit from here on recalculates the drawing. On the
    // normal path it runs after the log has been moved and therefore covers its new position.
    TChangeClosing closing{*FGraphic, {}};
    TKClass_LoadedKolvexObject* loaded = frame->LoadedSVs()->Count() > 0 ? frame->LoadedSVs()->Entry(0) : nullptr;
    TKClass_KolvexObject* preview = loaded ? loaded->LoadedObject() : nullptr;
    TKClass_DrawLog* log = firstLog(frame, nullptr);
    if (!Object || !preview || !log)
        return;

    // The result is the index of the edited layer among the texts built next: with 3, the fourth
    // text gets the '>' in front.
    const qint32 edited = preview->LAYERS_AdHocLayerEdit_Change(*Object, SVDesc, UGLINVID, ActDS, ActLayerID,
                                                                kFullTextBefore, kFullTextAfter, false, RuntimeRecord);
    const QStringList full = layerTexts(*log);
    for (qsizetype i = 0; i < full.size(); ++i)
        FullTextList.Add(i == edited ? u'>' + full.at(i) : full.at(i));

    // The second fill takes one layer on either side. A result above 0 means that a layer lies
    // above the edited one, which decides both the hints and the log's top.
    const qint32 around = preview->LAYERS_AdHocLayerEdit_Change(*Object, SVDesc, UGLINVID, ActDS, ActLayerID, 1, 1,
                                                                false, RuntimeRecord);
    const QStringList hints = layerTexts(*log);
    const bool layerBefore = around > 0;
    // An empty first hint stands in for the missing layer above, so the edited layer stays the
    // second entry. Texts A, B with result 0 give "", A, B; texts A, B, C with result 1 are taken
    // as they are.
    if (!layerBefore)
        HintList.Add(QString());
    for (qsizetype i = 0; i < hints.size() && i < (layerBefore ? 3 : 2); ++i)
        HintList.Add(hints.at(i));

    // The last fill passes true and is the one the pictures are made from, so it has to follow
    // both text passes, which overwrite the same object.
    preview->LAYERS_AdHocLayerEdit_Change(*Object, SVDesc, UGLINVID, ActDS, ActLayerID, 1, 1, true, RuntimeRecord);
    frame->CreateAllPictures();
    log->Basic()->SetYPos(layerBefore ? kLogTopWithLayerBefore : kLogTopFirstLayer);
    log->SetExtention();
}

QSizeF TKolvexLayerPreviewDocument::PageSize() const
{
    return QSizeF(FGraphic->GetPageSizeX(), FGraphic->GetPageSizeY());
}

void TKolvexLayerPreviewDocument::StretchDraw(QPainter& Painter, const QRectF& DeviceRect)
{
    const QRect rect = DeviceRect.toAlignedRect();
    TKolvexDC dc(Painter);
    // QRect::right() is left + width - 1, so 1 is added to get the outer edge. A rectangle from
    // 0.4 to 99.6 is widened to 0 to 100; right() gives 99 and the drawing gets 100.
    FGraphic->StretchDraw(dc, FDrawOptions, true, TKRect{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
}

void TKolvexLayerPreviewDocument::LoadFromFileExt(const QString& FileName)
{
    LoadedFileName = FileName;
    // The file is loaded into a separate document, so if loading throws, the current one stays in
    // place. InitDrawOptions has to follow the swap, as the options still describe the old
    // document's active layer.
    TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    graphic->LoadFromFileExt(FileName, nullptr);
    FGraphic = std::move(graphic);
    InitDrawOptions();
}

void TKolvexLayerPreviewDocument::DataSeq_CalculateSeries(TKClass_DatabaseProject* Project,
                                                          TKClass_KolvexObject* Object)
{
    FGraphic->DataSeq_CalculateSeries(Project, Object);
}

void InstallKolvexLayerPreviewDocuments()
{
    // Each call of the factory makes a new document, so previews share no graphic.
    InstallKolvexLayerPreviewFactory(
        []() -> std::unique_ptr<IKolvexLayerPreviewDocument> { return std::make_unique<TKolvexLayerPreviewDocument>(); });
}
