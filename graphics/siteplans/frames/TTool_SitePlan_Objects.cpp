/*
 * Lets the user edit which objects take part in a site plan and how the plan is framed, through a
 * small map, a list and a set of edits that work on one bound plan. SetCurrentSitePlan copies the
 * plan's values into the controls; from then on a user action writes to the plan or its
 * parameters, refreshes the controls and the map, and ends in a check call that names the kind of
 * change. FInSetup is set while controls are filled from code, so that their signals are not taken
 * for user input. The plan pointer may be null, and the handlers then do nothing. Dropped nodes
 * take a longer path: they are recognised, handed over for later adding, and resolved to query
 * hits in AddNode.
 */
#include "graphics/siteplans/frames/TTool_SitePlan_Objects.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/window/frames/GRFMain.h"
#include "graphics/window/frames/KolvexObjectToolParts.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QMimeData>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace TTool_SitePlan_Objects_impl {

constexpr quint16 kMsgSitePlan = 2397;
constexpr quint16 kMsgObjects = 1408;
constexpr quint16 kMsgLoadingText = 1439;
constexpr quint16 kMsgDragText = 4289;
constexpr quint16 kMsgFactor = 3522;
constexpr quint16 kMsgMapLimits = 1450;
constexpr quint16 kMsgUserDefined = 1219;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgMin = 5934;
constexpr quint16 kMsgMax = 4082;
constexpr quint16 kMsgSetToMaximum = 1451;
constexpr quint16 kMsgRoundCorners = 1452;
constexpr quint16 kMsgScale = 1120;
constexpr quint16 kMsgPosition = 1256;
constexpr quint16 kMsgScenes = 3654;
constexpr quint16 kMsgHelp = 3005;
constexpr qint32 kHelpSitePlanTool = 7434;
// "Kolvex-MKG" code of the site-plan tool asking for another node.
constexpr quint16 kCodeSitePlanPage = 38;
// Handed to FirstInRect together with a map point, so the tolerance of a click is counted in map
// units and not in world coordinates.
constexpr qint32 kPickWidth = 3;
constexpr qint32 kMarkRadius = 3;

QString Colon(quint16 Id)
{
    return MessageText(Id) + QLatin1Char(':');
}

// Makes a floating-point edit. Min and Max are set after the value type and the number of
// decimals, and the object name is the handle by which the edit can be found in the widget tree.
TKolvexSpin* NewSpin(QWidget* Parent, const QString& Name, double Min, double Max, double Step, quint8 Decimals)
{
    auto* spin = new TKolvexSpin(Parent);
    spin->setObjectName(Name);
    spin->SetValueType(vtFloat);
    spin->SetDecimal(Decimals);
    spin->SetMinValue(Min);
    spin->SetMaxValue(Max);
    spin->SetIncrement(Step);
    spin->SetMaxLength(20);
    return spin;
}

} // namespace TTool_SitePlan_Objects_impl

using namespace TTool_SitePlan_Objects_impl;

