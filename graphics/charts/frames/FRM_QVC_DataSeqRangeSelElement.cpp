/*
 * Links a setting to one data-sequence element of the document and shows the interval that belongs
 * to it. The list is built from the names the document offers, each entry carrying the element's
 * pointer, and choosing an entry writes name and pointer into the setting. QView_PrepareClass has
 * to run before the interval is shown, because ShowRange reads the limits from the setting. The
 * limits themselves change only in the range dialog, which opens on entering either edit.
 */
#include "graphics/charts/frames/FRM_QVC_DataSeqRangeSelElement.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QVariant>

namespace FRM_QVC_DataSeqRangeSelElement_impl {
namespace {

constexpr quint16 kMsgRangeFor = 3617;
constexpr quint16 kMsgFrom = 1149;
constexpr quint16 kMsgTo = 1150;
constexpr quint16 kMsgDataSequence = 1066;
constexpr quint16 kCodeRange = 213;

// Read-only, since the values are not typed here: entering the edit opens the range dialog, and
// the result is written back by ShowRange. Negative numbers can be shown, as SetSigned is on.
TRealEdit* MakeRangeEdit(QWidget* parent, const char* name, int left, int top)
{
    auto* edit = new TRealEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, 90, 21);
    edit->SetSigned(true);
    edit->SetMaxVor(15);
    edit->SetMaxDec(8);
    edit->SetEditGeneral(true);
    edit->setReadOnly(true);
    return edit;
}

} // namespace
} // namespace FRM_QVC_DataSeqRangeSelElement_impl

TKFRM_QVC_DataSeqRangeSelElement::TKFRM_QVC_DataSeqRangeSelElement(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_QVC_DataSeqRangeSelElement_impl;
    using TSetting = TKClass_QVC_DataSeqRangeSelElement;
    QWidget* panel = FramePanel();
    LBLinkTo = MakeFrameLabel(panel, "LBLinkTo", GetResMessageColon(kMsgRangeFor), 8, 11);
    CBLinkTo = MakeChartFrameList(panel, "CBLinkTo", 110, 8, 200);
    LBUserXV = MakeFrameLabel(panel, "LBUserXV", GetResMessageColon(kMsgFrom), 8, 38);
    REUserXV = MakeRangeEdit(panel, "REUserXV", 60, 35);
    LBUserXB = MakeFrameLabel(panel, "LBUserXB", GetResMessageColon(kMsgTo), 160, 38);
    REUserXB = MakeRangeEdit(panel, "REUserXB", 210, 35);
    SetPropertyTag(CBLinkTo, TSetting::PropElementName);
    SetPropertyTag(REUserXV, TSetting::PropUserFrom);
    SetPropertyTag(REUserXB, TSetting::PropUserTo);
    SetDesignSize(320, 62);

    // Qt emits activated only when the user picks an entry, not for setCurrentIndex, so filling
    // the list does not choose an element.
    connect(CBLinkTo, &QComboBox::activated, this, [this] {
        if (!FInSetup)
            ChooseElement();
    });
    REUserXV->OnEnter = [this](QObject*) { EditRange(false); };
    REUserXB->OnEnter = [this](QObject*) { EditRange(true); };
}

TKClass_QVC_DataSeqRangeSelElement* TKFRM_QVC_DataSeqRangeSelElement::Setting() const
{
    return PropertyObjectAs<TKClass_QVC_DataSeqRangeSelElement>();
}

TKClass_Graphic* TKFRM_QVC_DataSeqRangeSelElement::Graphic() const
{
    const TK_Kolvex* setting = GetPropertyClassObject();
    // The static_cast relies on GetParentClass having searched for exactly the class named by
    // ClassOf; a null result stays null.
    return setting ? static_cast<TKClass_Graphic*>(setting->GetParentClass(ClassOf<TKClass_Graphic>())) : nullptr;
}

