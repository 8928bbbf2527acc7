// STORED FORMAT: the variable picture element. A change needs a round-trip test.
#include "graphics/document/TK_DrawVarPicture.h"

#include "graphics/document/KolvexGraphicDocumentState.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/PJ_TC.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCMapDrawOptions.h"
#include "documents/TADCObject.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/World.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/K3_TC.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"

#include <QtCore/QCoreApplication>

#include <cmath>
#include <exception>

namespace TK_DrawVarPicture_impl {
namespace {

// Shows a picture worked out from a macro for the current object: a file, a layout, a document or
// a map. CreateElementPictures resolves the macro into the picture's data source and into the
// entries of GraphicADCs, which also serve the page count and the problem report. For a prepared
// map, RefreshEGISMapInfo copies the stored map layout into the map info; DrawToDevice repeats
// this before drawing and then lays frames and scale bar over the map. While the element is
// stored, the resolved picture data is held outside the data source and put back afterwards.
constexpr quint16 kMsgVariableImage = 1511;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgNoValuesWithoutObject = 2715;
constexpr quint16 kMsgObjectManagerQuery = 5884;
constexpr quint16 kMsgQueryHasNoResults = 1662;
constexpr quint16 kMsgNoDocumentOfName = 2956;
constexpr quint16 kMsgCannotShowDocumentType = 2861;
constexpr quint16 kMsgShowFromPopupMenu = 3254;
constexpr quint16 kMsgCheckDataSource = 3164;
constexpr qint32 kHelpElement = 1295;
constexpr qint32 kHelpPlacement = 1297;
constexpr qint32 kHelpPicture = 1298;
constexpr qint32 kHelpDataSource = 1293;
constexpr qint32 kHelpDrawOptions = 1301;
constexpr qint32 kImageTextParams = 34;
constexpr qint32 kImageQuery = 90;
// These classes are reached by number alone and handled here as plain TK_Kolvex objects. Their
// properties are read and written through the idents below, which therefore have to agree with the
// property numbers of those classes.
constexpr quint16 kEGISMapLayoutClassID = 884;
constexpr quint16 kEGISMapLayoutExtentClassID = 782;
constexpr quint16 kSitePlanFrameClassID = 308;
// The map layout's frames (2); a frame's grid (2) with its horizontal (1) and vertical (2)
// lines, and its grid labels (3): the older side (1) and top and bottom (2) flags and the
// labels at the top (7), bottom (9), left (11) and right (13).
constexpr quint8 kLayoutFrames = 2;
constexpr quint8 kFrameGrid = 2;
constexpr quint8 kFrameGridText = 3;
constexpr quint8 kGridHorizontal = 1;
constexpr quint8 kGridVertical = 2;
constexpr quint8 kGridTextFlags[] = {1, 2, 7, 9, 11, 13};
// The map layout's extent (1), legend (3) and scale bar (4) with its parameters (5).
constexpr quint8 kLayoutExtent = 1;
constexpr quint8 kLayoutLegend = 3;
constexpr quint8 kLayoutScaleBar = 4;
constexpr quint8 kScaleBarParams = 5;
constexpr quint8 kBarHeight = 4;
// The extent's user-centre flag and its centred extent.
constexpr quint8 kExtentUserCenter = 9;
constexpr quint8 kExtentCenterXMin = 10;
constexpr quint8 kExtentCenterYMin = 11;
constexpr quint8 kExtentCenterXMax = 12;
constexpr quint8 kExtentCenterYMax = 13;
// Unlike idents 10 to 13, these two hold macro text; EGIS_CheckUserCenterCoordinates translates it
// into the coordinate the centred extent is moved to.
constexpr quint8 kExtentCenterXMacro = 14;
constexpr quint8 kExtentCenterYMacro = 15;
// The scale-bar parameters: the view (1: dividers 1, alignment 3), the text (2: font 1) and the
// two bar fills (3, 4).
constexpr quint8 kParamsScaleBar = 1;
constexpr quint8 kParamsScaleBarText = 2;
constexpr quint8 kParamsFirstBar = 3;
constexpr quint8 kParamsSecondBar = 4;
constexpr quint8 kViewDividers = 1;
constexpr quint8 kViewAlignment = 3;
constexpr quint8 kTextFont = 1;
// The screen area grows by this for the legend and the scale bar of a map.
constexpr qint32 kMapRefreshMargin = 1000;

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for callers.
const QString& SourceQueryName()
{
    static const QString name = QString::fromLatin1(TKClass_GraphicGroup::SourceQueryDataSourceName);
    return name;
}

} // namespace
} // namespace TK_DrawVarPicture_impl

// ---------------------------------------------------------------------------------------------
// Schema and presentation

void TKClass_DrawVarPicture::InitProperties()
{
    // The inherited properties come first; the map layout is then added as a further child, made
    // by class id. The methods below still test the child for null before they use it.
    TKClass_DrawPicture::InitProperties();
    InitKolvexClassByID(TK_DrawVarPicture_impl::kEGISMapLayoutClassID, ObjEGISMapLayout, 0);
}

