#include "tests/graphics/charts/frames/RegressionFrames_fixture.h"

#include "core/model/TK_KolvexTree.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

bool TKStandIn_RegressionFramesElement::BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId,
                                                          TKClass_KolvexTree* tree, QString& infoHint)
{
    // Recorded on each call, so a test can check which object and property asked for the tree; a
    // later call overwrites the values.
    TreeObject = propKolvex;
    TreePropID = propId;
    TKClass_KolvexTreeNode* water = tree->AddNameNode(nullptr, QStringLiteral("Water"), 1, nullptr);
    // The descriptor joins data type and field with a colon, so WST:WSTABS must match the data
    // type and field names added in SetUp.
    tree->AddNameDescriptorNode(water, QStringLiteral("Level"), QStringLiteral("WST:WSTABS"), 110, nullptr);
    tree->AddNameDescriptorNode(water, QStringLiteral("Alarm"), QStringLiteral("WST:ALARM"), 110, nullptr);
    tree->AddNameDescriptorNode(water, QStringLiteral("Note"), QStringLiteral("WST:NOTE"), 110, nullptr);
    infoHint = QStringLiteral("Parameters of the water data");
    return true;
}

void RegressionFramesFixture::SetUp()
{
    ChartFramesFixture::SetUp();
    CreateSystemStructures();
    CreateSystemDictionaryRegistration();
    // Each entry is code, tab, text: "A1\tAlarm low" has the code A1 and the text "Alarm low".
    const QStringList codes = {QStringLiteral("A1\tAlarm low"), QStringLiteral("A2\tAlarm high"),
                               QStringLiteral("OK\tIn order"), QStringLiteral("ZZ\tUnset")};
    TKClass_Dictionary* dictionary =
        SystemDictionaryRegistration()->CreateInMemDic(QStringLiteral("ALARMCD"), QStringLiteral("Alarms"), &codes, 1);
    // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still runs,
    // so it can meet a half-built fixture.
    ASSERT_NE(dictionary, nullptr);
    // Four entries make index 3, the "Unset" one, valid for the change below.
    ASSERT_EQ(dictionary->Codes()->Count(), 4);
    // A damaged entry: its code lost.
    dictionary->Codes()->CodeItem(3)->SetCode(QString());
    Database = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("MyDB"));
    TKClass_MeasurementDataType* wst =
        Database->DatabaseINV().GetDataTypes()->AddDataType(QStringLiteral("WST"), QStringLiteral("Water"), 0);
    TKClass_FieldDefs* defs =
        wst->GetMeasurementParameterGroups()->AddGroup(QStringLiteral("G1"), QStringLiteral("Values"), 0)->GetParamDefs();
    defs->AddField(QStringLiteral("WSTABS"), QStringLiteral("N"), 8, 2, 1, 0, QStringLiteral("Level"))->SetParam_ID(1);
    TKClass_FieldDef* alarm =
        defs->AddField(QStringLiteral("ALARM"), QStringLiteral("C"), 10, 0, 2, 0, QStringLiteral("Alarm"));
    alarm->SetParam_ID(2);
    // Linked by name only: this has to equal the name given to CreateInMemDic above.
    alarm->SetField_Dic(QStringLiteral("ALARMCD"));
    defs->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 40, 0, 3, 0, QStringLiteral("Note"))->SetParam_ID(3);

    Element = TK_Kolvex::CreateRoot<TKStandIn_RegressionFramesElement>();
    // A raw pointer, so the database has to outlive the element.
    Element->Database = Database.get();
    TKOwned<TKClass_KDTimeLineSeries> series = TK_Kolvex::CreateChild<TKClass_KDTimeLineSeries>(Element.get());
    // Taken before release() below, which leaves the local owner empty.
    Series = series.get();
    Element->SetObject(200, series.release());
    Master = AddSerie(kdtlsData, QStringLiteral("Level"));
    Master->DataSource()->SetFormula(QStringLiteral("$WST:WSTABS$"));
    AddSerie(kdtlsData, QStringLiteral("Rain"));
    AddSerie(kdtlsData, QStringLiteral("Temp"));
    Regression = AddSerie(kdtlsRegression, QStringLiteral("Model"))->Regression();
    ASSERT_NE(Regression, nullptr);
    // Refers to the master by its caption, so renaming the "Level" series means changing this text
    // too.
    Regression->RegressionMasterSource()->SetSourceSeriesName(QStringLiteral("Level"));
}

void RegressionFramesFixture::TearDown()
{
    // The frames and the tree let go of the objects before they are freed.
    delete Frame;
    // Cleared so that nothing later in the teardown can reach the deleted frame.
    Frame = nullptr;
    Handler->SetPropertyObject(nullptr);
    // Lets events still pending run while the element and database exist.
    ProcessEvents();
    // The element goes before the database it points to, and both before the dictionaries and
    // structures set up ahead of them.
    Element.reset();
    Database.reset();
    FreeSystemDictionaryRegistration();
    FreeSystemStructures();
    ChartFramesFixture::TearDown();
}

// Appends to Series, so the order of calls in SetUp is the order of the series: Level, Rain, Temp,
// Model.
TKClass_KDTimeLineSerie* RegressionFramesFixture::AddSerie(TKDTimeLineSerieType kind, const QString& caption)
{
    auto* serie = ObjectAs<TKClass_KDTimeLineSerie>(Series->AddClassToCollection(ClassOf<TKClass_KDTimeLineSerie>()));
    EXPECT_NE(serie, nullptr);
    serie->SetSerieType(kind);
    serie->SetUserCaption(caption);
    return serie;
}

// Needs the Regression pointer from SetUp. The name is a series caption such as "Rain"; it is not
// checked here against the existing series.
TKClass_RegressionSource* RegressionFramesFixture::AddSource(const QString& name)
{
    auto* source = ObjectAs<TKClass_RegressionSource>(
        Regression->RegressionSources()->AddClassToCollection(ClassOf<TKClass_RegressionSource>()));
    EXPECT_NE(source, nullptr);
    source->SetSourceSeriesName(name);
    return source;
}

// The caller picks the collection, so the same helper serves any owner of visual results.
TKClass_RegressionVisualResult* RegressionFramesFixture::AddBand(TKClass_RegressionVisualResults* owner)
{
    auto* band =
        ObjectAs<TKClass_RegressionVisualResult>(owner->AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>()));
    EXPECT_NE(band, nullptr);
    return band;
}

TKClass_RegressionTextResult* RegressionFramesFixture::AddText(TKClass_RegressionTextResults* owner,
                                                               TRegrResTextType kind)
{
    auto* text =
        ObjectAs<TKClass_RegressionTextResult>(owner->AddClassToCollection(ClassOf<TKClass_RegressionTextResult>()));
    EXPECT_NE(text, nullptr);
    text->SetTextType(kind);
    return text;
}

// The event goes into the band's own collection, so a band from AddBand has to exist first.
TKClass_RegressionMesValueEvent* RegressionFramesFixture::AddEvent(TKClass_RegressionVisualResult* band)
{
    auto* event = ObjectAs<TKClass_RegressionMesValueEvent>(
        band->MesValueEvents()->AddClassToCollection(ClassOf<TKClass_RegressionMesValueEvent>()));
    EXPECT_NE(event, nullptr);
    return event;
}


