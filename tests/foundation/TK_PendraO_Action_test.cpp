// The foundation action: its values and sections from the chosen norms, the predefined
// foundations of the configuration, the conversion of old spudcans, the spudcan preview and the
// stream round trip of an action with sections.

#include "foundation/TK_PendraO_Action.h"

#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyRef.h"
#include "config/TK_InputPropertyValue.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_Actions.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_ModelNorm.h"
#include "foundation/TK_PendraO_ModelNorms.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "tests/foundation/Analyses_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace TK_PendraO_Action_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QStringList ValueGUIDs(const TKClass_InputPropertiesValues* values)
{
    QStringList guids;
    for (qsizetype i = 0; values && i < values->Count(); ++i)
        guids.append(values->Value(i)->PropertyGUID());
    return guids;
}

TKClass_Pendra_Analyse_Norm* Norm(const char* analyse, const char* model, const char* norm)
{
    return PendraGlobalConfig()
        ->Pendra_Analyses()
        ->FindAnalyse(Q(analyse))
        ->Models()
        ->FindModel(Q(model))
        ->Pendra_Norms()
        ->FindNorm(Q(norm));
}

// The catalogue of the fixture with parameters for foundations: the default norm EC7 asks a
// foundation of type "Pad" for {P-MAIN} and each section for {P-SEC}, a pile for {P-PILE}; the
// norm DIN, not chosen by default, asks a pad for {P-DIN}. "Pad" has sections.
class ActionTest : public AnalysesTest {
protected:
    void SetUp() override
    {
        AnalysesTest::SetUp();
        for (const char* guid : {"{P-MAIN}", "{P-SEC}", "{P-PILE}", "{P-DIN}"}) {
            TKClass_InputProperty* parameter = Config().InputProperties()->AddInputProperty();
            parameter->SetPropertyGUID(Q(guid));
            parameter->SetMacroName(Q(guid).mid(3, 3));
        }
        TKClass_Pendra_Analyse_FD_Type* pad = Norm("{A-1}", "{M-1}", "{N-1}")->Foundations()->FindEntry(Q("{T-1}"));
        pad->FoundationPropertyRefs()->AddRef(Q("{P-MAIN}"));
        pad->FoundationSectionPropertyRefs()->AddRef(Q("{P-SEC}"));
        Norm("{A-1}", "{M-1}", "{N-1}")->Foundations()->AddEntry(Q("{T-2}"))->FoundationPropertyRefs()->AddRef(Q("{P-PILE}"));
        Norm("{A-1}", "{M-1}", "{N-2}")->Foundations()->FindEntry(Q("{T-1}"))->FoundationPropertyRefs()->AddRef(Q("{P-DIN}"));
        PadType()->SetHasSections(true);
    }
    static TKClass_Pendra_FoundationType* PadType()
    {
        return Config().Pendra_FoundationClasses()->FoundFoundationType(Q("{T-1}"));
    }
};

