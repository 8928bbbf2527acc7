/*
 * Decides by lookup and plain conditions what the graphics window's tool buttons, menu items and
 * keys mean and whether they may act. A numeric command tag joins the parts: the button and menu
 * tables carry it, the key translation produces it, and the status functions judge it against a
 * TGRFCommandState filled by the caller. Nothing here runs a command or keeps changing state, so
 * each answer is only as current as the state passed in. The tables are built once at first use
 * and hold message numbers rather than texts.
 */
#include "graphics/window/frames/GRFMain_Commands.h"

#include "core/messages/MessageText.h"

#include <QtCore/QFileInfo>

namespace {

struct TToolKind {
    qint32 Tag;
    TKL_OType Kind;
};

// The tools that the surface can hold, by tag. A tag without a row, such as 226, is a command that
// sets no tool. The arrow (1051) does have a row: KLOT_Null is its valid tool kind, not a sign of
// a failed search.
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

// A row gives the object name, tool bar, tag, first and second hint message, tool group and icon
// name; a null icon name means the row names no icon. The group column repeats what
// GRFToolGroupOfTag derives from the tag, so a new tool button has to be entered consistently in
// both places, and in kToolKinds as well.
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

// Derives the group from the tag alone. Two tags need care: 226 lies among the zoom tags but
// belongs to no group, and 231 belongs to the drawing tools although it lies far from their range
// 1051 to 1060.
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

// Callers must test the optional itself: tag 1051 returns a filled optional holding KLOT_Null,
// while tag 1001 returns nullopt.
std::optional<TKL_OType> GRFToolKindOfTag(qint32 Tag)
{
    for (const TToolKind& kind : kToolKinds)
        if (kind.Tag == Tag)
            return kind.Kind;
    return std::nullopt;
}

// The names equal the tool bar members of the window. The menu bar has a name here although no row
// of GRFToolButtons lies on it; its buttons are named in GRFMenus.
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

// Reads the messages on each call, so hints have to be fetched again after a language change. A
// second hint of 0 means none; TB_DinCol has both and gets the texts of 1064 and 1081 joined by a
// slash.
QString GRFToolButtonHint(const TGRFToolButtonDef& Button)
{
    QString hint = MessageText(Button.Hint);
    if (Button.Hint2 != 0)
        hint += QLatin1Char('/') + MessageText(Button.Hint2);
    return hint;
}

// Judges a command by its tag. Without a page even New and Open (1002 and 1001) are refused, and a
// tag without a rule is refused too, so a new tool button stays disabled until its tag is entered
// here.
bool GRFControlStatus(qint32 Tag, const TGRFCommandState& State)
{
    if (!State.HasPage)
        return false;
    switch (Tag) {
    case 220:
        return State.LayoutListPage;
    case 221:
        return State.PrevReportLayout;
    case 222:
        return State.NextReportLayout;
    case 223:
        // Refused only when the page already shows the standard layout list; a graphic page, or a
        // page with another list, may open it.
        return !State.LayoutListPage || !State.StandardLayoutList;
    case 224:
        return State.CanZoomIn;
    case 225:
        return State.CanZoomOut;
    case 226: case 227: case 233: case 241: case 911: case 912: case 913: case 914: case 1001: case 1002: case 1008: case 1051:
        return true;
    case 228:
        return State.CanPageDown;
    case 229:
        return State.CanPageUp;
    case 231: case 1052: case 1053: case 1055: case 1056: case 1057: case 1058: case 1059: case 1060:
    // These two frame tools are listed apart from their neighbours because they need no selected
    // frame, only an editable page.
    case 1061: case 1073:
        return State.Editable;
    case 1054:
        return State.Editable && State.PolygonSelected;
    case 242:
        return State.CanViewPrev;
    case 243:
        return State.CanViewNext;
    case 915:
        return State.QuickLayoutHasObjects;
    case 1003:
        return !State.SystemLayoutList;
    case 1009:
        return State.ActiveReport;
    default:
        // The remaining element tools work on a selected frame, so tag 1070 on an editable page
        // without one gives false. The gap at 1073 is deliberate, since that tag has its own case
        // above. Tags such as 230 and 232 also end here with false; their permission comes from
        // their menu items' rules.
        if ((Tag >= 1062 && Tag <= 1072) || Tag == 1074)
            return State.Editable && State.FrameSelected;
        return false;
    }
}

// ---- Menus ----

namespace {

// Bit flags that a row combines with |, as in kSub | kTab for an item that opens a sub-menu and is
// hidden when the File menu is opened from a tab.
constexpr quint8 kTab = grff_HiddenFromTab;
constexpr quint8 kCheck = grff_Checkable;
constexpr quint8 kDots = grff_Dots;
constexpr quint8 kSub = grff_SubMenu;
constexpr quint8 kSep = grff_Separator;

} // namespace

// A row gives the menu kind, the menu's object name, its button's object name and the caption
// message. GRFFindMenuItem walks this list, so the items of a menu not entered here would not be
// found.
const QList<TGRFMenuDef>& GRFMenus()
{
    static const QList<TGRFMenuDef> menus{
        {grfm_File, "PUFilePopup", "TB_CmdFile", 1660},       {grfm_Edit, "PUEditPopup", "TB_CmdEdit", 1666},
        {grfm_View, "PUViewPopup", "TB_CmdView", 1100},       {grfm_Arange, "PUArangePopup", "TB_CmdArange", 1106},
        {grfm_Options, "PUOptionsPopup", "TB_CmdOptions", 1263}, {grfm_Extras, "PUExtrasPopup", "TB_CmdExtras", 1317},
    };
    return menus;
}

// A row gives the object name, tag, text message, enabling rule, flags, the name of the parent
// item for sub-menu entries, and a key text. A parent stands before the rows that name it. Tag 0
// is shared by the separators and by CmdEditKLL, so it identifies no command.
const QList<TGRFMenuItemDef>& GRFMenuItems(TGRFMenuKind Menu)
{
    // Sub-menu entries rely on their parent's rule. CmdEditKLLSelect (220) is marked grfr_Always,
    // yet it makes sense only on a layout-list page, which only CmdEditKLL checks. Whoever judges
    // such an entry outside the open menu has to test the parent too.
    static const QList<TGRFMenuItemDef> file{
        {"CmdFileNew", 1002, 1672, grfr_Always, kTab, nullptr, nullptr},
        {"CmdFileOpen", 1001, 1673, grfr_Always, kTab, nullptr, nullptr},
        {"CmdFileSave", 1003, 1674, grfr_NotSystemKLL, 0, nullptr, nullptr},
        {"CmdFileSaveAs", 1004, 1675, grfr_Always, 0, nullptr, nullptr},
        {"CmdFileClose", 1005, 1731, grfr_Always, 0, nullptr, nullptr},
        {"CmdFileSep1", 0, 0, grfr_Always, kSep, nullptr, nullptr},
        {"CmdFilePage", 1007, 1679, grfr_Editable, 0, nullptr, nullptr},
        {"CmdFilePrint", 1008, 1677, grfr_Always, 0, nullptr, nullptr},
        {"CmdFileExport", 1010, 1680, grfr_HasElements, kSub, nullptr, nullptr},
        {"CmdFileExportImage", 1012, 2643, grfr_Always, 0, "CmdFileExport", nullptr},
        {"CMDFileExportPoly", 1013, 1272, grfr_Always, 0, "CmdFileExport", nullptr},
        {"CMDFileExportReport", 1014, 3363, grfr_HasReports, 0, "CmdFileExport", nullptr},
        {"CmdFileImport", 1015, 1688, grfr_Editable, kSub | kTab, nullptr, nullptr},
        {"CmdFileImportPoly", 1016, 1272, grfr_Always, 0, "CmdFileImport", nullptr},
        {"CmdFileImportGOK", 1017, 1495, grfr_HasSectionLine, kTab, "CmdFileImport", nullptr},
        {"CmdFileSepKLL1", 0, 0, grfr_Always, kSep | kTab, nullptr, nullptr},
        {"CmdEditKLL", 0, 1602, grfr_LayoutListPage, kSub, nullptr, nullptr},
        {"CmdEditKLLSelect", 220, 1423, grfr_Always, kDots, "CmdEditKLL", nullptr},
        {"CmdEditKLLConfig", 232, 2427, grfr_NotSystemKLL, kDots, "CmdEditKLL", nullptr},
        {"CmdFileSepKLL2", 0, 0, grfr_Always, kSep | kTab, nullptr, nullptr},
        {"CmdFileWinClose", 1018, 1659, grfr_Always, kTab, nullptr, nullptr},
    };
    // The F11 text is only display; the key itself is recognised in GRFKeyAction.
    static const QList<TGRFMenuItemDef> edit{
        {"CmdEditBack", 105, 1667, grfr_CanUndo, 0, nullptr, nullptr},
        {"CmdEditRecall", 106, 1723, grfr_CanRedo, 0, nullptr, nullptr},
        {"CmdEditCut", 107, 1668, grfr_CutDelete, 0, nullptr, nullptr},
        {"CmdEditCopy", 108, 1669, grfr_Copy, 0, nullptr, nullptr},
        {"CmdEditCopyAll", 109, 1681, grfr_EditAll, 0, nullptr, nullptr},
        {"CmdEditPaste", 110, 1670, grfr_Paste, 0, nullptr, nullptr},
        {"CmdEditDelete", 111, 1671, grfr_CutDelete, 0, nullptr, nullptr},
        {"CmdEditDuplicate", 112, 1420, grfr_Duplicate, 0, nullptr, nullptr},
        {"CmdEditSelAll", 113, 1684, grfr_EditAll, 0, nullptr, nullptr},
        {"CmdEditSelEqual", 114, 1095, grfr_SelectEqual, 0, nullptr, nullptr},
        {"CmdEditObjParams", 115, 1096, grfr_PropsHidden, 0, nullptr, "F11"},
    };
    // CmdDefKLL takes its rule from GRFControlStatus, which keeps it in step with the tool button
    // TB_ShowDefKLL of the same tag 223.
    static const QList<TGRFMenuItemDef> view{
        {"CmdDefKLL", 223, 1592, grfr_Status, 0, nullptr, nullptr},
        {"CmdSigDef", 241, 2838, grfr_SignGraphic, grff_ShownByRule, nullptr, nullptr},
        {"CmdZoomPage", 226, 1103, grfr_Always, 0, nullptr, nullptr},
        {"CmdNextPage", 228, 1104, grfr_PageDown, 0, nullptr, nullptr},
        {"CmdPrevPage", 229, 1105, grfr_PageUp, 0, nullptr, nullptr},
        {"CmdViewPal", 230, 3255, grfr_Always, kCheck, nullptr, nullptr},
    };
    static const QList<TGRFMenuItemDef> arange{
        {"CmdCreateGroup", 201, 1107, grfr_CreateGroup, 0, nullptr, nullptr},
        {"CmdDeleteGroup", 202, 1108, grfr_DestroyGroup, 0, nullptr, nullptr},
        {"CmdJoinGroup", 203, 1573, grfr_JoinGroups, 0, nullptr, nullptr},
        {"CmdArangeForward", 206, 1111, grfr_FuncForSel, 0, nullptr, nullptr},
        {"CmdArangeBackward", 207, 1112, grfr_FuncForSel, 0, nullptr, nullptr},
        {"CmdFix", 208, 1113, grfr_FuncForSel, 0, nullptr, nullptr},
        {"CmdUnFix", 209, 1114, grfr_FuncForSel, 0, nullptr, nullptr},
        {"CmdSelectLayer", 210, 1115, grfr_Editable, 0, nullptr, nullptr},
        {"CmdArangeNN", 212, 1116, grfr_ArangeNN, 0, nullptr, nullptr},
    };
    // kCheck marks an item that can carry a check; whether it is checked is not part of the table
    // and has to be set when the menu is filled.
    static const QList<TGRFMenuItemDef> options{
        {"CmdOptSnap", 213, 1265, grfr_Always, kCheck, nullptr, nullptr},
        {"CmdOptPrj", 214, 1264, grfr_Always, kCheck, nullptr, nullptr},
        {"CmdOptLay", 215, 1268, grfr_Always, kCheck, nullptr, nullptr},
        {"CmdOptPP", 216, 1572, grfr_Always, kCheck, nullptr, nullptr},
        {"CmdOptSep1", 0, 0, grfr_Always, kSep, nullptr, nullptr},
        {"CmdOptVSnap", 217, 1483, grfr_Always, 0, nullptr, nullptr},
        {"CmdOptVPrj", 218, 1266, grfr_Editable, 0, nullptr, nullptr},
        {"CmdOptSep2", 0, 0, grfr_Always, kSep, nullptr, nullptr},
        {"CmdOptEnv", 219, 1544, grfr_Always, kDots, nullptr, nullptr},
    };
    static const QList<TGRFMenuItemDef> extras{
        {"CmdGeoProfil", 908, 2382, grfr_Editable, 0, nullptr, nullptr},
        {"CmdLageplan", 909, 2397, grfr_Editable, 0, nullptr, nullptr},
        {"CmdAttribute", 910, 2745, grfr_Editable, 0, nullptr, nullptr},
    };
    switch (Menu) {
    case grfm_File:
        return file;
    case grfm_Edit:
        return edit;
    case grfm_View:
        return view;
    case grfm_Arange:
        return arange;
    case grfm_Options:
        return options;
    case grfm_Extras:
        // Leaves the switch for the common return below, so a value outside the known kinds also
        // gets a valid list instead of running off the end of the function.
        break;
    }
    return extras;
}

// The comparison is case-sensitive, which matters because CMDFileExportPoly and
// CMDFileExportReport are spelt differently from CmdFileExport. The pointer refers to a static
// table and stays valid while the program runs; null means that no item has the name.
const TGRFMenuItemDef* GRFFindMenuItem(const QString& Name)
{
    for (const TGRFMenuDef& menu : GRFMenus())
        for (const TGRFMenuItemDef& item : GRFMenuItems(menu.Kind))
            if (Name == QLatin1String(item.Name))
                return &item;
    return nullptr;
}

// Tests only the item's own rule; the tag is used by grfr_Status alone. For tag 220 on a graphic
// page grfr_Always gives true here, and only the parent's grfr_LayoutListPage gives false, so
// callers have to combine both.
bool GRFMenuRuleHolds(TGRFMenuRule Rule, qint32 Tag, const TGRFCommandState& State)
{
    if (!State.HasPage)
        return false;
    switch (Rule) {
    case grfr_Always:
        return true;
    case grfr_Status:
        return GRFControlStatus(Tag, State);
    case grfr_Editable:
        return State.Editable;
    case grfr_NotSystemKLL:
        return !State.SystemLayoutList;
    case grfr_HasElements:
        return State.HasElements;
    case grfr_HasReports:
        return State.HasReports;
    case grfr_HasSectionLine:
        return State.HasSectionLine;
    case grfr_LayoutListPage:
        return State.LayoutListPage;
    case grfr_CanUndo:
        return State.CanUndo;
    case grfr_CanRedo:
        return State.CanRedo;
    case grfr_CutDelete:
        return State.CanCutDelete;
    case grfr_Copy:
        return State.CanCopy;
    case grfr_Duplicate:
        return State.CanDuplicate;
    case grfr_EditAll:
        return State.CanEditAll;
    case grfr_Paste:
        return State.CanPaste;
    case grfr_SelectEqual:
        return State.CanSelectEqual;
    case grfr_PropsHidden:
        return !State.PropsShown;
    case grfr_PageDown:
        return State.CanPageDown;
    case grfr_PageUp:
        return State.CanPageUp;
    case grfr_SignGraphic:
        return State.SignGraphic;
    case grfr_CreateGroup:
        return State.CanCreateGroup;
    case grfr_DestroyGroup:
        return State.CanDestroyGroup;
    case grfr_JoinGroups:
        return State.CanJoinGroups;
    case grfr_FuncForSel:
        return State.FuncForSel;
    case grfr_ArangeNN:
        return State.CanArangeNN;
    }
    // A rule without a case keeps its item disabled.
    return false;
}

// The dots have to be added before the key text: Qt shows what follows the tab in the shortcut
// column, and dots added later would land there. A key text written this way registers no
// shortcut.
QString GRFMenuItemText(const TGRFMenuItemDef& Item)
{
    QString text = MessageText(Item.Text);
    if (Item.Flags & grff_Dots)
        text += QStringLiteral("...");
    if (Item.KeyText)
        text += QLatin1Char('\t') + QString::fromLatin1(Item.KeyText);
    return text;
}

// The step name replaces the caption only while undo is possible; an unnamed step falls back to
// message 1667, the same text that CmdEditBack has in the table.
QString GRFUndoItemText(bool CanUndo, const QString& StepName)
{
    return CanUndo && !StepName.isEmpty() ? StepName : MessageText(1667);
}

// ---- Keys ----

TGRFKeyAction GRFKeyAction(int Key, Qt::KeyboardModifiers Modifiers, const TGRFKeyState& State)
{
    // Translates a key press into an action for the caller to carry out; an empty result means the
    // key has no meaning here. The first switch holds the keys with modifier rules of their own,
    // the second those that need Ctrl.
    const bool ctrl = Modifiers & Qt::ControlModifier;
    const bool shift = Modifiers & Qt::ShiftModifier;
    const bool alt = Modifiers & Qt::AltModifier;
    const auto command = [](qint32 Tag) { return TGRFKeyAction{grfk_Command, Tag}; };
    switch (Key) {
    case Qt::Key_PageUp:
        // Ctrl is tested first, so Ctrl+Shift+PageUp turns the page rather than bringing the
        // selection forward. Paging also works in the overview and goes through the enabled check,
        // as there may be no page to turn to.
        if (ctrl)
            return {grfk_CommandIfEnabled, 229};
        if (shift && !State.Overview && State.SelectionMovable)
            return command(206);
        return {};
    case Qt::Key_PageDown:
        if (ctrl)
            return {grfk_CommandIfEnabled, 228};
        if (shift && !State.Overview && State.SelectionMovable)
            return command(207);
        return {};
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down: {
        // While an edit field is active the arrows belong to its cursor, and arrows without a
        // modifier are never taken.
        if (State.FieldActive || State.Overview || (!shift && !ctrl))
            return {};
        // Shift wins over Ctrl: Ctrl+Right gives DX = 1, while Shift+Right and Ctrl+Shift+Right
        // give 10. Up is negative, so Shift+Up gives DY = -10.
        const qint32 step = shift ? 10 : 1;
        TGRFKeyAction move{grfk_MoveSelection};
        if (Key == Qt::Key_Left)
            move.DX = -step;
        else if (Key == Qt::Key_Right)
            move.DX = step;
        else if (Key == Qt::Key_Up)
            move.DY = -step;
        else
            move.DY = step;
        return move;
    }
    case Qt::Key_Insert:
        if (State.Overview || State.FieldActive)
            return {};
        // The older clipboard keys: Ctrl+Insert copies and Shift+Insert pastes, with the same tags
        // as Ctrl+C and Ctrl+V. With both modifiers held, copying wins.
        if (ctrl)
            return command(108);
        if (shift)
            return command(110);
        return {};
    case Qt::Key_Delete:
        if (State.Overview || State.FieldActive)
            return {};
        // Shift+Delete cuts and Delete alone deletes. The separate action kind lets the caller
        // tell this key from an ordinary command while the tag still says which of the two is
        // meant.
        return {grfk_DeleteKey, shift ? 107 : 111};
    case Qt::Key_F10:
        // Combinations with Ctrl or Alt are left alone. The overview is not tested, because F10
        // also has to lead back out of it.
        if (ctrl || alt)
            return {};
        return {grfk_SwitchOverview};
    case Qt::Key_F11:
        if (ctrl || alt)
            return {};
        return {grfk_Properties};
    default:
        break;
    }
    // Everything below needs Ctrl without Alt. Windows reports AltGr as Ctrl+Alt, so without the
    // Alt test typing the euro sign with AltGr+E on a German keyboard would run command 210.
    if (!ctrl || alt || State.Overview)
        return {};
    switch (Key) {
    case Qt::Key_F4:
        return command(1005);
    case Qt::Key_Tab:
        return {grfk_ChangePage, 0, 0, 0, shift};
    // Qt usually delivers Shift+Tab as Key_Backtab, so this case always goes back, without looking
    // at the modifier.
    case Qt::Key_Backtab:
        return {grfk_ChangePage, 0, 0, 0, true};
    case Qt::Key_A:
        return command(113);
    // Command 209 has a different letter by language: Ctrl+B in German, Ctrl+M otherwise. The
    // other letter then does nothing.
    case Qt::Key_B:
        return State.German ? command(209) : TGRFKeyAction{};
    case Qt::Key_M:
        return State.German ? TGRFKeyAction{} : command(209);
    case Qt::Key_C:
        // Copy, paste, cut and undo are not taken while an edit field is active, so that the field
        // can apply them to its own text.
        return State.FieldActive ? TGRFKeyAction{} : command(108);
    case Qt::Key_D:
        return command(112);
    case Qt::Key_E:
        return command(210);
    case Qt::Key_F:
        return command(208);
    case Qt::Key_G:
        return command(201);
    case Qt::Key_J:
        return command(214);
    case Qt::Key_K:
        return command(213);
    case Qt::Key_N:
        return command(1002);
    case Qt::Key_O:
        return command(1001);
    case Qt::Key_P:
        return command(1008);
    case Qt::Key_S:
        return command(1003);
    case Qt::Key_T:
        return {grfk_CommandIfEnabled, 226};
    case Qt::Key_U:
        return command(202);
    case Qt::Key_V:
        return State.FieldActive ? TGRFKeyAction{} : command(110);
    case Qt::Key_X:
        return State.FieldActive ? TGRFKeyAction{} : command(107);
    case Qt::Key_Z:
        // Ctrl+Z undoes with 105 and Ctrl+Shift+Z repeats with 106.
        return State.FieldActive ? TGRFKeyAction{} : command(shift ? 106 : 105);
    default:
        return {};
    }
}

// Only the last part of the path is shown, so number 3 with "plans/a.txt" gives "3 - a.txt". Files
// of the same name in different folders differ only by their number; the name is cut from the path
// text, so the file need not exist.
QString GRFHistoryCaption(qint32 Number, const QString& FileName)
{
    return QString::number(Number) + QStringLiteral(" - ") + QFileInfo(FileName).fileName();
}
