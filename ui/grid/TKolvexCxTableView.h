#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"
#include "tables/TK_FieldValidate.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/grid/KolvexCxFilter.h"
#include "ui/grid/KolvexCxGridTypes.h"
#include "ui/grid/KolvexCxViewClasses.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class QAbstractProxyModel;
class QCheckBox;
class QMenu;
class QKeyEvent;
class QLabel;
class QTimer;
class TKClass_FieldDef;
class TKClass_IDList;
class TKClass_Record;
class TKClass_Table;
class TKolvexCxDataSource;
class TKolvexCxGrid;
class TKolvexCxTableView;
class TKolvexCxFooter;
class TKolvexCBDropDownList;
class TKolvexCxGroupByBox;
class TKolvexCxGroupingProxy;
class IKolvexGridMask;

// Sorts typed (numbers and dates by value) except for dictionary, link, user-button and
// dictionary-combo columns, which sort by display text; filters by the view's filter.
class TKolvexCxSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TKolvexCxSortFilterProxy(QObject* parent = nullptr);

    TKolvexCxFilter& Filter() { return FFilter; }
    const TKolvexCxFilter& Filter() const { return FFilter; }
    // Applies a changed filter to the rows.
    void FilterChanged();
    // The day the relative date items are measured from (today unless set, for tests).
    void SetFilterToday(double today) { FToday = today; }
    // Sorts with the sort keys of the column read once per record.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TKolvexCxFilter FFilter;
    double FToday = 0.0;
    // The keys of the column being sorted, by source row (only during sort).
    int FKeyColumn = -1;
    bool FKeysByText = false;
    std::vector<double> FKeyNumbers;
    std::vector<char> FKeyValid;
    QStringList FKeyTexts;
};

// One band of a view: a table view sharing model and selection with the other band. Keys and
// clicks go to the binding first.
class TKolvexCxBandView : public QTableView {
    Q_OBJECT
public:
    TKolvexCxBandView(TKolvexCxTableView* binding, bool fixedBand, QWidget* parent);
    bool IsFixedBand() const { return FFixedBand; }
    TKolvexCxTableView* Binding() const { return FBinding; }
    // The editor open in the band, none without one.
    QWidget* ActiveEditor() const;
    using QTableView::edit;
    // Closes the open editor, writing its value when commit is set.
    void CloseActiveEditor(bool commit);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TKolvexCxTableView* FBinding;
    bool FFixedBand;
};

// The in-place editors of the columns and the cell painting.
class TKolvexCxItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TKolvexCxItemDelegate(TKolvexCxTableView* binding);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The editor's value as text (what EditorValidate checks).
    static QString EditorText(QWidget* editor);
    static void SetEditorText(QWidget* editor, const QString& text);
    // The editor class name a validation type is edited with (for tests and the help texts).
    static QString EditorClassOf(TVAL_VType type);
    // The editor open in either band, none without one.
    QWidget* ActiveEditor() const { return FActiveEditor; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    TKolvexCxTableView* FBinding;
    mutable QPointer<QWidget> FActiveEditor;
};

// Receives the grid's private message "Kolvex-MK3" 75/2 and refocuses the invalid cell after
// a refused post has finished.
class TKolvexCxMessageHandler : public QWidget, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    explicit TKolvexCxMessageHandler(QWidget* parent);
    TKolvexCxTableView* KolvexCxView = nullptr;   // not owned
    TKClass_Record* ErrorRecord = nullptr;        // not owned
    qint32 ErrorField = -1;
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;
};

// The binding of one grid level's view to a table.
class TKolvexCxTableView : public QWidget {
    Q_OBJECT
public:
    // Creates the binding and its view on the level (the widget that shows it).
    static TKolvexCxTableView* CreateKolvex(TKolvexCxGrid* ParentGrid, const QString& LevelCaption,
                                            QWidget* GridLevel);
    ~TKolvexCxTableView() override;

    // --- Binding.
    void Initialize(TKClass_Table* Table, qint32 AMasterKeyIndex, qint32 ADetailKeyIndex,
                    TUnitType ADisplayUnitType, bool MustPrepareValidationOptions);
    void Initialize(TKClass_Table* Table, TUnitType ADisplayUnitType, bool MustPrepareValidationOptions);
    void ReleaseView();
    void DataChanged();
    bool IsBound() const { return FKolvexCxDataSource != nullptr; }

