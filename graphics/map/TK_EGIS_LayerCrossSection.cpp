// STORED FORMAT: cross-section layers. A change needs a round-trip test.
#include "graphics/map/TK_EGIS_LayerCrossSection.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCObject.h"
#include "graphics/coordinates/TEGISLayerVector.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_CrossSectionRef.h"
#include "graphics/map/TK_CrossSectionRefs.h"
#include "graphics/map/TK_EGIS_BufferedSectionPoints.h"
#include "graphics/map/TK_EGIS_LayerBasic.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"

#include <QtCore/QFileInfo>

#include <exception>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerCrossSection_impl {
namespace {

// Turns a list of document references into line shapes on a vector map layer. DoBuildLayer creates
// an empty kit layer first, then walks the references and passes the points of each section to
// AddSectionLineShape, either from the reference's buffer or freshly read through the database.
// The buffer and its time stamp belong to the reference, so they outlast the kit layer, which each
// build makes anew. Failures collect in ErrorStack, and each return from the build goes through
// LayerBuilt. Selection works through the document id written into the shapes.
constexpr quint16 kMsgFileMissing = 3692;
constexpr quint16 kMsgNoSectionLine = 3747;
constexpr quint16 kMsgDocumentNotFound = 2132;
const QString kIDField = u"ADC_ID"_s;
const QString kNameField = u"Name"_s;
// Change dates agree to within half a millisecond.
constexpr double kSameDate = 0.5 / 86400000.0;

// Goes through GetErrorLines rather than what(), so one exception can add several entries to
// ErrorStack.
QStringList errorLines(const std::exception& e)
{
    QStringList lines;
    GetErrorLines(e, lines);
    return lines;
}

} // namespace
} // namespace TK_EGIS_LayerCrossSection_impl

void TKClass_EGIS_LayerCrossSection::InitProperties()
{
    TKClass_EGIS_LayerElementarVector::InitProperties();
    // The getters below look the sub-objects up under these same index constants, so the class and
    // the index must agree in both places.
    InitKolvexClass(ClassOf<TKClass_CrossSectionRefs>(), ObjCrossSectionRefs);
    InitKolvexClass(ClassOf<TKClass_EGIS_SingleObjectMethods>(), ObjSingleObjectMethods);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropEPSGCode);
    LayerBasic()->SetLayerType(lt_KolvexKGF);
}

void TKClass_EGIS_LayerCrossSection::AfterInitProperties()
{
    TKClass_EGIS_LayerElementarVector::AfterInitProperties();
    LayerBasic()->SetLayerType(lt_KolvexKGF);
    const TKClass_EGIS_SingleObjectMethods* methods = SingleObjectMethods();
    // A negative id means that no hotlink is chosen yet, which is the state InitRuntimeFields
    // sets. An id already chosen is kept, and an empty method list leaves id and cursor as they
    // are.
    if (methods && methods->Count() > 0 && CurrentHotlinkMethodID() < 0) {
        if (const TKClass_EGIS_ObjectMethod* first = methods->Method(0)) {
            SetCurrentHotlinkMethodID(first->MethodID());
            CurrentHotlinkCursorID = first->CursorID();
        }
    }
}

TKClass_CrossSectionRefs* TKClass_EGIS_LayerCrossSection::CrossSectionRefs() const
{
    return GetObjectAs<TKClass_CrossSectionRefs>(ObjCrossSectionRefs);
}

TKClass_EGIS_SingleObjectMethods* TKClass_EGIS_LayerCrossSection::SingleObjectMethods() const
{
    return GetObjectAs<TKClass_EGIS_SingleObjectMethods>(ObjSingleObjectMethods);
}

// Null when no owner is a map host, or when the host is not a TKClass_EGIS_Map; callers have to
// check for it.
TKClass_EGIS_Map* TKClass_EGIS_LayerCrossSection::Map() const
{
    return dynamic_cast<TKClass_EGIS_Map*>(ParentMap());
}

void TKClass_EGIS_LayerCrossSection::AddDocReference(const TADCObject& ADoc)
{
    // The clamp comes before the unsigned conversion: an id of -1 is stored as 0 and not as
    // 4294967295.
    CrossSectionRefs()->AddRef(quint32(qMax(0, ADoc.ADC_ID)));
}

// Looks each reference up once by its present id, so replacements do not chain: with 12=40 and
// 40=7 in the list, a reference to 12 ends at 40.
void TKClass_EGIS_LayerCrossSection::ChangeADCIDs(const TStringList& IDCon)
{
    TKClass_CrossSectionRefs* refs = CrossSectionRefs();
    for (qsizetype i = 0; i < refs->Count(); ++i) {
        TKClass_CrossSectionRef* ref = refs->Ref(i);
        const QString value = ref ? IDCon.Values(QString::number(ref->ADCID())).trimmed() : QString();
        bool ok = false;
        const qint64 id = value.toLongLong(&ok);
        // A reference without an entry, or with one that is not a number from 0 to 4294967295,
        // keeps its old id. The value is parsed as 64 bits so that the range can be tested before
        // narrowing.
        if (!value.isEmpty() && ok && id >= 0 && id <= 0xFFFFFFFFLL)
            ref->SetADCID(quint32(id));
    }
}

