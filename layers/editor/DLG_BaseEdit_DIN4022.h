#pragma once

// The DIN 4022 preview of one layer record: one empty row of the standard layer sheet with the
// layer drawn into it, stepping through the layers of the table.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>

class QPushButton;
class QRect;
class TKClass_KolvexObject;
class TKClass_Table;
class TKolvexDC;
class TKolvexPanel;

// The white box the row is painted into; it asks its dialog to paint.
class TDin4022PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TDin4022PaintBox(QWidget* parent = nullptr);
    std::function<void(TKolvexDC& DC, const QRect& ClientRect)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TDlgDin4022 : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgDin4022(QWidget* owner = nullptr);

    // The object whose layer is shown (not owned), the shown record counting from 1, the layer
    // table and the language of its texts.
    TKClass_KolvexObject* KolvexObject = nullptr;
    qint32 DLGActDS = 1;
    QString DLGDesc;
    quint8 DLGTrcDrv = 0;

    TKolvexPanel* Panel1 = nullptr;
    TDin4022PaintBox* PrevBox1 = nullptr;
    QPushButton* ButtonPrev = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void FormCreate();
    void FormActivate();
    void ButtonPrevClick();
    void ButtonNextClick();
    void SetDSButtons();
    // The row into the client rectangle of the box; whether the layer's content fitted (true
    // when no layer was drawn).
    bool PrevBox1Paint(TKolvexDC& DC, const QRect& ClientRect);
    void CallHelp() override;

    // The layer table of the object; none when the object lacks it.
    TKClass_Table* LayerTable() const;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the preview of the record (counting from 1) of the layer table centred over the active
// window. True on "To layer", Record then the record shown last; Language is handed back in any
// case.
bool ShowDin4022Preview(TKClass_KolvexObject* Object, const QString& TabDesc, qint32& Record, quint8& Language);