    // --- Properties.
    TKolvexCxGrid* ParentGrid() const { return FParentGrid; }
    TKClass_Table* KolvexTable() const { return FKolvexTable; }
    TKolvexCxDataSource* KolvexCxDataSource() const { return FKolvexCxDataSource; }
    // The main band (the fixed band shares its model and selection).
    TKolvexCxBandView* TableView() const { return FMainBand; }
    TKolvexCxBandView* FixedBandView() const { return FFixedBand; }
    TKolvexCxSortFilterProxy* SortFilterProxy() const { return FProxy; }
    // The model the bands show (the proxy, or a model installed over it).
    QAbstractItemModel* ViewModel() const;
    TKClass_IDList* FieldList() const { return FFieldList.get(); }
    qint32 FixedEditCols() const { return FFixedEditCols; }
    TK_Kolvex* ViewConfiguration() const { return FViewConfiguration.get(); }
    void SetViewConfiguration(TKOwned<TK_Kolvex> value) { FViewConfiguration = std::move(value); }
    bool HandleExtMesValComments() const { return FHandleExtMesValComments; }
    void SetHandleExtMesValComments(bool value) { FHandleExtMesValComments = value; }
    bool HandleExtMesValText() const { return FHandleExtMesValText; }
    void SetHandleExtMesValText(bool value) { FHandleExtMesValText = value; }
    bool UseFieldNamesForColumnNames() const { return FUseFieldNamesForColumnNames; }
    void SetUseFieldNamesForColumnNames(bool value) { FUseFieldNamesForColumnNames = value; }
    TUnitType DisplayUnitType() const { return FDisplayUnitType; }
    void SetDisplayUnitType(TUnitType value) { FDisplayUnitType = value; }
    QString ViewSettingsName() const { return FViewSettingsName; }
    void SetViewSettingsName(const QString& value) { FViewSettingsName = value; }
    IKolvexGridMask* GridMask() const { return FGridMask.get(); }
    void SetGridMask(std::shared_ptr<IKolvexGridMask> mask) { FGridMask = std::move(mask); }
    bool DataEditMode() const { return FDataEditMode; }
    void SetDataEditMode(bool value);
    // Captions by field names / with units: the switches of the current stored view (false
    // while there is none); writing stores them there (Views_SetHeaderShortNames).
    bool HeaderShortNames() const;
    void SetHeaderShortNames(bool value);
    bool HeaderUnits() const;
    void SetHeaderUnits(bool value);
    bool MultiSelect() const;
    void SetMultiSelect(bool value);
    // The text the view shows when it has no rows (per view).
    QString EmptyGridText() const { return FEmptyGridText; }
    void SetEmptyGridText(const QString& text);
    bool AllowRecordOperations() const { return FAllowRecordOperations; }
    // Appending, inserting and deleting off for good (WithoutRecordOperation).
    void SetAllowRecordOperations(bool value);
    TTK_ValidInfo& ValidInfo() const { return *FValidInfo; }
    TKolvexCxMessageHandler* MessageHandler() const { return FMessageHandler; }
    // The running message timer (one message per failure), none when idle.
    QTimer* SyntaxMessageTimer() const { return FSyntaxMessageTimer; }
    TKolvexCxFooter* Footer() const { return FFooter; }
    // The in-place editor open in either band, none without one.
    QWidget* ActiveEditor() const;

    // --- Focus (on the grid's focused view).
    qint32 FocusedKolvexRecordIndex() const;
    void SetFocusedKolvexRecordIndex(qint32 index);
    TKClass_Record* FocusedKolvexRecord() const;
    qint32 FocusedFieldIndex() const;
    void SetFocusedFieldIndex(qint32 fieldIndex);
    TKClass_FieldDef* FocusedField() const;
    QString MasterRecordKey() const;

