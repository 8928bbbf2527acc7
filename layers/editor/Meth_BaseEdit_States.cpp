/*
 * Decides which editor tools are visible and enabled and writes the caption and status texts.
 * ControlState copies the form's situation into a plain TBasControlState, and the free functions
 * judge from that copy alone, by tables keyed with button tags and by the navigation rules of each
 * page. SetControlVisible and SetControlStatus then apply the answers to the buttons. Nothing
 * follows a change by itself: after form members change, these methods and SetControlText have to
 * be called again.
 */
#include "layers/editor/Meth_BaseEdit_States.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexConstants.h"
#include "core/messages/MessageText.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "layers/editor/SynLayerEdit.h"
#include "layers/editor/TITNOTE.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexClassEditPanel.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtWidgets/QAbstractButton>
#include <QtGui/QAction>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolBar>

#include <array>
#include <iterator>

namespace MethBaseEditStates_impl {
namespace {

constexpr quint16 kMsgReadOnly = 2612;
constexpr quint16 kMsgConvertedValues = 2836;

// Flag bits of a table description.
constexpr int kFlagReadOnly = 4;
// These are bit positions, not masks: position 6 stands for the value 64. A set bit forbids
// something, so a table without flags allows everything.
constexpr int kFlagNoDelete = 6;
constexpr int kFlagNoInsert = 7;

using TRule = bool (*)(const TBasControlState&);

// One row of a tag table: the tags and the condition they share.
struct TTagRule {
    std::array<int, 7> Tags;   // unused places are 0
    // A plain function pointer, so the lambdas in the tables cannot capture anything and see only
    // the state. Null means that the button's own table type decides, as given by WellButtonType.
    TRule Holds;
};

bool CodeIs(const TBasControlState& s, const char* code)
{
    return s.ObjectTypeCode.compare(QLatin1String(code), Qt::CaseInsensitive) == 0;
}

bool LayerTableIs(const TBasControlState& s, const char* descriptor)
{
    return s.LayerTable.compare(QLatin1String(descriptor), Qt::CaseInsensitive) == 0;
}

// For these two object types tag 117 is hidden on the pumping page and tag 125 on the comments
// page.
bool PumpingLike(const TBasControlState& s)
{
    return CodeIs(s, "JOWKGWMB") || CodeIs(s, "JOWKQUEL");
}

// Types 3 and 8 are moved through by record number (rule 5 in BasNavigation), while types 4, 5, 6,
// 7 and 15 leave the navigation to the grid.
bool WellTableInMask(const TBasControlState& s)
{
    return s.WellTableType == 3 || s.WellTableType == 8;
}

// Type 8 is missing here although tag 165 stands for it: alone it does not bring up the well page
// button. BasPageHasData works with the same six types.
constexpr int kWellTypes[] = {3, 4, 5, 6, 7, 15};

// visibleOnly leaves hidden tables out. Tag 157 uses both forms, the narrow one for showing the
// button and the wide one for enabling it.
bool AnyWellTable(const TBasControlState& s, bool visibleOnly)
{
    for (int type : kWellTypes) {
        if (visibleOnly ? s.HasVisibleTable(type) : s.HasTable(type))
            return true;
    }
    return false;
}

// The pages where the grid's record tools are always visible.
bool GridListPage(GBEditorType page)
{
    return page == LNKEditor || page == HEXTEditor || page == SEDEditor || page == SNDEditor || page == HNMEditor;
}

bool NotWritable(const TBasControlState& s)
{
    return s.PageFlag(kFlagReadOnly);
}

// The well table button's table type.
int WellButtonType(int tag)
{
    // A list and not a calculation, because the types don't follow the tags: 162 stands for 15,
    // 165 for 8 and 166 for 7. The tags that share a null rule in the two tables all have an entry
    // here, so -1 is not reached through them.
    switch (tag) {
    case 160: return 3;
    case 161: return 4;
    case 162: return 15;
    case 163: return 5;
    case 164: return 6;
    case 165: return 8;
    case 166: return 7;
    }
    return -1;
}

// On the well page this is true for all tables except type 3. On the layer page it needs the
// version title, a notebook or a grid; a class panel has no records to step through.
bool PrevNextVisible(const TBasControlState& s)
{
    switch (s.Page) {
    case TITEditor: return s.HasGrid;
    case SCHEditor: return s.VersionTitle || s.LayerKind == 1 || s.LayerKind == 2;
    case ASBEditor: return !WellTableInMask(s) || s.WellTableType == 8;
    default: return GridListPage(s.Page);
    }
}

bool FirstLastVisible(const TBasControlState& s)
{
    // Narrower than previous and next: type 8 shows those two but not first and last, while type 3
    // shows none of the four.
    if (s.Page == ASBEditor)
        return !WellTableInMask(s);
    return PrevNextVisible(s);
}

// The button needs a real choice, so one table is not enough. Only the layer and comments pages
// can have one.
bool SelectTableVisible(const TBasControlState& s)
{
    if (s.Page == SCHEditor)
        return s.LayerTableCount > 1;
    if (s.Page == HEXTEditor)
        return s.CommentTableCount > 1;
    return false;
}

// Visibility by tag.
const TTagRule kVisibleRules[] = {
    {{107, 108, 110}, [](const TBasControlState& s) { return !s.HasClassPanel; }},
    {{116}, SelectTableVisible},
    {{117},
     [](const TBasControlState& s) {
         // Tag 117 is shown by page here, while its enabled rule is stricter. On the well page it
         // is visible for every table but usable for types 3 and 8 only.
         switch (s.Page) {
         case TITEditor: return s.ObjectLoaded && !s.GeneralDataClassTable;
         case SCHEditor: return s.LayerKind == 0 || s.LayerKind == 1;
         case ASBEditor: return true;
         case HNMEditor: return !PumpingLike(s);
         default: return false;
         }
     }},
    {{118},
     [](const TBasControlState& s) {
         if (s.Page != SCHEditor)
             return false;
         // Two cases. With versions or a depth-numbered table, tag 118 is hidden on the version
         // title, and a depth-numbered table must be one of the two named. So a versioned table
         // without depth numbers shows the button beside its title, and another depth-numbered one
         // does not. In the remaining case only the grid hides it.
         if (s.LayerVersions || s.LayerTableDepthNumbered)
             return !s.VersionTitle
                 && (!s.LayerTableDepthNumbered || LayerTableIs(s, "PMVSCHS3") || LayerTableIs(s, "S3SCHDAT"));
         return s.LayerKind != 2;
     }},
    {{119}, [](const TBasControlState& s) { return s.Page == TITEditor && s.ObjectLoaded && !s.GeneralDataClassTable; }},
    {{120, 121}, PrevNextVisible},
    {{141, 142}, FirstLastVisible},
    {{122, 124},
     [](const TBasControlState& s) {
         switch (s.Page) {
         case SCHEditor: return s.LayerKind != 3;
         case ASBEditor: return !WellTableInMask(s);
         default: return GridListPage(s.Page);
         }
     }},
    {{123},
     [](const TBasControlState& s) {
         switch (s.Page) {
         case SCHEditor: return s.LayerKind == 1 || s.LayerKind == 2;
         case HEXTEditor:
         case SEDEditor: return true;
         case ASBEditor: return !WellTableInMask(s);
         default: return false;
         }
     }},
    {{125}, [](const TBasControlState& s) { return s.Page != HEXTEditor || !PumpingLike(s); }},
    {{126}, [](const TBasControlState& s) { return s.Page == SCHEditor && !s.VersionTitle; }},
    {{127}, [](const TBasControlState& s) { return s.Page == SCHEditor && !s.VersionTitle && s.HasDinHeadFormTable; }},
    {{128},
     [](const TBasControlState& s) {
         // Tag 128 goes by the object type on the general-data page and by the layer table on the
         // layer page.
         if (s.Page == TITEditor)
             return CodeIs(s, "KABLOKAT");
         if (s.Page == SCHEditor && !s.VersionTitle)
             return LayerTableIs(s, "S3SCHDAT") || LayerTableIs(s, "KABHORIZ");
         return false;
     }},
    {{132, 244}, [](const TBasControlState&) { return true; }},
    {{135, 145}, [](const TBasControlState& s) { return s.SingleObjectNode; }},
    {{143}, [](const TBasControlState& s) { return s.Page == SCHEditor && !s.VersionTitle && s.LayerTableQueryable; }},
    {{152}, [](const TBasControlState& s) { return s.HasVisibleTable(16); }},
    {{153}, [](const TBasControlState& s) { return s.HasVisibleTable(22) && s.HasVisibleTable(23); }},
    {{154}, [](const TBasControlState& s) { return s.ObjectLoaded && (s.LinkType == 1 || s.LinkType == 2); }},
    {{155},
     [](const TBasControlState& s) {
         // Where the type has a table of type 18, that table alone decides. If it is hidden, the
         // layer button is hidden too, even with a visible table of type 2.
         if (s.HasTable(18))
             return s.HasVisibleTable(18);
         return s.HasVisibleTable(2) || s.HasVisibleTable(19);
     }},
    {{156}, [](const TBasControlState& s) { return s.HasVisibleTable(9); }},
    // Visible well tables, and well tables counting hidden ones.
    {{157},
     [](const TBasControlState& s) {
         return s.ObjectLoaded && AnyWellTable(s, true) && AnyWellTable(s, false);
     }},
    {{158}, [](const TBasControlState& s) { return s.HasVisibleTable(11) && s.HasVisibleTable(10); }},
    {{159}, [](const TBasControlState& s) { return s.HasVisibleTable(37); }},
    {{160, 161, 162, 163, 164, 165, 166}, nullptr},   // the button's table type, below
    {{167}, [](const TBasControlState& s) { return s.SingleObjectNode && s.StandardLayerSheetType; }},
    {{168}, [](const TBasControlState& s) { return CodeIs(s, "PMVNHA") && s.HasVisibleTable(6) && s.NetworkDULP; }},
    {{169}, [](const TBasControlState& s) { return s.LayerVersions && s.HasVisibleTable(18); }},
    {{170}, [](const TBasControlState& s) { return s.LayerVersions && (s.HasVisibleTable(2) || s.HasVisibleTable(19)); }},
    {{171, 172},
     [](const TBasControlState& s) {
         // Needs the notebook: with a grid, a class panel or the layer text the two buttons
         // disappear, even though the table is depth-numbered.
         return s.ObjectLoaded && s.LayerTableDepthNumbered && s.LayerKind == 1
             && (s.HasVisibleTable(2) || s.HasVisibleTable(19));
     }},
    {{179}, [](const TBasControlState& s) { return s.Page == SCHEditor && LayerTableIs(s, "UXBOLAB"); }},
    {{181}, [](const TBasControlState& s) { return s.Page == SCHEditor && s.LayerKind == 3 && CodeIs(s, "K1BORLOG"); }},
};

// Enabled state by tag, the database test aside. The record tools follow the navigation rules.
const TTagRule kEnabledRules[] = {
    {{101}, [](const TBasControlState& s) { return s.ObjectShown() && !s.DefaultsEdited; }},
    {{102}, [](const TBasControlState& s) { return s.ObjectShown() && !s.ObjectReadOnly && !NotWritable(s); }},
    {{103, 104},
     [](const TBasControlState& s) { return s.ObjectShown() && s.EditMode && !s.DefaultsEdited && !NotWritable(s); }},
    {{107, 108, 110}, [](const TBasControlState& s) { return s.ObjectShown() && s.EditMode && !NotWritable(s); }},
    {{116}, [](const TBasControlState& s) { return s.ObjectShown() && SelectTableVisible(s); }},
    {{117},
     [](const TBasControlState& s) {
         // Visible and enabled are judged apart, so tag 117 can be seen but greyed out: on the
         // well page with type 4, or on the pumping page away from its title.
         if (!s.ObjectShown())
             return false;
         switch (s.Page) {
         case TITEditor:
         case SCHEditor: return true;
         case ASBEditor: return s.WellTableType == 3 || s.WellTableType == 8;
         case HNMEditor: return s.PumpingTitle;
         default: return false;
         }
     }},
    {{118}, [](const TBasControlState& s) { return s.ObjectShown() && s.Page == SCHEditor; }},
    {{119},
     [](const TBasControlState& s) {
         return s.ObjectShown() && s.Page == TITEditor && s.EditMode && !s.GeneralDataClassTable && !NotWritable(s);
     }},
    {{125},
     [](const TBasControlState& s) { return s.ObjectShown() && s.EditMode && !NotWritable(s) && !s.ResultObject; }},
    {{126},
     [](const TBasControlState& s) {
         // One control that holds layer data or a notebook is enough; a grid alone does not enable
         // tag 126.
         return s.ObjectShown() && (s.HasNotebook || s.HasLayerTextEditor || s.HasClassPanel);
     }},
    {{127}, [](const TBasControlState& s) { return s.ObjectShown() && s.MainLayersEdited && s.LayerSheetFormTable; }},
    {{128, 181}, [](const TBasControlState& s) { return s.ObjectShown() && s.EditMode; }},
    {{129},
     [](const TBasControlState& s) {
         // The sequence tools obey two tables: NotWritable reads the flags of the page's table,
         // SequenceFlag those of the table of type 10. There, bit 4 blocks changes altogether, bit
         // 6 deleting and bit 7 inserting.
         return s.ObjectShown() && s.EditMode && !NotWritable(s) && !s.SequenceFlag(4) && !s.SequenceFlag(7);
     }},
    {{130, 134},
     [](const TBasControlState& s) {
         return s.ObjectShown() && s.EditMode && !NotWritable(s) && !s.SequenceFlag(4) && s.SequencesSelected == 1;
     }},
    {{131},
     [](const TBasControlState& s) {
         // This tool checks bit 6 and takes one or more selected sequences, while tags 130 and 134
         // need exactly one.
         return s.ObjectShown() && s.EditMode && !NotWritable(s) && !s.SequenceFlag(4) && !s.SequenceFlag(6)
             && s.SequencesSelected >= 1;
     }},
    {{132},
     [](const TBasControlState& s) {
         // The condition depends on the list shown. For the pcpt and dp lists it needs permission
         // to delete and at least one sequence, so an empty list disables it. For the other lists
         // it needs permission to insert, and an empty list does no harm.
         const bool base = s.ObjectShown() && s.EditMode && !NotWritable(s) && !s.SequenceFlag(4);
         if (s.ListType == sndlt_pcpt || s.ListType == sndlt_dp)
             return base && !s.SequenceFlag(6) && s.SequenceCount > 0;
         return base && !s.SequenceFlag(7);
     }},
    {{133}, [](const TBasControlState& s) { return s.ObjectShown() && s.SequencesSelected == 1; }},
    {{135},
     [](const TBasControlState& s) {
         return s.ObjectShown() && s.ProjectAllowsNew && !s.DefaultsEdited && s.MainTableAllowsNew
             && (s.UnderProjectNode || s.UniqueObjectIds);
     }},
    {{143}, [](const TBasControlState& s) { return s.ObjectShown(); }},
    {{144, 146}, [](const TBasControlState& s) { return s.EditorActive; }},
    {{145},
     [](const TBasControlState& s) {
         const int kind = (s.Page == SEDEditor || (s.Page == ASBEditor && s.WellTableType == 8)) ? 4 : 3;
         return s.ObjectShown() && !s.DefaultsEdited && s.DatabaseHoldsDocuments && s.HasDocumentTables
             && ((s.DocumentKinds >> kind) & 1u);
     }},
    {{151}, [](const TBasControlState& s) { return s.NodeAccepted; }},
    {{152}, [](const TBasControlState& s) { return s.HasTable(16) && !s.DefaultsEdited; }},
    {{153}, [](const TBasControlState& s) { return s.HasTable(22) && s.HasTable(23) && !s.DefaultsEdited; }},
    {{154},
     [](const TBasControlState& s) { return s.ObjectLoaded && (s.LinkType == 1 || s.LinkType == 2) && !s.DefaultsEdited; }},
    {{155}, [](const TBasControlState& s) { return (s.HasTable(2) || s.HasTable(19)) && !s.DefaultsEdited; }},
    {{156}, [](const TBasControlState& s) { return s.HasTable(9) && !s.DefaultsEdited; }},
    {{157}, [](const TBasControlState& s) { return AnyWellTable(s, false) && !s.DefaultsEdited; }},
    {{158}, [](const TBasControlState& s) { return s.HasTable(11) && s.HasTable(10) && !s.DefaultsEdited; }},
    {{159}, [](const TBasControlState& s) { return s.HasTable(37) && !s.DefaultsEdited; }},
    {{160, 161, 162, 163, 164, 166}, nullptr},   // the button's table type, below
    // Writes table contents: not on a read-only table.
    {{167},
     [](const TBasControlState& s) {
         return s.ObjectLoaded && s.EditMode && s.StandardLayerSheetType && !NotWritable(s);
     }},
    {{168}, [](const TBasControlState& s) { return s.HasTable(6) && s.NetworkDULP; }},
    {{169, 170}, [](const TBasControlState& s) { return s.ObjectShown() && s.Page == SCHEditor && s.LayerVersions; }},
    {{171, 172},
     [](const TBasControlState& s) {
         // The notebook's own word on sub-layers counts only if there is a notebook; without one
         // that test is passed over.
         return s.ObjectShown() && s.Page == SCHEditor && s.LayerTableDepthNumbered
             && (!s.LayerVersions || !s.VersionTitle) && (!s.HasNotebook || s.NotebookAllowsSubLayers);
     }},
    {{173, 174}, [](const TBasControlState& s) { return s.ObjectShown() && s.Page == HNMEditor; }},
    // Replaces the layer table: not on a read-only table.
    {{179},
     [](const TBasControlState& s) {
         return s.ObjectShown() && s.EditMode && s.Page == SCHEditor && LayerTableIs(s, "UXBOLAB") && !NotWritable(s);
     }},
    {{244}, [](const TBasControlState& s) { return s.ObjectShown() && s.SequencesSelected >= 1; }},
};

// The first entry with the tag wins, so a tag entered twice in one table would leave its second
// entry without effect. Tag 0 is never found because it fills the unused places.
const TTagRule* FindRule(const TTagRule* begin, const TTagRule* end, int tag)
{
    for (const TTagRule* rule = begin; rule != end; ++rule) {
        for (int t : rule->Tags) {
            if (t != 0 && t == tag)
                return rule;
        }
    }
    return nullptr;
}

// Rule 2: the grid decides.
void GridNavigation(const TBasControlState& s, TBasNavigation& nav)
{
    nav.Rule = 2;
    if (!s.HasGrid)
        return;
    // The four moves depend on the grid being in data edit mode, while adding and deleting follow
    // the permissions that ControlState asked the grid for.
    nav.Prev = nav.Next = nav.First = nav.Last = s.GridDataEditMode;
    nav.Insert = nav.Duplicate = s.GridMayAdd;
    nav.Delete = s.GridMayDelete;
}

// Rules 5 and 6: a notebook over a title table.
void MoveOnly(const TBasControlState& s, TBasNavigation& nav)
{
    // Works for an empty table as well: with record 1 of 0 both directions are off. With record 1
    // of 3 only next and last are on, with record 3 of 3 only previous and first.
    const int n = s.RecordNumber;
    const int c = s.RecordCount;
    nav.Prev = nav.First = n > 1;
    nav.Next = nav.Last = n < c;
}

} // namespace
} // namespace MethBaseEditStates_impl

