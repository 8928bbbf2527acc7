// The measurement editor's analysis pane: lent to the page that shows a grid, shown with
// "Diagrams and analysis", its active page stored per data type.

#include "measurements/editor/Meth_DBMesEditCx.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/MacroTexts.h"
#include "core/model/TK_KolvexCollection.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "measurements/TK_CalcFormula.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_Plausibility.h"
#include "measurements/data/TK_MacroParser.h"
#include "measurements/data/TK_MesdataData.h"
#include "measurements/data/TK_MesdataDataType.h"
#include "measurements/editor/TK_MesEdit_DatTypOptions.h"
#include "measurements/editor/TMES_PreviewPages.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "ui/grid/KolvexCxTreeList.h"
#include "ui/grid/TKolvexCxChart.h"
#include "ui/grid/TKolvexCxChartView.h"
#include "ui/grid/TKolvexCxGrid.h"
#include "ui/grid/TKolvexCxTableView.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSplitter>

using namespace Qt::StringLiterals;

namespace {
// Numbers of the message texts that ShowPlausibilities puts in the first column of its list,
// chosen by the kind of the violated rule.
constexpr quint16 kMsgPlausiError = 2787;     // "Error"
constexpr quint16 kMsgPlausiWarning = 6291;   // "Warning"
}   // namespace

// Builds the one pane that all pages share. It starts hidden as the editor's own child. It has to
// run before the other methods here, which use FPreviewPages without a null check.
void TMES_Editor::CreatePreviewPages()
{
    FPreviewPages = new TMES_PreviewPages(this);
    FPreviewPages->setContentsMargins(3, 0, 0, 3);
    FPreviewPages->resize(FPreviewPages->width(), FGraphicHeight);
    FPreviewPages->hide();
    // QTabWidget also emits currentChanged when code switches the tab, so PreviewPageChanged has
    // to check FInSettingsChange before it stores anything.
    connect(FPreviewPages, &QTabWidget::currentChanged, this, [this](int index) { PreviewPageChanged(index); });
    // Unlike currentChanged, activated and clicked are emitted for user actions only, so filling
    // the list or setting the check box from code writes no option.
    connect(FPreviewPages->CBCompLists, &QComboBox::activated, this, [this] { CompareListChanged(); });
    connect(FPreviewPages->CompListGrid, &QCheckBox::clicked, this, [this](bool checked) { CompListGridClicked(checked); });
}

// Fits the shared pane to the page's data type and the current grid: which optional tabs exist,
// which comparison list is chosen and which tab is in front. Nothing is stored on the way.
void TMES_Editor::BindPreviewPages(TMES_EditorPage& Page, const TKClass_MesEdit_DatTypOptions& Options)
{
    TMES_PreviewPages* pane = FPreviewPages;
    TKolvexCxTableView* view = FEditGrid ? FEditGrid->KolvexRootLevelView() : nullptr;
    pane->BindGrid(FEditGrid, view && view->HeaderShortNames());
    // The old value is kept rather than assuming false, so a caller that is already applying
    // settings stays in that state afterwards.
    const bool before = FInSettingsChange;
    FInSettingsChange = true;
    // The column chart is not hidden here, so it is the fallback. A stored index of -1, or that of
    // the ion balance for a type without that option, fails the test below and leaves the column
    // chart in front.
    pane->setCurrentIndex(TMES_PreviewPages::ppColumnChart);
    // May be null when the system description does not know the type; both optional tabs are then
    // hidden.
    const TKClass_MeasurementDataType* system = Page.SysDataType;
    pane->SetPageVisible(TMES_PreviewPages::ppListCompare, system && system->Option_ListCompare());
    pane->SetPageVisible(TMES_PreviewPages::ppIonBalance, system && system->Option_IonBalance());
    pane->FillCompareLists(system, Options.CompareList(), Options.BelowLimitColor());
    const qint32 stored = Options.GetGraphicPageIndex();
    if (stored >= 0 && stored < pane->count() && pane->PageVisible(stored))
        pane->setCurrentIndex(stored);
    FInSettingsChange = before;
    // The tab switches above were muted by FInSettingsChange, so no handler has filled the new tab
    // and it must be done here.
    if (pane->isVisible())
        RefreshPreviewPage();
}

