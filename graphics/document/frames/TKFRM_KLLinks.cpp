/*
 * Builds the property panels for links, portal pages, queries and conditional links on one shared
 * pattern. SetupEdits fills the controls from the bound object under the in-setup guard, and every
 * later edit goes through Changed, which writes to the object, posts a change code and tells the
 * caller whether it did so. Follow-up work such as refreshing captions or tree nodes hangs on that
 * result. The dialog buttons mostly change just the text of a control and let its change signal do
 * the storing; the quick-view class is the exception and is stored by ChooseEntry. Small helpers
 * create the controls, and the last function makes the frames known by class name.
 */
#include "graphics/document/frames/TKFRM_KLLinks.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include <algorithm>
#include <limits>

namespace TKFRM_KLLinks_impl {
namespace {

// 203 is posted for all edits here except the name of a conditional link, which posts 293.
constexpr quint16 kChangePicture = 203;
constexpr quint16 kChangeName = 293;
constexpr quint16 kMsgAvailableFields = 1143;
constexpr quint16 kMsgAvailableLayouts = 3511;
constexpr quint16 kMsgAvailableLayoutLists = 5930;
constexpr quint16 kMsgAvailableReports = 5944;
// The common columns of the panels: labels at 8, edits at 150. An edit 202 wide ends at 352, which
// leaves 8 units in a panel 360 wide.
constexpr int kLabelLeft = 8;
constexpr int kEditLeft = 150;
constexpr int kEditWidth = 202;

QString withColon(quint16 id)
{
    return MessageText(id) + u':';
}

// Builds the heading of a dialog that offers two kinds of entries, in the form "first / second".
QString joined(quint16 first, quint16 second)
{
    return MessageText(first) + QStringLiteral(" / ") + MessageText(second);
}

TKolvexRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                              int width = 160)
{
    auto* button = new TKolvexRadioButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setGeometry(left, top, width, 19);
    return button;
}

TKolvexCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* box = new TKolvexCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->SetCaption(caption);
    box->setGeometry(kLabelLeft, top, 300, 19);
    return box;
}

// The parent of the radio buttons of one choice. Its separate parent keeps that choice independent
// of other radio buttons in the same frame.
TKolvexGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption, int top, int height)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setTitle(caption);
    group->setGeometry(kLabelLeft, top, 344, height);
    return group;
}

// The class id in the last brackets of the caption; 0 when that is no number.
quint16 bracketedClassID(const QString& caption)
{
    // Takes the last opening bracket and the first closing one after it, so brackets earlier in
    // the name do no harm: "Valve [12] [ 305 ]" gives 305.
    const qsizetype open = caption.lastIndexOf(u'[');
    // Stays -1 without an opening bracket, so the one test below covers both missing brackets.
    const qsizetype close = open < 0 ? -1 : caption.indexOf(u']', open + 1);
    if (close < 0)
        return 0;
    bool ok = false;
    const uint id = TrimText(caption.mid(open + 1, close - open - 1)).toUInt(&ok);
    // The range is tested before narrowing: "[70000]" is a valid uint but exceeds 65535 and gives
    // 0 instead of a wrapped id. Empty brackets and negative numbers fail in toUInt and give 0
    // too.
    return ok && id <= std::numeric_limits<quint16>::max() ? quint16(id) : 0;
}

} // namespace
} // namespace TKFRM_KLLinks_impl

using namespace TKFRM_KLLinks_impl;

// ---------------------------------------------------------------------------------------------
// Base

TKFRM_KLLinkFrame::TKFRM_KLLinkFrame(QWidget* owner)
    : TK3PropertyFrame(owner)
{
}

// The result is true just when the write and the post were made; callers use it to skip their
// refreshes during setup or without an object. The object is tested for null, not for its class:
// writers that use static_cast rely on the frame being bound to an object of its own class.
bool TKFRM_KLLinkFrame::Changed(quint16 code, const std::function<void(TK_Kolvex&)>& write)
{
    if (FInSetup || !FPropKolvex)
        return false;
    write(*FPropKolvex);
    PropertyChange(code);
    return true;
}

