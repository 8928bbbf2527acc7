/*
 * Asks for a width and a height in centimetres and returns them as whole 1/10 mm. SetValues
 * divides by 100 to fill the fields; accept parses the text, checks the range and multiplies back.
 * ExecutePageSizesDialog must call SetValues before exec and reads the stored sizes afterwards. A
 * refused entry leaves the stored sizes alone.
 */
#include "graphics/window/frames/FRM_DLG_PageSizes.h"

#include "core/messages/KolvexDialogTypes.h"
#include "core/messages/MessageText.h"
#include "core/util/NumberParsing.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QFrame>

#include <cmath>
#include <optional>

namespace FRM_DLG_PageSizes_impl {
namespace {

constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgHeight = 1051;
constexpr quint16 kMsgRange = 1054;
constexpr quint16 kMsgInputControl = 1635;
// Both limits are in centimetres and inclusive; in stored units they are 500 and 100000.
constexpr double kMinCm = 5;
constexpr double kMaxCm = 1000;

TKolvexSpinEdit* MakeSizeEdit(QWidget* parent, const char* name, int top)
{
    TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(parent, name, 90, top, 100, 2);
    edit->SetIncrement(1);
    edit->setMaxLength(10);
    edit->SetMinValue(kMinCm);
    edit->SetMaxValue(kMaxCm);
    return edit;
}

// The typed number, unclamped: a value outside the range must be refused, not corrected.
std::optional<double> TypedCentimetres(const TKolvexSpinEdit* edit)
{
    double value = 0;
    // Text that cannot be read as a number yields no value, which accept refuses with the same
    // message as a number out of range.
    if (!TryTextToFloat(edit->text().trimmed(), value))
        return std::nullopt;
    return value;
}

} // namespace
} // namespace FRM_DLG_PageSizes_impl

TGRF_PageSizes::TGRF_PageSizes(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    using namespace FRM_DLG_PageSizes_impl;
    setObjectName(QStringLiteral("TGRF_PageSizes"));
    setModal(true);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(2);
    border->setGeometry(0, 0, 240, 100);
    LBX = MakeFrameLabel(this, "LBX", MessageText(kMsgWidth) + u':', 10, 13);
    REX = MakeSizeEdit(this, "REX", 10);
    MakeFrameLabel(this, "LBXUnit", QStringLiteral("cm"), 196, 13);
    LBY = MakeFrameLabel(this, "LBY", MessageText(kMsgHeight) + u':', 10, 39);
    REY = MakeSizeEdit(this, "REY", 36);
    MakeFrameLabel(this, "LBYUnit", QStringLiteral("cm"), 196, 39);
    BTOK = new TKolvexButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTOK->setText(MsgDlgButtonCaption(mbOK));
    BTOK->setGeometry(64, 70, 80, 24);
    BTOK->setDefault(true);
    BTOK->setAutoDefault(true);
    BTCancel = new TKolvexButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setText(MsgDlgButtonCaption(mbCancel));
    BTCancel->setGeometry(150, 70, 80, 24);
    BTCancel->setAutoDefault(false);
    connect(BTOK, &QAbstractButton::clicked, this, &TGRF_PageSizes::accept);
    connect(BTCancel, &QAbstractButton::clicked, this, &TGRF_PageSizes::reject);
    resize(240, 100);
}

void TGRF_PageSizes::SetValues(qint32 SizeX, qint32 SizeY, int FocusField)
{
    FSizeX = SizeX;
    FSizeY = SizeY;
    // The divisor is a double on purpose of the fraction: 2970 shows as 29.7, where integer
    // division would give 29.
    REX->SetValue(SizeX / 100.0);
    REY->SetValue(SizeY / 100.0);
    TKolvexSpinEdit* focus = FocusField == 1 ? REX : REY;
    focus->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the first key typed replaces the old value.
    focus->selectAll();
}

void TGRF_PageSizes::accept()
{
    using namespace FRM_DLG_PageSizes_impl;
    const std::optional<double> x = TypedCentimetres(REX);
    const std::optional<double> y = TypedCentimetres(REY);
    // The tests for a missing value stand first, so neither optional is dereferenced when empty. 5
    // and 1000 pass, 4.99 is refused.
    if (!x || !y || *x < kMinCm || *x > kMaxCm || *y < kMinCm || *y > kMaxCm) {
        MsgBoxResOK(kMsgRange, kMsgInputControl, mtWarning);
        return;
    }
    // Rounding is needed because the product can fall just below the whole number: 19.99 * 100
    // gives 1998.99..., which a plain cast would cut to 1998 instead of 1999.
    FSizeX = qint32(std::lround(*x * 100));
    FSizeY = qint32(std::lround(*y * 100));
    QDialog::accept();
}

bool ExecutePageSizesDialog(QWidget* Owner, qint32& SizeX, qint32& SizeY, int FocusField, const QPoint& ScreenPoint)
{
    TGRF_PageSizes dialog(Owner ? Owner->window() : nullptr);
    dialog.move(ScreenPoint);
    dialog.SetValues(SizeX, SizeY, FocusField);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The comparison uses rounded units, so 21.001 typed over 21 gives 2100 again and counts as
    // unchanged.
    if (dialog.SizeX() == SizeX && dialog.SizeY() == SizeY)
        return false;
    SizeX = dialog.SizeX();
    SizeY = dialog.SizeY();
    return true;
}