// Builds the controls first and connects them afterwards, so that no handler runs against a
// control that does not exist yet. The closing SetControlStatus reads the list and the parameter
// edits and therefore has to stay behind their creation. No plan is bound at that point, so the
// tool starts with its plan-dependent edits disabled.
TTool_SitePlan_Objects::TTool_SitePlan_Objects(QWidget* Owner) : TKolvexDlgForm(Owner)
{
    setObjectName(QStringLiteral("Tool_SitePlanObjects"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setModal(false);
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);

    FMap = new TKolvexSmallMap(this);
    FMap->OnPaint = [this](QPainter& Painter, const QSize& Box, const QPoint& Origin) {
        PaintMap(Painter, Box, Origin);
    };
    FMap->OnZoom = [this](bool In, const QPoint& Map) { Zoom(In, Map); };
    FMap->OnWheel = [this](bool In, const QPoint& ScreenPoint) { return Wheel(In, ScreenPoint); };
    // Showing everything means going back to scale factor 1. The factor is kept in the plan, so
    // without a bound plan there is nothing to reset.
    FMap->OnShowAll = [this] {
        if (FCurrentSitePlan)
            FCurrentSitePlan->MapScaleFactor = 1;
    };
    // The plan is tested here because MapMouseDown uses it without a test of its own; the rubber
    // band callback below does the same for MapRubberBand.
    FMap->OnMouseDown = [this](const QPoint& Map, Qt::KeyboardModifiers) {
        if (FCurrentSitePlan)
            MapMouseDown(Map);
    };
    FMap->OnRubberBand = [this](const QRect& Map, bool Add) {
        if (FCurrentSitePlan)
            MapRubberBand(Map, Add);
    };
    // Asks the same question as DropNode does later, so the map offers a drop just for data from
    // which a node can be taken.
    FMap->OnCanDrop = [this](const QMimeData* Data) { return DroppedNode(Data) != nullptr; };
    FMap->OnDrop = [this](const QMimeData* Data) { DropNode(Data); };

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addLayout(BuildMapButtons());
    left->addWidget(FMap, 1);
    layout->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addLayout(BuildPageButtons());
    // The loop variable is a reference to the pointer, so the new labels land in FTexts itself.
    // Their texts follow in SetControlResources.
    for (QLabel*& text : FTexts) {
        text = new QLabel(this);
        text->setWordWrap(true);
        right->addWidget(text);
    }
    const TKObjectToolListPane pane = BuildObjectToolListPane(this, right);
    FList = pane.List;
    FRemove = pane.Remove;
    FMeridian = pane.Meridian;
    FSouthern = pane.Southern;
    auto* factor = new QGroupBox(MessageText(kMsgFactor), this);
    auto* factorRow = new QHBoxLayout(factor);
    FFactor = NewSpin(factor, QStringLiteral("EDFactor"), 0.00000001, 10000000.0, 1.0, 8);
    FFactor->SetEditGeneral(true);
    factorRow->addWidget(FFactor);
    right->addWidget(factor);

    auto* limits = new QGroupBox(MessageText(kMsgMapLimits), this);
    limits->setObjectName(QStringLiteral("GBMapLimits"));
    auto* limitsGrid = new QGridLayout(limits);
    FUserDefined = new QRadioButton(MessageText(kMsgUserDefined), limits);
    FUserDefined->setObjectName(QStringLiteral("RBUserDefined"));
    FAutomatic = new QRadioButton(MessageText(kMsgAutomatic), limits);
    FAutomatic->setObjectName(QStringLiteral("RBAutomatic"));
    limitsGrid->addWidget(FUserDefined, 0, 0);
    limitsGrid->addWidget(FAutomatic, 0, 1);
    const QString limitCaptions[] = {MessageText(kMsgMin) + QStringLiteral(" X:"), MessageText(kMsgMin) + QStringLiteral(" Y:"),
                                     MessageText(kMsgMax) + QStringLiteral(" X:"), MessageText(kMsgMax) + QStringLiteral(" Y:")};
    const char* limitNames[] = {"EDMinX", "EDMinY", "EDMaxX", "EDMaxY"};
    // Places each caption directly above its edit, two pairs side by side. For i = 3, i / 2 * 2
    // gives 2 and i % 2 * 2 gives 2, so the caption sits in row 3 and the edit in row 4, both in
    // column 2. The array order Min X, Min Y, Max X, Max Y is relied on by ShowLimits and
    // LimitsEdited.
    for (int i = 0; i < 4; ++i) {
        limitsGrid->addWidget(new QLabel(limitCaptions[i], limits), 1 + i / 2 * 2, (i % 2) * 2);
        FLimits[i] = NewSpin(limits, QString::fromLatin1(limitNames[i]), 0.0, 0.0, 100.0, 3);
        limitsGrid->addWidget(FLimits[i], 2 + i / 2 * 2, (i % 2) * 2);
    }
    FSetToMaximum = new QPushButton(MessageText(kMsgSetToMaximum), limits);
    FSetToMaximum->setObjectName(QStringLiteral("BTSetToMaximum"));
    limitsGrid->addWidget(FSetToMaximum, 5, 0, 1, 2);
    FRound = new QCheckBox(MessageText(kMsgRoundCorners), limits);
    FRound->setObjectName(QStringLiteral("CBRoundCorners"));
    limitsGrid->addWidget(FRound, 6, 0);
    FRoundStep = NewSpin(limits, QStringLiteral("EDRoundStep"), 0.0, 100000000.0, 10.0, 2);
    limitsGrid->addWidget(FRoundStep, 6, 2);
    right->addWidget(limits);

    auto* values = new QGridLayout;
    const QString valueCaptions[] = {QStringLiteral("X:"), QStringLiteral("Y:")};
    for (int i = 0; i < 2; ++i) {
        values->addWidget(new QLabel(valueCaptions[i], this), i, 0);
        FValues[i] = new QLabel(this);
        FValues[i]->setObjectName(QStringLiteral("LBValue%1").arg(i));
        values->addWidget(FValues[i], i, 1);
    }
    right->addLayout(values);
    right->addStretch();
    layout->addLayout(right, 2);

    FMap->SetMode(TKolvexSmallMap::mPointer);
    ModeButton(TKolvexSmallMap::mPointer)->setChecked(true);
    // Selections made on the map reach the values and the remove button through this signal too,
    // so the map handlers need no refresh of their own. While the list is being filled the signal
    // is ignored.
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] {
        if (FInSetup)
            return;
        ShowValues();
        SetControlStatus();
        RepaintMap();
    });
    connect(FRemove, &QPushButton::clicked, this, &TTool_SitePlan_Objects::RemoveSelected);
    // The click signals of the buttons are used and not the toggle signals: setting a check mark
    // from code sends no click, so showing the plan's values does not write them back.
    connect(FMeridian, &QButtonGroup::idClicked, this, &TTool_SitePlan_Objects::MeridianClicked);
    connect(FSouthern, &QCheckBox::clicked, this, &TTool_SitePlan_Objects::SouthernClicked);
    // A number is taken when its edit is left or confirmed, so that typing passes no half value.
    for (TKolvexSpin* edit : {FLimits[0], FLimits[1], FLimits[2], FLimits[3], FRoundStep, FFactor}) {
        edit->OnExit = [this](QObject*) { LimitsEdited(); };
        // Leaving the edit after Return calls LimitsEdited a second time; its comparison with the
        // stored values ends that call when nothing differs any more.
        edit->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
                LimitsEdited();
        };
    }
    // Return confirms an edit; it presses no button of the tool.
    for (QPushButton* button : {FRemove, FSetToMaximum})
        button->setAutoDefault(false);
    connect(FRound, &QCheckBox::clicked, this, &TTool_SitePlan_Objects::LimitsEdited);
    connect(FAutomatic, &QRadioButton::clicked, this, [this] { AutoFrameClicked(true); });
    connect(FUserDefined, &QRadioButton::clicked, this, [this] { AutoFrameClicked(false); });
    connect(FSetToMaximum, &QPushButton::clicked, this, &TTool_SitePlan_Objects::SetToMaximum);
    // Called from the constructor, this runs the version of this class, as a virtual call does not
    // reach a class derived from it at this stage.
    SetControlResources();
    SetControlStatus();
}