// Opens the dialog on a copy of the edit's text and puts a confirmed result back. It stores
// nothing itself: the edit's textChanged handler does that through Changed, with the same trimming
// as for typed text.
void TKFRM_KLLinkFrame::Pick(TKolvexBtnEdit* edit, quint8 ident, const QString& caption, int type)
{
    if (FInSetup || !FPropKolvex)
        return;
    QString text = edit->Text();
    if (EditMakroDialogCaption(FPropKolvex, ident, caption, GetCenterPos(), text, TEditMacroType(type),
                               MessageText(kMsgAvailableFields) + u':'))
        edit->SetText(text);
}

// Names both controls from one stem: "Text" gives LBText and EDText. The label sits 4 units lower
// than the edit to line up with its text. The caller still has to set the property tag, the change
// handler and OnBtnClick.
TKolvexBtnEdit* TKFRM_KLLinkFrame::MakePickEdit(const char* name, const QString& label, int top,
                                                TKolvexLabel*& labelOut)
{
    const QByteArray labelName = QByteArray("LB").append(name);
    labelOut = MakeFrameLabel(FramePanel(), labelName.constData(), label, kLabelLeft, top + 4);
    auto* edit = new TKolvexBtnEdit(FramePanel());
    edit->setObjectName(QStringLiteral("ED") + QString::fromLatin1(name));
    edit->SetBtnType(bt_3Dots);
    edit->setGeometry(kEditLeft, top, kEditWidth, 21);
    return edit;
}

// ---------------------------------------------------------------------------------------------
// One text

TKFRM_KLTextFrame::TKFRM_KLTextFrame(QWidget* owner, quint8 ident, quint16 labelMsg, bool trimmed,
                                     bool refreshCaption)
    : TKFRM_KLLinkFrame(owner), FIdent(ident), FTrimmed(trimmed), FRefreshCaption(refreshCaption)
{
    SetDesignSize(360, 40);
    EDText = MakePickEdit("Text", withColon(labelMsg), 8, LBText);
    SetPropertyTag(EDText, ident);
    // Runs for typed text, for a dialog result and for the filling in SetupEdits; Changed rejects
    // the last case, so no caption is refreshed then. The text is stored by property ident, which
    // lets one class serve objects of several kinds.
    connect(EDText, &QLineEdit::textChanged, this, [this] {
        const QString text = FTrimmed ? TrimText(EDText->Text()) : EDText->Text();
        if (Changed(kChangePicture, [this, text](TK_Kolvex& object) { object.SetPVString(FIdent, text); }) &&
            FRefreshCaption)
            RefreshClassName();
    });
    EDText->OnBtnClick = [this](QObject*) { EDTextBtnClick(); };
}

// Reads by property ident, so any bound object will do and no class test is made. Without an
// object the old text stays.
void TKFRM_KLTextFrame::SetupEdits()
{
    TKFrameSetup setup(this);
    if (FPropKolvex)
        EDText->SetText(FPropKolvex->GetPVString(FIdent));
}

// The test comes before Pick's own one because the object's class name is needed for the dialog
// caption already.
void TKFRM_KLTextFrame::EDTextBtnClick()
{
    if (FPropKolvex)
        Pick(EDText, FIdent, FPropKolvex->UserClassName(), tedmt_makro);
}

// The last two arguments choose trimming and caption refresh. Here both are off: blanks are stored
// as typed and the displayed class name is left alone.
TKFRM_KLObjectID::TKFRM_KLObjectID(QWidget* owner)
    : TKFRM_KLTextFrame(owner, TKClass_KLObjectID::PropObjectID, 5899, false, false)
{
}

// Trims the name and refreshes the displayed class name after each stored change.
TKFRM_KLQuery::TKFRM_KLQuery(QWidget* owner)
    : TKFRM_KLTextFrame(owner, TKClass_KLQuery::PropQueryName, 1952, true, true)
{
}

TKFRM_KLQueryParam::TKFRM_KLQueryParam(QWidget* owner)
    : TKFRM_KLTextFrame(owner, TKClass_KLQueryParam::PropParam, 3050, true, true)
{
}

// Trims like TKFRM_KLQueryParam and has the same label, but stores without a caption refresh.
TKFRM_KLQLSettingParam::TKFRM_KLQLSettingParam(QWidget* owner)
    : TKFRM_KLTextFrame(owner, TKClass_KLQLSettingParam::PropParam, 3050, true, false)
{
}

