// Section and site-plan documents: the page sized to the master section or site plan, finishing
// sections, site plans and scene names, layer surfaces drawn into a section, the print frame of
// automated runs and the section tool that joins layers picked in borehole logs.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TExtIniFile.h"
#include "core/collections/TK_Coll.h"
#include "core/util/GeometryUtils.h"
#include "core/util/KolvexColor.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QBrush>
#include <QtGui/QColor>

namespace TK_Graphic_Section_impl {
namespace {

constexpr quint16 kMsgDraw = 1518;
// The last entry of the format table holds any section the standard formats do not.
constexpr qint32 kLastFormatSide = 100000;
// Indexes below this value are looked up with GetPaperSizeByIndex; the index equal to it stands
// for the square of kLastFormatSide. FittingFormat and ApplySectionPageSize both rely on that
// split, so the two must change together.
constexpr qint32 kStandardFormats = 6;
constexpr qint32 kPrintFrameOutlineColor = 255;
constexpr quint16 kPrintFrameOutlineWidthHMM = 100;

// One name serves three uses: the layer requested for the frame, the rectangle itself and, with "
// Top" or " Bottom" appended, the lines that bound it vertically. Changing the text would keep
// COM_OpenGraphicFile from finding elements already stored under it.
const QString& PrintFrameName()
{
    static const QString name = QStringLiteral("system print frame");
    return name;
}

// The first entry of the format table that holds the size with strictly smaller sides, upright
// before turned within one entry: 0 to 5 the standard formats, 6 the last entry; -1 for none.
qint32 FittingFormat(qint32 Width, qint32 Height, bool& Turned)
{
    // The loop takes the first match, not the tightest one, so the result depends on the order of
    // the table.
    for (qint32 index = 0; index <= kStandardFormats; ++index) {
        qint32 w = kLastFormatSide;
        qint32 h = kLastFormatSide;
        if (index < kStandardFormats)
            GetPaperSizeByIndex(index, false, w, h);
        // Both comparisons are strict: a size equal to a side does not fit. At the last entry
        // 99999 by 99999 is accepted, while a width of 100000 is refused whatever the height.
        if (Width < w && Height < h) {
            Turned = false;
            return index;
        }
        // Reached only when the upright test has failed. The last entry is square, so it can never
        // be reported as turned.
        if (Width < h && Height < w) {
            Turned = true;
            return index;
        }
    }
    return -1;
}

bool ParseCoordinate(const QString& Text, double& Value)
{
    bool ok = false;
    Value = Text.trimmed().toDouble(&ok);
    return ok;
}

// x, y and z as the first three fields of the line, separated by ";" or tabs (then "," is a
// decimal separator), else by commas and blanks; false when they are not numbers.
bool ParsePoint3D(const QString& Line, TRealPoint3D& Point)
{
    static const QRegularExpression strong(QStringLiteral("[;\\t]"));
    static const QRegularExpression weak(QStringLiteral("[,\\s]+"));
    const QString text = Line.trimmed();
    // The strong split keeps empty fields, so "1;;3" has three fields and fails on the empty
    // second one. The weak split drops empty parts, so "1, 2, 3" gives three fields and not five.
    QStringList fields = text.contains(strong) ? text.split(strong) : text.split(weak, Qt::SkipEmptyParts);
    if (fields.size() < 3)
        return false;
    // The comma may be replaced only after a strong split. "1,5;2;3" becomes 1.5, 2, 3, whereas
    // "1,5 2 3" is split at the comma too and yields 1, 5, 2, with the fourth field ignored.
    if (text.contains(strong)) {
        for (QString& field : fields)
            field.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // Evaluation stops at the first field that is not a number, so Point may be partly filled when
    // the result is false.
    return ParseCoordinate(fields[0], Point.x) && ParseCoordinate(fields[1], Point.y)
           && ParseCoordinate(fields[2], Point.z);
}

// Accepts a comma or a point as decimal separator: "12,5" gives 12.5. A missing key and unreadable
// text both give 0, so the caller cannot tell them from a real zero. Thousands separators are not
// supported: "1,234.5" turns into "1.234.5" and reads as 0.
double ReadReal(TExtMemIniFile& Ini, const QString& Section, const QString& Key)
{
    double value = 0;
    QString text = Ini.ReadString(Section, Key, QString()).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return ParseCoordinate(text, value) ? value : 0.0;
}

// The first element of the name and class among all elements (groups' children included).
template <class T>
T* FindNamed(TKClass_Graphic& Graphic, const QString& Name)
{
    // Several elements may share a name. Those of another class are passed over, so a line that
    // carries the frame's name does not hide the rectangle. The pointer returned refers to an
    // element of the document; the caller does not receive ownership.
    TObjPointerColl found;
    Graphic.FindElementsByName(Name, found);
    for (qsizetype i = 0; i < found.Count(); ++i) {
        if (T* element = ObjectAs<T>(static_cast<TK_Kolvex*>(found.At(i))))
            return element;
    }
    return nullptr;
}

} // namespace
} // namespace TK_Graphic_Section_impl

// ---- Page sizing ----

bool TKClass_Graphic::ApplySectionPageSize(qint32 Width, qint32 Height)
{
    using namespace TK_Graphic_Section_impl;
    // Returns true only when the page really changed and SetNewPage was called. False covers a
    // missing page, a size no entry holds, a size equal to the present one and a refusal by
    // CanSetNewPage.
    TKClass_GraphicPage* page = GetGraphicPage();
    TKClass_PageParams* params = page ? page->PageParams() : nullptr;
    if (!params)
        return false;
    bool turned = false;
    const qint32 format = FittingFormat(Width, Height, turned);
    if (format < 0)
        return false;
    // The old size is kept in locals as well as in the parameters, because it is needed below both
    // for the comparison and for going back.
    const qint32 previousX = params->PageSizeX();
    const qint32 previousY = params->PageSizeY();
    params->SetPrevPageSizeX(previousX);
    params->SetPrevPageSizeY(previousY);
    // The exact size is written first. It remains in force for the last entry of the table; for a
    // standard format SetDefaultPageSizes follows with the index and orientation found.
    params->SetPageSizeX(Width);
    params->SetPageSizeY(Height);
    if (format < kStandardFormats)
        params->SetDefaultPageSizes(format, turned);
    // Compared after the format has been applied, not against Width and Height: a section that
    // grows but still ends in the same format causes no new page.
    if (params->PageSizeX() == previousX && params->PageSizeY() == previousY)
        return false;
    // The question is asked with the new size already in the parameters, so the order matters. On
    // refusal the size is put back and SetNewPage is not called.
    if (CanSetNewPage()) {
        SetNewPage();
        return true;
    }
    params->SetPageSizeX(previousX);
    params->SetPageSizeY(previousY);
    return false;
}

// The page follows the master section only if the model says that this section configures the
// page; sub-sections have no influence on the size. The result is that of ApplySectionPageSize.
bool TKClass_Graphic::PrepareSectionPage()
{
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    const TK_Kolvex* section = GetMasterCross();
    if (!section || !model.SectionKonfigurePage(section))
        return false;
    qint32 width = 0;
    qint32 height = 0;
    model.SectionDrawnSize(section, width, height);
    return ApplySectionPageSize(width, height);
}

bool TKClass_Graphic::PrepareSitePlanPage()
{
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    const TK_Kolvex* plan = GetMasterSitePlan();
    if (!plan || !model.SitePlanKonfigurePage(plan))
        return false;
    qint32 width = 0;
    qint32 height = 0;
    qint32 x = 0;
    qint32 y = 0;
    model.SitePlanDrawnSize(plan, width, height);
    model.SitePlanPosition(plan, x, y);
    // The page starts at the origin and must reach the far edges of the plan, so the offset counts
    // as well: a plan at x 500 with a width of 2000 needs 2500. A section, by contrast, is sized
    // by its drawn size alone.
    return ApplySectionPageSize(x + width, y + height);
}

// ---- Sub-sections, finishing ----

bool TKClass_Graphic::HasUseFullSubSections() const
{
    // Only the sub-sections are examined; the master section does not count. A single one with
    // placed objects is enough, and a missing or empty list gives false.
    const TK_Kolvex* list = GetSubSections();
    if (!list)
        return false;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        if (SectionSitePlanModel().SectionHasPlacedObjects(list->CollectionItemClass(i)))
            return true;
    }
    return false;
}

