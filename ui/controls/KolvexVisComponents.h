#pragma once

#include "core/model/TKE_CustomViews.h"
#include "core/model/TK_ClassDescriptor.h"

#include <QtCore/QFlags>
#include <QtCore/QMargins>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <functional>

class TKolvexImageList;
class TStringList;

// The program's own controls: one class per control kind, so that every form, frame and
// dialog has the same look and the same helpers. Controls are placed with absolute geometry
// like the forms they were designed for; AlignMargins gives the edge alignment of a control
// inside its parent.
//
// Conventions:
// - Tag: an integer of every control and menu item, read and written with GetTag/SetTag.
// - Owned components: the QObject child tree in creation order; names are object names.
// - Descriptor of an entry: the text between the last "]" of its caption and the matching "["
//   (for example S of "Sand [S]").
// - Tree nodes and list items carry a caption, a data pointer (the model object), an image
//   index into the control's image list and, for nodes, the state index 1 to 4. Data set with
//   SetObject also takes part in the class searches; data set with SetData only in the data
//   searches.

using TKNotifyEvent = std::function<void(QObject* Sender)>;

int GetTag(const QObject* object);
void SetTag(QObject* object, int tag);

// Edge alignment of a control inside its parent, with margins; the parent arranges its
// aligned children in creation order (top, bottom, left, right, then client) on every resize.
enum TKolvexAlign : quint8 { alNone, alTop, alBottom, alLeft, alRight, alClient };
void SetAlignMargins(QWidget* control, TKolvexAlign align, int left, int top, int right, int bottom);
// Keeps the control's distance to the right edge of its parent when the parent is resized.
void AnchorTopRight(QWidget* control);

// ---------------------------------------------------------------------------------------------

class TKolvexLabel : public QLabel {
    Q_OBJECT
public:
    explicit TKolvexLabel(QWidget* parent = nullptr);

    // Extra spacing between characters in pixels.
    int Tracing() const { return FTracing; }
    void SetTracing(int tracing);
    // Sizes the label to its text (default on), keeping the right edge of a right-aligned label.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetLabelFont(const QFont& font);

    int BottomEnd() const { return y() + height(); }
    int RightEnd() const { return x() + width(); }
    // Caption = message text with ":" appended; MaxRightEnd rises to the label's right end.
    void CaptionCEnd(quint16 ACaption, int& MaxRightEnd);
    // The size of the text with the label's spacing (within maxWidth when word-wrapped).
    QSize TextExtent(int maxWidth = -1) const;
    void AdjustBounds();

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FTracing = 0;
    bool FAutoSize = true;
};

enum TKolvexPanelStyle : quint8 {
    kps_WithoutBorder,
    kps_Raised,
    kps_Lowered,
    kps_Frame,
    kps_Border,
    kps_StatusBar,
    kps_StatusPanel,
    kps_GroupBox,
    kps_PropertyBox,
    kps_HighlightBorder,
    kps_HighlightPanel,
    kps_Single,
    kps_Component,
    kps_SingleWithoutBottom,
    kps_SingleLight,
};

class TKolvexPanel : public QFrame {
    Q_OBJECT
public:
    explicit TKolvexPanel(QWidget* parent = nullptr);

    TKolvexPanelStyle PanelStyle() const { return FPanelStyle; }
    void SetPanelStyle(TKolvexPanelStyle style);
    // The panel's own caption, drawn in the middle of the client area.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

    // A new picture of the panel's size with the panel painted into it.
    QImage GetImage();
    // The panel's own colour instead of its parent's.
    void ForceColor(const QColor& AColor);
    QColor Color() const;
    void AlignMargins(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom);
    void AlignMarginsHeight(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom, int AHeight);
    void AlignMarginsHeightColor(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom, int AHeight,
                                 const QColor& AColor);
    int TextWidth(const QString& Text) const;
    int BottomEnd() const { return y() + height(); }

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum TBevel : quint8 { bvNone, bvLowered, bvRaised };
    void PaintPanel(QPainter& painter);

    TKolvexPanelStyle FPanelStyle = kps_WithoutBorder;
    TBevel FBevelInner = bvNone;
    TBevel FBevelOuter = bvNone;
    bool FSingleBorder = false;
    bool FOwnColor = false;
    QString FCaption;
};

