#pragma once

// Run-time records the graphic document, its elements and the graphics window share: the undo
// memory, the page split of elements that continue over pages, the section tool, the link-jump
// history, the parameters of a portal request, the recent graphic files, the default layout
// list and the conversions between pixels and 1/10 mm. Nothing here is stored in a class
// stream; the records are plain objects owned by whoever creates them.

#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "graphics/document/KolvexDrawOptions.h"   // TKL_RightInfo
#include "graphics/document/KolvexLinkType.h"
#include "graphics/primitives/GDI_KTC.h"   // TDIN_Sign

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <vector>

class TExtMemIniFile;
class TKClass_GraphicPage;
class TKClass_PolyPoints;
class TKClass_SignOutLine;
class IKolvexGraphicDataNode;
class TKolvexStream;

// ---- Undo memory ----

// One undo step: the class stream of the whole document after a change, and the name of the
// change for the undo menu.
class TKLO_BackStep {
public:
    TKLO_BackStep(const QString& stepName, std::unique_ptr<TKolvexStream> stream);
    ~TKLO_BackStep();
    TKLO_BackStep(const TKLO_BackStep&) = delete;
    TKLO_BackStep& operator=(const TKLO_BackStep&) = delete;

    TKolvexStream* TheStream() const { return FStream.get(); }
    QString StepName;

private:
    std::unique_ptr<TKolvexStream> FStream;
};

// The undo memory of one graphic document, oldest step first. Its limits are the editor
// options UndoStepCount + 1 steps and UndoStepMemory KB.
class TKLO_BackSteps {
public:
    TKLO_BackSteps();
    ~TKLO_BackSteps();
    TKLO_BackSteps(const TKLO_BackSteps&) = delete;
    TKLO_BackSteps& operator=(const TKLO_BackSteps&) = delete;

    qsizetype Count() const { return qsizetype(FSteps.size()); }
    // The step at the 0-based index; none outside the list.
    TKLO_BackStep* Step(qsizetype index) const;

    // The 1-based number of the step showing the document's current state (0 or 1: nothing to
    // undo).
    qint32 ActStep = 0;

    // The most steps and bytes kept, from the installed editor options.
    static qint32 MaxStepCount();
    static qint64 MaxMemory();
    // Bytes of all streams, or of all but the newest without withLast.
    qint64 Memory(bool withLast) const;
    // Frees the oldest steps until fewer than the limit remain (the count, or one more without
    // withLast) and the streams fit the memory, ActStep following; ActStep at least 1.
    void Freeze(bool withLast);
    // Storing a step: frees the steps after ActStep, Freeze(true), appends the step and makes it
    // the current one.
    TKLO_BackStep* StoreStep(const QString& stepName, std::unique_ptr<TKolvexStream> stream);
    // Frees the steps after the first count.
    void Truncate(qsizetype count);
    void Clear();

private:
    void FreeOldest();

    std::vector<std::unique_ptr<TKLO_BackStep>> FSteps;
};

// ---- Flexible pages ----

// The first and last picture index of an element drawn on one page.
struct TPagePictRange {
    qint32 BeginPic = 0;
    qint32 EndPic = 0;
};
// The object depths (metres) shown on one page.
struct TPageDepthRange {
    double BeginDepth = 0;
    double EndDepth = 0;
};

// The page-wise split of an element that continues over several pages, page 1 first. The
// element's calculation fills it; the record only stores and answers.
class TFlexPages {
public:
    QList<TPagePictRange> PagePictures;
    QList<TPageDepthRange> PageDepths;
    qint32 PageCount = 1;

    // Both lists emptied, PageCount 1.
    void Clear();
    // The bounds of the 1-based page; 0 outside the lists.
    qint32 BeginPic(qint32 page) const;
    qint32 EndPic(qint32 page) const;
    double BeginDepth(qint32 page) const;
    double EndDepth(qint32 page) const;
};

// ---- Section tool ----

// One layer picked in a borehole log; the log fills every field when the user picks the layer.
class TKO_SectionToolItem : public TKBaseObject {
    TK_DECLARE_CLASS(TKO_SectionToolItem, TKBaseObject)
public:
    TKO_SectionToolItem() = default;

    // The borehole log that owns the layer; not owned (the tool drops the item when the element
    // is deleted).
    TK_Kolvex* GraphicElement = nullptr;
    // The layer's index in the log, and its rectangle on the page in 1/10 mm.
    TKL_RightInfo RightInfo;
    TDIN_Sign DINSign;
    // The log's fill-pattern table, its sign-merge type and break percentage.
    QString SignTab;
    qint32 SignMergeTRC = 0;
    qint32 BreakProz = 0;
};

// The picked layers from left to right: sorted by the left edge of their rectangle, a new item
// before items of the same left edge. Owns its items.
class TKO_SectionToolItems : public TSortedColl {
    TK_DECLARE_CLASS(TKO_SectionToolItems, TSortedColl)
public:
    TKO_SectionToolItems();
    TKO_SectionToolItem* Item(qsizetype index) const;
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
};

// The section tool of one graphic document: joins layers picked in neighbouring borehole logs
// into one connecting polygon. Its options (ConnectionBorder, AutoConnect2, AutoFillSign) come
// from the installed editor options.
class TKO_SectionTool {
public:
    TKO_SectionTool();
    ~TKO_SectionTool();
    TKO_SectionTool(const TKO_SectionTool&) = delete;
    TKO_SectionTool& operator=(const TKO_SectionTool&) = delete;

    TKO_SectionToolItems& SectionToolItems() const { return *FItems; }
    // The user is picking layers.
    bool ToolStarted = false;
    // The last prepared connection may be filled without asking.
    bool AutoFillOK = false;

