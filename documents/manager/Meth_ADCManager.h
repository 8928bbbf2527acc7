#pragma once

#include "documents/TADCObjectTypeDefs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMethodWindows.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QMimeData;
class QPushButton;
class TADCObject;
class TADCObjects;
class TADCTreeEntry;
struct TADCLinkInfo;
class TKOM_Elementar;
class TTitelNote;
class TPJO_Database;
class TWO_System;

// The tree of the document manager: a change of its current node by the pointer or the keys
// asks first and is not made when refused. F2 asks to rename the current node; drags carry the
// manager's entry data, and a drop is answered and made by the manager alone (the view never
// rearranges its nodes itself).
class TADCManTreeView : public TKolvexTreeView {
    Q_OBJECT
public:
    using TKolvexTreeView::TKolvexTreeView;
    std::function<bool()> CanLeave;
    std::function<void()> OnRename;
    // The source of a drag with this data (the tree or the folder list), none for foreign data.
    std::function<QWidget*(const QMimeData*)> DragSource;
    std::function<bool(QWidget* Source, const QPoint& Point)> OnDragOver;
    std::function<void(QWidget* Source, const QPoint& Point)> OnDragDrop;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The folder list of the first page as a drag source of the manager's entry data.
class TADCManListView : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    std::function<QMimeData*(QTreeWidgetItem* Item)> ItemDragData;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

// The page bar of the document manager: a page change by the pointer or the keys asks first.
class TADCManTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    std::function<bool()> CanLeave;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// The preview's paint box: painting and pointer moves go to the manager.
class TADCPreviewMonitor : public QWidget {
    Q_OBJECT
public:
    explicit TADCPreviewMonitor(QWidget* parent = nullptr);
    std::function<void(QPainter&)> OnPaint;
    std::function<void(const QPoint&)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

class TADCManPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TADCManPageControl(QWidget* parent = nullptr);
    TADCManTabBar* PageBar() const { return FBar; }

private:
    TADCManTabBar* FBar = nullptr;
};

// What the window shows after loading: a hint only (no description types anywhere), a hint with
// the registration button (types only in the system), or the tree and its pages.
enum TADCManState : quint8 { adcms_NoTypes, adcms_SystemTypesOnly, adcms_Working };

// The document manager: the documents of one link target (a database, a project, an object or
// a measuring point) in their folder tree, optionally with the link targets it encloses.
class TADCMan : public TKolvexMethodForm, public IKolvexDocumentManager {
    Q_OBJECT
public:
    explicit TADCMan(QWidget* owner = nullptr);
    ~TADCMan() override;

    bool FirstActivate = true;
    bool FolderStructureReadOnly = false;
    bool InSubDoksClick = false;
    bool Sub1 = true;
    bool Sub2 = true;
    bool Sub3 = true;
    bool AllObj = false;
    TKOM_Elementar* TheDataBaseNode = nullptr;   // not owned
    TPJO_Database* TheDatabase = nullptr;        // not owned
    // Item 0 is the primary link target, later ones the enclosed targets.
    std::vector<std::unique_ptr<TADCObjects>> ADCColl;
    TADC_TreeEntryType PrimaryLinkObjType = AdcTet_Unknown;
    QString PrimaryNodeName;
    TADCObject* OLEADCObject = nullptr;   // not owned
    QString OLEFileName;
    QDateTime OLEFileAge;
    qint32 LVColumnToSort = 0;
    std::array<bool, 4> LVCS{true, true, true, true};
    // Maps the preview area onto the picture's pixels (y = 0 at the top); none without a
    // raster picture.
    std::unique_ptr<TWO_System> PreviewWorld;
    bool CallFromBaseEdit = false;
    qint32 FSetToEntryID = -1;