// The TKolvexPanel of that name (ignoring case) among the objects owner owns: the direct
// children first, then their children in turn; objects of that name that are no panel are
// passed over. Null when none.
TKolvexPanel* FindKolvexPanel(const QObject* owner, const QString& name);

// A panel that draws nothing: its parent shows through.
class TKolvexTransparentPanel : public QWidget {
    Q_OBJECT
public:
    explicit TKolvexTransparentPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override {}
};

class TKolvexCaptionPanel : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKolvexCaptionPanel(QWidget* parent = nullptr);

    TKolvexLabel* CaptionLabel() const { return FCaptionLabel; }
    // Horizontal alignment; for the vertical one AlignLeft means top and AlignRight bottom.
    Qt::Alignment HAlignment() const { return FHAlignment; }
    void SetHAlignment(Qt::Alignment alignment);
    Qt::Alignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(Qt::Alignment alignment);
    int HTextOffset() const { return FHTextOffset; }
    void SetHTextOffset(int offset);
    int VTextOffset() const { return FVTextOffset; }
    void SetVTextOffset(int offset);
    int Tracing() const;
    void SetTracing(int tracing);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);
    QString Caption() const;
    void SetCaption(const QString& caption);
    // Sets the font of the panel and of its label.
    void SetCaptionFont(const QFont& font);

    void AdjustLabel();
    // Only for left or top alignment: the panel's height becomes VTextOffset + text height.
    void AdjustPanelHeight();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TKolvexLabel* FCaptionLabel = nullptr;
    Qt::Alignment FHAlignment = Qt::AlignHCenter;
    Qt::Alignment FVAlignment = Qt::AlignHCenter;
    int FHTextOffset = 0;
    int FVTextOffset = 0;
};

class TKolvexComponentBorder : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKolvexComponentBorder(QWidget* parent = nullptr) : TKolvexPanel(parent) {}
};

class TKolvexGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TKolvexGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

class TKolvexBevel : public QWidget {
    Q_OBJECT
public:
    enum TBevelShape : quint8 { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
    enum TBevelStyle : quint8 { bsLowered, bsRaised };

    explicit TKolvexBevel(QWidget* parent = nullptr);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle style);
    // Parents the bevel and sets its bounds, scaled by the display factor when DoScaling.
    void PlaceComponent(QWidget* ParentControl, int ALeft, int ATop, int AWidth, int AHeigth, TBevelShape ShapeType,
                        TBevelStyle ShapeStyle, bool DoScaling);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

class TKolvexButton : public QPushButton {
    Q_OBJECT
public:
    explicit TKolvexButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    // The screen point at the bottom centre of the button.
    QPoint GetMessagePos() const;
};

class TKolvexSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TKolvexSpeedButton(QWidget* parent = nullptr);

    // A 24 x 24 button with the enabled and disabled glyph AGlyph of the glyph image list, the
    // hint of message AHint, the tag and the click event; a group index other than 0 joins the
    // group of the parent's buttons with that index (one is always down).
    void KolvexSetup(int ALeft, int ATop, int AGroupIndex, int ATag, quint16 AHint, int AGlyph,
                     const TKNotifyEvent& ClickEvent);
    void SetGlyphs(int AGlyph);
    // The glyph it shows; -1 before SetGlyphs.
    int Glyph() const { return FGlyph; }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int groupIndex);
    // The screen point of the bottom-right corner, where a drop-down menu of the button opens.
    QPoint PopupPos() const;
    void AlignMargins(TKolvexAlign AAlign, int Left, int Top, int Right, int Bottom);

protected:
    // The hint is the button's accessible name too: a tool shows no text of its own.
    bool event(QEvent* event) override;

private:
    int FGroupIndex = 0;
    int FGlyph = -1;
};

class TKolvexToolBarButton : public TKolvexSpeedButton {
    Q_OBJECT
public:
    explicit TKolvexToolBarButton(QWidget* parent = nullptr) : TKolvexSpeedButton(parent) {}
};

