// The document's services besides editing: report exports and results, filling its frames from
// the object manager or a query result, joined objects, archive data, renaming, legends and
// map layouts.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/KolvexInteraction.h"
#include "core/messages/EKolvexError.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicPage.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "documents/TADCObjects.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "projects/TK_KolvexObject.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/primitives/TKolvexDC.h"

#include <QtCore/QRegularExpression>

#include <exception>

namespace TK_Graphic_Services_impl {
namespace {

constexpr quint16 kDrawReportClassID = 250;
constexpr quint16 kCodeRecalculated = 16;
constexpr quint16 kMsgAssignObject = 1600;
constexpr quint16 kMsgRecalculation = 1494;
// AGS 3 writes three header lines, AGS 4.0 four: a block of only those is not appended.
constexpr qsizetype kAGS3HeaderLines = 3;
constexpr qsizetype kAGS4HeaderLines = 4;
// A map layout's picture lies this far inside the page; its extent (1) centres on a point
// with property 9.
constexpr qint32 kMapLayoutMargin = 200;
constexpr quint8 kMapLayoutExtent = 1;
constexpr quint8 kMapLayoutExtentUserCenter = 9;

bool IsFrame(TKClass_GraphicElementar* element)
{
    return ObjectAs<TKClass_SObjectFrame>(element) || ObjectAs<TKClass_MObjectFrame>(element);
}

// The change flag of the document comes back on every path.
struct TKeepChangeFlag {
    TKClass_Graphic& Graphic;
    bool Was;
    explicit TKeepChangeFlag(TKClass_Graphic& graphic)
        : Graphic(graphic)
        , Was(graphic.IsBadGraph)
    {
    }
    ~TKeepChangeFlag() { Graphic.IsBadGraph = Was; }
    TKeepChangeFlag(const TKeepChangeFlag&) = delete;
    TKeepChangeFlag& operator=(const TKeepChangeFlag&) = delete;
};

// A number written with a decimal comma or point, optionally with an exponent.
bool IsNumericCell(const QString& cell)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?\\s*$"));
    return number.match(cell).hasMatch();
}

// One row as comma-separated text: decimal commas of numbers become points, a cell holding a
// comma or a quote is quoted with the quote doubled.
QString ResultLine(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (QString cell : cells) {
        if (IsNumericCell(cell)) {
            cell.replace(u',', u'.');
        } else if (cell.contains(u',') || cell.contains(u'"')) {
            cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            cell = u'"' + cell + u'"';
        }
        out.append(cell);
    }
    return out.join(u',');
}

} // namespace
} // namespace TK_Graphic_Services_impl

// ---------------------------------------------------------------------------------------------
// Report exports and results

void TKClass_Graphic::ExportAGS(TStringList& Lines, bool AGS4)
{
    using namespace TK_Graphic_Services_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    TStringList block;
    qint32 columns = 0;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* group = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        const TKClass_GraphicObjects* children = group ? group->GroupObjects() : nullptr;
        for (qsizetype c = 0; children && c < children->Count(); ++c) {
            if (IKolvexReportElement* report = KolvexReportElementOf(children->Element(c)))
                report->IntExportToAGS(block, columns, AGS4);
        }
    }
    if (block.Count() <= (AGS4 ? kAGS4HeaderLines : kAGS3HeaderLines))
        return;
    if (Lines.Count() > 0)
        Lines.Add(QString());
    Lines.AddStrings(block);
}

