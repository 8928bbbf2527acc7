/*
 * Checks the rules that decide which tools of the editor are shown and enabled. The rule functions
 * answer from a TBasControlState value alone, so most tests build such a state, change a few
 * fields and compare the answer for one tool tag, with no window involved. Shown gives the common
 * starting state, and tables of rows with a setup lambda describe the deviations from it.
 * BasNavigation is checked both directly and through the enabled state of the record tools. The
 * last test drives a real editor: it sets the editor's fields, calls the SetControl functions and
 * compares the buttons with what the rule functions say about the editor's own ControlState.
 */
#include "layers/editor/Meth_BaseEdit_States.h"
#include "tests/layers/editor/BaseEdit_fixture.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/MessageText.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/LayerTextDisplay.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"

#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace Meth_BaseEdit_States_test {
namespace {

using TSetup = std::function<void(TBasControlState&)>;

// Packs table type numbers into the bit set used by TableTypes and VisibleTableTypes. The order of
// the numbers does not matter and a duplicate changes nothing, because the bits are joined with
// OR.
quint64 Types(std::initializer_list<int> types)
{
    // An empty list leaves this at 0, a state without tables. The rows use types up to 37, more
    // than a 32-bit set with one bit per type could hold.
    quint64 bits = 0;
    for (int type : types)
        bits |= TBasControlState::TypeBit(type);
    return bits;
}

// An object shown on the page: database, accepted single-object node, object, editor control.
TBasControlState Shown(GBEditorType page)
{
    // Fields not set below keep the defaults of TBasControlState, and the rows depend on those
    // defaults. Edit mode is off, for instance, and LayerKind is 0 in the rows that do not set it.
    // Changing a default there can therefore flip rows here that never mention the field.
    TBasControlState s;
    s.Page = page;
    s.HasDatabase = true;
    s.NodeAccepted = true;
    // Cleared by the rows for query nodes, which lose tools such as new object (135) and documents
    // (145).
    s.SingleObjectNode = true;
    s.ObjectLoaded = true;
    // Together with ObjectLoaded this makes the object count as shown. Clearing either one turns
    // record navigation off completely.
    s.EditorActive = true;
    s.HasNotebook = true;
    return s;
}

// One case for the visibility and enabled tests: the state is Shown(page) changed by setup, and
// expected is the answer for tag in that state.
struct Row {
    const char* label;
    GBEditorType page;
    // May be empty, written as {} in the rows, when the plain shown state is already the case to
    // test.
    TSetup setup;
    int tag;
    bool expected;
};

// Builds a new state for each call, so a row cannot influence the next one. The setup runs last
// and can therefore also take back what Shown has set, as the rows without a loaded object do.
TBasControlState StateOf(const Row& row)
{
    TBasControlState s = Shown(row.page);
    // Calling an empty std::function throws std::bad_function_call, so rows with {} must skip the
    // call.
    if (row.setup)
        row.setup(s);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Visibility

TEST(BaseEditStates, VisibilityFollowsThePageAndTheObjectType)
{
    // Most tags appear in pairs, one row meeting the condition and one just missing it. TableTypes
    // holds the tables the object has, VisibleTableTypes those that are not hidden, and page
    // buttons need the visible ones: with type 9 in TableTypes alone, 156 stays hidden. The
    // pumping button 153 needs both 22 and 23, so Types({22}) is not enough. Names in lower or
    // mixed case, such as s3schdat or KabLokAt, check that the comparison ignores case. The last
    // rows show that tags without a rule of their own are visible, even with no page and no
    // object.
    const Row rows[] = {
        {"cut with a class panel", TITEditor, [](auto& s) { s.HasClassPanel = true; }, 107, false},
        {"paste without a class panel", TITEditor, {}, 110, true},
        {"select table: two layer tables", SCHEditor, [](auto& s) { s.LayerTableCount = 2; }, 116, true},
        {"select table: one layer table", SCHEditor, [](auto& s) { s.LayerTableCount = 1; }, 116, false},
        {"select table: two comment tables", HEXTEditor, [](auto& s) { s.CommentTableCount = 2; }, 116, true},
        {"select table: general data", TITEditor, [](auto& s) { s.LayerTableCount = s.CommentTableCount = 3; }, 116, false},
        {"mask: general data", TITEditor, {}, 117, true},
        {"mask: general data as class table", TITEditor, [](auto& s) { s.GeneralDataClassTable = true; }, 117, false},
        {"mask: general data without object", TITEditor, [](auto& s) { s.ObjectLoaded = false; }, 117, false},
        {"mask: layer kind 1", SCHEditor, [](auto& s) { s.LayerKind = 1; }, 117, true},
        {"mask: layer kind 2", SCHEditor, [](auto& s) { s.LayerKind = 2; }, 117, false},
        {"mask: well page", ASBEditor, [](auto& s) { s.WellTableType = 4; }, 117, true},
        {"mask: pumping page, water-meter type (any case)", HNMEditor, [](auto& s) { s.ObjectTypeCode = u"jowkgwmb"_s; }, 117, false},
        {"mask: pumping page, other type", HNMEditor, [](auto& s) { s.ObjectTypeCode = u"PMVNHA"_s; }, 117, true},
        {"mask: data sequences", SNDEditor, {}, 117, false},
        {"full text: plain layers, kind 0", SCHEditor, {}, 118, true},
        {"full text: plain layers, grid", SCHEditor, [](auto& s) { s.LayerKind = 2; }, 118, false},
        {"full text: depth-numbered S3SCHDAT", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = true; s.LayerTable = u"s3schdat"_s; s.LayerKind = 2; }, 118, true},
        {"full text: depth-numbered other table", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = true; s.LayerTable = u"LAYERS"_s; }, 118, false},
        {"full text: versions, in the title", SCHEditor, [](auto& s) { s.LayerVersions = s.VersionTitle = true; }, 118, false},
        {"full text: versions, layer data", SCHEditor, [](auto& s) { s.LayerVersions = true; s.LayerKind = 2; }, 118, true},
        {"full text: general data", TITEditor, {}, 118, false},
        {"general-data defaults: general data", TITEditor, {}, 119, true},
        {"general-data defaults: layers", SCHEditor, {}, 119, false},
        {"previous: general data with a grid", TITEditor, [](auto& s) { s.HasGrid = true; }, 120, true},
        {"previous: general data, notebook", TITEditor, {}, 120, false},
        {"next: version title", SCHEditor, [](auto& s) { s.VersionTitle = true; }, 121, true},
        {"next: layer kind 0", SCHEditor, {}, 121, false},
        {"next: layer kind 1", SCHEditor, [](auto& s) { s.LayerKind = 1; }, 121, true},
        {"previous: filter table", ASBEditor, [](auto& s) { s.WellTableType = 8; }, 120, true},
        {"previous: general well data", ASBEditor, [](auto& s) { s.WellTableType = 3; }, 120, false},
        {"previous: casing table", ASBEditor, [](auto& s) { s.WellTableType = 6; }, 120, true},
        {"previous: result tables", DMDEditor, {}, 120, false},
        {"previous: no page", NoEditor, {}, 120, false},
        {"previous: links", LNKEditor, {}, 120, true},
        {"first: filter table", ASBEditor, [](auto& s) { s.WellTableType = 8; }, 141, false},
        {"last: casing table", ASBEditor, [](auto& s) { s.WellTableType = 6; }, 142, true},
        {"last: samples", SEDEditor, {}, 142, true},
        {"insert: class panel on layers", SCHEditor, [](auto& s) { s.LayerKind = 3; }, 122, false},
        {"insert: layer-text editor", SCHEditor, {}, 122, true},
        {"delete: general well data", ASBEditor, [](auto& s) { s.WellTableType = 3; }, 124, false},
        {"delete: pumping page", HNMEditor, {}, 124, true},
        {"delete: result tables", DMDEditor, {}, 124, false},
        {"duplicate: layer kind 0", SCHEditor, {}, 123, false},
        {"duplicate: layer kind 2", SCHEditor, [](auto& s) { s.LayerKind = 2; }, 123, true},
        {"duplicate: comments", HEXTEditor, {}, 123, true},
        {"duplicate: links", LNKEditor, {}, 123, false},
        {"syntax: comments of a well-water type", HEXTEditor, [](auto& s) { s.ObjectTypeCode = u"JOWKQUEL"_s; }, 125, false},
        {"syntax: general data of a well-water type", TITEditor, [](auto& s) { s.ObjectTypeCode = u"JOWKQUEL"_s; }, 125, true},
        {"graphic preview: layers", SCHEditor, {}, 126, true},
        {"graphic preview: version title", SCHEditor, [](auto& s) { s.VersionTitle = true; }, 126, false},
        {"graphic preview: general data", TITEditor, {}, 126, false},
        {"DIN preview with head form", SCHEditor, [](auto& s) { s.HasDinHeadFormTable = true; }, 127, true},
        {"DIN preview without head form", SCHEditor, {}, 127, false},
        {"SEP3 preview: KABLOKAT general data", TITEditor, [](auto& s) { s.ObjectTypeCode = u"KabLokAt"_s; }, 128, true},
        {"SEP3 preview: KABHORIZ layers", SCHEditor, [](auto& s) { s.LayerTable = u"KABHORIZ"_s; }, 128, true},
        {"SEP3 preview: KABHORIZ in the title", SCHEditor,
         [](auto& s) { s.LayerTable = u"KABHORIZ"_s; s.VersionTitle = true; }, 128, false},
        {"SEP3 preview: other layer table", SCHEditor, [](auto& s) { s.LayerTable = u"LAYERS"_s; }, 128, false},
        {"new object: single object", TITEditor, {}, 135, true},
        {"new object: query node", TITEditor, [](auto& s) { s.SingleObjectNode = false; }, 135, false},
        {"documents: query node", TITEditor, [](auto& s) { s.SingleObjectNode = false; }, 145, false},
        {"layer query: readable table", SCHEditor, [](auto& s) { s.LayerTableQueryable = true; }, 143, true},
        {"layer query: other table", SCHEditor, {}, 143, false},
        {"comments page button: visible table", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({16}); }, 152, true},
        {"comments page button: hidden table", TITEditor, [](auto& s) { s.TableTypes = Types({16}); }, 152, false},
        {"comments page button: no object", TITEditor,
         [](auto& s) { s.ObjectLoaded = false; s.TableTypes = s.VisibleTableTypes = Types({16}); }, 152, false},
        {"pumping button: 22 and 23", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({22, 23}); }, 153, true},
        {"pumping button: 22 only", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({22}); }, 153, false},
        {"link button: sample links", TITEditor, [](auto& s) { s.LinkType = 2; }, 154, true},
        {"link button: no links", TITEditor, {}, 154, false},
        {"layer button: hidden title table hides it", TITEditor,
         [](auto& s) { s.TableTypes = Types({18, 2}); s.VisibleTableTypes = Types({2}); }, 155, false},
        {"layer button: horizon table without title", TITEditor,
         [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({19}); }, 155, true},
        {"sample button: hidden sample table", TITEditor, [](auto& s) { s.TableTypes = Types({9}); }, 156, false},
        {"well button: casing table", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({6}); }, 157, true},
        {"well button: filter table only", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({8}); }, 157, false},
        {"sequence button: 10 and 11", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({10, 11}); }, 158, true},
        {"sequence button: 11 only", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({11}); }, 158, false},
        {"result button", TITEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({37}); }, 159, true},
        {"well sub-button 15", ASBEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({15}); }, 162, true},
        {"well sub-button 15 without table", ASBEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({4}); }, 162, false},
        {"well sub-button 8 (filters)", ASBEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({8}); }, 165, true},
        {"take layers: layer-sheet type", ASBEditor, [](auto& s) { s.StandardLayerSheetType = true; }, 167, true},
        {"take layers: query node", ASBEditor,
         [](auto& s) { s.StandardLayerSheetType = true; s.SingleObjectNode = false; }, 167, false},
        {"network: PMVNHA, casing, switch on", ASBEditor,
         [](auto& s) { s.ObjectTypeCode = u"pmvnha"_s; s.TableTypes = s.VisibleTableTypes = Types({6}); s.NetworkDULP = true; }, 168, true},
        {"network: switch off", ASBEditor,
         [](auto& s) { s.ObjectTypeCode = u"PMVNHA"_s; s.TableTypes = s.VisibleTableTypes = Types({6}); }, 168, false},
        {"version title button", SCHEditor,
         [](auto& s) { s.LayerVersions = true; s.TableTypes = s.VisibleTableTypes = Types({18}); }, 169, true},
        {"version title button without versions", SCHEditor, [](auto& s) { s.TableTypes = s.VisibleTableTypes = Types({18}); }, 169, false},
        {"version data button", SCHEditor, [](auto& s) { s.LayerVersions = true; s.TableTypes = s.VisibleTableTypes = Types({19}); }, 170, true},
        {"sub-layers: depth-numbered mask", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = true; s.LayerKind = 1; s.TableTypes = s.VisibleTableTypes = Types({2}); }, 172, true},
        {"sub-layers: depth-numbered grid", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = true; s.LayerKind = 2; s.TableTypes = s.VisibleTableTypes = Types({2}); }, 171, false},
        {"copy layers: UXBOLAB", SCHEditor, [](auto& s) { s.LayerTable = u"uxbolab"_s; }, 179, true},
        {"copy layers: general data", TITEditor, [](auto& s) { s.LayerTable = u"UXBOLAB"_s; }, 179, false},
        {"style sheet: K1BORLOG class panel", SCHEditor, [](auto& s) { s.LayerKind = 3; s.ObjectTypeCode = u"K1BORLOG"_s; }, 181, true},
        {"style sheet: K1BORLOG mask", SCHEditor, [](auto& s) { s.LayerKind = 1; s.ObjectTypeCode = u"K1BORLOG"_s; }, 181, false},
        {"sequence button 4 always", NoEditor, [](auto& s) { s.ObjectLoaded = false; }, 132, true},
        {"export always", NoEditor, [](auto& s) { s.ObjectLoaded = false; }, 244, true},
        {"unlisted: edit", NoEditor, [](auto& s) { s.ObjectLoaded = false; }, 102, true},
        {"unlisted: general-data page", NoEditor, [](auto& s) { s.ObjectLoaded = false; }, 151, true},
    };
    // The rows are independent of each other, so new ones can go anywhere in the table.
    for (const Row& row : rows) {
        // All rows fail at the same source line and many share a tag, so the label is what tells a
        // reader which case broke.
        SCOPED_TRACE(row.label);
        // EXPECT rather than ASSERT, so one wrong row does not hide the results of the rows after
        // it.
        EXPECT_EQ(BasControlVisible(StateOf(row), row.tag), row.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Enabled state

TEST(BaseEditStates, EnabledStateFollowsModeFlagsAndTables)
{
    // Named because many rows need edit mode and nothing else. It is copied into the TSetup of
    // each row that uses it.
    const auto edit = [](TBasControlState& s) { s.EditMode = true; };
    // Edit mode is on as well, so that a disabled tool in these rows is due to the read-only flag
    // and not to missing edit mode.
    const auto editReadOnlyTable = [](TBasControlState& s) {
        s.EditMode = true;
        // Flag numbers in the rows are bit positions: flag 4 is the value 16, flag 6 is 64 and
        // flag 7 is 128. PageFlags and SequenceFlags are separate sets, and the sequence tools are
        // tested against the second one.
        s.PageFlags = 1u << 4;
    };
    // Enabled does not ask whether a tool is visible: type 9 in TableTypes alone enables 156,
    // although the visibility test expects that button to be hidden. For 132 the flag that counts
    // depends on ListType. With all sequences listed, flag 6 leaves it on and flag 7 turns it off;
    // with sndlt_pcpt flag 6 turns it off; with sndlt_dp flag 7 does no harm, but the list must
    // not be empty. Unlike visibility, an unlisted tag such as 999 is answered with false.
    const Row rows[] = {
        {"layout", TITEditor, {}, 101, true},
        {"layout with default data", TITEditor, [](auto& s) { s.DefaultsEdited = true; }, 101, false},
        {"layout without editor control", TITEditor, [](auto& s) { s.EditorActive = false; }, 101, false},
        {"edit", TITEditor, {}, 102, true},
        {"edit a read-only object", TITEditor, [](auto& s) { s.ObjectReadOnly = true; }, 102, false},
        {"edit a read-only table", TITEditor, [](auto& s) { s.PageFlags = 1u << 4; }, 102, false},
        {"save outside edit mode", TITEditor, {}, 103, false},
        {"save in edit mode", TITEditor, edit, 103, true},
        {"undo on a read-only table", TITEditor, editReadOnlyTable, 104, false},
        {"undo with default data", TITEditor, [](auto& s) { s.EditMode = true; s.DefaultsEdited = true; }, 104, false},
        {"cut in edit mode", LNKEditor, edit, 107, true},
        {"copy outside edit mode", LNKEditor, {}, 108, false},
        {"select table, two layer tables", SCHEditor, [](auto& s) { s.LayerTableCount = 2; }, 116, true},
        {"select table, not shown", SCHEditor, [](auto& s) { s.LayerTableCount = 2; s.EditorActive = false; }, 116, false},
        {"mask on layers", SCHEditor, {}, 117, true},
        {"mask on casing table", ASBEditor, [](auto& s) { s.WellTableType = 6; }, 117, false},
        {"mask on filter table", ASBEditor, [](auto& s) { s.WellTableType = 8; }, 117, true},
        {"mask on pumping title", HNMEditor, [](auto& s) { s.PumpingTitle = true; }, 117, true},
        {"mask on pumping values", HNMEditor, {}, 117, false},
        {"mask on samples", SEDEditor, {}, 117, false},
        {"full text on layers", SCHEditor, {}, 118, true},
        {"full text on samples", SEDEditor, {}, 118, false},
        {"general-data defaults in edit mode", TITEditor, edit, 119, true},
        {"general-data defaults of a class table", TITEditor, [](auto& s) { s.EditMode = true; s.GeneralDataClassTable = true; }, 119, false},
        {"syntax in edit mode", SCHEditor, edit, 125, true},
        {"syntax of a result object", SCHEditor, [](auto& s) { s.EditMode = true; s.ResultObject = true; }, 125, false},
        {"syntax on a read-only table", SCHEditor, editReadOnlyTable, 125, false},
        {"graphic preview with a layer-text editor", SCHEditor, [](auto& s) { s.HasNotebook = false; s.HasLayerTextEditor = true; }, 126, true},
        {"graphic preview with a grid only", SCHEditor, [](auto& s) { s.HasNotebook = false; s.HasGrid = true; }, 126, false},
        {"DIN preview of main layers", SCHEditor, [](auto& s) { s.LayerSheetFormTable = true; }, 127, true},
        {"DIN preview of sub-layers", SCHEditor, [](auto& s) { s.LayerSheetFormTable = true; s.MainLayersEdited = false; }, 127, false},
        {"SEP3 preview in edit mode", TITEditor, edit, 128, true},
        {"sequence 1 in edit mode", SNDEditor, edit, 129, true},
        {"sequence 1 with sequence flag 7", SNDEditor, [](auto& s) { s.EditMode = true; s.SequenceFlags = 1u << 7; }, 129, false},
        {"sequence 2, one selected", SNDEditor, [](auto& s) { s.EditMode = true; s.SequencesSelected = 1; }, 130, true},
        {"sequence calc, two selected", SNDEditor, [](auto& s) { s.EditMode = true; s.SequencesSelected = 2; }, 134, false},
        {"sequence 3, two selected", SNDEditor, [](auto& s) { s.EditMode = true; s.SequencesSelected = 2; }, 131, true},
        {"sequence 3 with sequence flag 6", SNDEditor,
         [](auto& s) { s.EditMode = true; s.SequencesSelected = 2; s.SequenceFlags = 1u << 6; }, 131, false},
        {"sequence 4, all listed, flag 6", SNDEditor, [](auto& s) { s.EditMode = true; s.SequenceFlags = 1u << 6; }, 132, true},
        {"sequence 4, penetration tests, flag 6", SNDEditor,
         [](auto& s) { s.EditMode = true; s.ListType = sndlt_pcpt; s.SequenceCount = 3; s.SequenceFlags = 1u << 6; }, 132, false},
        {"sequence 4, design profiles, empty list", SNDEditor,
         [](auto& s) { s.EditMode = true; s.ListType = sndlt_dp; }, 132, false},
        {"sequence 4, design profiles, listed", SNDEditor,
         [](auto& s) { s.EditMode = true; s.ListType = sndlt_dp; s.SequenceCount = 1; s.SequenceFlags = 1u << 7; }, 132, true},
        {"sequence 4, all listed, flag 7", SNDEditor, [](auto& s) { s.EditMode = true; s.SequenceFlags = 1u << 7; }, 132, false},
        {"sequence 4 on a read-only sequence", SNDEditor, [](auto& s) { s.EditMode = true; s.SequenceFlags = 1u << 4; }, 132, false},
        {"sequence general data, one selected", SNDEditor, [](auto& s) { s.SequencesSelected = 1; }, 133, true},
        {"new object under a project", TITEditor,
         [](auto& s) { s.ProjectAllowsNew = s.MainTableAllowsNew = s.UnderProjectNode = true; }, 135, true},
        {"new object with unique ids", TITEditor,
         [](auto& s) { s.ProjectAllowsNew = s.MainTableAllowsNew = s.UniqueObjectIds = true; }, 135, true},
        {"new object neither", TITEditor, [](auto& s) { s.ProjectAllowsNew = s.MainTableAllowsNew = true; }, 135, false},
        {"new object, main table refuses", TITEditor, [](auto& s) { s.ProjectAllowsNew = s.UnderProjectNode = true; }, 135, false},
        {"layer query", SCHEditor, {}, 143, true},
        {"shortcuts without object", NoEditor, [](auto& s) { s.ObjectLoaded = false; }, 144, true},
        {"help without editor control", TITEditor, [](auto& s) { s.EditorActive = false; }, 146, false},
        {"documents of kind 3 on general data", TITEditor,
         [](auto& s) { s.DatabaseHoldsDocuments = s.HasDocumentTables = true; s.DocumentKinds = 1u << 3; }, 145, true},
        {"documents of kind 3 on samples", SEDEditor,
         [](auto& s) { s.DatabaseHoldsDocuments = s.HasDocumentTables = true; s.DocumentKinds = 1u << 3; }, 145, false},
        {"documents of kind 4 on filters", ASBEditor,
         [](auto& s) { s.WellTableType = 8; s.DatabaseHoldsDocuments = s.HasDocumentTables = true; s.DocumentKinds = 1u << 4; }, 145, true},
        {"documents without document tables", TITEditor,
         [](auto& s) { s.DatabaseHoldsDocuments = true; s.DocumentKinds = 1u << 3; }, 145, false},
        {"general-data page, node accepted", TITEditor, [](auto& s) { s.ObjectLoaded = false; }, 151, true},
        {"general-data page, no node", TITEditor, [](auto& s) { s.NodeAccepted = false; }, 151, false},
        {"sample page with a hidden table", TITEditor, [](auto& s) { s.TableTypes = Types({9}); }, 156, true},
        {"sample page with default data", TITEditor, [](auto& s) { s.TableTypes = Types({9}); s.DefaultsEdited = true; }, 156, false},
        {"layer page with hidden horizons", TITEditor, [](auto& s) { s.TableTypes = Types({19}); }, 155, true},
        {"well page with a filter table only", TITEditor, [](auto& s) { s.TableTypes = Types({8}); }, 157, false},
        {"well page with a hidden screen table", TITEditor, [](auto& s) { s.TableTypes = Types({15}); }, 157, true},
        {"comments page", TITEditor, [](auto& s) { s.TableTypes = Types({16}); }, 152, true},
        {"pumping page needs 23", TITEditor, [](auto& s) { s.TableTypes = Types({22}); }, 153, false},
        {"link page", TITEditor, [](auto& s) { s.LinkType = 1; }, 154, true},
        {"sequence page", TITEditor, [](auto& s) { s.TableTypes = Types({10, 11}); }, 158, true},
        {"result page", TITEditor, [](auto& s) { s.TableTypes = Types({37}); }, 159, true},
        {"result page without object", TITEditor, [](auto& s) { s.TableTypes = Types({37}); s.ObjectLoaded = false; }, 159, false},
        {"well sub-button 7", ASBEditor, [](auto& s) { s.TableTypes = Types({7}); }, 166, true},
        {"well sub-button 3 without table", ASBEditor, [](auto& s) { s.TableTypes = Types({7}); }, 160, false},
        {"filter sub-button is left to the page", ASBEditor, [](auto& s) { s.TableTypes = Types({8}); }, 165, false},
        {"take layers in edit mode", ASBEditor, [](auto& s) { s.EditMode = s.StandardLayerSheetType = true; }, 167, true},
        {"take layers outside edit mode", ASBEditor, [](auto& s) { s.StandardLayerSheetType = true; }, 167, false},
        {"network with casing and switch", ASBEditor, [](auto& s) { s.TableTypes = Types({6}); s.NetworkDULP = true; }, 168, true},
        {"version buttons", SCHEditor, [](auto& s) { s.LayerVersions = true; }, 169, true},
        {"version buttons on samples", SEDEditor, [](auto& s) { s.LayerVersions = true; }, 170, false},
        {"sub-layer buttons, notebook allows", SCHEditor, [](auto& s) { s.LayerTableDepthNumbered = true; }, 171, true},
        {"sub-layer buttons, notebook refuses", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = true; s.NotebookAllowsSubLayers = false; }, 172, false},
        {"sub-layer buttons, layer-text editor", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = true; s.NotebookAllowsSubLayers = false; s.HasNotebook = false; s.HasLayerTextEditor = true; }, 172, true},
        {"sub-layer buttons in the version title", SCHEditor,
         [](auto& s) { s.LayerTableDepthNumbered = s.LayerVersions = s.VersionTitle = true; }, 171, false},
        {"pumping title buttons", HNMEditor, {}, 173, true},
        {"pumping title buttons elsewhere", SCHEditor, {}, 174, false},
        {"copy layers in edit mode", SCHEditor, [](auto& s) { s.EditMode = true; s.LayerTable = u"UXBOLAB"_s; }, 179, true},
        {"copy layers outside edit mode", SCHEditor, [](auto& s) { s.LayerTable = u"UXBOLAB"_s; }, 179, false},
        {"style sheet in edit mode", SCHEditor, edit, 181, true},
        {"export, one selected", SNDEditor, [](auto& s) { s.SequencesSelected = 1; }, 244, true},
        {"export, none selected", SNDEditor, {}, 244, false},
        {"unlisted tag", TITEditor, edit, 999, false},
    };
    // Several rows differ in a single field from the row before them, so a pair that fails
    // together points to the shared condition and a lone failure to the changed field.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // This asks for the rule's own answer. What the editor puts on the button comes from
        // BasControlApplied, which is stricter for tag 168.
        EXPECT_EQ(BasControlEnabled(StateOf(row), row.tag), row.expected);
    }
}

