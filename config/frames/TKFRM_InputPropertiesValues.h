#pragma once

#include "config/frames/TKFRM_InputPropertyValue.h"

#include <QtCore/QList>

class TKolvexLabel;

// The editor of a value set (TKClass_InputPropertiesValues): one value sub-frame per shown value
// stacked in rows with aligned labels. After every change of a value the set's dependences are
// evaluated again and the rows of hidden values leave the stack. A set whose values are all
// invisible shows message 2251 instead.
class TKFRM_InputPropertiesValues : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_InputPropertiesValues, TK3PropertyFrame)
public:
    explicit TKFRM_InputPropertiesValues(QWidget* owner);
    ~TKFRM_InputPropertiesValues() override;

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    qint32 HorAlignInputPropertyValue(qint32 MaxLength) override;
    // Frees all sub-frames.
    void Clear();

    TKolvexValueChangeNotify FValueChangeNotify;

    const QList<TK3PropertyFrame*>& SubFrames() const { return FSubFrames; }
    TKolvexLabel* ParHintLabel() const { return LBParHint; }

private:
    void SubFrameValueChanged(TK3PropertyFrame* frame);
    void ArrangeSubFrames();

    TKolvexLabel* LBParHint = nullptr;
    QList<TK3PropertyFrame*> FSubFrames;
};