// A flat 24 x 24 speed button; side 0 places it at LeftX and advances LeftX by 28, side 1
// places it at RightX anchored top-right and moves RightX back by 28.
TKolvexSpeedButton* AddToolSpeedButton(QWidget* Owner, int ATop, int AGroupIndex, int ATag, quint16 AHint, int AGlyph,
                                       int& LeftX, int& RightX, int Side);

// Check box and radio button: a caption colour other than the window-text colour is drawn in
// that colour; the caption keeps its text.
class TKolvexCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TKolvexCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}

    void SetCaption(const QString& caption) { FOriginalCaption = caption; setText(caption); }
    QString OriginalCaption() const { return FOriginalCaption; }
    void SetFontColor(const QColor& color);
    QColor FontColor() const;
    // Position, width ATextWidth + 30 and caption.
    void AutoDimension(int ALeft, int ATop, int ATextWidth, const QString& Text);
    int RightEnd() const { return x() + width(); }

private:
    QString FOriginalCaption;
};

class TKolvexRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TKolvexRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}

    void SetCaption(const QString& caption) { FOriginalCaption = caption; setText(caption); }
    QString OriginalCaption() const { return FOriginalCaption; }
    void SetFontColor(const QColor& color);
    QColor FontColor() const;

private:
    QString FOriginalCaption;
};

// ---------------------------------------------------------------------------------------------
// Tree view

enum TKolvexSearchOption : quint8 {
    kso_SearchChildsOnly = 0x1,
    kso_ClassType = 0x2,
    kso_ClassData = 0x4,
    kso_Descriptor = 0x8,
};
Q_DECLARE_FLAGS(TKolvexSearchOptions, TKolvexSearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKolvexSearchOptions)

enum TKolvexTraverseTreeOption : quint8 {
    ktto_TraverseDown = 0x1,
    ktto_TraverseUp = 0x2,
};
Q_DECLARE_FLAGS(TKolvexTraverseTreeOptions, TKolvexTraverseTreeOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKolvexTraverseTreeOptions)

// Check states kept in a node's state index.
enum TKolvexNodeState : int {
    kns_None = -1,
    kns_Checked = 1,
    kns_Unchecked = 2,
    kns_CheckedDisabled = 3,
    kns_UncheckedDisabled = 4,
};

class TKolvexTreeView;

class TKolvexTreeNode : public QTreeWidgetItem {
public:
    static constexpr int NodeType = QTreeWidgetItem::UserType + 161;
    TKolvexTreeNode();

    // The node as the opaque handle of the model's tree views and handlers, and back.
    TKTreeNodeHandle Handle() { return reinterpret_cast<TKTreeNodeHandle>(this); }
    static TKolvexTreeNode* FromHandle(TKTreeNodeHandle handle) { return reinterpret_cast<TKolvexTreeNode*>(handle); }

    QString Text() const { return text(0); }
    void SetText(const QString& text) { setText(0, text); }
    void* Data() const { return FData; }
    void SetData(void* data);
    TKBaseObject* Object() const { return FObject; }
    // The model object as data; it takes part in the class searches.
    void SetObject(TKBaseObject* object);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    int StateIndex() const { return FStateIndex; }
    void SetStateIndex(int index);

    TKolvexTreeNode* Parent() const;
    int Count() const { return childCount(); }
    TKolvexTreeNode* Item(int index) const;
    bool HasChildren() const { return childCount() > 0; }
    TKolvexTreeView* TreeView() const;

    QVariant data(int column, int role) const override;

private:
    void* FData = nullptr;
    TKBaseObject* FObject = nullptr;   // not owned
    int FImageIndex = -1;
    int FStateIndex = kns_None;
};

class TKolvexTreeView : public QTreeWidget, public TKE_CustomTreeView {
    Q_OBJECT
public:
    explicit TKolvexTreeView(QWidget* parent = nullptr);

    // The model's tree view (ItemsToTreeView): nested update brackets suspend painting, and
    // nodes carry the given state index whether or not state images are set.
    void BeginNodesUpdate() override;
    void EndNodesUpdate() override;
    void ClearNodes() override { clear(); }
    TKTreeNodeHandle AddViewNode(TKTreeNodeHandle parent, const QString& caption, qint32 imageIndex,
                                 qint32 selectedIndex, qint32 stateIndex, TKBaseObject* object, void* data) override;