bool TKClass_Graphic::HasUseFullSubSiteplans() const
{
    // The counterpart of HasUseFullSubSections for site plans, with the master site plan likewise
    // left out.
    const TK_Kolvex* list = GetSubSiteplans();
    if (!list)
        return false;
    for (qsizetype i = 0; i < list->Count(); ++i) {
        if (SectionSitePlanModel().SitePlanHasObjects(list->CollectionItemClass(i)))
            return true;
    }
    return false;
}

bool TKClass_Graphic::MustShowFinishSectionDialog() const
{
    // Asks the master section first, then the sub-sections, and stops at the first that needs
    // finishing. FinishSections applies the same condition, so a false here means that it would
    // find nothing to do.
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    if (const TK_Kolvex* master = GetMasterCross(); master && model.SectionMustShowFinishDialog(master))
        return true;
    if (const TK_Kolvex* list = GetSubSections()) {
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TK_Kolvex* section = list->CollectionItemClass(i);
            if (section && model.SectionMustShowFinishDialog(section))
                return true;
        }
    }
    return false;
}

bool TKClass_Graphic::FinishSections()
{
    // Sections that need no finishing are skipped, so with nothing pending the result is true. The
    // first section that fails ends the run: later ones are not attempted, and those finished
    // before it are not rolled back here.
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    if (TK_Kolvex* master = GetMasterCross(); master && model.SectionMustShowFinishDialog(master)) {
        if (!model.FinishSection(master))
            return false;
    }
    if (const TK_Kolvex* list = GetSubSections()) {
        for (qsizetype i = 0; i < list->Count(); ++i) {
            TK_Kolvex* section = list->CollectionItemClass(i);
            if (section && model.SectionMustShowFinishDialog(section) && !model.FinishSection(section))
                return false;
        }
    }
    return true;
}

