#include "graphics/document/TK_GraphicExtConfig.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "projects/TK_KolvexObject.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace TK_GraphicExtConfig_test {
namespace {

// The nodes of a tree: "caption(child child) caption".
QString NodesOf(const TKClass_KolvexTreeNodes* nodes)
{
    QStringList parts;
    // A null node list counts as empty, so the recursion ends at a leaf and gives an empty string
    // for it.
    for (qsizetype i = 0; nodes && i < nodes->Count(); ++i) {
        const TKClass_KolvexTreeNode* node = nodes->Node(i);
        const QString children = NodesOf(node->Items());
        // The brackets appear only around children: a node A with the leaves B and C gives "A(B
        // C)", a leaf gives just its caption.
        parts.append(children.isEmpty() ? node->Text() : node->Text() + u'(' + children + u')');
    }
    return parts.join(u' ');
}

// Holds the document and shortcuts into its configuration. GoogleTest builds a new fixture object
// for each test, so switches and reports set in one test do not reach the next.
class GraphicExtConfigTest : public DocumentConfigFixture {
protected:
    void SetUp() override
    {
        DocumentConfigFixture::SetUp();
        Document = Make<TKStandIn_GraphicDocument>();
        Config = Document->ExtConfig();
        Web = Config->KLGraphicPortalConfig()->WebConfig();
        Overview = Config->LayoutOverviewConfig();
    }

    // The condition tested with the macros filled from the table (an unknown macro stays as it
    // is); the failures reported, as "id: lines".
    bool Holds(const QHash<QString, QString>& values, bool& reported)
    {
        // A macro missing from the table is handed back as its own name, which the evaluator then
        // meets as an unfilled macro. A macro present with an empty value is a different case and
        // gives an empty operand.
        const TKOverviewMacroFill fill = [&values](const QString& macro) { return values.value(macro, macro); };
        // The callback appends to the fixture's Reports, so a caller that counts failures has to
        // clear that list first.
        const TKOverviewFailureReport report = [this](const EKolvexError& failure) {
            Reports.append(QString::number(failure.KDError()) + QStringLiteral(": ") + failure.Errors().join(u'|'));
        };
        // The flag is the caller's own variable and is passed on unchanged, so several calls can
        // share it as one overview build does.
        return Overview->ObjectConditionHolds(fill, report, reported);
    }

    TKStandIn_GraphicDocument* Document = nullptr;
    TKClass_GraphicExtConfig* Config = nullptr;
    TKClass_KLGraphicWebConfig* Web = nullptr;
    TKClass_GraphicLayoutOverviewConfig* Overview = nullptr;
    QStringList Reports;
};

TEST_F(GraphicExtConfigTest, DefaultsAndClassAnswers)
{
    EXPECT_FALSE(Config->EnablePortalFunctions());
    EXPECT_FALSE(Config->LayoutOverviewConfiguration());
    ASSERT_NE(Config->GraphicExtParameters(), nullptr);
    EXPECT_EQ(Web->Resolution(), 800);
    EXPECT_EQ(Web->RefreshIntervall(), 0);
    EXPECT_EQ(Web->BKColor(), 0xFFFFFF);
    EXPECT_EQ(Web->PortalImageType(), kpimt_png);
    EXPECT_EQ(Web->ImageAlign(), 2);
    EXPECT_TRUE(Web->HTMLTemplateFile().isEmpty());
    auto* render = Make<TKClass_KLTextRenderOptions>();
    EXPECT_EQ(render->TextRenderType(), ptro_image);

    struct TRow {
        TK_Kolvex* Object;
        const char* Name;
        qint32 Image;
        quint16 Change;
        qint32 Help;
    };
    // The help number -1 stands beside the three classes without a help topic number of their own;
    // the other two answer 8766 and 8772.
    const TRow rows[] = {
        {Config, "Additional properties", 70, 292, 8766},
        {Config->KLGraphicPortalConfig(), "Portal properties", 269, 293, -1},
        {Web, "Website properties", 190, 293, -1},
        {Overview, "Options for layout overview", 444, 293, 8772},
        {render, "Portal options", 190, 293, -1},
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(row.Object->UserClassName(), QString::fromLatin1(row.Name));
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image) << row.Name;
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change) << row.Name;
        EXPECT_EQ(row.Object->HelpClassID(), row.Help) << row.Name;
    }
}

