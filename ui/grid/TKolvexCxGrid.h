#pragma once

#include "ui/grid/KolvexCxGridCommands.h"
#include "ui/grid/KolvexCxGridTypes.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class QLineEdit;
class QMenu;
class QTabWidget;
class QVBoxLayout;
class TKClass_FieldDef;
class TKClass_Record;
class TKolvexCxChartView;
class TKolvexCxTableView;

// The style every column header takes (callers may set font and colour).
struct TKolvexCxHeaderStyle {
    QFont Font;
    QColor TextColor;
    QColor Color;
};

// A level of the grid: the root level or a detail level (shown in a tab below its master).
class TKolvexCxGridLevel {
public:
    QString Caption;
    TKolvexCxTableView* View = nullptr;        // the level's binding (child widget)
    TKolvexCxGridLevel* Parent = nullptr;      // none for the root level
    QList<TKolvexCxGridLevel*> Children;       // owned
    QWidget* Widget = nullptr;                 // the level's container widget
    ~TKolvexCxGridLevel();
};

// The data grid over one table and its detail levels.
class TKolvexCxGrid : public QWidget {
    Q_OBJECT
public:
    static TKolvexCxGrid* CreateKolvex(QWidget* AOwner);
    ~TKolvexCxGrid() override;

    // --- Levels.
    TKolvexCxGridLevel* KolvexRootLevel() const { return FGridRootLevel; }
    TKolvexCxTableView* KolvexRootLevelView() const { return FKolvexTableView; }
    // A detail level below the level with a binding (CreateKolvex); initialise the binding with
    // the master and detail key indexes.
    TKolvexCxTableView* AddDetailLevel(TKolvexCxGridLevel* master, const QString& caption);
    TKolvexCxGridLevel* LevelOf(const TKolvexCxTableView* view) const;
    // Every binding of every level, root first.
    QList<TKolvexCxTableView*> AllViews() const;
    // The binding of a band view (or the binding itself), nil for others.
    TKolvexCxTableView* GetKolvexTableView(QObject* View) const;
    TKolvexCxTableView* FocusedKolvexTableView() const;
    // Makes the view the focused one (the focused-view-changed rules run).
    void SetFocusedKolvexTableView(TKolvexCxTableView* view);
    TKClass_Record* FocusedKolvexRecord() const;
    qint32 FocusedKolvexRecordIndex() const;
    void SetFocusedKolvexRecordIndex(qint32 index);
    qint32 FocusedFieldIndex() const;
    TKClass_FieldDef* FocusedField() const;

    // --- Data edit mode.
    bool DataEditMode() const { return FDataEditMode; }
    void BeginDataEdit();
    void EndDataEdit();
    void PostDataEdit();
    void CancelDataEdit(bool EndEditMode);
    void SetFrameEditMode(bool EditMode);

    // --- Navigation.
    void GotoFirst();
    void GotoLast();
    void GotoPrev();
    void GotoNext();
    void ReleaseViews();
    void LanguageChanged();

    // --- Options.
    TKolvexCxHeaderStyle& HeaderStyle() { return FHeaderStyle; }
    const TKolvexCxHeaderStyle& HeaderStyle() const { return FHeaderStyle; }
    bool UseBuiltInPopupMenus() const { return FUseBuiltInPopupMenus; }
    void SetUseBuiltInPopupMenus(bool value) { FUseBuiltInPopupMenus = value; }
    QString SearchString() const { return FSearchString; }
    void SetSearchString(const QString& value) { FSearchString = value; }
    TKolvexCxChartView* ColumnChartView() const { return FColumnChartView; }
    void SetColumnChartView(TKolvexCxChartView* value) { FColumnChartView = value; }
    TKolvexCxChartView* RowChartView() const { return FRowChartView; }
    void SetRowChartView(TKolvexCxChartView* value) { FRowChartView = value; }
    void WithoutCustomization();
    void WithoutRecordOperation();
    bool CustomizationAllowed() const { return FCustomization; }
    void AlignClientMargins(int Left, int Top, int Right, int Bottom);

    // --- State.
    bool State_EditModified() const;
    void State_SetEditModified();
    bool State_CanEditCell(TKClass_Record* GRecord, qint32 FieldIndex) const;
    bool State_CanAddRecord(bool ShowFilterMessage) const;
    bool State_CanDeleteRecord() const;

    // --- Record operations and checks on the focused view.
    void InsertRecord();
    void DuplicateRecord();
    void DeleteRecord();
    bool ViewValidMessage(TKolvexCxValidationOptions ValidationOptions);
    bool HasValidMessage(TKolvexCxValidationOptions ValidationOptions);
    void ShowValidMessage();
    void SEP3Tree();
    QString GetEditShortHelp() const;

