#pragma once

// The preview of a layer-query classification on one layer and its sub-layers: the fill of the
// main layer's result and the layer definitions and conditions that matched, stepping through
// the layers of the table.

#include "db/project/PJ_Services.h"
#include "graphics/primitives/GDI_KTC.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class TDin4022PaintBox;
class TKClass_KolvexObject;
class TKClass_Table;
class TKolvexDC;

// The lines of the result list for one classified layer under its heading ("Main-layer" or
// "Sub-layer n"): the heading with the depths, the matched layer definitions with the
// calculation value, the matched single conditions, each section closed by a rule.
QStringList LayerQueryResultBlock(const QString& Heading, const IKolvexSystemQueries::TLayerClassRecord& Record);

class TDLGSVQ : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLGSVQ(QWidget* owner = nullptr);

    // The object (not owned), the layer table, the record counting from 1 and the layer id the
    // record lookup takes.
    TKClass_KolvexObject* KolvexObject = nullptr;
    QString DLGDesc;
    qint32 DLGActDS = 1;
    qint32 DLGActLayerID = 0;
    // A classification result is shown: the layer query's sign table and the main layer's fill.
    bool SchichtCalc = false;
    QString SgnTabDesc;
    TDIN_Sign DLGDIN_Sign;

    QGroupBox* GBSel = nullptr;
    QLabel* LB_KLQ1 = nullptr;
    QComboBox* COB_KLQ1 = nullptr;
    QLabel* LB_KLQ2 = nullptr;
    QComboBox* COB_KLQ2 = nullptr;
    QGroupBox* GBPrev = nullptr;
    QLabel* LB_Sig = nullptr;
    TDin4022PaintBox* PrevBox1 = nullptr;
    QLabel* LB_Erg = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* ButtonPrev = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonSchicht = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void FormCreate();
    void FormActivate();
    void COB_KLQ1Change();
    void COB_KLQ2Change();
    void ButtonPrevClick();
    void ButtonNextClick();
    void UpdateAll();
    void ShowOneSchicht();
    void SetDSButtons();
    // The box through an off-screen picture of its size.
    void PrevBox1Paint(TKolvexDC& DC, const QRect& ClientRect);
    // The fill of the result into the picture.
    void DrawPrev(TKolvexDC& DC, const QRect& ClientRect);

    TKClass_Table* LayerTable() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ListClassifications();
    bool FActivated = false;
};

// Shows the preview of the record (from 1) of the layer table. True on "To layer", Record then
// the record shown last.
bool ShowLayerQueryPreview(TKClass_KolvexObject* Object, const QString& TabDesc, qint32& Record, qint32 LayerID);