    // Frees all items and clears ToolStarted.
    void Reset();
    // The document was replaced: every element reference is gone (Reset).
    void DocumentReplaced() { Reset(); }
    // An element was deleted: its items are freed.
    void ElementDeleted(const TK_Kolvex* element);
    // Appends the connecting polygon of the picked layers in the ConnectionBorder mode (1 inner,
    // 2 centre, 3 outer, any other value contour), each point with its world position.
    void FillPolyPoints(const TKClass_GraphicPage& page, TKClass_PolyPoints& points) const;
    // AutoConnect2 is set and exactly two layers are picked.
    bool CheckAutoConnect2() const;
    // Sets up the fill of the connection from the patterns of the first and the last layer;
    // false with fewer than two layers and on any failure.
    bool PrepareConnection(TKClass_SignOutLine& signOutLine);

private:
    TKOwned<TKO_SectionToolItems> FItems;
};

// ---- Link-jump history ----

// One followed portal link.
class TKO_LinkJumpItem {
public:
    TKLinkType LinkType = klinkt_None;
    QString URL;
    TStringList RequestParams;
    // The tool-button hint.
    QString Hint;
};

// The followed portal links of the graphics window, oldest first.
class TKO_LinkJumpHistory {
public:
    TKO_LinkJumpHistory();
    ~TKO_LinkJumpHistory();
    TKO_LinkJumpHistory(const TKO_LinkJumpHistory&) = delete;
    TKO_LinkJumpHistory& operator=(const TKO_LinkJumpHistory&) = delete;

    qsizetype Count() const { return qsizetype(FJumps.size()); }
    TKO_LinkJumpItem* Jump(qsizetype index) const;
    // The index of the current jump; -1 when empty.
    qint32 ActJump = -1;

    // Frees the jumps after the current one, appends a copy of the item and makes it current.
    void AddJump(const TKO_LinkJumpItem& item);
    // A jump before (after) the current one exists; its hint, empty otherwise.
    bool CanGoPrev(QString& hint) const;
    bool CanGoNext(QString& hint) const;
    // Moves back (forward) and returns that jump; none when there is none.
    TKO_LinkJumpItem* GoPrev();
    TKO_LinkJumpItem* GoNext();
    void Clear();

private:
    std::vector<std::unique_ptr<TKO_LinkJumpItem>> FJumps;
};

// ---- Portal request ----

// A query of a portal request with its parameter values in order.
class TKO_PortalQuery {
public:
    QString QueryName;
    TStringList QueryParams;
};

// The parameters of one web-portal request, as the portal server hands them over. The password
// lives only in this record for the request: it is never written anywhere and is overwritten
// when the record is freed.
class TKO_PortalData {
public:
    TKO_PortalData();
    ~TKO_PortalData();
    TKO_PortalData(const TKO_PortalData&) = delete;
    TKO_PortalData& operator=(const TKO_PortalData&) = delete;

    QString DataBase;
    QString UserName;
    QString Password;
    QString ReportName;
    QString VersionName;
    QString DocumentName;
    qint32 Scale = 0;
    TStringList ObjectIDs;
    // Quick-view settings.
    TStringList QLConfigs;
    bool ClientCall = false;
    // The object-manager node the request concerns; not owned.
    IKolvexGraphicDataNode* KOMNode = nullptr;

    qsizetype QueryCount() const { return qsizetype(FQueries.size()); }
    TKO_PortalQuery* PortalQuery(qsizetype index) const;
    TKO_PortalQuery* AddPortalQuery(const QString& queryName);

    // The text as an in-memory ini file, then InitFromParams.
    void InitFromRequestString(const QString& request);
    // Sections Database (Name, Username, Password), Objects (keys ObjectID...), QueryParams
    // (keys Query...: name + parameters split at "+", trimmed, empty parts dropped), QLConfigs
    // (keys QLConfig...), Params (VersionName, Scale) and DOCUMENT (Name). The lists are
    // replaced; missing keys give empty texts and Scale 0.
    void InitFromParams(TExtMemIniFile& params);
    // Initialises from the text; whether its first object id is "SelectedKOMObject" (ignoring
    // case): the request asks for the object selected in the object manager.
    bool ObjectIsSelectedKOMObject(const QString& request);
    // DataBase, UserName, Password, VersionName and Scale; the queries replaced by copies; the
    // object ids and quick-view settings appended.
    void AssignPortalData(const TKO_PortalData& source);

private:
    void ClearPassword();

    std::vector<std::unique_ptr<TKO_PortalQuery>> FQueries;
};

// ---- Recent files, default layout list, pixels ----

// The recent graphic files (GraphicHistoryList of the program configuration), newest first, at
// most 10 and without duplicates: a name already listed (compared exactly, as document paths
// are) moves to the top; otherwise the tenth entry goes and the name comes first. Nothing
// without a program configuration.
void AddToRecentFiles(const QString& fileName);
void AddToRecentFiles(TStringList& list, const QString& fileName);
// The registry value Default of section LayoutList under ChildWindows\GRFMAIN, which the main
// window sets at start.
QString GetDefaultLayoutListName();
// The name is not empty and names the default layout list's file: the canonical paths (the
// cleaned absolute ones for files that do not exist) compared exactly.
bool IsDefaultLayoutList(const QString& fileName);
// Length × 254 / resolution and length × resolution / 254: the 64-bit product divided and
// rounded half away from zero, limited to the 32-bit range. PixelsToMM10 gives -1 for a
// resolution of 0.
qint32 PixelsToMM10(qint32 resolution, qint32 pixels);
qint32 MM10ToPixels(qint32 resolution, qint32 length);