QToolButton* TTool_SitePlan_Objects::AddButton(QBoxLayout* Row, const QString& Name, const QString& Hint,
                                               const char* Icon)
{
    return AddToolButton(this, Row, Name, Hint, Icon);
}

// The mode buttons go into FModeButtons, where ModeButton looks them up. The callbacks use FMap,
// which therefore has to exist before a button can be pressed.
QBoxLayout* TTool_SitePlan_Objects::BuildMapButtons()
{
    return BuildSmallMapButtons(
        this, {}, [this](qint32 Mode) { FMap->SetMode(Mode); }, [this] { FMap->ShowAll(); }, FModeButtons, FShowAll);
}

QBoxLayout* TTool_SitePlan_Objects::BuildPageButtons()
{
    auto* row = new QHBoxLayout;
    QToolButton* scales = AddButton(row, QStringLiteral("TB_PageScales"),
                                    MessageText(kMsgScale) + QStringLiteral(" / ") + MessageText(kMsgPosition), nullptr);
    connect(scales, &QToolButton::clicked, this, [this] { ChangeTool(1); });
    QToolButton* scenes = AddButton(row, QStringLiteral("TB_PageScenes"), MessageText(kMsgScenes), nullptr);
    connect(scenes, &QToolButton::clicked, this, [this] { ChangeTool(2); });
    QToolButton* help = AddButton(row, QStringLiteral("TB_Help"), MessageText(kMsgHelp), "help-contents");
    connect(help, &QToolButton::clicked, this, [this] { CallHelp(); });
    row->addStretch();
    return row;
}