TBasNavigation BasNavigation(const TBasControlState& s)
{
    using namespace MethBaseEditStates_impl;
    TBasNavigation nav;
    if (!s.ObjectShown())
        return nav;
    const bool pf4 = s.PageFlag(kFlagReadOnly);
    const bool pf6 = s.PageFlag(kFlagNoDelete);
    const bool pf7 = s.PageFlag(kFlagNoInsert);
    const int n = s.RecordNumber;
    const int c = s.RecordCount;
    switch (s.Page) {
    case LNKEditor:
    case HEXTEditor:
    case SEDEditor:
    case SNDEditor:
        GridNavigation(s, nav);
        return nav;
    case ASBEditor:
        if (s.WellTableType == 8 || s.WellTableType == 3) {
            // Type 8 can be moved through at all times, type 3 only when the object has well
            // versions. Inserting and deleting are not offered here.
            nav.Rule = 5;
            if (s.WellTableType == 8 || s.WellVersions)
                MoveOnly(s, nav);
        } else if (s.WellTableType == 4 || s.WellTableType == 5 || s.WellTableType == 6 || s.WellTableType == 7
                   || s.WellTableType == 15) {
            GridNavigation(s, nav);
        } else {
            nav.Rule = 1;
        }
        return nav;
    case HNMEditor:
        if (!s.PumpingTitle) {
            GridNavigation(s, nav);
            return nav;
        }
        nav.Rule = 6;
        MoveOnly(s, nav);
        // Like the version title of the layers, but without duplicating. Deleting also needs at
        // least one record, since the current number can be 1 in an empty table.
        nav.Insert = s.EditMode && !pf4 && !pf7;
        nav.Delete = s.EditMode && !pf4 && !pf6 && c > 0;
        return nav;
    case SCHEditor:
        if (s.VersionTitle) {
            nav.Rule = 3;
            MoveOnly(s, nav);
            nav.Insert = nav.Duplicate = s.EditMode && !pf4 && !pf7;
            nav.Delete = s.EditMode && !pf4 && !pf6 && c > 0;
            return nav;
        }
        nav.Rule = 4;
        if (s.LayerKind == 2) {
            GridNavigation(s, nav);
            // GridNavigation has just set rule 2; the layer page reports 4 whichever control it
            // uses.
            nav.Rule = 4;
            return nav;
        }
        // What is left is kind 3, the class panel, which has no record navigation.
        if (s.LayerKind != 0 && s.LayerKind != 1)
            return nav;
        {
            // The customer flag counts for the notebook only.
            const bool b = s.LayerKind == 1 && s.NotebookCustomerFlag;
            nav.Prev = nav.First = n > 1;
            if (s.EditMode) {
                // In edit mode the position may go one past the last record, to a new one, if the
                // table allows writing and inserting. With 3 records and number 3, next is on and
                // last is off. At number 4 next, insert, duplicate and delete are off and previous
                // still works. With bit 4 or 7 set, next already stops at 3.
                const bool mayFollow = (pf4 || pf7) ? n < c : true;
                const bool within = n <= c;
                nav.Next = within && mayFollow && !b;
                nav.Last = mayFollow && n < c;
                nav.Insert = within && !pf4 && !pf7;
                nav.Duplicate = within && !pf4 && !pf7 && !b;
                nav.Delete = within && !pf4 && !pf6;
            } else {
                // Outside edit mode no new record can be reached, so both end at the last existing
                // one.
                nav.Next = nav.Last = n < c;
            }
        }
        return nav;
    default:
        nav.Rule = 1;
        return nav;
    }
}

