/*
 * Offers the chart kinds as a list of icons and writes the pressed one to the chart. The table
 * kKinds drives this: row i of the filled list is entry i of the table, and a press is led back to
 * its entry through the caption. After the write the tree nodes are refreshed at once, or, when a
 * kind with its own series is involved, rebuilt by a timer call after the running list event.
 */
#include "graphics/charts/frames/FRM_KDChart.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtWidgets/QListWidget>

#include <iterator>

namespace FRM_KDChart_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr quint16 kMsgType = 3179;

// In the order of the chart kinds offered: time series, XY, triangle, Piper, Durov, formation,
// pie/bar, particle size, Schoeller, circle.
constexpr TKFRM_KDChart::TKindEntry kKinds[] = {
    {kdtTimeLine, 6209, 0},  {kdtXY, 7548, 2},     {kdtTri, 6643, 4},          {kdtPiper, 6776, 6},
    {kdtDurov, 3737, 8},     {kdtGeneseBbg, 3738, 10}, {kdtSingleCharts, 5753, 12}, {kdtGrain, 5394, 14},
    {kdtSchoeller, 5610, 16}, {kdtCircle, 3976, 20},
};

bool UsesOwnSeries(TCTO_DiagrammTyp Kind)
{
    return Kind == kdtTimeLine || Kind == kdtSingleCharts;
}

} // namespace
} // namespace FRM_KDChart_impl

const TKFRM_KDChart::TKindEntry* TKFRM_KDChart::Kinds(int& Count)
{
    using namespace FRM_KDChart_impl;
    Count = int(std::size(kKinds));
    return kKinds;
}

TKFRM_KDChart::TKFRM_KDChart(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChart_impl;
    LBType = MakeFrameLabel(FramePanel(), "LBType", MessageText(kMsgType), 8, 6);
    LBType->setCursor(Qt::PointingHandCursor);
    connect(LBType, &TKolvexLabel::Clicked, this, [] { ShowHelpTopic(HelpTopic); });
    TypeList = new QListWidget(FramePanel());
    TypeList->setObjectName(QStringLiteral("TypeList"));
    TypeList->setViewMode(QListView::IconMode);
    TypeList->setIconSize(QSize(32, 32));
    TypeList->setGridSize(QSize(100, 70));
    TypeList->setResizeMode(QListView::Adjust);
    TypeList->setMovement(QListView::Static);
    TypeList->setWordWrap(true);
    TypeList->setSelectionMode(QAbstractItemView::SingleSelection);
    TypeList->setGeometry(8, 26, 312, 300);
    SetPropertyTag(TypeList, TKClass_KDChart::PropChartType);
    SetDesignSize(330, 332);
    connect(TypeList, &QListWidget::itemPressed, this, &TKFRM_KDChart::EntryPressed);
    // kdtUnknown is not in the table, so the ten entries appear with none marked until FillEdits
    // knows the chart.
    FillList(kdtUnknown);
}

void TKFRM_KDChart::AddEntry(const QString& Caption, int Image, bool Selected)
{
    auto* item = new QListWidgetItem(TypeList);
    // The mark shows as the entry's check state; the user chooses by pressing the entry.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    SetEntry(item, Caption, Image, Selected);
}

// The item must already belong to the list, because setSelected acts through the item's list
// widget; AddEntry sees to that by constructing it with TypeList as its parent.
void TKFRM_KDChart::SetEntry(QListWidgetItem* Item, const QString& Caption, int Image, bool Selected)
{
    Item->setText(Caption);
    if (const TKolvexImageList* images = GlobalImageList(kil_Images32))
        Item->setIcon(images->Icon(Image));
    Item->setData(StateRole, Selected ? StateSelected : StateOther);
    Item->setCheckState(Selected ? Qt::Checked : Qt::Unchecked);
    Item->setSelected(Selected);
}