bool TKClass_Graphic::SectionRunning() const
{
    // True as soon as work has started on the master section or on one of the sub-sections.
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    if (const TK_Kolvex* master = GetMasterCross(); master && model.SectionWorkStarted(master))
        return true;
    if (const TK_Kolvex* list = GetSubSections()) {
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TK_Kolvex* section = list->CollectionItemClass(i);
            if (section && model.SectionWorkStarted(section))
                return true;
        }
    }
    return false;
}

// ---- Scene names and site plans ----

void TKClass_Graphic::CheckElementInSectionSceneName(quint8 ElementLayer, qint32 SceneID, QString& SceneName) const
{
    // SceneName is both input and output. It keeps the caller's value when the layer is not a
    // section layer or no section knows the scene, so callers can pass a default.
    const TKClass_GraphicLayers* layers = GetGraphicLayers();
    const TKClass_Layers* list = layers ? layers->Layers() : nullptr;
    if (!list || !list->IsSectionLayer(ElementLayer))
        return;
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    // The lookups write into a local string, so an unsuccessful one cannot disturb the caller's
    // text.
    QString name;
    // The master section has precedence: if it and a sub-section both know the scene, the master's
    // name is used.
    if (const TK_Kolvex* master = GetMasterCross();
        master && model.FindSectionSceneName(master, ElementLayer, SceneID, name)) {
        SceneName = name;
        return;
    }
    if (const TK_Kolvex* subSections = GetSubSections()) {
        for (qsizetype i = 0; i < subSections->Count(); ++i) {
            const TK_Kolvex* section = subSections->CollectionItemClass(i);
            if (section && model.FindSectionSceneName(section, ElementLayer, SceneID, name)) {
                SceneName = name;
                return;
            }
        }
    }
}

TK_Kolvex* TKClass_Graphic::FindSitePlan(const QString& Name) const
{
    return SectionSitePlanModel().FindSitePlan(*this, Name);
}

void TKClass_Graphic::AddSitePlanNames(TStringList& Names) const
{
    SectionSitePlanModel().AddSitePlanNames(*this, Names);
}

// ---- Section surfaces ----

