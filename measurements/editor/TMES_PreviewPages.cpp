/*
 * Builds the six tabs of the analysis pane and fills the list comparison and the ion balance for a
 * given record. BindGrid connects the two charts with a grid. FillCompareLists loads the combo box
 * and calls SelectCompareList, which turns the chosen text into the CompListGroup and CompList
 * pointers; ExceedsCompareList and ShowListComparison do nothing useful until both are set.
 * ShowListComparison and ShowIonBalance return at once unless their page is current, so they have
 * to be called again after a page change as well as after a record change.
 */
#include "measurements/editor/TMES_PreviewPages.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DiagParams.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "ui/grid/TKolvexCxChart.h"
#include "ui/grid/TKolvexCxChartView.h"
#include "ui/grid/TKolvexCxGrid.h"

#include <QtCore/QLocale>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

// Message ids of the captions. The text is looked up when a caption is set, so a further call of
// SetTexts renews the captions.
constexpr quint16 kMsgColumnChart = 11221;
constexpr quint16 kMsgRowChart = 11222;
constexpr quint16 kMsgPlausibilities = 11223;
constexpr quint16 kMsgFormulas = 11224;
constexpr quint16 kMsgListComparison = 6186;
constexpr quint16 kMsgIonBalance = 11225;
constexpr quint16 kMsgType = 1071;
constexpr quint16 kMsgText = 1008;
constexpr quint16 kMsgExpression = 11226;
constexpr quint16 kMsgTargetField = 5050;
constexpr quint16 kMsgResult = 1749;
constexpr quint16 kMsgFormula = 4539;
constexpr quint16 kMsgCondition = 1948;
constexpr quint16 kMsgNotes = 4340;
constexpr quint16 kMsgComparisonList = 11227;
constexpr quint16 kMsgHighlight = 11228;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgListValue = 3707;
constexpr quint16 kMsgUnit = 1262;
constexpr quint16 kMsgMeasurementValue = 3708;
constexpr quint16 kMsgConverted = 11229;
constexpr quint16 kMsgFactor = 1261;
constexpr quint16 kMsgPercent = 6159;

// Each pair is a caption's message id and a column width. The order of the pairs fixes the column
// numbers that SetTexts uses to rename the columns and ShowListComparison to fill them.
TKolvexCxTreeList* NewList(QWidget* Parent, const QList<std::pair<quint16, int>>& Columns)
{
    auto* list = new TKolvexCxTreeList(Parent);
    list->SimpleView();
    list->setRootIsDecorated(false);
    list->setFrameShape(QFrame::NoFrame);
    for (const auto& [caption, width] : Columns)
        list->AddColumn(caption, width);
    return list;
}

// A number of the result table as the grid shows it: "." read, the locale's form written.
QString DisplayNumber(const QString& Text)
{
    bool ok = false;
    const double value = Text.toDouble(&ok);
    return ok ? QLocale().toString(value, 'g', 6) : Text;
}

}   // namespace

// The order of the addTab calls must match TPage and the captions array in SetTexts, because pages
// are addressed by tab index and the Show functions compare currentIndex with the enum. The tabs
// get empty captions at first, and SetTexts supplies them at the end.
TMES_PreviewPages::TMES_PreviewPages(QWidget* Parent)
    : QTabWidget(Parent)
{
    setObjectName(QStringLiteral("PreviewPages"));
    ColumnValuesChart = TKolvexCxChart::CreateKolvex(this, kcxct_column);
    addTab(ColumnValuesChart, QString());
    RowValuesChart = TKolvexCxChart::CreateKolvex(this, kcxct_row);
    addTab(RowValuesChart, QString());
    PlausiTreeList = NewList(this, {{kMsgType, 40}, {kMsgText, 300}, {kMsgExpression, 300}});
    addTab(PlausiTreeList, QString());
    FormulaTreeList = NewList(
        this, {{kMsgTargetField, 130}, {kMsgResult, 60}, {kMsgFormula, 200}, {kMsgCondition, 200}, {kMsgNotes, 250}});
    addTab(FormulaTreeList, QString());

    // This page needs a widget of its own, since it holds a head row above the list, while the
    // other pages are a single control each. The children take this widget as parent and go with
    // it.
    auto* compare = new QWidget(this);
    auto* compareLayout = new QVBoxLayout(compare);
    compareLayout->setContentsMargins(3, 5, 0, 0);
    auto* head = new QHBoxLayout;
    // Despite the similar names, CBCompList is the label in front and CBCompLists the combo box.
    CBCompList = new QLabel(compare);
    CBCompLists = new QComboBox(compare);
    CBCompLists->setObjectName(QStringLiteral("CBCompLists"));
    CBCompLists->setFixedWidth(400);
    CompListGrid = new QCheckBox(compare);
    CompListGrid->setObjectName(QStringLiteral("CompListGrid"));
    head->addWidget(CBCompList);
    head->addSpacing(5);
    head->addWidget(CBCompLists);
    head->addSpacing(10);
    head->addWidget(CompListGrid);
    head->addStretch();
    compareLayout->addLayout(head);
    CompTreeList = NewList(compare, {{kMsgParameter, 130}, {kMsgListValue, 100}, {kMsgUnit, 100},
                                     {kMsgMeasurementValue, 100}, {kMsgFactor, 100}, {kMsgPercent, 100}});
    // The stretch factor gives the list the height that the head row leaves over.
    compareLayout->addWidget(CompTreeList, 1);
    addTab(compare, QString());

    IonenBilanz = new QPlainTextEdit(this);
    IonenBilanz->setObjectName(QStringLiteral("IonenBilanz"));
    IonenBilanz->setReadOnly(true);
    IonenBilanz->setFrameShape(QFrame::NoFrame);
    IonenBilanz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    IonenBilanz->setContentsMargins(3, 3, 3, 3);
    addTab(IonenBilanz, QString());
    // SetTexts touches the tabs, lists, label and check box, so it can run only after they have
    // all been created.
    SetTexts();
}