// Taking layers in and copying layers replace table contents: never on a read-only table.
TEST(BaseEditStates, TableReplacingToolsRespectTheReadOnlyFlag)
{
    // The two tools belong to different pages, so each needs its own state: 167 the well page with
    // a layer-sheet type, 179 the layer page with a suitable layer table.
    TBasControlState well = Shown(ASBEditor);
    well.EditMode = true;
    well.StandardLayerSheetType = true;
    TBasControlState layers = Shown(SCHEditor);
    layers.EditMode = true;
    // Tool 179 depends on the name of the layer table, so without this line it would be disabled
    // whatever the flags say.
    layers.LayerTable = u"UXBOLAB"_s;
    // Both tools must be on before the flag is set. Otherwise the EXPECT_FALSE checks below would
    // pass for some unrelated reason.
    ASSERT_TRUE(BasControlEnabled(well, 167));
    ASSERT_TRUE(BasControlEnabled(layers, 179));
    // The same flag goes to both states, and nothing else changes between the checks before and
    // after it.
    well.PageFlags = layers.PageFlags = 1u << 4;
    EXPECT_FALSE(BasControlEnabled(well, 167));
    EXPECT_FALSE(BasControlEnabled(layers, 179));
    // Flags 6 and 7 (no delete, no insert) leave them alone.
    well.PageFlags = layers.PageFlags = (1u << 6) | (1u << 7);
    // The flags were assigned and not added, so they are now 64 + 128 = 192 and bit 4 is gone.
    // Both tools must come back, which shows that they react to the read-only bit and not to just
    // any restriction.
    EXPECT_TRUE(BasControlEnabled(well, 167));
    EXPECT_TRUE(BasControlEnabled(layers, 179));
}