QToolButton* TTool_SitePlan_Objects::ModeButton(qint32 Mode) const
{
    return MapModeButton(FModeButtons, Mode);
}

void TTool_SitePlan_Objects::SetControlResources()
{
    setWindowTitle(Colon(kMsgSitePlan) + QLatin1Char(' ') + MessageText(kMsgObjects));
    FTexts[0]->setText(MessageText(kMsgLoadingText));
    FTexts[1]->setText(MessageText(kMsgDragText));
}

void TTool_SitePlan_Objects::CallHelp()
{
    ShowHelpTopic(kHelpSitePlanTool);
}

// Accepts null, which empties the list and disables the controls but leaves the last numbers
// standing in the edits. FInSetup covers the whole transfer; the values, the control states and
// the map are refreshed after it is cleared, because the list's selection signal was ignored until
// then.
void TTool_SitePlan_Objects::SetCurrentSitePlan(TKClass_SitePlan* SitePlan)
{
    FInSetup = true;
    FCurrentSitePlan = SitePlan;
    // A plan whose tool has not been placed yet has an empty rectangle; the window then keeps its
    // present geometry instead of collapsing.
    if (SitePlan && SitePlan->ToolScreenRect.width() > 0 && SitePlan->ToolScreenRect.height() > 0)
        setGeometry(SitePlan->ToolScreenRect);
    if (const TKClass_SitePlanParams* params = SitePlan ? SitePlan->SitePlanParams() : nullptr) {
        FFactor->SetValue(params->CoordFactor());
        FSouthern->setChecked(params->SouthernHemisphere());
    }
    ShowMeridian();
    ShowLimits();
    if (SitePlan) {
        FMap->HorizontalBar()->setValue(SitePlan->MapScrollX);
        FMap->VerticalBar()->setValue(SitePlan->MapScrollY);
    }
    FillList();
    FInSetup = false;
    ShowValues();
    SetControlStatus();
    RepaintMap();
}

// The view has to be saved before the pointer is cleared. The plan must still exist here; for a
// plan that may be gone, Unbind is the call to use.
void TTool_SitePlan_Objects::HideTool()
{
    if (FCurrentSitePlan) {
        FCurrentSitePlan->MapScrollX = FMap->HorizontalBar()->value();
        FCurrentSitePlan->MapScrollY = FMap->VerticalBar()->value();
        FCurrentSitePlan->ToolScreenRect = geometry();
    }
    FCurrentSitePlan = nullptr;
    hide();
}

// Does nothing when the parent is not the graphics window, so the page buttons have no effect in a
// tool with another owner.
void TTool_SitePlan_Objects::ChangeTool(qint32 Page)
{
    if (auto* window = dynamic_cast<TGRF_MAIN*>(parentWidget()))
        window->PostGraphicNotification(kCodeSitePlanPage, Page);
}

void TTool_SitePlan_Objects::RepaintMap()
{
    FMap->PaintBox()->update();
}

// Draws from back to front: cleared background, frame, objects, then the marks. A plan without
// objects ends after the clearing, so it shows neither frame nor marks.
void TTool_SitePlan_Objects::PaintMap(QPainter& Painter, const QSize&, const QPoint& Origin)
{
    TKClass_SitePlan* plan = FCurrentSitePlan;
    if (!plan)
        return;
    // Painting runs inside a Qt event handler, and an exception must not travel through Qt's event
    // loop, so it is caught here.
    try {
        plan->ClearMap(Painter);
        const TKClass_SitePlanObjects* objects = plan->SitePlanObjects();
        if (!objects || objects->Count() == 0)
            return;
        plan->DrawMapFrame(Origin.x(), Origin.y(), Painter);
        plan->DrawMapObjects(Origin.x(), Origin.y(), Painter);
        // The selected objects are marked over the map.
        Painter.save();
        Painter.setBrush(Qt::NoBrush);
        // A pen of width 0 is cosmetic in Qt: the circle stays one pixel wide whatever scaling the
        // painter has.
        Painter.setPen(QPen(Qt::red, 0));
        // The object's map position is relative to the map origin, so the origin is added to
        // follow the scrolling. The positions are read after DrawMapObjects has run.
        for (const TKClass_SitePlanObject* object : SelectedObjects())
            Painter.drawEllipse(Origin + QPoint(object->MapPapX, object->MapPapY), kMarkRadius, kMarkRadius);
        Painter.restore();
    } catch (const std::exception&) {
        // The map stays as far as it was drawn.
    }
}

