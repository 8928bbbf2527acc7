#pragma once

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMethodWindows.h"

#include <QtCore/QString>

// The automatic measurement import (CWT_MesAutoImport): runs the import a parameter text in
// ini form describes (sections [Params], [DataSource], [MesPointLink], [ParameterLink],
// [ImportOptions]) without any window. Main-window command 45 starts it and hands it the text
// (SetParams). Every problem goes into the protocol file that [Params] ImpRepFile names;
// without one nothing is written and nothing is shown. The password of [Params] serves the
// opening of the database only; the text is never written anywhere.
class TFunc_MesAutoImport : public TKolvexMethodForm, public IKolvexMeasurementAutoImport {
    Q_OBJECT
public:
    explicit TFunc_MesAutoImport(QWidget* Owner = nullptr);
    ~TFunc_MesAutoImport() override;

    // IKolvexMeasurementAutoImport
    void SetParams(const QString& Value) override { Params = Value; }

    // Runs on any node.
    bool LoadObjToMethod() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override;

    // The import description; blanked after the run.
    QString Params;
};