// Starts from a state that gives many tools a reason to be enabled, then removes the database and
// expects every tag to be off.
TEST(BaseEditStates, WithoutDatabaseEveryToolIsDisabled)
{
    TBasControlState s = Shown(SCHEditor);
    s.EditMode = true;
    // Gives the page buttons the tables they look for, so that they would be enabled if the
    // database were not asked first.
    s.TableTypes = s.VisibleTableTypes = Types({2, 3, 4, 6, 9, 10, 11, 16, 22, 23, 37});
    s.LinkType = 1;
    // Record 2 of 5 lies in the middle, so there is a record to move to in both directions.
    s.RecordNumber = 2;
    s.RecordCount = 5;
    s.SequencesSelected = 1;
    // Help and the previous-record tool stand for the rest: if they were off already, the loop
    // below would prove nothing.
    ASSERT_TRUE(BasControlEnabled(s, 146));
    ASSERT_TRUE(BasControlEnabled(s, 120));
    // The one field that changes. Object, page, tables and record position stay as they were.
    s.HasDatabase = false;
    // The range takes in the tags used in the rows, 101 to 244, and also numbers with no tool
    // behind them, which must be off too.
    for (int tag = 100; tag <= 250; ++tag) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(BasControlEnabled(s, tag));
        // Applied is checked as well because it is the value that reaches the buttons.
        EXPECT_FALSE(BasControlApplied(s, tag));
    }
}