// A tag without a rule counts as visible, so a new tool appears without an entry here.
// BasControlEnabled does the reverse and keeps such a tool disabled until it has a rule.
bool BasControlVisible(const TBasControlState& State, int Tag)
{
    using namespace MethBaseEditStates_impl;
    const TTagRule* rule = FindRule(std::begin(kVisibleRules), std::end(kVisibleRules), Tag);
    if (!rule)
        return true;
    if (!rule->Holds)
        return State.HasVisibleTable(WellButtonType(Tag));
    return rule->Holds(State);
}

// Without a database every tool is off, whatever its rule says. The seven record tools are
// answered by BasNavigation and need no entry in the table; other tags without an entry are
// disabled.
bool BasControlEnabled(const TBasControlState& State, int Tag)
{
    using namespace MethBaseEditStates_impl;
    if (!State.HasDatabase)
        return false;
    switch (Tag) {
    case 120: return BasNavigation(State).Prev;
    case 121: return BasNavigation(State).Next;
    case 141: return BasNavigation(State).First;
    case 142: return BasNavigation(State).Last;
    case 122: return BasNavigation(State).Insert;
    case 123: return BasNavigation(State).Duplicate;
    case 124: return BasNavigation(State).Delete;
    default: break;
    }
    const TTagRule* rule = FindRule(std::begin(kEnabledRules), std::end(kEnabledRules), Tag);
    if (!rule)
        return false;
    if (!rule->Holds)
        return State.HasTable(WellButtonType(Tag));
    return rule->Holds(State);
}