    // --- Rows and records of this view.
    // The one mapping of a view row to its record; nil for a row without record (a group row).
    TKClass_Record* RecordOfViewRow(int viewRow) const;
    // The view row of a record, -1 when it is not shown.
    int ViewRowOfRecord(const TKClass_Record* record) const;
    int ViewRowCount() const;
    // The view column of a field index, -1 without one; the field index of a view column.
    int ViewColumnOfField(qint32 fieldIndex) const;
    qint32 FieldIndexOfViewColumn(int column) const;
    // The view columns of fields the user sees, in the order shown: the fixed band first, then
    // the main band; each column once. Empty while unbound.
    QList<int> VisibleFieldColumns() const;
    QModelIndex ViewIndex(int viewRow, qint32 fieldIndex) const;
    // The band view that shows the field (fixed or main), nil without a column.
    TKolvexCxBandView* BandOfField(qint32 fieldIndex) const;
    // The cell rectangle of the focused cell in global coordinates, empty when not visible.
    QRect FocusedCellGlobalRect() const;
    // Installs a row model over the sort and filter proxy (grouping); none removes it. Rows of
    // that model that map to no source row have no record.
    void InstallRowModel(QAbstractProxyModel* model);

    // --- Columns.
    void GetGridFieldNames(TStringList& List) const;
    void SetColumnVisible(const QString& FieldName, bool Visible);
    bool IsColumnVisible(const QString& FieldName) const;
    void SetColumnSorting(const QString& FieldName, Qt::SortOrder Order);
    void SetFilter(const QString& FieldName, TKolvexCxFilterOperator OperatorKind, const QString& DisplayValue,
                   const QVariant& OperatorValue);
    void ClearFilter();
    bool State_HasActiveFilter() const;
    void AssignColumnWidth(const TKolvexCxTableView* SourceKolvexView);
    // The field index of the first column whose field has the name (ignoring case), -1 without.
    qint32 FindColumnByFieldName(const QString& FieldName) const;
    TKClass_Record* GetPreviousKolvexRecord(const TKClass_Record* KolvexRecord) const;
    // The distinct records under the selected rows of the grid's focused view, in row order
    // (borrowed: a model collection would own them).
    qsizetype GetSelectedRecords(QList<TKClass_Record*>& Selected) const;
    qsizetype SetSelectedRecordsFlag();
    qsizetype GetFilteredRecords(QList<TKClass_Record*>& Filtered) const;
    void RefreshHeaderCaptions(bool ShortNames, bool ShowUnits);
    void RefreshHeaderNames();
    void SetDefaultColumnWidths();
    void RestrictDateFilterValues(qint32 fieldIndex, QList<TKolvexCxDateFilterItem>& items) const;
    // The date items the header filter pop-up offers for the field (none for non-date fields).
    QList<TKolvexCxDateFilterItem> DateFilterItems(qint32 fieldIndex) const;
    // The distinct display texts of the field over the unfiltered rows (filter pop-up).
    QStringList DistinctDisplayTexts(qint32 fieldIndex) const;
    // The header filter pop-up of the field: "(All)", the date items of date columns, then the
    // distinct display texts; choosing an entry replaces the column's conditions. The caller
    // owns the menu. ShowFilterPopup runs it at the point (the filter button of the header).
    QMenu* CreateFilterPopup(qint32 fieldIndex, QWidget* parent);
    void ShowFilterPopup(qint32 fieldIndex, const QPoint& globalPos);
    // The filter bar: the filter text and the switch that (de)activates the filter.
    QWidget* FilterBar() const { return FFilterBar; }
    QCheckBox* FilterActiveSwitch() const { return FFilterActive; }
    // Footer summaries: a summary of a kind on the field's column; the footer shows it.
    void AddFooterSummary(qint32 fieldIndex, TKolvexCxSummaryKind kind);
    void ClearFooterSummaries();
    // The display format of a footer summary (for numeric fields; empty otherwise).
    QString FooterSummaryFormat(qint32 fieldIndex, TKolvexCxSummaryKind kind) const;
    // The footer text of the field's column ("" without a summary).
    QString FooterSummaryText(qint32 fieldIndex) const;
    void UpdateFooterFormats();
    // The hint of a cell at a point in the band's viewport; empty for none.
    QString GetCellHint(TKClass_Record* record, qint32 fieldIndex, const QRect& cellRect, const QPoint& mouse,
                        QRect* hintRect) const;
    // The colours of a cell as drawn (background, text) and whether it draws a frame, a cross
    // and a comment marker.
    struct TCellDrawInfo {
        quint32 Background = 0xFFFFFF;
        quint32 TextColor = 0;
        QString FontName;
        quint8 FontStyle = 0;
        bool Frame = false;
        quint32 FrameColor = 0;
        bool Cross = false;
        quint32 CrossColor = 0;
        bool CommentMarker = false;
    };
    TCellDrawInfo CellDrawInfo(TKClass_Record* record, qint32 fieldIndex, int viewRow, bool fixedBand,
                               bool selected) const;