// MapZoom receives the position and the maximum of both scroll bars and may change the positions,
// which are then written back to the bars. Nothing is repainted here; Wheel does that itself after
// the call.
void TTool_SitePlan_Objects::Zoom(bool In, const QPoint& Map)
{
    if (!FCurrentSitePlan)
        return;
    TKSitePlanMapScroll vertical{FMap->VerticalBar()->value(), FMap->VerticalBar()->maximum()};
    TKSitePlanMapScroll horizontal{FMap->HorizontalBar()->value(), FMap->HorizontalBar()->maximum()};
    FCurrentSitePlan->MapZoom(In ? TSitePlanMapToolType::ZoomIn : TSitePlanMapToolType::ZoomOut, Map, vertical,
                              horizontal);
    FMap->HorizontalBar()->setValue(horizontal.Position);
    FMap->VerticalBar()->setValue(vertical.Position);
}

// Returns whether the wheel was used. Outside the map or without a plan it returns false and
// changes nothing.
bool TTool_SitePlan_Objects::Wheel(bool In, const QPoint& ScreenPoint)
{
    if (!FCurrentSitePlan || !FMap->ScreenBox().contains(ScreenPoint))
        return false;
    // The pointer position passes through two systems: from the screen to the paint box, then from
    // the paint box to the map, which is what Zoom expects.
    Zoom(In, FMap->ClientToMap(FMap->PaintBox()->mapFromGlobal(ScreenPoint)));
    RepaintMap();
    return true;
}

// The base class handles the event first, so the map is fitted after the form's own reaction.
void TTool_SitePlan_Objects::changeEvent(QEvent* Event)
{
    TKolvexDlgForm::changeEvent(Event);
    // Minimising, maximising or restoring shows the whole map.
    if (Event->type() == QEvent::WindowStateChange && FCurrentSitePlan)
        FMap->ShowAll();
}

void TTool_SitePlan_Objects::ShowMeridian()
{
    const TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    if (!params)
        return;
    ShowToolMeridian(FMeridian, params->Meridian());
}

// Copies the limits and the rounding from the plan into the edits; the factor is not among them
// and is set in SetCurrentSitePlan.
void TTool_SitePlan_Objects::ShowLimits()
{
    const TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    if (!params)
        return;
    // The former flag is put back instead of simply clearing it, because this also runs inside
    // SetCurrentSitePlan. Called from there the flag is true before and after; called from
    // SetToMaximum it goes from false to true and back to false.
    const bool setup = FInSetup;
    FInSetup = true;
    FLimits[0]->SetValue(params->MinX());
    FLimits[1]->SetValue(params->MinY());
    FLimits[2]->SetValue(params->MaxX());
    FLimits[3]->SetValue(params->MaxY());
    (params->AutoLimits() ? FAutomatic : FUserDefined)->setChecked(true);
    FRound->setChecked(params->RoundCorners());
    FRoundStep->SetValue(params->RoundStep());
    FInSetup = setup;
    SetControlStatus();
}

// Rebuilds the list with its selection signal ignored. A caller whose change affects the
// selection, such as RemoveSelected, has to refresh the values and the control states itself.
void TTool_SitePlan_Objects::FillList()
{
    const bool setup = FInSetup;
    FInSetup = true;
    FillObjectToolList(FList, FCurrentSitePlan ? FCurrentSitePlan->SitePlanObjects() : nullptr);
    FInSetup = setup;
}

QList<TKClass_SitePlanObject*> TTool_SitePlan_Objects::SelectedObjects() const
{
    return SelectedObjectToolItems<TKClass_SitePlanObject>(FList);
}

// With several entries selected, the first in list order is shown; with none, both labels are
// emptied. Each label gives the world coordinate and, in brackets, the plan coordinate, both with
// five decimals: world 1.5 and plan 0.25 read as 1.50000 (0.25000) where the decimal sign is a
// point.
void TTool_SitePlan_Objects::ShowValues()
{
    const QList<TKClass_SitePlanObject*> selected = SelectedObjects();
    if (selected.isEmpty()) {
        for (QLabel* label : FValues)
            label->clear();
        return;
    }
    const TKClass_SitePlanObject* object = selected.first();
    FValues[0]->setText(FloatToStrFixedLocal(object->WorldX(), 5) + QStringLiteral(" (")
                        + FloatToStrFixedLocal(object->PlanX(), 5) + QLatin1Char(')'));
    FValues[1]->setText(FloatToStrFixedLocal(object->WorldY(), 5) + QStringLiteral(" (")
                        + FloatToStrFixedLocal(object->PlanY(), 5) + QLatin1Char(')'));
}

