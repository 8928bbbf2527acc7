#include "graphics/depthscale/frames/TKFRM_DepthScaleAxis.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/frames/GraphicsDepthScaleFrames.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/frames/TGRF_MeterRange.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace TKFRM_DepthScaleAxis_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;

TKolvexSpinEdit* MakeSpin(QWidget* parent, const char* name, int left, int top, int decimals, double minimum,
                          double maximum)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, decimals);
    if (decimals == 0)
        spin->SetSpinValueType(vtInteger);
    spin->SetMinValue(minimum);
    spin->SetMaxValue(maximum);
    spin->SetIncrement(1);
    return spin;
}

QString Metres(double value)
{
    return QLocale().toString(value, 'f', 3);
}

quint8 RoundedByte(double value)
{
    return quint8(std::clamp<qint64>(RoundHalfEven(value), 0, 255));
}

} // namespace
} // namespace TKFRM_DepthScaleAxis_impl

namespace dsaxis = TKFRM_DepthScaleAxis_impl;


TKFRM_DepthScaleAxis::TKFRM_DepthScaleAxis(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using A = TKClass_DepthScaleAxis;
    QWidget* panel = FramePanel();
    LBBezug = MakeFrameLabel(panel, "LBBezug", GetResMessageColon(1215), 8, 8);
    RB1 = MakeFrameRadioButton(panel, "RB1", MessageText(1216), 16, 26, 96);
    RB2 = MakeFrameRadioButton(panel, "RB2", MessageText(1217), 114, 26, 96);
    RB3 = MakeFrameRadioButton(panel, "RB3", MessageText(1218), 212, 26, 96);
    MakeFrameButtonGroup(this, {RB1, RB2, RB3});
    CBAngle = MakeFrameCheckBox(panel, "CBAngle", MessageText(5819), 8, 50, 300);
    CBStart0 = MakeFrameCheckBox(panel, "CBStart0", MessageText(1023), 8, 71, 300);
    PNSection = new TKolvexPanel(panel);
    PNSection->setObjectName(QStringLiteral("PNSection"));
    PNSection->setGeometry(0, 92, 320, 21);
    CBSection = MakeFrameCheckBox(PNSection, "CBSection", MessageText(4308), 8, 1, 300);
    CBUserRange = MakeFrameCheckBox(panel, "CBUserRange", MessageText(1219), 8, 116, 300);
    MakeFrameLabel(panel, "LBVon", GetResMessageColon(1149), 24, 141);
    REVon = MakeFrameEdit(panel, "REVon", 80, 138, 80);
    MakeFrameLabel(panel, "LBBis", GetResMessageColon(1150), 172, 141);
    REBis = MakeFrameEdit(panel, "REBis", 220, 138, 80);
    for (TKolvexEdit* edit : {REVon, REBis}) {
        edit->setReadOnly(true);
        edit->installEventFilter(this);
    }
    RBMain = MakeFrameRadioButton(panel, "RBMain", GetResMessageColon(1220), 8, 168, 200);
    EdMain = dsaxis::MakeSpin(panel, "EdMain", 210, 166, 3, 0.001, 10000);
    LBOder = MakeFrameLabel(panel, "LBOder", MessageText(3190), 24, 192);
    RBAnzahl = MakeFrameRadioButton(panel, "RBAnzahl", GetResMessageColon(3191), 8, 210, 200);
    EdAnzahlMain = dsaxis::MakeSpin(panel, "EdAnzahlMain", 210, 208, 0, 2, 50);
    MakeFrameButtonGroup(this, {RBMain, RBAnzahl});
    MakeFrameLabel(panel, "LBHelp", MessageText(1227), 8, 240);
    EdHelp = dsaxis::MakeSpin(panel, "EdHelp", 210, 237, 0, 0, 100);
    MakeFrameLabel(panel, "LBFactor", MessageText(1599), 8, 268);
    EDFactor = dsaxis::MakeSpin(panel, "EDFactor", 210, 265, 5, 0.001, 10000);

    for (TKolvexRadioButton* button : {RB1, RB2, RB3})
        SetPropertyTag(button, A::PropDirection);
    SetPropertyTag(CBAngle, A::PropUseObjectAngle);
    SetPropertyTag(CBStart0, A::PropStartByNull);
    SetPropertyTag(CBSection, A::PropCrossSectionHeight);
    SetPropertyTag(CBUserRange, A::PropUserRange);
    SetPropertyTag(REVon, A::PropRangeFrom);
    SetPropertyTag(REBis, A::PropRangeTo);
    SetPropertyTag(RBMain, A::PropUseAnzahlHaupt);
    SetPropertyTag(RBAnzahl, A::PropUseAnzahlHaupt);
    SetPropertyTag(EdMain, A::PropStep);
    SetPropertyTag(EdAnzahlMain, A::PropAnzahlHaupt);
    SetPropertyTag(EdHelp, A::PropAnzahlTeil);
    SetPropertyTag(EDFactor, A::PropFactor);

    const TKolvexRadioButton* directions[] = {RB1, RB2, RB3};
    for (quint8 i = 0; i < 3; ++i)
        connect(directions[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on)
                DirectionClick(i);
        });
    const auto check = [this](TKolvexCheckBox* box, void (A::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, set](bool on) {
            if (Edit<A>(dsaxis::kChangeRecalc, [&](A& axis) { (axis.*set)(on); }))
                ApplyEnabling();
        });
    };
    check(CBAngle, &A::SetUseObjectAngle);
    check(CBStart0, &A::SetStartByNull);
    connect(CBSection, &QAbstractButton::toggled, this, &TKFRM_DepthScaleAxis::SectionClick);
    connect(CBUserRange, &QAbstractButton::toggled, this, &TKFRM_DepthScaleAxis::UserRangeClick);
    const auto division = [this](TKolvexRadioButton* button, bool count) {
        connect(button, &QAbstractButton::toggled, this, [this, count](bool on) {
            if (on && Edit<A>(dsaxis::kChangeRecalc, [&](A& axis) { axis.SetUseAnzahlHaupt(count); }))
                ApplyEnabling();
        });
    };
    division(RBMain, false);
    division(RBAnzahl, true);
    connect(EdMain, &QLineEdit::textChanged, this,
            [this] { Edit<A>(dsaxis::kChangeRecalc, [this](A& axis) { axis.SetStep(EdMain->CheckedValue()); }); });
    connect(EdAnzahlMain, &QLineEdit::textChanged, this, [this] {
        Edit<A>(dsaxis::kChangeRecalc,
                [this](A& axis) { axis.SetAnzahlHaupt(dsaxis::RoundedByte(EdAnzahlMain->CheckedValue())); });
    });
    connect(EdHelp, &QLineEdit::textChanged, this, [this] {
        Edit<A>(dsaxis::kChangeRedraw,
                [this](A& axis) { axis.SetAnzahlTeil(dsaxis::RoundedByte(EdHelp->CheckedValue())); });
    });
    connect(EDFactor, &QLineEdit::textChanged, this,
            [this] { Edit<A>(dsaxis::kChangeRecalc, [this](A& axis) { axis.SetFactor(EDFactor->CheckedValue()); }); });
    SetDesignSize(320, 296);
}

