#pragma once

// The layout overview (quick view): one tree of the configured layout lists (with their
// reports, groups and "All layouts") and layout folders (with their sub-folders), whose leaves
// are layouts with a working copy each. The overview is never streamed; it is rebuilt from the
// settings every time. The classes are registered under their ids for the class registry only.

#include "core/model/TK_Kolvex.h"
// The layouts own their working copies.
#include "graphics/document/TK_Graphic.h"

#include <QtGui/QImage>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>

class IKolvexGraphicDataNode;
class TKClass_FavouredLayouts;
class TKClass_KQResult;
class TKClass_LayoutList;
class TKClass_LayoutLists;
class TKClass_QVLayout;
class TKClass_QVLayoutFolder;
class TKClass_QVLayoutFolderObjects;
class TKClass_QVLayoutFolders;
class TKClass_QVLayouts;
class TKClass_StringList;
class TQVLoader;
class TStringList;
class QTimer;

// A tile of the thumbnail list waiting for its layout's background load.
class IQVListItem {
public:
    virtual ~IQVListItem() = default;
    virtual void SetQVListItemCaption(const QString& Caption) = 0;
    virtual void RedrawQVListItem() = 0;
};

enum TQVLayoutFolderType : quint8 {
    qvlft_layoutlist,
    qvlft_folder,
    qvlft_report,
    qvlft_group,
    qvlft_allLayouts,
};

enum TQVLayoutPrintDesc : quint8 {
    qvlprd_printer,
    qvlprd_dxf,
    qvlprd_emf,
    qvlprd_excel,
    qvlprd_png,
};

enum QVLConfigRegOption : quint8 {
    CRG_FullSave,
    CRG_SingleLL,
};

enum QVLConfigAutoFullScreenType : quint8 {
    qvft_never,
    qvft_ever,
    qvft_startlayout,
    qvft_startportallayout,
};

// Where the settings lie: below the user's program key, ChildWindows\GRFMAIN.
inline constexpr const char* kQVLayoutsRegistryKey = "ChildWindows\\GRFMAIN";

// The identity of a file or folder path: the canonical path of an existing one, else the
// cleaned absolute path; without a trailing delimiter. Paths are compared by it exactly.
QString QVPathIdentity(const QString& Path);

// An automation parameter taken apart: a layout file, or "LAYOUT:"/"REPORT:" (any letter case)
// and a name, optionally followed by "|" and a layout-list file.
struct TQVLayoutParameter {
    enum TKind : quint8 { LayoutFile, LayoutName, ReportName };
    TKind Kind = LayoutFile;
    // The text before the first "|" (the whole parameter without one): the file or the prefixed
    // name as written.
    QString Name;
    // The text after the first "|"; empty without one.
    QString ListFile;
    bool HasListFile = false;
};
TQVLayoutParameter ParseQVLayoutParameter(const QString& Parameter);

// The settings of an overview (class id 442).
class TKClass_QVLayoutsConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVLayoutsConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjLayoutLists = 1;
    static constexpr quint8 ObjLayoutFolders = 2;

    TKClass_StringList* LayoutLists() const;
    TKClass_StringList* LayoutFolders() const;

    // Writes and reads the settings in the user registry. Entries the main ini file configures
    // are removed from the lists before they are written, and appended after restoring.
    void REGSave(QVLConfigRegOption Option);
    void REGRestore(QVLConfigRegOption Option);
    void MerkeLastLayout(TKClass_QVLayout* Layout);
    // The entry is one of the layout lists or folders of the main ini file.
    static bool IsListFromIniFile(const QString& FileName);
    static bool IsFolderFromIniFile(const QString& Folder);

    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;

    QString LastLayoutList;
    QString LastLayoutParent;
    QString LastLayout;
    // Not owned.
    TKClass_QVLayout* LastLayoutObject = nullptr;
    qint32 LastObjectStartIndex = 0;
    QVLConfigAutoFullScreenType AutoFullScreenType = qvft_never;

protected:
    TKClass_QVLayoutsConfig() = default;
    void InitProperties() override;
    // The default layout list (value Default of section LayoutList) and the program's layout
    // folder.
    void AfterInitProperties() override;
    void InitRuntimeFields() override;
};

