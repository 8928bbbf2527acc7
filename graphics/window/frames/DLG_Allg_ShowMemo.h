#pragma once

// A text shown read-only in a dialog with one close button.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class TKolvexButton;
class TKolvexMemo;
class TStringList;

class TDlgShowMemo : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowMemo(QWidget* owner = nullptr);

    TKolvexMemo* AMemo = nullptr;
    TKolvexButton* ButtonOK = nullptr;

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
};

// The lines under the caption of message CaptionMsg, the dialog centred on Pos.
void ShowMemoDialog(quint16 CaptionMsg, const TStringList& Lines, const QPoint& Pos);
