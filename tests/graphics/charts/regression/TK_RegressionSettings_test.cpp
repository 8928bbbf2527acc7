// The stored result and settings classes of a regression: defaults, streams, names and tree
// children.
#include "graphics/charts/regression/TK_RegressionTextResults.h"
#include "graphics/charts/regression/TK_RegressionVisualResults.h"
#include "graphics/charts/regression/TK_RegressionWarnings.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/timelines/TK_KDTimeLineSpecial.h"
#include "graphics/document/TK_DataSeqSymbol.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "tables/TK_Table.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace TK_RegressionSettings_test {
namespace {

// The owners whose kind decides names and children: a time-line regression and a calculated
// line (the trend line's owner).
using TKStandIn_KDTimeLineRegression = TKClass_KDTimeLineRegression;
using TKStandIn_KDTimeLineSpecial = TKClass_KDTimeLineSpecial;

// An ident the owners do not use for a property or sub-object of their own.
constexpr quint8 kLooseIdent = 99;

// Adds two helpers to the chart fixture: one puts an object under an owner of a chosen class, the
// other turns its tree nodes into a string.
class RegressionSettingsTest : public GraphicsChartsFixture {
protected:
    void RegisterClasses() override
    {
        GraphicsChartsFixture::RegisterClasses();
    }

    // A new object of the class as a loose sub-object of a new owner of the owner class.
    template <class T>
    static T* Under(TKOwned<TK_Kolvex>& owner, TK_KolvexClass ownerClass)
    {
        // The owner comes first because the child is created against it. It is handed back through
        // the parameter and must outlive the returned pointer, so callers declare it before the
        // child.
        owner = TK_Kolvex::CreateRoot(ownerClass);
        TKOwned<T> child = TK_Kolvex::CreateChild<T>(owner.get());
        T* result = child.get();
        // SetObject takes over the child that release() gives up; result is then a borrowed
        // pointer into the owner.
        owner->SetObject(kLooseIdent, child.release());
        return result;
    }