// Tag 168 also needs edit mode before its button is enabled. GetControlStatus leaves this extra
// condition out, so its answer for 168 can be true while the button is off.
bool BasControlApplied(const TBasControlState& State, int Tag)
{
    const bool enabled = BasControlEnabled(State, Tag);
    return Tag == 168 ? enabled && State.EditMode : enabled;
}

// The note on converted values appears only inside the read-only bracket, so on a writable object
// it is left out. A writable object "B1" in project "Nord" with the id "12" gives "  B1     (Nord
// - 12)".
QString BasObjectCaption(const TBasCaptionParts& Parts)
{
    using namespace MethBaseEditStates_impl;
    QString caption = QStringLiteral("  ") + Parts.LongName;
    if (Parts.ReadOnly) {
        caption += QStringLiteral("  (") + MessageText(kMsgReadOnly);
        if (Parts.ConvertedUnits)
            caption += QStringLiteral(" - ") + MessageText(kMsgConvertedValues);
        caption += u')';
    }
    if (Parts.HasProject)
        caption += QStringLiteral("     (") + Parts.ProjectName + QStringLiteral(" - ") + Parts.ProjectId + u')';
    return caption;
}

QString BasCaptionLine(const QString& ObjectCaption, const QString& PageCaption)
{
    return ObjectCaption + QStringLiteral("    ") + PageCaption;
}