void TKClass_DrawVarPicture::InitRuntimeFields()
{
    TKClass_DrawPicture::InitRuntimeFields();
    OriginalPictureType = 0;
    OriginalPictureData.reset();
    // No picture is resolved yet at this point; the values are neutral defaults until
    // CreateElementPictures or a store fills the run-time state.
    ActPictName.clear();
    ActPictSource = gvps_file;
}

void TKClass_DrawVarPicture::FreeRuntimeFields()
{
    // Picture data still held back from a store belongs to this element, not to the data source,
    // so it is released here before the inherited fields go.
    OriginalPictureData.reset();
    TKClass_DrawPicture::FreeRuntimeFields();
}

void TKClass_DrawVarPicture::InitHelpClassID()
{
    using namespace TK_DrawVarPicture_impl;
    SetPictureHelpClassIDs(kHelpElement, kHelpPlacement, kHelpPicture, kHelpDataSource, kHelpDrawOptions);
}

void TKClass_DrawVarPicture::AfterInitProperties()
{
    // The inherited step runs first so that the Ident set below is the one that remains on the
    // placement.
    TKClass_DrawPicture::AfterInitProperties();
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_EVarPict);
}

QString TKClass_DrawVarPicture::UserClassName() const
{
    return GetResMessage(TK_DrawVarPicture_impl::kMsgVariableImage);
}

QString TKClass_DrawVarPicture::GetObjName()
{
    return GetResMessage(TK_DrawVarPicture_impl::kMsgVariableImage);
}

// ---------------------------------------------------------------------------------------------
// Storing

void TKClass_DrawVarPicture::BeforeTKStore()
{
    TKClass_DrawPicture::BeforeTKStore();
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    // Data already held back means a store is in progress; a second pass would replace the saved
    // data with the null now in the source and lose the picture.
    if (!source || OriginalPictureData)
        return;
    OriginalPictureType = source->PictureType();
    // Ownership moves to OriginalPictureData first, then the source's property is set to null, so
    // that only one of the two holds the data.
    OriginalPictureData.reset(source->PictureData());
    source->SetStreamProperty(TKClass_PictureDataSource::PropPictureData, nullptr);
}

// Puts back the type and data that BeforeTKStore saved. The type is written even when there was no
// data to hold back, so a call without a preceding BeforeTKStore would overwrite the source's type
// with an older or initial value.
void TKClass_DrawVarPicture::AfterTKStore()
{
    TKClass_Picture* picture = GetPicture();
    if (TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr) {
        source->SetPictureType(TGraphPictureType(OriginalPictureType));
        // The release hands ownership back to the data source and leaves OriginalPictureData
        // empty, which lets the next BeforeTKStore save again.
        if (OriginalPictureData)
            source->SetStreamProperty(TKClass_PictureDataSource::PropPictureData, OriginalPictureData.release());
    }
    TKClass_DrawPicture::AfterTKStore();
}

// ---------------------------------------------------------------------------------------------
// Pick lists and parameter trees

QString TKClass_DrawVarPicture::TabList_GetInfoHint(qint32) const
{
    return GetResMessage(TK_DrawVarPicture_impl::kMsgNoValuesWithoutObject);
}

// The list depends on the class that owns the edited property: a picture data source gets the
// automatic entry, the object manager query, the queries of the frame and the draw classes of the
// loaded object; a KLQL setting gets layout names; the rest is left to the base class.
void TKClass_DrawVarPicture::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    using namespace TK_DrawVarPicture_impl;
    if (ObjectAs<TKClass_PictureDataSource>(PropKolvex)) {
        TabList_AddListItem(List, u'(' + GetResMessage(kMsgAutomatic) + u')', kImageTextParams);
        TabList_AddListItem(List, GetResMessage(kMsgObjectManagerQuery) + QStringLiteral(" [") + SourceQueryName() + u']',
                            kImageQuery);
        INFO_AddFrameQueryDataSources(List);
        // Without a loaded object the list simply ends after the query entries.
        const TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
        if (const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr)
            object->TABLES_AddKolvexDrawClasses(List);
        return;
    }
    if (ObjectAs<TKClass_KLQLSetting>(PropKolvex)) {
        PORTAL_AddLayoutQVCNames(PropKolvex, List);
        return;
    }
    TKClass_DrawPicture::TabList_AddListItems(PropKolvex, PropID, List);
}