TKClass_DepthScaleAxis* TKFRM_DepthScaleAxis::Axis() const
{
    return PropertyObjectAs<TKClass_DepthScaleAxis>();
}

bool TKFRM_DepthScaleAxis::GroupUsesAngle() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    auto* element = object ? dynamic_cast<TKClass_GraphicElementar*>(object->GetParentGraphicElementar()) : nullptr;
    return element && element->UseAngleInGraphic();
}

void TKFRM_DepthScaleAxis::FillEdits()
{
    const TKClass_DepthScaleAxis* axis = Axis();
    if (!axis)
        return;
    switch (axis->Direction()) {
    case dsc_up:
        RB2->setChecked(true);
        break;
    case dsc_absolute:
        RB3->setChecked(true);
        break;
    default:
        RB1->setChecked(true);
        break;
    }
    CBAngle->setChecked(axis->UseObjectAngle() || GroupUsesAngle());
    CBStart0->setChecked(axis->StartByNull());
    double minNN = 0;
    double maxNN = 0;
    PNSection->setVisible(DepthScaleSectionHeights(axis, minNN, maxNN));
    CBSection->setChecked(axis->CrossSectionHeight());
    CBUserRange->setChecked(axis->UserRange());
    REVon->SetText(dsaxis::Metres(axis->RangeFrom()));
    REBis->SetText(dsaxis::Metres(axis->RangeTo()));
    (axis->UseAnzahlHaupt() ? RBAnzahl : RBMain)->setChecked(true);
    EdMain->SetValue(axis->Step());
    EdAnzahlMain->SetIntValue(axis->AnzahlHaupt());
    EdHelp->SetIntValue(axis->AnzahlTeil());
    EDFactor->SetValue(axis->Factor());
    ApplyEnabling();
}

