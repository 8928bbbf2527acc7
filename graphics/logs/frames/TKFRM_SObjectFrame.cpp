/*
 * Lets the user bind a single-object frame to an object of a project, either as a link or as
 * embedded data. FillEdits shows the current binding and then displays one of two panels in the
 * same place: a list of the project's objects, or a hint when FillObjectList cannot supply one.
 * The list comes from a query found in the object manager's tree; its rows hold raw pointers to
 * the hits, and FResult keeps the result they came from. A click in the list copies project,
 * number and connection type into the parameters, while the radio buttons change only the
 * connection type.
 */
#include "graphics/logs/frames/TKFRM_SObjectFrame.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_Services.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "projects/TK_KolvexObject.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QListWidget>

#include <algorithm>

#include <exception>

namespace TKFRM_SObjectFrame_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeObject = 275;
constexpr quint16 kMsgHintLayoutList = 3163;
constexpr quint16 kMsgHintSelectInManager = 2388;
constexpr quint16 kMsgHintDrag = 3149;
constexpr quint16 kMsgHintEmbedded = 3162;
// Item data role under which a list row keeps the pointer to its hit.
constexpr int kHitRole = Qt::UserRole + 1;

// Gives null for a missing item and for a row without stored data, such as the sample rows of
// FillHelpValues. The pointer is not owned and is usable only while the query result exists.
TKClass_KQResultObject* HitOf(const QListWidgetItem* item)
{
    return item ? static_cast<TKClass_KQResultObject*>(item->data(kHitRole).value<void*>()) : nullptr;
}

} // namespace
} // namespace TKFRM_SObjectFrame_impl

TKFRM_SObjectFrame::TKFRM_SObjectFrame(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    LBShow = MakeFrameLabel(FramePanel(), "LBShow", MessageText(2386), 8, 6);
    LBDBName = MakeFrameLabel(FramePanel(), "LBDBName", QStringLiteral("-"), 16, 24);
    LBPRJName = MakeFrameLabel(FramePanel(), "LBPRJName", QStringLiteral("-"), 16, 40);
    LBLocName = MakeFrameLabel(FramePanel(), "LBLocName", QStringLiteral("-"), 16, 56);
    RBLink = MakeFrameRadioButton(FramePanel(), "RBLink", MessageText(1316), 8, 78, 250);
    RBData = MakeFrameRadioButton(FramePanel(), "RBData", MessageText(1315), 8, 96, 250);
    MakeFrameButtonGroup(this, {RBLink, RBData});
    SetPropertyTag(RBLink, TKClass_SObjectFrameParams::PropConnectionType);
    SetPropertyTag(RBData, TKClass_SObjectFrameParams::PropConnectionType);
    connect(RBLink, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ConnectionClick(true);
    });
    connect(RBData, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            ConnectionClick(false);
    });

    PNSelect = new TKolvexPanel(FramePanel());
    PNSelect->setObjectName(QStringLiteral("PNSelect"));
    PNSelect->setGeometry(0, 120, 300, 180);
    LBSelect = MakeFrameLabel(PNSelect, "LBSelect", GetResMessageColon(3027), 8, 0);
    LocList = new TKolvexListBox(PNSelect);
    LocList->setObjectName(QStringLiteral("LocList"));
    LocList->setGeometry(8, 18, 284, 158);
    SetPropertyTag(LocList, TKClass_SObjectFrameParams::PropLocationID);
    connect(LocList, &QListWidget::itemClicked, this, [this] { LocListClick(); });
    // Handles only the loss of the selection. Choosing a row is covered by itemClicked, so
    // reacting here as well would apply one choice twice.
    connect(LocList, &QListWidget::itemSelectionChanged, this, [this] {
        if (LocList->selectedItems().isEmpty())
            LocListClick();
    });

    PNHint = new TKolvexPanel(FramePanel());
    PNHint->setObjectName(QStringLiteral("PNHint"));
    // Same rectangle as PNSelect; ShowHint and ShowSelection make sure that one is hidden when the
    // other is shown.
    PNHint->setGeometry(0, 120, 300, 180);
    PNHintLB = new TKolvexCaptionPanel(PNHint);
    PNHintLB->setObjectName(QStringLiteral("PNHintLB"));
    PNHintLB->setGeometry(8, 0, 284, 110);
    PNHintLB->SetWordWrap(true);
    AnimDrag = MakeFrameLabel(PNHint, "AnimDrag", QString(), 8, 116);
    AnimDrag->setPixmap(QPixmap());
    SetDesignSize(300, 300);
    PNSelect->hide();
}