// The macro is stored with its blanks as typed, while the displayed class name is refreshed.
TKFRM_KLGoToURL::TKFRM_KLGoToURL(QWidget* owner)
    : TKFRM_KLTextFrame(owner, TKClass_KLGoToURL::PropURLMacro, 5920, false, true)
{
    // EDText exists already, as the base constructor has made it.
    EDText->setToolTip(MessageText(5935));
}

TKFRM_KLShowDocument::TKFRM_KLShowDocument(QWidget* owner)
    : TKFRM_KLTextFrame(owner, TKClass_KLShowDocument::PropParams, 3583, false, false)
{
}

// ---------------------------------------------------------------------------------------------
// The link

TKFRM_KLLink::TKFRM_KLLink(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 268);
    GBLinkType = makeGroup(FramePanel(), "GBLinkType", QString(), 4, 164);
    // The position in this list is the TKLinkType value that the button writes, so the order must
    // follow that type.
    const quint16 captions[] = {1326, 5917, 5918, 5919, 5929, 2890, 4613};
    // The seven rows are 20 apart: the last starts at 136 and ends at 155, inside the group height
    // of 164.
    for (int i = 0; i < 7; ++i) {
        RBLinkType[size_t(i)] = makeRadio(GBLinkType, QStringLiteral("RBLinkType%1").arg(i), MessageText(captions[i]),
                                          10, 16 + 20 * i, 320);
        // A change of type also toggles the released button; it is ignored so that the type is
        // written once.
        connect(RBLinkType[size_t(i)], &QAbstractButton::toggled, this, [this, i](bool checked) {
            if (!checked)
                return;
            // The child nodes are refreshed just after a real change of type, not while the frame
            // is being filled. FPropKolvex can be used here because Changed returns true only with
            // an object.
            if (Changed(kChangePicture,
                        [i](TK_Kolvex& link) { static_cast<TKClass_KLLink&>(link).SetLinkType(TKLinkType(i)); }))
                FPropKolvex->TreeViewUI_RefreshChildNodes(true);
        });
    }
    SetPropertyTag(GBLinkType, TKClass_KLLink::PropLinkType);
    LBHREFMacro = MakeFrameLabel(FramePanel(), "LBHREFMacro", withColon(3680), kLabelLeft, 176);
    MEHREFMacro = new TKolvexMemo(FramePanel());
    MEHREFMacro->setObjectName(QStringLiteral("MEHREFMacro"));
    MEHREFMacro->setGeometry(kLabelLeft, 194, 280, 66);
    SetPropertyTag(MEHREFMacro, TKClass_KLLink::PropHREFMacro);
    BTBuild = new TKolvexSpeedButton(FramePanel());
    BTBuild->setObjectName(QStringLiteral("BTBuild"));
    BTBuild->setText(MessageText(3138));
    BTBuild->setGeometry(292, 194, 60, 23);
    // setPlainText fires this signal as well, both from SetupEdits, where Changed rejects it, and
    // from the dialog button, where it is what stores the text. The text is not trimmed.
    connect(MEHREFMacro, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = MEHREFMacro->toPlainText();
        Changed(kChangePicture,
                [text](TK_Kolvex& link) { static_cast<TKClass_KLLink&>(link).SetHREFMacro(text); });
    });
    connect(BTBuild, &QAbstractButton::clicked, this, [this] { BTBuildClick(); });
}

void TKFRM_KLLink::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* link = PropertyObjectAs<TKClass_KLLink>();
    if (!link)
        return;
    // Types the link does not offer are greyed out. The current type is still checked below even
    // if its button is disabled, so the stored state stays visible.
    for (int i = 0; i < 7; ++i)
        RBLinkType[size_t(i)]->setEnabled(link->LinkTypeAvailable(TKLinkType(i)));
    // Keeps the array index valid: a stored type of 9 shows as button 6, and the object keeps its
    // 9 because nothing is written during setup.
    const int type = std::clamp(int(link->LinkType()), 0, 6);
    RBLinkType[size_t(type)]->setChecked(true);
    MEHREFMacro->setPlainText(link->HREFMacro());
}

// Does by hand what Pick does for the single-line edits, as the control here is a memo. A
// confirmed text is stored by the memo's own change handler.
void TKFRM_KLLink::BTBuildClick()
{
    if (FInSetup || !FPropKolvex)
        return;
    QString text = MEHREFMacro->toPlainText();
    if (EditMakroDialogCaption(FPropKolvex, TKClass_KLLink::PropHREFMacro, FPropKolvex->UserClassName(),
                               GetCenterPos(), text, tedmt_makro, MessageText(kMsgAvailableFields) + u':'))
        MEHREFMacro->setPlainText(text);
}