void TKFRM_DepthScaleAxis::ApplyEnabling()
{
    const TKClass_DepthScaleAxis* axis = Axis();
    if (!axis)
        return;
    CBAngle->setEnabled(!GroupUsesAngle());
    CBUserRange->setEnabled(!axis->CrossSectionHeight());
    const bool range = CBUserRange->isEnabled() && axis->UserRange();
    REVon->setEnabled(range);
    REBis->setEnabled(range);
    CBSection->setEnabled(axis->Direction() == dsc_absolute);
    EdMain->setEnabled(!axis->UseAnzahlHaupt());
    EdAnzahlMain->setEnabled(axis->UseAnzahlHaupt());
    EDFactor->setEnabled(!axis->UseObjectAngle() && CBAngle->isEnabled());
    CBStart0->setEnabled(!axis->UserRange());
}

void TKFRM_DepthScaleAxis::DirectionClick(quint8 Direction)
{
    const bool edited = Edit<TKClass_DepthScaleAxis>(dsaxis::kChangeRecalc, [&](TKClass_DepthScaleAxis& axis) {
        axis.SetDirection(TDepthScaleDirection(Direction));
        axis.SetUserRange(false);
        axis.SetCrossSectionHeight(false);
        TKFrameSetup setup(this);
        CBUserRange->setChecked(false);
        CBSection->setChecked(false);
    });
    if (edited)
        ApplyEnabling();
}

void TKFRM_DepthScaleAxis::SectionClick(bool On)
{
    const bool edited = Edit<TKClass_DepthScaleAxis>(dsaxis::kChangeRecalc, [&](TKClass_DepthScaleAxis& axis) {
        axis.SetCrossSectionHeight(On);
        double minNN = 0;
        double maxNN = 0;
        if (On && DepthScaleSectionHeights(&axis, minNN, maxNN)) {
            axis.CheckCrossSectionHeight(minNN, maxNN);
            TKFrameSetup setup(this);
            FillEdits();
        }
    });
    if (edited)
        ApplyEnabling();
}

void TKFRM_DepthScaleAxis::UserRangeClick(bool On)
{
    TKClass_DepthScaleAxis* axis = Axis();
    if (FInSetup || !axis)
        return;
    if (!On) {
        axis->SetUserRange(false);
        ApplyEnabling();
        PropertyChange(dsaxis::kChangeRecalc);
        return;
    }
    axis->SetUserRange(true);
    if (!EditRange(0)) {
        axis->SetUserRange(false);
        TKFrameSetup setup(this);
        CBUserRange->setChecked(false);
        ApplyEnabling();
    }
}

bool TKFRM_DepthScaleAxis::EditRange(quint8 DefField)
{
    TKClass_DepthScaleAxis* axis = Axis();
    if (FInSetup || !axis || FInRangeDialog)
        return false;
    FInRangeDialog = true;
    bool user = axis->UserRange();
    double from = axis->RangeFrom();
    double to = axis->RangeTo();
    const QPoint below = CBUserRange->mapToGlobal(QPoint(0, CBUserRange->height() + 5));
    const bool confirmed = ShowMeterRangeDialog(quint8(axis->Direction()), user, from, below, DefField, to);
    if (confirmed) {
        axis->SetUserRange(user);
        axis->SetRangeFrom(from);
        axis->SetRangeTo(to);
        {
            TKFrameSetup setup(this);
            CBUserRange->setChecked(user);
            REVon->SetText(dsaxis::Metres(from));
            REBis->SetText(dsaxis::Metres(to));
        }
        ApplyEnabling();
        PropertyChange(dsaxis::kChangeRecalc);
    }
    FInRangeDialog = false;
    SetFocusToTreeView();
    return confirmed;
}

bool TKFRM_DepthScaleAxis::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == REVon || watched == REBis) {
        const auto* edit = static_cast<QWidget*>(watched);
        bool open = false;
        if (event->type() == QEvent::MouseButtonPress)
            open = edit->isEnabled();
        else if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            open = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        }
        if (open && !FInRangeDialog) {
            EditRange(watched == REVon ? 0 : 1);
            return event->type() == QEvent::MouseButtonPress;
        }
    }
    return TKElementPropertyFrame::eventFilter(watched, event);
}

void TKFRM_DepthScaleAxis::FillHelpValues()
{
    RB1->setChecked(true);
    RBMain->setChecked(true);
    for (TKolvexSpinEdit* spin : {EdMain, EdAnzahlMain, EdHelp, EDFactor})
        spin->SetValue(1);
    REVon->SetText(dsaxis::Metres(0));
    REBis->SetText(dsaxis::Metres(0));
}