    // --- Editing (data edit mode).
    TKolvexCxEditState EditState() const { return FEditState; }
    TKClass_Record* EditRecord() const { return FEditRecord; }
    bool State_CanEditCell(TKClass_Record* GRecord, qint32 FieldIndex) const;
    bool State_CanAddRecord(bool ShowFilterMessage) const;
    bool State_CanDeleteRecord() const;
    bool State_EditModified() const;
    void State_SetEditModified();
    // Posts the pending change of the focused record; false when a check refused it.
    bool PostEdit();
    // Cancels the pending change (a new record is removed).
    void CancelEdit();
    // Inserts before the focused record (FInsertingRecord set) or appends; the new record.
    TKClass_Record* InsertNewRecord(bool append);
    void DuplicateFocusedRecord();
    void DeleteRecords();
    bool DeleteSelectedRecords();
    bool ConfirmDeleteRecords(qsizetype count) const;
    bool AllowDeleteRecord(TKClass_Record* record);
    bool ValidateCellContent(TKClass_Record* record, qint32 fieldIndex, const QString& value);
    // The validate step of an editor: true when the value is taken.
    bool EditorValidate(QWidget* editor);
    void PostImmediately(QWidget* editor);
    void ShowValidationMessage();
    void FocusInvalidCell(TKClass_Record* record, qint32 fieldIndex);
    bool ValidateRecordContent(TKClass_Record* record);
    bool ValidateStaticField(TKClass_Record* record, qint32 fieldIndex);
    bool RecordHasErrors(TKClass_Record* record, qint32 fieldIndex);
    bool ValidateRecordWithMessage(TKClass_Record* record, qint32 fieldIndex);
    void ValidateStaticFieldWithMessage(TKClass_Record* record, qint32 fieldIndex);
    bool CheckValidation(TKolvexCxValidationOptions options);
    bool ValidateWithMessage(TKolvexCxValidationOptions options);
    void RefreshDictionaryComboItems(TKClass_Record* record, qint32 fieldIndex);
    // Keys of the view and of the editors; true when the key was handled (swallowed).
    bool HandleKey(QKeyEvent* event, qint32 fieldIndex, QWidget* editor);
    void DictionaryButtonClick(QWidget* editor);
    void LinkButtonClick(QWidget* editor);
    void UserButtonClick(QWidget* editor);
    void ShowSEP3Tree(QWidget* editor);
    void ShowLongHelp();
    QString GetShortHelp() const;
    void SelectAllRows();
    void GotoRecordRow(int viewRow);

    // --- Steps of the editing controller (in the order they run).
    bool BeforePost(TKClass_Record* record);
    bool BeforeInsert();
    void NewRecord(TKClass_Record* record);
    void AfterInsert();
    bool BeforeDelete(TKClass_Record* record, bool inserting);
    void AfterDelete();
    void BeforeCancel();
    void AfterCancel();
    void FocusedRecordChanged(int previousViewRow, int currentViewRow);
    void FocusedItemChanged(qint32 previousField, qint32 currentField);
    // Columns moved into another row go back (hook of the band layout).
    void ColumnPositionChanged();
    void SortingChanged();
    void FilterChanged();