qint32 TKClass_Graphic::LoadLayers(const QString& LayerData, const TK_Kolvex* LayerInfos)
{
    using namespace TK_Graphic_Section_impl;
    // Each section of LayerData whose name starts with LAYER_ can become one polyline, computed by
    // the model from the points of the master section. The result is the number of polylines
    // added; it is 0 without a master section or when that section has no points.
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    const TK_Kolvex* section = GetMasterCross();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    const TKClass_GraphicPage* page = GetGraphicPage();
    if (!section || !objects || !model.SectionHasPoints(section))
        return 0;
    TExtMemIniFile ini;
    ini.SetStringsFromString(LayerData);
    TStringList sections;
    ini.ReadSections(sections);
    qint32 added = 0;
    for (qsizetype s = 0; s < sections.Count(); ++s) {
        const QString name = sections[s];
        // The prefix is compared without regard to case, so "layer_1" is accepted as well.
        if (!name.toUpper().startsWith(QLatin1String("LAYER_")))
            continue;
        TStringList lines;
        ini.ReadSectionValues(name, lines);
        // A section with a single line is skipped before any element is created.
        if (lines.Count() <= 1)
            continue;
        QList<TRealPoint3D> points;
        for (qsizetype l = 0; l < lines.Count(); ++l) {
            TRealPoint3D point;
            // Lines that do not hold three numbers, such as headings, are dropped without
            // rejecting the rest of the layer.
            if (ParsePoint3D(lines[l], point))
                points.append(point);
        }
        // The polyline is created inside the collection before its points are known, so every
        // later failure has to take it out again.
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(objects->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
        if (!polyline)
            continue;
        TKClass_PolyPoints* polyPoints = polyline->PolyPoints();
        // Success of LoadTin is not enough: a surface that yields no points would leave an empty
        // element in the document, so it is freed and not counted.
        if (!polyPoints
            || !model.LoadTin(section, page ? page->ProjectionParams() : nullptr, points, *polyPoints)
            || polyPoints->Count() == 0) {
            objects->FreeItem(polyline);
            continue;
        }
        TKClass_GraphicBasic* basic = polyline->Basic();
        basic->SetLayer(ActLayer());
        // The flag is added to the existing style, which leaves the other style bits alone.
        basic->SetStyle(basic->Style() | TKClass_GraphicBasic::gsb_Fixed);
        if (LayerInfos) {
            QString elementName;
            TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
            // The index is the position among all sections of the text, not only the LAYER_ ones.
            // With the sections INFO and LAYER_A, the entry requested for LAYER_A is 1. Name and
            // fill are applied only if the model finds an entry; otherwise the polyline keeps its
            // defaults.
            if (model.SectionLayerInfo(LayerInfos, s, elementName, *fill)) {
                basic->SetElementName(elementName);
                if (TKClass_SignOutLine* own = polyline->SignOutLine())
                    own->AssignClass(fill.get());
            }
        }
        // The extent is set after the points and the outline are in place, as it belongs to the
        // finished element.
        polyline->SetExtention();
        ++added;
    }
    // Done once after the loop, when the freed polylines are gone and the order is final.
    objects->SetSortIDsByOrder();
    return added;
}

// ---- Section tool ----

bool TKClass_Graphic::FindSectionToolLayer(const QPoint& PagePos, bool Shift)
{
    // Emptied before anything else, even if there are no objects, so that no area from an earlier
    // action is left in it.
    K4_UpdRectNew = TKRect();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return false;
    bool picked = false;
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        auto* group = ObjectAs<TKClass_GraphicGroup>(objects->Element(i));
        TKClass_GraphicObjects* children = group ? group->GroupObjects() : nullptr;
        if (!children)
            continue;
        for (qsizetype c = 0; c < children->Count(); ++c) {
            TKClass_GraphicElementar* child = children->Element(c);
            // Only direct children of top-level groups are examined, and only those of this kind;
            // the child itself decides whether the position hits one of its layers.
            if (!child || ElementKindOf(*child) != KLOT_EDinCol)
                continue;
            if (child->FindSectionToolLayer(GetGraphicPage(), PagePos, Shift)) {
                picked = true;
                // Leaves the current group only. The outer loop goes on, so groups that overlap at
                // the position can each contribute one pick.
                break;
            }
        }
    }
    return picked;
}