TEST_F(ActionTest, APredefinedActionTakesItsTypeAndTheValuesOfTheChosenNormsForThatType)
{
    TKClass_PendraO_Action* action = PadType()->PreDefinedFoundations()->AddAction();
    EXPECT_EQ(action->FoundationTypeGUID(), Q("{T-1}"));
    EXPECT_TRUE(action->IsGenerator());
    EXPECT_EQ(action->ClassBaseEditTitle(), Q("Pad"));
    // Without analyses no norm asks for anything; the section list holds its one section.
    EXPECT_TRUE(ValueGUIDs(action->InputPropertiesValues()).isEmpty());
    ASSERT_EQ(action->SubInputPropertyValues()->Count(), 1);

    // Choosing the analysis prepares the action: the default norm EC7's pad parameters only.
    action->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
    EXPECT_EQ(ValueGUIDs(action->InputPropertiesValues()), QStringList{Q("{P-MAIN}")});
    EXPECT_EQ(ValueGUIDs(action->SubInputPropertyValues()->Section(0)), QStringList{Q("{P-SEC}")});

    // A second section and the other norm: every section is prepared, both norms count once.
    action->SubInputPropertyValues()->AddSection();
    action->PendraO_Analyses()->Analyse(0)->ModelNorms()->FindModelNorm(Q("{M-1}"))->SetNormGUIDs(Q("{N-1},{N-2}"));
    action->PrepareProperties();
    EXPECT_EQ(ValueGUIDs(action->InputPropertiesValues()), (QStringList{Q("{P-MAIN}"), Q("{P-DIN}")}));
    ASSERT_EQ(action->SubInputPropertyValues()->Count(), 2);
    EXPECT_EQ(ValueGUIDs(action->SubInputPropertyValues()->Section(1)), QStringList{Q("{P-SEC}")});

    // A type without sections leaves the sections alone.
    PadType()->SetHasSections(false);
    action->SubInputPropertyValues()->Section(1)->FreeAll();
    action->PrepareProperties();
    EXPECT_TRUE(ValueGUIDs(action->SubInputPropertyValues()->Section(1)).isEmpty());

    // A generator whose type is gone keeps its values.
    action->SetFoundationTypeGUID(Q("{T-GONE}"));
    action->InputPropertiesValues()->FreeAll();
    action->PendraO_Analyses()->PrepareObjectProperties();
    EXPECT_TRUE(ValueGUIDs(action->InputPropertiesValues()).isEmpty());
    EXPECT_TRUE(action->ClassBaseEditTitle().isEmpty());
}

// An action that is not held by a foundation type or an object is no generator: it shows its
// tree name and prepares what it holds read-only.
TEST_F(ActionTest, AnActionOutsideTypeAndObjectIsAResult)
{
    TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    EXPECT_FALSE(action->IsGenerator());
    action->SetName(Q("Pad A"));
    EXPECT_EQ(action->UserClassName(), Q("Pad A"));
    action->SetTreeName(Q("Pad A / EC7"));
    EXPECT_EQ(action->UserClassName(), Q("Pad A / EC7"));
    action->SetFoundationTypeGUID(Q("{T-1}"));
    action->InputPropertiesValues()->AddProperty(Config().InputProperties()->FindInputPropertyByGUID(Q("{P-MAIN}")), QString(), false);
    action->PrepareProperties();
    ASSERT_EQ(action->InputPropertiesValues()->Count(), 1);
    EXPECT_FALSE(action->InputPropertiesValues()->Value(0)->AllowEdit);

    TKOwned<TKClass_PendraO_Action> generator = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    TKClass_PendraO_Action* inType = PadType()->PreDefinedFoundations()->AddAction();
    EXPECT_EQ(inType->UserClassName(), MessageText(1042));
    EXPECT_EQ(inType->ClassImageIndex(), 341);
    inType->IsProjectTemplate = true;
    EXPECT_EQ(inType->ClassImageIndex(), 97);
}

// After the configuration is loaded every predefined action has a choice for each model of its
// analyses (new ones with the model's default norms) and its values.
TEST_F(ActionTest, LoadingTheConfigurationPreparesThePredefinedFoundations)
{
    TKClass_PendraO_Action* ready = PadType()->PreDefinedFoundations()->AddAction();
    ready->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->ModelNorms()->AddEntry(Q("{M-1}"), Q("{N-2}"));
    ready->InputPropertiesValues()->FreeAll();
    const QString fileName = Dir.filePath(Q("PendraConfig.set"));
    Config().SaveKolvexClassToFile(fileName);
    Config().LoadConfigFile(fileName);

    const TKClass_PendraO_Action* loaded = PadType()->PreDefinedFoundations()->Action(0);
    const TKClass_PendraO_ModelNorms* choices = loaded->PendraO_Analyses()->Analyse(0)->ModelNorms();
    ASSERT_EQ(choices->Count(), 2);
    EXPECT_EQ(choices->ModelNorm(0)->ModelGUID(), Q("{M-1}"));
    EXPECT_EQ(choices->ModelNorm(0)->NormGUIDs(), Q("{N-2}"));
    EXPECT_EQ(choices->ModelNorm(1)->ModelGUID(), Q("{M-2}"));
    EXPECT_EQ(choices->ModelNorm(1)->NormGUIDs(), Q("{N-4}"));
    // The model norms' pick lists and the values are prepared.
    EXPECT_EQ(choices->ModelNorm(1)->InputModelNorm()->InputValue(), Q("S1"));
    EXPECT_EQ(ValueGUIDs(loaded->InputPropertiesValues()), QStringList{Q("{P-DIN}")});
}