// Fills the tree from which macro parameters are picked. A null Tree only asks for the hint text
// and still answers true. Three sources are possible: link parameters for other properties, the
// columns of the chosen query, or the parameters of the object type.
bool TKClass_DrawVarPicture::BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                                                QString& InfoHint)
{
    using namespace TK_DrawVarPicture_impl;
    InfoHint = GetResMessage(kMsgNoValuesWithoutObject);
    if (!Tree)
        return true;
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    const QString dataSource = source ? source->MacroDataSource() : QString();
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    // The map extent counts like the data source because its centre coordinates are macros too,
    // translated with the data of the loaded object.
    const bool forSource = ObjectAs<TKClass_PictureDataSource>(PropKolvex) ||
                           (PropKolvex && PropKolvex->StreamClassID() == kEGISMapLayoutExtentClassID);
    if (!forSource) {
        PORTAL_BuildLinkParameters(loaded, dataSource, *Tree, PropID, PropKolvex);
        return true;
    }
    const TKClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr;
    // The object type's parameters are used only when no query is chosen and an object type is
    // known. Getting past this test also proves that loaded is not null, since definitions come
    // from it, and the call below relies on that.
    if (!dataSource.isEmpty() || !definitions) {
        AddDataSourceQueryParams(dataSource, *Tree);
        return true;
    }
    definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(),
                                 loaded->ObjectDescriptor());
    return true;
}

// The inherited rectangle grows by 1000 (100 mm) on each side, because legend and scale bar can
// lie outside the element and would otherwise leave traces when it is redrawn. A rectangle from
// 500 to 1500 becomes -500 to 2500. The result is also kept in ScreenRefreshRectangle, so the
// stored and the returned rectangle agree.
TKRect TKClass_DrawVarPicture::CalculateScreenRefreshRectangle()
{
    using namespace TK_DrawVarPicture_impl;
    TKRect rect = TKClass_DrawPicture::CalculateScreenRefreshRectangle();
    rect.Left -= kMapRefreshMargin;
    rect.Top -= kMapRefreshMargin;
    rect.Right += kMapRefreshMargin;
    rect.Bottom += kMapRefreshMargin;
    ScreenRefreshRectangle = rect;
    return rect;
}

// ---------------------------------------------------------------------------------------------
// The pictures of the current object

void TKClass_DrawVarPicture::ClearElementPictures()
{
    TKClass_Picture* picture = GetPicture();
    if (TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr)
        source->ClearPicture();
    if (GraphicADCs)
        GraphicADCs->Clear();
}

// Appends an entry that carries only a name. Equal names are kept as separate entries, and
// GraphicADCs must exist.
void TKClass_DrawVarPicture::AddListEntry(const QString& Name)
{
    auto entry = std::make_unique<TADCObject>();
    entry->ADC_NAME = Name;
    GraphicADCs->ADCList.push_back(std::move(entry));
}

// Prepares the documents of the owner selected by the source's link setting. The owner is the
// frame's object; when there is none or its id is empty, the project takes its place. False means
// there is no data source or the documents could not be prepared, and callers then stop.
bool TKClass_DrawVarPicture::PrepareOwnerDocuments(const TKClass_LoadedKolvexObject* FrameObject)
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source)
        return false;
    QString owner = FrameObject ? FrameObject->ObjectINVID() : QString();
    if (owner.isEmpty())
        if (const TKClass_DatabaseProject* project = INFO_GetProject())
            owner = project->ProjectID();
    return DOCUMENTS_PrepareADCObjects(source->ADCLinkByte(), owner, *GraphicADCs);
}