// Tag 168 is where the two answers part: BasControlEnabled looks at the casing table and the
// switch, while BasControlApplied also wants edit mode.
TEST(BaseEditStates, NetworkButtonIsAppliedOnlyInEditMode)
{
    TBasControlState s = Shown(ASBEditor);
    // Type 6 is the casing table. It need not be visible for the enabled state.
    s.TableTypes = Types({6});
    s.NetworkDULP = true;
    EXPECT_TRUE(BasControlEnabled(s, 168));
    // Same state as the line before, opposite answer, because edit mode is still off.
    EXPECT_FALSE(BasControlApplied(s, 168));
    s.EditMode = true;
    EXPECT_TRUE(BasControlApplied(s, 168));
    // Edit mode stays on here, so this shows that it does not replace the switch.
    s.NetworkDULP = false;
    EXPECT_FALSE(BasControlApplied(s, 168));
}

// ---------------------------------------------------------------------------------------------
// Navigation

struct NavRow {
    // A navigation case needs its own row type, since it expects a rule number and seven answers
    // instead of one answer for one tag.
    const char* label;
    GBEditorType page;
    TSetup setup;
    // The branch of BasNavigation that must decide: 1 for pages without record navigation, 2 where
    // the grid decides, 3 for the version title, 4 for layers, 5 for well tables that can only be
    // browsed, 6 for the pumping title. Rule 0 means that no object is shown and is covered by a
    // separate test.
    int rule;
    // previous, next, first, last, insert, duplicate, delete
    const char* expected;
};