// Finds the enclosing frame by searching upwards from the edited object; null when there is none.
TKClass_SObjectFrame* TKFRM_SObjectFrame::Frame() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    return object ? ObjectAs<TKClass_SObjectFrame>(object->GetParentClassSelf(ClassOf<TKClass_SObjectFrame>()))
                  : nullptr;
}

void TKFRM_SObjectFrame::FillEdits()
{
    using namespace TKFRM_SObjectFrame_impl;
    // Reset together with the list, since the rows point to hits of this result.
    FResult = nullptr;
    LocList->clear();
    const auto* params = PropertyObjectAs<TKClass_SObjectFrameParams>();
    if (!params)
        return;
    TKClass_SObjectFrame* frame = Frame();
    TKClass_LoadedKolvexObject* loaded = frame ? frame->GetFirstFrameObject() : nullptr;
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    // Taken from the frame's first loaded object. If the frame, the loaded entry, its object or
    // the name is missing, a question mark is shown. It has to be set before ShowInfo, which
    // displays it.
    FObjectName = object ? object->GENDATA_GetLongName() : QString();
    if (FObjectName.isEmpty())
        FObjectName = QStringLiteral("?");
    ShowInfo();
    // The radio buttons know two states only: every type other than KLSCon_Data, including an
    // empty or whole-project connection, checks RBLink.
    const TKL_SFrameConType connection = params->ConnectionType();
    (connection == KLSCon_Data ? RBData : RBLink)->setChecked(true);

    // Inside a layout list no objects are offered, so the hint is shown without the drag picture
    // and no query is run.
    if (InsideClassNamed(params, "TKClass_LayoutList")) {
        ShowHint(MessageText(kMsgHintLayoutList) + u'\n' + u'\n' + MessageText(kMsgHintSelectInManager), false);
        return;
    }
    switch (connection) {
    case KLSCon_Empty:
        ShowHint(MessageText(kMsgHintDrag), true);
        break;
    case KLSCon_Data:
        // Embedded data can be shown even when its project cannot be reached. A loaded object
        // without a list therefore gets the hint about embedding, while no object at all gets just
        // the drag hint.
        if (!frame || !object)
            ShowHint(MessageText(kMsgHintDrag), true);
        else if (FillObjectList())
            ShowSelection();
        else
            ShowHint(MessageText(kMsgHintEmbedded) + u'\n' + u'\n' + MessageText(kMsgHintDrag), true);
        break;
    case KLSCon_Link:
        if (FillObjectList())
            ShowSelection();
        else
            ShowHint(MessageText(kMsgHintDrag), true);
        break;
    // Neither panel is switched for these two types; ShowInfo has already disabled the selection
    // controls.
    case KLSCon_Project:
    case KLSCon_Database:
        break;
    }
}

void TKFRM_SObjectFrame::FillHelpValues()
{
    LBDBName->SetCaption(QStringLiteral("Kolvex-Database"));
    LBPRJName->SetCaption(MessageText(2084) + QStringLiteral(" 1"));
    LBLocName->SetCaption(QStringLiteral("B 01"));
    RBLink->setChecked(true);
    LocList->clear();
    for (int i = 1; i <= 4; ++i)
        LocList->addItem(QStringLiteral("B 0") + QString::number(i));
    LocList->setCurrentRow(0);
    ShowSelection();
}

void TKFRM_SObjectFrame::ShowInfo()
{
    const auto* params = PropertyObjectAs<TKClass_SObjectFrameParams>();
    if (!params)
        return;
    const TKL_SFrameConType connection = params->ConnectionType();
    if (connection == KLSCon_Empty) {
        for (TKolvexLabel* label : {LBDBName, LBPRJName, LBLocName})
            label->SetCaption(QStringLiteral("-"));
    } else {
        const TKClass_ProjectParams* project = params->ProjectParams();
        // A connection without project parameters shows empty names, while the dashes above stand
        // for no connection at all.
        LBDBName->SetCaption(project ? project->PrjDatabaseName() : QString());
        LBPRJName->SetCaption(project ? project->PrjName() : QString());
        LBLocName->SetCaption(FObjectName);
    }
    // These connections name no single object, so the object's name is blanked and the choice of
    // object disabled. The same loop enables the controls again for the other types.
    const bool wholeProject = connection == KLSCon_Project || connection == KLSCon_Database;
    if (wholeProject)
        LBLocName->SetCaption(QString());
    for (QWidget* control : {static_cast<QWidget*>(RBLink), static_cast<QWidget*>(RBData),
                             static_cast<QWidget*>(LBSelect), static_cast<QWidget*>(LocList),
                             static_cast<QWidget*>(PNSelect)})
        control->setEnabled(!wholeProject);
}