    // --- Hooks filled by the stored views, grouping and charts (do nothing until then).
    void Settings_Restore();
    void Settings_Save();
    void LanguageChanged();
    void HeaderMenuPopup(qint32 fieldIndex, const QPoint& globalPos);
    void UpdateColumnChart();
    void RebuildRowChart();
    void RecordValueCange(TKClass_Record* record, const TKClass_FieldDef* fieldDef, qint32 fieldIndex);

Q_SIGNALS:
    void FocusedRecordIndexChanged();

protected:
    TKolvexCxTableView(TKolvexCxGrid* ParentGrid, QWidget* parent);
    void BuildColumns();
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    friend class TKolvexCxBandView;
    friend class TKolvexCxItemDelegate;
    friend class TKolvexCxGrid;
    void SyncBands();
    void UpdateEmptyText();
    void StartEdit(TKClass_Record* record);
    void EndEditState();
    void ApplyEditTriggers();
    void OnCurrentRowChanged(int previousViewRow, int currentViewRow);
    bool LeaveEditorIfValid();
    // Tab and Shift+Tab: the next or previous visible cell across both bands and rows.
    void MoveFocusedCell(bool forward);
    TKolvexCxBandView* FocusedBand() const;
    bool GetEditorContext(TKClass_Record*& record, qint32& fieldIndex, TKClass_FieldDef*& fieldDef) const;
    void PostEditorValue(QWidget* editor);

    TKolvexCxGrid* FParentGrid = nullptr;   // not owned
    QWidget* FGridLevel = nullptr;          // not owned
    QString FLevelCaption;
    TKolvexCxBandView* FFixedBand = nullptr;
    TKolvexCxBandView* FMainBand = nullptr;
    TKolvexCxSortFilterProxy* FProxy = nullptr;
    QAbstractProxyModel* FRowModel = nullptr;   // not owned
    TKolvexCxFooter* FFooter = nullptr;
    QWidget* FFilterBar = nullptr;
    QLabel* FFilterText = nullptr;
    QCheckBox* FFilterActive = nullptr;
    TKolvexCxDataSource* FKolvexCxDataSource = nullptr;   // owned
    TKClass_Table* FKolvexTable = nullptr;                // not owned
    TKOwned<TKClass_IDList> FFieldList;
    TKClass_Record* FDuplicateRecordSource = nullptr;     // not owned
    std::shared_ptr<IKolvexGridMask> FGridMask;
    TKOwned<TK_Kolvex> FViewConfiguration;
    qint32 FFixedEditCols = 0;
    TUnitType FDisplayUnitType = tuc_metric;
    bool FHandleExtMesValComments = false;
    bool FHandleExtMesValText = false;
    bool FUseFieldNamesForColumnNames = true;
    bool FInBuildGrid = false;
    bool FInsertingRecord = false;
    bool FSkipSenselessRowChangeAfterAppend = false;
    bool FSkipFocusedItemChangedOnNewRecord = false;
    bool FCancelInsertedRecord = false;
    bool FIgnoreValidImmediateChange = false;
    bool FDeleteLoopStart = true;
    qint32 FDeleteSelected = 0;
    qint32 FDeleteDeleted = 0;
    std::unique_ptr<TTK_ValidInfo> FValidInfo;
    QPointer<TKolvexCxMessageHandler> FMessageHandler;   // a child widget of the grid
    QTimer* FSyntaxMessageTimer = nullptr;                // owned, created on demand
    bool FShowingValidationMessage = false;               // a validation message box is open
    QString FViewSettingsName;
    bool FDataEditMode = false;
    bool FAllowRecordOperations = true;
    QString FEmptyGridText;
    bool FDetachFocusedItemHandler = false;
    // Editing controller.
    TKolvexCxEditState FEditState = kces_Browse;
    TKClass_Record* FEditRecord = nullptr;       // not owned
    TKOwned<TKClass_Record> FEditBackup;         // the values before the change
    bool FInPost = false;
    qint32 FLastFocusedField = -1;
    struct TFooterSummary {
        qint32 FieldIndex = -1;
        TKolvexCxSummaryKind Kind = kcsk_Sum;
        QString Format;
    };
    QList<TFooterSummary> FFooterSummaries;

    // --- Added by the stored views, grouping, search, clipboard, export and charts
    // (declarations below this line).

    // --- Export of the grid's focused view (a header row, then every record, visible columns
    // in view order).
public:
    // Appends the file-dialog filters of the export formats.
    static void AddExportFilters(TStringList& Filters);
    // Exports in the format of the file name's extension; any other extension writes nothing
    // and raises EKolvexError (message 2786).
    void ExportView(const QString& AFileName, bool AExpand);
    void ExportViewToXLSX(const QString& AFileName, bool AExpand);
    void ExportViewToXLS(const QString& AFileName, bool AExpand);
    void ExportViewToXML(const QString& AFileName, bool AExpand);
    void ExportViewToHTML(const QString& AFileName, bool AExpand);
    void ExportViewToText(const QString& AFileName, bool AExpand);
    // Kept for the callers: the export reads typed values, the number columns keep their editor.
    void SwitchNumericEditors(bool ForExport);

private:
    void ExportFocusedView(quint8 AFormat, const QString& AFileName, bool AExpand);