QString TKClass_EGIS_LayerCrossSection::GetObjIDFieldname() const
{
    return TK_EGIS_LayerCrossSection_impl::kIDField;
}

void TKClass_EGIS_LayerCrossSection::GetLayerParamsFromGIS()
{
    TKClass_EGIS_LayerElementarVector::GetLayerParamsFromGIS();
    // The base call has already stored the common settings; the code of the coordinate system is
    // added only while a kit layer exists, and a negative one becomes 0.
    if (const TEGISKitLayer* kit = TatukLayer())
        SetEPSGCode(quint32(qMax(0, kit->EPSG())));
}

void TKClass_EGIS_LayerCrossSection::ShapeSelectionChanged(TEGISShape& AShape)
{
    if (!AShape)
        return;
    const QString id = AShape.GetField(TK_EGIS_LayerCrossSection_impl::kIDField).toString().trimmed();
    // SelectedObjectIDs holds each id at most once, although several sections of one document
    // carry the same id. A shape that is not selected takes its id out of the list.
    if (AShape.IsSelected() && !id.isEmpty()) {
        if (!SelectedObjectIDs.contains(id))
            SelectedObjectIDs.append(id);
    } else {
        SelectedObjectIDs.removeAll(id);
    }
}

void TKClass_EGIS_LayerCrossSection::AddSectionLineShape(const TKClass_SectionPoints& Points, qint32 DocumentID,
                                                         const QString& DocumentName)
{
    using namespace TK_EGIS_LayerCrossSection_impl;
    TKClass_EGIS_Map* map = Map();
    // The target is the kit layer held by this object, so SetTatukLayer must have run before the
    // first line is added; otherwise nothing is drawn or reported.
    TEGISLayerVector* vector = AsVectorLayer();
    if (!map || !vector)
        return;
    // A line needs at least two points. The count includes null entries, which the loop then
    // leaves out.
    if (Points.Count() > 1) {
        TEGISShape shape = vector->CreateShape(gst_Arc);
        shape.AddPart();
        for (qsizetype i = 0; i < Points.Count(); ++i)
            if (const TKClass_SectionPoint* point = Points.Point(i))
                shape.AddPoint(point->XCoord(), point->YCoord());
        shape.SetField(kIDField, DocumentID);
        shape.SetField(kNameField, DocumentName);
        return;
    }
    const QString message = MessageText(kMsgNoSectionLine);
    // With a single reference the message becomes a load error of the layer. With two or more, one
    // document without a line does not mark the whole layer as failed.
    if (CrossSectionRefs()->Count() < 2)
        ErrorStack.append(message);
    else
        Q_EMIT map->Events()->OnMapMessage(DocumentName + u": "_s + message);
}