// The root folders of an overview (class id 439).
class TKClass_QVLayoutFolders : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVLayoutFolders, TK_Kolvex)
public:
    TKClass_QVLayoutFolder* Folder(qsizetype Index) const;
    TKClass_QVLayoutFolder* AddFolder();
    // Stable sort by the keys; sort ids become the positions counted from 1.
    void SortByKeys(const QStringList& Keys);
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;

protected:
    TKClass_QVLayoutFolders() = default;
    void InitProperties() override;
};

// The items of a folder, sub-folders and layouts mixed (class id 435).
class TKClass_QVLayoutFolderObjects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVLayoutFolderObjects, TK_Kolvex)
public:
    TKClass_QVLayoutFolder* AddFolder();
    TKClass_QVLayout* AddLayout();
    // The first layout item whose display name equals the name ignoring case.
    TKClass_QVLayout* FindChildLayout(const QString& Name) const;
    void AddLayoutsToList(QList<TKClass_QVLayout*>& List, bool& HasMulti, bool& HasSingle) const;
    void SortByKeys(const QStringList& Keys);
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;

protected:
    TKClass_QVLayoutFolderObjects() = default;
    void InitProperties() override;
};

// A folder node (class id 433).
class TKClass_QVLayoutFolder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVLayoutFolder, TK_Kolvex)
public:
    static constexpr quint8 PropFolderName = 1;
    static constexpr quint8 ObjFolderObjects = 2;

    QString FolderName() const { return GetPVString(PropFolderName); }
    void SetFolderName(const QString& Value) { SetPVString(PropFolderName, Value); }
    TKClass_QVLayoutFolderObjects* FolderObjects() const;

    // Every layout at any depth gets its working copy (PrepareQVGraphic), showing its name as
    // progress text.
    void PrepareLayouts();
    TKClass_QVLayout* FindLayoutFile(const QString& FileName) const;
    TKClass_QVLayoutFolder* FindFolder(const QString& Path);
    TKClass_QVLayout* FindLayoutListLayout(const QString& Name, TKClass_QVLayoutFolder*& ParentReport) const;
    // Sub-folders first ("A"), then layouts ("Z"), each by display name.
    void ResortFolderObjects();
    bool HasLayouts() const;
    // Removes, depth first, every sub-folder without a layout at any depth.
    void RemoveEmptyFolders();
    QString GetThumbPreviewText() const;

    // The last path component of FolderName.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;
    void TreeViewUI_CreateChildNodes() override;

    TQVLayoutFolderType LayoutFolderType = qvlft_folder;
    QString SourceName;
    // Not owned.
    TKClass_LayoutList* PLayoutList = nullptr;
    qint32 SpecialImageIndex = -1;

protected:
    TKClass_QVLayoutFolder() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// A layout leaf (class id 432); it owns its working copy.