    // Gives the tree as text, with a node's children in brackets after its name and separated by
    // spaces, as in "chi²(Preferences F)" for a font node named F.
    static QString TreeShape(TK_Kolvex& root)
    {
        RecordingTreeViewHandler handler;
        root.SetTreeViewUI_Handler(&handler);
        root.TreeViewUI_AddRootClassTree();
        const QString shape = handler.Shape();
        // The handler is a local, so the connection has to be cleared before the function returns;
        // otherwise root would keep a pointer to a destroyed object.
        root.TreeViewUI_ClearConnection();
        return shape;
    }
};

TEST_F(RegressionSettingsTest, NewObjectsCarryTheirDefaults)
{
    // CreateRoot makes the object without an owner, so the values below are those of the class
    // itself and owe nothing to a surrounding chart.
    const TKOwned<TKClass_RegressionVisualResult> band = TK_Kolvex::CreateRoot<TKClass_RegressionVisualResult>();
    EXPECT_TRUE(band->ShowLine());
    EXPECT_FALSE(band->ShowSymbol());
    EXPECT_TRUE(band->ShowInLegend());
    EXPECT_DOUBLE_EQ(band->ConfidenceLevel(), 0.95);
    EXPECT_EQ(band->LevelType(), tlt_BothBand);
    EXPECT_EQ(band->DisplayName(), QStringLiteral("untitled"));
    EXPECT_EQ(band->UserClassName(), QStringLiteral("untitled"));
    // The sort value matches the confidence level, 0.95 for a new band.
    EXPECT_EQ(band->GetSortValue().toDouble(), 0.95);
    EXPECT_EQ(band->GetHelpClassID(nullptr), 8669);
    EXPECT_NE(band->CurveLine(), nullptr);
    EXPECT_NE(band->CurveSymbol(), nullptr);
    ASSERT_NE(band->MesValueEvents(), nullptr);
    EXPECT_EQ(band->MesValueEvents()->Count(), 0);
    ASSERT_NE(band->TABLE_HighBand(), nullptr);
    ASSERT_NE(band->TABLE_LowBand(), nullptr);
    // The upper and lower band need separate tables, or the records of one would mix with those of
    // the other.
    EXPECT_NE(band->TABLE_HighBand(), band->TABLE_LowBand());

    const TKOwned<TKClass_RegressionMesValueEvent> event = TK_Kolvex::CreateRoot<TKClass_RegressionMesValueEvent>();
    EXPECT_EQ(event->EventTrigger(), mvet_OnExceedOrBelow);
    EXPECT_TRUE(event->EventDestField().isEmpty());
    EXPECT_TRUE(event->EventValue().isEmpty());
    EXPECT_EQ(event->GetHelpClassID(nullptr), 8714);

    const TKOwned<TKClass_RegressionTextResult> text = TK_Kolvex::CreateRoot<TKClass_RegressionTextResult>();
    EXPECT_EQ(text->TextType(), rrtt_RegressionFormula);
    EXPECT_EQ(text->RxPos(), 0.0);
    EXPECT_EQ(text->RyPos(), 0.0);
    EXPECT_FALSE(text->ClipText());
    EXPECT_NE(text->Font(), nullptr);
    // NaN stands for "nothing buffered yet", which keeps 0 usable as a real result. It needs
    // isnan, since NaN does not compare equal even to itself.
    EXPECT_TRUE(std::isnan(text->BufferedValue()));
    EXPECT_EQ(text->GetHelpClassID(nullptr), 8677);
    ASSERT_NE(text->TTestSettings(), nullptr);
    EXPECT_DOUBLE_EQ(text->TTestSettings()->Signifikanz(), 0.05);
    EXPECT_EQ(text->TTestSettings()->CuttingType(), Calc_TwoSided);
    ASSERT_NE(text->ChiTestSettings(), nullptr);
    EXPECT_EQ(text->ChiTestSettings()->BinCount(), 5);

    const TKOwned<TKClass_RegressionWarning> warning = TK_Kolvex::CreateRoot<TKClass_RegressionWarning>();
    EXPECT_EQ(warning->ErrorType(), ret_unknown);
    EXPECT_TRUE(warning->Description().isEmpty());

    const TKOwned<TKClass_RegressionLogOptions> log = TK_Kolvex::CreateRoot<TKClass_RegressionLogOptions>();
    EXPECT_TRUE(log->LogFolder().isEmpty());
    EXPECT_TRUE(log->LogMissingInfluencingParam());
    EXPECT_TRUE(log->LogMergedInfluencingParams());
    EXPECT_TRUE(log->LogUsedInputValues());
    EXPECT_TRUE(log->LogWarnings());
    EXPECT_TRUE(log->LogFileName.isEmpty());
    // The four log switches above are on, yet logging stays off: an empty folder outweighs them.
    EXPECT_FALSE(log->CanLog()) << "no folder";
}

TEST_F(RegressionSettingsTest, EveryClassRoundTripsWithItsValues)
{
    // A row pairs a class with its stream ID and a function that moves it away from its defaults.
    // A Fill may cast without a check because the loop passes it an object made from the same
    // row's class.
    const struct {
        TK_KolvexClass Class;
        quint16 ID;
        std::function<void(TK_Kolvex&)> Fill;
    } rows[] = {
        {ClassOf<TKClass_RegressionWarning>(), 1130,
         [](TK_Kolvex& o) {
             auto& w = static_cast<TKClass_RegressionWarning&>(o);
             w.SetErrorType(ret_SourceData);
             // The escaped letter lies outside ASCII, so the text also shows that the stream keeps
             // such characters.
             w.SetDescription(QStringLiteral("Quelle \u00DCberlauf ohne Werte"));
         }},
        {ClassOf<TKClass_RegressionWarningList>(), 1131,
         [](TK_Kolvex& o) {
             // A list that differs from a new one by its entries alone; the two carry different
             // types and texts.
             auto& l = static_cast<TKClass_RegressionWarningList&>(o);
             l.AddError(ret_SourceSerie, QStringLiteral("A"));
             l.AddError(ret_SourceData, QStringLiteral("B"));
         }},
        {ClassOf<TKClass_RegressionLogOptions>(), 1211,
         [](TK_Kolvex& o) {
             auto& l = static_cast<TKClass_RegressionLogOptions&>(o);
             l.SetLogFolder(QStringLiteral("/srv/protokolle/"));
             l.SetLogMissingInfluencingParam(false);
             l.SetLogMergedInfluencingParams(false);
             l.SetLogUsedInputValues(false);
             l.SetLogWarnings(false);
         }},
        {ClassOf<TKClass_RegressionVisualResult>(), 1134,
         [](TK_Kolvex& o) {
             auto& v = static_cast<TKClass_RegressionVisualResult&>(o);
             // The values down to the display name are the opposite of, or different from, the
             // defaults in NewObjectsCarryTheirDefaults, for example 0.8 against 0.95. A value
             // equal to its default would not show whether it had been streamed.
             v.SetShowLine(false);
             v.SetShowSymbol(true);
             v.SetShowInLegend(false);
             v.SetConfidenceLevel(0.8);
             v.SetLevelType(tlt_LowBand);
             v.SetDisplayName(QStringLiteral("Alarmband"));
             // A filled event inside the band makes the round trip cover the nested collection as
             // well as the band's own values.
             auto* event = ObjectAs<TKClass_RegressionMesValueEvent>(
                 v.MesValueEvents()->AddClassToCollection(ClassOf<TKClass_RegressionMesValueEvent>()));
             event->SetEventDestField(QStringLiteral("WST:ALARM"));
             event->SetEventValue(QStringLiteral("A1"));
         }},
        {ClassOf<TKClass_RegressionVisualResults>(), 1137,
         [](TK_Kolvex& o) {
             // The items keep their defaults, so here it is the number of items that sets the list
             // apart from a new, empty one.
             o.AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>());
             o.AddClassToCollection(ClassOf<TKClass_RegressionVisualResult>());
         }},
        {ClassOf<TKClass_RegressionMesValueEvent>(), 1138,
         [](TK_Kolvex& o) {
             auto& e = static_cast<TKClass_RegressionMesValueEvent&>(o);
             e.SetEventTrigger(mvet_OnGoodValue);
             e.SetEventDestField(QStringLiteral("WST:ALARM"));
             e.SetEventValue(QStringLiteral("A1"));
         }},
        {ClassOf<TKClass_RegressionMesValueEvents>(), 1139,
         [](TK_Kolvex& o) { o.AddClassToCollection(ClassOf<TKClass_RegressionMesValueEvent>()); }},
        {ClassOf<TKClass_RegressionTextResult>(), 1135,
         [](TK_Kolvex& o) {
             auto& t = static_cast<TKClass_RegressionTextResult&>(o);
             t.SetTextType(rrtt_FitRSquare);
             // Both positions are exact binary fractions, so they can come back bit for bit, and
             // the negative one shows that the sign survives.
             t.SetRxPos(0.25);
             t.SetRyPos(-0.5);
             t.SetClipText(true);
             // The two settings objects belong to the text result and are changed in place, so
             // they must travel in its stream. They also have rows of their own below.
             t.TTestSettings()->SetSignifikanz(0.1);
             t.ChiTestSettings()->SetBinCount(12);
         }},
        {ClassOf<TKClass_RegressionTextResults>(), 1136,
         [](TK_Kolvex& o) { o.AddClassToCollection(ClassOf<TKClass_RegressionTextResult>()); }},
        {ClassOf<TKClass_RegressionTTestSettings>(), 1202,
         [](TK_Kolvex& o) {
             auto& t = static_cast<TKClass_RegressionTTestSettings&>(o);
             t.SetSignifikanz(0.01);
             t.SetCuttingType(Calc_OneSided);
         }},
        {ClassOf<TKClass_RegressionChiTestSettings>(), 1203,
         [](TK_Kolvex& o) { static_cast<TKClass_RegressionChiTestSettings&>(o).SetBinCount(100); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ID);
        // The ID is looked up by class name, so renaming a class or changing its number breaks
        // this check.
        EXPECT_EQ(GetKolvexClassGUID(row.Class->ClassName()), row.ID);
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        // An unfilled object of the same class is the yardstick. If Fill changed nothing that the
        // comparison sees, the final check would pass even for a stream that lost the values, so
        // the difference is checked first.
        const TKOwned<TK_Kolvex> fresh = TK_Kolvex::CreateRoot(row.Class);
        row.Fill(*object);
        EXPECT_FALSE(object->Compare_ClassIdenticalWith(fresh.get())) << "the values differ from the defaults";
        const TKOwned<TK_Kolvex> loaded = RoundTrip(*object);
        ASSERT_NE(loaded, nullptr);
        // The loaded pointer has the base type, so the concrete class is compared separately from
        // the contents.
        EXPECT_EQ(loaded->ClassType(), row.Class.Descriptor());
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(object.get()));
    }
}