// Derives the enabled states afresh from the plan and the selection, so it can be called after any
// change. Without parameters everything handled here is disabled.
void TTool_SitePlan_Objects::SetControlStatus()
{
    const TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    FRemove->setEnabled(params && !FList->selectedItems().isEmpty());
    // Limits can be typed, or set to the maximum, just while they are not automatic.
    const bool userLimits = params && !params->AutoLimits();
    for (TKolvexSpin* edit : FLimits)
        edit->setEnabled(userLimits);
    FSetToMaximum->setEnabled(userLimits);
    // Parameters exist only with a bound plan, so testing them first also protects the plan access
    // behind it.
    const bool rounding = params && FCurrentSitePlan->AllowRoundCorners();
    FRound->setEnabled(rounding);
    FRoundStep->setEnabled(rounding);
}

// Needs a bound plan, which the map callback guarantees. In the other map modes a press is no
// selection.
void TTool_SitePlan_Objects::MapMouseDown(const QPoint& Map)
{
    if (FMap->Mode() != TKolvexSmallMap::mPointer)
        return;
    const TKClass_SitePlanObjects* objects = FCurrentSitePlan->SitePlanObjects();
    qsizetype index = -1;
    const TKClass_SitePlanObject* hit = objects ? objects->FirstInRect(Map, kPickWidth, index) : nullptr;
    if (!hit)
        return;
    // The old selection is given up only once an object has been hit, so a click on an empty spot
    // keeps it.
    FList->clearSelection();
    SelectObjectToolItem(FList, hit, true);
}

void TTool_SitePlan_Objects::MapRubberBand(const QRect& Map, bool AddToSelection)
{
    const TKClass_SitePlanObjects* objects = FCurrentSitePlan->SitePlanObjects();
    if (objects)
        SelectObjectToolItemsInRect(FList, *objects, Map, AddToSelection);
}

// Needs a bound plan. WasEmpty has to be taken before the objects are added. Limits set by the
// user survive an addition to a plan that already had objects, while the first objects always set
// the frame.
void TTool_SitePlan_Objects::ObjectsChanged(bool WasEmpty)
{
    TKClass_SitePlanObjects* objects = FCurrentSitePlan->SitePlanObjects();
    const TKClass_SitePlanParams* params = FCurrentSitePlan->SitePlanParams();
    // The objects are brought up to date before the frame is fitted, as the frame is taken from
    // them.
    if (objects)
        objects->HandleObjectsChange();
    if (WasEmpty || (params && params->AutoLimits())) {
        FCurrentSitePlan->SetFrameToObjectMax();
        ShowLimits();
    }
}

// The index selects one of the five entries 0 to 4 of KolvexToolMeridians; the button group's -1
// for no button is refused as well. Choosing the meridian already in use is ignored, which saves a
// transformation without effect.
void TTool_SitePlan_Objects::MeridianClicked(int Index)
{
    TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    if (FInSetup || !params || Index < 0 || Index > 4 || KolvexToolMeridians[Index] == params->Meridian())
        return;
    params->SetMeridian(KolvexToolMeridians[Index]);
    // The order matters: the new meridian is stored, the coordinates are transformed with it, the
    // objects are updated, and then the frame is fitted to them. This happens with user-defined
    // limits too, because those belonged to the coordinates before the transformation.
    FCurrentSitePlan->TransGauss();
    if (TKClass_SitePlanObjects* objects = FCurrentSitePlan->SitePlanObjects())
        objects->HandleObjectsChange();
    FCurrentSitePlan->SetFrameToObjectMax();
    ShowLimits();
    RepaintMap();
    ShowValues();
    FCurrentSitePlan->CheckSitePlanObjects(sitecfl_ChangeMeridian);
}

