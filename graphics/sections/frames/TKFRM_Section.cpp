#include "graphics/sections/frames/TKFRM_Section.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace TKFRM_Section_impl {
namespace {

constexpr quint16 kChangePage = 228;
constexpr quint16 kChangeBreakOff = 229;
constexpr quint16 kChangeStarted = 230;
constexpr quint16 kChangeStopped = 231;
constexpr quint16 kChangeRefresh = 232;
constexpr quint16 kChangeMarked = 293;
constexpr int kFrameWidth = 340;

TKolvexLabel* MakeStep(QWidget* parent, const char* name, int number, quint16 caption)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetAutoSize(false);
    label->setWordWrap(true);
    label->SetCaption(QString::number(number) + QStringLiteral(") ") + MessageText(caption));
    return label;
}

TKolvexButton* MakeButton(QWidget* parent, const char* name, quint16 caption)
{
    auto* button = new TKolvexButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(MessageText(caption));
    return button;
}

QString WithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

bool HasPlacedObjects(const TKClass_Section& Section)
{
    const TKClass_SectionObjects* objects = Section.SectionObjects();
    return objects && objects->SchnittBrgC() > 0;
}

} // namespace
} // namespace TKFRM_Section_impl

TKFRM_Section::TKFRM_Section(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_Section_impl;
    FAlignClient = true;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 80, 8, impl::kFrameWidth - 88);
    LBStep1 = impl::MakeStep(panel, "LBStep1", 1, 1321);
    LBStep2 = impl::MakeStep(panel, "LBStep2", 2, 4292);
    LBStep3 = impl::MakeStep(panel, "LBStep3", 3, 4293);
    LBStep4 = impl::MakeStep(panel, "LBStep4", 4, 1334);
    BTS = impl::MakeButton(panel, "BTS", 4299);
    BTOptions = impl::MakeButton(panel, "BTOptions", 2253);
    BTA = impl::MakeButton(panel, "BTA", 4301);
    BTRefresh = impl::MakeButton(panel, "BTRefresh", 4615);
    CBKPage = MakeFrameCheckBox(panel, "CBKPage", MessageText(1368), 8, 0, impl::kFrameWidth - 16);
    BTVisible = impl::MakeButton(panel, "BTVisible", 5938);
    BTInvisible = impl::MakeButton(panel, "BTInvisible", 4629);
    auto* bevel = new TKolvexBevel(panel);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    SubFrameZReihe = static_cast<TKFRM_ZReihenfolge*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_ZReihenfolge>(), panel, this, QStringLiteral("SubFrameZReihe"), 0, 0));

    SetPropertyTag(EDName, TKClass_Section::PropSectionName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        TKClass_Section* section = Section();
        if (FInSetup || !section)
            return;
        section->SetSectionName(TKFRM_Section_impl::WithoutTrailingBlanks(EDName->Text()));
        section->CheckSectionLayerNames();
        RefreshClassName();
        PropertyChange(TKFRM_Section_impl::kChangeMarked);
    });
    connect(BTS, &QAbstractButton::clicked, this, [this] { StartStop(); });
    connect(BTOptions, &QAbstractButton::clicked, this, [this] {
        if (TKClass_Section* section = Section())
            section->FinishSection(true);
    });
    connect(BTA, &QAbstractButton::clicked, this, [this] { BreakOff(); });
    connect(BTRefresh, &QAbstractButton::clicked, this, [this] {
        if (Section())
            PropertyChange(TKFRM_Section_impl::kChangeRefresh);
    });
    SetPropertyTag(CBKPage, TKClass_SectionParams::PropKonfigurePage);
    connect(CBKPage, &QAbstractButton::toggled, this, [this](bool on) {
        TKClass_Section* section = Section();
        if (FInSetup || !section || !section->SectionParams())
            return;
        section->SectionParams()->SetKonfigurePage(on);
        const TKClass_SectionPoints* points = section->SectionPoints();
        PropertyChange(on && points && points->Count() > 1 ? TKFRM_Section_impl::kChangePage
                                                          : TKFRM_Section_impl::kChangeMarked);
    });
    connect(BTVisible, &QAbstractButton::clicked, this, [this] {
        if (TKClass_Section* section = Section())
            section->ChangeVisible(true);
    });
    connect(BTInvisible, &QAbstractButton::clicked, this, [this] {
        if (TKClass_Section* section = Section())
            section->ChangeVisible(false);
    });
    SetDesignSize(impl::kFrameWidth, 440);
    ArrangeSteps();
    SetDesignSize(impl::kFrameWidth, SubFrameZReihe->y() + SubFrameZReihe->height() + 8);
}