void TMES_PreviewPages::SetTexts()
{
    // Indexed by tab number. The loop runs to count(), so a new tab needs an entry here at the
    // same position, or the loop reads past the end of the array.
    const quint16 captions[] = {kMsgColumnChart, kMsgRowChart, kMsgPlausibilities,
                                kMsgFormulas,    kMsgListComparison, kMsgIonBalance};
    for (int i = 0; i < count(); ++i)
        setTabText(i, MessageText(captions[i]));
    PlausiTreeList->ChangeColumnName(0, kMsgType);
    PlausiTreeList->ChangeColumnName(1, kMsgText);
    PlausiTreeList->ChangeColumnName(2, kMsgExpression);
    const quint16 formulaColumns[] = {kMsgTargetField, kMsgResult, kMsgFormula, kMsgCondition, kMsgNotes};
    for (int i = 0; i < 5; ++i)
        FormulaTreeList->ChangeColumnName(i, formulaColumns[i]);
    CompTreeList->ChangeColumnName(0, kMsgParameter);
    CompTreeList->ChangeColumnName(1, kMsgListValue);
    // Columns 2 and 3 have captions put together from two messages, the second in brackets, so
    // they pass a finished text instead of a message id. The constructor creates them with the
    // plain caption, which is replaced here.
    CompTreeList->ChangeColumnName(2, MessageText(kMsgUnit) + QStringLiteral(" (") + MessageText(kMsgListValue) + u')');
    CompTreeList->ChangeColumnName(3, MessageText(kMsgMeasurementValue) + QStringLiteral(" (") +
                                          MessageText(kMsgConverted) + u')');
    CompTreeList->ChangeColumnName(4, kMsgFactor);
    CompTreeList->ChangeColumnName(5, kMsgPercent);
    CBCompList->setText(MessageText(kMsgComparisonList) + u':');
    CompListGrid->setText(MessageText(kMsgHighlight));
    CompListGrid->adjustSize();
}

// Empties what is displayed but keeps the choice in the combo box, the CompListGroup and CompList
// pointers and the link to the grid, so the next call of ShowListComparison works without a new
// selection.
void TMES_PreviewPages::ClearPreviewPages()
{
    ColumnValuesChart->ChartView()->SetActive(false);
    RowValuesChart->ChartView()->SetActive(false);
    PlausiTreeList->clear();
    FormulaTreeList->clear();
    CompTreeList->clear();
    IonenBilanz->clear();
}

// The link has two sides: the chart views are told the grid and the grid is told its views.
// Without a grid only the first side is set, to null, as there is no grid to call.
void TMES_PreviewPages::BindGrid(TKolvexCxGrid* Grid, bool ShortNames)
{
    ColumnValuesChart->ChartView()->SetKolvexCxGrid(Grid);
    RowValuesChart->ChartView()->SetKolvexCxGrid(Grid);
    RowValuesChart->ChartView()->SetParameterShortNames(ShortNames);
    if (Grid) {
        Grid->SetColumnChartView(ColumnValuesChart->ChartView());
        Grid->SetRowChartView(RowValuesChart->ChartView());
    }
}