    // ---- Controls.
    QLabel* ImgTop = nullptr;
    QLabel* LBTopHint = nullptr;
    QWidget* PNHint = nullptr;
    QLabel* NoLocTypesLabel = nullptr;
    QPushButton* BTLocType1 = nullptr;
    QWidget* PNWork = nullptr;
    TADCManTreeView* DocTreeView = nullptr;
    QCheckBox* CBSubDoks = nullptr;
    QPushButton* BTNewDoc = nullptr;
    QPushButton* BTDel = nullptr;
    QPushButton* BTNewFolder = nullptr;
    QLabel* LBPosition = nullptr;
    TADCManPageControl* PreviewPage = nullptr;
    QWidget* TabInfo = nullptr;
    QWidget* TabPreview = nullptr;
    QWidget* TabData = nullptr;
    QWidget* InfoPanel = nullptr;
    QLabel* IconImage = nullptr;
    QLabel* LBInfoType = nullptr;
    QLabel* LBStore = nullptr;
    QLabel* LBSize = nullptr;
    QLabel* LBDate = nullptr;
    QLabel* LBAlias = nullptr;
    QWidget* LVPanel = nullptr;
    QLabel* LBReadOnly1 = nullptr;
    QLabel* LBReadOnly2 = nullptr;
    QTreeWidget* LV = nullptr;
    QPushButton* BTExplorer = nullptr;
    QPushButton* BTExplorerPreview = nullptr;
    QPushButton* BTOLE = nullptr;
    QPushButton* BTSaveAs = nullptr;
    QPushButton* BTExchange = nullptr;
    QCheckBox* CBPreview = nullptr;
    TADCPreviewMonitor* PreviewMonitor = nullptr;
    QPushButton* BTUeb = nullptr;
    QLabel* LBMaskName = nullptr;
    QWidget* EditPanel = nullptr;
    // The editor of the selected document's description (owned by its panel).
    TTitelNote* EditNote = nullptr;
    QPushButton* ButtonEnd = nullptr;
    QPushButton* BTLocType2 = nullptr;
    QPushButton* BTAlias = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // ---- IKolvexDocumentManager.
    void SetToEntryID(qint32 EntryID) override { FSetToEntryID = EntryID; }
    void SetPrimaryParams(const QString& ProjectID, const QString& InvID, TPJO_Database* Database,
                          TK_Kolvex* DatabaseNode, const QString& LinkName, qint32 LinkKind, bool ReadOnly) override;
    void SetCallFromBaseEdit(bool Value) override { CallFromBaseEdit = Value; }

    // ---- Method-form hooks.
    void SetControlResources() override;
    // The node's link target (TakeNode): true at once when started by the object data editor.
    bool LoadObjToMethod() override;
    void InitAfterShow() override;
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = false; }
    bool CanDestroyMethod() override;
    void CallHelp() override;