void TKFRM_KDChart::FillList(TCTO_DiagrammTyp Current)
{
    using namespace FRM_KDChart_impl;
    const QSignalBlocker blocker(TypeList);
    // The entries are renewed in place: a press on an entry renews them while it runs.
    if (TypeList->count() != int(std::size(kKinds))) {
        // The count differs on the first fill and after FillHelpValues, which leaves two entries.
        // Clearing deletes the items, so no pointer to an old one may be used afterwards.
        TypeList->clear();
        for (const TKindEntry& kind : kKinds)
            AddEntry(MessageText(kind.Caption), kind.Image, false);
    }
    for (int i = 0; i < TypeList->count(); ++i)
        SetEntry(TypeList->item(i), MessageText(kKinds[i].Caption), kKinds[i].Image, kKinds[i].Kind == Current);
}

void TKFRM_KDChart::FillEdits()
{
    if (const auto* chart = PropertyObjectAs<TKClass_KDChart>())
        FillList(chart->GetChartType());
}

void TKFRM_KDChart::FillHelpValues()
{
    const QSignalBlocker blocker(TypeList);
    TypeList->clear();
    AddEntry(MessageText(6209), 0, false);
    AddEntry(MessageText(7548), 2, true);
}

void TKFRM_KDChart::EntryPressed(QListWidgetItem* Item)
{
    using namespace FRM_KDChart_impl;
    auto* chart = PropertyObjectAs<TKClass_KDChart>();
    if (FInSetup || !chart || !Item)
        return;
    const TKindEntry* chosen = nullptr;
    // Both the entry's text and the text compared here come from MessageText, so the captions of
    // the kinds have to differ from each other. The loop runs to its end, and with equal captions
    // the last kind would win.
    for (const TKindEntry& kind : kKinds) {
        if (MessageText(kind.Caption) == Item->text())
            chosen = &kind;
    }
    if (!chosen)
        return;
    // The old kind is read before the write, because leaving a kind with its own series needs the
    // rebuild as much as entering one: time series to XY rebuilds, XY to Piper does not.
    const TCTO_DiagrammTyp old = chart->GetChartType();
    chart->SetChartType(chosen->Kind);
    const bool rebuild = UsesOwnSeries(old) || UsesOwnSeries(chosen->Kind);
    if (!rebuild) {
        chart->TreeViewUI_RefreshChildNodes(true);
        if (auto* params = ObjectAs<TKClass_KDChartParams>(chart->GetParentClass(KDChartParamsClassID))) {
            if (TKClass_KDChartDrawSeries* drawSeries = params->DrawSeries(); drawSeries && drawSeries->Series())
                drawSeries->Series()->TreeViewUI_RefreshChildNodes(true);
        }
    }
    PropertyChange(kChangePicture);
    FillList(chosen->Kind);
    if (rebuild)
        RebuildParameterTree();
}

void TKFRM_KDChart::RebuildParameterTree()
{
    // The rebuild frees this frame, whose list event is running now: it runs once the event has
    // been handled, while the frame still shows the chart.
    TK_Kolvex* chart = GetPropertyClassObject();
    TKolvexFrameHandler* handler = ParentFrameHandler();
    TK_Kolvex* params = chart ? chart->GetParentClass(KDChartParamsClassID) : nullptr;
    if (!params || !handler)
        return;
    // The context decides whether the timer call is still delivered: if the tree view is destroyed
    // first, the call is dropped. The application object stands in when there is no tree view.
    QObject* context = handler->PropertyTreeView();
    if (!context)
        context = QCoreApplication::instance();
    QTimer::singleShot(0, context, [frame = QPointer<TKFRM_KDChart>(this), handler, chart, params] {
        // The other captured pointers are plain ones, so nothing is read through them before this
        // check; the comparison needs the chart's address alone. A frame that is gone or shows
        // another object by now ends the call.
        if (!frame || frame->GetPropertyClassObject() != chart)
            return;
        // The frame may be gone after this refresh, so it is not used again. The chart is selected
        // afterwards because its node has been renewed.
        params->TreeViewUI_RefreshChildNodes(true);
        handler->DoTVSelectNodeByObject(chart);
    });
}