// ---------------------------------------------------------------------------------------------
// Portal page, data download, report

TKFRM_KLGetPortalPage::TKFRM_KLGetPortalPage(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 64);
    EDLayoutName = MakePickEdit("LayoutName", withColon(5921), 8, LBLayoutName);
    SetPropertyTag(EDLayoutName, TKClass_KLGetPortalPage::PropLayoutName);
    CBCreateImageOnly = makeCheck(FramePanel(), "CBCreateImageOnly", MessageText(3679), 38);
    SetPropertyTag(CBCreateImageOnly, TKClass_KLGetPortalPage::PropCreateImageOnly);
    // The trimmed name is stored but not written back to the edit, so a blank typed between two
    // words is not lost while typing.
    connect(EDLayoutName, &QLineEdit::textChanged, this, [this] {
        const QString name = TrimText(EDLayoutName->Text());
        Changed(kChangePicture,
                [name](TK_Kolvex& page) { static_cast<TKClass_KLGetPortalPage&>(page).SetLayoutName(name); });
    });
    // Unlike the plain text frames, the caption names fields and layouts, and the dialog is opened
    // in the tedmt_sndparam mode.
    EDLayoutName->OnBtnClick = [this](QObject*) {
        Pick(EDLayoutName, TKClass_KLGetPortalPage::PropLayoutName, joined(kMsgAvailableFields, kMsgAvailableLayouts),
             tedmt_sndparam);
    };
    connect(CBCreateImageOnly, &QAbstractButton::toggled, this, [this](bool checked) {
        Changed(kChangePicture,
                [checked](TK_Kolvex& page) { static_cast<TKClass_KLGetPortalPage&>(page).SetCreateImageOnly(checked); });
    });
}

// If no object of this class is bound, the controls keep their earlier state.
void TKFRM_KLGetPortalPage::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* page = PropertyObjectAs<TKClass_KLGetPortalPage>()) {
        EDLayoutName->SetText(page->LayoutName());
        CBCreateImageOnly->setChecked(page->CreateImageOnly());
    }
}

TKFRM_KLGetPortalData::TKFRM_KLGetPortalData(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 66);
    EDLayoutName = MakePickEdit("LayoutName", withColon(5921), 8, LBLayoutName);
    SetPropertyTag(EDLayoutName, TKClass_KLGetPortalData::PropLayoutName);
    LBFormat = MakeFrameLabel(FramePanel(), "LBFormat", withColon(3676), kLabelLeft, 42);
    CBFormat = new TKolvexCBDropDownList(FramePanel());
    CBFormat->setObjectName(QStringLiteral("CBFormat"));
    // The single entry has index 0, which SetupEdits selects.
    CBFormat->addItem(MessageText(5698));
    CBFormat->setGeometry(kEditLeft, 38, 120, 21);
    SetPropertyTag(CBFormat, TKClass_KLGetPortalData::PropPortalDataFormat);
    connect(EDLayoutName, &QLineEdit::textChanged, this, [this] {
        const QString name = TrimText(EDLayoutName->Text());
        Changed(kChangePicture,
                [name](TK_Kolvex& data) { static_cast<TKClass_KLGetPortalData&>(data).SetLayoutName(name); });
    });
    EDLayoutName->OnBtnClick = [this](QObject*) {
        Pick(EDLayoutName, TKClass_KLGetPortalData::PropLayoutName, joined(kMsgAvailableFields, kMsgAvailableLayouts),
             tedmt_sndparam);
    };
    // CSV is the only format: choosing it stores nothing.
    connect(CBFormat, &QComboBox::activated, this, [this](int) { Changed(kChangePicture, [](TK_Kolvex&) {}); });
}

void TKFRM_KLGetPortalData::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* data = PropertyObjectAs<TKClass_KLGetPortalData>()) {
        EDLayoutName->SetText(data->LayoutName());
        // setCurrentIndex does not emit activated, so showing the format posts no change.
        CBFormat->setCurrentIndex(0);
    }
}