QString TKClass_Graphic::ExportExcel(qint32 TargetKind, TEXO_Excel* MasterWorkbook, bool Show, const QString& FileName,
                                     const QString& LineIndex)
{
    using namespace TK_Graphic_Services_impl;
    TEXO_Excel own;
    TEXO_Excel& workbook = MasterWorkbook ? *MasterWorkbook : own;
    qint32 line = LineIndex.trimmed().toInt();
    qint32 sheet = 0;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        if (!frame || !IsFrame(frame))
            continue;
        const TKClass_GraphicObjects* children = frame->GroupObjects();
        for (qsizetype c = 0; children && c < children->Count(); ++c) {
            IKolvexReportElement* report = KolvexReportElementOf(children->Element(c));
            if (!report)
                continue;
            if (TargetKind == 1) {
                qint32 start = 0;
                report->IntExportToExcel(workbook, ++sheet, start);
                line = start;
            } else if (TargetKind == 3) {
                // Each report follows the rows already on the sheet.
                qint32 start = workbook.RowCount(1);
                report->IntExportToExcel(workbook, 1, start);
                line = start;
            } else {
                report->IntExportToExcel(workbook, 1, line);
            }
        }
    }
    if (!MasterWorkbook) {
        workbook.SaveToFile(FileName);
        if (Show)
            TEXO_Excel::CheckShowExcelFile(FileName);
    }
    return QString::number(line);
}

TKClass_GraphicElementar* TKClass_Graphic::REPORT_CalculateResults(IKolvexGraphicDataNode* Node,
                                                                   const QString& DataSourceDescriptor,
                                                                   TStringList& Results, const TStringList& Macros)
{
    using namespace TK_Graphic_Services_impl;
    IKolvexReportElement* report = nullptr;
    TKClass_GraphicElementar* element = REPORT_PrepareResults(Node, DataSourceDescriptor, Macros, report);
    if (!report)
        return element;
    for (const QStringList& row : report->ReportContentRows())
        Results.Add(ResultLine(row));
    return element;
}

TKClass_GraphicElementar* TKClass_Graphic::REPORT_CalculateResults(IKolvexGraphicDataNode* Node,
                                                                   const QString& DataSourceDescriptor,
                                                                   QList<QStringList>& ResultTable,
                                                                   const TStringList& Macros)
{
    IKolvexReportElement* report = nullptr;
    TKClass_GraphicElementar* element = REPORT_PrepareResults(Node, DataSourceDescriptor, Macros, report);
    if (report)
        ResultTable = report->ReportContentRows();
    return element;
}

TKClass_GraphicElementar* TKClass_Graphic::REPORT_PrepareResults(IKolvexGraphicDataNode* Node,
                                                                 const QString& DataSourceDescriptor,
                                                                 const TStringList& Macros,
                                                                 IKolvexReportElement*& Report)
{
    using namespace TK_Graphic_Services_impl;
    Report = nullptr;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    const TK_KolvexClass reportClass = GetKolvexClass(kDrawReportClassID);
    if (!objects || !reportClass || !reportClass->InheritsFrom(&TKClass_GraphicElementar::StaticClass()))
        return nullptr;
    auto* frame = ObjectAs<TKClass_MObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    if (!frame)
        return nullptr;
    auto* element = ObjectAs<TKClass_GraphicElementar>(frame->GroupObjects()->AddClassToCollection(reportClass));
    Report = KolvexReportElementOf(element);
    if (!Report)
        return element;
    Report->SetReportDataSourceDescriptor(DataSourceDescriptor);
    Report->DATA_DefineCols(Macros);
    SetObjectToFirstFrame(Node);
    return element;
}

// ---------------------------------------------------------------------------------------------
// Frames and data

void TKClass_Graphic::SetObjectToFirstFrame(IKolvexGraphicDataNode* Node)
{
    using namespace TK_Graphic_Services_impl;
    const TKeepChangeFlag keep(*this);
    struct TFinish {
        TKClass_Graphic& Graphic;
        ~TFinish()
        {
            Graphic.K4_RefreshSelectedObjName();
            Graphic.K4_CoordChangedUnknown();
            Graphic.SetGRLPagesC();
        }
    } finish{*this};
    TKBusyCursorScope cursor;
    TKolvexReferenceDC context;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        if (frame && IsFrame(frame))
            frame->ClearData(&context.DC(), false);
    }
    if (!Node)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i))) {
            frame->DATA_DataFromKOM(context.DC(), Node, false);
            break;
        }
    }
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (auto* frame = ObjectAs<TKClass_MObjectFrame>(objects->Element(i))) {
            frame->DATA_DataFromKOM(context.DC(), Node, false);
            break;
        }
    }
}

