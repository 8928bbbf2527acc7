#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QTabWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TKClass_CompList;
class TKClass_CompListGroup;
class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_MeasurementDataType;
class TKClass_Record;
class TKolvexCxChart;
class TKolvexCxGrid;
class TKolvexCxTreeList;

// The analysis pane below a measurement-editor grid: column and row chart, plausibility
// control, formulas, list comparison and ion balance of the focused record. One pane per window,
// lent to the page that shows a grid.
class TMES_PreviewPages : public QTabWidget {
    Q_OBJECT
public:
    // The pages in order; their stored names are those of the grid options' graphic page.
    enum TPage : int { ppColumnChart, ppRowChart, ppPlausibilities, ppFormulas, ppListCompare, ppIonBalance };

    explicit TMES_PreviewPages(QWidget* Parent = nullptr);

    TKolvexCxChart* ColumnValuesChart = nullptr;
    TKolvexCxChart* RowValuesChart = nullptr;
    TKolvexCxTreeList* PlausiTreeList = nullptr;
    TKolvexCxTreeList* FormulaTreeList = nullptr;
    QLabel* CBCompList = nullptr;
    QComboBox* CBCompLists = nullptr;
    TKolvexCxTreeList* CompTreeList = nullptr;
    TKClass_CompListGroup* CompListGroup = nullptr;   // not owned
    TKClass_CompList* CompList = nullptr;             // not owned
    QCheckBox* CompListGrid = nullptr;
    QPlainTextEdit* IonenBilanz = nullptr;

    // Page visibility (a hidden page keeps its index).
    void SetPageVisible(int Page, bool Visible) { setTabVisible(Page, Visible); }
    bool PageVisible(int Page) const { return isTabVisible(Page); }

    // The captions in the current language.
    void SetTexts();
    // Both chart views off, the tree lists and the memo emptied.
    void ClearPreviewPages();
    // Binds the charts to the grid (none: drops the links); the row chart takes short names.
    void BindGrid(TKolvexCxGrid* Grid, bool ShortNames);

    // The comparison lists of the program-wide data type ("group: list"), the stored entry
    // selected by its text, the highlight check box set; without data type the list is empty.
    void FillCompareLists(const TKClass_MeasurementDataType* SysDataType, const QString& Stored, bool Highlight);
    // The group and list the selected entry names ("group: list"), none when they do not exist.
    void SelectCompareList(const TKClass_MeasurementDataType* SysDataType);
    // Whether the value of the field lies outside the chosen list; false without a list or an
    // entry of the list for the field.
    bool ExceedsCompareList(const TKClass_Record& Record, const TKClass_FieldDef& Field, qint32 FieldIndex) const;

    // Fill their pages for the record (only while the page is active).
    void ShowListComparison(const TKClass_Record* Record, const TKClass_FieldDefs& FieldDefs,
                            const QStringList* FieldNames);
    void ShowIonBalance(const TKClass_Record* Record, const TKClass_FieldDefs& FieldDefs);
};