void TKFRM_SObjectFrame::ShowHint(const QString& Text, bool Animation)
{
    PNHintLB->SetCaption(Text);
    // Must follow the caption, because the layout measures the text just set.
    ArrangeHint();
    AnimDrag->setVisible(Animation);
    PNSelect->hide();
    PNHint->show();
}

void TKFRM_SObjectFrame::ArrangeHint()
{
    // Resize events can arrive while the constructor is still building the panels.
    if (!PNHint || !PNHintLB || !AnimDrag)
        return;
    // The visible width: the frame's, or its panel's when that is narrower.
    const int width = std::max(100, std::min(this->width(), FramePanel()->width()));
    PNHint->resize(width, PNHint->height());
    PNHintLB->resize(width - 16, PNHintLB->height());
    // Measured after the label has its new width, as the width decides how the text wraps. A text
    // 150 high gives a label of 154 and puts AnimDrag at 0 + 154 + 6 = 160; if AnimDrag is 40
    // high, PNHint becomes 200.
    const int textHeight = PNHintLB->CaptionLabel()->TextExtent(PNHintLB->width()).height();
    PNHintLB->resize(PNHintLB->width(), std::max(110, textHeight + 4));
    AnimDrag->move(AnimDrag->x(), PNHintLB->y() + PNHintLB->height() + 6);
    PNHint->resize(width, std::max(180, AnimDrag->y() + AnimDrag->height()));
    // Only enlarges the panel: with PNHint at 120 and 200 high it needs at least 320. A shorter
    // text later does not shrink it again.
    if (FramePanel()->height() < PNHint->y() + PNHint->height())
        FramePanel()->resize(FramePanel()->width(), PNHint->y() + PNHint->height());
}

void TKFRM_SObjectFrame::resizeEvent(QResizeEvent* event)
{
    TKLogPropertyFrame::resizeEvent(event);
    ArrangeHint();
}

void TKFRM_SObjectFrame::ShowSelection()
{
    PNHint->hide();
    PNSelect->show();
}

// Walks from the project through its objects node to the query for the frame's object type, and
// fills the list from that query's hits. Any missing step returns false, upon which FillEdits
// shows a hint instead.
bool TKFRM_SObjectFrame::FillObjectList()
{
    const auto* params = PropertyObjectAs<TKClass_SObjectFrameParams>();
    TKolvexFrameHandler* handler = ParentFrameHandler();
    TKOMDB_Databases* databases = handler ? handler->KOMDB_Databases : nullptr;
    const TKClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    if (!databases || !project)
        return false;
    try {
        TKClass_Databases* list = GetDatabases();
        if (!list || !list->FindProject(project->PrjDatabaseName(), project->PrjID()))
            return false;
        TKOMDB_Project* projectNode = databases->SearchProjektKnoten(project->PrjID());
        if (!projectNode)
            return false;
        // Each node is expanded before its child is requested, here for the objects node and below
        // for the query node.
        projectNode->TreeViewUI_ExpandNode(false);
        TKOM_Elementar* objectsNode = projectNode->GetLocationsNode();
        if (!objectsNode)
            return false;
        objectsNode->TreeViewUI_ExpandNode(false);
        const TKClass_LoadedKolvexObject* loaded = Frame() ? Frame()->GetFirstFrameObject() : nullptr;
        // Without a loaded object the type is empty, and GetDescLocQuery is asked with that empty
        // type.
        const QString objectType = loaded ? loaded->ObjectDescriptor() : QString();
        auto* queryNode = dynamic_cast<TKOMDB_Objects*>(objectsNode)
                              ? static_cast<TKOMDB_Objects*>(objectsNode)->GetDescLocQuery(objectType)
                              : nullptr;
        if (!queryNode)
            return false;
        // A function instead of a stored pointer, because expanding the query node may change its
        // definition; it is therefore evaluated again afterwards.
        const auto query = [queryNode]() -> IKolvexObjectQuery* {
            TPJO_PrjDefObj* definition = queryNode->GetObjectPrjDef();
            return definition ? dynamic_cast<IKolvexObjectQuery*>(definition->Obj_TKData.get()) : nullptr;
        };
        // A query that has already run is used as it is; expanding the node is the means to get it
        // executed.
        if (!query() || !query()->IsExecuted())
            queryNode->TreeViewUI_ExpandNode(false);
        IKolvexObjectQuery* executed = query();
        return executed && executed->IsExecuted() && ShowQueryHits(executed->GetQueryResult());
    } catch (const std::exception&) {
        // A project or query that cannot be opened leaves the hint panel.
        return false;
    }
}