    // ---- Loading and the tree.
    TADCManState LoadState() const { return FState; }
    // The state decided from the description types of the system and of the database.
    TADCManState DecideState() const;
    // Shows the state: the hint panel with its text and button, or the work panel.
    void ShowState(TADCManState State);
    // Reads the primary target and builds its tree (first activation only).
    void LoadArchive();
    void BuildPrimaryTree();
    void MarkTreeChanged(TADCObjects& Target);
    // ---- Editing (Meth_ADCManager_Edit.cpp).
    // The drag data of an entry: this process, the source, the link target's keys, the entry id.
    static const QString EntryMimeType;
    // "New document" on a folder node: the wizard for the node's target, then a node and a tree
    // entry below the folder for each stored document; the last one selected; the tree stored.
    void BTNewDocClick();
    // The selected document replaced through the wizard; its entry keeps its place.
    void BTExchangeClick();
    // "New folder" below the selected folder, named at once.
    void BTNewFolderClick();
    // Renaming is allowed for a writable folder (structure not fixed) or document node.
    bool DocTreeViewEditing(const TKolvexTreeNode* Node) const;
    // The edited caption taken: blanks at the end dropped, an empty one "[untitled]"; a folder's
    // entry renamed, a document's ADC_NAME written at once (kept when that fails).
    void DocTreeViewEdited(TKolvexTreeNode* Node, QString Text);
    bool StartRenaming(TKolvexTreeNode* Node);
    void BTDelClick();
    // No document below the folder is read-only or in use.
    bool FolderDocumentsFree(const TADCObjects& Target, const TADCTreeEntry* Folder) const;
    // The seven rules of a drop from the tree or the folder list onto the tree's point (viewport
    // coordinates).
    bool CanDropEntry(QWidget* Source, const QPoint& Point);
    bool DocTreeViewDragOver(QWidget* Source, const QPoint& Point);
    void DocTreeViewDragDrop(QWidget* Source, const QPoint& Point);
    // The node becomes the folder's last child with the next sort id there.
    void MoveEntryInto(TKolvexTreeNode* Dragged, TKolvexTreeNode* Folder);
    // The node goes before Before (none: first) below Parent; Parent's children renumbered 1, 2 …
    void MoveEntryBefore(TKolvexTreeNode* Dragged, TKolvexTreeNode* Parent, TKolvexTreeNode* Before);
    // Both registration buttons: the dialog, then the tree when the database has types now.
    void BTLocType1Click();
    void BTAliasClick();
    QMimeData* EntryDragData(const QString& Origin, const TADCTreeEntry* Entry) const;
    // The source of the drag data when it is this manager's and still names the dragged entry.
    QWidget* DragSourceOf(const QMimeData* Data) const;
    // The target's tree written now (an error reaches the error handler; the tree stays marked).
    bool StoreTargetTree(TADCObjects& Target);
    // The link target of a node: that of the nearest node upwards (itself included) that carries
    // one; none when there is none.
    TADCObjects* LinkTargetOfNode(const TKolvexTreeNode* Node) const;
    // The target a node carries itself; none for folder and document nodes.
    TADCObjects* NodeTarget(const TKolvexTreeNode* Node) const;
    // The entry of a folder or document node; none otherwise.
    TADCTreeEntry* NodeEntry(const TKolvexTreeNode* Node) const;
    TKolvexTreeNode* FindEntryNode(const TADCObjects& Target, quint32 EntryID) const;

    // ---- Enclosed link targets.
    void CBSubDoksClick(bool Checked);
    void ShowEnclosedObjects();
    void HideEnclosedObjects();

    // ---- Read-only rules and buttons.
    bool EntryReadOnly(const TADCTreeEntry* Entry, bool& InUse) const;
    bool NodeReadOnly(const TKolvexTreeNode* Node, bool& InUse) const;
    bool FolderStructureFixed(const TKolvexTreeNode* Node) const;
    void SetButtonStatus(const TKolvexTreeNode* Node);
    void SetReadOnlyLabels(bool Visible, bool DocumentUsedInMethod);

    // ---- Leaving the current document and storing.
    bool CanLeaveDocument();
    // Pending description edits stored (asking when Ask); false when the syntax check fails or
    // storing failed.
    virtual bool StoreDescription(bool Ask);
    // The end of an edit in the desktop's program: changed data taken back on request; false
    // while the user is still editing or cancels.
    virtual bool CheckOLEEditing();
    // Writes the changed trees of every target; an error of the database layer passes on.
    void StoreTreeChanges();
    // The selected node shown in the pages.
    virtual void ShowNodeInPages(TKolvexTreeNode* Node);

    // ---- The first page (Meth_ADCManager_Info.cpp).
    // After every selection change: the description loaded and, with "Update preview", the
    // document prepared (an error reaches the error handler); then buttons and first page.
    void DocTreeViewChange(TKolvexTreeNode* Node);
    // The selected document's information, or a folder's contents; with KeepIcon the icon and
    // the type label stay.
    void ShowDocumentInfo(bool KeepIcon);
    void FillFolderList(TKolvexTreeNode* FolderNode);
    // Sorts the folder list by the column, then inverts the column's direction flag.
    void LVColumnClick(int Column);
    // Names and types as texts of the user's locale ignoring case, sizes as integers, dates as
    // dates; an unreadable value counts as 0; negated when the column's flag is false.
    int LVCompare(const QTreeWidgetItem& A, const QTreeWidgetItem& B) const;
    void LVClick(QTreeWidgetItem* Item);
    // Show document: the database layer displays the selected document.
    void BTExplorerClick();
    // Save document under: the selected document written to a file the user chooses.
    void BTSaveAsClick();
    TADCObject* SelectedDocument() const;