TKFRM_KLGetPortalReport::TKFRM_KLGetPortalReport(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 66);
    using TReport = TKClass_KLGetPortalReport;
    // The two edits are stored independently: a new layout list does not clear the report name.
    EDLayoutList = MakePickEdit("LayoutList", withColon(1552), 8, LBLayoutList);
    SetPropertyTag(EDLayoutList, TReport::PropLayoutListName);
    EDReport = MakePickEdit("Report", withColon(3033), 36, LBReport);
    SetPropertyTag(EDReport, TReport::PropReportName);
    connect(EDLayoutList, &QLineEdit::textChanged, this, [this] {
        const QString name = TrimText(EDLayoutList->Text());
        Changed(kChangePicture, [name](TK_Kolvex& report) { static_cast<TReport&>(report).SetLayoutListName(name); });
    });
    connect(EDReport, &QLineEdit::textChanged, this, [this] {
        const QString name = TrimText(EDReport->Text());
        Changed(kChangePicture, [name](TK_Kolvex& report) { static_cast<TReport&>(report).SetReportName(name); });
    });
    EDLayoutList->OnBtnClick = [this](QObject*) {
        Pick(EDLayoutList, TReport::PropLayoutListName, joined(kMsgAvailableFields, kMsgAvailableLayoutLists),
             tedmt_sndparam);
    };
    // Differs from the button above in its property and in offering reports instead of layout
    // lists.
    EDReport->OnBtnClick = [this](QObject*) {
        Pick(EDReport, TReport::PropReportName, joined(kMsgAvailableFields, kMsgAvailableReports), tedmt_sndparam);
    };
}

void TKFRM_KLGetPortalReport::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* report = PropertyObjectAs<TKClass_KLGetPortalReport>()) {
        EDLayoutList->SetText(report->LayoutListName());
        EDReport->SetText(report->ReportName());
    }
}

// ---------------------------------------------------------------------------------------------
// Page move

TKFRM_KLGoToPage::TKFRM_KLGoToPage(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 112);
    // The position is the TGoToPageAction value that the button writes, and SetupEdits uses the
    // value as the index again.
    const quint16 captions[] = {5835, 2943, 2942, 5834};
    for (int i = 0; i < 4; ++i) {
        RBAction[size_t(i)] =
            makeRadio(FramePanel(), QStringLiteral("RBAction%1").arg(i), MessageText(captions[i]), kLabelLeft, 8 + 20 * i);
        // Writes for the button that becomes checked; the one released at the same time is passed
        // over.
        connect(RBAction[size_t(i)], &QAbstractButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Changed(kChangePicture, [i](TK_Kolvex& go) {
                    static_cast<TKClass_KLGoToPage&>(go).SetGoToPageAction(TGoToPageAction(i));
                });
        });
    }
    // Placed below the last radio button, which starts at 68 and ends at 87.
    CBCreateImageOnly = makeCheck(FramePanel(), "CBCreateImageOnly", MessageText(3679), 90);
    SetPropertyTag(CBCreateImageOnly, TKClass_KLGoToPage::PropCreateImageOnly);
    connect(CBCreateImageOnly, &QAbstractButton::toggled, this, [this](bool checked) {
        Changed(kChangePicture,
                [checked](TK_Kolvex& go) { static_cast<TKClass_KLGoToPage&>(go).SetCreateImageOnly(checked); });
    });
}

void TKFRM_KLGoToPage::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* go = PropertyObjectAs<TKClass_KLGoToPage>()) {
        // Bounds the index to the four buttons: a stored action of 5 shows the last one, without
        // changing the object.
        RBAction[size_t(std::clamp(int(go->GoToPageAction()), 0, 3))]->setChecked(true);
        CBCreateImageOnly->setChecked(go->CreateImageOnly());
    }
}

// ---------------------------------------------------------------------------------------------
// Quick-view setting

TKFRM_KLQLSetting::TKFRM_KLQLSetting(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 40);
    EDClass = MakePickEdit("Class", withColon(3512), 8, LBClass);
    // The class can be chosen through the dialog but not typed. That is why the edit has no
    // textChanged handler and ChooseEntry writes the value.
    EDClass->SetReadOnly(true);
    SetPropertyTag(EDClass, TKClass_KLQLSetting::PropQVClassID);
    EDClass->OnBtnClick = [this](QObject*) { EDClassBtnClick(); };
}