// Turns the seven answers into a string of 1 and 0, so a failure shows all of them side by side
// instead of stopping at the first difference.
QString NavText(const TBasNavigation& nav)
{
    QString text;
    // This order is a contract with the expected strings and with the tools array in the test
    // below. Changing it in one place means changing all three.
    for (bool on : {nav.Prev, nav.Next, nav.First, nav.Last, nav.Insert, nav.Duplicate, nav.Delete})
        text += on ? u'1' : u'0';
    return text;
}

// Checks each row twice, once on the result of BasNavigation and once through BasControlEnabled
// for the seven record tools, so the two cannot drift apart.
TEST(BaseEditStates, NavigationRulesByPage)
{
    // Makes a setup for record n of c on the layer page. The kind defaults to 0, the layer-text
    // editor. Two rows call this from lambdas that capture it by reference and then add the
    // customer flag, which works because the rows are used up before this test body ends.
    const auto layers = [](int n, int c, bool edit, quint32 flags, int kind = 0) {
        // Captured by value, because the setup runs later in the loop, when the parameters of the
        // outer call no longer exist.
        return [=](TBasControlState& s) {
            s.LayerKind = kind;
            s.RecordNumber = n;
            s.RecordCount = c;
            s.EditMode = edit;
            // Replaces the whole flag set, so a row passing 0 has no restriction at all.
            s.PageFlags = flags;
        };
    };
    // With a grid, data edit mode turns on the four moves, may-add turns on insert and duplicate,
    // and may-delete turns on delete. On layers in edit mode, record 5 of 5 still allows next
    // ("1110111"), but flag 7, which forbids inserting, turns off next, insert and duplicate
    // ("1010001"). At position 6 of 5 only previous and first remain. The customer flag removes
    // next and duplicate for a mask, so 2 of 5 gives "1011101", and has no effect on layer text.
    const NavRow rows[] = {
        {"general data", TITEditor, [](auto& s) { s.RecordNumber = 2; s.RecordCount = 5; }, 1, "0000000"},
        {"result tables", DMDEditor, [](auto& s) { s.HasGrid = true; s.GridDataEditMode = true; }, 1, "0000000"},
        {"no page", NoEditor, {}, 1, "0000000"},
        {"links: grid in data edit mode", LNKEditor,
         [](auto& s) { s.HasGrid = true; s.GridDataEditMode = true; }, 2, "1111000"},
        {"samples: grid may add and delete", SEDEditor,
         [](auto& s) { s.HasGrid = true; s.GridMayAdd = s.GridMayDelete = true; }, 2, "0000111"},
        {"comments: grid may delete only", HEXTEditor, [](auto& s) { s.HasGrid = true; s.GridMayDelete = true; }, 2, "0000001"},
        {"sequences without grid", SNDEditor, [](auto& s) { s.GridDataEditMode = s.GridMayAdd = true; }, 2, "0000000"},
        {"casing table: the grid decides", ASBEditor,
         [](auto& s) { s.WellTableType = 6; s.HasGrid = true; s.GridMayAdd = true; }, 2, "0000110"},
        {"pumping values: the grid decides", HNMEditor,
         [](auto& s) { s.HasGrid = true; s.GridDataEditMode = true; }, 2, "1111000"},
        {"version title, first of three, edit", SCHEditor,
         [](auto& s) { s.VersionTitle = true; s.RecordNumber = 1; s.RecordCount = 3; s.EditMode = true; }, 3, "0101111"},
        {"version title, last of three, flag 7", SCHEditor,
         [](auto& s) { s.VersionTitle = true; s.RecordNumber = 3; s.RecordCount = 3; s.EditMode = true; s.PageFlags = 1u << 7; }, 3,
         "1010001"},
        {"version title, empty, edit", SCHEditor,
         [](auto& s) { s.VersionTitle = true; s.RecordNumber = 1; s.RecordCount = 0; s.EditMode = true; }, 3, "0000110"},
        {"version title, outside edit mode", SCHEditor,
         [](auto& s) { s.VersionTitle = true; s.RecordNumber = 2; s.RecordCount = 3; }, 3, "1111000"},
        {"layers 1-5 on 5, edit", SCHEditor, layers(5, 5, true, 0), 4, "1110111"},
        {"layers 1-5 on 5, edit, flag 7", SCHEditor, layers(5, 5, true, 1u << 7), 4, "1010001"},
        {"layers 1-5 on 3, edit, flag 7", SCHEditor, layers(3, 5, true, 1u << 7), 4, "1111001"},
        {"layers 1-5 on 3, edit, read-only", SCHEditor, layers(3, 5, true, 1u << 4), 4, "1111000"},
        {"layers 1-5 on 3, edit, flag 6", SCHEditor, layers(3, 5, true, 1u << 6), 4, "1111110"},
        {"layers: beyond the last, edit", SCHEditor, layers(6, 5, true, 0), 4, "1010000"},
        {"layers 1-5 on 1, outside edit mode", SCHEditor, layers(1, 5, false, 0), 4, "0101000"},
        {"layers 1-5 on 5, outside edit mode", SCHEditor, layers(5, 5, false, 0), 4, "1010000"},
        {"mask with customer flag, edit", SCHEditor,
         [&](auto& s) { layers(2, 5, true, 0, 1)(s); s.NotebookCustomerFlag = true; }, 4, "1011101"},
        {"layer text ignores the customer flag", SCHEditor,
         [&](auto& s) { layers(2, 5, true, 0, 0)(s); s.NotebookCustomerFlag = true; }, 4, "1111111"},
        {"layer grid: the grid decides", SCHEditor,
         [](auto& s) { s.LayerKind = 2; s.HasGrid = true; s.GridMayDelete = true; s.RecordNumber = 3; s.RecordCount = 5; }, 4,
         "0000001"},
        {"layer class panel", SCHEditor, layers(3, 5, true, 0, 3), 4, "0000000"},
        {"filter table, 2 of 3", ASBEditor,
         [](auto& s) { s.WellTableType = 8; s.RecordNumber = 2; s.RecordCount = 3; s.EditMode = true; }, 5, "1111000"},
        {"general well data with versions, 1 of 2", ASBEditor,
         [](auto& s) { s.WellTableType = 3; s.WellVersions = true; s.RecordNumber = 1; s.RecordCount = 2; }, 5, "0101000"},
        {"general well data without versions", ASBEditor,
         [](auto& s) { s.WellTableType = 3; s.RecordNumber = 1; s.RecordCount = 2; }, 5, "0000000"},
        {"pumping title, 2 of 2, edit", HNMEditor,
         [](auto& s) { s.PumpingTitle = true; s.RecordNumber = 2; s.RecordCount = 2; s.EditMode = true; }, 6, "1010101"},
        {"pumping title, empty, edit, flags 6 and 7", HNMEditor,
         [](auto& s) { s.PumpingTitle = true; s.RecordNumber = 1; s.RecordCount = 0; s.EditMode = true; s.PageFlags = (1u << 6) | (1u << 7); },
         6, "0000000"},
        {"pumping title, outside edit mode", HNMEditor,
         [](auto& s) { s.PumpingTitle = true; s.RecordNumber = 1; s.RecordCount = 2; }, 6, "0101000"},
    };
    for (const NavRow& row : rows) {
        SCOPED_TRACE(row.label);
        // Built here and not with StateOf, which takes a Row.
        TBasControlState s = Shown(row.page);
        // The row without a page has an empty setup, which must not be called.
        if (row.setup)
            row.setup(s);
        const TBasNavigation nav = BasNavigation(s);
        // The rule is compared on its own because different rules can give the same string:
        // "0000000" is expected from rules 1, 2, 4, 5 and 6.
        EXPECT_EQ(nav.Rule, row.rule);
        EXPECT_EQ(NavText(nav), QString::fromLatin1(row.expected));
        // The enabled state of the record tools is the rule's answer.
        const bool tools[] = {BasControlEnabled(s, 120), BasControlEnabled(s, 121), BasControlEnabled(s, 141),
                              BasControlEnabled(s, 142), BasControlEnabled(s, 122), BasControlEnabled(s, 123),
                              BasControlEnabled(s, 124)};
        // The tags do not follow the order of NavText: first and last are 141 and 142, while
        // insert, duplicate and delete are 122 to 124. The array above is sorted by meaning, not
        // by number, so that this string lines up with the expected one.
        QString toolText;
        for (bool on : tools)
            toolText += on ? u'1' : u'0';
        EXPECT_EQ(toolText, QString::fromLatin1(row.expected));
    }
}