// The values set here for the overview and the website differ from the defaults checked above, for
// example 1200 against 800 and 3 against 2. A setting lost on the way through the stream would
// come back as its default and fail.
TEST_F(GraphicExtConfigTest, StreamKeepsEverySetting)
{
    Config->SetEnablePortalFunctions(true);
    Config->GraphicExtParameters()->AddString(QStringLiteral("SearchX=3512000"));
    Config->GraphicExtParameters()->AddString(QStringLiteral("SpecialFunction=1"));
    Config->SetLayoutOverviewConfiguration(true);
    Overview->SetObjectCondition(QStringLiteral("$DEPTH$ > 10"));
    Web->SetResolution(1200);
    Web->SetRefreshIntervall(30);
    Web->SetBKColor(0x00FF00);
    Web->SetHTMLTemplateFile(QStringLiteral("page.html"));
    Web->SetPortalImageType(kpimt_jpg);
    Web->SetImageAlign(3);

    // The returned owner keeps the copy alive. The pointers config and web point into it, so it
    // has to stay in scope until the last check.
    TKOwned<TK_Kolvex> loaded = RoundTrip(*Config);
    auto* config = ObjectAs<TKClass_GraphicExtConfig>(loaded.get());
    EXPECT_TRUE(config->EnablePortalFunctions());
    EXPECT_TRUE(config->LayoutOverviewConfiguration());
    EXPECT_EQ(config->GraphicExtParameters()->GetValue(QStringLiteral("SearchX")), QStringLiteral("3512000"));
    // The entry was stored as "SpecialFunction=1" and is asked for in lower case, so the lookup of
    // a name has to ignore case.
    EXPECT_EQ(config->GraphicExtParameters()->GetValue(QStringLiteral("specialfunction")), QStringLiteral("1"));
    EXPECT_EQ(config->LayoutOverviewConfig()->ObjectCondition(), QStringLiteral("$DEPTH$ > 10"));
    const TKClass_KLGraphicWebConfig* web = config->KLGraphicPortalConfig()->WebConfig();
    EXPECT_EQ(web->Resolution(), 1200);
    EXPECT_EQ(web->RefreshIntervall(), 30);
    EXPECT_EQ(web->BKColor(), 0x00FF00);
    EXPECT_EQ(web->HTMLTemplateFile(), QStringLiteral("page.html"));
    EXPECT_EQ(web->PortalImageType(), kpimt_jpg);
    EXPECT_EQ(web->ImageAlign(), 3);

    auto* render = Make<TKClass_KLTextRenderOptions>();
    render->SetTextRenderType(ptro_html);
    // The temporary copy lives until the end of the full expression, long enough for its type to
    // be read from it.
    EXPECT_EQ(ObjectAs<TKClass_KLTextRenderOptions>(RoundTrip(*render).get())->TextRenderType(), ptro_html);
}

// The resolution is multiplied by the new longer side and divided by the old longer side. From
// 2100 x 2970 to 2970 x 4200 that is 800 * 4200 / 2970 = 1131.3, stored as 1131.
TEST_F(GraphicExtConfigTest, ResolutionFollowsTheLongerPageSide)
{
    struct TRow {
        qint16 Resolution;
        qint32 OldWidth, OldHeight, NewWidth, NewHeight;
        qint16 Expected;
    };
    // The last row would give 30000 * 3000 / 1000 = 90000, more than a qint16 holds, so the
    // largest value 32767 is expected. The rows with one side 0 leave the resolution alone even
    // though the other side could still serve as the longer one.
    const TRow rows[] = {
        {800, 2100, 2970, 2970, 4200, 1131},    // A4 to A3 portrait
        {800, 2970, 4200, 2100, 2970, 566},     // back: 565.7
        {800, 2100, 2970, 2970, 2100, 800},     // portrait to landscape: same longer side
        {800, 0, 2970, 2970, 4200, 800},        // a size 0 leaves it
        {800, 2100, 0, 2970, 4200, 800},
        {800, 2100, 2970, 0, 4200, 800},
        {800, 2100, 2970, 2970, 0, 800},
        {5, 10, 2, 5, 1, 2},                    // 2.5 rounds to even
        {7, 10, 2, 5, 1, 4},                    // 3.5 rounds to even
        {30000, 1000, 500, 3000, 100, std::numeric_limits<qint16>::max()},   // kept in 16 bits
    };
    for (const TRow& row : rows) {
        // The page change rewrites the stored resolution, so it is set again for each row;
        // otherwise the second row would start from 1131 instead of 800.
        Web->SetResolution(row.Resolution);
        Web->PageSizeChanged(row.OldWidth, row.OldHeight, row.NewWidth, row.NewHeight);
        EXPECT_EQ(Web->Resolution(), row.Expected)
            << row.Resolution << ": " << row.OldWidth << "x" << row.OldHeight << " to " << row.NewWidth << "x"
            << row.NewHeight;
    }
}

