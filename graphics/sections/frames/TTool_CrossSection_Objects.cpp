/*
 * Builds the page on which the objects of a cross section are chosen, and writes user input into
 * FCurrentSection. Objects arrive as dropped nodes through DroppedNode, DropNode and AddNode. List
 * and map share one selection, held by the list, and drawing, value labels and removal read it
 * through SelectedObjects. Adding or removing objects is followed by CalcMap, a refill of the list
 * and a repaint, since the entries stand for the section's own objects. FInSetup marks changes
 * made by code, so that handlers do not take them for user input.
 */
#include "graphics/sections/frames/TTool_CrossSection_Objects.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "graphics/window/frames/KolvexObjectToolParts.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "queries/object/TK_KQQuery.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TTool_CrossSection_Objects_impl {

// Numbers of message texts, most read through MessageText; AddNode passes kMsgAssistant on as a
// bare number. kHelpObjectsTool is not a text but the topic for ShowHelpTopic.
constexpr quint16 kMsgObjectsToolSection = 2382;
constexpr quint16 kMsgObjectsToolObjects = 1408;
constexpr quint16 kMsgLoadingText = 1321;
constexpr quint16 kMsgDragText = 4289;
constexpr quint16 kMsgRemove = 1324;
constexpr quint16 kMsgMeridian = 1325;
constexpr quint16 kMsgFactor = 3522;
constexpr quint16 kMsgGroundLevel = 1327;
constexpr quint16 kMsgEndDepth = 1328;
constexpr quint16 kMsgLineDeleted = 4288;
constexpr quint16 kMsgProceed = 5839;
constexpr quint16 kMsgObjectUsed = 4290;
constexpr quint16 kMsgAssistant = 1319;
constexpr qint32 kHelpObjectsTool = 7396;

QString Colon(quint16 Id)
{
    return MessageText(Id) + QLatin1Char(':');
}

} // namespace TTool_CrossSection_Objects_impl

using namespace TTool_CrossSection_Objects_impl;

TTool_CrossSection_Objects::TTool_CrossSection_Objects(QWidget* Owner) : TTool_CrossSection(Owner)
{
    setObjectName(QStringLiteral("Tool_CrossSectionObjects"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addLayout(BuildMapButtons(false));
    left->addWidget(FMap, 1);
    layout->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    right->addLayout(BuildPageButtons(1));
    FTexts[0] = new QLabel(this);
    FTexts[1] = new QLabel(this);
    for (QLabel* text : FTexts) {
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
    FFactor = new QLineEdit(factor);
    FFactor->setObjectName(QStringLiteral("EDFactor"));
    // Unsigned, up to 8 integer digits and 6 decimals.
    FFactor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}([.,]\\d{0,6})?")),
                                                          FFactor));
    factorRow->addWidget(FFactor);
    right->addWidget(factor);
    auto* values = new QGridLayout;
    const QString captions[] = {QStringLiteral("X:"), QStringLiteral("Y:"), MessageText(kMsgGroundLevel),
                                MessageText(kMsgEndDepth)};
    // The row ties a caption to its label: ShowValues fills FValues in this same order, X, Y,
    // ground level and end depth, so a new row has to be added in both places. The labels are
    // named LBValue0 to LBValue3.
    for (int i = 0; i < 4; ++i) {
        values->addWidget(new QLabel(captions[i], this), i, 0);
        FValues[i] = new QLabel(this);
        FValues[i]->setObjectName(QStringLiteral("LBValue%1").arg(i));
        values->addWidget(FValues[i], i, 1);
    }
    right->addLayout(values);
    right->addStretch();
    layout->addLayout(right, 2);

    SetToolMode(TKolvexSmallMap::mPointer);
    // The map asks with the same test that DropNode repeats, so a node refused while hovering is
    // also ignored when dropped.
    FMap->OnCanDrop = [this](const QMimeData* Data) { return DroppedNode(Data) != nullptr; };
    FMap->OnDrop = [this](const QMimeData* Data) { DropNode(Data); };
    // Qt emits itemSelectionChanged for changes made by code too, so without the flag a refill of
    // the list would run this against a half-built list.
    connect(FList, &QListWidget::itemSelectionChanged, this, [this] {
        if (FInSetup)
            return;
        ShowValues();
        SetControlStatus();
        RepaintMap();
    });
    connect(FRemove, &QPushButton::clicked, this, &TTool_CrossSection_Objects::RemoveSelected);
    // idClicked, clicked and textEdited report user input, not setChecked or setText, so
    // BindSection can fill the check box and the factor without writing them back into the
    // section.
    connect(FMeridian, &QButtonGroup::idClicked, this, &TTool_CrossSection_Objects::MeridianClicked);
    connect(FSouthern, &QCheckBox::clicked, this, &TTool_CrossSection_Objects::SouthernClicked);
    connect(FFactor, &QLineEdit::textEdited, this, &TTool_CrossSection_Objects::FactorEdited);
    // Called from a constructor, the virtual call resolves to this class's version; an override in
    // a derived class would not run here.
    SetControlResources();
    SetControlStatus();
}

