/*
 * Edits a TKClass_GraphicObjectLink through a query entry and an object number. Text changes in
 * either field are written to the link through Edit with code 203, and the number also refreshes a
 * tooltip obtained from the graphic element. FillEdits loads both fields and enables the number
 * only when the element is part of a multi-object frame. The query button opens a selection dialog
 * whose result goes into the entry field, not directly into the link.
 */
#include "graphics/logs/frames/TKFRM_MObjectFrameLink.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace TKFRM_MObjectFrameLink_impl {
namespace {

constexpr quint16 kChangePicture = 203;
constexpr qint32 kQueryImage = 260;
// The frame-info handler lists the queries for this property id.
constexpr qint32 kQueryListID = 1;

} // namespace
} // namespace TKFRM_MObjectFrameLink_impl

TKFRM_MObjectFrameLink::TKFRM_MObjectFrameLink(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_MObjectFrameLink_impl;
    QHint = MakeFrameLabel(FramePanel(), "QHint", MessageText(5885), 8, 6);
    QHint->SetAutoSize(false);
    QHint->setWordWrap(true);
    QHint->setGeometry(8, 6, 300, 30);
    Leg1 = new TKolvexImage(FramePanel());
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 42, 16, 16);
    EDQuery = new TKolvexBtnEdit(FramePanel());
    EDQuery->setObjectName(QStringLiteral("EDQuery"));
    EDQuery->SetBtnType(bt_3Dots);
    EDQuery->setGeometry(28, 40, 280, 21);
    SetPropertyTag(EDQuery, TKClass_GraphicObjectLink::PropQueryName);
    EDQuery->OnBtnClick = [this](QObject*) { EDQueryBtnClick(); };
    connect(EDQuery, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_GraphicObjectLink>(kChangePicture, [&](TKClass_GraphicObjectLink& link) {
            // The link receives what ExtractBracketed takes from between '[' and ']', not the
            // whole visible entry.
            link.SetQueryName(ExtractBracketed(text, u'[', u']'));
        });
    });

    GBMultiFrame = new TKolvexGroupBox(FramePanel());
    GBMultiFrame->setObjectName(QStringLiteral("GBMultiFrame"));
    GBMultiFrame->setTitle(MessageText(2998));
    GBMultiFrame->setGeometry(8, 70, 300, 52);
    LBIndex = MakeFrameLabel(GBMultiFrame, "LBIndex", GetResMessageColon(3374), 10, 24);
    EDIndex = MakeSpin("EDIndex", 0, 0, 80, 1, 65000);
    EDIndex->setParent(GBMultiFrame);
    // Set after setParent, because Qt moves a reparented widget to (0, 0) of its new parent.
    EDIndex->setGeometry(150, 20, 80, 21);
    SetPropertyTag(EDIndex, TKClass_GraphicObjectLink::PropMFrameObjIndex);
    connect(EDIndex, &QLineEdit::textChanged, this, [this] {
        // Text that yields no number, such as a half-typed entry, leaves the stored index as it
        // is.
        if (const std::optional<double> value = TypedValue(EDIndex))
            Edit<TKClass_GraphicObjectLink>(kChangePicture, [&](TKClass_GraphicObjectLink& link) {
                // Rounds to the nearest whole number, so 2.6 becomes 3. The upper limit of 65000
                // given to the spin edit fits into quint16, which ends at 65535.
                link.SetMFrameObjIndex(quint16(std::lround(*value)));
                // Must follow the assignment, since the hint is looked up with the index stored in
                // the link.
                UpdateIndexHint();
            });
    });
    SetDesignSize(316, 130);
}

void TKFRM_MObjectFrameLink::FillEdits()
{
    using namespace TKFRM_MObjectFrameLink_impl;
    const auto* link = PropertyObjectAs<TKClass_GraphicObjectLink>();
    if (!link)
        return;
    SetupTableListEntry(link->QueryName(), kQueryImage, EDQuery, Leg1, kQueryListID, {});
    TKClass_GraphicElementar* element = GraphicElement();
    // Without a graphic element the frame is treated as not being part of a multi-object frame, so
    // the number is disabled and shown empty.
    const bool multi = element && element->INFO_IsPartOfMFrame();
    GBMultiFrame->setEnabled(multi);
    LBIndex->setEnabled(multi);
    EDIndex->setEnabled(multi);
    if (multi)
        EDIndex->SetValue(link->MFrameObjIndex());
    else
        EDIndex->SetText(QString());
    UpdateIndexHint();
}

void TKFRM_MObjectFrameLink::FillHelpValues()
{
    EDQuery->SetText(QString());
    GBMultiFrame->setEnabled(true);
    EDIndex->SetValue(1);
}

void TKFRM_MObjectFrameLink::UpdateIndexHint()
{
    const auto* link = PropertyObjectAs<TKClass_GraphicObjectLink>();
    TKClass_GraphicElementar* element = GraphicElement();
    // A missing element or link gives an empty string, which removes a tooltip left from an
    // earlier index.
    const QString hint = element && link ? element->MFrameObjectNameHint(link->MFrameObjIndex()) : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TKFRM_MObjectFrameLink::EDQueryBtnClick()
{
    using namespace TKFRM_MObjectFrameLink_impl;
    if (FInSetup || !PropertyObjectAs<TKClass_GraphicObjectLink>())
        return;
    // The local copy is both the dialog's starting entry and its result; a cancelled dialog
    // therefore leaves the edit and its image untouched.
    QString entry = EDQuery->Text();
    if (SelectTableDialog(FPropKolvex, kQueryListID, kQueryImage, {}, MessageText(3141),
                          GetResMessageColon(2991), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, Leg1);
}
