#pragma once

#include "exchange/imports/frames/KolvexFileImportForm.h"

class QCheckBox;

// The command "SEP import" (63) of a project's objects node: chosen SEP files, the SEP files of
// a folder or a SEP catalogue become new objects of the chosen object type through the type's
// SEP import filter, coordinates optionally converted to a Gauss-Krüger meridian.
class TMethImport_SEP1 : public TKolvexFileImportForm {
    Q_OBJECT
public:
    explicit TMethImport_SEP1(QWidget* owner = nullptr);

    void BTFilesClick();
    void BTDirClick();
    void BTKatClick();
    void ButtonOKClick();
    void CallHelp() override;

    QPushButton* BTKat = nullptr;
    QCheckBox* CBOEM = nullptr;

protected:
    void SetControlResources() override;
    QString LastTypeKey() const override { return QStringLiteral("ImportSEP"); }
};