// A band named empty on purpose keeps the empty name when loaded and shows "untitled".
TEST_F(RegressionSettingsTest, LoadedEmptyBandNameStaysEmpty)
{
    TKOwned<TKClass_RegressionVisualResult> band = TK_Kolvex::CreateRoot<TKClass_RegressionVisualResult>();
    // A new band is called "untitled", so loading has to replace that default with the empty name.
    // A reader that skipped empty texts would leave "untitled" in place and fail below.
    band->SetDisplayName(QString());
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*band);
    const auto* read = ObjectAs<TKClass_RegressionVisualResult>(loaded.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->DisplayName().isEmpty());
    // The fallback is made for display only: DisplayName stays empty while UserClassName shows
    // "untitled". With a name set, such as "95 %", UserClassName returns it unchanged.
    EXPECT_EQ(read->UserClassName(), QStringLiteral("untitled"));
    band->SetDisplayName(QStringLiteral("95 %"));
    EXPECT_EQ(band->UserClassName(), QStringLiteral("95 %"));
}

TEST_F(RegressionSettingsTest, BandsShownByLevelType)
{
    TKOwned<TKClass_RegressionVisualResult> band = TK_Kolvex::CreateRoot<TKClass_RegressionVisualResult>();
    // The level type is the single source for both switches: tlt_BothBand shows the two bands, the
    // other types show one.
    const struct {
        TLevelType Level;
        bool High;
        bool Low;
    } rows[] = {{tlt_LowBand, false, true}, {tlt_HighBand, true, false}, {tlt_BothBand, true, true}};
    for (const auto& row : rows) {
        band->SetLevelType(row.Level);
        EXPECT_EQ(band->ShowHighBand(), row.High) << int(row.Level);
        EXPECT_EQ(band->ShowLowBand(), row.Low) << int(row.Level);
    }
    // The band tables take x and y records and live as long as the band, copies included.
    TKClass_Record* record = band->TABLE_HighBand()->AppendRecord();
    // Value 0 is x and value 1 is y; both are handed over as text.
    record->SetValue(0, QStringLiteral("1.5"));
    record->SetValue(1, QStringLiteral("2.25"));
    EXPECT_EQ(band->TABLE_HighBand()->GetRecordCount(), 1);
    const TKOwned<TK_Kolvex> copy = band->CreateCopy();
    const auto* copied = ObjectAs<TKClass_RegressionVisualResult>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->TABLE_HighBand(), nullptr);
    // A copy gets a table of its own. With a shared one, records added to the copy would appear in
    // the source band, and both would lay claim to the same object.
    EXPECT_NE(copied->TABLE_HighBand(), band->TABLE_HighBand());
}