    // Image lists (not owned): node images and the check-state pictures.
    TKolvexImageList* Images() const { return FImages; }
    void SetImages(TKolvexImageList* images);
    TKolvexImageList* StateImages() const { return FStateImages; }
    void SetStateImages(TKolvexImageList* images);

    bool AllowUncheckDisabled = false;
    TKolvexTreeNode* LastHintNode = nullptr;
    TKolvexTraverseTreeOptions AutoTraverse() const { return FAutoTraverse; }
    void SetAutoTraverse(TKolvexTraverseTreeOptions options) { FAutoTraverse = options; }

    // Nodes.
    TKolvexTreeNode* AddChild(TKolvexTreeNode* parent, const QString& text);
    TKolvexTreeNode* Selected() const;
    void SetSelected(TKolvexTreeNode* node);
    // Every node in tree order (depth-first, parents before children).
    QList<TKolvexTreeNode*> AllNodes() const;
    TKolvexTreeNode* TopNode(int index) const;

    bool NodeIsObjectClass(const TKolvexTreeNode* Node, TKClass AObjectClass) const;
    TKBaseObject* NodeObjectClass(const TKolvexTreeNode* Node) const;
    TKBaseObject* SelectedObjectClass(TKClass AObjectClass) const;
    TKBaseObject* GetParentClassNode(const TKolvexTreeNode* Node, TKClass AObjectClass) const;

    TKolvexTreeNode* FindNodeByCaption(const QString& ACaption, bool CompleteCaption, bool IgnoreCase) const;
    TKolvexTreeNode* FindChildNodeByCaption(const TKolvexTreeNode* ParentNode, const QString& ACaption,
                                            bool CompleteCaption) const;
    TKolvexTreeNode* FindSiblingNodeByCaption(const TKolvexTreeNode* Node, const QString& ACaption,
                                              bool CompleteCaption, bool IgnoreCurrentNode) const;
    TKolvexTreeNode* SearchNode(TKolvexSearchOptions SearchOptions, const TKolvexTreeNode* ParentNode,
                                TKClass AObjectClass, const void* AObjectData, const QString& ASearchString) const;
    TKolvexTreeNode* SearchNodeByData(const void* AObjectData, bool SelectNode);
    QString GetFullItemName(const TKolvexTreeNode* Node, QChar Separator) const;
    QPoint NodeMethodPosition(const TKolvexTreeNode* Node) const;
    QPoint SelectedNodeMethodPosition() const { return NodeMethodPosition(Selected()); }
    // Inserts "$descriptor$" of a selected leaf node at the caret of a QLineEdit, QPlainTextEdit
    // or QTextEdit.
    void AddSelectedMacroParameter(QWidget* EditComponent);
    void FullExpand() { expandAll(); }
    int CheckedCount() const;
    int GetStateSelectedCount(const TKolvexTreeNode* AStartNode) const;
    void ToggleNodeState(TKolvexTreeNode* Node);

    // The rectangle of the node's state picture in viewport coordinates (empty when none).
    QRect StateIconRect(const TKolvexTreeNode* Node) const;

    // Dragged nodes carry what the source gives for the node (none: the node is not dragged);
    // without a source the items carry the view's default data. The caller owns the data.
    using TNodeDragSource = std::function<QMimeData*(TKolvexTreeNode* Node)>;
    void SetNodeDragSource(TNodeDragSource Source) { FNodeDragSource = std::move(Source); }
    QMimeData* NodeDragData(TKolvexTreeNode* Node) const;

Q_SIGNALS:
    void OnToggleNodeState(TKolvexTreeNode* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The first dragged node's data from the drag source.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

private:
    void TraverseDown(TKolvexTreeNode* node, bool checking);
    void TraverseUp(TKolvexTreeNode* node, bool checking);

    TKolvexImageList* FImages = nullptr;
    TKolvexImageList* FStateImages = nullptr;
    TKolvexTraverseTreeOptions FAutoTraverse = ktto_TraverseDown;
    int FNodesUpdate = 0;
    TNodeDragSource FNodeDragSource;
};

// ---------------------------------------------------------------------------------------------
// List view (report style: the caption in column 0, the sub-items in the columns after it)

class TKolvexListView;

class TKolvexListItem : public QTreeWidgetItem {
public:
    static constexpr int ItemType = QTreeWidgetItem::UserType + 162;
    TKolvexListItem();