void TKClass_Graphic::DATA_ClearObjects()
{
    using namespace TK_Graphic_Services_impl;
    const TKeepChangeFlag keep(*this);
    TKolvexReferenceDC context;
    if (TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            auto* frame = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
            if (frame && IsFrame(frame))
                frame->ClearData(&context.DC(), false);
        }
    }
    if (TADCObjectsCache* cache = ADCObjectsCache())
        cache->Clear();
    SectionSitePlanModel().SitePlansClearLayoutOverviewObjects(*this);
    SetGRLPagesC();
}

void TKClass_Graphic::SetQueryResultToLayout(TKClass_KQResult* QueryResult)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i))) {
            frame->DATA_DataFromKQResult(QueryResult);
            break;
        }
    }
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        if (auto* frame = ObjectAs<TKClass_MObjectFrame>(objects->Element(i))) {
            frame->DATA_DataFromKQResult(QueryResult);
            break;
        }
    }
}

void TKClass_Graphic::AssignKOMObjects(IKolvexGraphicDataNode* SourceNode, TKClass_KQResult* QueryResult,
                                       QString& ResultText, bool StartObjectOnly, qint32 StartIndex,
                                       TKClass_KQSingleQuery* Query)
{
    using namespace TK_Graphic_Services_impl;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    TKClass_GraphicPage* page = GetGraphicPage();
    if (!objects || !page)
        return;
    TKClass_KQResultObjects* hits = QueryResult ? QueryResult->GetObjects() : nullptr;
    const qint32 objectCount = hits ? qint32(hits->Count()) : 0;
    const qint32 frames = SingleFrameCount();
    TPageInformation& info = page->PageInformation;
    info.Tiled_SingleFrameCount = frames;
    info.Tiled_KOMObjectCount = objectCount;
    info.Tiled_ObjectStartIndex = StartIndex;
    if (frames > 0) {
        info.Tiled_MaxPageCount = (objectCount - 1) / frames + 1;
        info.Tiled_CurrentPage = StartIndex / frames + 1;
    }
    info.QVPrint_CheckedKOMObjects = 0;
    info.QVPrint_ValidKOMObjects = 0;
    info.QVPrint_FirstValidKOMObject = -1;

    struct TPages {
        TKClass_Graphic& Graphic;
        ~TPages() { Graphic.SetGRLPagesC(); }
    } pages{*this};
    TKActionScope action(kMsgRecalculation, 0, kdaOpt_AllowCancel);
    IKolvexInteraction& interaction = KolvexInteraction();

    if (HasMFrames()) {
        interaction.SetMax(objectCount);
        SetActiveGraphPage(1);
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            auto* frame = ObjectAs<TKClass_MObjectFrame>(objects->Element(i));
            if (!frame)
                continue;
            frame->DATA_DataFromKQResult(QueryResult, Query, SourceNode, false, false);
            frame->DATA_ExecuteMasterFrameQuery(SourceNode ? SourceNode->GraphicDataNodeDatabase() : nullptr, nullptr);
        }
        SectionSitePlanModel().SitePlansObjectsFromLayoutOverview(*this, QueryResult);
        ResultText = Description();
        return;
    }

    interaction.SetMax(frames);
    SetActiveGraphPage(1);
    const TKClass_GraphicExtConfig* ext = GetGraphicExtConfig();
    const TKClass_GraphicLayoutOverviewConfig* overview =
        ext && ext->LayoutOverviewConfiguration() ? ext->LayoutOverviewConfig() : nullptr;
    const bool filter = overview && !overview->ObjectCondition().trimmed().isEmpty();
    bool failureReported = false;
    const TKOverviewFailureReport report = [this](const EKolvexError& failure) {
        ExceptionStack << (failure.Errors().isEmpty() ? QStringList{failure.Message()} : failure.Errors());
    };
    TKClass_ProjectList* projects = QueryResult ? QueryResult->GetProjects() : nullptr;
    TKClass_Databases* databases = GetDatabases();

    // The project of a hit, opened; none when it is not among the result's or does not open.
    auto projectOf = [&](const TKClass_KQResultObject& hit) -> TKClass_DatabaseProject* {
        TKClass_ProjectParams* params = projects ? projects->FindProjectParams(hit.GetPRJID()) : nullptr;
        if (!params || !databases)
            return nullptr;
        try {
            return ObjectAs<TKClass_DatabaseProject>(databases->ProjectNeeded(*params));
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    auto holds = [&](TKClass_DatabaseProject& project, const TKClass_KQResultObject& hit) {
        if (!filter)
            return true;
        try {
            TKOwned<TKClass_LoadedKolvexObjects> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
            const TKClass_LoadedKolvexObject* entry = loaded->AddLKolvexObject(project, qint16(hit.GetLocationID()));
            const TKClass_KolvexObject* object = entry ? entry->LoadedObject() : nullptr;
            return !object || overview->ObjectConditionHolds(*object, report, failureReported);
        } catch (const std::exception&) {
            return true;
        }
    };
    qint32 index = qMax(0, StartIndex);
    // The next valid hit from index on; -1 when none.
    auto nextValid = [&]() -> qint32 {
        while (info.QVPrint_ValidKOMObjects < frames && index < objectCount) {
            const qint32 current = index++;
            const TKClass_KQResultObject* hit = hits->Object(current);
            ++info.QVPrint_CheckedKOMObjects;
            if (hit)
                interaction.SetActionTxt(hit->VisName());
            TKClass_DatabaseProject* project = hit ? projectOf(*hit) : nullptr;
            const bool valid = project && holds(*project, *hit);
            if (valid) {
                if (info.QVPrint_FirstValidKOMObject < 0)
                    info.QVPrint_FirstValidKOMObject = current;
                ++info.QVPrint_ValidKOMObjects;
                return current;
            }
            if (StartObjectOnly)
                break;
        }
        return -1;
    };
    auto link = [&](TKClass_SObjectFrame& frame, qint32 hitIndex) {
        const TKClass_KQResultObject* hit = hitIndex >= 0 ? hits->Object(hitIndex) : nullptr;
        TKClass_DatabaseProject* project = hit ? projectOf(*hit) : nullptr;
        if (!project) {
            frame.SetNewSV(KLSCon_Empty, nullptr, 0, nullptr, nullptr, QString(), false, false);
            return;
        }
        const QString ident = hit->ObjectType() == tmofot_mespoint ? hit->ObjectIdent() : QString();
        frame.SetNewSV(KLSCon_Link, project, hit->GetLocationID(), nullptr, Query, ident, false, false);
        ResultText += u'+' + hit->VisName();
    };
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
        if (!frame)
            continue;
        interaction.IncProgressPosition();
        frame->FlexPages.PageCount = 1;
        if (SourceNode && frame->CheckAssignKOMDB(SourceNode))
            continue;
        if (StartObjectOnly && info.QVPrint_CheckedKOMObjects > 0) {
            link(*frame, info.QVPrint_FirstValidKOMObject);
            continue;
        }
        link(*frame, nextValid());
    }
}

