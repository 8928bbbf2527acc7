/*
 * Offers the comparison-list groups of a setting's data type and the lists of the chosen group,
 * and stores both names as text. The groups are found through the measurement description and the
 * data type, and the lists through the group's name. A change of group refills the second box and
 * stores its new content along with the group, so that no list name of the former group remains.
 */
#include "reports/frames/FRM_QVC_ListComparison.h"

#include "core/messages/MessageText.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>

namespace FRM_QVC_ListComparison_impl {
namespace {

constexpr quint16 kMsgListGroup = 6955;
constexpr quint16 kMsgList = 6954;
constexpr quint16 kChangePicture = 203;

// The setting must not be null, which both callers check first. The result is null without a
// description, with an empty or unknown data type, or when the type has no comparison lists.
const TKClass_CompListGroups* groupsOf(TKClass_QVC_ListComparison* Setting)
{
    const TKClass_MeasurementDescription* description = MeasurementDescriptionFor(Setting);
    const TKClass_MeasurementDataType* type =
        description && !Setting->DataType.isEmpty() ? description->DATATYPE_COMPLEX_FindDataType(Setting->DataType)
                                                    : nullptr;
    return type ? type->GetCompareLists() : nullptr;
}

} // namespace
} // namespace FRM_QVC_ListComparison_impl

TKFRM_QVC_ListComparison::TKFRM_QVC_ListComparison(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_ListComparison_impl;
    SetDesignSize(320, 64);
    LBGroup = MakeFrameLabel(FramePanel(), "LBGroup", CaptionColon(kMsgListGroup), 8, 11);
    CBx_GroupList = MakeFrameDropDown(FramePanel(), "CBx_GroupList", 110, 8, 200);
    LBList = MakeFrameLabel(FramePanel(), "LBList", CaptionColon(kMsgList), 8, 38);
    CBx_List = MakeFrameDropDown(FramePanel(), "CBx_List", 110, 35, 200);
    SetPropertyTag(CBx_GroupList, TKClass_QVC_ListComparison::PropListGroup);
    SetPropertyTag(CBx_List, TKClass_QVC_ListComparison::PropListname);
    // The box is editable, so this also runs while a name is being typed. A text that matches no
    // group empties the list box and stores an empty list name.
    connect(CBx_GroupList, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Edit<TKClass_QVC_ListComparison>(kChangePicture, [&](TKClass_QVC_ListComparison& setting) {
            setting.SetListGroup(text);
            const TKFrameSetup setup(this);
            FillLists(text);
            CBx_List->setCurrentIndex(CBx_List->count() > 0 ? 0 : -1);
            if (CBx_List->count() == 0)
                CBx_List->setEditText(QString());
            // Read only after the refill, so it is the first list of the new group. Writing it
            // here keeps group and list within one Edit call.
            setting.SetListname(CBx_List->currentText());
        });
    });
    connect(CBx_List, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        Edit<TKClass_QVC_ListComparison>(kChangePicture,
                                         [&](TKClass_QVC_ListComparison& setting) { setting.SetListname(text); });
    });
}

void TKFRM_QVC_ListComparison::FillLists(const QString& Group)
{
    using namespace FRM_QVC_ListComparison_impl;
    // Cleared before any test, so each early return leaves an empty box and not the lists of the
    // former group.
    CBx_List->clear();
    auto* setting = PropertyObjectAs<TKClass_QVC_ListComparison>();
    const TKClass_CompListGroups* groups = setting ? groupsOf(setting) : nullptr;
    if (!groups)
        return;
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const auto* group = ObjectAs<TKClass_CompListGroup>(groups->CollectionItemClass(i));
        // Names match without regard to case, so "water" finds "Water". A matching group that has
        // no list collection is passed over and the search goes on.
        if (!group || group->Name().compare(Group, Qt::CaseInsensitive) != 0 || !group->GetLists())
            continue;
        const TKClass_CompLists* lists = group->GetLists();
        for (qsizetype j = 0; j < lists->Count(); ++j)
            if (const auto* list = ObjectAs<TKClass_CompList>(lists->CollectionItemClass(j)))
                CBx_List->addItem(list->Name());
        // The first usable match ends the search; lists of a further group with the same name are
        // not added.
        return;
    }
}

void TKFRM_QVC_ListComparison::FillEdits()
{
    using namespace FRM_QVC_ListComparison_impl;
    CBx_GroupList->clear();
    CBx_List->clear();
    auto* setting = PropertyObjectAs<TKClass_QVC_ListComparison>();
    if (!setting)
        return;
    if (const TKClass_CompListGroups* groups = groupsOf(setting)) {
        for (qsizetype i = 0; i < groups->Count(); ++i)
            if (const auto* group = ObjectAs<TKClass_CompListGroup>(groups->CollectionItemClass(i)))
                CBx_GroupList->addItem(group->Name());
    }
    // Set after the items are added, because Qt makes the first item added to an empty box the
    // current one. As free text, a stored name also shows when the data type no longer offers it.
    CBx_GroupList->setEditText(setting->ListGroup());
    FillLists(setting->ListGroup());
    CBx_List->setEditText(setting->Listname());
}

void TKFRM_QVC_ListComparison::FillHelpValues()
{
    using namespace FRM_QVC_ListComparison_impl;
    CBx_GroupList->clear();
    CBx_List->clear();
    CBx_GroupList->setEditText(MessageText(kMsgListGroup) + QStringLiteral(" 1"));
    CBx_List->setEditText(MessageText(kMsgList) + QStringLiteral(" 1"));
}
