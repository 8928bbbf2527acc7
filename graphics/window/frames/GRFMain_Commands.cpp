#include "graphics/window/frames/GRFMain_Commands.h"

#include "core/messages/MessageText.h"

#include <QtCore/QFileInfo>

namespace {

struct TToolKind {
    qint32 Tag;
    TKL_OType Kind;
};

constexpr TToolKind kToolKinds[] = {
    {224, KLOT_ZoomIn},  {225, KLOT_ZoomOut},       {227, KLOT_PAN},       {231, KLOT_SectionTool},
    {1051, KLOT_Null},   {1052, KLOT_Line},         {1053, KLOT_PolyLine}, {1054, KLOT_PolyEdit},
    {1055, KLOT_Rectangle}, {1056, KLOT_Circle},    {1057, KLOT_Ellipse},  {1058, KLOT_Text},
    {1059, KLOT_Symbol}, {1060, KLOT_Picture},      {1061, KLOT_SObjectFrame}, {1062, KLOT_DinCol},
    {1063, KLOT_LTable}, {1064, KLOT_Ausbau},       {1065, KLOT_Sondi},    {1066, KLOT_MSkala},
    {1067, KLOT_GrundW}, {1068, KLOT_Proben},       {1069, KLOT_Sonder},   {1070, KLOT_SCText},
    {1071, KLOT_VarPict}, {1072, KLOT_KGL},         {1073, KLOT_MObjectFrame}, {1074, KLOT_Legend},
};

} // namespace

const QList<TGRFToolButtonDef>& GRFToolButtons()
{
    static const QList<TGRFToolButtonDef> buttons{
        {"TB_OpenFile", grftb_File, 1001, 1379, 0, grftg_None, "document-open"},
        {"TB_NewFile", grftb_File, 1002, 1378, 0, grftg_None, "document-new"},
        {"TB_SaveFile", grftb_File, 1003, 1380, 0, grftg_None, "document-save"},
        {"TB_PrintFile", grftb_File, 1008, 1381, 0, grftg_None, "document-print"},
        {"TB_PrintReport", grftb_File, 1009, 2718, 0, grftg_None, "document-print-preview"},
        {"TB_ZoomIn", grftb_Page, 224, 1382, 0, grftg_Zoom, "zoom-in"},
        {"TB_ZoomOut", grftb_Page, 225, 1383, 0, grftg_Zoom, "zoom-out"},
        {"TB_ZoomPage", grftb_Page, 226, 1384, 0, grftg_None, "zoom-fit-best"},
        {"TB_NextPage", grftb_Page, 228, 1385, 0, grftg_None, "go-down"},
        {"TB_PrevPage", grftb_Page, 229, 1386, 0, grftg_None, "go-up"},
        {"TB_Pan", grftb_Page, 227, 2876, 0, grftg_Zoom, "transform-move"},
        {"TB_ViewPrev", grftb_Page, 242, 3242, 0, grftg_None, "go-previous"},
        {"TB_ViewNext", grftb_Page, 243, 3243, 0, grftg_None, "go-next"},
        {"TB_SelectLayout", grftb_Layout, 220, 1423, 0, grftg_None, nullptr},
        {"TB_ShowDefKLL", grftb_Layout, 223, 1592, 0, grftg_None, nullptr},
        {"TB_PrevReportLayout", grftb_Layout, 221, 2708, 0, grftg_None, nullptr},
        {"TB_NextReportLayout", grftb_Layout, 222, 2709, 0, grftg_None, nullptr},
        {"TB_ShowLayoutOverview", grftb_Layout, 233, 3555, 0, grftg_None, nullptr},
        {"TB_Arrow", grftb_Obj1, 1051, 1389, 0, grftg_Drawing, nullptr},
        {"TB_Line", grftb_Obj1, 1052, 1027, 0, grftg_Drawing, nullptr},
        {"TB_PolyLine", grftb_Obj1, 1053, 1005, 0, grftg_Drawing, nullptr},
        {"TB_PolyLineEdit", grftb_Obj1, 1054, 1390, 0, grftg_Drawing, nullptr},
        {"TB_Rectangle", grftb_Obj1, 1055, 1004, 0, grftg_Drawing, nullptr},
        {"TB_Circle", grftb_Obj1, 1056, 1007, 0, grftg_Drawing, nullptr},
        {"TB_Ellipse", grftb_Obj1, 1057, 1006, 0, grftg_Drawing, nullptr},
        {"TB_Text", grftb_Obj1, 1058, 1008, 0, grftg_Drawing, nullptr},
        {"TB_Symbol", grftb_Obj1, 1059, 1061, 0, grftg_Drawing, nullptr},
        {"TB_Picture", grftb_Obj1, 1060, 1200, 0, grftg_Drawing, nullptr},
        {"TB_Section", grftb_Obj1, 231, 3268, 0, grftg_Drawing, nullptr},
        {"TB_ARahmen", grftb_Obj2, 1061, 1032, 0, grftg_Element, nullptr},
        {"TB_DinCol", grftb_Obj2, 1062, 1064, 1081, grftg_Element, nullptr},
        {"TB_LTable", grftb_Obj2, 1063, 3033, 0, grftg_Element, nullptr},
        {"TB_Ausbau", grftb_Obj2, 1064, 1065, 0, grftg_Element, nullptr},
        {"TB_Sondi", grftb_Obj2, 1065, 1066, 0, grftg_Element, nullptr},
        {"TB_MSkala", grftb_Obj2, 1066, 1214, 0, grftg_Element, nullptr},
        {"TB_Grundw", grftb_Obj2, 1067, 1231, 0, grftg_Element, nullptr},
        {"TB_Proben", grftb_Obj2, 1068, 1069, 0, grftg_Element, nullptr},
        {"TB_Sonder", grftb_Obj2, 1069, 1507, 0, grftg_Element, nullptr},
        {"TB_VarText", grftb_Obj2, 1070, 1155, 0, grftg_Element, nullptr},
        {"TB_VarPict", grftb_Obj2, 1071, 1511, 0, grftg_Element, nullptr},
        {"TB_KGL", grftb_Obj2, 1072, 1513, 0, grftg_Element, nullptr},
        {"TB_OFrame", grftb_Obj2, 1073, 2998, 0, grftg_Element, nullptr},
        {"TB_Legend", grftb_Obj2, 1074, 1335, 0, grftg_Element, nullptr},
    };
    return buttons;
}