void TKClass_Graphic::ShowSelectedSectionToolLayers(TKolvexDC& DC, const TWO_System& World)
{
    const TKO_SectionTool* tool = SectionTool();
    if (!tool || tool->SectionToolItems().Count() == 0)
        return;
    const IKolvexDXFExportOptions& options = DXFExportOptions();
    const qint32 m = options.MarkerWide();
    const QColor color = KolvexCxColor(options.SectionToolColor());
    TKolvexDCGuard guard(DC);
    // In this mode drawing the same handles a second time removes them, so the calls must come in
    // pairs with the same world and the same items.
    DC.SetMixMode(kmix_NotXorPen);
    const QBrush brush(color, Qt::SolidPattern);
    const TKO_SectionToolItems& items = tool->SectionToolItems();
    for (qsizetype i = 0; i < items.Count(); ++i) {
        const TKRect& r = items.Item(i)->RightInfo.RightRect;
        const qint64 left = World.ConWX(r.Left);
        const qint64 right = World.ConWX(r.Right);
        const qint64 top = World.ConWY(r.Top);
        const qint64 bottom = World.ConWY(r.Bottom);
        // One fill per handle, so that every pixel is mixed once and a second drawing restores it.
        for (const qint64 x : {left, right}) {
            // A handle reaches m to each side of a corner: with m = 3 and a corner at 100 it spans
            // 97 to 103. Since m is added after the conversion, its size does not change with the
            // zoom.
            for (const qint64 y : {top, bottom})
                DC.FillRect(x - m, y - m, x + m, y + m, brush);
        }
    }
}

TKClass_DrawPolyLine* TKClass_Graphic::AddSectionToolPoly(TKolvexDC& DC, const TWO_System& World,
                                                           const TKClass_SignOutLine& SignOutLine)
{
    using namespace TK_Graphic_Section_impl;
    TKO_SectionTool* tool = SectionTool();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    const TKClass_GraphicPage* page = GetGraphicPage();
    // A joining line needs at least two picked layers; with fewer nothing is created and the
    // document stays unchanged.
    if (!tool || !objects || !page || tool->SectionToolItems().Count() <= 1)
        return nullptr;
    auto* polyline = ObjectAs<TKClass_DrawPolyLine>(objects->AddClassToCollection(ClassOf<TKClass_DrawPolyLine>()));
    if (!polyline)
        return nullptr;
    TKClass_GraphicBasic* basic = polyline->Basic();
    basic->SetLayer(ActLayer());
    basic->SetStyle(basic->Style() | TKClass_GraphicBasic::gsb_Fixed);
    // The points come from the items picked in the tool. They must be filled in before the extent
    // and the coordinates are calculated below.
    if (TKClass_PolyPoints* points = polyline->PolyPoints())
        tool->FillPolyPoints(*page, *points);
    if (TKClass_SignOutLine* own = polyline->SignOutLine())
        own->AssignClass(&SignOutLine);
    polyline->SetExtention();
    polyline->CalcWorldCoord();
    polyline->CalcDrawDC();
    // The old selection is cleared first, so the new polyline ends up as the only selected
    // element.
    K4_DoUnselectAll(&DC, World);
    SetSelectionToThis(&DC, World, polyline);
    // ExtR is read only now, after the calculations above, so that the area to redraw covers the
    // new polyline.
    UniteUpdateRectNew(polyline->ExtR);
    // Stored last, when points, outline and coordinates are complete. The polyline remains in the
    // collection of the document; the tool is not reset here, ResetSectionTool does that.
    StoreToBackStream(polyline->UserClassName() + QLatin1Char(' '), kMsgDraw, false);
    IsBadGraph = true;
    return polyline;
}

void TKClass_Graphic::ResetSectionTool()
{
    // Works on the field directly; if there is no tool, nothing happens.
    if (FSectionTool)
        FSectionTool->Reset();
}

// ---- Automation ----

