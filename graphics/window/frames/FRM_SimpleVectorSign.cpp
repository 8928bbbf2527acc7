/*
 * Edits a single vector sign: its library, its number in that library and its colours, with a
 * small preview. User actions write straight into the sign and then end in a property change,
 * mostly through ColourUpdate and Post. The library list, sign box and colour list all depend on
 * the library name, so they are refilled together when it changes. The handlers return early while
 * FInSetup is set, which separates filling the controls from editing the sign.
 */
#include "graphics/window/frames/FRM_SimpleVectorSign.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/FRM_SignLibraries.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>

namespace FRM_SimpleVectorSign_impl {
namespace {

constexpr quint16 kMsgTable = 1173;
constexpr quint16 kMsgColors = 1233;
constexpr quint16 kMsgStandard = 3088;
constexpr quint16 kMsgUser = 1219;
constexpr quint16 kMsgBack = 3089;
constexpr quint16 kMsgFore = 3090;
constexpr quint16 kMsgPreview = 1203;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeLayerQuery = 203;
constexpr quint16 kChangeMarkChanged = 293;


} // namespace
} // namespace FRM_SimpleVectorSign_impl

TKVectorSignPreview::TKVectorSignPreview(QWidget* parent)
    : QWidget(parent)
{
}

// Paints background, sign and frame in that order, so the grey frame stays on top. The sign is
// inset by one pixel on each side to leave room for it.
void TKVectorSignPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The pointer is set by FillEdits and may be null; then only the empty framed box appears.
    if (Sign) {
        TKolvexDC dc(painter);
        Sign->DrawVectorPreview(dc, rect().adjusted(1, 1, -1, -1), 100);
    }
    painter.setPen(Qt::gray);
    // A one-pixel outline covers one pixel more than its rectangle's size, so a 120 by 60 widget
    // needs 119 by 59 to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TKFRM_SimpleVectorSign::TKFRM_SimpleVectorSign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_SimpleVectorSign_impl;
    QWidget* panel = FramePanel();
    LBTable = MakeFrameLabel(panel, "LBTable", MessageText(kMsgTable) + u':', 8, 11);
    CBSignTabs = new QComboBox(panel);
    CBSignTabs->setObjectName(QStringLiteral("CBSignTabs"));
    CBSignTabs->setGeometry(100, 8, 212, 22);
    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 36, 304, 150);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    TheSignBox->SetSgnStyle(sbsVector);
    LBColors = MakeFrameLabel(panel, "LBColors", MessageText(kMsgColors) + u':', 8, 194);
    RBDefault = MakeFrameRadioButton(panel, "RBDefault", MessageText(kMsgStandard), 16, 212, 290);
    RBUser = MakeFrameRadioButton(panel, "RBUser", MessageText(kMsgUser), 16, 233, 290);
    MakeFrameButtonGroup(this, {RBDefault, RBUser});
    LBBack = MakeFrameLabel(panel, "LBBack", MessageText(kMsgBack) + u':', 8, 261);
    CBBackColor = MakeFrameGDIComboBox(panel, "CBBackColor", sbsUniqueColor, 160, 258, 150);
    LBFore = MakeFrameLabel(panel, "LBFore", MessageText(kMsgFore) + u':', 8, 289);
    CBForeColor = MakeFrameGDIComboBox(panel, "CBForeColor", sbsColor, 160, 286, 150);
    LBPreview = MakeFrameLabel(panel, "LBPreview", MessageText(kMsgPreview) + u':', 8, 316);
    Preview = new TKVectorSignPreview(panel);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(8, 334, 120, 60);
    SetDesignSize(320, 402);
    // The activated signal comes only from a user's choice, so refilling the list in code does not
    // start a library change. It also comes when the current entry is chosen again.
    connect(CBSignTabs, &QComboBox::activated, this, &TKFRM_SimpleVectorSign::LibraryChosen);
    connect(TheSignBox, &TSignBox::SgnChange, this, &TKFRM_SimpleVectorSign::SignChosen);
    connect(RBDefault, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            StandardClick();
    });
    connect(RBUser, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            UserClick();
    });
    // The colour handlers do not use Edit with a fixed code, because Post picks the code from
    // where the sign sits in the document.
    connect(CBBackColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        TKClass_GraphicSign* sign = Sign();
        if (FInSetup || !sign)
            return;
        sign->Colors()->SetBackColor(CBBackColor->GDIColor());
        Post();
    });
    connect(CBForeColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        TKClass_GraphicSign* sign = Sign();
        if (FInSetup || !sign)
            return;
        sign->Colors()->SetSignColor(CBForeColor->GDIColor());
        Post();
    });
}

TKClass_GraphicSign* TKFRM_SimpleVectorSign::Sign() const
{
    return PropertyObjectAs<TKClass_GraphicSign>();
}

// A sign inside a layer query reports 203 and any other reports 201. The surroundings are looked
// up on each call.
quint16 TKFRM_SimpleVectorSign::ChangeCode() const
{
    using namespace FRM_SimpleVectorSign_impl;
    return InsideClassNamed(FPropKolvex, "TKClass_LogLayerSingleQuery") ? kChangeLayerQuery : kChangeRedraw;
}

// Rebuilds the list from the registry and selects the given library, also when the registry does
// not list it.
void TKFRM_SimpleVectorSign::FillLibraryList(const QString& Library)
{
    TKFrameSetup setup(this);
    CBSignTabs->clear();
    if (const TSGN_SgnReg* registry = SignRegistry())
        CBSignTabs->addItems(registry->SGN_List());
    // MatchFixedString compares without regard to case, so a name stored in different case still
    // finds its entry.
    int index = CBSignTabs->findText(Library, Qt::MatchFixedString);
    if (index < 0 && !Library.isEmpty()) {
        // An unlisted name is appended so that the sign's library stays visible: after three
        // listed entries it gets index 3. An empty name is not added and leaves index -1, no
        // selection.
        CBSignTabs->addItem(Library);
        index = CBSignTabs->count() - 1;
    }
    CBSignTabs->setCurrentIndex(index);
}