    // ---- Opening and editing (Meth_ADCManager_Open.cpp).
    // Start linked program: the file prepared for editing handed to the desktop's program, its
    // time, size and (for data held in the database) hash remembered; "Edit graphic" for
    // layouts, graphics and layout lists.
    void BTOLEClick();
    // The graphic document loaded into the graphics window (started when not open), the
    // graphics window queued to come up, the manager closed with OK.
    void OpenInGraphicsWindow(TADCObject& Document);
    qint64 OLEFileSize = -1;
    QByteArray OLEFileHash;

    // ---- The description page (Meth_ADCManager_Description.cpp).
    // The editor of the selected document's description record in its input mask, editable
    // when the document may be changed.
    void BuildDescriptionEditor();
    void FreeDescriptionEditor();
    // Apply: the description stored without a question.
    void BTUebClick();
    bool PreviewKeyDown(QKeyEvent* event) override;

    // ---- The preview page (Meth_ADCManager_Preview.cpp).
    void PreviewMonitorPaint(QPainter& Painter);
    // The position label: the picture's size and the pixel under the point, clamped to it.
    void PreviewMonitorMouseMove(const QPoint& Point);
    void CBPreviewClick();
    // Allowed when leaving the document is allowed.
    bool PreviewPageChanging();
    void PreviewPageChange(int Index);
    void SetPositionLabelVisible();

protected:
    void BeforeDestruction() override;

private:
    // The default tree of the target's level applied and the folder tree added below the node.
    void AddTargetFolders(TADCObjects& Target, TKolvexTreeNode* Node);
    // A node of a new link target below the level node, read from the database.
    TKolvexTreeNode* AddLinkTargetNode(TKolvexTreeNode* LevelNode, const QString& PRJID, const QString& INVID,
                                       bool ReadOnly, const QString& Name, TADC_TreeEntryType Type);
    // The level steps of ShowEnclosedObjects; false when the user cancelled.
    bool AddLinkTargets(TKolvexTreeNode* LevelNode, const std::vector<TADCLinkInfo>& List,
                        TADC_TreeEntryType Type, qint32& Added);
    bool DatabaseLevel(TKolvexTreeNode* Node, qint32& Added);
    bool ProjectLevel(TKolvexTreeNode* Node, qint32& Added);
    bool ObjectLevel(TKolvexTreeNode* Node, qint32& Added);
    void SetSaveAndLinkedButtons(const TKolvexTreeNode* Node, bool ReadOnly);
    void CurrentNodeChanged(TKolvexTreeNode* Node);
    // Queues command 62 with the selected folder's or document's entry id.
    void QueueSelectEntry();
    // Editing helpers (Meth_ADCManager_Edit.cpp).
    void WriteTargetTree(TADCObjects& Target);
    void DeleteDocumentNode(TADCObjects& Target, TKolvexTreeNode* Node, TADCTreeEntry& Entry);
    void DeleteFolderNode(TADCObjects& Target, TKolvexTreeNode* Node, TADCTreeEntry& Entry);
    TADCTreeEntry* DraggedEntry(QWidget* Source, TKolvexTreeNode** Node) const;
    void RenumberChildren(TKolvexTreeNode* Parent);
    void RenameEnded(QTreeWidgetItem* Item);

    TADCManState FState = adcms_NoTypes;
    TKolvexTreeNode* FRenamedNode = nullptr;
};