void TKClass_EGIS_LayerCrossSection::DoBuildLayer(TEGIS_LoadMode)
{
    using namespace TK_EGIS_LayerCrossSection_impl;
    LayerBasic()->SetLayerType(lt_KolvexKGF);
    // Errors and the read counter describe one build only, so both start afresh here.
    ErrorStack.clear();
    GraphicsRead = 0;
    TKClass_EGIS_Map* map = Map();
    TPJO_Database* database = map ? map->DataBase() : nullptr;
    // ErrorStack is empty at this point, so LayerBuilt creates no placeholder and just reports the
    // end of the build.
    if (!map) {
        LayerBuilt(nullptr);
        return;
    }
    const TKClass_EGIS_MapSettings* settings = map->MapSettings();
    // The map's own code counts only if it is set and the settings ask for it. Otherwise 0 makes
    // the SetCS call below drop out, and the layer gets no coordinate system here.
    const qint32 epsg = settings->EPSGCode() != 0 && settings->UseMasterEPSG() ? qint32(settings->EPSGCode()) : 0;
    auto vector = std::make_unique<TEGISLayerVector>(DisplayName());
    vector->AddField(kIDField, gft_Number, 10, 0);
    vector->AddField(kNameField, gft_String, 250, 0);
    auto kit = std::make_unique<TEGISKitLayer>(std::move(vector));
    kit->SetCaption(DisplayName());
    {
        // The inner scope releases the viewer lock before the documents are read.
        TEGISViewerLock lock(GIS);
        if (epsg > 0)
            kit->Layer()->SetCS(epsg);
        if (GIS)
            GIS->Add(kit.get());
    }
    // The viewer was given the raw pointer. Moving the unique_ptr does not move the layer itself,
    // so that pointer stays valid for as long as this object keeps the kit layer.
    SetTatukLayer(std::move(kit));

    TKClass_CrossSectionRefs* refs = CrossSectionRefs();
    for (qsizetype i = 0; i < refs->Count(); ++i) {
        TKClass_CrossSectionRef* ref = refs->Ref(i);
        if (!ref)
            continue;
        const qint32 id = qint32(ref->ADCID());
        std::unique_ptr<TADCObject> document;
        QString fileName;
        try {
            // Thrown inside the try so that a map without a database takes the same route as an
            // unknown document: two kinds of entry on ErrorStack, then the next reference.
            if (!database)
                throw EKolvexError::CreateResFmt(kMsgDocumentNotFound, {id});
            document = database->DOCUMENTS_GetADCObjectByID(id);
            if (!document)
                throw EKolvexError::CreateResFmt(kMsgDocumentNotFound, {id});
        } catch (const std::exception& e) {
            // A missing document only skips its reference.
            ErrorStack.append(MsgLoadError());
            ErrorStack.append(errorLines(e));
            continue;
        }
        try {
            fileName = database->DOCUMENTS_ADCPrepareOLE(*document, true);
        } catch (const std::exception& e) {
            ErrorStack.append(MsgLoadError());
            ErrorStack.append(errorLines(e));
            continue;
        }
        // An empty name is not treated as a missing file; only a name that was given but does not
        // exist ends the build. Lines drawn for earlier references stay in the layer.
        if (!fileName.isEmpty() && !QFileInfo::exists(fileName)) {
            ErrorStack.append(MsgLoadError());
            ErrorStack.append(FormatMessagePattern(MessageText(kMsgFileMissing), {fileName}));
            LayerBuilt(nullptr);
            return;
        }
        const double date = TKClass_CrossSectionRef::DateTimeValue(document->GetLastDate(fileName));
        TKClass_EGIS_BufferedSectionPoints* buffer = ref->BufferedSectionPoints();
        // Dates count in days, so the tolerance is about 5.8e-9. A file changed one second later
        // differs by about 1.2e-5 and is read again. A stamp of 0 means that nothing was buffered
        // yet and always leads to a read.
        if (ref->CSTimeStamp() != 0 && qAbs(date - ref->CSTimeStamp()) < kSameDate) {
            for (qsizetype l = 0; l < buffer->Count(); ++l)
                if (const TKClass_SectionPoints* line = buffer->Line(l))
                    AddSectionLineShape(*line, id, document->ADC_NAME);
            continue;
        }
        // Emptied before the read because AddCopy appends; otherwise lines of the former state
        // would be drawn along with the new ones.
        buffer->FreeAll();
        try {
            // The document's own file data, not only the temporary copy.
            database->DOCUMENTS_ADCPrepare(*document, AdcPo_RaiseException | AdcPo_WithOutGraphicFirstCalc);
        } catch (const std::exception& e) {
            ErrorStack.append(MsgLoadError());
            ErrorStack.append(errorLines(e));
            LayerBuilt(nullptr);
            return;
        }
        ++GraphicsRead;
        const auto* prepared = dynamic_cast<const TADCPreparedObject*>(document->ADC_PRDATA.get());
        // Stays null if the document holds something other than a graphic; the section list is
        // then empty.
        const auto* graphic = prepared ? ObjectAs<TKClass_Graphic>(prepared->Object.get()) : nullptr;
        QList<const TKClass_Section*> sections;
        if (graphic) {
            if (const auto* master = ObjectAs<TKClass_Section>(graphic->GetMasterCross()))
                sections.append(master);
            if (const TK_Kolvex* further = graphic->GetSubSections())
                for (qsizetype s = 0; s < further->Count(); ++s)
                    if (const auto* section = ObjectAs<TKClass_Section>(further->At(s)))
                        sections.append(section);
        }
        for (const TKClass_Section* section : std::as_const(sections)) {
            if (const TKClass_SectionPoints* points = section->SectionPoints()) {
                // Buffered even if the line has too few points, so that a later build from the
                // buffer reports it again through AddSectionLineShape.
                buffer->AddCopy(*points);
                AddSectionLineShape(*points, id, document->ADC_NAME);
            }
        }
        // Written last, once the buffer is complete. If the prepare call fails, the old stamp
        // remains and still differs from the file's date, so the next build tries again.
        ref->SetCSTimeStamp(date);
    }
    // InitRuntimeFields clears this name; one that was set since then is kept.
    if (TKClass_EGIS_LayerElementar::ObjIDFldName.isEmpty())
        TKClass_EGIS_LayerElementar::ObjIDFldName = kIDField;
    LayerBuilt(nullptr);
}