bool TKFRM_SObjectFrame::ShowQueryHits(TKClass_KQResult* Result)
{
    using namespace TKFRM_SObjectFrame_impl;
    const auto* params = PropertyObjectAs<TKClass_SObjectFrameParams>();
    const TKClass_KQResultObjects* hits = Result ? Result->GetObjects() : nullptr;
    // An empty result counts as a failure, so the user sees the hint and not an empty list.
    if (!params || !hits || hits->Count() == 0)
        return false;
    TKFrameSetup setup(this);
    // Without the blocker, clearing the list could signal an empty selection, and LocListClick
    // answers that by storing location number 0.
    const QSignalBlocker blocker(LocList);
    FResult = Result;
    LocList->clear();
    for (qsizetype i = 0; i < hits->Count(); ++i) {
        auto* hit = ObjectAs<TKClass_KQResultObject>(hits->CollectionItemClass(i));
        // Skipped entries make row numbers differ from hit indexes, which is why each row carries
        // its own hit pointer.
        if (!hit)
            continue;
        auto* item = new QListWidgetItem(hit->VisName(), LocList);
        item->setData(kHitRole, QVariant::fromValue<void*>(hit));
    }
    SelectFrameObject();
    ShowSelection();
    return true;
}

void TKFRM_SObjectFrame::SelectFrameObject()
{
    using namespace TKFRM_SObjectFrame_impl;
    const auto* params = PropertyObjectAs<TKClass_SObjectFrameParams>();
    const TKClass_ProjectParams* project = params ? params->ProjectParams() : nullptr;
    const QString prjID = project ? project->PrjID() : QString();
    int selected = -1;
    for (int i = 0; params && i < LocList->count(); ++i) {
        const TKClass_KQResultObject* hit = HitOf(LocList->item(i));
        // Both parts must match, because a location number identifies an object only within its
        // project. The first match wins; without one the row stays -1 and no row is current.
        if (hit && hit->GetPRJID() == prjID && hit->GetLocationID() == params->LocationID()) {
            selected = i;
            break;
        }
    }
    // Setting the row here mirrors the stored binding and must not be taken for a choice by the
    // user.
    const QSignalBlocker blocker(LocList);
    LocList->setCurrentRow(selected);
}

void TKFRM_SObjectFrame::LocListClick()
{
    using namespace TKFRM_SObjectFrame_impl;
    if (FInSetup)
        return;
    const QList<QListWidgetItem*> chosen = LocList->selectedItems();
    TKClass_KQResultObject* hit = chosen.isEmpty() ? nullptr : HitOf(chosen.first());
    if (!hit) {
        // Losing the selection clears the location number but leaves the project and the
        // connection type as they are.
        Edit<TKClass_SObjectFrameParams>(0, [](TKClass_SObjectFrameParams& params) { params.SetLocationID(0); });
        return;
    }
    // A hit whose project the result does not list cannot be bound: the frame would show the
    // object of that number in its old project. The choice is refused and the list shows the
    // frame's object again.
    const TKClass_ProjectList* projects = FResult ? FResult->GetProjects() : nullptr;
    const TKClass_ProjectParams* found = projects ? projects->FindProjectParams(hit->GetPRJID()) : nullptr;
    if (!found) {
        SelectFrameObject();
        return;
    }
    // The connection type follows the checked radio button, so choosing an object also turns an
    // empty connection into a link or embedded data.
    const bool link = RBLink->isChecked();
    Edit<TKClass_SObjectFrameParams>(kChangeObject, [&](TKClass_SObjectFrameParams& params) {
        FObjectName = hit->VisName();
        // The values are copied into the parameters' own project object; the one found belongs to
        // the query result and is not kept.
        if (TKClass_ProjectParams* project = params.ProjectParams())
            project->AssignClass(found);
        params.SetLocationID(qint16(hit->GetLocationID()));
        params.SetConnectionType(link ? KLSCon_Link : KLSCon_Data);
        // Runs last, because it displays the project, the connection type and FObjectName set
        // above.
        ShowInfo();
    });
}

void TKFRM_SObjectFrame::ConnectionClick(bool Link)
{
    using namespace TKFRM_SObjectFrame_impl;
    // Keeps project and location number and reports 201 rather than 275, since the chosen object
    // stays the same.
    Edit<TKClass_SObjectFrameParams>(kChangeRedraw, [&](TKClass_SObjectFrameParams& params) {
        params.SetConnectionType(Link ? KLSCon_Link : KLSCon_Data);
    });
}