// Changes neither the limits nor the list, so a check of the positions and a repaint are enough;
// the other handlers check the objects instead.
void TTool_SitePlan_Objects::SouthernClicked(bool Checked)
{
    TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    if (FInSetup || !params)
        return;
    params->SetSouthernHemisphere(Checked);
    FCurrentSitePlan->CheckSitePlanPositions(sitecfl_ChangeHemisphere);
    RepaintMap();
}

// Serves all the limit, rounding and factor edits together: whichever was left, the whole set is
// compared and written.
void TTool_SitePlan_Objects::LimitsEdited()
{
    TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    if (FInSetup || !params)
        return;
    const double minX = FLimits[0]->Value();
    const double minY = FLimits[1]->Value();
    double maxX = FLimits[2]->Value();
    double maxY = FLimits[3]->Value();
    const double factor = FFactor->Value();
    // Merely passing through an edit must not trigger a repaint and a check of the plan, so equal
    // values end the call here.
    const bool unchanged = minX == params->MinX() && minY == params->MinY() && maxX == params->MaxX()
                           && maxY == params->MaxY() && FRound->isChecked() == params->RoundCorners()
                           && FRoundStep->Value() == params->RoundStep() && factor == params->CoordFactor();
    if (unchanged)
        return;
    bool corrected = false;
    // A range that is empty or reversed is repaired by moving the maximum, never the minimum. With
    // minimum 500 and maximum 400 the maximum becomes 501.
    if (minY >= maxY) {
        maxY = minY + 1.0;
        corrected = true;
    }
    if (minX >= maxX) {
        maxX = minX + 1.0;
        corrected = true;
    }
    // SetLimits takes both X limits before the Y limits, unlike the edits, which are ordered Min
    // X, Min Y, Max X, Max Y.
    params->SetLimits(minX, maxX, minY, maxY);
    params->SetRoundCorners(FRound->isChecked());
    params->SetRoundStep(FRoundStep->Value());
    // A factor of zero or below is not stored; the other values are still taken.
    if (factor > 0.0)
        params->SetCoordFactor(factor);
    // The edits still hold the rejected maximum, so they are filled again when a limit was
    // repaired.
    if (corrected)
        ShowLimits();
    // Follows all the setters, so that it works with the complete new set of values.
    params->FrameChanged();
    RepaintMap();
    FCurrentSitePlan->CheckSitePlanObjects(sitecfl_CoordFrame);
}

void TTool_SitePlan_Objects::SetToMaximum()
{
    if (FInSetup || !FCurrentSitePlan)
        return;
    FCurrentSitePlan->SetFrameToObjectMax();
    RepaintMap();
    ShowLimits();
    FCurrentSitePlan->CheckSitePlanObjects(sitecfl_CoordFrame);
}

// Switching to automatic fits the frame at once. Switching to user-defined keeps the present
// limits as the starting point, and ShowLimits then enables their edits.
void TTool_SitePlan_Objects::AutoFrameClicked(bool Automatic)
{
    TKClass_SitePlanParams* params = FCurrentSitePlan ? FCurrentSitePlan->SitePlanParams() : nullptr;
    if (FInSetup || !params)
        return;
    params->SetAutoLimits(Automatic);
    if (Automatic)
        FCurrentSitePlan->SetFrameToObjectMax();
    RepaintMap();
    ShowLimits();
    FCurrentSitePlan->CheckSitePlanObjects(sitecfl_CoordFrame);
}

void TTool_SitePlan_Objects::RemoveSelected()
{
    if (!FCurrentSitePlan)
        return;
    TKClass_SitePlanObjects* objects = FCurrentSitePlan->SitePlanObjects();
    const TKClass_SitePlanParams* params = FCurrentSitePlan->SitePlanParams();
    if (!objects || !params)
        return;
    bool removed = false;
    bool finalRemoved = false;
    // SelectedObjects returns a list of its own, so removing objects from the plan does not
    // disturb the loop.
    for (TKClass_SitePlanObject* object : SelectedObjects()) {
        // The scene objects are dealt with while the plan object still exists, since it is passed
        // by reference; after FreeI that would be too late.
        if (object->IsInFinalPlan) {
            FCurrentSitePlan->CheckRemoveSceneGraphicObjects(*object);
            finalRemoved = true;
        }
        objects->FreeI(object);
        removed = true;
    }
    // The list is rebuilt before ShowValues reads the selection, so that no entry of a removed
    // object is asked for its coordinates.
    FillList();
    ShowValues();
    SetControlStatus();
    if (!removed)
        return;
    objects->HandleObjectsChange();
    // With automatic limits the removal may move the frame, so the plan is checked for a changed
    // frame. With fixed limits the frame stays, and a check is needed only if one of the removed
    // objects was in the final plan.
    if (params->AutoLimits()) {
        FCurrentSitePlan->SetFrameToObjectMax();
        ShowLimits();
        RepaintMap();
        FCurrentSitePlan->CheckSitePlanObjects(sitecfl_CoordFrame);
    } else {
        RepaintMap();
        if (finalRemoved)
            FCurrentSitePlan->CheckSitePlanObjects(sitecfl_DeleteObjects);
    }
}

