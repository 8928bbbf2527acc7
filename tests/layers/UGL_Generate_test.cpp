// Description texts written by the configuration's style sheets, the translation styles and the
// layer selection expressions.

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "dictionaries/TK_UGL_Conf.h"
#include "dictionaries/UGL_REG.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_SubLayer.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tests/layers/UGL_fixture.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace UGL_Generate_test {
namespace {

// Leaves the stylesheet element open: a test appends its templates and, where the sheet is to be
// well-formed, the closing tag. With text output the result carries no XML declaration.
const QString kSheetHead = u"<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                           "<xsl:output method=\"text\"/>"_s;

// Main lies from 1.5 to 3.0 under a layer of ground type 2 and carries a sub-layer of that type
// with its top at 2.0. With the default sheets this gives the texts the tests compare with:
// "1.50-3.00 m: Sand Sand schluffig moist" for Main and "Sub Clay" for Sub.
class UGLGenerateTest : public UGLFixture {
protected:
    void SetUp() override
    {
        UGLFixture::SetUp();
        Borehole = NewBorehole();
        AddLayer(*Borehole, 1.5, 2);
        Main = AddLayer(*Borehole, 3.0, 1);
        SetValue(*Main->GetUGL_Description()->MainGroundType(), 12, u"S,u"_s);
        SetValue(*Main->GetUGL_Description()->MainGroundType(), 13, u"moist"_s);
        Sub = AddSubLayer(*Main);
        Sub->SetTop(2.0);
        Sub->SetHasTop(true);
        SetGroundType(*Sub->GetUGL_Description()->MainGroundType(), 2);
    }
    void ChooseStyle(const QString& macro) { Config()->UserTranslationStyles().SetValues(u"3"_s, macro); }
    // Replaces the main-layer sheet of the default style.
    void SetMainSheet(const QString& text)
    {
        // The sheet is exchanged before the configuration is installed. Each call starts from a
        // newly made configuration, so sheets set by an earlier call do not linger.
        TKOwned<TKClass_UGL_Conf> configuration = MakeConfiguration();
        configuration->GetUGL_Conf_Standards()->Standard(0)->GetUGL_Conf_TransStyleSheets()->GetMainLayerXSL()->SetContent(
            text);
        InstallConfiguration(*configuration);
    }
    // The program error of generating the main layer's text; EKolvexError(0, "") when none.
    EKolvexError GenerationError()
    {
        // Only EKolvexError is turned into a return value; another exception leaves the method and
        // fails the test.
        try {
            Main->GenerateDescription();
        } catch (const EKolvexError& e) {
            return e;
        }
        return EKolvexError(0, QString());
    }

    TKOwned<TKClass_UGL_Borehole> Borehole;
    TKClass_UGL_Layer* Main = nullptr;
    TKClass_UGL_SubLayer* Sub = nullptr;
};

TEST_F(UGLGenerateTest, ChosenStyleOrDefaultSheets)
{
    struct Case {
        const char* Name;
        QString Chosen;   // empty: none chosen
        QString Main;
        QString Sub;
    };
    // The top 1.50 is the bottom of the layer above. The first "Sand" is the ground type, "Sand
    // schluffig" the words for S,u and "moist" the value of id 13.
    const QString defaultText = u"1.50-3.00 m: Sand Sand schluffig moist"_s;
    const Case cases[] = {
        {"none chosen", QString(), defaultText, u"Sub Clay"_s},
        {"the default", u"$GEOLDESC$"_s, defaultText, u"Sub Clay"_s},
        {"a special style, any case", u"shortDesc"_s, u"S"_s, u"Sub Clay"_s},
        {"an unknown style", u"NOPE"_s, defaultText, u"Sub Clay"_s},
    };
    // The rows run on the same objects in this order: after the short style has left "S" in Main,
    // the unknown style must bring the full default text back. Sub keeps its default text even
    // under the short style.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChooseStyle(c.Chosen);
        Main->GenerateDescription();
        Sub->GenerateDescription();
        EXPECT_EQ(Main->DescriptionText(), c.Main);
        EXPECT_EQ(Sub->DescriptionText(), c.Sub);
    }
}