    // --- Events.
    TKolvexCxGrid_OnRecordValidate FGGrid_OnRecordValidate;
    TKolvexCxGrid_OnCellValidate FGGrid_OnCellValidate;
    TKolvexCxGrid_OnRecordPost FGGrid_OnRecordPost;
    TKolvexCxGrid_CellEvent FGGrid_OnFocusedRecordChanged;
    TKolvexCxGrid_CellEvent FGGrid_OnFocusedItemChanged;
    TKolvexCxGrid_AllowRowEvent FGGrid_OnBeforeInsertRecord;
    TKolvexCxGrid_RowEvent FGGrid_OnAfterInsertRecord;
    TKolvexCxGrid_AllowRowEvent FGGrid_OnBeforeDeleteRecord;
    TKolvexCxGrid_NotifyEvent FGGrid_OnAfterDeleteRecord;
    TKolvexCxGrid_NotifyFunctionEvent FGGrid_OnDeleteRecords;
    TKolvexCxGrid_AllowCellEvent FGGrid_OnCanEditCell;
    TKolvexCxGrid_CellCalcEvent FGGrid_OnFieldContentChanged;
    TKolvexCxGrid_RowEvent FGGrid_OnRecordCancel;
    TKolvexCxGrid_OnDefineLink FGGrid_OnDefineLink;
    TKolvexCxGrid_OnUserBtnContent FGGrid_OnUserBtnContent;
    TKolvexCxGrid_CellColorEvent FGGrid_OnCellFrameColor;
    TKolvexCxGrid_CellColorEvent FGGrid_OnCellXColor;
    TKolvexCxGrid_CellDrawOptions FGGrid_OnCellDrawOptions;
    TKolvexCxGrid_CellHintEvent FGGrid_OnCellHint;
    TKolvexCxGrid_OnSearchColumnEvent FGGrid_OnSearchColumnEvent;
    TKolvexCxGrid_OnDetailRecordInsertCancel FGGrid_OnDetailRecordInsertCancel;
    TKolvexCxGrid_CellClickEvent FGGrid_OnCellClick;
    TKolvexCxGrid_CellDblClickEvent FGGrid_OnCellDblClick;
    TKolvexCxGrid_OnDictionaryRestriction FGGrid_OnDictionaryRestriction;

protected:
    explicit TKolvexCxGrid(QWidget* AOwner);
    void FocusedViewChanged(TKolvexCxTableView* previous, TKolvexCxTableView* current);

private:
    friend class TKolvexCxTableView;
    void CollectViews(const TKolvexCxGridLevel* level, QList<TKolvexCxTableView*>& views) const;

    TKolvexCxGridLevel* FGridRootLevel = nullptr;   // owned
    TKolvexCxTableView* FKolvexTableView = nullptr;
    QMenu* FGridPopupMenu = nullptr;
    bool FDataEditMode = false;
    TKolvexCxHeaderStyle FHeaderStyle;
    QString FSearchString;
    TKolvexCxChartView* FColumnChartView = nullptr;   // not owned
    TKolvexCxChartView* FRowChartView = nullptr;      // not owned
    bool FUseBuiltInPopupMenus = true;
    bool FCustomization = true;
    QPointer<TKolvexCxTableView> FFocusedView;
    QVBoxLayout* FLayout = nullptr;
    QTabWidget* FDetailTabs = nullptr;

    // --- Added by the stored views, grouping, search, clipboard, export and charts
    // (declarations below this line).

    // --- Search and clipboard.
public:
    // Asks for the search text, then searches the focused column from the first record.
    void Search_Start();
    // Searches on from the record after the focused one.
    void Search_Next();
    // A clipboard command on the line edit of the active cell editor (data edit mode only).
    void DoClipCmd(TClipBoardCommand TheCmd);
    // The line edit of the in-place editor that has the focus; none without one.
    QLineEdit* ActiveCellEditor() const;

private:
    void SearchFrom(qint32 start);

    // --- Header menu of the stored views (TKolvexCxGrid_HeaderMenu.cpp).
public:
    // Fills the header menu for a click on a column header of the binding and returns it
    // (owned by the grid): the entries for names, units and the column search of measurement
    // tables first, then grouping and the group-by box.
    QMenu* HeaderMenuPopup(TKolvexCxTableView* view, qint32 fieldIndex);
    // The menu last filled, none before.
    QMenu* HeaderMenu() const { return FHeaderMenu; }
    void ToggleHeaderShortNames();
    void ToggleHeaderUnits();
    void SearchColumn();

private:
    QMenu* FHeaderMenu = nullptr;
    QPointer<TKolvexCxTableView> FHeaderMenuView;
    qint32 FHeaderMenuField = -1;
};
