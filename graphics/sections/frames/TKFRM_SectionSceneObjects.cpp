/*
 * Lists the section's objects that can be used for construction and lets the user choose which of
 * them apply to one scene, and where. A check mark means that the scene's ID is in the object's
 * own ID list, so membership is stored with the objects and not with the scene. SetupEdits fills
 * FObjects and the list widget in step, and the handlers use the row number to get from an item to
 * its object. Selecting a row loads that object's offset for this scene, and editing the offset
 * writes it back.
 */
#include "graphics/sections/frames/TKFRM_SectionSceneObjects.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionScene.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>

namespace TKFRM_SectionSceneObjects_impl {
namespace {

constexpr quint16 kChangeSceneObjects = 227;
constexpr quint16 kChangePositions = 228;
constexpr int kGlyphAllOn = 32;
constexpr int kGlyphAllOff = 151;
// The scene kinds with an own vertical offset: text, symbol, chart, report and ruler.
constexpr quint8 kVerticalKinds[] = {19, 38, 43, 45, 53};

// Whole millimetres up to 10000 either way mean up to 100000 tenths, more than 16 bits hold, which
// is why PositionChanged works with qint32.
TKolvexSpinEdit* MakeWholeMM(QWidget* parent, const char* name, int left, int top)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 0);
    spin->SetSpinValueType(vtInteger);
    spin->SetMinValue(-10000);
    spin->SetMaxValue(10000);
    spin->SetIncrement(1);
    return spin;
}

} // namespace
} // namespace TKFRM_SectionSceneObjects_impl

TKFRM_SectionSceneObjects::TKFRM_SectionSceneObjects(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionSceneObjects_impl;
    QWidget* panel = FramePanel();
    MakeFrameSpeedButtons(panel, 8, 6,
                          {{&SBAllOn, "SBAllOn", 1400, impl::kGlyphAllOn},
                           {&SBAllOff, "SBAllOff", 1401, impl::kGlyphAllOff}});
    LBObjects = new QListWidget(panel);
    LBObjects->setObjectName(QStringLiteral("LBObjects"));
    LBObjects->setGeometry(8, 34, 320, 180);
    TKolvexGroupBox* position = MakeFrameGroupBox(panel, "GBPosition", MessageText(2471), QRect(8, 220, 320, 50));
    MakeFrameLabel(position, "LBPosX", QStringLiteral("X"), 8, 23);
    EdPosX = impl::MakeWholeMM(position, "EdPosX", 24, 20);
    MakeFrameLabel(position, "LBPosXmm", QStringLiteral("mm"), 118, 23);
    LBPosY = MakeFrameLabel(position, "LBPosY", QStringLiteral("Y"), 160, 23);
    EdPosY = impl::MakeWholeMM(position, "EdPosY", 176, 20);
    MakeFrameLabel(position, "LBPosYmm", QStringLiteral("mm"), 270, 23);

    connect(LBObjects, &QListWidget::itemChanged, this, &TKFRM_SectionSceneObjects::ItemChanged);
    connect(LBObjects, &QListWidget::currentRowChanged, this, [this] { FillPosition(); });
    connect(SBAllOn, &QAbstractButton::clicked, this, [this] { SwitchAll(true); });
    connect(SBAllOff, &QAbstractButton::clicked, this, [this] { SwitchAll(false); });
    connect(EdPosX, &QLineEdit::textChanged, this, [this] { PositionChanged(true); });
    connect(EdPosY, &QLineEdit::textChanged, this, [this] { PositionChanged(false); });
    SetDesignSize(336, 278);
}

// The frame is attached to the scene's objects node, so the scene is found by climbing to the
// parent of that class; null when no such node is attached.
TKClass_SectionScene* TKFRM_SectionSceneObjects::Scene() const
{
    const TK_Kolvex* node = PropertyObjectAs<TKClass_SectionSceneObjects>();
    return node ? ObjectAs<TKClass_SectionScene>(node->GetParentClass(ClassOf<TKClass_SectionScene>())) : nullptr;
}

TKClass_Section* TKFRM_SectionSceneObjects::Section() const
{
    const TKClass_SectionScene* scene = Scene();
    return scene ? ObjectAs<TKClass_Section>(scene->GetParentClass(ClassOf<TKClass_Section>())) : nullptr;
}

// Null when no row is current or the row lies outside FObjects, so callers need only one test.
TKClass_SectionObject* TKFRM_SectionSceneObjects::SelectedObject() const
{
    const int row = LBObjects->currentRow();
    return row >= 0 && row < FObjects.size() ? FObjects.at(row) : nullptr;
}

