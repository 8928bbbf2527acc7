/*
 * Edits a section's scales, its position on the page and the page setup flag, and shows the
 * resulting paper size. SetupEdits loads the parameters; the handlers convert, round and store
 * user input, and most of them finish through Report, which renews the size labels before passing
 * the change on. The ground level scale has its own value only while its box is checked; otherwise
 * its field mirrors the vertical scale. The size labels are read from the parent section, not from
 * the parameters.
 */
#include "graphics/sections/frames/TKFRM_SectionParams.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/EXT_PRN.h"
#include "graphics/sections/TK_Section.h"
#include "graphics/sections/TK_SectionParams.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace TKFRM_SectionParams_impl {
namespace {

constexpr quint16 kChangePage = 228;
constexpr quint16 kChangeMarked = 293;
constexpr double kMaxScale = 100000000;
constexpr double kMaxPositionCm = 100000;

// Sizes come in hundredths of a centimetre, so 2970 becomes 29.7. The decimal separator follows
// the user's locale.
QString Cm(qint32 tenthsOfMM)
{
    return QLocale().toString(tenthsOfMM / 100.0, 'f', 1);
}

// Edits the number after "1:", so the lowest value is 1. The step differs by use: 100 for the
// horizontal scale and 10 for the other two.
TKolvexSpinEdit* MakeScale(QWidget* parent, const char* name, int left, int top, double step)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, 120, 21);
    spin->SetMinValue(1);
    spin->SetMaxValue(kMaxScale);
    spin->SetIncrement(step);
    return spin;
}

TKolvexSpinEdit* MakeCm(QWidget* parent, const char* name, int left, int top)
{
    TKolvexSpinEdit* spin = MakeFrameFloatSpinEdit(parent, name, left, top, 90, 2);
    spin->SetMinValue(-kMaxPositionCm);
    spin->SetMaxValue(kMaxPositionCm);
    spin->SetIncrement(1);
    return spin;
}

// Rounds to a whole scale and limits it to 1 through 100000000. The limit is applied in 64 bits
// before the cast, since a negative number cast to quint32 would turn into a huge scale. An input
// of 0.3 rounds to 0 and is raised to 1; 2.5 rounds to the even 2.
quint32 RoundedScale(double value)
{
    return quint32(std::clamp<qint64>(RoundHalfEven(value), 1, qint64(kMaxScale)));
}

} // namespace
} // namespace TKFRM_SectionParams_impl

TSectionPaperText SectionPaperText(qint32 SchnittLCMM, qint32 SchnittHCMM)
{
    using TKFRM_SectionParams_impl::Cm;
    TSectionPaperText text;
    text.Width = QStringLiteral(" = ") + Cm(SchnittLCMM) + QStringLiteral(" cm");
    text.Height = QStringLiteral(" = ") + Cm(SchnittHCMM) + QStringLiteral(" cm");
    text.Format = FittingPaperFormatText(SchnittLCMM, SchnittHCMM, SchnittLCMM, SchnittHCMM);
    return text;
}