// Starts with a blank as distance from the panel's edge: 3 and 12 give " 3 / 12".
QString BasRecordPosition(int Number, int Count)
{
    return u' ' + QString::number(Number) + QStringLiteral(" / ") + QString::number(Count);
}

// ---------------------------------------------------------------------------------------------
// The editor's tools

namespace MethBaseEditStates_impl {
namespace {

constexpr quint16 kMsgEditObjectData = 2138;
constexpr quint16 kMsgDepthInterval = 2200;
constexpr quint16 kMsgDefaultGeneralData = 2210;
constexpr quint16 kMsgStopEditing = 2445;
constexpr quint16 kMsgStopGeneralData = 2446;
constexpr int kTagEdit = 102;
constexpr int kTagNewLoc = 135;
constexpr int kTagComments = 152;
constexpr int kTagWellFilter = 165;

// The tools whose visibility the editor sets; the sub-buttons of the well, layer and pumping
// toolbars are set by their pages.
constexpr int kVisibilityTags[] = {135, 107, 108, 110, 145, 155, 156, 157, 158, 159, 152, 154, 153,
                                   116, 179, 117, 118, 119, 141, 142, 120, 121, 122, 124, 123, 125,
                                   126, 127, 128, 143, 181, 132, 244};

// Lets callers pass the result of a table search straight in, so one null test covers both a
// missing table and a missing description.
const TKClass_TableDescription* StructureDescription(const TKClass_TableStructure* structure)
{
    return structure ? structure->Description() : nullptr;
}

// The flag word of a table, with the read-only bit the structure adds.
quint32 TableFlags(const TKClass_TableStructure* structure)
{
    const TKClass_TableDescription* description = StructureDescription(structure);
    if (!description)
        return 0;
    // The structure can add the read-only bit but never takes away one set in the description. A
    // table that was not found returned 0 above, which forbids nothing.
    quint32 flags = description->Tab_Opt();
    if (structure->HasTableOption(kFlagReadOnly))
        flags |= 1u << kFlagReadOnly;
    return flags;
}

bool NetworkDULPOn()
{
    // Counts as off when the configuration or its special functions are missing.
    const TKClass_KolvexConfig* config = ProgramConfig();
    const TKClass_KolvexConfigSpecialFunctions* functions = config ? config->ConfigSpecialFunctions() : nullptr;
    return functions && functions->NetworkDULP();
}

} // namespace
} // namespace MethBaseEditStates_impl

