#pragma once

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "graphics/charts/TK_DiagParams.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <QtCore/QMap>

// Water analyses as measurement records: field definitions named as the evaluation reads them
// (the 22 slot fields and the substitute fields), and records filled from slot values given in
// mmol(eq)/l (slots 1-14, converted back to mg/l with the slot factor) or as read (slots 15-22).
class HydroChemFixture : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // A record holding the fields by name, values as given (mg/l).
    TKOwned<TKClass_Record> RecordOf(const QMap<QString, double>& fieldValues) const;
    // A record holding the slots: slots 1-14 given in mmol(eq)/l.
    TKOwned<TKClass_Record> AnalysisOf(const QMap<int, double>& slots) const;

    // The balanced analysis: Ca 2.1, Mg 1, Na 1.5, K 0.5, HCO3 3, Cl 1, SO4 1 and each minor
    // compound 0.01 mmol(eq)/l, carbonate not analysed.
    static QMap<int, double> Complete();

    // Evaluates the record in the mode; the findings, the protocol lines and IB.
    struct TResult {
        Datensatz Daten;
        TDiagramInfoLog Log;
        QStringList Lines;
        double IB = 0;
    };
    TResult Evaluate(const TKClass_Record& record, quint8 mode = 1) const;

    TKOwned<TKClass_FieldDefs> Fields;
};