// An id of 0 is shown as an empty entry; an id of 23 is passed on as "23".
void TKFRM_KLQLSetting::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* setting = PropertyObjectAs<TKClass_KLQLSetting>())
        SetupTableListEntry(setting->QVClassID() ? QString::number(setting->QVClassID()) : QString(), -1, EDClass,
                            nullptr, TKClass_KLQLSetting::PropQVClassID, {});
}

// A cancelled dialog changes nothing. A confirmed entry goes to ChooseEntry, which both stores and
// shows it.
void TKFRM_KLQLSetting::EDClassBtnClick()
{
    if (FInSetup || !FPropKolvex)
        return;
    QString entry;
    if (SelectTableDialog(FPropKolvex, TKClass_KLQLSetting::PropQVClassID, -1, {}, FPropKolvex->UserClassName(),
                          withColon(3512), entry, GetCenterPos()))
        ChooseEntry(entry);
}

// Takes the class id from the entry's caption, not from its position in the list, so a caption
// without a number in brackets stores 0. The image index is needed for the call and is not used
// further.
void TKFRM_KLQLSetting::ChooseEntry(const QString& Entry)
{
    QString caption;
    qint32 image = -1;
    TK_Kolvex::TabList_GetListItem(Entry, caption, image);
    const quint16 id = bracketedClassID(caption);
    // Everything after this depends on the write: during setup or without an object neither the
    // edit nor the tree is touched.
    if (!Changed(kChangePicture, [id](TK_Kolvex& setting) { static_cast<TKClass_KLQLSetting&>(setting).SetQVClassID(id); }))
        return;
    SetTableListEntry(Entry, EDClass, nullptr);
    FPropKolvex->TreeViewUI_RefreshChildNodes(true);
    RefreshClassNameImage();
}

// ---------------------------------------------------------------------------------------------
// Conditional links

TKFRM_KLConditionLink::TKFRM_KLConditionLink(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 236);
    using TLink = TKClass_KLConditionLink;
    LBName = MakeFrameLabel(FramePanel(), "LBName", withColon(2051), kLabelLeft, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", kEditLeft, 8, kEditWidth);
    SetPropertyTag(EDName, TLink::PropConditionLinkName);
    GBKind = makeGroup(FramePanel(), "GBKind", QString(), 34, 70);
    // The position is the Tcltype value that the button writes. Three rows from top 8 end at 67,
    // inside the group height of 70.
    const quint16 kinds[] = {5907, 3440, 3441};
    for (int i = 0; i < 3; ++i) {
        RBKind[size_t(i)] = makeRadio(GBKind, QStringLiteral("RBKind%1").arg(i), MessageText(kinds[i]), 10, 8 + 20 * i, 300);
        connect(RBKind[size_t(i)], &QAbstractButton::toggled, this, [this, i](bool checked) {
            if (!checked)
                return;
            // The write has to come before UpdateEnabled, which reads the kind back from the
            // object and not from the buttons. During setup the write is skipped and the object's
            // own kind applies.
            Changed(kChangePicture, [i](TK_Kolvex& link) { static_cast<TLink&>(link).SetConditionLinkType(Tcltype(i)); });
            UpdateEnabled();
        });
    }
    SetPropertyTag(GBKind, TLink::PropConditionLinkType);
    EDCondition = MakePickEdit("Condition", withColon(1948), 110, LBCondition);
    SetPropertyTag(EDCondition, TLink::PropCondition);
    GBCellType = makeGroup(FramePanel(), "GBCellType", QString(), 138, 46);
    const quint16 types[] = {3444, 3445, 3446};
    // The stored format for each button, which is not its position: the first writes 2, the second
    // 0, the third 4. The switch in SetupEdits is the reverse mapping and must be changed together
    // with this list.
    const quint8 formats[] = {2, 0, 4};
    for (int i = 0; i < 3; ++i) {
        RBCellType[size_t(i)] = makeRadio(GBCellType, QStringLiteral("RBCellType%1").arg(i), MessageText(types[i]),
                                          10 + 110 * i, 18, 105);
        // A copy for the handler to keep, since the array is gone when the constructor returns.
        const quint8 format = formats[i];
        connect(RBCellType[size_t(i)], &QAbstractButton::toggled, this, [this, format](bool checked) {
            if (checked)
                Changed(kChangePicture, [format](TK_Kolvex& link) { static_cast<TLink&>(link).SetCellTextFormat(format); });
        });
    }
    SetPropertyTag(GBCellType, TLink::PropCellTextFormat);
    LBFontColor = MakeFrameLabel(FramePanel(), "LBFontColor", withColon(5801), kLabelLeft, 198);
    CBFontColor = new TKolvexGDIComboBox(FramePanel());
    CBFontColor->setObjectName(QStringLiteral("CBFontColor"));
    CBFontColor->SetCustomColorStyle(true);
    CBFontColor->SetGDIStyle(sbsColor);
    CBFontColor->setGeometry(kEditLeft, 194, 150, 22);
    SetPropertyTag(CBFontColor, TLink::PropFontColor);

    // Trims at the right end alone, so leading blanks are stored as part of the name. The name
    // posts 293, and the displayed class name follows after a successful write.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        const QString name = TrimRightText(EDName->Text());
        if (Changed(kChangeName, [name](TK_Kolvex& link) { static_cast<TLink&>(link).SetConditionLinkName(name); }))
            RefreshClassName();
    });
    // The condition is trimmed at both ends, and its change refreshes the displayed class name
    // just as a new name does.
    connect(EDCondition, &QLineEdit::textChanged, this, [this] {
        const QString condition = TrimText(EDCondition->Text());
        if (Changed(kChangePicture,
                    [condition](TK_Kolvex& link) { static_cast<TLink&>(link).SetCondition(condition); }))
            RefreshClassName();
    });
    EDCondition->OnBtnClick = [this](QObject*) { EDConditionBtnClick(); };
    connect(CBFontColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        const qint32 color = CBFontColor->GDIColor();
        Changed(kChangePicture, [color](TK_Kolvex& link) { static_cast<TLink&>(link).SetFontColor(color); });
    });
}