TEST_F(RegressionSettingsTest, NamesImagesAndCollectionOptions)
{
    // Names and images of new objects without an owner. The text result is nameless here because,
    // outside a time-line regression, it takes the trend-line names, and its default kind
    // rrtt_RegressionFormula has none there.
    const struct {
        TK_KolvexClass Class;
        const char* Name;
        qint32 Image;
    } rows[] = {
        {ClassOf<TKClass_RegressionLogOptions>(), "Protocol", 203},
        {ClassOf<TKClass_RegressionVisualResults>(), "Confidence bands", 421},
        {ClassOf<TKClass_RegressionVisualResult>(), "untitled", 437},
        {ClassOf<TKClass_RegressionMesValueEvent>(), "Event", 440},
        {ClassOf<TKClass_RegressionMesValueEvents>(), "Events", 441},
        {ClassOf<TKClass_RegressionTextResults>(), "Results (text)", 88},
        {ClassOf<TKClass_RegressionTextResult>(), "", 21},
        {ClassOf<TKClass_RegressionTTestSettings>(), "Preferences", 33},
        {ClassOf<TKClass_RegressionChiTestSettings>(), "Preferences", 33},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        EXPECT_EQ(object->UserClassName(), QString::fromUtf8(row.Name));
        EXPECT_EQ(object->ClassImageIndex(), row.Image);
    }

    // Change is the message number a collection reports when its items are edited, and Hint its
    // hint resource. A 0 means that the collection sets none, as with the events.
    const struct {
        TK_KolvexClass Class;
        TK_KolvexClass Item;
        quint16 Change;
        quint16 Hint;
    } collections[] = {
        {ClassOf<TKClass_RegressionVisualResults>(), ClassOf<TKClass_RegressionVisualResult>(), 203, 0},
        {ClassOf<TKClass_RegressionMesValueEvents>(), ClassOf<TKClass_RegressionMesValueEvent>(), 0, 0},
        {ClassOf<TKClass_RegressionTextResults>(), ClassOf<TKClass_RegressionTextResult>(), 202, 1749},
    };
    for (const auto& row : collections) {
        SCOPED_TRACE(row.Class->ClassName().toStdString());
        const TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Class);
        TCollectionOptions options;
        // The call fills the options passed in, so a new set is made per row and nothing carries
        // over from the collection before.
        object->GetCollectionClassInfo(options);
        EXPECT_EQ(options.CollectionClass, row.Item);
        EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_allbuttons));
        EXPECT_EQ(options.MinItemCount, 0);
        EXPECT_EQ(options.PropsMsg, row.Change);
        EXPECT_EQ(options.HintRes, row.Hint);
    }
    // These numbers must agree with the Change column above: the class reports the same message
    // itself as it gives in its collection options.
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_RegressionVisualResults>()->ClassChangeMsg(), 203);
    EXPECT_EQ(TK_Kolvex::CreateRoot<TKClass_RegressionTextResults>()->ClassChangeMsg(), 202);
}