TKFRM_SectionParams::TKFRM_SectionParams(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    namespace impl = TKFRM_SectionParams_impl;
    using P = TKClass_SectionParams;
    QWidget* panel = FramePanel();
    TKolvexGroupBox* scales = MakeFrameGroupBox(panel, "GBScale", MessageText(1120), QRect(8, 8, 320, 130));
    MakeFrameLabel(scales, "LBHScale", MessageText(1122), 8, 23);
    MakeFrameLabel(scales, "LBHScaleOne", QStringLiteral("1:"), 170, 23);
    EdHScale = impl::MakeScale(scales, "EdHScale", 188, 20, 100);
    MakeFrameLabel(scales, "LBVScale", MessageText(1121), 8, 49);
    MakeFrameLabel(scales, "LBVScaleOne", QStringLiteral("1:"), 170, 49);
    EdVScale = impl::MakeScale(scales, "EdVScale", 188, 46, 10);
    CBGroundLevel = MakeFrameCheckBox(scales, "CBGroundLevel", QString(), 8, 74, 18);
    LBGroundLevel = MakeFrameLabel(scales, "LBGroundLevel", GetResMessageColon(2196), 28, 76);
    LBGroundLevel->setWordWrap(true);
    LBGroundLevel->setGeometry(28, 74, 140, 34);
    // The wrapped caption is a label apart from the check box, so its clicks have to be caught in
    // eventFilter to work the box.
    LBGroundLevel->installEventFilter(this);
    MakeFrameLabel(scales, "LBGScaleOne", QStringLiteral("1:"), 170, 101);
    EdGScale = impl::MakeScale(scales, "EdGScale", 188, 98, 10);
    TKolvexGroupBox* positionBox = MakeFrameGroupBox(panel, "GBPosition", MessageText(1256), QRect(8, 144, 320, 50));
    MakeFrameLabel(positionBox, "LBPosX", QStringLiteral("X"), 8, 23);
    EdPosX = impl::MakeCm(positionBox, "EdPosX", 24, 20);
    MakeFrameLabel(positionBox, "LBPosXcm", QStringLiteral("cm"), 118, 23);
    MakeFrameLabel(positionBox, "LBPosY", QStringLiteral("Y"), 160, 23);
    EdPosY = impl::MakeCm(positionBox, "EdPosY", 176, 20);
    MakeFrameLabel(positionBox, "LBPosYcm", QStringLiteral("cm"), 270, 23);
    TKolvexGroupBox* paper = MakeFrameGroupBox(panel, "GBPaper", MessageText(1047), QRect(8, 200, 320, 110));
    CBKPage = MakeFrameCheckBox(paper, "CBKPage", MessageText(1368), 8, 20, 300);
    MakeFrameLabel(paper, "LBWidth", MessageText(1050), 8, 44);
    LBWidthValue = MakeFrameLabel(paper, "LBWidthValue", QString(), 70, 44);
    MakeFrameLabel(paper, "LBHeight", MessageText(1051), 8, 63);
    LBHeightValue = MakeFrameLabel(paper, "LBHeightValue", QString(), 70, 63);
    MakeFrameLabel(paper, "LBMin", MessageText(1364), 8, 85);
    LBMinPaper = MakeFrameLabel(paper, "LBMinPaper", QString(), 50, 85);

    SetPropertyTag(EdHScale, P::PropHorizontalScale);
    connect(EdHScale, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !Params())
            return;
        Params()->SetHorizontalScale(double(TKFRM_SectionParams_impl::RoundedScale(EdHScale->CheckedValue())));
        Report(TKFRM_SectionParams_impl::kChangePage);
    });
    // The vertical scale lives in the nested scale object and not in the section parameters, so
    // the handler needs both to exist.
    connect(EdVScale, &QLineEdit::textChanged, this, [this] {
        TKClass_SectionParams* params = Params();
        if (FInSetup || !params || !params->GetScaleParams())
            return;
        const quint32 scale = TKFRM_SectionParams_impl::RoundedScale(EdVScale->CheckedValue());
        params->GetScaleParams()->SetScale(scale);
        // With the ground level scale off, its field has to follow the vertical scale: typing 200
        // above shows 200 here too. The guard marks this as a display update, and its block ends
        // before the change is reported.
        if (!params->UseGroundLevelScale()) {
            TKFrameSetup setup(this);
            EdGScale->SetIntValue(scale);
        }
        Report(TKFRM_SectionParams_impl::kChangePage);
    });
    SetPropertyTag(CBGroundLevel, P::PropUseGroundLevelScale);
    connect(CBGroundLevel, &QAbstractButton::toggled, this, [this](bool on) {
        TKClass_SectionParams* params = Params();
        if (FInSetup || !params)
            return;
        params->SetUseGroundLevelScale(on);
        EdGScale->setEnabled(on);
        TKFrameSetup setup(this);
        const TKClass_ScaleParams* scale = params->GetScaleParams();
        // Switching the box changes which value is shown, not the stored ones. With a vertical
        // scale of 100 and a ground level scale of 50, the field shows 50 when on and 100 when
        // off, and the 50 is there again at the next switch.
        EdGScale->SetIntValue(on ? params->GroundLevelScale() : (scale ? scale->Scale() : 0));
        PropertyChange(TKFRM_SectionParams_impl::kChangePage);
    });
    SetPropertyTag(EdGScale, P::PropGroundLevelScale);
    connect(EdGScale, &QLineEdit::textChanged, this, [this] {
        // While the box is off, the field holds a mirrored vertical scale, which must not be
        // stored as the ground level scale.
        if (FInSetup || !Params() || !Params()->UseGroundLevelScale())
            return;
        Params()->SetGroundLevelScale(TKFRM_SectionParams_impl::RoundedScale(EdGScale->CheckedValue()));
        Report(TKFRM_SectionParams_impl::kChangePage);
    });
    // Serves both coordinates through a pointer to the setter. Centimetres are stored as whole
    // hundredths, so 4.25 becomes 425. Rounding before the cast matters: 0.29 * 100 is slightly
    // below 29 in floating point and would be cut to 28. The field limit of 100000 cm gives
    // 10000000, which fits a qint32.
    const auto position = [this](TKolvexSpinEdit* spin, quint8 ident, void (P::*set)(qint32)) {
        SetPropertyTag(spin, ident);
        connect(spin, &QLineEdit::textChanged, this, [this, spin, set] {
            if (FInSetup || !Params())
                return;
            (Params()->*set)(qint32(RoundHalfEven(spin->CheckedValue() * 100)));
            Report(TKFRM_SectionParams_impl::kChangePage);
        });
    };
    position(EdPosX, P::PropXPosition, &P::SetXPosition);
    position(EdPosY, P::PropYPosition, &P::SetYPosition);
    SetPropertyTag(CBKPage, P::PropKonfigurePage);
    connect(CBKPage, &QAbstractButton::toggled, this, [this](bool on) {
        if (FInSetup || !Params())
            return;
        Params()->SetKonfigurePage(on);
        // The code depends on the direction: switching the page setup on reports 228, switching it
        // off reports 293.
        PropertyChange(on ? TKFRM_SectionParams_impl::kChangePage : TKFRM_SectionParams_impl::kChangeMarked);
    });
    SetDesignSize(336, 318);
}