// Names the table the active page works on, from which ControlState takes the page flags and
// SetControlText the grid's title. Pages with a choice of tables use the one noted as last used;
// the sequence, pumping and DMD pages look for their table type. The result is empty without an
// object, and without a registration for the pages that depend on it.
QString TBAS_EDITOR::PageTableDescriptor() const
{
    if (!KolvexObject)
        return {};
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    const auto firstOfType = [this](quint16 type) {
        const TKClass_TableDescription* description =
            MethBaseEditStates_impl::StructureDescription(KolvexObject->TABLES_FindStructure(type));
        return description ? description->Tab_Desc() : QString();
    };
    switch (GBActEditor) {
    case TITEditor: {
        const TKClass_TableDescription* description =
            MethBaseEditStates_impl::StructureDescription(KolvexObject->TABLES_FindGenDataStructure());
        return description ? description->Tab_Desc() : QString();
    }
    case LNKEditor: return registration ? registration->LastUsedLinkTable : QString();
    case HEXTEditor: return registration ? registration->LastUsed1ToManyTable : QString();
    case SCHEditor:
        // The version title has a table of its own, so its flags and name must not be taken from
        // the layer table.
        if (SchichtVersions && InSVZTit)
            return SVZTitDesc;
        return registration ? registration->LastUsedLayerTable : QString();
    case SEDEditor: return registration ? registration->LastUsedSampleTable : QString();
    case ASBEditor: return registration ? registration->LastUsedWellTable : QString();
    case SNDEditor: return firstOfType(11);
    case HNMEditor: return firstOfType(22);
    case DMDEditor: return firstOfType(37);
    case NoEditor: break;
    }
    return {};
}

