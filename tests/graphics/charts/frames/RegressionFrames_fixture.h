#pragma once

#include "db/project/PJ_TC.h"   // the owned database
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/regression/TK_RegressionSource.h"
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "tests/graphics/charts/frames/ChartFrameTools_fixture.h"
#include "tests/graphics/charts/frames/ChartFrames_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <memory>


// A chart element that is its own group, bound to a database the test owns, offering the water
// data type's fields to the macro-field picker: "Water" with "Level" (WST:WSTABS), "Alarm"
// (WST:ALARM) and "Note" (WST:NOTE).
class TKStandIn_RegressionFramesElement : public TKClass_TestGroup {
    TK_DECLARE_CLASS(TKStandIn_RegressionFramesElement, TKClass_TestGroup)
public:
    TPJO_Database* GetGroupDataBase() override { return Database; }
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree,
                            QString& infoHint) override;
    TPJO_Database* Database = nullptr;   // not owned
    // The object and property the last tree was built for.
    TK_Kolvex* TreeObject = nullptr;
    qint32 TreePropID = -1;

protected:
    TKStandIn_RegressionFramesElement() = default;
};

// The chart frames window over a time-line chart's series: the data series "Level" (the
// regression's master series, formula "$WST:WSTABS$"), "Rain" and "Temp", and the regression
// series "Model". The database's water data type has the level, an alarm field with the
// dictionary "ALARMCD" (A1 "Alarm low", A2 "Alarm high", OK "In order", and an entry without a
// code, "Unset") and a note field without dictionary.
class RegressionFramesFixture : public ChartFramesFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TKClass_KDTimeLineSerie* AddSerie(TKDTimeLineSerieType kind, const QString& caption);
    TKClass_RegressionSource* AddSource(const QString& name);
    TKClass_RegressionVisualResult* AddBand(TKClass_RegressionVisualResults* owner);
    TKClass_RegressionTextResult* AddText(TKClass_RegressionTextResults* owner, TRegrResTextType kind);
    TKClass_RegressionMesValueEvent* AddEvent(TKClass_RegressionVisualResult* band);
    // The frame of the object's node, selected below the series as a user does it.
    template <class TFrame>
    TFrame* Select(TK_Kolvex* object)
    {
        return dynamic_cast<TFrame*>(SelectNode(object, Series));
    }
    QStringList ChildNodeTexts(TK_Kolvex* object) const { return ::ChildNodeTexts(Tree, object); }
    QString NodeText(TK_Kolvex* object) const { return ::NodeText(Tree, object); }
    // The codes posted since the last call: at least one, all of them the code.
    void ExpectOnly(qintptr code) { ExpectOnlyCode(TakeCodes(), code); }

    std::unique_ptr<TPJO_Database> Database;
    TKOwned<TKStandIn_RegressionFramesElement> Element;
    TKClass_KDTimeLineSeries* Series = nullptr;          // owned by the element
    TKClass_KDTimeLineSerie* Master = nullptr;           // the series, owned by Series
    TKClass_KDTimeLineRegression* Regression = nullptr;  // of the regression series "Model"
};