// Resolves the macro for the current object. Without a query data source it is translated once and
// gives one name; with one it is translated for each record of the query result. The inherited
// method runs last, once type and list are set. Each early return leaves the element as far as it
// was filled, starting from the cleared state. GraphicADCs must exist.
void TKClass_DrawVarPicture::CreateElementPictures()
{
    using namespace TK_DrawVarPicture_impl;
    ClearElementPictures();
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source)
        return;
    const TGraphVarPictureSource kind = source->VarPictureSource();
    const QString dataSource = source->MacroDataSource();
    // Class data needs no macro: a chosen data source is enough to set the type, and neither list
    // nor inherited step is involved.
    if (kind == gvps_classdata) {
        if (!dataSource.isEmpty())
            source->SetPictureType(gpt_classdata);
        return;
    }
    const QString macro = source->PictureSourceMacro();
    if (macro.isEmpty())
        return;
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    TPJO_Database* database = INFO_GetDatabase();
    // A language set at the source wins; 0 means the language of the loaded object. Without an
    // object the source's value is taken as it is, and loaded is not touched.
    const quint16 language = source->MacroTRC() != 0 || !object ? source->MacroTRC() : loaded->LanguageID();
    TADCGraphicADCs& documents = *GraphicADCs;

    if (dataSource.isEmpty()) {
        // Without an object there is nothing to translate, so the macro text itself serves as the
        // name. A fixed file or document name therefore works outside an object.
        const QString name = object ? object->TRANSLATE_GeneralData(macro, {}, language) : macro;
        switch (kind) {
        case gvps_file:
            CheckLoadGraphDisplayFile(name);
            break;
        case gvps_layoutlist:
            source->SetDataSourceName(name);
            source->SetPictureType(gpt_Layoutlist);
            break;
        case gvps_adc:
            // Set before the documents are prepared: DOCUMENTS_ADCDataChanged rebuilds only
            // elements of this type, so a failed preparation can be repeated when the documents
            // change.
            source->SetPictureType(gpt_adc);
            if (!PrepareOwnerDocuments(loaded))
                return;
            // Stored before the lookup, so that a lookup which finds nothing and leaves the text
            // alone is reported by GetProblemInfo under the name searched for.
            documents.ActProblem = GetResMessageFmt(kMsgNoDocumentOfName, {name});
            source->ClearADCObject();
            DOCUMENTS_PrepareADCList(name, documents);
            break;
        default:
            break;
        }
        TKClass_DrawPicture::CreateElementPictures();
        return;
    }

    // One entry per row of the query data source.
    if (!database || (kind == gvps_adc && !PrepareOwnerDocuments(loaded)))
        return;
    // The nearest enclosing object frame tells the query which object it runs for. Outside such a
    // frame the type stays 0 and the id empty.
    qint32 objectType = 0;
    QString objectID;
    for (TK_Kolvex* parent = ParentKolvex; parent; parent = parent->ParentKolvex) {
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(parent)) {
            frame->SFrameGetFrameInfo(objectType, objectID);
            break;
        }
    }
    TKClass_KQSingleQuery* query = GetSourceQueryFromGroup(dataSource);
    TKClass_GraphicGroup* group = INFO_GetGraphicGroup();
    TKClass_Table* result = nullptr;
    if (query && group) {
        // A failing query must not stop the calculation of the whole graphic: the error is
        // recorded, and the null result then takes the same way as a query without records.
        try {
            result = group->GetGroupSourceQueryResult(*query, *database, objectType, objectID);
        } catch (const std::exception& error) {
            AddGraphException(error);
            result = nullptr;
        }
    }
    // Set ahead of the test so that the early return below leaves this message for GetProblemInfo.
    documents.ActProblem = GetResMessage(kMsgQueryHasNoResults);
    if (!result || result->GetRecordCount() == 0)
        return;
    const TKClass_TableStructure* structure = result->GetTableStructure();
    // Each record gives one name, in the order of the result. For files and layouts each name
    // becomes an entry of its own: a result with three records adds three entries, even if the
    // names are equal.
    for (qsizetype row = 0; row < result->GetRecordCount(); ++row) {
        const QString name =
            object ? object->TRANSLATE_RecordData(macro, result->GetRecord(row), structure, {}, language) : macro;
        switch (kind) {
        case gvps_file:
            AddListEntry(name);
            break;
        case gvps_layoutlist:
            source->SetPictureType(gpt_Layoutlist);
            AddListEntry(name);
            break;
        case gvps_adc:
            source->SetPictureType(gpt_adc);
            source->ClearADCObject();
            DOCUMENTS_PrepareADCList(name, documents);
            break;
        default:
            break;
        }
    }
    // Documents known only by their id are read together in one database call after the loop, with
    // the document list as destination. An id text that is not a number is passed as 0.
    if (documents.ForeignADCIDs.Count() > 0) {
        QList<qint32> ids;
        for (qsizetype i = 0; i < documents.ForeignADCIDs.Count(); ++i)
            ids.append(documents.ForeignADCIDs[i].toInt());
        database->DOCUMENTS_ReadADCObjectsByIDList(ids, documents.ADCList);
    }
    TKClass_DrawPicture::CreateElementPictures();
}

// Plays the current document in the given player or, if the player declines it, shows it in the
// document viewer. True in both cases; false only when there is no current document or no
// database.
bool TKClass_DrawVarPicture::Play(IKolvexMediaPlayer& Player, const QPoint&)
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    TADCObject* document = source ? source->CurrentADCObject : nullptr;
    TPJO_Database* database = INFO_GetDatabase();
    if (!document || !database)
        return false;
    // The player deletes a temporary copy it played; any other stays until the program ends,
    // for the viewer that may open it later.
    const QString fileName = database->DOCUMENTS_ADCPrepareOLE(*document, true);
    if (Player.PlayDocument(fileName, document->StoredInDB(), GetGraphMsgWin())) {
        // Pending events are handled before playback starts. Their handlers can change the
        // element, so document is not used after this point.
        QCoreApplication::processEvents();
        Player.CallPlay();
        return true;
    }
    ShowADCDocument(document, fileName);
    QCoreApplication::processEvents();
    return true;
}

// One page per entry of the document list; 0 while no list exists.
qint32 TKClass_DrawVarPicture::GetPageC()
{
    return GraphicADCs ? qint32(GraphicADCs->ADCList.size()) : 0;
}

void TKClass_DrawVarPicture::GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo)
{
    // The inherited information is filled first; the parameter is then set only for a document
    // source whose current document has an icon.
    TKClass_DrawPicture::GetRightInfo(Page, Point, RightInfo);
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    const TADCObject* document = source ? source->CurrentADCObject : nullptr;
    if (source && source->VarPictureSource() == gvps_adc && document && !document->IsNULL() &&
        !document->ADC_ICON.isEmpty())
        RightInfo.RightIParam = 1;
}

