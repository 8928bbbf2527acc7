// The conversion of graphic documents and layouts of the previous major version (file versions
// 0.15 and lower) into the current document: description, layers, page, and the element tree.
#include "graphics/document/TK_Graphic_Convert.h"

#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_GraphicDocuments.h"
#include "core/legacy/KL3_LocObj.h"
#include "core/legacy/KL3_LocTypes.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_DrawSymbol.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Record.h"

#include <QtCore/QHash>

#include <map>

namespace TK_Graphic_Convert_impl {
namespace {

// "Elements of the previous version that cannot be converted yet were left out: %s."
constexpr quint16 kMsgKindsNotConverted = 10781;
// The note after converting time-series charts.
constexpr quint16 kMsgTimeSeriesConverted = 3438;

// Classes the conversion table names that no library of this build may have registered yet.
constexpr quint16 kDrawLogClassID = 178;
constexpr quint16 kDrawWellClassID = 264;
constexpr quint16 kDrawDepthScaleClassID = 228;
constexpr quint16 kDrawGWaterClassID = 279;
constexpr quint16 kDrawSamplesClassID = 262;
constexpr quint16 kDrawDataSequenceClassID = 138;
constexpr quint16 kDrawSymbolLogClassID = 199;
constexpr quint16 kDrawKDChartClassID = 241;
constexpr quint16 kDrawReportClassID = 250;

struct TKindEntry {
    quint16 ClassID;
    const char* Name;
};

const std::map<TKL_OType, TKindEntry>& KindTable()
{
    static const std::map<TKL_OType, TKindEntry> table = {
        {KLOT_ERectangle, {DrawRectangleClassID, "Rectangle"}},
        {KLOT_EEllipse, {DrawEllipseClassID, "Ellipse"}},
        {KLOT_ECircle, {DrawCircleClassID, "Circle"}},
        {KLOT_EText, {DrawTextClassID, "Text"}},
        {KLOT_ELine, {DrawLineClassID, "Line"}},
        {KLOT_EPolyLine, {DrawPolyLineClassID, "Polyline"}},
        {KLOT_EPicture, {DrawPictureClassID, "Picture"}},
        {KLOT_EDinCol, {kDrawLogClassID, "Borehole log"}},
        {KLOT_EAusbau, {kDrawWellClassID, "Well"}},
        {KLOT_EMSkala, {kDrawDepthScaleClassID, "Depth scale"}},
        {KLOT_EGrundW, {kDrawGWaterClassID, "Ground water"}},
        {KLOT_EProben, {kDrawSamplesClassID, "Samples"}},
        {KLOT_ESCText, {DrawVarTextClassID, "Text with macros"}},
        {KLOT_ESondi, {kDrawDataSequenceClassID, "Data sequence"}},
        {KLOT_ESymbol, {DrawSymbolClassID, "Symbol"}},
        {KLOT_ESonder, {kDrawSymbolLogClassID, "Symbol log"}},
        {KLOT_EVarPict, {DrawVarPictureClassID, "Variable picture"}},
        {KLOT_EKGL, {kDrawKDChartClassID, "Time-series chart"}},
        {KLOT_ELTable, {kDrawReportClassID, "Report"}},
    };
    return table;
}

QHash<int, TKOldElementConversion>& Conversions()
{
    static QHash<int, TKOldElementConversion> conversions;
    return conversions;
}

// The outline of an old fill record: not extended, style, colour and width of its pen.
void ConvertFillAndOutline(TKClass_GraphicElementar& element, const TKLBT_BaseFillParam& fill)
{
    TKClass_SignOutLine* signOutLine = element.SignOutLine();
    if (!signOutLine)
        return;
    if (TKClass_GraphicSign* sign = signOutLine->Sign())
        sign->CONV3TO5(fill);
    if (TKClass_Line* outline = signOutLine->OutLine()) {
        TKLBT_BaseLineParam pen;
        pen.PenInd = fill.PenInd;
        pen.PenColor = fill.PenColor;
        pen.PenWidth = fill.PenWidth;
        outline->CONV3TO5(pen);
    }
}

void ConvertText(TKClass_GraphicElementar& element, const TKLBT_TextParam& text)
{
    if (auto* drawText = ObjectAs<TKClass_DrawText>(&element))
        if (TKClass_TextOut* out = drawText->TextO())
            out->CONV3TO5(text);
}

// The attribute values of an old line or polyline: a row of field index and text (of a table,
// its first row) or a record of the database layer; then the attribute type of the converted
// element, so that saving keeps the values (a closed polyline has another type than an open one).
void ConvertAttributes(TKClass_GraphicElementar& element, TSObject* old)
{
    TKClass_GraphicElementAttributes* attributes = element.Attributes();
    if (!attributes)
        return;
    if (TKClass_Record* record = old ? attributes->AttributeRecord() : nullptr) {
        const TSVO_Liste* row = ObjectAs<TSVO_Liste>(old);
        if (!row)
            if (const auto* table = ObjectAs<TSVO_ListData>(old))
                row = table->RowCount() > 0 ? table->Row(0) : nullptr;
        if (row || ObjectAs<TSVO_ListData>(old)) {
            record->Clear();
            for (qsizetype i = 0; row && i < row->EntryCount(); ++i) {
                const TSVO_ListEntry* entry = row->Entry(i);
                if (entry && entry->Idx >= 0)
                    record->SetValue(entry->Idx, entry->HDat);
            }
        } else {
            record->ConvertFromObject(old);
        }
    }
    attributes->AttributeType = element.ATTRIBUTES_GetType();
}

// The conversions of this library's own element classes.
void InstallSimpleConversions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    auto& c = Conversions();
    c.insert(KLOT_ERectangle, [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        if (auto* old = ObjectAs<TKLO_ERectangle>(const_cast<TKLO_EBasis*>(&o)))
            ConvertFillAndOutline(e, old->DrawParam);
    });
    c.insert(KLOT_EEllipse, [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        if (auto* old = ObjectAs<TKLO_EEllipse>(const_cast<TKLO_EBasis*>(&o)))
            ConvertFillAndOutline(e, old->DrawParam);
    });
    c.insert(KLOT_ECircle, [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        auto* old = ObjectAs<TKLO_ECircle>(const_cast<TKLO_EBasis*>(&o));
        if (!old)
            return;
        if (TKClass_GraphicBasic* basic = e.Basic()) {
            basic->SetXWide(old->Radius);
            basic->SetRXWide(old->RRadius);
            basic->SetMinXWide(old->MinRadius);
        }
        ConvertFillAndOutline(e, old->DrawParam);
    });
    const auto text = [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        if (auto* old = ObjectAs<TKLO_EText>(const_cast<TKLO_EBasis*>(&o)))
            ConvertText(e, old->TextParam);
    };
    c.insert(KLOT_EText, text);
    c.insert(KLOT_ELine, [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        auto* old = ObjectAs<TKLO_ELine>(const_cast<TKLO_EBasis*>(&o));
        if (!old)
            return;
        if (TKClass_Line* outline = e.OutLine())
            outline->CONV3TO5(old->DrawParam);
        ConvertAttributes(e, old->AttrDS.get());
    });
    c.insert(KLOT_EPolyLine, [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        auto* old = ObjectAs<TKLO_EPolyline>(const_cast<TKLO_EBasis*>(&o));
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(&e);
        if (!old || !polyline)
            return;
        if (TKClass_PolyPoints* points = polyline->PolyPoints())
            for (qsizetype i = 0; i < old->PointCount(); ++i) {
                const TKLO_EPolyPoint* point = old->Point(i);
                points->AddPoint(point->X, point->Y, point->RX, point->RY, false);
            }
        ConvertFillAndOutline(e, old->DrawParam);
        ConvertAttributes(e, old->AttrDS.get());
    });
    c.insert(KLOT_ESymbol, [](TKClass_GraphicElementar& e, const TKLO_EBasis& o) {
        auto* old = ObjectAs<TKLO_ESymbol>(const_cast<TKLO_EBasis*>(&o));
        if (!old)
            return;
        if (TKClass_GraphicSymbol* symbol = e.Symbol())
            symbol->CONV3TO5(old->DrawParam);
    });
}

// The placement every element takes over, and the sizes of the rectangle-like ones.
void ConvertPlacement(TKClass_GraphicElementar& element, const TKLO_EBasis& old)
{
    TKClass_GraphicBasic* basic = element.Basic();
    if (!basic)
        return;
    basic->SetSelected(old.Selecte);
    basic->SetLayer(old.Layer);
    basic->SetStyle(old.Style);
    basic->SetXPos(old.XPosAbs);
    basic->SetYPos(old.YPosAbs);
    basic->SetRXPos(old.RXPos);
    basic->SetRYPos(old.RYPos);
    auto* self = const_cast<TKLO_EBasis*>(&old);
    if (auto* rect = ObjectAs<TKLO_EBaseRectangle>(self)) {
        basic->SetXWide(rect->XWide);
        basic->SetYWide(rect->YWide);
        basic->SetMinXWide(rect->MinXWide);
        basic->SetMinYWide(rect->MinYWide);
        basic->SetRXWide(rect->RXWide);
        basic->SetRYWide(rect->RYWide);
    } else if (auto* ellipse = ObjectAs<TKLO_EBaseEllipse>(self)) {
        basic->SetXWide(ellipse->XWide);
        basic->SetYWide(ellipse->YWide);
        basic->SetMinXWide(ellipse->MinXWide);
        basic->SetMinYWide(ellipse->MinYWide);
        basic->SetRXWide(ellipse->RXWide);
        basic->SetRYWide(ellipse->RYWide);
    }
    // Columns are placed by their inner rectangle; wells start at the ground level in it.
    if (auto* column = ObjectAs<TKLO_PGElement>(self)) {
        basic->SetBasePX(column->InnRect.Left);
        basic->SetBasePY(column->InnRect.Top + (old.Ident == KLOT_EAusbau ? column->GOKBeg : 0));
    }
}

// What one conversion met: the kinds it had to leave out (in document order, each once) and
// the number of time-series charts converted.
struct TConversionReport {
    QList<TKL_OType> LeftOut;
    qint32 TimeSeriesCount = 0;
};

// Converts one old element into the collection, or reports its kind when the build cannot.
void ConvertElement(TKClass_GraphicObjects& into, const TKLO_EBasis& old, TConversionReport& report)
{
    const quint16 classId = OldElementNewClassID(old.Ident);
    if (classId == 0 || !OldElementConverts(old))
        return;  // the kinds the conversion does not know: dropped silently
    const TKOldElementConversion conversion = Conversions().value(old.Ident);
    const TK_KolvexClass cls = GetKolvexClass(classId);
    if (!cls || !conversion) {
        if (!report.LeftOut.contains(old.Ident))
            report.LeftOut.append(old.Ident);
        return;
    }
    auto* element = ObjectAs<TKClass_GraphicElementar>(into.AddClassToCollection(cls));
    if (!element)
        return;
    ConvertPlacement(*element, old);
    conversion(*element, old);
    // The style bits as loading corrects them from the converted settings.
    element->CheckStyle();
    if (old.Ident == KLOT_EKGL)
        ++report.TimeSeriesCount;
}

void ConvertChildren(TKClass_GraphicObjects& into, const TKLO_EGroup& group, TConversionReport& report)
{
    for (qsizetype i = 0; i < group.ElementCount(); ++i)
        if (const TKLO_EBasis* child = group.Element(i))
            ConvertElement(into, *child, report);
}

void ConvertFrameParams(TKClass_SObjectFrame& frame, const TKLO_Profil& old)
{
    const TKLPG_ProfilDP& params = old.PGParams;
    TKClass_SObjectFrameParams* frameParams = frame.FrameParams();
    if (!frameParams)
        return;
    frameParams->SetConnectionType(TKL_SFrameConType(OldFrameConnectionType(params.JoinTyp)));
    if (params.ThePrjID)
        if (TKClass_ProjectParams* project = frameParams->ProjectParams())
            project->AssignFromPrjID(*params.ThePrjID);
    frameParams->SetLocationID(params.ActLocID);
    frameParams->SetINVID(params.ActINVID);
    if (TKClass_ScaleParams* scale = frameParams->ScaleParams()) {
        scale->CONV3TO5(params.ScaleP);
        scale->SetScaleField(params.ScaleVon);
        scale->SetUserBreak(params.UserBreak);
        scale->SetUserBreakBy(params.UserBreakD);
    }
    if (params.JoinTyp == 1 && old.TheSV)
        if (TKClass_LoadedKolvexObjects* loaded = frame.LoadedSVs()) {
            auto object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            object->ConvertFromLOCObject(old.TheSV.get(), false);
            loaded->AddLoadedKolvexObject(std::move(object), false);
        }
}

void ConvertLayers(TKClass_GraphicLayers& layers, const TKL_Coll& old)
{
    TKClass_Layers* list = layers.Layers();
    // A document without layers keeps the new document's default layer, which a loaded
    // document would get again.
    if (!list || !old.GraphLayer || old.GraphLayer->Count() == 0)
        return;
    list->FreeAll();
    if (old.GraphLayer)
        for (qsizetype i = 0; i < old.GraphLayer->Count(); ++i) {
            const TKLO_Layer* oldLayer = old.GraphLayer->Item(i);
            auto* layer = ObjectAs<TKClass_Layer>(list->AddClassToCollection(ClassOf<TKClass_Layer>()));
            if (!layer)
                continue;
            layer->SetNumber(oldLayer->Number);
            layer->SetName(oldLayer->Name);
            layer->SetVisible(oldLayer->IsVisible());
        }
    // In the order a loaded list has, so that the converted document saves as it loads again.
    if (list->Count() > 1)
        list->SortUp(false);
    layers.SetActLayer(old.ActLayer);
    list->CreateVisTab();
}

void ConvertUnits(TKClass_ProjectionUnits* units, const TKLO_Units* old)
{
    if (!units || !old || old->Count() == 0)
        return;
    units->FreeAll();
    if (old)
        for (qsizetype i = 0; i < old->Count(); ++i)
            units->AddProjectionUnit(old->Item(i)->ProjectionUnitName, old->Item(i)->Faktor);
}

void ConvertPage(TKClass_GraphicPage& page, const TKL_Coll& old)
{
    if (!old.PrjSystem)
        return;
    const TKLO_PrjSystem& system = *old.PrjSystem;
    if (TKClass_ProjectionParams* projection = page.ProjectionParams()) {
        projection->SetPaperPosX(system.PrjParams.PapX);
        projection->SetPaperPosY(system.PrjParams.PapY);
        projection->SetWorldPosX(system.PrjParams.WldX);
        projection->SetWorldPosY(system.PrjParams.WldY);
        projection->SetScaleX(system.PrjParams.WldXS);
        projection->SetScaleY(system.PrjParams.WldYS);
        projection->SetXDirectionRight(system.PrjParams.ToRight);
        projection->SetYDirectionDown(system.PrjParams.ToDown);
        projection->SetUseProjection(system.PrjParams.IsOn);
    }
    if (TKClass_PageParams* paper = page.PageParams()) {
        paper->SetPageSizeX(system.PageParams.PageFX);
        paper->SetPageSizeY(system.PageParams.PageFY);
    }
    page.SetDefaultUnitFactor(system.DefFaktor);
    page.SetDefaultUnitName(system.DefUnit);
    ConvertUnits(page.PositionUnits(), system.PosUnits.get());
    ConvertUnits(page.SizeUnits(), system.SizeUnits.get());
}

} // namespace
} // namespace TK_Graphic_Convert_impl