// Clears the two conditions for a shown object one at a time, on pages where navigation would
// otherwise be on.
TEST(BaseEditStates, NavigationIsOffWhileNoObjectIsShown)
{
    // In the table above, a link grid, a version title, a filter table and a pumping title fall
    // under rules 2, 3, 5 and 6. The pages are chosen so that one filled state can serve all of
    // them.
    for (GBEditorType page : {LNKEditor, SCHEditor, ASBEditor, HNMEditor}) {
        SCOPED_TRACE(int(page));
        TBasControlState s = Shown(page);
        // Gives the grid everything it can allow, for the page where the grid decides.
        s.HasGrid = s.GridDataEditMode = s.GridMayAdd = s.GridMayDelete = true;
        s.VersionTitle = s.PumpingTitle = true;
        s.WellTableType = 8;
        s.RecordNumber = 2;
        s.RecordCount = 5;
        s.EditMode = true;
        // At least one tool must be on first. Without this, a state that never allowed navigation
        // would pass the checks for all zeros.
        ASSERT_GT(NavText(BasNavigation(s)).count(u'1'), 0);
        s.EditorActive = false;
        // Rule 0 differs from rule 1, which also turns everything off but belongs to a shown page
        // without record navigation.
        EXPECT_EQ(BasNavigation(s).Rule, 0);
        EXPECT_EQ(NavText(BasNavigation(s)), u"0000000"_s);
        // Set back before the next step, so that the missing object is tested alone and not
        // together with the missing editor control.
        s.EditorActive = true;
        s.ObjectLoaded = false;
        EXPECT_EQ(NavText(BasNavigation(s)), u"0000000"_s);
    }
}