TEST_F(UGLGenerateTest, UserTextsAreRegeneratedOnlyOnRequest)
{
    Main->SetDescriptionText(u"written by hand"_s);
    Main->SetUserDescription(true);
    // The automatic check respects a text marked as the user's: it leaves the text alone and notes
    // in MustCalcDescription that a new one is due. GenerateDescription(), called outright,
    // overwrites it and clears both flags.
    Main->CheckAutoCalcDescription();
    EXPECT_EQ(Main->DescriptionText(), u"written by hand"_s);
    EXPECT_TRUE(Main->MustCalcDescription);
    Main->GenerateDescription();
    EXPECT_EQ(Main->DescriptionText(), u"1.50-3.00 m: Sand Sand schluffig moist"_s);
    EXPECT_FALSE(Main->MustCalcDescription);
    EXPECT_FALSE(Main->UserDescription());

    // A changed bottom moves the next layer's top, whose text follows.
    TKClass_UGL_Layer* first = Borehole->GetLayerData()->GetUGL_Layers()->Layer(0);
    first->SetBottom(1.0);
    // Called on the first layer, this works on the one below: Main itself was not changed, but its
    // top moves from 1.50 to 1.00.
    first->CheckAutoCalcDescriptionNextLayer();
    EXPECT_EQ(Main->DescriptionText(), u"1.00-3.00 m: Sand Sand schluffig moist"_s);
    // A changed value of a ground type regenerates its layer, or its sub-layer.
    SetValue(*Main->GetUGL_Description()->MainGroundType(), 13, u"dry"_s);
    Main->GetUGL_Description()->MainGroundType()->CheckCalcDescription();
    EXPECT_EQ(Main->DescriptionText(), u"1.00-3.00 m: Sand Sand schluffig dry"_s);
    // Emptied first, because the new text equals the old one and a missing regeneration would go
    // unseen.
    Sub->SetDescriptionText(QString());
    Sub->GetUGL_Description()->MainGroundType()->CheckCalcDescription();
    EXPECT_EQ(Sub->DescriptionText(), u"Sub Clay"_s);
}

TEST_F(UGLGenerateTest, BrokenSheetRaisesWithTheSheetNamed)
{
    // The template and stylesheet elements stay open, so the sheet is not well-formed XML and no
    // text can come from it.
    SetMainSheet(kSheetHead + u"<xsl:template match=\"/\">"_s);
    Main->SetDescriptionText(u"kept"_s);
    const EKolvexError error = GenerationError();
    ASSERT_FALSE(error.Message().isEmpty());
    EXPECT_TRUE(error.Message().startsWith(u"XSL: "_s)) << qPrintable(error.Message());
    const QString detail = error.Errors().join(u'|');
    EXPECT_TRUE(detail.contains(u"The stylesheet \r\n\r\nCoding standard: DIN\r\nStylesheet: Default ($GEOLDESC$)\r\n"
                                "Sub-layer\r\n\r\n has produced the following error:"_s))
        << qPrintable(detail);
    EXPECT_EQ(Main->DescriptionText(), u"kept"_s);

    // The special style's sheet names itself.
    TKClass_UGL_Conf_Standard* standard = Borehole->UGL_Conf_Standard();
    TKClass_UGL_Conf_TransStyleSheets* shortStyle = standard->GetUGL_Conf_ExtendedTransStyleSheets()->Sheets(0);
    // Unlike the sheet above, this one is well-formed, but it calls an XPath function that does
    // not exist.
    shortStyle->GetMainLayerXSL()->SetContent(u"<xsl:stylesheet version=\"1.0\" "
                                              "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template "
                                              "match=\"/\"><xsl:value-of select=\"nofunction()\"/></xsl:template>"
                                              "</xsl:stylesheet>"_s);
    try {
        Borehole->XSLGenerateDescription(Main, shortStyle->GetMainLayerXSL(), 0);
        ADD_FAILURE() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_TRUE(e.Errors().join(u'|').contains(u"Stylesheet: Short (SHORTDESC)"_s));
    }
    // Anything else than a layer gives no text.
    EXPECT_EQ(Borehole->XSLGenerateDescription(Borehole.get(), shortStyle->GetMainLayerXSL(), 0), QString());
}