class TKClass_QVLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVLayout, TK_Kolvex)
public:
    // The overview's objects and single query; "IERR:ParentLayouts" outside an overview.
    TKClass_KQResult* KOMObjects() const;
    TK_Kolvex* SingleQuery() const;
    TKClass_QVLayouts* ParentLayouts() const;
    bool IsListLayout() const { return ParentLayoutList != nullptr; }

    // Fills the working copy with the overview's objects from the start index (-1: the one
    // stored); the graphic's information text without its first character, at most 255.
    void AssignKOMObjects(qint32 StartIndex, bool StartObjectOnly, QString& Information);
    bool HasMFrame() const;
    QImage ThumbNeeded();
    bool RedrawAllMFrameDataSequences();

    // ---- Working copies (TK_QVLayoutWork.cpp) ----

    // Makes the working copy anew: a copy of the list's layout, a loaded file (with background
    // loading off), or empty; a failure leaves none and keeps its lines in LoadException.
    void PrepareQVGraphic();
    void PrepareGraphicForQV();

    // ---- Loading and saving (TK_QVLayoutWork.cpp) ----

    // Loads the working copy now and waits (also for a background load already running);
    // whether a load ran. False when the working copy is calculated.
    bool GraphicNeeded();
    // 0 nothing to do (calculated, or a list layout), 1 pending or running, 2 started now. With
    // five loaders or the list just refilled, a timer retries until a loader starts.
    qint32 ExecuteGraphicLoader(IQVListItem* ListItem);
    void QVListItemTimerHit();
    // The end of a loader, on the user-interface thread.
    void LoadGraphicDone(TQVLoader* Sender);
    // Frees the timer and forgets the list item; the thumbnail list calls it before it drops
    // its items.
    void RemoveFromListItem();
    // Stores the source (quick-view work on the shown layout) into the list or the file;
    // "IERR:LayoutListID" when the list no longer holds the layout.
    void SaveQVWork(TKClass_Graphic* Source, bool Refresh);
    // Saves the source as a new layout of the save-as folder, titled NewName; none without a
    // save-as folder. A name that is no valid file name raises.
    TKClass_QVLayout* SaveQVWorkAs(TKClass_Graphic* Source, const QString& NewName);
    // The list's "All layouts" for a list layout, else the layout's folder.
    TKClass_QVLayoutFolder* GetSaveAsFolder() const;
    // The file beside FileName named after NewName made a valid file name, with ".KLO"; empty
    // when nothing of the name is left.
    QString GetSaveAsNewFileName(const QString& NewName) const;
    bool HasSaveAsNewName(const QString& NewName) const;

    // ---- Printing per object (TK_QVLayoutPrint.cpp) ----

    // The folder holding the layout; none outside a folder.
    TKClass_QVLayoutFolder* ParentFolder() const;
    // Prints for the overview's objects: a layout of a report folder prints its report, any
    // other itself; nothing without a folder or with a destination other than the printer.
    // PrintDevice is an alias of the configured output devices or empty; PrintFileName a PDF
    // for the whole output or empty. True when a print job was completed.
    bool Print(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName);
    bool PrintLayout(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName);
    bool PrintReport(bool ShowDialogs, const QString& PrintDevice, const QString& PrintFileName);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    TK_KolvexClass GetFrameClass(TK_Kolvex* ReferenceObject) const override;
    QString FrameMainCaption() const override;
    QString FrameMainHint() const override;
    // The objects of the working copy are cleared.
    void BeforeLeaveNode() override;
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;

    QString FileName;
    // Not owned.
    TKClass_LayoutList* ParentLayoutList = nullptr;
    quint32 LayoutListID = 0xFFFFFFFFu;
    TKOwned<TKClass_Graphic> GGraphic;
    bool GGraphicCalculated = false;
    bool InGraphicLoader = false;
    // Not owned.
    TK_Kolvex* PLLGraphic = nullptr;
    qint32 SingleFrameCount = 0;
    qint32 ObjectStartIndex = 0;
    QString LoadException;
    TQVLayoutPrintDesc PrintDestination = qvlprd_printer;
    // Not owned: the waiting tile.
    IQVListItem* QVListItem = nullptr;
    // Owned; exists while the layout waits for a free loader.
    QTimer* QVListItemTimer = nullptr;
    // Not owned: the loader filling the working copy while InGraphicLoader.
    TQVLoader* Loader = nullptr;

protected:
    TKClass_QVLayout() = default;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    // Hands the working copy to the running loader, which frees it when it ends.
    void DetachLoader();
    void StartLoader();
};

