#pragma once

#include "projects/TK_KolvexObject.h"
#include "ui/forms/KolvexObjectDataEditor.h"

#include <QtCore/QString>

// What the object data editor's tools depend on, gathered from the editor in one record so that
// the rules below decide visibility and enabled state without touching a widget.
struct TBasControlState {
    GBEditorType Page = NoEditor;   // the active page
    bool HasDatabase = false;       // the editor knows the node's database
    bool NodeAccepted = false;      // a node is accepted (object, measuring point or query)
    bool SingleObjectNode = false;  // the node is a single object or measuring point
    bool ObjectLoaded = false;
    bool EditorActive = false;      // a page is active and has its editor control
    // The editor control of the page.
    bool HasNotebook = false;
    bool HasLayerTextEditor = false;
    bool HasGrid = false;
    bool HasClassPanel = false;

    bool EditMode = false;
    bool DefaultsEdited = false;    // default general data are edited
    bool ObjectReadOnly = false;
    bool ResultObject = false;      // a foundation-analysis result object

    quint32 PageFlags = 0;          // flag word of the page table's description; 0 without one
    quint32 SequenceFlags = 0;      // flag word of the object type's data-sequence table (type 10)
    quint64 TableTypes = 0;         // bit t: the object type has a table of type t, hidden ones included
    quint64 VisibleTableTypes = 0;  // the same without hidden tables
    int LayerTableCount = 0;        // tables of the types 2 and 19
    int CommentTableCount = 0;      // tables of type 16
    int LinkType = 0;               // 1 objects, 2 samples
    QString ObjectTypeCode;
    bool GeneralDataClassTable = false;
    bool NetworkDULP = false;       // special-function switch of the configuration

    // Layer page.
    int LayerKind = 0;              // 0 layer-text editor, 1 mask, 2 grid, 3 class panel
    bool LayerVersions = false;
    bool VersionTitle = false;
    QString LayerTable;             // the current layer table
    bool LayerTableDepthNumbered = false;
    bool LayerTableQueryable = false;      // layer queries read the object type and layer table
    bool HasDinHeadFormTable = false;
    bool StandardLayerSheetType = false;   // the object type is a standard layer-sheet type
    bool LayerSheetFormTable = false;      // the layer table is a standard layer-sheet form table
    bool MainLayersEdited = true;          // ActLayerID = -1

    // Well and pumping pages.
    int WellTableType = 0;          // ASBActTabType
    bool WellVersions = false;
    bool PumpingTitle = false;      // the pumping page shows the general pumping-test data

    // Record position of the page's notebook or layer-text editor: n, c and the customer flag.
    int RecordNumber = 0;
    int RecordCount = 0;
    bool NotebookCustomerFlag = false;
    bool NotebookAllowsSubLayers = true;

    // The grid of the page.
    bool GridDataEditMode = false;
    bool GridMayAdd = false;
    bool GridMayDelete = false;

    // Data-sequence page.
    TSVO_SndListType ListType = sdnlt_all;
    int SequencesSelected = 0;
    int SequenceCount = 0;

    // New objects and documents.
    bool ProjectAllowsNew = false;
    bool MainTableAllowsNew = false;
    bool UnderProjectNode = false;
    bool UniqueObjectIds = false;
    bool DatabaseHoldsDocuments = false;
    bool HasDocumentTables = false;
    quint32 DocumentKinds = 0;      // bit k: documents are allowed on node kind k

    bool PageFlag(int bit) const { return (PageFlags >> bit) & 1u; }
    bool SequenceFlag(int bit) const { return (SequenceFlags >> bit) & 1u; }
    bool ObjectShown() const { return ObjectLoaded && EditorActive; }
    // Has-table tests are false while no object is loaded.
    bool HasTable(int type) const { return ObjectLoaded && type >= 0 && type < 64 && ((TableTypes >> type) & 1u); }
    bool HasVisibleTable(int type) const
    {
        return ObjectLoaded && type >= 0 && type < 64 && ((VisibleTableTypes >> type) & 1u);
    }
    static quint64 TypeBit(int type) { return quint64(1) << type; }
};

// The state of the record tools 120 (previous), 121 (next), 141 (first), 142 (last),
// 122 (insert), 123 (duplicate) and 124 (delete) and the rule that decided it (1 to 6; 0 while
// no object is shown).
struct TBasNavigation {
    int Rule = 0;
    bool Prev = false;
    bool Next = false;
    bool First = false;
    bool Last = false;
    bool Insert = false;
    bool Duplicate = false;
    bool Delete = false;
};

TBasNavigation BasNavigation(const TBasControlState& State);
// Whether the tool with the tag belongs to the current object and page; unlisted tags are visible.
bool BasControlVisible(const TBasControlState& State, int Tag);
// Whether the tool can be used now; unlisted tags are disabled, every tag without a database.
bool BasControlEnabled(const TBasControlState& State, int Tag);
// The enabled state the editor applies: as BasControlEnabled, the network button also needs
// edit mode.
bool BasControlApplied(const TBasControlState& State, int Tag);

// The object part of the caption line: two blanks and the long name, the read-only note and the
// project in parentheses.
struct TBasCaptionParts {
    QString LongName;
    bool ReadOnly = false;
    bool ConvertedUnits = false;
    bool HasProject = false;
    QString ProjectName;
    QString ProjectId;
};
QString BasObjectCaption(const TBasCaptionParts& Parts);
// The caption line: the object caption, four blanks and the page caption.
QString BasCaptionLine(const QString& ObjectCaption, const QString& PageCaption);
// The record position of status panel 0: a blank, n, " / ", c.
QString BasRecordPosition(int Number, int Count);