TEST_F(UGLGenerateTest, SheetsMayNotWriteOrReadOutsideTheSystemFolder)
{
    const QString written = Root() + u"written.txt"_s;
    QFile outside(Root() + u"outside.xml"_s);
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<v>secret</v>");
    outside.close();
    QFile inside(SystemFolder() + u"inside.xml"_s);
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("<v>allowed</v>");
    inside.close();

    SetMainSheet(kSheetHead + u"<xsl:template match=\"/\"><xsl:value-of select=\"document('%1')/v\"/></xsl:template>"
                              "</xsl:stylesheet>"_s.arg(SystemFolder() + u"inside.xml"_s));
    // The permitted case comes first: it proves that document() works, so the refusals below are
    // not caused by a sheet that could never read anything.
    Main->GenerateDescription();
    EXPECT_EQ(Main->DescriptionText(), u"allowed"_s);

    // One sheet reads a file outside the system folder, one a network resource, and one writes
    // through xsl:document. The last brings its own head, since that instruction belongs to XSLT
    // 1.1 and kSheetHead declares 1.0.
    const QString refused[] = {
        kSheetHead + u"<xsl:template match=\"/\"><xsl:value-of select=\"document('%1')/v\"/></xsl:template>"
                     "</xsl:stylesheet>"_s.arg(outside.fileName()),
        kSheetHead + u"<xsl:template match=\"/\"><xsl:value-of select=\"document('http://127.0.0.1:9/x.xml')/v\"/>"
                     "</xsl:template></xsl:stylesheet>"_s,
        u"<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\">"
        "<xsl:document href=\"%1\" method=\"text\">x</xsl:document></xsl:template></xsl:stylesheet>"_s.arg(written),
    };
    for (const QString& sheet : refused) {
        SCOPED_TRACE(sheet.toStdString());
        SetMainSheet(sheet);
        Main->SetDescriptionText(u"kept"_s);
        const EKolvexError error = GenerationError();
        EXPECT_TRUE(error.Errors().join(u'|').contains(u"has produced the following error"_s));
        EXPECT_EQ(Main->DescriptionText(), u"kept"_s);
        EXPECT_FALSE(QFile::exists(written));
    }
}

TEST_F(UGLGenerateTest, SpecialStylesFillTheirFields)
{
    // The lookup ignores case, so shortdesc finds SHORTDESC, but the default macro is no special
    // style and gives null.
    TKClass_UGL_Conf_TransStyleSheets* shortStyle = Borehole->FindSpecialTranslationStyle(u"shortdesc"_s);
    ASSERT_NE(shortStyle, nullptr);
    EXPECT_EQ(shortStyle->Name(), u"Short"_s);
    EXPECT_EQ(Borehole->FindSpecialTranslationStyle(u"$GEOLDESC$"_s), nullptr);

    TKOwned<TKClass_FieldDefs> fields = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    fields->AddField(u"GEOLDESC"_s, u"C"_s, 254, 0);
    Borehole->AddSpecialTranslationStyleFields(*fields);
    // The second call must add nothing: GEOLDESC and one SHORTDESC field make two.
    Borehole->AddSpecialTranslationStyleFields(*fields);
    ASSERT_EQ(fields->Count(), 2);
    EXPECT_EQ(fields->GetFieldDef(1)->Field_Name(), u"SHORTDESC"_s);
    EXPECT_EQ(fields->GetFieldDef(1)->Field_Long(), u"Short"_s);
    EXPECT_EQ(fields->GetFieldDef(1)->Field_Len(), 254);

    TKOwned<TKClass_Record> record = TK_Kolvex::CreateRoot<TKClass_Record>();
    // The style's text goes into the field that bears its macro name, here index 1. GEOLDESC stays
    // empty, as the default style is not one of the special ones.
    Borehole->TranslateSpecialStyles(Main, *fields, *record);
    EXPECT_EQ(record->GetValue(1), u"S"_s);
    EXPECT_TRUE(record->GetValue(0).isEmpty());
    // Without the style's field nothing is written.
    TKOwned<TKClass_FieldDefs> other = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
    other->AddField(u"OTHER"_s, u"C"_s, 254, 0);
    TKOwned<TKClass_Record> untouched = TK_Kolvex::CreateRoot<TKClass_Record>();
    Borehole->TranslateSpecialStyles(Main, *other, *untouched);
    EXPECT_TRUE(untouched->IsEmpty());
}

