/*
 * Edits one selector in place: FillEdits copies its values into the controls, and the change
 * signals of the controls write them back through Edit with the matching change code. The
 * condition and the default parameter are edited in dialogs, which open when the user enters their
 * fields. For this, eventFilter sees the focus arrive and starts the dialog through a zero timer,
 * while FDialogOpen keeps a second one from opening. ShowTable lays out the rows below the name,
 * depending on whether the selector shows a table.
 */
#include "graphics/window/frames/FRM_GraphicSelector.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "queries/object/TK_Selector.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexGeneralDialogs.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>

namespace FRM_GraphicSelector_impl {
namespace {

// Serves the name and the quick-setting tick alike.
constexpr quint16 kChangeName = 293;
constexpr quint16 kChangeTable = 203;
constexpr quint16 kChangeCondition = 204;
constexpr quint16 kChangeDictionary = 205;

constexpr quint16 kMsgName = 2051;
constexpr quint16 kMsgTable = 1173;
constexpr quint16 kMsgCondition = 1948;
constexpr quint16 kMsgDefault = 3664;
constexpr quint16 kMsgAllowQV = 3623;
constexpr quint16 kMsgUseDict = 4163;
constexpr quint16 kMsgChoice = 2453;
constexpr quint16 kMsgDataTypes = 2380;
constexpr quint16 kMsgTables = 1137;
constexpr quint16 kMsgDictionaries = 1781;
constexpr quint16 kMsgHelpName = 3551;
constexpr qint32 kDefaultTableImage = 1;
constexpr qint32 kHelpTableImage = 111;

// Rows of the controls; without a table the condition takes the table's row and grows.
constexpr int kRowName = 8;
constexpr int kRowTable = 35;
constexpr int kRowCondition = 62;
constexpr int kMemoHeight = 24;
constexpr int kMemoGrowth = 50;

// Entered by the user (mouse, keyboard), not by the window getting active again after a dialog.
bool EnteredByUser(const QEvent* event)
{
    // The cast holds only for focus events, so the caller has to test the event type first.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace
} // namespace FRM_GraphicSelector_impl

TKFRM_GraphicSelector::TKFRM_GraphicSelector(QWidget* owner) : TKElementPropertyFrame(owner)
{
    using namespace FRM_GraphicSelector_impl;
    LBName = MakeFrameLabel(FramePanel(), "LBName", GetResMessageColon(kMsgName), 8, kRowName + 4);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, kRowName, 252);
    SetPropertyTag(EDName, TKClass_Selector::PropSelectorName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        // Passes code 0 and posts the real code afterwards, so the class name is already refreshed
        // when the change is announced.
        if (Edit<TKClass_Selector>(0, [&](TKClass_Selector& selector) {
                selector.SetSelectorName(EDName->Text().trimmed());
            })) {
            RefreshClassName();
            PropertyChange(kChangeName);
        }
    });

    LBObject = MakeFrameLabel(FramePanel(), "LBObject", GetResMessageColon(kMsgTable), 8, kRowTable + 4);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(100, kRowTable + 2, 16, 16);
    EDObject = new TKolvexBtnEdit(FramePanel());
    EDObject->setObjectName(QStringLiteral("EDObject"));
    EDObject->SetBtnType(bt_3Dots);
    EDObject->setGeometry(120, kRowTable, 232, 21);
    SetPropertyTag(EDObject, TKClass_Selector::PropSelectionObject);
    EDObject->OnBtnClick = [this](QObject*) { EDObjectBtnClick(); };
    connect(EDObject, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_Selector>(kChangeTable, [&](TKClass_Selector& selector) {
            // Only the part between the brackets names the table: an entry ending in [WAS] gives
            // WAS.
            selector.SetSelectionObject(ExtractBracketed(text, u'[', u']'));
        });
    });

    LBCondition = MakeFrameLabel(FramePanel(), "LBCondition", GetResMessageColon(kMsgCondition), 8, kRowCondition + 4);
    TextMemo = new TKolvexMemo(FramePanel());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(100, kRowCondition, 252, kMemoHeight);
    SetPropertyTag(TextMemo, TKClass_Selector::PropExpressionMacro);
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (Edit<TKClass_Selector>(kChangeCondition, [&](TKClass_Selector& selector) {
                selector.SetExpressionMacro(TextMemo->toPlainText().trimmed());
            }))
            UpdateStatus();
    });
    TextMemo->installEventFilter(this);

    // From here on the controls are created at row 0; ShowTable at the end of the constructor
    // gives them their places.
    LBDefault = MakeFrameLabel(FramePanel(), "LBDefault", GetResMessageColon(kMsgDefault), 8, 0);
    EDDefault = MakeFrameEdit(FramePanel(), "EDDefault", 100, 0, 252);
    // The text is display only; the value changes through the dialog of EditDefault.
    EDDefault->setReadOnly(true);
    SetPropertyTag(EDDefault, TKClass_Selector::PropSelectorDefaultParam);
    EDDefault->installEventFilter(this);

    CBAllowQV = MakeFrameCheckBox(FramePanel(), "CBAllowQV", MessageText(kMsgAllowQV), 8, 0, 344);
    SetPropertyTag(CBAllowQV, TKClass_Selector::PropAllowQuickConfig);
    connect(CBAllowQV, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_Selector>(kChangeName, [&](TKClass_Selector& selector) { selector.SetAllowQuickConfig(on); });
    });
    CBUseDict = MakeFrameCheckBox(FramePanel(), "CBUseDict", GetResMessageColon(kMsgUseDict), 8, 0, 150);
    SetPropertyTag(CBUseDict, TKClass_Selector::PropSelectorDictionary);
    connect(CBUseDict, &QAbstractButton::toggled, this, &TKFRM_GraphicSelector::UseDictClick);
    LBDict = MakeFrameLabel(FramePanel(), "LBDict", QStringLiteral("---"), 160, 0);
    ShowTable(true);
}