// ---------------------------------------------------------------------------------------------
// Texts

class BaseEditStateTexts : public MessagesFixture {};

// Compares exact texts, blanks included, since the spacing is part of what the functions build.
TEST_F(BaseEditStateTexts, ObjectCaptionAndLine)
{
    struct TextRow {
        const char* label;
        // Filled by position in the rows: object name, read-only, converted values, whether a
        // project is added, then the two project texts. The three flags are all bool, so swapping
        // them in TBasCaptionParts would still compile and give these rows another meaning.
        TBasCaptionParts parts;
        QString expected;
    };
    // The second row shows all gaps: two blanks before "B 1", two before "(Read only)" and five
    // before "(Harbour - AB1234)". A part that does not apply takes its gap with it, so the plain
    // object is just "  B 1". The converted-values note goes inside the brackets of the read-only
    // note.
    const TextRow rows[] = {
        {"plain object", {u"B 1"_s, false, false, false, {}, {}}, u"  B 1"_s},
        {"read-only object of a project",
         {u"B 1"_s, true, false, true, u"Harbour"_s, u"AB1234"_s}, u"  B 1  (Read only)     (Harbour - AB1234)"_s},
        {"converted values",
         {u"B 2"_s, true, true, false, {}, {}}, u"  B 2  (Read only - Note: converted values !)"_s},
        {"project without read-only note", {u"B 3"_s, false, false, true, u"P"_s, u"7"_s}, u"  B 3     (P - 7)"_s},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(BasObjectCaption(row.parts), row.expected);
    }
    // The object caption brings its own two leading blanks. This function adds the four between it
    // and the page text.
    EXPECT_EQ(BasCaptionLine(u"  B 1"_s, u"Layers"_s), u"  B 1    Layers"_s);
    // The leading blank belongs to the result.
    EXPECT_EQ(BasRecordPosition(3, 12), u" 3 / 12"_s);
}

// ---------------------------------------------------------------------------------------------
// The editor applies the answers

class BaseEditStatesEditorTest : public BaseEditFixture {
protected:
    // Prepares the main window for an editor, but does not open one. The test does that itself.
    void SetUp() override
    {
        BaseEditFixture::SetUp();
        // Stored options and the toolbar entry are reset before an editor exists, so that settings
        // left by an earlier run do not influence the test.
        EraseSystemRegistrySection(kBasEditOptionsKey, kBasEditOptionsSection);
        WriteRegistryString(kBasToolbarsKey, QString(), u"TBAS_EDITOR"_s, QString());
        Main = MainWindow();
        // Registration has to come before the test asks the window for CWT_BASEditor.
        RegisterLayersEditorMethods(Main->MethodHandler());
        ProcessEvents();
    }
    // Runs queued events first and the base fixture's TearDown last, the reverse of the order in
    // SetUp.
    void TearDown() override
    {
        ProcessEvents();
        BaseEditFixture::TearDown();
    }

    // Every tool and panel button but the filter button, which the well page sets.
    static QList<int> AppliedTags()
    {
        // Collected from the editor's own tool and button tables, so a newly added tool is
        // compared with the rules without a change here.
        QList<int> tags;
        for (const TBasEditorTool& tool : BasEditorTools()) {
            // BasControlEnabled answers false for 165 even when the object has a filter table,
            // while the editor leaves the button alone. Comparing the two would therefore fail.
            if (tool.Tag != 165)
                tags.append(tool.Tag);
        }
        for (const TBasEditorPanelButton& button : BasEditorPanelButtons())
            tags.append(button.Tag);
        return tags;
    }

    // Filled in SetUp and not deleted by this class.
    TKolvexMainWindowStub* Main = nullptr;
    // Created with the fixture object, before SetUp runs, and owned by it. The editor gets only
    // the bare pointer.
    TKOwned<TBasTestNode> FNode = TK_Kolvex::CreateRoot<TBasTestNode>();   // a node that is no object
    int FDatabase = 0;   // an opaque database: the rules only ask whether there is one
};

