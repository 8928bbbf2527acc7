/*
 * Edits what a list comparison refers to: a data type, a list group within it, a list within the
 * group, and the source of the parameters. The choices depend on each other from top to bottom, so
 * a change in one writes the object, then refills or empties those below it. The fill methods read
 * their keys from the object and not from the controls, which is why the object must be written
 * first. Handlers return while FInSetup is set, so refilling inside a TKFrameSetup scope does not
 * write back half-filled controls.
 */
#include "reports/frames/FRM_ListComparison.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "measurements/TK_CompList.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "reports/frames/ReportFrameControls.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>

using namespace Qt::StringLiterals;

namespace FRM_ListComparison_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr qint32 PR_TreeLine = 110;

// Gives null for a missing object and for one of another class. The handlers and fill methods rely
// on this as their test for having something to edit.
TKClass_ListComparisonBase* baseOf(TK_Kolvex* Object)
{
    auto* comparison = dynamic_cast<TKClass_ListComparison*>(Object);
    return comparison ? comparison->Base() : nullptr;
}

// Each step of the lookup may fail: no description, an empty data type, or a type the description
// does not know. All end in null, which the callers treat as having no groups.
const TKClass_CompListGroups* groupsOf(TK_Kolvex* Object, const QString& DataType)
{
    const TKClass_MeasurementDescription* description = MeasurementDescriptionFor(Object);
    const TKClass_MeasurementDataType* type =
        description && !DataType.isEmpty() ? description->DATATYPE_COMPLEX_FindDataType(DataType) : nullptr;
    return type ? type->GetCompareLists() : nullptr;
}

} // namespace
} // namespace FRM_ListComparison_impl

TKFRM_ListComparison::TKFRM_ListComparison(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ListComparison_impl;
    LBDatType = MakeFrameLabel(FramePanel(), "LBDatType", CaptionColon(6420), 8, 11);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(u"Leg1"_s);
    Leg1->setGeometry(110, 10, 16, 16);
    EDTable = new TKolvexBtnEdit(FramePanel());
    EDTable->setObjectName(u"EDTable"_s);
    EDTable->SetBtnType(bt_3Dots);
    EDTable->setGeometry(130, 8, 182, 21);
    LBGroup = MakeFrameLabel(FramePanel(), "LBGroup", CaptionColon(6955), 8, 38);
    CBx_GroupList = MakeFrameDropDown(FramePanel(), "CBx_GroupList", 110, 35, 202);
    LBList = MakeFrameLabel(FramePanel(), "LBList", CaptionColon(6954), 8, 65);
    CBx_List = MakeFrameDropDown(FramePanel(), "CBx_List", 110, 62, 202);
    LBParams = MakeFrameLabel(FramePanel(), "LBParams", CaptionColon(3700), 8, 92);
    RB_Auto = MakeFrameRadioButton(FramePanel(), "RB_Auto", CaptionColon(3857), 16, 112, 200);
    Cbx_Messprogramm = MakeFrameDropDownList(FramePanel(), "Cbx_Messprogramm", 110, 134, 202);
    RB_Manuell = MakeFrameRadioButton(FramePanel(), "RB_Manuell", MessageText(7497), 16, 160, 200);
    FSource = MakeFrameChoiceGroup(this, {RB_Auto, RB_Manuell});
    SetPropertyTag(EDTable, TKClass_ListComparisonBase::PropDataType);
    SetPropertyTag(CBx_GroupList, TKClass_ListComparisonBase::PropListGroup);
    SetPropertyTag(CBx_List, TKClass_ListComparisonBase::PropListname);
    SetPropertyTag(Cbx_Messprogramm, TKClass_ListComparisonBase::PropParameterSource);
    SetDesignSize(320, 186);

    EDTable->OnBtnClick = [this](QObject*) { EDTableBtnClick(); };
    connect(EDTable, &QLineEdit::textChanged, this, [this](const QString& text) {
        auto* base = baseOf(GetPropertyClassObject());
        if (FInSetup || !base)
            return;
        // The data type is the part in brackets: an entry ending in "[WAS]" stores WAS. Group and
        // list belonged to the former type and are emptied with it.
        base->SetDataType(ExtractBracketed(text, u'[', u']'));
        base->SetListGroup(QString());
        base->SetListname(QString());
        {
            const TKFrameSetup setup(this);
            FillGroups();
            CBx_GroupList->setEditText(QString());
            CBx_List->clear();
            CBx_List->setEditText(QString());
            // The programs offered depend on the data type too, so they are filled again along
            // with the groups.
            FillPrograms();
        }
        RebuildChildNodes();
        PropertyChange(kChangePicture);
    });
    connect(CBx_GroupList, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        auto* base = baseOf(GetPropertyClassObject());
        if (FInSetup || !base)
            return;
        // Has to come before FillLists, which looks up the group by the name stored in the object.
        base->SetListGroup(text);
        {
            const TKFrameSetup setup(this);
            FillLists();
            // Takes the first list of the new group as the choice. A group without lists ends with
            // index -1 and an empty text.
            CBx_List->setCurrentIndex(CBx_List->count() > 0 ? 0 : -1);
            if (CBx_List->count() == 0)
                CBx_List->setEditText(QString());
        }
        // Written explicitly, because the handler of CBx_List does not act on changes made during
        // setup.
        base->SetListname(CBx_List->currentText());
        PropertyChange(kChangePicture);
    });
    connect(CBx_List, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        auto* base = baseOf(GetPropertyClassObject());
        if (FInSetup || !base)
            return;
        base->SetListname(text);
        PropertyChange(kChangePicture);
    });
    connect(FSource, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        auto* base = baseOf(GetPropertyClassObject());
        if (FInSetup || !base || !on)
            return;
        // The button id is cast to the enum, so the order of the buttons in FSource has to follow
        // the enum values.
        base->SetParameterSourceType(TParameterSourceType(id));
        {
            const TKFrameSetup setup(this);
            FillPrograms();
        }
        RebuildChildNodes();
        PropertyChange(kChangePicture);
    });
    connect(Cbx_Messprogramm, &QComboBox::currentIndexChanged, this, [this] {
        auto* base = baseOf(GetPropertyClassObject());
        if (FInSetup || !base)
            return;
        // The combo shows item texts; ProgramOfItem gets the program to be stored from them.
        base->SetParameterSource(ProgramOfItem(Cbx_Messprogramm->currentText()));
        PropertyChange(kChangePicture);
    });
}