TEST_F(RegressionSettingsTest, EventNamesItsFieldAndValue)
{
    // The combined name needs both parts. With either one empty the event falls back to "Event",
    // so no half name such as "WST:ALARM --> " is shown.
    const struct {
        const char* Field;
        const char* Value;
        const char* Name;
    } rows[] = {
        {"WST:ALARM", "A1", "WST:ALARM --> A1"},
        {"WST:ALARM", "", "Event"},
        {"", "A1", "Event"},
        {"", "", "Event"},
    };
    // One event runs through the rows, so the second one also shows that the name follows the
    // current values: after "WST:ALARM --> A1", clearing the value brings back "Event".
    TKOwned<TKClass_RegressionMesValueEvent> event = TK_Kolvex::CreateRoot<TKClass_RegressionMesValueEvent>();
    for (const auto& row : rows) {
        event->SetEventDestField(QString::fromUtf8(row.Field));
        event->SetEventValue(QString::fromUtf8(row.Value));
        EXPECT_EQ(event->UserClassName(), QString::fromUtf8(row.Name));
    }
}

// The kind names come from the regression rows inside a time-line regression, else from the
// trend-line rows; a kind without a row has no name.
TEST_F(RegressionSettingsTest, TextResultNamesFollowTheOwner)
{
    // Both arrays are indexed by the numeric value of the text kind, so their order must follow
    // the enum, with an entry for each kind up to rrtt_FitRSquare, as the loop reads them without
    // a bounds check. Kind 1, for example, is "R²" in a regression and nameless under a trend
    // line, while "F value" stands at 2 in one array and at 10 in the other.
    const char* regression[] = {"Regression equation", "R²", "F value", "R² (adjusted)", "p-value", "chi²",
                                "Critical t-value", "", "", "", "", ""};
    const char* trendLine[] = {"", "", "", "", "", "", "", "Formula", "Correlation coefficient", "Curve quality",
                               "F value", ""};
    // The owners are held for the whole test because the two text results are borrowed from them.
    TKOwned<TK_Kolvex> regressionOwner;
    auto* insideRegression =
        Under<TKClass_RegressionTextResult>(regressionOwner, ClassOf<TKStandIn_KDTimeLineRegression>());
    TKOwned<TK_Kolvex> trendOwner;
    auto* insideTrendLine = Under<TKClass_RegressionTextResult>(trendOwner, ClassOf<TKStandIn_KDTimeLineSpecial>());
    for (int kind = 0; kind <= int(rrtt_FitRSquare); ++kind) {
        SCOPED_TRACE(kind);
        // Both texts get the same kind, so a difference in their names can come only from the
        // owner.
        insideRegression->SetTextType(TRegrResTextType(kind));
        insideTrendLine->SetTextType(TRegrResTextType(kind));
        EXPECT_EQ(insideRegression->UserClassName(), QString::fromUtf8(regression[kind]));
        EXPECT_EQ(insideTrendLine->UserClassName(), QString::fromUtf8(trendLine[kind]));
    }
    // The buffered value is runtime state: set, copied, never streamed.
    insideRegression->SetBufferedValue(2.2);
    EXPECT_EQ(insideRegression->BufferedValue(), 2.2);
    const TKOwned<TK_Kolvex> copy = insideRegression->CreateCopy();
    EXPECT_EQ(ObjectAs<TKClass_RegressionTextResult>(copy.get())->BufferedValue(), 2.2);
    const TKOwned<TK_Kolvex> loaded = RoundTrip(*insideRegression);
    // A loaded object starts with the NaN of a new one, so NaN here means that 2.2 did not pass
    // through the stream, while the copy above kept it.
    EXPECT_TRUE(std::isnan(ObjectAs<TKClass_RegressionTextResult>(loaded.get())->BufferedValue()));
}