// Takes the pane back from a page. The links between grid and pane are cut in both directions, so
// neither keeps pointing at the other when the grid or the page goes away.
void TMES_Editor::ReleasePreviewPages()
{
    FPreviewPages->ClearPreviewPages();
    FPreviewPages->BindGrid(nullptr, false);
    if (FEditGrid) {
        FEditGrid->SetColumnChartView(nullptr);
        FEditGrid->SetRowChartView(nullptr);
    }
    FPreviewPages->hide();
    // Qt deletes children with their parent. Making the pane the editor's child again keeps it
    // alive when the page that borrowed it is destroyed.
    FPreviewPages->setParent(this);
    FPreviewPages->hide();
}

// Fills the tab in front and no other; the remaining tabs are filled when they are selected. It
// works on the focused view and its focused record, either of which may be null.
void TMES_Editor::RefreshPreviewPage()
{
    TMES_PreviewPages* pane = FPreviewPages;
    TMES_EditorPage* page = ActivePage();
    if (!page || !FEditGrid)
        return;
    TKolvexCxTableView* view = FEditGrid->FocusedKolvexTableView();
    TKClass_Record* record = view ? view->FocusedKolvexRecord() : nullptr;
    switch (pane->currentIndex()) {
    case TMES_PreviewPages::ppColumnChart:
        // One chart is active at a time: the other is switched off first, then the one on the
        // visible tab is switched on.
        pane->RowValuesChart->ChartView()->SetActive(false);
        pane->ColumnValuesChart->ChartView()->SetActive(true);
        break;
    case TMES_PreviewPages::ppRowChart:
        pane->ColumnValuesChart->ChartView()->SetActive(false);
        pane->RowValuesChart->ChartView()->SetActive(true);
        break;
    case TMES_PreviewPages::ppListCompare:
    case TMES_PreviewPages::ppIonBalance: {
        // Only the page's own data type is compared and balanced.
        const bool own = view && ViewDataType(view) == page->DataType;
        const TKClass_FieldDefs* defs = view && view->KolvexTable() ? view->KolvexTable()->GetFieldDefs() : nullptr;
        if (pane->currentIndex() == TMES_PreviewPages::ppListCompare) {
            QStringList names;
            // Collects the names of the view's fields in the view's order; an id without a field
            // definition is left out.
            for (qsizetype i = 0; view && defs && i < view->FieldList()->Count(); ++i) {
                if (const TKClass_FieldDef* field = defs->GetFieldDef(qint32(view->FieldList()->GetID(i))))
                    names.append(field->Field_Name());
            }
            // Cleared before the test, so moving the focus to a sub type's view empties the list
            // instead of leaving the values of the earlier record.
            pane->CompTreeList->clear();
            if (own && defs)
                pane->ShowListComparison(record, *defs, &names);
        } else {
            pane->IonenBilanz->clear();
            if (own && defs)
                pane->ShowIonBalance(record, *defs);
        }
        break;
    }
    case TMES_PreviewPages::ppPlausibilities:
        ShowPlausibilities(view, record);
        break;
    default:
        // The formula results are filled when the formulas are evaluated.
        break;
    }
}