// Problems of the frame's objects are collected first. A problem text of this element's own list
// then replaces problem and solution; it counts only with a database present.
void TKClass_DrawVarPicture::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    using namespace TK_DrawVarPicture_impl;
    GetProblemInfoFrameObjects(ProblemInfo);
    if (!INFO_GetDatabase() || !GraphicADCs || GraphicADCs->ActProblem.isEmpty())
        return;
    ProblemInfo.TheProblem = 1;
    ProblemInfo.TheProblemStr = GraphicADCs->ActProblem;
    // The advice follows the message id: 2861 (type cannot be shown) points to the popup menu with
    // 3254, any other id to the data source with 3164.
    ProblemInfo.TheLoesung =
        GraphicADCs->ActProblemMsgID == kMsgCannotShowDocumentType ? kMsgShowFromPopupMenu : kMsgCheckDataSource;
}

// Rebuilds the pictures after a change of documents. Only an element of the document type is
// concerned, and only if the change happened in its own database, compared by pointer. True tells
// the caller that the element was rebuilt.
bool TKClass_DrawVarPicture::DOCUMENTS_ADCDataChanged(TPJO_Database* Database)
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source || source->PictureType() != gpt_adc || !Database || Database != INFO_GetDatabase())
        return false;
    CreateElementPictures();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Maps

bool TKClass_DrawVarPicture::EGIS_AssignMap(TK_Kolvex* MapDocument, qint32 LinkType)
{
    TKClass_Picture* picture = GetPicture();
    TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    if (!source || source->PictureType() != gpt_adc || source->VarPictureSource() != gvps_adc ||
        source->PictureSourceMacro().compare(QStringLiteral("Map"), Qt::CaseInsensitive) != 0)
        return false;
    switch (LinkType) {
    case 4:
        source->SetPictureADCLink(gpadcl_project);
        break;
    case 5:
        source->SetPictureADCLink(gpadcl_location);
        break;
    case 6:
        source->SetPictureADCLink(gpadcl_invid);
        break;
    // Link types other than 4, 5 and 6 are looked up in the whole database.
    default:
        source->SetPictureADCLink(gpadcl_database);
        break;
    }
    source->SetPictureSourceMacro(MapDocument ? MapDocument->UserClassName() : QString());
    return true;
}

// Replaces the prepared map of the current document by a fresh one, filled from Map when it is
// given. False, with nothing changed, unless the current document is a map with the given id.
bool TKClass_DrawVarPicture::EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool)
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    TADCObject* document = source ? source->CurrentADCObject : nullptr;
    if (!document || !document->IsEGISMap() || document->ADC_ID != MapDocumentID)
        return false;
    document->UnPrepareData();
    try {
        // The map is a class of the map library, made by its id: 3208 while it is not registered.
        TKOwned<TK_Kolvex> map = CreateClassByID(kADCMapDocumentClassID);
        if (Map)
            map->AssignClass(Map);
        // The new map is prepared completely while it is still owned locally; the document
        // receives it only in the last step of the block.
        document->EGISMapInfoNeeeded();
        TADCMapPrepareOptions options(document);
        map->PrepareDrawKolvexClass(&options);
        document->ADC_PRDATA = std::make_unique<TADCPreparedObject>(std::move(map));
    } catch (...) {
        // A failure leaves the document unprepared instead of half prepared; EGIS_GetMapInfo then
        // gives null, and the caller still receives the exception.
        document->UnPrepareData();
        throw;
    }
    // A user centre is fitted again to the element's proportions around the extent shown.
    RefreshEGISMapInfo();
    TK_Kolvex* layout = GetObjectAs<TK_Kolvex>(ObjEGISMapLayout);
    TK_Kolvex* extent = layout ? layout->GetObjectAs<TK_Kolvex>(TK_DrawVarPicture_impl::kLayoutExtent) : nullptr;
    const TADC_EGISMapInfo* info = EGIS_GetMapInfo();
    const TKClass_GraphicBasic* basic = Basic();
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The centred extent is written only if the user centre is switched on and the fitting
    // succeeds. The values reach the map info with the next RefreshEGISMapInfo, which DrawToDevice
    // runs at its start.
    if (extent && info && basic && extent->GetPropertyValueOrZero(TK_DrawVarPicture_impl::kExtentUserCenter).toBool() &&
        FitExtentToAspectRatio(info->DisplayExtentXMin(), info->DisplayExtentXMax(), info->DisplayExtentYMin(),
                               info->DisplayExtentYMax(), basic->XWide(), basic->YWide(), x1, x2, y1, y2)) {
        extent->SetPVReal(TK_DrawVarPicture_impl::kExtentCenterXMin, x1);
        extent->SetPVReal(TK_DrawVarPicture_impl::kExtentCenterYMin, y1);
        extent->SetPVReal(TK_DrawVarPicture_impl::kExtentCenterXMax, x2);
        extent->SetPVReal(TK_DrawVarPicture_impl::kExtentCenterYMax, y2);
    }
    return true;
}