void TKFRM_SimpleVectorSign::FillEdits()
{
    TKClass_GraphicSign* sign = Sign();
    // Assigned before the null test, so the preview drops the former sign when there is no new
    // one.
    Preview->Sign = sign;
    if (!sign)
        return;
    const QString library = sign->SignDefs()->SignTab();
    FillLibraryList(library);
    TheSignBox->SetSignTable(library);
    const TSGN_SgnReg* registry = SignRegistry();
    // The sign stores a number while the box works with positions, so the registry translates for
    // the library in question. SignChosen does the reverse.
    TheSignBox->SetSgnIndex(registry ? registry->GetSignIndexByNumber(library, sign->SignDefs()->MainSign(1)->Number()) : 0);
    (sign->Colors()->OwnColors() ? RBUser : RBDefault)->setChecked(true);
    CBBackColor->SetColTab(library);
    CBBackColor->SetGDIStyle(sbsUniqueColor);
    CBBackColor->SetGDIColor(sign->Colors()->BackColor());
    CBForeColor->SetGDIColor(sign->Colors()->SignColor());
    // Runs after the radio buttons are set, since it reads RBUser.
    UpdateEnabling();
    Preview->update();
}

void TKFRM_SimpleVectorSign::UpdateEnabling()
{
    using namespace FRM_SimpleVectorSign_impl;
    // Inside this class the library is fixed and only the sign and its colours can be chosen.
    CBSignTabs->setEnabled(!InsideClassNamed(FPropKolvex, "TKClass_SVQ_LayerQuery"));
    const bool user = RBUser->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBBack, CBBackColor, LBFore, CBForeColor})
        control->setEnabled(user);
}

void TKFRM_SimpleVectorSign::Post()
{
    Preview->update();
    PropertyChange(ChangeCode());
}

// Final step after a change of sign, library or colour mode. With standard colours it fetches the
// sign's defaults anew, as they may differ from sign to sign; own colours stay untouched. It posts
// in both cases, so callers must not post again.
void TKFRM_SimpleVectorSign::ColourUpdate()
{
    TKClass_GraphicSign* sign = Sign();
    if (!sign)
        return;
    if (!sign->Colors()->OwnColors()) {
        quint32 back = 0xFFFFFF;
        quint32 fore = 0;
        sign->GetDefaultColors(back, fore);
        sign->Colors()->SetBackColor(qint32(back));
        sign->Colors()->SetSignColor(qint32(fore));
        // Covers the two box updates, whose signals would otherwise run the colour handlers and
        // post on their own.
        TKFrameSetup setup(this);
        CBBackColor->SetGDIColor(qint32(back));
        CBForeColor->SetGDIColor(qint32(fore));
    }
    Post();
}

void TKFRM_SimpleVectorSign::SignChosen()
{
    TKClass_GraphicSign* sign = Sign();
    if (FInSetup || !sign)
        return;
    const TSGN_SgnReg* registry = SignRegistry();
    const QString library = sign->SignDefs()->SignTab();
    const qint32 number = registry ? registry->GetSignNumberByIndex(library, TheSignBox->SgnIndex()) : 0;
    // A negative result is stored as 0, because the number is unsigned and -1 would become 65535.
    sign->SignDefs()->MainSign(1)->SetNumber(quint16(qMax(0, number)));
    ColourUpdate();
}

void TKFRM_SimpleVectorSign::LibraryChosen()
{
    TKClass_GraphicSign* sign = Sign();
    if (FInSetup || !sign)
        return;
    const QString library = CBSignTabs->currentText();
    // On failure the sign has not been touched yet; the list is simply set back to the library it
    // still uses, and nothing is posted.
    if (!LoadSignLibraryShown(library)) {
        FillLibraryList(sign->SignDefs()->SignTab());
        UpdateEnabling();
        return;
    }
    sign->SignDefs()->SetSignTab(library);
    // The old number belongs to the previous library, so it is reset together with the name.
    sign->SignDefs()->MainSign(1)->SetNumber(0);
    {
        // The inner block ends the setup before ColourUpdate runs. Within it, the new position in
        // the sign box must not be taken for a user's choice by SignChosen.
        TKFrameSetup setup(this);
        TheSignBox->SetSignTable(library);
        TheSignBox->SetSgnIndex(0);
        CBBackColor->SetColTab(library);
    }
    ColourUpdate();
    UpdateEnabling();
}

void TKFRM_SimpleVectorSign::StandardClick()
{
    TKClass_GraphicSign* sign = Sign();
    if (FInSetup || !sign)
        return;
    // Has to be cleared before ColourUpdate, which fetches the default colours only when own
    // colours are off.
    sign->Colors()->SetOwnColors(false);
    UpdateEnabling();
    ColourUpdate();
}

void TKFRM_SimpleVectorSign::UserClick()
{
    using namespace FRM_SimpleVectorSign_impl;
    TKClass_GraphicSign* sign = Sign();
    if (FInSetup || !sign)
        return;
    // The stored colours stay as they are and become the starting point for the user. Post is not
    // used, because this switch reports 293 wherever the sign sits.
    sign->Colors()->SetOwnColors(true);
    UpdateEnabling();
    Preview->update();
    // The switch alone changes the document: it is marked changed.
    PropertyChange(kChangeMarkChanged);
}