// Applies and stores the "Diagrams and analysis" switch of a page. While settings are being
// applied it does nothing, so restoring the stored value does not write it back.
void TMES_Editor::ShowGraphicsToggled(TMES_EditorPage* Page, bool Checked)
{
    if (FInSettingsChange || !Page)
        return;
    // The pane is shown only if the current grid really sits on this page's value panel.
    const bool withGrid = FEditGrid && Page->MesValuePanel->isAncestorOf(FEditGrid);
    FPreviewPages->setVisible(Checked && withGrid);
    if (FPreviewPages->isVisible()) {
        // The pane gets its fixed height and the grid the rest, but at least 1. With a splitter
        // height of 200 and a graphic height of 300 the sizes are 1 and 300.
        Page->GraphicSplitter->setSizes({qMax(1, Page->GraphicSplitter->height() - FGraphicHeight), FGraphicHeight});
        RefreshPreviewPage();
    } else {
        FPreviewPages->ClearPreviewPages();
    }
    // Stored even if there was no grid to show the pane with, because the choice belongs to the
    // data type.
    TKClass_MesEdit_DatTypOptions::WriteBool(Page->DataType->Code(), u"ShowGraphics"_s, Checked);
}

void TMES_Editor::PreviewPageChanged(int Index)
{
    if (FInSettingsChange)
        return;
    // Clearing comes before the checks, so the tabs are emptied even when there is nothing to fill
    // them with.
    FPreviewPages->ClearPreviewPages();
    TMES_EditorPage* page = ActivePage();
    if (!page || !FEditGrid || !FPreviewPages->isVisible())
        return;
    RefreshPreviewPage();
    // A temporary options object serves as converter: it takes the tab index and returns the text
    // form that is stored under "GraphicPage".
    TKOwned<TKClass_MesEdit_DatTypOptions> options = TK_Kolvex::CreateRoot<TKClass_MesEdit_DatTypOptions>();
    options->SetGraphicPageIndex(Index);
    TKClass_MesEdit_DatTypOptions::WriteString(page->DataType->Code(), u"GraphicPage"_s, options->GraphicPage());
}

void TMES_Editor::CompareListChanged()
{
    TMES_EditorPage* page = ActivePage();
    if (!page)
        return;
    // The new list must be selected before the refresh below, which compares against it.
    FPreviewPages->SelectCompareList(page->SysDataType);
    TKClass_MesEdit_DatTypOptions::WriteString(page->DataType->Code(), u"CompareList"_s,
                                               FPreviewPages->CBCompLists->currentText());
    if (FEditGrid) {
        RefreshPreviewPage();
        // The cell colours depend on the comparison list only while this box is checked (see
        // GGrid_OnCellDrawOptions), so otherwise the repaint is spared.
        if (FPreviewPages->CompListGrid->isChecked())
            FEditGrid->update();
    }
}

void TMES_Editor::CompListGridClicked(bool Checked)
{
    TMES_EditorPage* page = ActivePage();
    if (!page)
        return;
    TKClass_MesEdit_DatTypOptions::WriteBool(page->DataType->Code(), u"BelowLimitColor"_s, Checked);
    // No values change here; the repaint makes the grid ask for its cell colours again.
    if (FEditGrid)
        FEditGrid->update();
}