void TMES_PreviewPages::FillCompareLists(const TKClass_MeasurementDataType* SysDataType, const QString& Stored,
                                         bool Highlight)
{
    // Clearing, filling and selecting would each emit the combo box's change signals, and
    // connected slots would run on a half-filled list. As the signals are held back, the selection
    // has to be resolved by the direct call of SelectCompareList below.
    const QSignalBlocker blocker(CBCompLists);
    CBCompLists->clear();
    // The pointers are reset before the data type is tested, so without a data type no list of the
    // previous one stays selected.
    CompListGroup = nullptr;
    CompList = nullptr;
    if (SysDataType && SysDataType->GetCompareLists()) {
        TStringList entries;
        SysDataType->GetCompareLists()->LISTS_GetAll(entries);
        QStringList texts = entries.ToQStringList();
        texts.sort(Qt::CaseInsensitive);
        CBCompLists->addItems(texts);
        // findText gives -1 for a stored entry that no longer exists. The combo box then has no
        // current entry, its text is empty, and SelectCompareList finds no colon and leaves both
        // pointers null.
        CBCompLists->setCurrentIndex(CBCompLists->findText(Stored));
        SelectCompareList(SysDataType);
    }
    // Setting the stored state must not look like a click by the user, so the check box is silent
    // as well.
    const QSignalBlocker checkBlocker(CompListGrid);
    CompListGrid->setChecked(Highlight);
}

// Both pointers are cleared first, so each early return and each failed lookup ends without a
// usable pair. They are not owned, so this has to run again whenever the lists they point into are
// replaced.
void TMES_PreviewPages::SelectCompareList(const TKClass_MeasurementDataType* SysDataType)
{
    CompListGroup = nullptr;
    CompList = nullptr;
    const QString text = CBCompLists->currentText();
    // The first colon ends the group name and later ones belong to the list name: "Soil: Limits:
    // 2" gives group "Soil" and list "Limits: 2". The trimming removes the blank after the colon.
    const qsizetype colon = text.indexOf(u':');
    if (!SysDataType || !SysDataType->GetCompareLists() || colon < 0)
        return;
    CompListGroup = SysDataType->GetCompareLists()->GROUP_Get(text.left(colon).trimmed());
    if (CompListGroup)
        CompList = CompListGroup->COMPLIST_Get(text.mid(colon + 1).trimmed());
}

// The limits are looked up by Field while the value is read by FieldIndex, so both must mean the
// same column. Unlike the Show functions, this one works whichever page is current.
bool TMES_PreviewPages::ExceedsCompareList(const TKClass_Record& Record, const TKClass_FieldDef& Field,
                                           qint32 FieldIndex) const
{
    if (!CompListGroup || !CompList)
        return false;
    return CompListGroup->LISTCOMPARE_CalculateField(*CompList, Field, Record.GetValue(FieldIndex));
}

void TMES_PreviewPages::ShowListComparison(const TKClass_Record* Record, const TKClass_FieldDefs& FieldDefs,
                                           const QStringList* FieldNames)
{
    // The test comes before the clearing, so a page in the background keeps its old rows and costs
    // no calculation. Once the page is current the list is cleared first, so a missing record or
    // list shows an empty page and not the rows of the record before.
    if (currentIndex() != ppListCompare)
        return;
    CompTreeList->clear();
    if (!CompListGroup || !CompList || !Record)
        return;
    // The result table lives only for this call; what the page needs is carried over into the
    // nodes.
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    CompListGroup->LISTCOMPARE_CalculateRecord(*CompList, *Record, FieldDefs, FieldNames, *result);
    for (qsizetype i = 0; i < result->GetRecordCount(); ++i) {
        const TKClass_Record* row = result->GetRecord(i);
        auto* node = new TKolvexCxTreeListNode;
        // Column 0 combines result fields 1 and 0, so the other fields move down by one: field 2
        // goes to column 1 and field 6 to column 5. Field 3 is the unit and is therefore not
        // formatted as a number.
        node->SetText(0, row->GetValue(1) + QStringLiteral(" (") + row->GetValue(0) + u')');
        node->SetText(1, DisplayNumber(row->GetValue(2)));
        node->SetText(2, row->GetValue(3));
        node->SetText(3, DisplayNumber(row->GetValue(4)));
        node->SetText(4, DisplayNumber(row->GetValue(5)));
        node->SetText(5, DisplayNumber(row->GetValue(6)));
        // The row's record id travels with the node as user data and is not displayed.
        node->setData(0, Qt::UserRole, row->RecordID);
        CompTreeList->addTopLevelItem(node);
    }
}

void TMES_PreviewPages::ShowIonBalance(const TKClass_Record* Record, const TKClass_FieldDefs& FieldDefs)
{
    if (currentIndex() != ppIonBalance)
        return;
    // Cleared before the record is tested, so that without a record no balance of an earlier one
    // remains.
    IonenBilanz->clear();
    if (!Record)
        return;
    // The parameters object is needed just to run the calculation and is released on return. The
    // page shows the protocol lines that the calculation writes, one per text line.
    TKOwned<TKClass_DiagParams> parameters = TK_Kolvex::CreateRoot<TKClass_DiagParams>();
    TStringList protocol;
    parameters->PVR_CheckIonenBilanz(FieldDefs, *Record, &protocol);
    IonenBilanz->setPlainText(protocol.ToQStringList().join(u'\n'));
}