// A snapshot that changes nothing in the form. The values up to the test for KolvexObject come
// from the form alone; those after it need the object and otherwise keep their initial values. The
// rules see only what is copied here, so a new condition needs its field filled in this method.
TBasControlState TBAS_EDITOR::ControlState() const
{
    using namespace MethBaseEditStates_impl;
    TBasControlState s;
    s.Page = GBActEditor;
    s.HasDatabase = FDatabase != nullptr;
    s.NodeAccepted = ValidKOMClass != validgc_NoValidClass;
    s.SingleObjectNode = ValidKOMClass == validgc_SingleObject;
    s.ObjectLoaded = KolvexObject != nullptr;
    s.EditorActive = EditorActive();
    auto* note = dynamic_cast<TTitelNote*>(EditNote);
    auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote);
    s.HasNotebook = EditNote != nullptr;
    s.HasLayerTextEditor = KlarNote != nullptr;
    s.HasGrid = EditGrid != nullptr;
    s.HasClassPanel = EditClass != nullptr;
    s.EditMode = InEditMode;
    s.DefaultsEdited = AnDefSV != nullptr;
    s.NetworkDULP = NetworkDULPOn();
    s.LayerVersions = SchichtVersions;
    // True only while the layer page shows its title. LayerVersions, by contrast, is copied
    // whatever the page, so rules that mean the current view have to test this field.
    s.VersionTitle = GBActEditor == SCHEditor && SchichtVersions && InSVZTit;
    s.MainLayersEdited = ActLayerID == -1;
    s.WellTableType = ASBActTabType;
    s.PumpingTitle = GBActEditor == HNMEditor && InHNMTit;
    // The kind follows the control that shows the layers: 3 for the class panel, 2 for the grid, 1
    // for the notebook, and 0 for none of them, which includes the layer text editor. The first
    // one found in this order decides.
    if (GBActEditor == SCHEditor)
        s.LayerKind = EditClass ? 3 : EditGrid ? 2 : EditNote ? 1 : 0;
    // The data-sequence list.
    if (SNDEditorType == 0)
        s.ListType = sdnlt_all;
    else if (SNDRB_PCPT->isChecked())
        s.ListType = sndlt_pcpt;
    else if (SNDRB_DP->isChecked())
        s.ListType = sndlt_dp;
    else
        s.ListType = sndlt_kds;
    s.SequenceCount = int(LB_SndNames->count());
    s.SequencesSelected = int(LB_SndNames->selectedItems().size());
    if (EditGrid) {
        s.GridDataEditMode = EditGrid->DataEditMode();
        s.GridMayAdd = EditGrid->State_CanAddRecord(false);
        s.GridMayDelete = EditGrid->State_CanDeleteRecord();
    }
    if (!KolvexObject)
        return s;

    const TKClass_KolvexObject& object = *KolvexObject;
    s.ObjectReadOnly = object.GetObjectReadOnly();
    if (const TKClass_ObjectType* type = object.GetObjectType())
        s.ObjectTypeCode = type->Descriptor();
    s.ResultObject = object.PENDRA_IsResultObject();
    s.PageFlags = TableFlags(object.TABLES_FindStructure(PageTableDescriptor()));
    // The cast picks the search by table type; a QString, as in the line above, searches by
    // descriptor.
    s.SequenceFlags = TableFlags(object.TABLES_FindStructure(quint16(10)));
    if (const TKClass_TableDescription* general = StructureDescription(object.TABLES_FindGenDataStructure())) {
        s.GeneralDataClassTable = general->IsClassData();
        s.MainTableAllowsNew = general->AllowInsertRecord();
    }
    s.ProjectAllowsNew = FDatabaseProject && FDatabaseProject->CanAddLocation();
    if (const TKClass_ObjectTypeDefinitions* definitions = object.GetObjectTypeDefinitions()) {
        s.LinkType = definitions->ObjectLinkType();
        s.HasDinHeadFormTable = definitions->HasDINFormularTabDesc();
        const TKClass_TableStructures* structures = definitions->GetTableStructures();
        // Collects the table types as bits, so that HasTable and HasVisibleTable need no further
        // search. Type 11, for example, sets bit 11 in TableTypes, and in VisibleTableTypes as
        // well if it isn't hidden. The visible types are therefore a subset of all types.
        for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
            const TKClass_TableDescription* description = StructureDescription(structures->GetTableStructure(i));
            if (!description)
                continue;
            const int type = description->Tab_Type();
            // The sets have room for the types 0 to 63; a larger type has no bit and is left out.
            if (type >= 64)
                continue;
            s.TableTypes |= TBasControlState::TypeBit(type);
            if (!description->UnVisible())
                s.VisibleTableTypes |= TBasControlState::TypeBit(type);
            // Hidden tables are counted too, since visibility was tested only for the bit above.
            if (type == 2 || type == 19)
                ++s.LayerTableCount;
            else if (type == 16)
                ++s.CommentTableCount;
        }
    }
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    // LoadNodeObject has already fitted this descriptor to the object type. Without a registration
    // it is empty.
    s.LayerTable = registration ? registration->LastUsedLayerTable : QString();
    if (const TKClass_TableDescription* layer = StructureDescription(object.TABLES_FindStructure(s.LayerTable)))
        s.LayerTableDepthNumbered = layer->IsDepthNumb();
    s.LayerTableQueryable = IsLayerQueryTypeCode(s.ObjectTypeCode, s.LayerTable);
    s.StandardLayerSheetType = IsStandardLayerTypeCode(s.ObjectTypeCode);
    s.LayerSheetFormTable = !s.LayerTable.isEmpty() && object.LAYERS_IsDINFormularTabDesc(s.LayerTable);
    QString wellTitle;
    // Only the answer whether there is a title table matters here; the descriptor written to
    // wellTitle is not used further.
    s.WellVersions = object.TTABS_GetTITDesc(vttps_WellDesign, wellTitle);

    // The record position of the page's control.
    if (note) {
        // Number and count have to belong to the same table, because BasNavigation compares them.
        // On the well page the table is the one last used, on the other pages the one the notebook
        // names.
        s.RecordNumber = note->ActDS();
        s.NotebookCustomerFlag = note->FUMIAbf();
        s.NotebookAllowsSubLayers = note->SubLayerEnabled();
        const QString descriptor = GBActEditor == ASBEditor && registration ? registration->LastUsedWellTable
                                                                             : note->TableDescriptor;
        if (const TKClass_Table* table = object.TABLES_FindTable(descriptor)) {
            // Layer data is counted for the current ActLayerID only, so the position refers to the
            // layers on show and not to the whole table. The version title and the other pages
            // count all records.
            const bool layerData = GBActEditor == SCHEditor && !s.VersionTitle;
            s.RecordCount = int(layerData ? table->GetTypeDependedRecordCount(ActLayerID) : table->GetRecordCount());
        }
    } else if (layerText) {
        // In the layer text the current main layer is the position and the number of lines is the
        // count.
        s.RecordNumber = layerText->CurrentMainLayer();
        s.RecordCount = layerText->GetLineCount();
    }
    return s;
}

bool TBAS_EDITOR::GetControlVisible(qint32 ATag) const
{
    return BasControlVisible(ControlState(), ATag);
}

// Takes a fresh snapshot for each call. Code that asks for many tags should take one ControlState
// and use BasControlEnabled, as SetControlStatus does.
bool TBAS_EDITOR::GetControlStatus(qint32 ATag)
{
    return BasControlEnabled(ControlState(), ATag);
}