// The portal settings show while portal functions are on, the overview condition while the
// overview switch is on.
TEST_F(GraphicExtConfigTest, SwitchesDecideTheTreeChildren)
{
    struct TRow {
        bool Portal;
        bool Overview;
        const char* Shape;
    };
    const TRow rows[] = {
        {false, false, "Additional properties"},
        {true, false, "Additional properties(Portal properties(Website properties))"},
        {false, true, "Additional properties(Options for layout overview)"},
        {true, true, "Additional properties(Portal properties(Website properties) Options for layout overview)"},
    };
    for (const TRow& row : rows) {
        // Both switches are set in each row, so no row depends on what the row before it left
        // behind.
        Config->SetEnablePortalFunctions(row.Portal);
        Config->SetLayoutOverviewConfiguration(row.Overview);
        EXPECT_EQ(TreeShape(*Config), QString::fromLatin1(row.Shape));
    }
}

// The elements read the portal switch of their document's extra configuration.
TEST_F(GraphicExtConfigTest, ElementsSeeThePortalSwitch)
{
    auto* element = Hang<TKClass_DrawPicture>(Document, 20);
    EXPECT_EQ(GraphicExtConfigOf(element), Config);
    EXPECT_FALSE(element->PortalEnabled());
    Config->SetEnablePortalFunctions(true);
    EXPECT_TRUE(element->PortalEnabled());
    // An element that hangs in no document has no configuration to ask. It has to answer false for
    // the portal instead of following a null pointer.
    auto* loose = Make<TKClass_DrawPicture>();
    EXPECT_EQ(GraphicExtConfigOf(loose), nullptr);
    EXPECT_FALSE(loose->PortalEnabled());
}