TGRFToolGroup GRFToolGroupOfTag(qint32 Tag)
{
    if (Tag == 224 || Tag == 225 || Tag == 227)
        return grftg_Zoom;
    if (Tag == 231 || (Tag >= 1051 && Tag <= 1060))
        return grftg_Drawing;
    if (Tag >= 1061 && Tag <= 1074)
        return grftg_Element;
    return grftg_None;
}

std::optional<TKL_OType> GRFToolKindOfTag(qint32 Tag)
{
    for (const TToolKind& kind : kToolKinds)
        if (kind.Tag == Tag)
            return kind.Kind;
    return std::nullopt;
}

QString GRFToolBarName(TGRFToolBarKind Bar)
{
    switch (Bar) {
    case grftb_File:
        return QStringLiteral("GRFTBFile");
    case grftb_Menu:
        return QStringLiteral("GRFTBMenu");
    case grftb_Page:
        return QStringLiteral("GRFTBPage");
    case grftb_Layout:
        return QStringLiteral("GRFTBLayout");
    case grftb_Obj1:
        return QStringLiteral("GRFTBOBJ1");
    case grftb_Obj2:
        return QStringLiteral("GRFTBOBJ2");
    }
    return {};
}

QString GRFToolButtonHint(const TGRFToolButtonDef& Button)
{
    QString hint = MessageText(Button.Hint);
    if (Button.Hint2 != 0)
        hint += QLatin1Char('/') + MessageText(Button.Hint2);
    return hint;
}

bool GRFCommandAvailable(qint32 Tag)
{
    switch (Tag) {
    // Layout lists (220 to 223, 232), the overview (233, 911 to 917), report printing (1009)
    // and the fill-pattern definition (241) come with their own work.
    case 220: case 221: case 222: case 223: case 232: case 233: case 241:
    case 1009:
        return false;
    default:
        return true;
    }
}

bool GRFControlStatus(qint32 Tag, const TGRFCommandState& State)
{
    if (!State.HasPage || !GRFCommandAvailable(Tag))
        return false;
    switch (Tag) {
    case 224:
        return State.CanZoomIn;
    case 225:
        return State.CanZoomOut;
    case 226: case 227: case 1001: case 1002: case 1004: case 1005: case 1008: case 1018: case 1019: case 1051:
    case 213: case 216: case 217: case 219: case 230:
        return true;
    case 214: case 215:
        return State.HasPage;
    case 228:
        return State.CanPageDown;
    case 229:
        return State.CanPageUp;
    case 231: case 1052: case 1053: case 1055: case 1056: case 1057: case 1058: case 1059: case 1060:
    case 1061: case 1073:
        return State.Editable;
    case 1054:
        return State.Editable && State.PolygonSelected;
    case 242:
        return State.CanViewPrev;
    case 243:
        return State.CanViewNext;
    case 1003:
        return !State.SystemLayoutList;
    default:
        if ((Tag >= 1062 && Tag <= 1072) || Tag == 1074)
            return State.Editable && State.FrameSelected;
        return false;
    }
}

QString GRFHistoryCaption(qint32 Number, const QString& FileName)
{
    return QString::number(Number) + QStringLiteral(" - ") + QFileInfo(FileName).fileName();
}