// Sets just the tags in kVisibilityTags, all judged from one snapshot, so that the buttons agree
// with each other.
void TBAS_EDITOR::SetControlVisible()
{
    using namespace MethBaseEditStates_impl;
    const TBasControlState state = ControlState();
    for (int tag : kVisibilityTags)
        SetToolVisible(tag, BasControlVisible(state, tag));
    // The comments button names the object type's comment tables.
    if (KolvexObject) {
        if (const TKClass_ObjectTypeDefinitions* definitions = KolvexObject->GetObjectTypeDefinitions()) {
            QString hint;
            definitions->GetHExtHint(hint);
            if (QAbstractButton* button = ToolButton(kTagComments))
                button->setToolTip(hint);
        }
    }
    const bool newLoc = BasControlVisible(state, kTagNewLoc);
    // The separator is found by its object name and follows the tool with tag 135, so it does not
    // stand alone when that tool is hidden.
    for (QAction* action : BASTBMain->actions()) {
        if (action->isSeparator() && action->objectName() == u"ToolbarSep975")
            action->setVisible(newLoc);
    }
}

void TBAS_EDITOR::SetControlStatus()
{
    using namespace MethBaseEditStates_impl;
    const TBasControlState state = ControlState();
    const auto apply = [this, &state](int tag) {
        // The tables have no enabled rule for this tag, so applying the general answer would
        // switch the button off each time.
        if (tag == kTagWellFilter)
            return;   // set by the well page
        if (QAbstractButton* button = ToolButton(tag))
            button->setEnabled(BasControlApplied(state, tag));
    };
    for (const TBasEditorTool& tool : BasEditorTools())
        apply(tool.Tag);
    for (const TBasEditorPanelButton& button : BasEditorPanelButtons())
        apply(button.Tag);
}

// Does nothing until the caption panel exists. All texts are emptied first, so the early return
// without a page or object leaves no text of the previous object behind.
void TBAS_EDITOR::SetControlText()
{
    using namespace MethBaseEditStates_impl;
    if (!CaptionPanel)
        return;
    StatusPanel0->clear();
    StatusPanel1->clear();
    CaptionPanel->SetCaption(QString());
    QAbstractButton* editButton = ToolButton(kTagEdit);
    if (editButton)
        editButton->setToolTip(MessageText(kMsgEditObjectData));
    LBAutoTiefe->clear();
    if (!EditorActive() || !KolvexObject)
        return;

    const TKClass_KolvexObject& object = *KolvexObject;
    TBasCaptionParts parts;
    parts.LongName = object.GENDATA_GetLongName();
    parts.ReadOnly = object.GetObjectReadOnly();
    parts.ConvertedUnits = object.UnitsConverted;
    if (FDatabaseProject) {
        parts.HasProject = true;
        parts.ProjectName = FDatabaseProject->ProjectName();
        parts.ProjectId = FDatabaseProject->ProjectID();
    }
    const QString objectCaption = BasObjectCaption(parts);
    LBAutoTiefe->SetCaption(FormatMessagePattern(
        MessageText(kMsgDepthInterval), {object.ShowImperialUnit ? QStringLiteral("ft") : QStringLiteral("m")}));

    const auto tableName = [&object](const QString& descriptor) {
        const TKClass_TableDescription* description =
            StructureDescription(object.TABLES_FindStructure(descriptor));
        return description ? description->Tab_Name() : QString();
    };
    const TKClass_InputMaskRegistration* registration = SystemInputMaskRegistration();
    const QString layerTable = registration ? registration->LastUsedLayerTable : QString();
    QString caption;
    // The controls are asked one after another and each that exists overwrites the caption: the
    // grid first, then the notebook, the class panel and the layer text. The order therefore
    // decides which title wins.
    if (EditGrid) {
        caption = tableName(PageTableDescriptor());
        StatusPanel1->SetCaption(EditGrid->GetEditShortHelp());
    }
    if (auto* note = dynamic_cast<TTitelNote*>(EditNote)) {
        if (GBActEditor != TITEditor) {
            caption = tableName(note->TableDescriptor);
            // The snapshot supplies number and count, so the position shown is the same one the
            // navigation buttons are judged by.
            const TBasControlState state = ControlState();
            StatusPanel0->SetCaption(BasRecordPosition(state.RecordNumber, state.RecordCount));
        } else {
            // The general-data page shows no record position; its title tells whether the defaults
            // or the object are being edited.
            caption = AnDefSV ? MessageText(kMsgDefaultGeneralData) : object.GetObjectTypeName();
        }
        StatusPanel1->SetCaption(note->GetShortHelp());
    }
    if (EditClass) {
        if (GBActEditor == SCHEditor) {
            caption = tableName(layerTable);
        } else {
            // A class panel without a model, or with a model without a title, falls back to the
            // name of the object type.
            caption = ClassPanelModel ? ClassPanelModel->ClassBaseEditTitle() : QString();
            if (caption.isEmpty())
                caption = object.GetObjectTypeName();
        }
    }
    if (auto* layerText = dynamic_cast<TSynLayerEdit*>(KlarNote)) {
        caption = tableName(layerTable);
        StatusPanel0->SetCaption(BasRecordPosition(layerText->CurrentMainLayer(), layerText->GetLineCount()));
    }
    if (editButton) {
        // The hint tells what the next press will do, so it changes with the mode. While the
        // defaults are being edited it names the end of that entry.
        if (!InEditMode)
            editButton->setToolTip(MessageText(kMsgEditObjectData));
        else
            editButton->setToolTip(MessageText(AnDefSV ? kMsgStopGeneralData : kMsgStopEditing));
    }
    CaptionPanel->SetCaption(BasCaptionLine(objectCaption, caption));
}