void TKFRM_KLConditionLink::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* link = PropertyObjectAs<TKClass_KLConditionLink>();
    if (!link)
        return;
    EDName->SetText(link->ConditionLinkName());
    // The index is bounded to the three buttons, so an unknown kind above 2 shows the third one.
    RBKind[size_t(std::clamp(int(link->ConditionLinkType()), 0, 2))]->setChecked(true);
    EDCondition->SetText(link->Condition());
    // Turns the stored format back into a button: 0 gives the second, 4 the third, and 2 or an
    // unknown value the first.
    switch (link->CellTextFormat()) {
    case 0: RBCellType[1]->setChecked(true); break;
    case 4: RBCellType[2]->setChecked(true); break;
    default: RBCellType[0]->setChecked(true); break;
    }
    CBFontColor->SetGDIColor(link->FontColor());
    // Needed even though the kind buttons call it too: if the new object has the same kind as the
    // previous one, no button toggles and no handler runs.
    UpdateEnabled();
}

// Lets the controls follow the kind of the link: without a condition the condition edit and the
// cell types are off, with a result condition both are on, and with the remaining kind just the
// condition edit is on. A missing link counts as one without a condition. The font colour is not
// affected.
void TKFRM_KLConditionLink::UpdateEnabled()
{
    const auto* link = PropertyObjectAs<TKClass_KLConditionLink>();
    const Tcltype type = link ? link->ConditionLinkType() : tcl_withoutcondition;
    EDCondition->setEnabled(type != tcl_withoutcondition);
    LBCondition->setEnabled(type != tcl_withoutcondition);
    for (TKolvexRadioButton* button : RBCellType)
        button->setEnabled(type == tcl_resultcondition);
}

// Opens the dialog in the tedmt_selection mode. The confirmed text goes into the edit, whose
// handler trims and stores it and refreshes the class name.
void TKFRM_KLConditionLink::EDConditionBtnClick()
{
    if (FInSetup || !FPropKolvex)
        return;
    QString text = EDCondition->Text();
    if (EditMakroDialogCaption(FPropKolvex, TKClass_KLConditionLink::PropCondition, FPropKolvex->UserClassName(),
                               GetCenterPos(), text, tedmt_selection, MessageText(kMsgAvailableFields) + u':'))
        EDCondition->SetText(text);
}

TKFRM_KLConditionLink_NameOnly::TKFRM_KLConditionLink_NameOnly(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 36);
    LBName = MakeFrameLabel(FramePanel(), "LBName", withColon(2051), kLabelLeft, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", kEditLeft, 8, kEditWidth);
    SetPropertyTag(EDName, TKClass_KLConditionLink::PropConditionLinkName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        // Same trimming, code and refresh as in TKFRM_KLConditionLink, so a name is stored alike
        // from either frame.
        const QString name = TrimRightText(EDName->Text());
        if (Changed(kChangeName, [name](TK_Kolvex& link) {
                static_cast<TKClass_KLConditionLink&>(link).SetConditionLinkName(name);
            }))
            RefreshClassName();
    });
}