TEST_F(RegressionSettingsTest, TextResultChildrenFollowTheKind)
{
    TKOwned<TK_Kolvex> owner;
    auto* text = Under<TKClass_RegressionTextResult>(owner, ClassOf<TKStandIn_KDTimeLineRegression>());
    // The font node's name is read from the object and put in for %1, so the expected shapes do
    // not depend on which font is the default.
    const QString font = text->Font()->UserClassName();
    // The two test kinds have a settings node before the font. R² needs no settings and has the
    // font alone.
    const struct {
        TRegrResTextType Kind;
        const char* Shape;
    } rows[] = {
        {rrtt_ChiSquare, "chi²(Preferences %1)"},
        {rrtt_CriticalT, "Critical t-value(Preferences %1)"},
        {rrtt_RSquare, "R²(%1)"},
    };
    for (const auto& row : rows) {
        text->SetTextType(row.Kind);
        EXPECT_EQ(TreeShape(*text), QString::fromUtf8(row.Shape).arg(font)) << int(row.Kind);
    }
    // The right settings object below each kind.
    text->SetTextType(rrtt_ChiSquare);
    // Both settings objects are called "Preferences", so the shape strings above cannot tell them
    // apart. Looking at the node of each object shows which one was really added: for chi² it is
    // the chi settings, and the t-test settings stay without a node.
    RecordingTreeViewHandler handler;
    text->SetTreeViewUI_Handler(&handler);
    text->TreeViewUI_AddRootClassTree();
    EXPECT_NE(text->ChiTestSettings()->TreeNodeUI(), nullptr);
    EXPECT_EQ(text->TTestSettings()->TreeNodeUI(), nullptr);
    // The handler was declared after the owner and is therefore destroyed before it, so the text
    // must let go of it first.
    text->TreeViewUI_ClearConnection();
}