// Null unless the current document is a prepared map. The map methods use this as their test for
// whether there is a map to work on.
TADC_EGISMapInfo* TKClass_DrawVarPicture::EGIS_GetMapInfo()
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    TADCObject* document = source ? source->CurrentADCObject : nullptr;
    return document && document->IsPreparedEGISMap() ? document->EGISMapInfoNeeeded() : nullptr;
}

// Resizes the element so that its map gets the scale NewScale, and returns the scale actually
// reached. Without a prepared map or a placement nothing changes and the result is 1.0.
double TKClass_DrawVarPicture::ScaleEGISMap(double NewScale)
{
    TADC_EGISMapInfo* info = EGIS_GetMapInfo();
    TKClass_GraphicBasic* basic = Basic();
    if (!info || !basic)
        return 1.0;
    qint32 width = basic->XWide();
    qint32 height = basic->YWide();
    // Width and height go in as the present size and come back as the new one. The extent and
    // world coordinates are derived from the placement, so they are recalculated after both are
    // set.
    info->CalculateScaleSize(NewScale, width, height);
    basic->SetXWide(width);
    basic->SetYWide(height);
    SetExtention();
    CalcWorldCoord();
    // The map info is brought to the new width before its scale is read for the result.
    info->MapWidth = width;
    PARENTGROUP_Explose(300);
    return info->MapScale();
}

bool TKClass_DrawVarPicture::EGIS_ContainsMap(qint32 DocumentID)
{
    const TKClass_Picture* picture = GetPicture();
    const TKClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    const TADCObject* document = source ? source->CurrentADCObject : nullptr;
    return document && document->IsPreparedEGISMap() && document->ADC_ID == DocumentID;
}

// Carries the stored map layout over into the map info: extent, position on the page, legend and
// scale bar. The order matters, since legend and scale bar use the map rectangle calculated before
// them. Nothing happens without a prepared map or a layout.
void TKClass_DrawVarPicture::RefreshEGISMapInfo()
{
    using namespace TK_DrawVarPicture_impl;
    TADC_EGISMapInfo* info = EGIS_GetMapInfo();
    const TK_Kolvex* layout = GetObjectAs<TK_Kolvex>(ObjEGISMapLayout);
    if (!info || !layout)
        return;
    // A missing part gives an invalid value, which converts to false or 0; a layout without legend
    // or scale bar thus switches it off.
    const auto value = [](const TK_Kolvex* Object, quint8 Ident) {
        return Object ? Object->GetPropertyValueOrZero(Ident) : QVariant();
    };
    const TK_Kolvex* extent = layout->GetObjectAs<TK_Kolvex>(kLayoutExtent);
    // The plain numbers are idents of the extent; 9 to 13 are the same properties as
    // kExtentUserCenter to kExtentCenterYMax and have to change together with them.
    info->SetMapUserExtent(value(extent, 5).toBool(), value(extent, 1).toDouble(), value(extent, 2).toDouble(),
                           value(extent, 3).toDouble(), value(extent, 4).toDouble(), value(extent, 9).toBool(),
                           value(extent, 10).toDouble(), value(extent, 11).toDouble(), value(extent, 12).toDouble(),
                           value(extent, 13).toDouble(), value(extent, 6).toBool(), value(extent, 7).toDouble());
    // The map: the extent shown fitted and centred into the element's rectangle.
    const double width = info->DisplayExtentXMax() - info->DisplayExtentXMin();
    const double height = info->DisplayExtentYMax() - info->DisplayExtentYMin();
    // An empty extent cannot be fitted into a rectangle. The map rectangle then keeps its previous
    // values, and legend and scale bar are placed by those.
    if (width > 0 && height > 0) {
        const TWO_System world(0, 0, width, height, ExtR.Left, ExtR.Bottom, ExtR.Right, ExtR.Top, true, FitType::Center);
        const TKRect port = world.ViewPortRectangle();
        // Bottom and top are passed in exchanged order, since map coordinates grow upwards and
        // page coordinates downwards. Minimum and absolute value make the result independent of
        // the order in which the edges come back.
        info->MapXPos = qMin(port.Left, port.Right);
        info->MapYPos = qMin(port.Top, port.Bottom);
        info->MapWidth = qAbs(port.Right - port.Left);
        info->MapHeight = qAbs(port.Bottom - port.Top);
    }
    const TK_Kolvex* legend = layout->GetObjectAs<TK_Kolvex>(kLayoutLegend);
    info->DrawLegend = value(legend, 1).toBool();
    // The legend is stored as an offset from the corner of the map and moves with it: a map at 300
    // and an offset of 50 give 350.
    info->LegendXPos = info->MapXPos + value(legend, 2).toInt();
    info->LegendYPos = info->MapYPos + value(legend, 3).toInt();
    // The scale bar stands on the page, wherever the element stands.
    const TK_Kolvex* bar = layout->GetObjectAs<TK_Kolvex>(kLayoutScaleBar);
    info->DrawScalebar = value(bar, 1).toBool();
    info->ScalebarX1Pos = value(bar, 2).toInt();
    info->ScalebarY1Pos = value(bar, 3).toInt();
    // The stored width is a percentage of the map width: 25 with a map 1200 wide gives 300.
    info->ScalebarWidth = qRound(value(bar, 6).toDouble() / 100.0 * info->MapWidth);
    const TK_Kolvex* params = bar ? bar->GetObjectAs<TK_Kolvex>(kScaleBarParams) : nullptr;
    // The map info holds a copy of its own, renewed on each refresh, so it does not depend on the
    // lifetime of the layout. Without parameters it is empty, and DrawEGISFeatures leaves the
    // scale bar out.
    info->ScaleBarParams = params ? params->CreateCopy() : TKOwned<TK_Kolvex>();
}

