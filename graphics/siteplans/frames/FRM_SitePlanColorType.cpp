/*
 * Edits a bound colour type through controls that are built once in the constructor. FillEdits
 * copies the object's values into the controls, and the signal handlers write single values back
 * through Edit with one shared change code. The colour source is either the fixed colour or a data
 * field, and SetEnabling leaves only the editor of the chosen source usable. It therefore has to
 * run after the source radios change, by a click as well as by filling.
 */
#include "graphics/siteplans/frames/FRM_SitePlanColorType.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/siteplans/TK_SitePlanSymbol.h"
#include "graphics/siteplans/frames/FRM_SitePlanSymbolType.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>

namespace FRM_SitePlanColorType_impl {

constexpr quint16 kChangeRedraw = 201;

} // namespace FRM_SitePlanColorType_impl

TKFRM_SitePlanColorType::TKFRM_SitePlanColorType(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using C = TKClass_SitePlanColorType;
    QWidget* panel = FramePanel();
    RBNoRead = MakeFrameRadioButton(panel, "RBNoRead", MessageText(1456), 8, 8, 120);
    ColorBox = MakeFrameGDIComboBox(panel, "ColorBox", sbsColor, 130, 6, 182);
    RBRead = MakeFrameRadioButton(panel, "RBRead", MessageText(1457), 8, 36, 120);
    CBVars = new QComboBox(panel);
    CBVars->setObjectName(QStringLiteral("CBVars"));
    CBVars->setGeometry(130, 34, 182, 22);
    // The two radio pairs are grouped separately so that the colour source and the opacity are
    // chosen independently.
    MakeFrameButtonGroup(this, {RBNoRead, RBRead});
    MakeFrameLabel(panel, "LBBackground", MessageText(1009) + u':', 8, 68);
    RBOp = MakeFrameRadioButton(panel, "RBOp", MessageText(1012), 130, 66, 90);
    RBTrans = MakeFrameRadioButton(panel, "RBTrans", MessageText(1011), 222, 66, 90);
    MakeFrameButtonGroup(this, {RBOp, RBTrans});
    SetPropertyTag(ColorBox, C::PropColor);
    SetPropertyTag(RBRead, C::PropFromData);
    SetPropertyTag(CBVars, C::PropDataField);
    SetPropertyTag(RBTrans, C::PropTransparent);
    SetDesignSize(320, 94);
    connect(ColorBox, &TKolvexGDIComboBox::GDIChanged, this,
            [this] { Edit<C>(FRM_SitePlanColorType_impl::kChangeRedraw, [&](C& c) { c.SetColor(ColorBox->GDIColor()); }); });
    // Both radios share one handler that reads RBRead, so a click on RBNoRead writes false. Qt
    // emits clicked for user clicks but not for setChecked, which is why FillEdits has to call
    // SetEnabling itself.
    for (TKolvexRadioButton* radio : {RBNoRead, RBRead})
        connect(radio, &QAbstractButton::clicked, this, [this] {
            Edit<C>(FRM_SitePlanColorType_impl::kChangeRedraw, [&](C& c) { c.SetFromData(RBRead->isChecked()); });
            SetEnabling();
        });
    // activated is emitted for a user's choice only, so filling the list does not write a field
    // back.
    connect(CBVars, &QComboBox::activated, this, [this] {
        Edit<C>(FRM_SitePlanColorType_impl::kChangeRedraw, [&](C& c) { c.SetDataField(SitePlanFieldOfEntry(CBVars->currentText())); });
    });
    for (TKolvexRadioButton* radio : {RBOp, RBTrans})
        connect(radio, &QAbstractButton::clicked, this,
                [this] { Edit<C>(FRM_SitePlanColorType_impl::kChangeRedraw, [&](C& c) { c.SetTransparent(RBTrans->isChecked()); }); });
}

void TKFRM_SitePlanColorType::SetEnabling()
{
    ColorBox->setEnabled(RBNoRead->isChecked());
    CBVars->setEnabled(RBRead->isChecked());
}

void TKFRM_SitePlanColorType::FillEdits()
{
    const auto* type = PropertyObjectAs<TKClass_SitePlanColorType>();
    if (!type)
        return;
    ColorBox->SetGDIColor(type->Color());
    (type->FromData() ? RBRead : RBNoRead)->setChecked(true);
    FillSitePlanFieldChooser(CBVars, type, type->DataField());
    (type->Transparent() ? RBTrans : RBOp)->setChecked(true);
    SetEnabling();
}