void TKClass_Graphic::DATA_JoinLocationFirstFrame(TKL_SFrameConType ConnectionType, TKClass_DatabaseProject* Project,
                                                  const QString& ObjectID, TKOwned<TKClass_KolvexObject> PreloadedObject)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
        if (!frame)
            continue;
        // Object identifier texts: project 1 to 6, location 7 to 10.
        const qint32 location = PreloadedObject ? qint32(PreloadedObject->GetObjectID()) : ObjectID.mid(6, 4).toInt();
        frame->SetNewSV(ConnectionType, Project, location, std::move(PreloadedObject), nullptr, ObjectID, false, true);
        return;
    }
}

TKClass_LoadedKolvexObject* TKClass_Graphic::DATA_GetLocationFirstFrame() const
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i)))
            return frame->GetFirstFrameObject();
    }
    return nullptr;
}

TKClass_GraphicElementar* TKClass_Graphic::FIND_SFrameElementByIdent(quint16 Kind, const QString& LayerName) const
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i)))
            return frame->FIND_ElementByIdent(Kind, LayerName);
    }
    return nullptr;
}

bool TKClass_Graphic::HasJoinedLoc(const QString& ProjectID, qint32 LocationID) const
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        const auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
        if (frame && frame->HasJoinedLoc(ProjectID, LocationID))
            return true;
    }
    return false;
}