quint16 OldElementNewClassID(TKL_OType kind)
{
    const auto& table = TK_Graphic_Convert_impl::KindTable();
    const auto found = table.find(kind);
    return found == table.end() ? 0 : found->second.ClassID;
}

void InstallOldElementConversion(TKL_OType kind, TKOldElementConversion conversion)
{
    using namespace TK_Graphic_Convert_impl;
    InstallSimpleConversions();
    if (conversion)
        Conversions().insert(kind, std::move(conversion));
    else
        Conversions().remove(kind);
}

bool HasOldElementConversion(TKL_OType kind)
{
    using namespace TK_Graphic_Convert_impl;
    InstallSimpleConversions();
    return Conversions().contains(kind);
}

quint8 OldFrameConnectionType(quint8 JoinTyp)
{
    return JoinTyp == 1 ? KLSCon_Data : (JoinTyp == 2 ? KLSCon_Link : KLSCon_Empty);
}

QString OldElementKindName(TKL_OType kind)
{
    const auto& table = TK_Graphic_Convert_impl::KindTable();
    const auto found = table.find(kind);
    return found == table.end() ? QString::number(int(kind)) : QString::fromLatin1(found->second.Name);
}

void TKClass_Graphic::ConvertFromObject(TKBaseObject* source)
{
    using namespace TK_Graphic_Convert_impl;
    InstallSimpleConversions();
    const auto* old = ObjectAs<TKL_Coll>(source);
    if (!old)
        return;
    SetLListID(quint16(old->LListID));
    SetDescription(old->LongName);
    if (TKClass_GraphicLayers* layers = GetGraphicLayers())
        ConvertLayers(*layers, *old);
    if (TKClass_GraphicPage* page = GetGraphicPage())
        ConvertPage(*page, *old);

    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    objects->FreeAll();
    TConversionReport report;
    for (qsizetype i = 0; i < old->Count(); ++i) {
        const TKLO_EBasis* item = old->Item(i);
        if (!item || !OldTopLevelItemConverts(*item))
            continue;
        auto* group = ObjectAs<TKLO_EGroup>(const_cast<TKLO_EBasis*>(item));
        if (!group)
            continue;
        switch (item->Ident) {
        case KLOT_EGroup:
        case KLOT_SObjectFrame: {
            const bool frame = item->Ident == KLOT_SObjectFrame;
            TK_Kolvex* added = objects->AddClassToCollection(frame ? ClassOf<TKClass_SObjectFrame>()
                                                                   : ClassOf<TKClass_GraphicGroup>());
            auto* newGroup = ObjectAs<TKClass_GraphicGroup>(added);
            if (!newGroup)
                break;
            ConvertPlacement(*newGroup, *item);
            newGroup->CheckStyle();
            if (frame)
                if (auto* oldFrame = ObjectAs<TKLO_Profil>(group))
                    ConvertFrameParams(*static_cast<TKClass_SObjectFrame*>(newGroup), *oldFrame);
            if (TKClass_GraphicObjects* children = newGroup->GroupObjects()) {
                ConvertChildren(*children, *group, report);
                children->SetSortIDsByOrder();
            }
            break;
        }
        default:  // the one-element wrappers dissolve into the top level
            ConvertChildren(*objects, *group, report);
            break;
        }
    }
    objects->SetSortIDsByOrder();
    for (TKClass_GraphicElementar* element : objects->AllElements())
        element->SetExtention();

    const IKolvexSectionSitePlanModel& sections = SectionSitePlanModel();
    if (old->SchnittParams)
        if (TK_Kolvex* section = GetMasterCross())
            sections.ConvertOldSection(section, *old->SchnittParams);
    if (old->PlanParams)
        if (TK_Kolvex* plan = GetMasterSitePlan())
            sections.ConvertOldSitePlan(plan, *old->PlanParams);
    if (old->AttributeDef)
        if (auto* definitions = ObjectAs<TLTO_LTP>(old->AttributeDef.get()))
            if (TKClass_GraphicAttributes* attributes = GetGraphicAttributes())
                attributes->CONV3TO5(*definitions);

    if (!report.LeftOut.isEmpty()) {
        QStringList names;
        for (const TKL_OType kind : report.LeftOut)
            names << OldElementKindName(kind);
        ExceptionStack << GetResMessageFmt(kMsgKindsNotConverted, {names.join(QStringLiteral(", "))});
    }
    if (report.TimeSeriesCount > 0)
        ExceptionStack << GetResMessage(kMsgTimeSeriesConverted);
}