void TKClass_DrawVarPicture::CalcDraw(TKolvexDC& CalcDC)
{
    TKClass_DrawPicture::CalcDraw(CalcDC);
    RefreshEGISMapInfo();
    // The check runs after the refresh and writes to the layout only; the moved extent enters the
    // map info with the refresh at the start of DrawToDevice.
    EGIS_CheckUserCenterCoordinates();
}

// Moves the centred extent to the coordinates that the centre macros give for the loaded object.
// It needs the user centre switched on and an object, else the stored extent stays.
void TKClass_DrawVarPicture::EGIS_CheckUserCenterCoordinates()
{
    using namespace TK_DrawVarPicture_impl;
    TK_Kolvex* layout = GetObjectAs<TK_Kolvex>(ObjEGISMapLayout);
    TK_Kolvex* extent = layout ? layout->GetObjectAs<TK_Kolvex>(kLayoutExtent) : nullptr;
    if (!extent || !extent->GetPropertyValueOrZero(kExtentUserCenter).toBool())
        return;
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return;
    // The centred extent is moved so that its middle gets the coordinate.
    const auto centre = [&](quint8 Macro, quint8 MinIdent, quint8 MaxIdent) {
        const QString macro = extent->GetPropertyValueOrZero(Macro).toString();
        if (macro.isEmpty())
            return;
        QString text = object->TRANSLATE_GeneralData(macro, {}, loaded->LanguageID()).trimmed();
        // A decimal comma is accepted: "1234,5" is read as 1234.5. A text with a thousands point,
        // such as "1.234,5", becomes "1.234.5", is no number and leaves the axis unchanged.
        text.replace(u',', u'.');
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (text.isEmpty() || !ok || !std::isfinite(value))
            return;
        const double low = extent->GetPropertyValueOrZero(MinIdent).toDouble();
        const double high = extent->GetPropertyValueOrZero(MaxIdent).toDouble();
        // Both ends move by the same amount, so the size and with it the scale stay: 100 to 300
        // with the value 250 has the middle 200, a shift of 50 and becomes 150 to 350. Repeating
        // the call with the same value shifts by 0.
        const double shift = value - (low + high) / 2;
        extent->SetPVReal(MinIdent, low + shift);
        extent->SetPVReal(MaxIdent, high + shift);
    };
    // The axes are independent; an empty or unreadable macro leaves only its own axis as it is.
    centre(kExtentCenterXMacro, kExtentCenterXMin, kExtentCenterXMax);
    centre(kExtentCenterYMacro, kExtentCenterYMin, kExtentCenterYMax);
}

// Adds a plain frame around the map to the layout, with grid lines and grid labels switched off.
// Each call adds a further frame.
void TKClass_DrawVarPicture::EGIS_AddSingleFrame()
{
    using namespace TK_DrawVarPicture_impl;
    // The map layout and its frames are classes of the site-plan library, made here by id: 3208
    // while they are not registered.
    if (!GetKolvexClass(kEGISMapLayoutClassID))
        GetKolvexClassGUID(QStringLiteral("TKClass_EGIS_MapLayout"));
    const TK_KolvexClass frameClass = GetKolvexClass(kSitePlanFrameClassID);
    if (!frameClass)
        GetKolvexClassGUID(QStringLiteral("TKClass_SitePlanFrame"));
    TK_Kolvex* layout = GetObjectAs<TK_Kolvex>(ObjEGISMapLayout);
    TK_Kolvex* frames = layout ? layout->GetObjectAs<TK_Kolvex>(kLayoutFrames) : nullptr;
    TK_Kolvex* frame = frames ? frames->AddClassToCollection(frameClass) : nullptr;
    if (!frame)
        return;
    if (TK_Kolvex* grid = frame->GetObjectAs<TK_Kolvex>(kFrameGrid)) {
        grid->SetPVBoolean(kGridHorizontal, false);
        grid->SetPVBoolean(kGridVertical, false);
    }
    if (TK_Kolvex* texts = frame->GetObjectAs<TK_Kolvex>(kFrameGridText))
        for (const quint8 flag : kGridTextFlags)
            texts->SetPVBoolean(flag, false);
}