void TKFRM_KLConditionLink_NameOnly::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* link = PropertyObjectAs<TKClass_KLConditionLink>())
        EDName->SetText(link->ConditionLinkName());
}

// ---------------------------------------------------------------------------------------------
// Portal settings of a picture

TKFRM_KLPortalLink::TKFRM_KLPortalLink(QWidget* owner)
    : TKFRM_KLLinkFrame(owner)
{
    SetDesignSize(360, 60);
    GBMFrame = makeGroup(FramePanel(), "GBMFrame", MessageText(2998), 4, 50);
    LBObjectIndex = MakeFrameLabel(GBMFrame, "LBObjectIndex", withColon(3374), 10, 24);
    EDObjectIndex = new TKolvexSpinEdit(GBMFrame);
    EDObjectIndex->setObjectName(QStringLiteral("EDObjectIndex"));
    // Numbering starts at 1; the upper limit is that of the 16-bit index it is stored as.
    EDObjectIndex->SetMinValue(1);
    EDObjectIndex->SetMaxValue(std::numeric_limits<quint16>::max());
    EDObjectIndex->setGeometry(kEditLeft, 20, 80, 21);
    SetPropertyTag(EDObjectIndex, TKClass_KLPortalLink::PropMFrameObjIndex);
    connect(EDObjectIndex, &QLineEdit::textChanged, this, [this] {
        // Bounds the number before narrowing: 0 becomes 1 and 70000 becomes 65535, where a plain
        // cast would give 4464.
        const auto index = quint16(std::clamp<qint64>(EDObjectIndex->IntValue(), 1, std::numeric_limits<quint16>::max()));
        // The tool tip depends on the stored index, so it is renewed after the write and only if
        // one took place.
        if (Changed(kChangePicture,
                    [index](TK_Kolvex& portal) { static_cast<TKClass_KLPortalLink&>(portal).SetMFrameObjIndex(index); }))
            UpdateHint();
    });
}

void TKFRM_KLPortalLink::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* portal = PropertyObjectAs<TKClass_KLPortalLink>();
    if (!portal)
        return;
    EDObjectIndex->SetIntValue(portal->MFrameObjIndex());
    // The parent may be missing or of another class; the index is then treated as not applicable
    // and its controls are disabled.
    const auto* element = ObjectAs<TKClass_GraphicElementar>(portal->GetParentGraphicElementar());
    const bool inFrame = element && element->INFO_IsPartOfMFrame();
    GBMFrame->setEnabled(inFrame);
    EDObjectIndex->setEnabled(inFrame);
    // Called explicitly because the change signal caused by SetIntValue is rejected during setup
    // and so does not renew the tool tip.
    UpdateHint();
}

// Looks up the element anew at each call and keeps no pointer to it. Outside such a frame the tool
// tip is emptied, so the hint of an earlier object does not remain.
void TKFRM_KLPortalLink::UpdateHint()
{
    const auto* portal = PropertyObjectAs<TKClass_KLPortalLink>();
    auto* element = portal ? ObjectAs<TKClass_GraphicElementar>(portal->GetParentGraphicElementar()) : nullptr;
    EDObjectIndex->setToolTip(element && element->INFO_IsPartOfMFrame()
                                  ? element->MFrameObjectNameHint(portal->MFrameObjIndex())
                                  : QString());
}

// ---------------------------------------------------------------------------------------------

void RegisterKLLinkFrames()
{
    // Lists the frames that are used as such; the shared bases TKFRM_KLLinkFrame and
    // TKFRM_KLTextFrame are left out. A new frame class has to be added here to be found by its
    // name.
    RegisterFrameClassName(FrameClassOf<TKFRM_KLLink>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGetPortalPage>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGetPortalData>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGetPortalReport>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGoToPage>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLGoToURL>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLShowDocument>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLObjectID>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLQuery>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLQueryParam>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLQLSetting>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLQLSettingParam>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLConditionLink>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLConditionLink_NameOnly>());
    RegisterFrameClassName(FrameClassOf<TKFRM_KLPortalLink>());
}