TEST_F(UGLGenerateTest, ChoosingTheStyleThroughTheDialogHook)
{
    Borehole->DoSelectStyleSheet();   // no hook: nothing happens
    EXPECT_TRUE(Config()->UserTranslationStyles().Values(u"3"_s).isEmpty());

    QStringList offered;
    quint16 caption = 0;
    QString proposed;
    QString answer = u"SHORTDESC"_s;
    // Stands in for the dialog: it notes what it is offered, puts the answer into desc and reports
    // a change only if the answer differs from the proposal in more than letter case. It holds
    // references to locals of this test.
    SetUGLSelectStyleSheetHook([&](const TStringList& list, quint16 captionId, QString& desc, bool& changed) {
        offered.clear();
        for (qsizetype i = 0; i < list.Count(); ++i)
            offered << list.Strings(i);
        caption = captionId;
        proposed = desc;
        changed = desc.compare(answer, Qt::CaseInsensitive) != 0;
        desc = answer;
        return true;
    });
    Borehole->DoSelectStyleSheet();
    EXPECT_EQ(offered, QStringList({u"Default [$GEOLDESC$]"_s, u"Short [SHORTDESC]"_s}));
    EXPECT_EQ(caption, 4672);
    EXPECT_EQ(proposed, u"$GEOLDESC$"_s);
    EXPECT_EQ(Config()->UserTranslationStyles().Values(u"3"_s), u"SHORTDESC"_s);
    TStringList stored;
    // The choice must also be stored outside the running configuration, so it is read back from
    // the registry section.
    ReadSystemRegistrySection(u"ChildWindows\\LOCEDIT"_s, u"UGL_K1GROUND"_s, stored);
    EXPECT_EQ(stored.Values(u"3"_s), u"SHORTDESC"_s);
    Main->GenerateDescription();
    EXPECT_EQ(Main->DescriptionText(), u"S"_s);

    // The same choice in other letters changes nothing.
    answer = u"shortdesc"_s;
    // The hook reports no change now, so the upper-case macro stays stored although desc comes
    // back as shortdesc.
    Borehole->DoSelectStyleSheet();
    EXPECT_EQ(proposed, u"SHORTDESC"_s);
    EXPECT_EQ(Config()->UserTranslationStyles().Values(u"3"_s), u"SHORTDESC"_s);
    // Removed before the test ends, since the hook refers to local variables that cease to exist
    // then.
    SetUGLSelectStyleSheetHook({});
}

TEST_F(UGLGenerateTest, LayerSelectionExpression)
{
    Main->SetGroundUnit(u"Q"_s);
    Main->SetDescriptionText(u"Sand"_s);
    // Depth 2.0 picks Main, which lies from 1.5 to 3.0, and the expression is then worked out with
    // that layer's values in place of the $ names. Depth 3.0 below still picks Main, as a bottom
    // belongs to its layer.
    EXPECT_TRUE(Borehole->CalulateLayerSelection(2.0, u"$GROUNDUNIT$ = 'Q' and $DEPTHFROM$ = 1.5"_s));
    EXPECT_TRUE(Borehole->CalulateLayerSelection(3.0, u"$GEOLDESC$ LIKE 'San%' and $DEPTHTO$ = 3"_s));
    EXPECT_FALSE(Borehole->CalulateLayerSelection(1.0, u"$GROUNDUNIT$ = 'Q'"_s));
    // No layer reaches 9.0, so the result is false though the expression itself is true.
    EXPECT_FALSE(Borehole->CalulateLayerSelection(9.0, u"1 = 1"_s));
    Configs->Clear();
    EXPECT_FALSE(Borehole->CalulateLayerSelection(2.0, u"1 = 1"_s));
}

} // namespace
} // namespace UGL_Generate_test