    // The item as the opaque handle of the model's list views, and back.
    TKListItemHandle Handle() { return reinterpret_cast<TKListItemHandle>(this); }
    static TKolvexListItem* FromHandle(TKListItemHandle handle) { return reinterpret_cast<TKolvexListItem*>(handle); }

    QString Caption() const { return text(0); }
    void SetCaption(const QString& caption) { setText(0, caption); }
    int SubItemCount() const { return FSubItemCount; }
    QString SubItem(int index) const;
    void SetSubItem(int index, const QString& text);
    void AddSubItem(const QString& text) { SetSubItem(FSubItemCount, text); }
    void* Data() const { return FData; }
    void SetData(void* data);
    TKBaseObject* Object() const { return FObject; }
    void SetObject(TKBaseObject* object);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    bool Checked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

    QVariant data(int column, int role) const override;

private:
    void* FData = nullptr;
    TKBaseObject* FObject = nullptr;   // not owned
    int FImageIndex = -1;
    int FSubItemCount = 0;
};

class TKolvexListView : public QTreeWidget, public TKE_CustomListView {
    Q_OBJECT
public:
    explicit TKolvexListView(QWidget* parent = nullptr);

    // The model's list view (the ListViewUI_ operations); handles are the list's items. Nested
    // update brackets suspend painting; item data is the item's object.
    int ItemsCount() const override { return Count(); }
    TKListItemHandle ItemHandle(int index) const override;
    int ItemHandleIndex(TKListItemHandle item) const override;
    TKListItemHandle InsertItemHandle(int index) override;
    void DeleteItemHandle(TKListItemHandle item) override;
    void ClearItems() override { clear(); }
    TKListItemHandle ItemHandleAt(const QPoint& clientPoint) const override;
    void BeginItemsUpdate() override;
    void EndItemsUpdate() override;
    void ScrollItemToTop(TKListItemHandle item) override;
    QString ItemCaption(TKListItemHandle item) const override;
    void SetItemCaption(TKListItemHandle item, const QString& caption) override;
    TKBaseObject* ItemData(TKListItemHandle item) const override;
    void SetItemData(TKListItemHandle item, TKBaseObject* data) override;
    qint32 ItemImageIndex(TKListItemHandle item) const override;
    void SetItemImageIndex(TKListItemHandle item, qint32 imageIndex) override;
    bool ItemSelected(TKListItemHandle item) const override;
    void SetItemSelected(TKListItemHandle item, bool selected) override;
    int ItemSubItemCount(TKListItemHandle item) const override;
    QString ItemSubItem(TKListItemHandle item, int index) const override;
    void AddItemSubItem(TKListItemHandle item, const QString& text) override;

    int ColumnToSort = 0;

    TKolvexImageList* Images() const { return FImages; }
    void SetImages(TKolvexImageList* images);
    bool Checkboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool checkboxes);
    bool MultiSelect() const;
    void SetMultiSelect(bool multiSelect);

    int Count() const { return topLevelItemCount(); }
    TKolvexListItem* Item(int index) const;
    int IndexOf(const TKolvexListItem* item) const;
    TKolvexListItem* AddItem(const QString& caption);
    void Clear() { clear(); }
    void SelectItem(TKolvexListItem* item, bool scroll);

    TKolvexListItem* GetFirstSelected() const;
    int GetFirstSelectedIndex() const;
    int GetLastSelectedIndex() const;
    int GetFirstUnSelectedIndex() const override;
    void UnSelectAll();

    TKolvexListItem* FindItemByCaption(const QString& ACaption, bool IgnoreCase) const;
    bool SelectItemByCaption(const QString& ACaption);
    QString GetItemDescByCaption(const QString& ACaption, bool IgnoreCase) const;

    void AddDescItems(const TStringList& List);
    TKolvexListItem* AddSimpleItem(const QString& ACaption);
    TKolvexListItem* AddObject(const QString& ACaption, TKBaseObject* AObject);