TKOM_Elementar* TTool_SitePlan_Objects::DroppedNode(const QMimeData* Data) const
{
    return FCurrentSitePlan ? ObjectToolDroppedNode(this, Data) : nullptr;
}

// The adding is deferred, and the tool may have lost its plan by then; AddNode therefore tests the
// plan again instead of relying on the test made here.
void TTool_SitePlan_Objects::DropNode(const QMimeData* Data)
{
    TKOM_Elementar* node = DroppedNode(Data);
    if (node)
        AddDroppedNodeLater(this, *node, [this](TKOM_Elementar& Dropped) { AddNode(&Dropped); });
}

// Returns false without a change when no plan is bound, the node is of an unsuitable kind, or its
// query yields no result.
bool TTool_SitePlan_Objects::AddNode(TK_Kolvex* Node)
{
    auto* node = ObjectAs<TKOM_Elementar>(Node);
    if (!FCurrentSitePlan || !node || !IsObjectToolNode(*node))
        return false;
    auto* query = dynamic_cast<TKClass_KQQuery*>(node->ExecutedObjectQueryNeeded());
    const TKClass_KQResult* result = query ? query->GetQueryResult() : nullptr;
    TKClass_SitePlanObjects* objects = FCurrentSitePlan->SitePlanObjects();
    if (!result || !objects)
        return false;
    const TKClass_ProjectList* projects = result->GetProjects();
    // Has to be read before the first addition, since ObjectsChanged decides by it whether the
    // frame is fitted.
    const bool wasEmpty = objects->Count() == 0;
    bool added = false;
    // Project and location together identify an object. One already in the plan is skipped, so
    // dropping the same query twice adds nothing the second time; a hit whose project parameters
    // cannot be found is left out too.
    const auto add = [&](const TKClass_KQResultObject& Hit) {
        const QString projectID = Hit.GetPRJID();
        const qint16 locationID = qint16(Hit.GetLocationID());
        if (objects->ReturnBrg(projectID, locationID))
            return;
        TKClass_ProjectParams* params = projects ? projects->FindProjectParams(projectID) : nullptr;
        if (params && FCurrentSitePlan->AddSitePlanObject(*params, locationID))
            added = true;
    };
    // Runs the costly follow-up once for a group of additions instead of once per hit.
    // ObjectsChanged comes before FillList, so the list shows the objects in their updated order.
    const auto finish = [&] {
        if (!added)
            return;
        ObjectsChanged(wasEmpty);
        FillList();
        RepaintMap();
        FCurrentSitePlan->CheckSitePlanObjects(sitecfl_AddObjects);
    };
    // A node standing for one result object adds just that one; otherwise the node stands for its
    // query and all hits are offered.
    if (const TKClass_KQResultObject* single = node->GetQueryResultObject()) {
        add(*single);
    } else if (const TKClass_KQResultObjects* hits = result->GetObjects()) {
        AddHitsUnderAction(this, kMsgSitePlan, *hits, add, finish);
    }
    finish();
    return added;
}

// Drops on the list arrive at its viewport, as in Qt's scroll areas generally, so that widget is
// watched. They take the same path as drops on the map; other events go on to the base class.
bool TTool_SitePlan_Objects::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FList->viewport()
        && FilterObjectToolDrop(
            Event, [this](const QMimeData* Data) { return DroppedNode(Data) != nullptr; },
            [this](const QMimeData* Data) { DropNode(Data); }))
        return true;
    return TKolvexDlgForm::eventFilter(Watched, Event);
}