void TKClass_Graphic::UpdateJoinedObjectFromKOM(IKolvexGraphicDataNode* Node)
{
    if (!Node || (Node->GraphicDataNodeKind() != kgdnk_Object && Node->GraphicDataNodeKind() != kgdnk_MesPoint))
        return;
    const TKClass_ProjectParams* params = Node->GraphicDataNodeProjectParams();
    if (!params)
        return;
    const QString projectID = params->PrjID();
    const qint32 location = Node->GraphicDataNodeLocationID();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
        if (frame && frame->HasJoinedLoc(projectID, location))
            frame->JoinedObjectFromKOM(Node);
    }
}

bool TKClass_Graphic::DisableMFrameObjektListWork() const
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (element && element->DisableMFrameObjektListWork())
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Archive data and renaming

bool TKClass_Graphic::ADCDataChanged(TPJO_Database* Database)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    bool changed = false;
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(objects->Element(i)))
            changed |= group->ADCDataChanged(Database);
    }
    if (changed) {
        CalcAllDraw();
        PostNotification(TK_Graphic_Services_impl::kCodeRecalculated, 0);
    }
    return changed;
}

void TKClass_Graphic::CheckExchangeDataBaseLinks(const QString& ADCDatabaseName, bool Force)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(objects->Element(i)))
            group->CheckExchangeDataBaseLinks(ADCDatabaseName, Force);
    }
    SectionSitePlanModel().CheckExchangeDataBaseLinks(*this, ADCDatabaseName, Force);
}

void TKClass_Graphic::ExchangeGraphicLinks(const TKClass_ProjectParams& Source, const TKClass_ProjectParams& Destination,
                                           qint32 OldLocationID, qint32 NewLocationID)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(objects->Element(i)))
            group->ExchangeGraphicLinks(Source, Destination, OldLocationID, NewLocationID);
    }
    SectionSitePlanModel().ExchangeGraphicLinks(*this, Source, Destination, OldLocationID, NewLocationID);
}

void TKClass_Graphic::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            element->DATA_HandleFrameQueryNames(OldName, NewName, List);
    }
    IsBadGraph = true;
}

void TKClass_Graphic::ATTRIBUTES_ChangeLTPDescriptor(const QString& Descriptor)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        if (TKClass_GraphicElementar* element = objects->Element(i))
            element->ATTRIBUTES_Clear();
    }
    if (TKClass_GraphicAttributes* attributes = GetGraphicAttributes())
        attributes->SetNewLTPDescriptor(Descriptor);
    IsBadGraph = true;
}

// ---------------------------------------------------------------------------------------------
// Data-sequence series

bool TKClass_Graphic::DataSeq_CalculateSeries(TKClass_DatabaseProject* Project, TKClass_KolvexObject* Object)
{
    using namespace TK_Graphic_Services_impl;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    TKClass_SObjectFrame* frame = nullptr;
    for (qsizetype i = 0; objects && !frame && i < objects->Count(); ++i)
        frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
    // Without a project the frame binds nothing (and would free the lent object).
    if (!frame || !Object || !Project)
        return false;
    // The frame's loaded objects are let go, not freed: the object stays the caller's.
    struct TLetGo {
        TKClass_SObjectFrame& Frame;
        ~TLetGo()
        {
            if (TKClass_LoadedKolvexObjects* loaded = Frame.LoadedSVs()) {
                for (qsizetype i = 0; i < loaded->Count(); ++i) {
                    if (TKClass_LoadedKolvexObject* entry = loaded->Entry(i))
                        (void)entry->ReleaseLoadedObject();
                }
                loaded->FreeAll();
            }
        }
    } letGo{*frame};
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.SetActionRes(kMsgAssignObject);
    frame->SetNewSV(KLSCon_Link, Project, Object->GetLocID(), TKOwned<TKClass_KolvexObject>(Object), nullptr,
                    QString(), false, false);
    QList<TKClass_GraphicElementar*> charts;
    const TKClass_GraphicObjects* children = frame->GroupObjects();
    for (qsizetype c = 0; children && c < children->Count(); ++c) {
        TKClass_GraphicElementar* child = children->Element(c);
        if (child && KolvexChartElementOf(child))
            charts.append(child);
    }
    interaction.SetMax(qint32(charts.size()) + 1);
    bool calculated = false;
    for (TKClass_GraphicElementar* chart : charts) {
        interaction.SetActionTxtInc(chart->UserClassName());
        calculated |= KolvexChartElementOf(chart)->CalculateDataSequence(Object);
    }
    return calculated;
}

