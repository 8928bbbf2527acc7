/*
 * Ties one check box to a boolean property of the bound object, read in SetupEdits and written on
 * each toggle.
 */
#include "graphics/primitives/frames/FRM_PictureCreateFromURL.h"

#include "ui/controls/KolvexVisComponents.h"

TKFRM_PictureCreateFromURL::TKFRM_PictureCreateFromURL(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    CBCreate = new TKolvexCheckBox(FramePanel());
    CBCreate->setObjectName(QStringLiteral("CBCreate"));
    // No message text names this switch.
    CBCreate->SetCaption(QStringLiteral("Create the picture from its URL"));
    CBCreate->setGeometry(8, 8, 300, 19);
    SetPropertyTag(CBCreate, PropCreateFromURL);
    SetDesignSize(320, 35);
    connect(CBCreate, &QCheckBox::toggled, this, [this](bool checked) {
        // setChecked emits toggled when the state changes, so without the FInSetup test loading an
        // object would write to it and report a change.
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVBoolean(PropCreateFromURL, checked);
        PropertyChange(203);
    });
}

void TKFRM_PictureCreateFromURL::SetupEdits()
{
    TKFrameSetup setup(this);
    // With no object bound the box is shown unchecked.
    CBCreate->setChecked(FPropKolvex && FPropKolvex->GetPVBoolean(PropCreateFromURL));
}
