#pragma once

#include "exchange/imports/frames/KolvexFileImportForm.h"

class QListWidget;
class QSpinBox;

// The command "Import data sequences" (66) of a project's objects node: one new object of the
// chosen object type per chosen file (or per file of a folder), named by the file and filled
// through the chosen data-sequence import filter; for ROST soundings the baseline is asked.
class TMethImportSon2Loc : public TKolvexFileImportForm {
    Q_OBJECT
public:
    explicit TMethImportSon2Loc(QWidget* owner = nullptr);

    void BTFilesClick();
    void BTDirClick();
    void LBFiltClick();
    void ButtonOKClick();
    void CallHelp() override;
    // OK also needs a filter; the unit buttons follow the object type.
    void UpdateControls();
    // The short and long name of a file's object: its name without folder (either separator)
    // and extension, at most 40 characters.
    static QString ObjectName(const QString& FileName);

    QString ImpFilt;
    QString FFilter;
    QString FileMask;

    QGroupBox* GBFilt = nullptr;
    QListWidget* LBFilt = nullptr;
    QLabel* LBR = nullptr;
    QSpinBox* REReduk = nullptr;
    QGroupBox* GBUnits = nullptr;
    QRadioButton* RBMetric = nullptr;
    QRadioButton* RBEnglish = nullptr;

protected:
    void SetControlResources() override;
    QString LastTypeKey() const override { return QStringLiteral("ImportDataSequences"); }
};