    TKolvexListItem* FindItemByDesc(const QString& ADesc) const;
    void TrySelectItemByDesc(const QString& ADesc);
    QString SelectedDesc() const;
    bool SelectedDesc(QString& ADesc) const;

    TKolvexListItem* FindItemByData(const void* Data, bool SelectItem, bool ScrollToItem);

    bool ItemIsObjectClass(const TKolvexListItem* Item, TKClass AObjectClass) const;
    TKBaseObject* ItemObjectClass(const TKolvexListItem* Item) const;
    TKBaseObject* SelectedObjectClass(TKClass AObjectClass) const;

    void CheckAllItems();
    int CheckedCount() const;

    // Sorts by the column: 0 the captions (locale comparison, case-sensitive), n > 0 sub-item
    // n - 1 as integers (0 for non-integers), ascending. The comparison stays the list's.
    void ExecuteCompareID(int Column);
    void AlphaSort();
    static int CompareNameID(const TKolvexListItem* Item1, const TKolvexListItem* Item2, int Column);

private:
    TKolvexImageList* FImages = nullptr;
    bool FCheckboxes = false;
    bool FCompareByNameID = false;
    int FItemsUpdate = 0;
};

// ---------------------------------------------------------------------------------------------

class TKolvexListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TKolvexListBox(QWidget* parent = nullptr) : QListWidget(parent) {}
};

// A list box whose items have one tab stop, TabPos pixels from the left.
class TKolvexTabListBox : public TKolvexListBox {
    Q_OBJECT
public:
    explicit TKolvexTabListBox(QWidget* parent = nullptr);

    int TabPos() const { return FTabPos; }
    void SetTabPos(int tabPos);
    // Item height: the text height of "A" plus 1.
    int MeasureTabItem() const;
    void DrawTabText(QPainter& painter, const QRect& rect, int index, bool enabled) const;

private:
    int FTabPos = 0;
};

class TKolvexMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TKolvexMemo(QWidget* parent = nullptr);

    // With WantTab the Tab key stays in the memo, inserts nothing and reaches KeyDown.
    bool WantTab() const { return FWantTab; }
    void SetWantTab(bool wantTab);
    // Inserts at the caret and puts the caret behind the inserted text.
    void InsertText(const QString& AText);

Q_SIGNALS:
    void KeyDown(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool FWantTab = false;
};

class TKolvexTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TKolvexTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

// A tab widget whose page change can be refused: OnChanging runs before the user (a tab click,
// the tab bar's keys, Ctrl+Tab, Ctrl+Page Up/Down) or SelectPage changes the page and
// refuses the change by returning false. OnChange runs after a change made through the veto.
// setCurrentIndex changes the page without asking.
class TKolvexPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TKolvexPageControl(QWidget* parent = nullptr);

    // Asks OnChanging and selects the page when allowed; true when the page is the one asked for.
    bool SelectPage(int index);

    std::function<bool(int newIndex)> OnChanging;
    TKNotifyEvent OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class TKolvexScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TKolvexScrollBox(QWidget* parent = nullptr) : QScrollArea(parent) {}
};

class TKolvexDrawGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TKolvexDrawGrid(QWidget* parent = nullptr) : QTableWidget(parent) {}
};

class TKolvexPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TKolvexPopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}

    TKolvexImageList* Images() const { return FImages; }
    void SetImages(TKolvexImageList* images) { FImages = images; }
    // A new item named "M" + AToolbarID with caption, click event, image, tag AToolbarID and
    // enabled state, under AParentItem (which gets a sub-menu) or at the top level.
    QAction* AddPopupItem(const QString& ACaption, bool AChecked, bool AEnabled, const TKNotifyEvent& AOnClickEvent,
                          int AToolbarID, int AImageIndex, QAction* AParentItem);
    QAction* AddSeparatorLine();

private:
    TKolvexImageList* FImages = nullptr;
};

// Appends a named item with caption and click handler.
QAction* AddPopupMenuItem(QMenu* Menu, const QString& Name, const QString& Caption, const TKNotifyEvent& OnClick);

class TKolvexImage : public QLabel {
    Q_OBJECT
public:
    explicit TKolvexImage(QWidget* parent = nullptr) : QLabel(parent) {}
    void SetImageFromImageList(const TKolvexImageList* AImageList, int AIndex);
};