TEST_F(GraphicExtConfigTest, TemplatesOfTheGraphicsFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The suffix is compared without regard to case and as a whole: "B.HTML" and "E.PhP" count,
    // while "g.html.bak" ends in bak and "h.xhtml" has a longer suffix, so neither counts.
    for (const char* name : {"a.htm", "B.HTML", "c.Asp", "d.aspx", "E.PhP", "f.txt", "g.html.bak", "h.xhtml"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        // Opening for writing is enough to create an empty file; the picker is tested on names,
        // not on contents.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder whose name ends like a template must not be offered as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub.htm")));
    const QString path = folder.path() + u'/';

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The hint starts with text in it, so the check below shows that the call empties it even when
    // it returns false.
    QString hint = QStringLiteral("x");
    EXPECT_FALSE(Web->BuildParameterTree(Web, TKClass_KLGraphicWebConfig::PropHTMLTemplateFile, tree.get(), hint))
        << "a document without a source folder";
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(tree->Items()->Count(), 0);

    Document->Folder = path;
    ASSERT_TRUE(Web->BuildParameterTree(Web, TKClass_KLGraphicWebConfig::PropHTMLTemplateFile, tree.get(), hint));
    ASSERT_EQ(tree->Items()->Count(), 1);
    const TKClass_KolvexTreeNode* node = tree->Items()->Node(0);
    EXPECT_EQ(node->Text(), QStringLiteral("Available files   [") + path + u']');
    QStringList names;
    for (qsizetype i = 0; i < node->Items()->Count(); ++i)
        names.append(node->Items()->Node(i)->Text());
    // Sorting makes the check independent of the order in which the folder is listed. Ignoring
    // case puts "a.htm" before "B.HTML", as in the expected list.
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, (QStringList{"a.htm", "B.HTML", "c.Asp", "d.aspx", "E.PhP"}));

    auto* loose = Make<TKClass_KLGraphicWebConfig>();
    TKOwned<TKClass_KolvexTree> other = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    EXPECT_FALSE(loose->BuildParameterTree(loose, 4, other.get(), hint)) << "outside a document";
    EXPECT_EQ(other->Items()->Count(), 0);
}

// The macros' values go to the evaluator as operands: a true, a false and a broken condition,
// values that hold apostrophes and operators, and the switch.
TEST_F(GraphicExtConfigTest, OverviewCondition)
{
    // With the switch off the condition would not be applied and each row would be shown, so the
    // rows need it on.
    Config->SetLayoutOverviewConfiguration(true);
    // Text values carry their own apostrophes and numbers do not. Pasted into the condition as
    // plain text, the value of $TRICK$ would bring in its own '1'='1' and make it true; as one
    // operand it equals neither 'x' nor 'y'.
    const QHash<QString, QString> borehole = {
        {"$NAME$", "'B 12'"}, {"$DEPTH$", "12.5"}, {"$COMMA$", "3,5"}, {"$EMPTY$", ""},
        {"$TRICK$", "'x' or '1'='1'"}, {"$DATE$", "01.02.2020"},
    };
    struct TRow {
        const char* Condition;
        bool Shown;
        bool Failure;
    };
    // A blank condition shows the object. A condition that fails also shows it and reports the
    // failure, unless an OnError option gives the result; then the option decides and nothing is
    // reported.
    const TRow rows[] = {
        {"", true, false},
        {"   ", true, false},
        {"$NAME$ = 'B 12'", true, false},
        {"$NAME$ = 'B 13'", false, false},
        {"$DEPTH$ > 10", true, false},
        {"$DEPTH$ > 20", false, false},
        {"($DEPTH$ > 10) and ($NAME$ = 'B 12')", true, false},
        {"$COMMA$ = 3.5", true, false},                      // a decimal comma read as a number
        {"$TRICK$ = 'y'", false, false},                     // a value with quotes and operators
        {"$TRICK$ = 'x'", false, false},                     // stays one string
        {"$DEPTH$ >", true, true},                           // cannot be built
        {"$UNKNOWN$ = 1", true, true},                       // a macro left unfilled
        {"$EMPTY$ = 1", true, true},                         // no value
        {"$DATE$ > 1", true, true},                          // neither text nor number
        {"$DEPTH$ > 20 [OnError:Result=false]", false, false},
        {"$DEPTH$ > [OnError:Result=false]", false, false},  // the option decides a failure
        {"$DEPTH$ > [OnError:Result=true]", true, false},
    };
    for (const TRow& row : rows) {
        Overview->SetObjectCondition(QString::fromLatin1(row.Condition));
        Reports.clear();
        // The flag starts false in each row. Left true by an earlier failing row it would suppress
        // the report that a later row expects.
        bool reported = false;
        EXPECT_EQ(Holds(borehole, reported), row.Shown) << row.Condition;
        EXPECT_EQ(reported, row.Failure) << row.Condition;
        EXPECT_EQ(Reports.size(), row.Failure ? 1 : 0) << row.Condition;
    }

    // A broken condition is reported once per overview build, with the condition text.
    Overview->SetObjectCondition(QStringLiteral("$DEPTH$ >"));
    Reports.clear();
    bool reported = false;
    EXPECT_TRUE(Holds(borehole, reported));
    EXPECT_TRUE(Holds(borehole, reported));
    // The same flag is passed three times without a reset. The second and third failures still
    // answer true but add no report, even with an empty value table.
    EXPECT_TRUE(Holds({}, reported));
    ASSERT_EQ(Reports.size(), 1);
    EXPECT_TRUE(Reports.front().startsWith(QStringLiteral("4381: Error while resolving the condition")))
        << Reports.front().toStdString();
    // Holds joins the error lines with a bar, so a bar on both sides means that the condition is a
    // line of its own between two others.
    EXPECT_TRUE(Reports.front().contains(QStringLiteral("|Options for layout overview: $DEPTH$ >|")));
    Overview->SetObjectCondition(QStringLiteral("$UNKNOWN$ = 1"));
    Reports.clear();
    // The new condition needs the flag back at false to be reported. It gets number 4382 for an
    // unfilled macro, where a condition that cannot be built got 4381.
    reported = false;
    EXPECT_TRUE(Holds(borehole, reported));
    ASSERT_EQ(Reports.size(), 1);
    EXPECT_TRUE(Reports.front().startsWith(QStringLiteral("4382: "))) << Reports.front().toStdString();

    // Without the overview switch, or outside an extra configuration with a switch, the
    // condition is not applied.
    Overview->SetObjectCondition(QStringLiteral("$NAME$ = 'B 13'"));
    reported = false;
    EXPECT_FALSE(Holds(borehole, reported));
    Config->SetLayoutOverviewConfiguration(false);
    // The same condition hid the object one call earlier; only the switch has changed.
    EXPECT_TRUE(Holds(borehole, reported));
    auto* loose = Make<TKClass_GraphicLayoutOverviewConfig>();
    loose->SetObjectCondition(QStringLiteral("$NAME$ = 'B 13'"));
    const TKOverviewMacroFill fill = [&borehole](const QString& macro) { return borehole.value(macro); };
    // This object hangs in no configuration, so there is no switch to turn it off and its
    // condition is evaluated: 'B 12' is not 'B 13', which gives false. The empty callback is not
    // needed, because nothing fails.
    EXPECT_FALSE(loose->ObjectConditionHolds(fill, {}, reported));
}

// The object form fills the macros from the object's general data.
TEST_F(GraphicExtConfigTest, OverviewConditionOnAProjectObject)
{
    Config->SetLayoutOverviewConfiguration(true);
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    bool reported = false;
    Overview->SetObjectCondition(QStringLiteral("1 = 1"));
    // A condition without macros needs nothing from the object, so an object without data and an
    // empty callback are enough here.
    EXPECT_TRUE(Overview->ObjectConditionHolds(*object, {}, reported));
    Overview->SetObjectCondition(QStringLiteral("1 = 2"));
    EXPECT_FALSE(Overview->ObjectConditionHolds(*object, {}, reported));
    // An object without general data leaves the macro unfilled: shown and reported.
    Overview->SetObjectCondition(QStringLiteral("$NAME$ = 'B 12'"));
    int reports = 0;
    EXPECT_TRUE(Overview->ObjectConditionHolds(*object, [&reports](const EKolvexError&) { ++reports; }, reported));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(reported);
}

// The picker offers the head tables and the calculated variables of the first frame object's
// type.
TEST_F(GraphicExtConfigTest, OverviewPickerOffersTheFrameObjectsParameters)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    object->GetObjectTypeDefinitions()->AppendObjectType({QStringLiteral("BH"), QStringLiteral("Borehole"), 0, {}});
    // The variables are reached through the object type, so the test stops here if the appended
    // type was not taken up.
    ASSERT_NE(object->GetObjectType(), nullptr);
    TKClass_ObjectTypeVars* variables = object->GetObjectType()->GetObjectTypeVars();
    variables->AddRuntimeObjectTypeVar(TKClass_ObjectTypeVar::TypeRuntimeValue, 5, QStringLiteral("FINAL"),
                                       QStringLiteral("Final depth"));
    // This second variable holds a layer value. It is added so that the picker has something to
    // leave out.
    variables->AddRuntimeObjectTypeVar(TKClass_ObjectTypeVar::TypeLayerValue, 36, QStringLiteral("LAYER"),
                                       QStringLiteral("Layer"));
    auto* frameObject = Make<TKClass_LoadedKolvexObject>();
    // The object moves into the loaded object, and the local owner is empty from here on. The
    // variables therefore have to be added before this call.
    frameObject->Initialize(std::move(object), false);

    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    QString hint;
    EXPECT_FALSE(Overview->BuildParameterTree(Overview, 1, tree.get(), hint)) << "no frame object";
    EXPECT_EQ(tree->Items()->Count(), 0);
    Document->FrameObject = frameObject;
    ASSERT_TRUE(Overview->BuildParameterTree(Overview, 1, tree.get(), hint));
    // One head and one entry are left: the runtime variable appears with its caption and its name
    // in percent signs, the layer variable not at all.
    EXPECT_EQ(NodesOf(tree->Items()),
              QStringLiteral("Calculated parameters   [CALCPARS](Final depth   [%FINAL])"));
}

} // namespace
} // namespace TK_GraphicExtConfig_test