TKClass_Section* TKFRM_Section::Section() const
{
    return PropertyObjectAs<TKClass_Section>();
}

void TKFRM_Section::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameZReihe->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_Section::SetupEdits()
{
    TKFrameSetup setup(this);
    SubFrameZReihe->SetupEdits();
    const TKClass_Section* section = Section();
    if (!section)
        return;
    EDName->SetText(section->SectionName());
    BTS->setText(MessageText(section->WorkStarted ? 2730 : 4299));
    BTA->setEnabled(section->CanBreakoff());
    const TKClass_SectionParams* params = section->SectionParams();
    CBKPage->setChecked(params && params->KonfigurePage());
    CBKPage->setEnabled(section->AllowPreparePage());
    SubFrameZReihe->setEnabled(TKFRM_Section_impl::HasPlacedObjects(*section));
}

void TKFRM_Section::StartStop()
{
    TKClass_Section* section = Section();
    if (!section)
        return;
    // Starting and stopping rebuild the section's tree nodes, which may replace this frame.
    const QPointer<TKFRM_Section> self(this);
    TKolvexFrameHandler* handler = FParentFrameHandler;
    const bool post = FPostPropertyChange;
    const bool wasStarted = section->WorkStarted;
    section->SectionStartStop();
    if (self)
        SetupEdits();
    const bool started = section->WorkStarted;
    // A stop the link question cancelled changes nothing.
    if (started == wasStarted)
        return;
    if (started && handler) {
        const TKClass_SectionObjects* objects = section->SectionObjects();
        TKClass_SectionPoints* points = section->SectionPoints();
        if (objects && objects->Count() == 0)
            handler->DoTVSelectNodeByObject(section->SectionObjects());
        else if (points && points->Count() == 0)
            handler->DoTVSelectNodeByObject(points);
    }
    const quint16 code = started ? TKFRM_Section_impl::kChangeStarted : TKFRM_Section_impl::kChangeStopped;
    if (self)
        PropertyChange(code);
    else if (post && handler) {
        handler->PropertyChangeSender = section;
        PostKolvexMessage(handler->MsgHandler(), handler->MsgIdent(), 100, code);
    }
}

void TKFRM_Section::BreakOff()
{
    TKClass_Section* section = Section();
    if (!section || !section->CanBreakoff())
        return;
    const QString text = MessageText(4302) + QStringLiteral("\n\n") + MessageText(4303) + QStringLiteral("\n\n") +
                         MessageText(5839);
    if (KolvexInteraction().Ask(text, MessageText(4301), TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    section->ExecuteBreakOff();
    SetupEdits();
    PropertyChange(TKFRM_Section_impl::kChangeBreakOff);
}

void TKFRM_Section::ArrangeSteps()
{
    const int width = qMax(FramePanel()->width(), TKFRM_Section_impl::kFrameWidth) - 16;
    int top = 36;
    const auto caption = [&](TKolvexLabel* label) {
        label->setGeometry(8, top, width, qMax(label->heightForWidth(width), 15));
        top += label->height() + 4;
    };
    const auto buttons = [&](std::initializer_list<QWidget*> row, int height) {
        int left = 8;
        for (QWidget* widget : row) {
            widget->setGeometry(left, top, 150, height);
            left += 158;
        }
        top += height + 6;
    };
    caption(LBStep1);
    buttons({BTS, BTOptions}, 25);
    caption(LBStep2);
    caption(LBStep3);
    CBKPage->setGeometry(8, top, width, 19);
    top += 25;
    caption(LBStep4);
    buttons({BTA, BTRefresh}, 25);
    buttons({BTVisible, BTInvisible}, 25);
    auto* bevel = FramePanel()->findChild<TKolvexBevel*>(QStringLiteral("Bevel1"), Qt::FindDirectChildrenOnly);
    bevel->PlaceComponent(FramePanel(), 8, top, width, 2, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered, false);
    SubFrameZReihe->move(0, top + 5);
}

void TKFRM_Section::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    ArrangeSteps();
}

void TKFRM_Section::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(2382));
    CBKPage->setChecked(true);
}