// ---------------------------------------------------------------------------------------------
// Legends and maps

TKClass_GraphicElementar* TKClass_Graphic::LEGEND_FindLinkedTo(const QString& ElementName) const
{
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return nullptr;
    for (TKClass_GraphicElementar* element : objects->AllElements()) {
        const TKClass_GraphicBasic* basic = element->Basic();
        if (basic && basic->Ident() == KLOT_Legend && element->IsLinkedTo(ElementName))
            return element;
    }
    return nullptr;
}

bool TKClass_Graphic::EGIS_RefreshMap(TK_Kolvex* Map, qint32 MapDocumentID, bool UseInstance)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    return objects && objects->EGIS_RefreshMapADC(Map, MapDocumentID, UseInstance);
}

bool TKClass_Graphic::EGIS_AssignMap(IKolvexGraphicDataNode* MapOwner, TK_Kolvex* MapDocument, qint32 LinkType)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    return objects && objects->EGIS_AssignMapADC(MapDocument, LinkType, MapOwner);
}

TKClass_GraphicElementar* TKClass_Graphic::EGIS_PrepareFormatLayout(qint32 Width, qint32 Height, bool UserCenter,
                                                                    const QString& Name)
{
    using namespace TK_Graphic_Services_impl;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    TKClass_GraphicPage* page = GetGraphicPage();
    if (!objects)
        return nullptr;
    if (TKClass_PageParams* params = page ? page->PageParams() : nullptr) {
        params->SetPageSizeX(Width);
        params->SetPageSizeY(Height);
    }
    SetDescription(Name);
    auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    if (!frame || !frame->GroupObjects())
        return nullptr;
    // Both elements lie on the active layer, as drawn ones would.
    if (TKClass_GraphicBasic* basic = frame->Basic()) {
        basic->SetElementPosition(0, 0, Width, Height);
        basic->SetLayer(ActLayer());
    }
    auto* picture = ObjectAs<TKClass_DrawVarPicture>(
        frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawVarPicture>()));
    if (!picture)
        return nullptr;
    if (TKClass_GraphicBasic* basic = picture->Basic()) {
        basic->SetElementPosition(kMapLayoutMargin, kMapLayoutMargin, Width - 2 * kMapLayoutMargin,
                                  Height - 2 * kMapLayoutMargin);
        basic->SetLayer(ActLayer());
    }
    if (TKClass_Picture* pictureObject = picture->GetPicture()) {
        if (TKClass_PictureDataSource* source = pictureObject->PictureDataSource()) {
            source->SetPictureType(gpt_adc);
            source->SetVarPictureSource(gvps_adc);
            source->SetPictureSourceMacro(QStringLiteral("Map"));
        }
    }
    TK_Kolvex* layout = picture->GetObjectAs<TK_Kolvex>(TKClass_DrawVarPicture::ObjEGISMapLayout);
    if (TK_Kolvex* extent = layout ? layout->GetObjectAs<TK_Kolvex>(kMapLayoutExtent) : nullptr)
        extent->SetPVBoolean(kMapLayoutExtentUserCenter, UserCenter);
    picture->EGIS_AddSingleFrame();
    FullReCalculation(false);
    CalcAllDraw();
    return picture;
}