void TKFRM_SectionSceneObjects::SetupEdits()
{
    TKFrameSetup setup(this);
    // Emptied before the widget, so a row lookup triggered by clear() finds no object instead of
    // an outdated one.
    FObjects.clear();
    LBObjects->clear();
    const TKClass_SectionScene* scene = Scene();
    const TKClass_Section* section = Section();
    const TKClass_SectionObjects* objects = section ? section->SectionObjects() : nullptr;
    if (!scene || !objects) {
        // Still called without a scene or objects, to zero and disable the position fields left
        // from the previous node.
        FillPosition();
        return;
    }
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (TKClass_SectionObject* object = objects->Object(i); object && object->CanUsedForConstruction())
            FObjects.append(object);
    // Ascending by Abstand; the stable sort keeps objects with equal values in collection order.
    // Sorting must be finished before the items are made, because row n has to stand for
    // FObjects[n].
    std::stable_sort(FObjects.begin(), FObjects.end(), [](const TKClass_SectionObject* a, const TKClass_SectionObject* b) {
        return a->Abstand < b->Abstand;
    });
    for (const TKClass_SectionObject* object : FObjects) {
        // Passing the list as parent appends the item and gives the list its ownership, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(object->LongName(), LBObjects);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const TKClass_IDList* ids = object->SceneIDs();
        // Setting the state raises itemChanged, which ItemChanged ignores while the setup guard is
        // active. An object without an ID list is shown unchecked.
        item->setCheckState(ids && ids->HasID(scene->ID()) ? Qt::Checked : Qt::Unchecked);
    }
    FillPosition();
}

void TKFRM_SectionSceneObjects::ItemChanged(QListWidgetItem* Item)
{
    const TKClass_SectionScene* scene = Scene();
    const int row = LBObjects->row(Item);
    // The row check also covers an item that is no longer in the list, for which row() returns -1.
    if (FInSetup || !scene || !Section() || row < 0 || row >= FObjects.size())
        return;
    TKClass_IDList* ids = FObjects.at(row)->SceneIDs();
    if (!ids)
        return;
    // Both calls tell whether the list really changed, so an itemChanged signal that leaves the
    // membership as it was is not reported.
    const bool changed = Item->checkState() == Qt::Checked ? ids->AddNotExistingID(scene->ID()) : ids->DeleteID(scene->ID());
    if (changed)
        PropertyChange(TKFRM_SectionSceneObjects_impl::kChangeSceneObjects);
}

void TKFRM_SectionSceneObjects::SwitchAll(bool On)
{
    const TKClass_SectionScene* scene = Scene();
    if (FInSetup || !scene || !Section())
        return;
    {
        // The inner block ends the setup before PropertyChange. Inside it, the check marks change
        // without ItemChanged running for each row, so switching 50 objects gives one report
        // instead of up to 50.
        TKFrameSetup setup(this);
        for (int row = 0; row < FObjects.size(); ++row) {
            if (TKClass_IDList* ids = FObjects.at(row)->SceneIDs()) {
                if (On)
                    ids->AddNotExistingID(scene->ID());
                else
                    while (ids->DeleteID(scene->ID())) {
                    }
            }
            LBObjects->item(row)->setCheckState(On ? Qt::Checked : Qt::Unchecked);
        }
    }
    PropertyChange(TKFRM_SectionSceneObjects_impl::kChangeSceneObjects);
}

void TKFRM_SectionSceneObjects::FillPosition()
{
    // The guard matters for more than needless reports: an offset of 15 tenths is shown as 1, and
    // PositionChanged would write that back as 10.
    TKFrameSetup setup(this);
    const TKClass_SectionScene* scene = Scene();
    const TKClass_SectionObject* object = SelectedObject();
    const TKClass_SectionObjectScenePositions* positions = object ? object->ScenePositions() : nullptr;
    // Without a selected object, positions or a scene the offset is the null point, so both fields
    // show 0.
    const QPoint offset = positions && scene ? positions->GetPosition(scene->ID()) : QPoint();
    // Whole millimetres: the stored tenths divided as integers.
    EdPosX->SetIntValue(offset.x() / 10);
    // Integer division cuts toward zero, so -15 tenths shows as -1.
    EdPosY->SetIntValue(offset.y() / 10);
    // Kind 0 is not in the table, so without a scene Y stays disabled.
    const quint8 kind = scene ? scene->SceneObjectType() : 0;
    const bool vertical = std::find(std::begin(TKFRM_SectionSceneObjects_impl::kVerticalKinds),
                                    std::end(TKFRM_SectionSceneObjects_impl::kVerticalKinds),
                                    kind) != std::end(TKFRM_SectionSceneObjects_impl::kVerticalKinds);
    EdPosX->setEnabled(object);
    EdPosY->setEnabled(object && vertical);
    LBPosY->setEnabled(object && vertical);
}

// Serves both fields but stores only the edited axis, so the tenths of the other one, which its
// field does not show, are kept.
void TKFRM_SectionSceneObjects::PositionChanged(bool Horizontal)
{
    const TKClass_SectionScene* scene = Scene();
    TKClass_SectionObject* object = SelectedObject();
    TKClass_SectionObjectScenePositions* positions = object ? object->ScenePositions() : nullptr;
    if (FInSetup || !scene || !positions)
        return;
    // Asked for only after the guard has passed, so merely selecting a row reads through
    // GetPosition and never comes here.
    TKClass_SectionObjectScenePosition* position = positions->PositionNeed(scene->ID());
    if (!position)
        return;
    // The entry is in millimetres and the position in tenths, so 12 is stored as 120.
    const qint32 tenths = qint32(RoundHalfEven((Horizontal ? EdPosX : EdPosY)->CheckedValue() * 10));
    if (Horizontal)
        position->SetOffsetX(tenths);
    else
        position->SetOffsetY(tenths);
    PropertyChange(TKFRM_SectionSceneObjects_impl::kChangePositions);
}