// The overview (class id 434).
class TKClass_QVLayouts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_QVLayouts, TK_Kolvex)
public:
    static constexpr quint8 ObjConfig = 1;
    static constexpr quint8 ObjLayoutLists = 2;
    static constexpr quint8 ObjLayoutFolders = 3;
    static constexpr quint8 ObjKOMObjects = 4;

    TKClass_QVLayoutsConfig* Config() const;
    TKClass_LayoutLists* LayoutLists() const;
    TKClass_QVLayoutFolders* LayoutFolders() const;
    TKClass_KQResult* KOMObjects() const;

    void PrepareFromConfig(TStringList& Errors);
    TKClass_QVLayoutFolder* AddLayoutList(const QString& FileName);
    TKClass_QVLayoutFolder* AddLayoutListFolder(TKClass_LayoutList* List, TKClass_QVLayoutsConfig* Settings);
    TKClass_QVLayoutFolder* AddFolder(const QString& Path);
    TKClass_QVLayout* AddSingleLayoutFile(const QString& FileName);
    TKClass_QVLayoutFolder* AddRunTimeFolder(TQVLayoutFolderType Kind, const QString& Name);
    void DeleteRunTimeFolder(TQVLayoutFolderType Kind, const QString& Name);
    TKClass_QVLayoutFolder* RefreshRunTimeFolder(TQVLayoutFolderType Kind, const QString& Name);

    TKClass_QVLayoutFolder* FindARootFolder(TQVLayoutFolderType Kind, const QString& SourceName) const;
    TKClass_QVLayoutFolder* FindFolder(const QString& Path) const;
    TKClass_QVLayout* FindLayoutFile(const QString& FileName) const;

    void ResortRootFolders();
    void PrepareAllLayouts();
    void CheckSelectDefaultNode();
    // Every other layout item of the source's layout list with the same id gets a fresh copy of
    // the source's working copy.
    void CheckRefreshLayoutListLayout(TKClass_QVLayout* Source);

    // Takes the objects of an object-manager node (none: no node).
    void QVLayoutsHandleDataFromKOMObject(IKolvexGraphicDataNode* Node, bool Append);
    TKClass_QVLayout* COMLayoutNeeded(const QString& Parameter, bool RefreshTree, TKClass_QVLayoutFolder*& ParentReport);
    void HandleFavouredLayouts(TKClass_FavouredLayouts* Favourites, TStringList& Errors, bool& DoAutoFullScreen);
    void FavouredLayoutsNeeded(TKClass_FavouredLayouts* Favourites, TStringList& Errors);

    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    TK_KolvexClass GetFrameClass(TK_Kolvex* ReferenceObject) const override;
    void GetClipboardInfo(TK_KolvexClass ClipboardClass, TTK_ClipboardInfo& Info) override;
    void TreeViewUI_CreateChildNodes() override;

    // Owned.
    TKOwned<TK_Kolvex> SingleQuery;
    qint32 LayoutCount = 0;
    TQVLayoutPrintDesc LastPrintDest = qvlprd_printer;
    bool ShowFavouredLayouts = false;
    QString LastFavouredLayouts;
    // The automation parameter of each favourite with the layout or report folder it found.
    QList<QPair<QString, TK_Kolvex*>> ActiveFavouredLayouts;
    // Not owned.
    IKolvexGraphicDataNode* ActiveNode = nullptr;

protected:
    TKClass_QVLayouts() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    void FillFolder(TKClass_QVLayoutFolder* Folder, const QString& Path, QSet<QString>& Visited);
};

// Frame models without properties: they select the frame of the overview while favourites are
// shown and of a layout without working copy.
class TKFrame_QVLayoutsFavoured : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_QVLayoutsFavoured, TK_Kolvex)
protected:
    TKFrame_QVLayoutsFavoured() = default;
};
class TKFrame_QVErrorLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_QVErrorLayout, TK_Kolvex)
protected:
    TKFrame_QVErrorLayout() = default;
};

// ---- The program's overview ----

// Creates the overview and builds it from the settings when there is none; problem lines go to
// the list.
void CreateQVLayouts(TStringList& Errors);
// The overview; none before CreateQVLayouts and after FreeQVLayouts.
TKClass_QVLayouts* QVLayouts();
void FreeQVLayouts();
// The main window's save at close: the settings in full, nothing without an overview.
void SaveQVLayoutsSettings();
// A layout list was saved on a paint surface: when the overview has a root folder for that file,
// its settings are saved in full and the overview is freed, so that it is rebuilt.
void QVLayoutListStored(const QString& FileName);

// Layout files of folders are loaded in background loaders; while off, a file layout is loaded
// when its working copy is made.
bool QVBackgroundLoading();
void SetQVBackgroundLoading(bool Value);

// Registers 432 to 435, 439 and 442 and the two frame models.
void RegisterQVLayoutsClasses();