// With the table, the condition stands at 62 with a memo height of 24, the default at 90, the two
// boxes at 117 and 140, and the design height is 167. Without it, the condition moves up to 35 and
// the memo grows to 74, which gives 113, 140, 163 and 190.
void TKFRM_GraphicSelector::ShowTable(bool Visible)
{
    using namespace FRM_GraphicSelector_impl;
    LBObject->setVisible(Visible);
    EDObject->setVisible(Visible);
    Leg1->setVisible(Visible);
    const int conditionRow = Visible ? kRowCondition : kRowTable;
    const int memoHeight = Visible ? kMemoHeight : kMemoHeight + kMemoGrowth;
    LBCondition->move(8, conditionRow + 4);
    TextMemo->setGeometry(100, conditionRow, 252, memoHeight);
    int row = conditionRow + memoHeight + 4;
    LBDefault->move(8, row + 4);
    EDDefault->move(100, row);
    row += 27;
    CBAllowQV->move(8, row);
    row += 23;
    CBUseDict->move(8, row);
    LBDict->move(160, row + 2);
    SetDesignSize(360, row + 27);
}

void TKFRM_GraphicSelector::FillEdits()
{
    using namespace FRM_GraphicSelector_impl;
    const auto* selector = PropertyObjectAs<TKClass_Selector>();
    if (!selector)
        return;
    // The layout depends on the selector, so it is chosen anew at each fill.
    ShowTable(selector->ShowSelectionObject());
    EDName->SetText(selector->SelectorName());
    SetupTableListEntry(selector->SelectionObject(), kDefaultTableImage, EDObject, Leg1,
                        TKClass_Selector::PropSelectionObject, {});
    TextMemo->setPlainText(selector->ExpressionMacro());
    EDDefault->SetText(selector->GetParamFrameText());
    CBAllowQV->setChecked(selector->AllowQuickConfig());
    CBUseDict->setChecked(!selector->SelectorDictionary().isEmpty());
    // Comes last because it reads the state of CBUseDict.
    UpdateStatus();
}

void TKFRM_GraphicSelector::FillHelpValues()
{
    using namespace FRM_GraphicSelector_impl;
    const QString condition = QStringLiteral("$NO3$ > 10");
    EDName->SetText(MessageText(kMsgHelpName) + u' ' + condition);
    // A table entry is the image number, a tab and the text with the table in brackets.
    SetTableListEntry(QString::number(kHelpTableImage) + u'\t' + MessageText(kMsgHelpName) + QStringLiteral(" [WAS]"),
                      EDObject, Leg1);
    TextMemo->setPlainText(condition);
}