TEST_F(RegressionSettingsTest, BandChildrenFollowSwitchesAndOwner)
{
    // Line and symbol nodes follow their own switches, whatever the owner. The events node ignores
    // the switches and depends on the owner: it is there in a time-line regression, even with line
    // and symbol off, and missing under a calculated line.
    const struct {
        bool Regression;
        bool Line;
        bool Symbol;
        bool LineShown;
        bool SymbolShown;
        bool EventsShown;
    } rows[] = {
        {true, true, false, true, false, true},   {true, false, true, false, true, true},
        {true, true, true, true, true, true},     {true, false, false, false, false, true},
        {false, true, true, true, true, false},   {false, false, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Regression << row.Line << row.Symbol);
        // Owner, band and handler are new in each pass, so no tree node from an earlier row can
        // satisfy a check.
        TKOwned<TK_Kolvex> owner;
        auto* band = Under<TKClass_RegressionVisualResult>(
            owner, row.Regression ? ClassOf<TKStandIn_KDTimeLineRegression>() : ClassOf<TKStandIn_KDTimeLineSpecial>());
        band->SetShowLine(row.Line);
        band->SetShowSymbol(row.Symbol);
        RecordingTreeViewHandler handler;
        band->SetTreeViewUI_Handler(&handler);
        band->TreeViewUI_AddRootClassTree();
        // An object without a node in the tree returns null here, so the comparison turns "has a
        // node" into the bool of the row.
        EXPECT_EQ(band->CurveLine()->TreeNodeUI() != nullptr, row.LineShown);
        EXPECT_EQ(band->CurveSymbol()->TreeNodeUI() != nullptr, row.SymbolShown);
        EXPECT_EQ(band->MesValueEvents()->TreeNodeUI() != nullptr, row.EventsShown);
        band->TreeViewUI_ClearConnection();
    }
}

TEST_F(RegressionSettingsTest, EventWithoutTargetOffersNoCodes)
{
    TKOwned<TK_Kolvex> owner;
    // The owner is a regression created as a root, with no group or database around it, unlike the
    // element in the event test with a database.
    auto* band = Under<TKClass_RegressionVisualResult>(owner, ClassOf<TKStandIn_KDTimeLineRegression>());
    auto* event = ObjectAs<TKClass_RegressionMesValueEvent>(
        band->MesValueEvents()->AddClassToCollection(ClassOf<TKClass_RegressionMesValueEvent>()));
    ASSERT_NE(event, nullptr);
    TStringList list;
    list.Add(QStringLiteral("left over"));
    qint32 index = 4;
    EXPECT_FALSE(event->GetPossibleEventCodes(list, index));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(index, -1);
    // A target field but no chart element with a database.
    event->SetEventDestField(QStringLiteral("WST:ALARM"));
    // The first call left -1 behind. Setting 4 again makes the next check prove that the second
    // call resets the index itself.
    index = 4;
    EXPECT_FALSE(event->GetPossibleEventCodes(list, index));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(index, -1);
}

} // namespace
} // namespace TK_RegressionSettings_test
