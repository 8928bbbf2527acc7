#pragma once

// A borderless pop-up choosing the element another element is linked to: a hint and a drop-down
// of the names of the document's elements of the given kinds, starting with the current name.
// Enter takes the name, Escape cancels.

#include "graphics/document/KolvexDrawOptions.h"   // TKL_OTypeSet
#include "graphics/window/frames/GraphicsPopupDialog.h"

#include <QtCore/QPoint>

class QComboBox;
class QKeyEvent;
class TKClass_GraphicElementar;
class TKolvexLabel;
class TKolvexSpeedButton;

class TFRM_DLG_GraphicObjectLink : public TKGraphicsPopupDialog {
    Q_OBJECT
public:
    explicit TFRM_DLG_GraphicObjectLink(QWidget* owner = nullptr);

    TKolvexLabel* LBHint = nullptr;
    QComboBox* CBLinkTo = nullptr;
    TKolvexSpeedButton* BTOK = nullptr;
    TKolvexSpeedButton* BTCancel = nullptr;

    // The names of the elements whose kinds are in Kinds, as Element finds them, with the
    // current name as the text.
    void FillNames(const TKClass_GraphicElementar* Element, const TKL_OTypeSet& Kinds, const QString& LinkName);

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
    void TakeEntry() override;
    bool EnterTakesEntry() const override;
};

// True when the chosen name without trailing blanks differs from LinkName, which then becomes
// that name; false on cancel and for an unchanged name.
bool SelectGraphicObjectLink(QString& LinkName, const QString& HintText, const TKL_OTypeSet& ElementTypes,
                             qint32 Width, const QPoint& Pos, const TKClass_GraphicElementar* Element);