void TTool_CrossSection_Objects::SetControlResources()
{
    setWindowTitle(Colon(kMsgObjectsToolSection) + QLatin1Char(' ') + MessageText(kMsgObjectsToolObjects));
    FTexts[0]->setText(MessageText(kMsgLoadingText));
    FTexts[1]->setText(MessageText(kMsgDragText));
}

void TTool_CrossSection_Objects::CallHelp()
{
    ShowHelpTopic(kHelpObjectsTool);
}

void TTool_CrossSection_Objects::BindSection()
{
    if (TKClass_SectionParams* params = FCurrentSection->SectionParams()) {
        FFactor->setText(FloatToStrShort(params->CoordFactor()));
        FSouthern->setChecked(params->SouthernHemisphere());
    }
    ShowMeridian();
    // TransGauss comes before CalcMap here and in MeridianClicked. ShowValues has to follow both,
    // because it prints the calculated coordinates next to the entered ones.
    FCurrentSection->TransGauss();
    FCurrentSection->CalcMap();
    FillList();
    ShowValues();
    SetControlStatus();
}

void TTool_CrossSection_Objects::ShowMeridian()
{
    // Also used by MeridianClicked to put the buttons back after a refusal, so it reads the stored
    // meridian and not the state of the buttons.
    const TKClass_SectionParams* params = FCurrentSection ? FCurrentSection->SectionParams() : nullptr;
    if (!params)
        return;
    ShowToolMeridian(FMeridian, params->Meridian());
}

void TTool_CrossSection_Objects::FillList()
{
    // The former value is restored instead of false, so a refill inside a wider setup does not end
    // that setup early. As the selection handler is muted meanwhile, callers run ShowValues and
    // SetControlStatus themselves where these must follow.
    const bool setup = FInSetup;
    FInSetup = true;
    FillObjectToolList(FList, FCurrentSection ? FCurrentSection->SectionObjects() : nullptr);
    FInSetup = setup;
}

QList<TKClass_SectionObject*> TTool_CrossSection_Objects::SelectedObjects() const
{
    return SelectedObjectToolItems<TKClass_SectionObject>(FList);
}

void TTool_CrossSection_Objects::ShowValues()
{
    const QList<TKClass_SectionObject*> selected = SelectedObjects();
    // With several objects selected, the labels show the first in list order; with none, they are
    // emptied so no values of an earlier object stay behind.
    if (selected.isEmpty()) {
        for (QLabel* label : FValues)
            label->clear();
        return;
    }
    const TKClass_SectionObject* object = selected.first();
    // The entered coordinate comes first, the calculated one follows in brackets.
    FValues[0]->setText(FloatToStrFixedLocal(object->XCoord(), 5) + QStringLiteral(" (")
                        + FloatToStrFixedLocal(object->XCalcCoord(), 5) + QLatin1Char(')'));
    FValues[1]->setText(FloatToStrFixedLocal(object->YCoord(), 5) + QStringLiteral(" (")
                        + FloatToStrFixedLocal(object->YCalcCoord(), 5) + QLatin1Char(')'));
    FValues[2]->setText(FloatToStrFixedLocal(object->ZCoordB(), 3));
    FValues[3]->setText(FloatToStrFixedLocal(object->ZCoordE(), 3));
}

void TTool_CrossSection_Objects::SetControlStatus()
{
    FRemove->setEnabled(FCurrentSection && !FList->selectedItems().isEmpty());
}

void TTool_CrossSection_Objects::DrawObjects(TKolvexDC& DC, const QPoint& Origin, const QSize& Box)
{
    const QList<TKClass_SectionObject*> selected = SelectedObjects();
    // The callback tells the section which objects to draw as selected. The const_cast only makes
    // the pointer types match for the comparison; the object is not changed.
    FCurrentSection->DrawMapObjects(DC, Origin.x(), Origin.y(), Box, [&selected](const TKClass_SectionObject& Object) {
        return selected.contains(const_cast<TKClass_SectionObject*>(&Object));
    });
}