// Evaluates the plausibility rules for one record and lists the violated ones. The list is emptied
// first, so every early return after that leaves it blank.
void TMES_Editor::ShowPlausibilities(TKolvexCxTableView* View, const TKClass_Record* Record)
{
    TMES_PreviewPages* pane = FPreviewPages;
    if (pane->currentIndex() != TMES_PreviewPages::ppPlausibilities || !FEditGrid)
        return;
    pane->PlausiTreeList->clear();
    TKClass_MeasurementDataType* type = ViewDataType(View);
    const TKClass_MesdataDataType* holder = type && FMesdataData ? FMesdataData->FindMesdataDataType(type->Code()) : nullptr;
    // The rules are taken from the system description's type with the same code, not from the
    // view's own type.
    TKClass_MeasurementDescription* system = KolvexSystemMeasurementDescription();
    const TKClass_MeasurementDataType* sysType = type && system ? system->DATATYPE_COMPLEX_FindDataType(type->Code()) : nullptr;
    const TKClass_Plausibilities* rules = sysType ? sysType->GetPlausibilities() : nullptr;
    const TKClass_FieldDefs* defs = View && View->KolvexTable() ? View->KolvexTable()->GetFieldDefs() : nullptr;
    // Plausibility(0) being null means that the type has no rules.
    if (!Record || !holder || !holder->StateLoaded() || !rules || !rules->Plausibility(0) || !defs)
        return;
    TKOwned<TKClass_MacroParser> parser = TK_Kolvex::CreateRoot<TKClass_MacroParser>();
    parser->SetObjectType(FDataEditNodeInfo->ObjectType());
    parser->SetDataType(type->Code());
    // Finds related data that the editor already holds but loads none, in contrast to the callback
    // set in PrepareMacroParser.
    parser->OnGetDataTypeData = [this](const QString&, const QString& related) -> TKClass_MesdataDataType* {
        return FMesdataData ? FMesdataData->FindMesdataDataType(related) : nullptr;
    };
    // The argument is a bit mask of rule kinds. Errors and messages are both wanted here, while
    // GGrid_OnRecordValidate asks for errors alone.
    parser->InitializePlausibilities(*rules, (1u << pt_Error) | (1u << pt_Message));
    parser->CalculateMesRecordPlausibilities(*Record, *defs);
    const TKClass_Plausibilities* evaluated = parser->GetPlausibilities();
    for (qsizetype i = 0; evaluated && evaluated->Plausibility(i); ++i) {
        const TKClass_Plausibility* rule = evaluated->Plausibility(i);
        // A rule that could not be calculated says nothing about the record, so it is not listed
        // as a violation.
        if (rule->PlausiState != pstate_Calculated || rule->IsPlausible)
            continue;
        auto* node = new TKolvexCxTreeListNode;
        node->SetText(0, MessageText(rule->PlausiType() == pt_Error ? kMsgPlausiError : kMsgPlausiWarning));
        node->SetText(1, rule->MessageMacro());
        // The type's own prefix is dropped for reading: with the code AB, the text "AB:" is
        // removed from the formula.
        node->SetText(2, RemoveMacro(rule->Formula(), type->Code() + u':'));
        pane->PlausiTreeList->addTopLevelItem(node);
    }
}

// Shows the outcome held by a parser that has already run; nothing is calculated here.
// CalculateFormulas calls it while the formula tab is in front.
void TMES_Editor::ShowFormulaResults(const TKClass_MeasurementDataType* DataType, const TKClass_MacroParser& Parser)
{
    TKolvexCxTreeList* list = FPreviewPages->FormulaTreeList;
    TKolvexCxTreeListUpdate update(*list);
    list->clear();
    const TKClass_CalcFormulas* formulas = Parser.GetFormulas();
    if (!DataType || !formulas)
        return;
    const QString macroPrefix = DataType->Code() + u':';
    // The type is named in front of the target only if it belongs to a hierarchy, where the same
    // target could occur in more than one type.
    const QString typePrefix =
        DataType->INFO_IsSubDatType() || DataType->INFO_HasSubDataTypes() ? DataType->Code() + u": "_s : QString();
    for (qsizetype i = 0; formulas->Formula(i); ++i) {
        const TKClass_CalcFormula* formula = formulas->Formula(i);
        // With a resolved field the text reads like "Chloride [CL]", long name then field name.
        // Without one, the target is shown as written in the formula.
        const QString target = formula->DestinationField
                                   ? formula->DestinationField->Field_Long() + u" ["_s +
                                         formula->DestinationField->Field_Name() + u']'
                                   : formula->Target();
        auto* node = new TKolvexCxTreeListNode;
        node->SetText(0, typePrefix + target);
        node->SetText(1, formula->CalculationResult);
        node->SetText(2, RemoveMacro(formula->Formula(), macroPrefix));
        node->SetText(3, RemoveMacro(formula->Condition(), macroPrefix));
        node->SetText(4, formula->GetCalculationStateHint());
        node->SetImageIndex(formula->GetCalculationStateImage());
        list->addTopLevelItem(node);
    }
}