TKClass_SectionParams* TKFRM_SectionParams::Params() const
{
    return PropertyObjectAs<TKClass_SectionParams>();
}

// Climbs from the parameters to the section that owns them; null without parameters or without a
// section above them, which callers must expect.
TKClass_Section* TKFRM_SectionParams::ParentSection() const
{
    const TKClass_SectionParams* params = Params();
    return params ? ObjectAs<TKClass_Section>(params->GetParentClass(ClassOf<TKClass_Section>())) : nullptr;
}

// The labels take the sizes the section holds at this moment. If these change later,
// RefreshPropertyFrameData with 8 reads them again.
void TKFRM_SectionParams::Report(quint16 Code)
{
    RefreshPlanSize();
    PropertyChange(Code);
}

void TKFRM_SectionParams::SetupEdits()
{
    TKFrameSetup setup(this);
    const TKClass_SectionParams* params = Params();
    if (!params)
        return;
    EdHScale->SetIntValue(RoundHalfEven(params->HorizontalScale()));
    const TKClass_ScaleParams* scale = params->GetScaleParams();
    EdVScale->SetIntValue(scale ? scale->Scale() : 0);
    CBGroundLevel->setChecked(params->UseGroundLevelScale());
    // Applies the same choice as the check box handler, which is held back during setup. Both
    // places must agree on which scale the field shows.
    EdGScale->SetIntValue(params->UseGroundLevelScale() ? params->GroundLevelScale() : (scale ? scale->Scale() : 0));
    EdGScale->setEnabled(params->UseGroundLevelScale());
    EdPosX->SetValue(params->XPosition() / 100.0);
    EdPosY->SetValue(params->YPosition() / 100.0);
    CBKPage->setChecked(params->KonfigurePage());
    const TKClass_Section* section = ParentSection();
    const bool page = section && section->AllowPreparePage();
    CBKPage->setEnabled(page);
    // These captions have no member pointer and are found by object name, so the names must match
    // those given in the constructor. A name that is not found is skipped.
    for (const char* name : {"LBWidth", "LBHeight", "LBMin"})
        if (auto* label = FramePanel()->findChild<TKolvexLabel*>(QString::fromLatin1(name)))
            label->setEnabled(page);
    RefreshPlanSize();
}

// Without a section both sizes count as 0, so the labels do not keep the figures of a section
// shown earlier.
void TKFRM_SectionParams::RefreshPlanSize()
{
    const TKClass_Section* section = ParentSection();
    const TSectionPaperText text = SectionPaperText(section ? section->SchnittLCMM : 0, section ? section->SchnittHCMM : 0);
    LBWidthValue->SetCaption(text.Width);
    LBHeightValue->SetCaption(text.Height);
    LBMinPaper->SetCaption(text.Format);
}

// The base class sees every value first; 8 additionally renews the paper size, and the edit fields
// stay untouched.
void TKFRM_SectionParams::RefreshPropertyFrameData(qint32 Param)
{
    TK3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 8)
        RefreshPlanSize();
}

bool TKFRM_SectionParams::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the label toggles its box.
    if (watched == LBGroundLevel && event->type() == QEvent::MouseButtonRelease && CBGroundLevel->isEnabled()) {
        // Toggling raises the box's own signal, so a click on the label stores and reports the
        // flag just like a click on the box. Returning true ends the event here; with the box
        // disabled it goes on to the base class.
        CBGroundLevel->toggle();
        return true;
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}

// Fills in sample values under the setup guard, so they do not reach the parameters. The samples
// fit together: with the box unchecked, the ground level field is disabled and repeats the
// vertical scale of 100.
void TKFRM_SectionParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EdHScale->SetIntValue(25000);
    EdVScale->SetIntValue(100);
    EdGScale->SetIntValue(100);
    EdGScale->setEnabled(false);
    CBGroundLevel->setChecked(false);
    EdPosX->SetValue(4);
    EdPosY->SetValue(5);
    CBKPage->setChecked(true);
    LBMinPaper->SetCaption(QStringLiteral("A3"));
}
