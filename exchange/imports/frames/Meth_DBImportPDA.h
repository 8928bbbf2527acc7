#pragma once

#include "exchange/imports/frames/KolvexFileImportForm.h"

// The command "Import PDA data" (140) of a project's objects node: PlotGatherer files (chosen
// files, or the ".kpg" files of a folder) become new objects of the chosen object type, their
// coordinates optionally converted to a Gauss-Krüger zone while the original texts go into
// chosen general-data fields. The window stays open for further imports.
class TImportPDADlg : public TKolvexFileImportForm {
    Q_OBJECT
public:
    explicit TImportPDADlg(QWidget* owner = nullptr);

    void BTFilesClick();
    void BTDirClick();
    void ButtonOKClick();
    void CallHelp() override;

protected:
    void SetControlResources() override;
    QString LastTypeKey() const override { return QStringLiteral("ImportPDA"); }
};