void TKFRM_ListComparison::FillGroups()
{
    using namespace FRM_ListComparison_impl;
    CBx_GroupList->clear();
    const TKClass_ListComparisonBase* base = baseOf(GetPropertyClassObject());
    const TKClass_CompListGroups* groups = base ? groupsOf(GetPropertyClassObject(), base->DataType()) : nullptr;
    // The loop condition also covers null groups, which leave the list empty.
    for (qsizetype i = 0; groups && i < groups->Count(); ++i)
        if (const auto* group = ObjectAs<TKClass_CompListGroup>(groups->CollectionItemClass(i)))
            CBx_GroupList->addItem(group->Name());
}

void TKFRM_ListComparison::FillLists()
{
    using namespace FRM_ListComparison_impl;
    CBx_List->clear();
    const TKClass_ListComparisonBase* base = baseOf(GetPropertyClassObject());
    const TKClass_CompListGroups* groups = base ? groupsOf(GetPropertyClassObject(), base->DataType()) : nullptr;
    for (qsizetype i = 0; groups && i < groups->Count(); ++i) {
        const auto* group = ObjectAs<TKClass_CompListGroup>(groups->CollectionItemClass(i));
        // Group names are compared without regard to case, so "Limits" finds "LIMITS". A matching
        // group that has no list collection is passed over and the search goes on.
        if (!group || group->Name().compare(base->ListGroup(), Qt::CaseInsensitive) != 0 || !group->GetLists())
            continue;
        const TKClass_CompLists* lists = group->GetLists();
        for (qsizetype j = 0; j < lists->Count(); ++j)
            if (const auto* list = ObjectAs<TKClass_CompList>(lists->CollectionItemClass(j)))
                CBx_List->addItem(list->Name());
        // Only the first usable match counts; lists of a second group with the same name are not
        // added.
        return;
    }
}

// Offers programs only for the automatic source; otherwise the combo is emptied and disabled. The
// stored parameter source is read here and never changed, so it can be selected again when the
// source returns to automatic.
void TKFRM_ListComparison::FillPrograms()
{
    const TKClass_ListComparisonBase* base = FRM_ListComparison_impl::baseOf(GetPropertyClassObject());
    const bool automatic = base && base->ParameterSourceType() == pms_Auto;
    Cbx_Messprogramm->setEnabled(automatic);
    Cbx_Messprogramm->clear();
    if (!automatic)
        return;
    // The object cannot be null here, since automatic is true only with one.
    FillProgramItems(Cbx_Messprogramm, MeasurementDescriptionFor(GetPropertyClassObject()), base->DataType());
    SelectProgramItem(Cbx_Messprogramm, base->ParameterSource());
}

void TKFRM_ListComparison::RebuildChildNodes()
{
    if (TK_Kolvex* comparison = GetPropertyClassObject())
        comparison->TreeViewUI_RefreshChildNodes(true);
}

void TKFRM_ListComparison::EDTableBtnClick()
{
    using namespace FRM_ListComparison_impl;
    if (FInSetup || !baseOf(GetPropertyClassObject()))
        return;
    // Holds the present entry going into the dialog and the chosen one afterwards. The object is
    // not written here: a new text in EDTable reaches it through the textChanged handler.
    QString entry = EDTable->Text();
    if (SelectTableDialog(FPropKolvex, TKClass_ListComparisonBase::PropDataType, PR_TreeLine, {}, MessageText(3141),
                          MessageText(2380), entry, GetCenterPos()))
        SetTableListEntry(entry, EDTable, Leg1);
}

void TKFRM_ListComparison::FillEdits()
{
    using namespace FRM_ListComparison_impl;
    const TKClass_ListComparisonBase* base = baseOf(GetPropertyClassObject());
    if (!base)
        return;
    SetupTableListEntry(base->DataType(), PR_TreeLine, EDTable, Leg1, TKClass_ListComparisonBase::PropDataType, {});
    FillGroups();
    FillLists();
    // Set after the lists are filled, because clearing a combo also clears its text. Setting the
    // text instead of an index shows a stored name even if no item carries it.
    CBx_GroupList->setEditText(base->ListGroup());
    CBx_List->setEditText(base->Listname());
    SetFrameChoice(FSource, base->ParameterSourceType());
    // Needed after SetFrameChoice, as the toggle handler does nothing during setup and an
    // unchanged choice sends no signal.
    FillPrograms();
}

void TKFRM_ListComparison::FillHelpValues()
{
    // The sample has the same form as a real entry, a title followed by the data type in brackets.
    SetTableListEntry(MessageText(3551) + u" [WAS]"_s, EDTable, Leg1);
    RB_Auto->setChecked(true);
}