    // --- Stored views and grouping (TKolvexCxTableView_Views.cpp, TKolvexCxTableView_Grouping.cpp).
public:
    // All views of the grid place, owned; created on first use.
    TKClass_KolvexCxUserView* KolvexCxUserView();
    // The views drop-down of a view-settings panel (not owned); setting one fills it.
    TKolvexCBDropDownList* ViewSettingsDropDown() const;
    void SetViewSettingsDropDown(TKolvexCBDropDownList* value);
    // The ViewName of the view last applied; empty while the automatic view is current.
    QString KolvexCxCurrentView() const { return FKolvexCxCurrentView; }
    void Settings_Get(TKClass_KolvexCxView* KolvexCxView);
    void Settings_Assign(TKClass_KolvexCxView* KolvexCxView);
    void Settings_Default();
    TKClass_KolvexCxView* Settings_SetupViewsDropDown();
    void ViewsDropDownChange();
    // Write HeaderShortNames and HeaderUnits: stored in the current view, captions renewed.
    void Views_SetHeaderShortNames(bool value);
    void Views_SetHeaderUnits(bool value);
    // The most recently used filters of the header filter pop-up, newest first (at most 10).
    const QList<TKolvexCxFilter>& Views_MRUFilters() const { return FViewsMRUFilters; }
    void Views_AddMRUFilter(const TKolvexCxFilter& filter);
    // Appends the recently used filters to a filter pop-up (a separator, then one entry per
    // filter, shown as its filter text); choosing one makes it the active filter.
    void Views_AddRecentFiltersToMenu(QMenu* menu);
    // Grouping, top level only: the view columns grouped by, outermost first.
    const QList<int>& Views_GroupColumns() const { return FViewsGroupColumns; }
    void Views_SetGroupColumns(const QList<int>& columns);
    void Views_GroupByColumn(int column, int position);
    void Views_UngroupColumn(int column);
    bool Views_GroupByBoxVisible() const { return FViewsGroupByBoxVisible; }
    void Views_SetGroupByBoxVisible(bool value);
    TKolvexCxGroupByBox* Views_GroupByBox() const { return FViewsGroupByBox; }
    TKolvexCxGroupingProxy* Views_GroupingProxy() const { return FViewsGroupingProxy; }
    bool Views_IsTopLevel() const;

private:
    // The stored view that holds the header switches, none before there is one.
    const TKClass_KolvexCxView* HeaderView() const;
    int Views_FixedColumnCount() const;
    TKolvexCxBandView* Views_BandOfColumn(int column) const;
    QString Views_FieldNameOf(qint32 fieldIndex) const;
    QString Views_FieldCaptionOf(qint32 fieldIndex) const;
    void Views_UpdateGroupSpans();
    void Views_UpdateGroupByBox();
    void Views_InstallHeaderDrag();
    bool Views_HeaderDragFilter(QObject* object, QEvent* event);

    TKOwned<TKClass_KolvexCxUserView> FKolvexCxUserView;
    QString FKolvexCxCurrentView;
    QPointer<TKolvexCBDropDownList> FViewSettingsDropDown;
    QMetaObject::Connection FViewsDropDownConnection;
    QList<TKolvexCxFilter> FViewsMRUFilters;
    QList<int> FViewsGroupColumns;
    bool FViewsGroupByBoxVisible = true;
    TKolvexCxGroupByBox* FViewsGroupByBox = nullptr;          // child widget, created on demand
    TKolvexCxGroupingProxy* FViewsGroupingProxy = nullptr;    // child object, created on demand
    int FViewsDragColumn = -1;
    QPoint FViewsDragStart;
};

// The strip under the bands that shows the footer summaries aligned with the columns.
class TKolvexCxFooter : public QWidget {
    Q_OBJECT
public:
    explicit TKolvexCxFooter(TKolvexCxTableView* binding, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TKolvexCxTableView* FBinding;
};