// The spudcan analysis and its models with the fixed norms of old spudcans.
class OldSpudcanTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        TKClass_Pendra_Analyse* spudcan = Config().Pendra_Analyses()->AddAnalyse();
        spudcan->SetGUID(kSpudcan);
        spudcan->SetName(Q("Spudcan"));
        const auto addModel = [spudcan](const char* guid, std::initializer_list<const char*> norms) {
            TKClass_Pendra_Analyse_Model* model = spudcan->Models()->AddModel();
            model->SetGUID(Q(guid));
            for (const char* norm : norms)
                model->Pendra_Norms()->AddNorm()->SetGUID(Q(norm));
            model->Pendra_Norms()->Norm(0)->SetUseAsDefault(true);
        };
        addModel("{310D6B21-885A-4180-855F-2A141FA39D17}",
                 {"{CCE88892-D789-40B4-AFE9-FC70D4459A66}", "{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}", "{N-X}"});
        addModel("{272A64D6-76E1-425B-878D-8958483200BA}",
                 {"{BD04E0B2-EC96-493B-879B-FDEF248406C5}", "{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}"});
        addModel("{M-THIRD}", {"{N-Y}"});
    }
    // The action streamed and loaded again, optionally without its analyses child, as data
    // saved before the list existed.
    TKOwned<TKClass_PendraO_Action> Reloaded(TKClass_PendraO_Action& action, bool withAnalyses)
    {
        if (!withAnalyses)
            action.FreeObject(TKClass_PendraO_Action::ObjPendraO_Analyses);
        QByteArray bytes = StreamBytes(action);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        TKOwned<TKClass_PendraO_Action> loaded = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
        loaded->LoadKolvexClassFromStream(&buffer);
        return loaded;
    }
    const QString kSpudcan = Q("{80E96BE2-3C89-42E6-9501-B970EE9F043D}");
};

TEST_F(OldSpudcanTest, OnlyDataWithoutAnAnalysisListGetTheSpudcanAnalysis)
{
    struct Case {
        const char* Name;
        const char* Type;
        bool WithAnalyses;
        bool Converted;
    };
    for (const Case& c : {Case{"old spudcan", "{80E96BE2-3C89-42E6-9501-B970EE9F043D}", false, true},
                          Case{"spudcan with list", "{80E96BE2-3C89-42E6-9501-B970EE9F043D}", true, false},
                          Case{"other type", "{T-1}", false, false}}) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_PendraO_Action> action = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
        action->SetFoundationTypeGUID(Q(c.Type));
        TKOwned<TKClass_PendraO_Action> loaded = Reloaded(*action, c.WithAnalyses);
        EXPECT_EQ(loaded->AnalysesAdded, !c.WithAnalyses);
        loaded->PrepareOldSpudcans();
        const TKClass_PendraO_Analyses* analyses = loaded->PendraO_Analyses();
        ASSERT_EQ(analyses->Count(), c.Converted ? 1 : 0);
        if (!c.Converted)
            continue;
        EXPECT_EQ(analyses->Analyse(0)->GUID(), kSpudcan);
        const TKClass_PendraO_ModelNorms* norms = analyses->Analyse(0)->ModelNorms();
        ASSERT_EQ(norms->Count(), 3);
        EXPECT_EQ(norms->ModelNorm(0)->NormGUIDs(),
                  Q("{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}"));
        EXPECT_EQ(norms->ModelNorm(1)->NormGUIDs(),
                  Q("{BD04E0B2-EC96-493B-879B-FDEF248406C5},{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}"));
        EXPECT_TRUE(norms->ModelNorm(2)->NormGUIDs().isEmpty());
        // Preparing again adds nothing more.
        loaded->AnalysesAdded = false;
        loaded->PrepareOldSpudcans();
        EXPECT_EQ(analyses->Count(), 1);
    }
}

