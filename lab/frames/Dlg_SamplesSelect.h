#pragma once

#include "lab/TK_SampleMixing.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The choice of samples for a mixed sample: the sample register's rows without the excluded
// INVIDs and without the rows whose exclusion field holds the exclusion content, only new ones
// ("NEU") or all.
class TDlgSamplesSelect : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSamplesSelect(QWidget* Owner = nullptr);

    QLabel* LblTitle = nullptr;
    QListWidget* LBx_Samples = nullptr;
    QRadioButton* RdB_New = nullptr;
    QRadioButton* RdB_All = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // What the choice is made from.
    QList<TMixedSampleRow> SampleRegister;
    QList<TMixedSampleObject> ObjectRegister;
    QStringList Excluded;
    QString ExclusionField;
    QString ExclusionContent;
    // The chosen rows in list order, after OK.
    QList<TMixedSampleRow> Chosen;

    void SetControlResources() override;
    // Lists the choices again.
    void FillList();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* Event) override;

private:
    void ButtonOKClick();
};