TKClass_DrawRectangle* TKClass_Graphic::Insert_DrawRectangle(const TKRect& Rect)
{
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return nullptr;
    auto* rectangle =
        ObjectAs<TKClass_DrawRectangle>(objects->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    if (!rectangle)
        return nullptr;
    TKClass_GraphicBasic* basic = rectangle->Basic();
    basic->SetLayer(ActLayer());
    basic->SetXPos(Rect.Left);
    basic->SetYPos(Rect.Top);
    // Edges are turned into position and extent: Left 100 and Right 400 give a position of 100 and
    // a width of 300. COM_OpenGraphicFile does the same by hand when it moves an existing frame.
    basic->SetXWide(Rect.Right - Rect.Left);
    basic->SetYWide(Rect.Bottom - Rect.Top);
    rectangle->CalcWorldCoord();
    rectangle->SetExtention();
    return rectangle;
}

TKClass_GraphicElementar* TKClass_Graphic::COM_OpenGraphicFile(const QString& Parameters)
{
    using namespace TK_Graphic_Section_impl;
    TExtMemIniFile ini;
    ini.SetStringsFromString(Parameters);
    const QString method = QStringLiteral("Method");
    // Only this method is handled, in any letter case. For other names the function returns null
    // before it touches the document.
    if (ini.ReadString(method, QStringLiteral("Name"), QString()).trimmed().compare(
            QLatin1String("ZoomCrossSection"), Qt::CaseInsensitive)
        != 0)
        return nullptr;
    if (TKClass_GraphicLayers* layers = GetGraphicLayers(); layers && layers->Layers())
        layers->Layers()->LayerNeeded(PrintFrameName());
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    const TK_Kolvex* section = GetMasterCross();
    // Converts a pair of section coordinates to a horizontal page position. Without a master
    // section, or when the model cannot convert the pair, the fallback applies: the left page edge
    // for the first pair, the page width for the second. Missing keys are read as 0 and still go
    // through the conversion.
    const auto paperX = [&](const QString& keyX, const QString& keyY, qint32 fallback) {
        bool ok = false;
        const qint32 x = section ? model.CalculatePaperX(section, ReadReal(ini, method, keyX),
                                                         ReadReal(ini, method, keyY), ok)
                                 : 0;
        return ok ? x : fallback;
    };
    const qint32 left = paperX(QStringLiteral("X1"), QStringLiteral("Y1"), 0);
    const qint32 right = paperX(QStringLiteral("X2"), QStringLiteral("Y2"), GetPageSizeX());
    // Kept in a member, so the value outlives this call; 1000 applies when the key is missing.
    PrintFrameResolution = ini.ReadInteger(method, QStringLiteral("Resolution"), 1000);
    qint32 top = 0;
    if (const TKClass_DrawLine* line = FindNamed<TKClass_DrawLine>(*this, PrintFrameName() + QStringLiteral(" Top")))
        top = line->Basic()->YPos();
    // Without a bottom line the frame runs to the lower page edge. With lines at 300 and 1900 the
    // height is 1600; with neither line the frame covers the full page height.
    qint32 height = GetPageSizeY() - top;
    if (const TKClass_DrawLine* line =
            FindNamed<TKClass_DrawLine>(*this, PrintFrameName() + QStringLiteral(" Bottom")))
        height = line->Basic()->YPos() - top;
    const TKRect frame{left, top, right, top + height};
    TKClass_DrawRectangle* rectangle = FindNamed<TKClass_DrawRectangle>(*this, PrintFrameName());
    // Repeated calls move the one existing frame and do not add another. Its outline is left as it
    // is, since colour and width are set only on creation.
    if (rectangle) {
        TKClass_GraphicBasic* basic = rectangle->Basic();
        basic->SetXPos(left);
        basic->SetYPos(top);
        basic->SetXWide(right - left);
        basic->SetYWide(height);
        rectangle->CalcWorldCoord();
        rectangle->SetExtention();
    } else {
        rectangle = Insert_DrawRectangle(frame);
        if (!rectangle)
            return nullptr;
        if (TKClass_Line* outline = rectangle->OutLine()) {
            outline->SetColor(kPrintFrameOutlineColor);
            outline->SetExtendedPen(true);
            outline->SetWidthHMM(kPrintFrameOutlineWidthHMM);
        }
        // The name is what lets the next call find this rectangle again.
        rectangle->Basic()->SetElementName(PrintFrameName());
    }
    // The frame becomes the only selected element. There is no drawing surface in this call, hence
    // the null device and a world created for the purpose.
    K4_ResetAllSelection();
    SetSelectionToThis(nullptr, CreateVertMirrorOriginalWorld(), rectangle);
    return rectangle;
}