void TKClass_DrawVarPicture::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                          const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    TKGraphicDocumentState& state = GraphicDocumentState();
    // The element may have been moved or resized since the last calculation, so the map rectangle
    // is worked out again from ExtR before anything is drawn.
    RefreshEGISMapInfo();
    TADC_EGISMapInfo* info = EGIS_GetMapInfo();
    // During a pan a map is not drawn; its rectangle is only noted for later. Pictures without a
    // prepared map are drawn as usual.
    if (state.PanInProgress() && info) {
        state.AddPanDeferredRect(ExtR);
        return;
    }
    if (info) {
        // These output values have to be set before the inherited drawing, because they depend on
        // this call's destination and World and would otherwise be those of an earlier output.
        info->UseScreenBuffer = DrawOptions.OutDest == KLDT_Screen;
        info->LegendOutX = World.ConWX(info->LegendXPos);
        info->LegendOutY = World.ConWY(info->LegendYPos);
        info->LegendOutWide = World.ConWS(10000);
    }
    TKClass_DrawPicture::DrawToDevice(DC, ExportGroup, DrawOptions, World);
    // Drawn after the picture so that frames and scale bar lie on top of the map.
    DrawEGISFeatures(DC, ExportGroup, DrawOptions, World);
}

// Builds frames and scale bar as temporary elements from the layout and the map info and draws
// them at once; they never become part of the document.
void TKClass_DrawVarPicture::DrawEGISFeatures(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                              const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    using namespace TK_DrawVarPicture_impl;
    TADC_EGISMapInfo* info = EGIS_GetMapInfo();
    const TK_Kolvex* layout = GetObjectAs<TK_Kolvex>(ObjEGISMapLayout);
    const TKClass_GraphicBasic* basic = Basic();
    // LastDrawOK comes from the drawing just done: if the map could not be drawn, no frame or
    // scale bar is put over the gap.
    if (!info || !layout || !basic || !LastDrawOK)
        return;
    const TKOwned<TKClass_GraphicObjects> elements = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    // The link to the graphic lets the temporary elements find their surroundings, although the
    // graphic does not contain them. The elements are freed when the method ends.
    elements->ParentKolvex = GetParentGraphic();
    const quint8 layer = basic->Layer();
    const double xMin = info->DisplayExtentXMin();
    const double xMax = info->DisplayExtentXMax();
    if (const TK_Kolvex* frames = layout->GetObjectAs<TK_Kolvex>(kLayoutFrames)) {
        for (qsizetype i = 0; i < frames->Count(); ++i) {
            TKL_SitePlanFrameSettings settings;
            // An entry that yields no frame settings is passed over, and the remaining frames are
            // still drawn.
            if (GetSitePlanFrameSettings(ObjectAs<TK_Kolvex>(frames->At(i)), settings))
                elements->AddSitePlanFrame(settings, layer, xMin, xMax, info->DisplayExtentYMin(),
                                           info->DisplayExtentYMax(), info->MapScale(), 1, false, info->MapXPos,
                                           info->MapYPos, info->MapWidth, info->MapHeight, settings.FrameOffsetX,
                                           settings.FrameOffsetY);
        }
    }
    const TK_Kolvex* bar = layout->GetObjectAs<TK_Kolvex>(kLayoutScaleBar);
    const TK_Kolvex* params = info->ScaleBarParams.get();
    if (info->DrawScalebar && bar && params) {
        const TK_Kolvex* view = params->GetObjectAs<TK_Kolvex>(kParamsScaleBar);
        const TK_Kolvex* text = params->GetObjectAs<TK_Kolvex>(kParamsScaleBarText);
        // Without view parameters the bar gets 4 dividers and alignment 0; without text parameters
        // the font is passed as null.
        elements->EGIS_AddHorizontalScaleBar(
            layer, xMin, xMax, info->MapWidth, info->ScalebarWidth,
            view ? view->GetPropertyValueOrZero(kViewDividers).toInt() : 4, info->ScalebarX1Pos, info->ScalebarY1Pos,
            bar->GetPropertyValueOrZero(kBarHeight).toInt(),
            view ? view->GetPropertyValueOrZero(kViewAlignment).toInt() : 0,
            params->GetObjectAs<TKClass_SignOutLine>(kParamsFirstBar),
            params->GetObjectAs<TKClass_SignOutLine>(kParamsSecondBar),
            text ? text->GetObjectAs<TKClass_Font>(kTextFont) : nullptr, info->MapUnits);
    }
    // Leaving here avoids opening an export block with nothing in it.
    if (elements->Count() == 0)
        return;
    // Only an export needs a block of its own; for plain device output the group stays null.
    TKClass_GrfExpGroup* exportGroup = ExportGroup ? CheckExportBlock(ExportGroup, QString()) : nullptr;
    elements->DrawAdHocElements(DC, exportGroup, DrawOptions, World);
}