// Takes one editor through five stages: no object, a shown object, edit mode, a read-only object
// and no database. Each stage builds on the fields left by the one before, so the order matters.
TEST_F(BaseEditStatesEditorTest, ToolButtonsFollowTheAnswers)
{
    // The cast gives nullptr if the window returns nothing or a method of another class.
    auto* editor = qobject_cast<TBAS_EDITOR*>(Main->ShowKolvexMethod(
        CWT_BASEditor, -1, nullptr, {}, FNode.get(), ewpt_Ignore, QPoint()));
    ProcessEvents();
    // ASSERT, because the pointer is used from here on and a null one would crash the test.
    ASSERT_NE(editor, nullptr);
    // Taken once and used for every stage that looks at all the buttons.
    const QList<int> tags = AppliedTags();
    // A node that is no object: no database, every tool disabled, help included.
    for (int tag : tags) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(editor->ToolButton(tag)->isEnabled());
    }
    EXPECT_TRUE(editor->ToolButton(165)->isEnabled()) << "the filter button is left to the well page";

    // The test borehole on the general-data page of a single object, its sample table hidden.
    editor->KolvexObject = NewTestObject().release();
    // Hides the sample table without removing it. The object still has type 9, but no longer a
    // visible one, and the two checks of button 156 below rest on this difference. It must happen
    // before the controls are refreshed.
    editor->KolvexObject->TABLES_FindStructure(u"SAMPLES"_s)->Description()->SetOptionBit(
        TKClass_TableDescription::OptUnVisible, true);
    // Must never be dereferenced, since an int lies behind the pointer. It is set to nullptr again
    // before the editor is closed.
    editor->FDatabase = reinterpret_cast<TPJO_Database*>(&FDatabase);
    // Needed for the tools that are shown for a single object only, such as 135 and 145.
    editor->ValidKOMClass = validgc_SingleObject;
    // A bare widget is enough to act as the editor control. It is a child of ScrollWinContent,
    // which deletes it under Qt's parent rule.
    editor->EditNote = new QWidget(editor->ScrollWinContent);
    // The page is set directly, without building its contents.
    editor->GBActEditor = TITEditor;
    // The fields above were written directly, so these three calls must follow before any button
    // is checked. They bring visibility, enabled state and texts up to date, each on its own.
    editor->SetControlVisible();
    editor->SetControlStatus();
    editor->SetControlText();

    // A copy taken at this moment. Later changes to the editor do not reach it, so it serves only
    // the comparisons of this stage.
    const TBasControlState state = editor->ControlState();
    // These checks confirm that the prepared editor really gives the state the comparisons need.
    // If one fails, the button results would mean little, so the test stops here.
    ASSERT_TRUE(state.ObjectShown());
    ASSERT_TRUE(state.HasTable(9));
    ASSERT_FALSE(state.HasVisibleTable(9));
    ASSERT_TRUE(state.HasVisibleTable(2));
    EXPECT_EQ(state.LayerTableCount, 3) << "LAYERS, LAYERS2 and the horizon table";
    for (int tag : tags) {
        SCOPED_TRACE(tag);
        // Compared with BasControlApplied and not BasControlEnabled, because edit mode is off and
        // the network button must follow the stricter answer.
        EXPECT_EQ(editor->ToolButton(tag)->isEnabled(), BasControlApplied(state, tag));
    }
    // Visibility is compared for this chosen set of tags, not for all of AppliedTags as the
    // enabled state is.
    for (int tag : {135, 107, 145, 155, 156, 157, 158, 159, 152, 154, 153, 116, 179, 117, 118, 119, 120, 122, 125, 126,
                    128, 143, 181, 132, 244}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(editor->ToolVisible(tag), BasControlVisible(state, tag));
    }
    // A hidden sample table hides the page button but leaves it enabled.
    EXPECT_FALSE(editor->ToolVisible(156));
    // The enabled rule reads TableTypes, the visibility rule VisibleTableTypes, so the same button
    // gives two different answers.
    EXPECT_TRUE(editor->ToolButton(156)->isEnabled());
    EXPECT_TRUE(editor->ToolVisible(155));
    EXPECT_TRUE(editor->ToolButton(159)->isEnabled()) << "the result table K1GRDYDA";
    EXPECT_FALSE(editor->ToolVisible(152)) << "no comment table";
    EXPECT_TRUE(editor->ToolVisible(154)) << "the link table LINKS (type 12) links objects";
    EXPECT_TRUE(editor->ToolButton(154)->isEnabled());
    // Outside edit mode the object can be edited but not saved. The next stage turns on 103.
    EXPECT_TRUE(editor->ToolButton(102)->isEnabled());
    EXPECT_FALSE(editor->ToolButton(103)->isEnabled());
    EXPECT_EQ(editor->ToolButton(102)->toolTip(), u"Edit object data"_s);
    // Kept because the read-only stage expects the same name in a longer caption.
    const QString longName = editor->KolvexObject->GENDATA_GetLongName();
    // The four trailing blanks are the gap of BasCaptionLine, which stays even though no page text
    // follows.
    EXPECT_EQ(editor->CaptionPanel->Caption(), u"  "_s + longName + u"    "_s);

    // Edit mode: saving becomes possible, the edit button's hint changes.
    editor->InEditMode = true;
    // Changing InEditMode has no effect on the buttons until status and texts are set again.
    editor->SetControlStatus();
    editor->SetControlText();
    EXPECT_TRUE(editor->ToolButton(103)->isEnabled());
    // The general-data defaults need edit mode just as saving does.
    EXPECT_TRUE(editor->ToolButton(119)->isEnabled());
    EXPECT_EQ(editor->ToolButton(102)->toolTip(), u"Stop editing"_s);

    // A read-only object: the edit button is disabled, the caption says so.
    editor->KolvexObject->SetLocRegOptions(1);
    // Edit mode is left first, so the check below sees the read-only object in its normal state
    // outside editing.
    editor->InEditMode = false;
    editor->SetControlStatus();
    editor->SetControlText();
    EXPECT_FALSE(editor->ToolButton(102)->isEnabled());
    // The note stands between the name and the four-blank gap, the same layout BasObjectCaption
    // gives in the text test.
    EXPECT_EQ(editor->CaptionPanel->Caption(), u"  "_s + longName + u"  (Read only)    "_s);

    // No database: everything off again.
    editor->FDatabase = nullptr;
    // Only the enabled state is checked in this stage, so the other two refresh calls are not
    // needed.
    editor->SetControlStatus();
    for (int tag : tags) {
        SCOPED_TRACE(tag);
        // Object, page and editor control are still in place, so the missing database alone must
        // switch everything off, as in the test on the plain state.
        EXPECT_FALSE(editor->ToolButton(tag)->isEnabled());
    }
    // The editor is closed through the main window that opened it, and the editor pointer must not
    // be used after this.
    Main->Methods().CloseKolvexMethod(CWT_BASEditor);
    // Lets events queued by closing run before TearDown starts.
    ProcessEvents();
}

} // namespace
} // namespace Meth_BaseEdit_States_test