void TKFRM_QVC_DataSeqRangeSelElement::FillEdits()
{
    // Cleared before anything is tested, so no entries of the previous document remain when there
    // is no setting or graphic, and repeated fills add no duplicates.
    CBLinkTo->clear();
    TKClass_QVC_DataSeqRangeSelElement* setting = Setting();
    TKClass_Graphic* graphic = Graphic();
    if (setting && graphic) {
        TStringList names;
        graphic->QView_GetQVClassHandlerNames(setting, OTypeSet({KLOT_ESondi}), names);
        // The name is what the setting is matched by later; the object travels along as item data
        // for ChooseElement. The list does not own it.
        for (qsizetype i = 0; i < names.Count(); ++i)
            CBLinkTo->addItem(names.Strings(i), QVariant::fromValue(names.Objects(i)));
        graphic->QView_PrepareClass(setting);
    }
    // A name that is no longer in the list gives -1 from findText, the same as no setting at all;
    // ShowRange then disables the interval controls.
    CBLinkTo->setCurrentIndex(setting ? CBLinkTo->findText(setting->ElementName()) : -1);
    ShowRange();
}

// The sample entry has no item data and stands for no element; the interval 0 to 30 is likewise
// only for display.
void TKFRM_QVC_DataSeqRangeSelElement::FillHelpValues()
{
    using namespace FRM_QVC_DataSeqRangeSelElement_impl;
    CBLinkTo->clear();
    CBLinkTo->addItem(MessageText(kMsgDataSequence) + QStringLiteral(" 1"));
    CBLinkTo->setCurrentIndex(0);
    REUserXV->SetValue(0);
    REUserXB->SetValue(30);
}

void TKFRM_QVC_DataSeqRangeSelElement::ShowRange()
{
    const TKClass_QVC_DataSeqRangeSelElement* setting = Setting();
    REUserXV->SetValue(setting ? setting->UserFrom() : 0);
    REUserXB->SetValue(setting ? setting->UserTo() : 0);
    // The enabling depends on the list's selection, so the current index must be set before this
    // method is called. Without a setting both limits show 0.
    const bool selected = CBLinkTo->currentIndex() >= 0;
    for (QWidget* control : std::initializer_list<QWidget*>{LBUserXV, REUserXV, LBUserXB, REUserXB})
        control->setEnabled(selected);
}

void TKFRM_QVC_DataSeqRangeSelElement::ChooseElement()
{
    TKClass_QVC_DataSeqRangeSelElement* setting = Setting();
    const int index = CBLinkTo->currentIndex();
    if (!setting || index < 0)
        return;
    // The list carries the elements as the document entered them.
    setting->SetElementName(CBLinkTo->itemText(index));
    // The cast from void* is unchecked, so the data of each entry must point to a
    // TKClass_GraphicElementar. Pointer and name are set together to keep them on the same
    // element, and before the prepare call below, which works on the setting.
    setting->Elementar = static_cast<TKClass_GraphicElementar*>(CBLinkTo->itemData(index).value<void*>());
    if (TKClass_Graphic* graphic = Graphic())
        graphic->QView_PrepareClass(setting);
    const TKFrameSetup setup(this);
    ShowRange();
}

void TKFRM_QVC_DataSeqRangeSelElement::EditRange(bool OnTo)
{
    using namespace FRM_QVC_DataSeqRangeSelElement_impl;
    TKClass_QVC_DataSeqRangeSelElement* setting = Setting();
    if (FInSetup || !setting)
        return;
    // The dialog edits local copies, so the setting keeps its limits unless the dialog is
    // confirmed. Both limits are taken over together, whichever edit was entered.
    double from = setting->UserFrom();
    double to = setting->UserTo();
    // The third argument picks the limit to start on, 1 for "to" and 0 for "from"; the position is
    // that of the "from" edit in both cases.
    if (InputRangeDialog(from, to, OnTo ? 1 : 0, REUserXV->mapToGlobal(QPoint(0, 0)))) {
        setting->SetUserFrom(from);
        setting->SetUserTo(to);
        const TKFrameSetup setup(this);
        ShowRange();
    }
    // Focus must not stay on a range edit, whose OnEnter opens this dialog. It goes to the list,
    // or to the tree when the list is disabled.
    if (CBLinkTo->isEnabled())
        CBLinkTo->setFocus();
    else
        SetFocusToTreeView();
    PropertyChange(kCodeRange);
}