void TTool_CrossSection_Objects::MapMouseDown(const QPoint& Map, Qt::KeyboardModifiers)
{
    if (ToolMode() != TKolvexSmallMap::mPointer)
        return;
    TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
    // The 3 gives the search some margin around the clicked point, so the object need not be met
    // exactly. A click that hits nothing leaves the selection as it was.
    const TKClass_SectionObject* hit = objects ? objects->FirstInRect(Map, 3) : nullptr;
    if (!hit)
        return;
    // A click replaces the selection whatever modifier keys are held; adding to it is possible
    // through MapRubberBand.
    FList->clearSelection();
    SelectObjectToolItem(FList, hit, true);
}

void TTool_CrossSection_Objects::MapRubberBand(const QRect& Map, bool AddToSelection)
{
    TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
    if (objects)
        SelectObjectToolItemsInRect(FList, *objects, Map, AddToSelection);
}

void TTool_CrossSection_Objects::MeridianClicked(int Index)
{
    TKClass_SectionParams* params = FCurrentSection ? FCurrentSection->SectionParams() : nullptr;
    // Index picks from KolvexToolMeridians and is limited to 0 to 4 before the table is read; an
    // idClicked value outside that range is ignored.
    if (FInSetup || !params || Index < 0 || Index > 4)
        return;
    const double meridian = KolvexToolMeridians[Index];
    if (meridian != params->Meridian()) {
        const TKClass_SectionPoints* points = FCurrentSection->SectionPoints();
        // Changing the meridian deletes the line of section, so the user is asked first, but only
        // if the line has points.
        if (points && points->Count() > 0
            && KolvexInteraction().Ask(MessageText(kMsgLineDeleted) + QLatin1Char('\n') + MessageText(kMsgProceed),
                                       MessageText(kMsgMeridian), TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
                   != mrYes) {
            // The clicked button is already checked at this point; after a refusal the display has
            // to be set back to the stored meridian.
            ShowMeridian();
            return;
        }
        // The new meridian is stored before the section is told to recalculate its objects, so
        // that the recalculation can already read it.
        params->SetMeridian(meridian);
        FCurrentSection->ClearSchnittLine();
        FCurrentSection->SectionObjectsChanged(socfl_RecalcAllObjects);
    }
    // Reached for an unchanged meridian as well: clicking the active button again keeps the line
    // and sends no change notice, but still recalculates coordinates and map.
    FCurrentSection->TransGauss();
    FCurrentSection->CalcMap();
    RepaintMap();
    ShowValues();
}

void TTool_CrossSection_Objects::SouthernClicked(bool Checked)
{
    TKClass_SectionParams* params = FCurrentSection ? FCurrentSection->SectionParams() : nullptr;
    if (FInSetup || !params)
        return;
    // Unlike a new meridian, this keeps the line of section and asks nothing; only the map is
    // calculated and drawn again.
    params->SetSouthernHemisphere(Checked);
    FCurrentSection->CalcMap();
    RepaintMap();
}

void TTool_CrossSection_Objects::FactorEdited(const QString& Text)
{
    TKClass_SectionParams* params = FCurrentSection ? FCurrentSection->SectionParams() : nullptr;
    double value = 0.0;
    // Runs on every keystroke. Text that does not parse leaves the last factor in place, while
    // intermediate numbers count: typing 1,25 stores 1 first and 1.25 at the end. Point and comma
    // are both accepted.
    if (FInSetup || !params || !TryTextToFloatDotOrComma(Text.trimmed(), value))
        return;
    params->SetCoordFactor(value);
    FCurrentSection->SectionDimensionChanged(socfl_DimensionChanged);
}

void TTool_CrossSection_Objects::RemoveSelected()
{
    if (!FCurrentSection)
        return;
    TKClass_SectionObjects* objects = FCurrentSection->SectionObjects();
    TKClass_SectionPoints* points = FCurrentSection->SectionPoints();
    bool placedRemoved = false;
    // SelectedObjects returns a list of its own, so freeing objects inside the loop does not
    // disturb the iteration.
    for (TKClass_SectionObject* object : SelectedObjects()) {
        // An object that already has a position in the section is removed only after a question
        // naming it. A refusal skips just this object and the loop goes on with the next.
        if (object->PositionType() != spt_none) {
            if (KolvexInteraction().Ask(FormatMessagePattern(MessageText(kMsgObjectUsed), {object->LongName()}), MessageText(kMsgRemove),
                                        TMsgDlgButtons{mbYes, mbNo}, mbYes, mtConfirmation)
                != mrYes)
                continue;
            // Points of the line refer to a directly placed object by project and location ID.
            // They stay in the line as points without an object, marked by an empty project ID and
            // location -1. The loop does not stop at the first match, as several points may carry
            // the same IDs.
            if (object->PositionType() == spt_direct && points) {
                for (qsizetype i = 0; i < points->Count(); ++i) {
                    TKClass_SectionPoint* point = points->Point(i);
                    if (point && point->ProjectID() == object->ProjectID() && point->LocationID() == object->LocationID()) {
                        point->SetProjectID(QString());
                        point->SetLocationID(-1);
                    }
                }
            }
            placedRemoved = true;
        }
        // Has to come before FreeI, since it is given the object itself.
        FCurrentSection->CheckRemoveGraphicObjects(*object);
        objects->FreeI(object);
    }
    // The list entries still stand for freed objects until FillList has run, so SelectedObjects
    // must not be used before it; ShowValues, SetControlStatus and the repaint therefore come
    // afterwards.
    FCurrentSection->CalcMap();
    FillList();
    ShowValues();
    SetControlStatus();
    RepaintMap();
    // One notice for the whole removal, sent only if a placed object went. Removing objects
    // without a position sends none.
    if (placedRemoved)
        FCurrentSection->SectionObjectsChanged(socfl_DeleteObject);
}

TKOM_Elementar* TTool_CrossSection_Objects::DroppedNode(const QMimeData* Data) const
{
    // Without a section nothing can be dropped: the null result makes both the hover test and
    // DropNode refuse.
    return FCurrentSection ? ObjectToolDroppedNode(this, Data) : nullptr;
}

void TTool_CrossSection_Objects::DropNode(const QMimeData* Data)
{
    TKOM_Elementar* node = DroppedNode(Data);
    // The node is handed to AddDroppedNodeLater instead of calling AddNode directly from the drop
    // handler.
    if (node)
        AddDroppedNodeLater(this, *node, [this](TKOM_Elementar& Dropped) { AddNode(&Dropped); });
}

bool TTool_CrossSection_Objects::AddNode(TK_Kolvex* Node)
{
    auto* node = ObjectAs<TKOM_Elementar>(Node);
    if (!FCurrentSection || !node || !IsObjectToolNode(*node))
        return false;
    IKolvexObjectQuery* query = node->ExecutedObjectQueryNeeded();
    auto* kqQuery = dynamic_cast<TKClass_KQQuery*>(query);
    // Covers a missing query as well, as dynamic_cast of a null pointer gives null.
    if (!kqQuery)
        return false;
    bool added = false;
    // Shared by both branches below. It does nothing until an object was added, and a repeated run
    // merely rebuilds the same list and map, so it can be passed to AddHitsUnderAction and still
    // be called at the end.
    const auto finish = [&] {
        if (!added)
            return;
        FCurrentSection->CalcMap();
        FillList();
        RepaintMap();
    };
    // A node that stands for one result object adds just that one; otherwise every hit of the
    // query is offered in turn. Hits for which AddQueryResult returns null do not count as added.
    if (const TKClass_KQResultObject* single = node->GetQueryResultObject()) {
        added = FCurrentSection->AddQueryResult(*kqQuery, *single) != nullptr;
    } else if (const TKClass_KQResult* result = kqQuery->GetQueryResult(); result && result->GetObjects()) {
        AddHitsUnderAction(
            this, kMsgAssistant, *result->GetObjects(),
            [&](const TKClass_KQResultObject& Hit) {
                if (FCurrentSection->AddQueryResult(*kqQuery, Hit))
                    added = true;
            },
            finish);
    }
    finish();
    return added;
}

bool TTool_CrossSection_Objects::eventFilter(QObject* Watched, QEvent* Event)
{
    // Qt delivers drag and drop over a list to its viewport, not to the list itself. Such drops
    // take the same path as those on the map; all other events go to the base class.
    if (Watched == FList->viewport()
        && FilterObjectToolDrop(
            Event, [this](const QMimeData* Data) { return DroppedNode(Data) != nullptr; },
            [this](const QMimeData* Data) { DropNode(Data); }))
        return true;
    return TTool_CrossSection::eventFilter(Watched, Event);
}
