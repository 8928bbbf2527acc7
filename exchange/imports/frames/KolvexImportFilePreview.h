#pragma once

#include "measurements/data/TKolvexImportHelper.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TKClass_KMesImportDataSource;
class TKolvexCxGrid;
class TKolvexCxTableView;
class TKolvexImportFileHelper;

// The caller's import source, whose layout options the preview applies; none for no layout.
using TGetOptionsClassEvent = std::function<TKClass_KMesImportDataSource*(QObject* Sender)>;
using TKolvexImportDeleteEvent = std::function<void(TKolvexCxTableView* View)>;

// The preview of an import file that an import window places on one of its pages: the user
// opens a file, chooses a table (or a text file's separator), switches the header row and the
// date format, and sees the rows in a read-only grid where they can be selected and, when
// allowed, deleted. The panel builds its controls itself and owns one import helper; the caller
// reads the helper's ImportData after the user's choices.
class TKolvexImportFilePreview : public TKolvexPanel {
    Q_OBJECT
public:
    explicit TKolvexImportFilePreview(QWidget* AOwner);
    ~TKolvexImportFilePreview() override;

    // Opens a file through the open-file dialog (button BTOpen).
    void OpenFile();
    // Shows the table chosen in TableList (a click in the list does the same).
    void RefreshPreview();
    // Removes the grid, empties TableList and hides LBInfo.
    void ResetAll();
    // True when there is no grid; otherwise flags the selected rows in the table and, when none
    // is selected, shows "There are no import rows selected." and gives true; false with rows.
    bool EmptySelection();

    TKolvexImportFileHelper* ImportHelper() const { return FImportHelper.get(); }
    // The helper's header flag, read and written without reading the table again.
    bool FirstLineHeader() const;
    void SetFirstLineHeader(bool Value);
    // The date format for workbooks and text files; empty for the other kinds.
    QString GetDateFormat() const;
    QString KolvexRegKey() const { return FKolvexRegKey; }
    void SetKolvexRegKey(const QString& Value) { FKolvexRegKey = Value; }
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int Value);
    bool SelectAllRecords() const { return FSelectAllRecords; }
    void SetSelectAllRecords(bool Value) { FSelectAllRecords = Value; }
    bool AllowDelete() const { return FAllowDelete; }
    void SetAllowDelete(bool Value);
    TKolvexCxGrid* KolvexCxGrid() const { return TableGrid; }
    QLineEdit* EditDateFormat() const { return EDDateFormat; }
    QComboBox* TableListDropDown() const { return TableList; }
    QCheckBox* FirstLineHeaderCheckBox() const { return CBHeader; }
    // The helper's file; writing opens that file without the dialog.
    QString ImportFile() const;
    void SetImportFile(const QString& Value);
    // The helper's table; writing chooses that entry of TableList and shows it when it exists.
    QString ImportTable() const;
    void SetImportTable(const QString& Value);
    // While set, the controls' events read nothing again (the owner sets them up).
    bool InSetup() const { return FInSetup; }
    void SetInSetup(bool Value) { FInSetup = Value; }
    // An optional list box of the caller kept filled with the source field names (not owned).
    QPointer<QListWidget> LBoxSourceFields;

    TKNotifyEvent OnChange;
    TKolvexImportDeleteEvent OnAfterDeleteRecords;
    TGetOptionsClassEvent OnGetOptionsClass;

    QGroupBox* GBPreview = nullptr;
    TKolvexSpeedButton* BTOpen = nullptr;
    QLabel* LBFile = nullptr;
    TKolvexPanel* PNTable = nullptr;
    QLabel* LBCombo = nullptr;
    QComboBox* TableList = nullptr;
    QPushButton* BTFormatOptions = nullptr;
    TKolvexPanel* PNTableOptions = nullptr;
    QCheckBox* CBHeader = nullptr;
    QLabel* LBDateFormat = nullptr;
    QLineEdit* EDDateFormat = nullptr;
    TKolvexPanel* PNGrid = nullptr;
    QLabel* LBInfo = nullptr;
    TKolvexPanel* PNGridButtons = nullptr;
    TKolvexSpeedButton* BTAll = nullptr;
    TKolvexSpeedButton* BTDelete = nullptr;
    TKolvexCxGrid* TableGrid = nullptr;

private:
    void ButtonClick(QObject* Sender);
    void TableListClick();
    void HeaderClick();
    void FormatOptionsClick();
    // The file without the dialog: ResetAll, the helper lists the file, the controls follow
    // (also after a failure, which then passes on).
    void SelectFile(const QString& FileName);
    void UpdateControls();
    void ApplyLayout();
    void ShowData();
    void BuildGrid();
    // Removes the grid and clears LBoxSourceFields; FreeGrid only removes the grid.
    void RemoveGrid();
    void FreeGrid();
    void FillSourceFields();
    // Runs a step of a control's event; a failure goes to the error dialog.
    template <class F>
    void Guarded(F&& Step);

    QString FDateFormat;
    QString FKolvexRegKey;
    std::unique_ptr<TKolvexImportFileHelper> FImportHelper;
    int FLeftMargin = 10;
    bool FSelectAllRecords = true;
    bool FAllowDelete = false;
    bool FInSetup = false;
};