TEST_F(ActionTest, AnActionWithSectionsSurvivesTheStream)
{
    TKClass_PendraO_Action* action = PadType()->PreDefinedFoundations()->AddAction();
    action->SetName(Q("Pad 3 x 3"));
    action->SetComment(Q("Größe"));
    action->SetIsConfigCustom(true);
    action->PendraO_Analyses()->AddAnalyse(Q("{A-1}"))->PrepareModelNorms(false);
    action->SubInputPropertyValues()->AddSection();
    action->PrepareProperties();
    action->SubInputPropertyValues()->Section(1)->Value(0)->SetInputValue(Q("2.5"));
    QByteArray bytes = StreamBytes(*action);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TKOwned<TKClass_PendraO_Action> loaded = TK_Kolvex::CreateRoot<TKClass_PendraO_Action>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(action));
    EXPECT_EQ(StreamBytes(*loaded), bytes);
    EXPECT_TRUE(loaded->IsConfigCustom());
    ASSERT_EQ(loaded->SubInputPropertyValues()->Count(), 2);
    EXPECT_EQ(loaded->SubInputPropertyValues()->Section(1)->Value(0)->InputValue(), Q("2.5"));
}

// ---------------------------------------------------------------------------------------------
// The spudcan preview

// Parameters of the preview, defined apart from the configuration's.
class SpudcanPreviewTest : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        PadType()->SetDrawType(pendfddt_spudcan);
        for (const char* guid : {kWidth, kHeight, kDiameter, kSectionHeight, kShape, kRatio}) {
            TKOwned<TKClass_InputProperty> parameter = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
            parameter->SetPropertyGUID(Q(guid));
            Parameters.push_back(std::move(parameter));
        }
        Action = PadType()->PreDefinedFoundations()->AddAction();
        Action->SubInputPropertyValues()->FreeAll();
    }
    TKClass_InputPropertyValue* Set(TKClass_InputPropertiesValues* values, const char* guid, const QString& value)
    {
        for (const TKOwned<TKClass_InputProperty>& parameter : Parameters) {
            if (parameter->PropertyGUID() == Q(guid)) {
                TKClass_InputPropertyValue* added = values->AddProperty(parameter.get(), QString(), false);
                added->SetInputValue(value);
                return added;
            }
        }
        return nullptr;
    }
    TKClass_InputPropertiesValues* Section() { return Action->SubInputPropertyValues()->AddSection(); }
    QImage Draw(TTK_ClassPreviewOptions options)
    {
        QImage image(240, 240, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        Action->DrawClassEditPreview(&painter, QRect(20, 20, 200, 200), options);
        painter.end();
        return image;
    }
    // The rectangle of the drawn pixels; empty when nothing was drawn.
    static QRect Drawn(const QImage& image)
    {
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    drawn |= QRect(x, y, 1, 1);
        return drawn;
    }

    static constexpr const char* kWidth = "{P-WIDTH}";
    static constexpr const char* kHeight = "{P-HEIGHT}";
    static constexpr const char* kDiameter = "{F3F3D393-E517-4367-BEBC-F3F18F9978DF}";
    static constexpr const char* kSectionHeight = "{80D273AE-2167-4ADA-A07A-A75FF1E32EF6}";
    static constexpr const char* kShape = "{4C10E884-2922-4210-9DAC-C9F08CED4BE9}";
    static constexpr const char* kRatio = "{F445865E-E052-42ED-942D-4EA1B95D4DF7}";
    std::vector<TKOwned<TKClass_InputProperty>> Parameters;
    TKClass_PendraO_Action* Action = nullptr;
};