// Brings the fields that depend on other values up to date. The dictionary label falls back to
// "---" when there is no selector, the box is not ticked, or no registration or name is found.
void TKFRM_GraphicSelector::UpdateStatus()
{
    const auto* selector = PropertyObjectAs<TKClass_Selector>();
    const bool param = selector && selector->HasParam();
    LBDefault->setEnabled(param);
    EDDefault->setEnabled(param);
    QString name;
    if (selector && CBUseDict->isChecked()) {
        if (const TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
            name = registration->GetDictionaryName(selector->SelectorDictionary());
    }
    LBDict->SetCaption(name.isEmpty() ? QStringLiteral("---") : name);
}

bool TKFRM_GraphicSelector::eventFilter(QObject* watched, QEvent* event)
{
    using namespace FRM_GraphicSelector_impl;
    // The type test stands first because EnteredByUser casts the event. FDialogOpen stops focus
    // changes during a dialog from starting another.
    if (event->type() == QEvent::FocusIn && EnteredByUser(event) && !FInSetup && !FDialogOpen) {
        if (watched == TextMemo)
            QTimer::singleShot(0, this, [this] { EditCondition(); });
        else if (watched == EDDefault)
            QTimer::singleShot(0, this, [this] { EditDefault(); });
    }
    return TKElementPropertyFrame::eventFilter(watched, event);
}

void TKFRM_GraphicSelector::EDObjectBtnClick()
{
    using namespace FRM_GraphicSelector_impl;
    if (FInSetup || FDialogOpen || !PropertyObjectAs<TKClass_Selector>())
        return;
    QString entry = EDObject->Text();
    // The entry goes in as the current choice and comes back as the new one. The selector is not
    // written here: the changed text of EDObject does that through its signal.
    if (SelectTableDialog(FPropKolvex, TKClass_Selector::PropSelectionObject, kDefaultTableImage, {},
                          MessageText(kMsgChoice), MessageText(kMsgDataTypes) + u'/' + MessageText(kMsgTables), entry,
                          GetCenterPos()))
        SetTableListEntry(entry, EDObject, Leg1);
}

void TKFRM_GraphicSelector::EditCondition()
{
    using namespace FRM_GraphicSelector_impl;
    // Tested again because the call comes from a timer, and the state may have changed since the
    // focus event.
    if (FInSetup || FDialogOpen || !PropertyObjectAs<TKClass_Selector>())
        return;
    FDialogOpen = true;
    QString macro = TextMemo->toPlainText();
    // The memo's change writes the condition and posts its code.
    if (EditMakroDialogEx(FPropKolvex, TKClass_Selector::PropExpressionMacro, MessageText(kMsgCondition),
                          GetCenterPos(), macro, {}, tedmt_selection))
        TextMemo->setPlainText(macro.trimmed());
    FDialogOpen = false;
    // Moves the focus off the memo, so that entering it again gives a new focus event and opens
    // the dialog again.
    SetFocusToTreeView();
}

void TKFRM_GraphicSelector::EditDefault()
{
    using namespace FRM_GraphicSelector_impl;
    auto* selector = PropertyObjectAs<TKClass_Selector>();
    // UpdateStatus disables the field when the selector has no parameter, and then there is
    // nothing to edit.
    if (FInSetup || FDialogOpen || !selector || !EDDefault->isEnabled())
        return;
    FDialogOpen = true;
    if (selector->DoChangeDefaultParamDialog(GetResMessageColon(kMsgDefault), EDDefault->mapToGlobal(QPoint(0, 0)))) {
        {
            // The dialog has already changed the selector, so only the shown text is renewed. The
            // inner block ends the setup before the change is posted.
            TKFrameSetup setup(this);
            EDDefault->SetText(selector->GetParamFrameText());
        }
        // The default parameter belongs to the condition and shares its code.
        PropertyChange(kChangeCondition);
    }
    FDialogOpen = false;
    SetFocusToTreeView();
}

// Unticking clears the dictionary at once, while ticking first asks for one. Only a confirmed new
// choice is stored and posted; confirming the old one leaves the box ticked and posts nothing.
void TKFRM_GraphicSelector::UseDictClick(bool Checked)
{
    using namespace FRM_GraphicSelector_impl;
    auto* selector = PropertyObjectAs<TKClass_Selector>();
    if (FInSetup || !selector)
        return;
    if (!Checked) {
        selector->SetSelectorDictionary(QString());
        PropertyChange(kChangeDictionary);
        UpdateStatus();
        return;
    }
    TStringList entries;
    // Without a registration the dialog gets an empty list.
    if (const TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
        registration->GetDictionaryNameDescList(entries);
    QString dictionary = selector->SelectorDictionary();
    bool changed = false;
    if (!SelectDescDialog(entries, kMsgDictionaries, dictionary, changed)) {
        // Cancelling takes the tick back. This fires toggled again, and the setup makes that
        // nested call return before it clears the dictionary or posts a change.
        TKFrameSetup setup(this);
        CBUseDict->setChecked(false);
    } else if (changed) {
        selector->SetSelectorDictionary(dictionary);
        PropertyChange(kChangeDictionary);
    }
    // The label follows the box, so it is renewed after a cancel as well.
    UpdateStatus();
}
