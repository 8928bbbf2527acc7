/*
 * Lets the user type four coordinates and shows their effect on the page while typing. A text
 * change runs through UpdatePreview, which writes the rectangle into the page's ObjPosPoint record
 * and posts a change through the frame; the receiver does the drawing. The record's ChangeStatus
 * is shared with that receiver: 0 means no outline is shown, and RemovePreview sets 2 to have one
 * taken away. SetValues has to run before the dialog is shown, since it fills the fields and ends
 * the filling state that holds previews back.
 */
#include "graphics/window/frames/FRM_DLG_BasicRectPos.h"

#include "core/messages/KolvexDialogTypes.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/window/frames/FRM_BasicRectPos.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QFrame>

#include <algorithm>

namespace FRM_DLG_BasicRectPos_impl {
namespace {

constexpr quint16 kChangePreview = 255;
constexpr double kPageRange = 1.5;

} // namespace
} // namespace FRM_DLG_BasicRectPos_impl

TGRF_BasicRectPos::TGRF_BasicRectPos(TKFRM_BasicRectPos* Frame, TKClass_GraphicPage* Page,
                                     TKClass_GraphicElementar* Element, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , FFrame(Frame)
    , FPage(Page)
{
    using namespace FRM_DLG_BasicRectPos_impl;
    setObjectName(QStringLiteral("TGRF_BasicRectPos"));
    setModal(true);
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(2);
    border->setGeometry(0, 0, 290, 140);
    const TKRectPosLabels labels = RectPosLabels(Element);
    const double pageX = Page && Page->PageParams() ? Page->PageParams()->PageSizeX() : 0;
    const double pageY = Page && Page->PageParams() ? Page->PageParams()->PageSizeY() : 0;
    // Scaled in stored units first and converted afterwards: a page 2100 wide gives 3150, shown as
    // 31.5 cm.
    const double maxX = kFrameUnitPositionCM.Shown(qint64(pageX * kPageRange));
    const double maxY = kFrameUnitPositionCM.Shown(qint64(pageY * kPageRange));
    const bool line = dynamic_cast<const TKClass_DrawLine*>(Element) != nullptr;
    const char* const labelNames[] = {"LBX1", "LBY1", "LBX2", "LBY2"};
    const char* const fieldNames[] = {"REX1", "REY1", "REX2", "REY2"};
    // A missing element counts as fixed in both directions.
    const std::array<bool, 4> enabled =
        RectPosFieldsEnabled(Element, Element ? Element->IsFixed() : true);
    for (int i = 0; i < 4; ++i) {
        Labels[i] = MakeFrameLabel(this, labelNames[i], labels.Texts[i], 10, 13 + i * 26);
        auto* field = new TKolvexSpinEdit(this);
        field->setObjectName(QString::fromLatin1(fieldNames[i]));
        field->setGeometry(170, 10 + i * 26, 100, 21);
        field->SetSpinValueType(vtFloat);
        field->SetValueType(vtFloat);
        field->SetFloatDecimals(2);
        field->SetDecimal(2);
        field->SetIncrement(0.1);
        field->setMaxLength(20);
        // Fields alternate between x and y, so even indexes are limited by the page width and odd
        // ones by the height.
        const bool xAxis = i % 2 == 0;
        const double max = xAxis ? maxX : maxY;
        // The first pair is a point and may lie left of or above the page. The second pair is a
        // point only for a line; for other elements it is a size and has to stay above zero.
        field->SetMinValue(i < 2 || line ? -max : 0.01);
        field->SetMaxValue(max);
        field->setEnabled(enabled[i]);
        // FFilling starts out true, so changes made before SetValues has finished post nothing. An
        // emptied field is skipped too, and the last outline stays while a new number is typed.
        connect(field, &QLineEdit::textChanged, this, [this, field] {
            if (!FFilling && !field->text().trimmed().isEmpty())
                UpdatePreview(true);
        });
        Fields[i] = field;
    }
    Labels[1]->setVisible(labels.ShowSecond);
    Labels[3]->setVisible(labels.ShowFourth);
    Fields[3]->setVisible(labels.ShowFourth);
    BTOK = new TKolvexButton(this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTOK->setText(MsgDlgButtonCaption(mbOK));
    BTOK->setGeometry(110, 112, 80, 24);
    BTOK->setDefault(true);
    BTOK->setAutoDefault(true);
    BTCancel = new TKolvexButton(this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setText(MsgDlgButtonCaption(mbCancel));
    BTCancel->setGeometry(196, 112, 80, 24);
    BTCancel->setAutoDefault(false);
    connect(BTOK, &QAbstractButton::clicked, this, &TGRF_BasicRectPos::accept);
    connect(BTCancel, &QAbstractButton::clicked, this, &TGRF_BasicRectPos::reject);
    resize(290, 140);
    // Clears what an earlier use may have left in the record; otherwise the first preview would
    // take that old rectangle for one still on screen.
    if (FPage)
        FPage->ObjPosPoint.ChangeStatus = 0;
}

void TGRF_BasicRectPos::SetValues(const std::array<qint32, 4>& Values, int FocusField)
{
    FFilling = true;
    // Set before the fields, because FieldValues falls back on it for a field without a number.
    FResult = Values;
    for (int i = 0; i < 4; ++i)
        Fields[i]->SetValue(kFrameUnitPositionCM.Shown(Values[i]));
    FFilling = false;
    // Out-of-range field numbers are pulled in: 0 focuses the first field, 7 the fourth.
    TKolvexSpinEdit* focus = Fields[std::clamp(FocusField, 1, 4) - 1];
    focus->setFocus(Qt::OtherFocusReason);
    if (FocusField == 1)
        focus->selectAll();
}

bool TGRF_BasicRectPos::AnyFieldEmpty() const
{
    for (const TKolvexSpinEdit* field : Fields) {
        // Tests isHidden, not isVisible: a field hidden on purpose must not block OK, and the
        // answer does not depend on the dialog being on screen.
        if (!field->isHidden() && field->text().trimmed().isEmpty())
            return true;
    }
    return false;
}

std::array<qint32, 4> TGRF_BasicRectPos::FieldValues() const
{
    std::array<qint32, 4> values = FResult;
    for (int i = 0; i < 4; ++i) {
        if (const std::optional<double> value = TKElementPropertyFrame::TypedValue(Fields[i]))
            values[i] = qint32(kFrameUnitPositionCM.Stored(*value));
    }
    return values;
}

void TGRF_BasicRectPos::UpdatePreview(bool Post)
{
    using namespace FRM_DLG_BasicRectPos_impl;
    if (!FPage)
        return;
    TKL_ObjPKoord& record = FPage->ObjPosPoint;
    // The old rectangle has to be saved before the new one overwrites it, so that the receiver
    // still knows which outline to replace. With status 0 there is none to save.
    if (record.ChangeStatus != 0) {
        record.OldNewPointX1 = record.NewPointX1;
        record.OldNewPointY1 = record.NewPointY1;
        record.OldNewPointX2 = record.NewPointX2;
        record.OldNewPointY2 = record.NewPointY2;
    }
    const std::array<qint32, 4> values = FieldValues();
    record.NewPointX1 = values[0];
    record.NewPointY1 = values[1];
    record.NewPointX2 = values[2];
    record.NewPointY2 = values[3];
    // The owner draws the outline and marks it shown.
    if (Post && FFrame)
        FFrame->PropertyChange(kChangePreview);
}

void TGRF_BasicRectPos::RemovePreview()
{
    using namespace FRM_DLG_BasicRectPos_impl;
    if (!FPage || FPage->ObjPosPoint.ChangeStatus == 0)
        return;
    // Moves the shown rectangle into the old points without posting, so that one message, sent
    // after the status is 2, covers the removal.
    UpdatePreview(false);
    FPage->ObjPosPoint.ChangeStatus = 2;
    if (FFrame)
        FFrame->PropertyChange(kChangePreview);
}

void TGRF_BasicRectPos::accept()
{
    if (AnyFieldEmpty())
        return;
    FResult = FieldValues();
    RemovePreview();
    QDialog::accept();
}

// Escape arrives here as well, as QDialog maps it to reject. FResult keeps the values from
// SetValues.
void TGRF_BasicRectPos::reject()
{
    RemovePreview();
    QDialog::reject();
}

bool ExecuteBasicRectPosDialog(TKFRM_BasicRectPos* Frame, TKClass_GraphicPage* Page,
                               TKClass_GraphicElementar* Element, const QPoint& ScreenPoint, int FocusField,
                               std::array<qint32, 4>& Values)
{
    TGRF_BasicRectPos dialog(Frame, Page, Element, Frame ? Frame->window() : nullptr);
    dialog.move(ScreenPoint);
    dialog.SetValues(Values, FocusField);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const std::array<qint32, 4> result = dialog.Values();
    // Compared in stored units, so retyping 2.00 as 2 gives 200 both times and does not count as a
    // change.
    if (result == Values)
        return false;
    Values = result;
    return true;
}