TEST_F(SpudcanPreviewTest, WithoutADiameterTheSpudcanIsThreeWide)
{
    EXPECT_TRUE(Action->HasClassEditPreview());
    const QImage none = Draw(tkcpro_Graphic);
    const QRect drawn = Drawn(none);
    ASSERT_FALSE(drawn.isEmpty());
    // World 4.2 wide (3 + 2 x 3/5) and 1 high, fitted into the 200 pixels and centred.
    EXPECT_NEAR(drawn.width(), 200, 2);
    EXPECT_NEAR(drawn.height(), 200 / 4.2, 2);
    EXPECT_NEAR(drawn.center().y(), 120, 2);

    // A section without the diameter parameter changes nothing; one with diameter 3 neither.
    Set(Section(), kWidth, Q("2"));
    EXPECT_EQ(Draw(tkcpro_Graphic), none);
    Set(Section(), kDiameter, Q("3"));
    EXPECT_EQ(Draw(tkcpro_Graphic), none);

    // The largest diameter counts: 6 makes the world twice as wide, the picture half as high.
    Set(Section(), kDiameter, Q("6"));
    EXPECT_NEAR(Drawn(Draw(tkcpro_Graphic)).height(), 200 / 8.4, 2);
}

TEST_F(SpudcanPreviewTest, SectionsAreDrawnDownFromTheirTotalHeight)
{
    const QRect bare = Drawn(Draw(tkcpro_Graphic));
    // One section of width 2 and height 1, its height value giving T = 2: the world is 2 high.
    TKClass_InputPropertiesValues* section = Section();
    Set(section, kWidth, Q("2"));
    Set(section, kHeight, Q("1"));
    Set(section, kSectionHeight, Q("1"));
    const QImage image = Draw(tkcpro_Graphic);
    const QRect drawn = Drawn(image);
    EXPECT_NEAR(drawn.height(), 2 * 200 / 4.2, 2);
    EXPECT_GT(drawn.height(), bare.height());
    // The section's right line runs from the axis at the top (x = C = 2.1 of 4.2) outward.
    const int top = drawn.top();
    bool nearAxis = false;
    for (int x = 115; x <= 125; ++x)
        nearAxis = nearAxis || image.pixel(x, top) != qRgb(255, 255, 255);
    EXPECT_TRUE(nearAxis);
}

TEST_F(SpudcanPreviewTest, TheHullRatioOfZeroCountsAsOne)
{
    Set(Action->InputPropertiesValues(), kShape, Q("triangular"));
    TKClass_InputPropertyValue* ratio = Set(Action->InputPropertiesValues(), kRatio, Q("1"));
    const QImage one = Draw(tkcpro_EditPreview);
    ASSERT_FALSE(Drawn(one).isEmpty());
    ratio->SetInputValue(Q("0"));
    EXPECT_EQ(Draw(tkcpro_EditPreview), one);
    ratio->SetInputValue(Q("2"));
    EXPECT_NE(Draw(tkcpro_EditPreview), one);
    // Without the ratio parameter the ratio is 1 as well.
    Action->InputPropertiesValues()->FreeI(ratio);
    EXPECT_EQ(Draw(tkcpro_EditPreview), one);
    // The edit preview adds the hull room above the spudcan.
    EXPECT_GT(Drawn(one).height(), Drawn(Draw(tkcpro_Graphic)).height());
}

TEST_F(SpudcanPreviewTest, OnlySpudcanTypesDraw)
{
    PadType()->SetDrawType(pendfddt_none);
    EXPECT_TRUE(Drawn(Draw(tkcpro_EditPreview)).isEmpty());
    Action->SetFoundationTypeGUID(Q("{T-GONE}"));
    PadType()->SetDrawType(pendfddt_spudcan);
    EXPECT_TRUE(Drawn(Draw(tkcpro_EditPreview)).isEmpty());
}

} // namespace
} // namespace TK_PendraO_Action_test
