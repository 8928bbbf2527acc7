// The OpenDocument text report on templates written by Python's zipfile and read back by its
// zipfile and xml.etree: input placeholders, macros, marks, layout requests, unpacking refusals,
// the package order and the two runs of one template.
#include "reports/output/TK_KolvexOpenDocumentText.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_InputPropertiesValues.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/DateTimeText.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectStart.h"
#include "reports/output/ReportsOutputStart.h"
#include "tests/reports/output/ODTFixture.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_KolvexOpenDocumentText_test {
namespace {

// The report's clock during these tests, so that a date macro gives the same result on whatever
// day the tests run.
double FixedNow()
{
    double date = 0;
    TryEncodeDate(2026, 12, 16, date);
    return date;
}

// The text expected for %SYSDATE: the day number of the fixed date without its fraction, not a
// formatted date.
QString SysDateNumber()
{
    return QString::number(qint64(FixedNow()));
}

// Gives each test one report object and a private folder for its templates and results. SetUp
// swaps two process-wide settings, TMPDIR and the object clock, and TearDown puts both back, so a
// test that adds another global setting has to restore it in the same way.
class ODTReportTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterKolvexObjectClasses();
        RegisterReportsOutputClasses();
    }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // A temporary folder of the test's own: the unpack folders are counted there, whatever
        // other programs do in the system's one.
        FPreviousTemp = qEnvironmentVariable("TMPDIR");
        ASSERT_TRUE(QDir().mkpath(Folder.filePath(u"tmp"_s)));
        // On Unix QDir::tempPath() reads TMPDIR, so this has to be set before a test opens a
        // template and has it unpacked.
        qputenv("TMPDIR", QFile::encodeName(Folder.filePath(u"tmp"_s)));
        FPreviousClock = SetKolvexObjectClock(&FixedNow);
        Report = TK_Kolvex::CreateRoot<TKCLASS_KolvexOpenDocumentText>();
    }
    void TearDown() override
    {
        // The report goes first, while TMPDIR and the clock are still those of the test, because
        // its destruction also removes the folder it unpacked to.
        Report.reset();
        SetKolvexObjectClock(FPreviousClock);
        // An unset variable and an empty one both read as an empty string, so both end up unset
        // here.
        if (FPreviousTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FPreviousTemp.toLocal8Bit());
        MessagesFixture::TearDown();
    }
    QString Path(const QString& Name) const { return Folder.filePath(Name); }
    // A template of the paragraphs, opened.
    void Open(const QStringList& Paragraphs, bool WithStyle = true, const QString& StylesInner = QString())
    {
        // A failed assertion leaves only this helper; the calling test goes on. Each call writes
        // the same file name again, so a test that opens several templates replaces the earlier
        // one on disk.
        ASSERT_TRUE(WriteODT(Path(u"template.odt"_s), ODTContent(Paragraphs, WithStyle), ODTStyles(StylesInner)));
        Report->OpenDocument(Path(u"template.odt"_s));
    }
    QJsonObject Saved(const QString& Name = u"report.odt"_s)
    {
        // Saves first and then reads the written file from disk, so the expectations are about the
        // package and not about the report's text in memory.
        Report->SaveToFile(Path(Name));
        return ReadODT(Path(Name));
    }
    QStringList Protocol() const
    {
        QStringList lines;
        // Flattens each entry to "message type|macro type|macro text|message", in protocol order.
        // A resolved macro begins with "0|3|" and an unknown one with "2|3|", so one list
        // comparison covers the number, order and contents of the entries.
        const TKClass_ODTChangeProtocols* protocol = Report->ODTChangeProtocols();
        for (qsizetype i = 0; i < protocol->Count(); ++i) {
            const TKClass_ODTChangeProtocol* entry = protocol->Entry(i);
            lines.append(QString::number(entry->MessageType()) + u'|' + QString::number(entry->MakroType()) + u'|'
                         + entry->MakroText() + u'|' + entry->ProtocolText());
        }
        return lines;
    }

    QTemporaryDir Folder;
    TKOwned<TKCLASS_KolvexOpenDocumentText> Report;

private:
    TKolvexObjectClock FPreviousClock = nullptr;
    QString FPreviousTemp;
};

TEST_F(ODTReportTest, ATemplateWithoutPlaceholdersIsSavedAsItWasAsAnOpenDocumentPackage)
{
    Open({u"Plain text only."_s});
    EXPECT_EQ(Report->InputPropertiesValues()->Count(), 0);
    // With no parameter there is nothing left to enter, so the values count as filled from the
    // start.
    EXPECT_TRUE(Report->PropertiesValuesFilled());
    EXPECT_TRUE(Report->IsTempFolder());
    const QString folder = Report->ExtractFolder();
    EXPECT_TRUE(QFileInfo(folder + u"content.xml"_s).isFile());
    // Both passes run over text that holds nothing for them, and PrepareDocument is left out
    // because it would add the mark styles. The saved content must therefore equal the template's
    // exactly.
    Report->ProducePropertiesValues();
    Report->ProduceMakros(true);
    const QJsonObject read = Saved();
    EXPECT_EQ(read[u"content"_s].toString(), QString::fromUtf8(ODTContent({u"Plain text only."_s})));
    EXPECT_EQ(read[u"styles"_s].toString(), QString::fromUtf8(ODTStyles()));
    const QJsonArray entries = read[u"entries"_s].toArray();
    // Stops the test before the entries are indexed below.
    ASSERT_EQ(entries.size(), 4);
    // An OpenDocument package starts with the entry "mimetype", uncompressed and without an extra
    // field, so that its type can be recognised from the first bytes of the file.
    EXPECT_EQ(entries[0][u"name"_s].toString(), u"mimetype"_s);
    EXPECT_TRUE(entries[0][u"stored"_s].toBool());
    EXPECT_EQ(entries[0][u"extra"_s].toInt(), 0);
    // A ZIP archive keeps extra fields both in its directory and in front of the entry's data, and
    // the two can differ, so both are checked.
    EXPECT_EQ(read[u"firstLocalExtra"_s].toInt(), 0);
    EXPECT_EQ(read[u"mimetype"_s].toString(), u"application/vnd.oasis.opendocument.text"_s);
    // Starts at 1 because the first entry is the one that has to stay uncompressed.
    for (qsizetype i = 1; i < entries.size(); ++i)
        EXPECT_FALSE(entries[i][u"stored"_s].toBool()) << entries[i][u"name"_s].toString().toStdString();
    EXPECT_TRUE(read[u"wellFormed"_s].toBool());
    Report->CloseDocument();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_FALSE(Report->IsOpen());
}

// Each kind found in both texts, case variants of one placeholder counted once and replaced
// everywhere; values with markup characters stay text.
TEST_F(ODTReportTest, InputPlaceholdersBecomeOneParameterEachAndAreReplacedEverywhere)
{
    // One template with the parameters it must yield. Parameters and Values run in parallel:
    // Values[i] is entered for Parameters[i], and both are empty where no placeholder may be
    // found.
    struct Case {
        const char* Name;
        QStringList Paragraphs;
        QString StylesInner;
        QList<std::pair<TInputPropertyType, QString>> Parameters;   // kind, description
        QStringList Values;
        QString Text;   // the body text after the replacement
    };
    // In the first case "NumParam?Depth|" and "numparam?DEPTH|" give one parameter, described in
    // the spelling met first, "Depth". Entering 2.5 turns the paragraphs "a NumParam?Depth| b" and
    // "numparam?DEPTH|" into "a 2.5 b" and "2.5", read back as "a 2.5 b2.5" because paragraphs are
    // joined without a separator. Escaped characters in a description are decoded, so "&lt;m&gt;"
    // is offered as "<m>".
    const Case cases[] = {
        {"numeric twice in other case", {u"a NumParam?Depth| b"_s, u"numparam?DEPTH|"_s}, {},
         {{iptp_numeric, u"Depth"_s}}, {u"2.5"_s}, u"a 2.5 b2.5"_s},
        {"date and text", {u"DateParam?Drilled on|, TextParam?Client|"_s}, {},
         {{iptp_date, u"Drilled on"_s}, {iptp_text, u"Client"_s}}, {u"16.12.2026"_s, u"Town"_s}, u"16.12.2026, Town"_s},
        {"markup characters in a value", {u"TextParam?Soil|"_s}, {}, {{iptp_text, u"Soil"_s}},
         {u"Sand & gravel <2 mm> \"wet\""_s}, u"Sand & gravel <2 mm> \"wet\""_s},
        {"escaped description", {u"TextParam?Depth &lt;m&gt;|"_s}, {}, {{iptp_text, u"Depth <m>"_s}}, {u"x"_s}, u"x"_s},
        {"a line break ends the search", {u"TextParam?open\nend|"_s}, {}, {}, {}, u"TextParam?open\nend|"_s},
        {"also in the styles", {u"body"_s}, u"<text:p>TextParam?Header|</text:p>"_s, {{iptp_text, u"Header"_s}},
         {u"Top"_s}, u"body"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Open(c.Paragraphs, true, c.StylesInner);
        TKClass_InputPropertiesValues* values = Report->InputPropertiesValues();
        ASSERT_EQ(values->Count(), c.Parameters.size());
        // Parameters start out empty, so the report counts as filled here only if the template has
        // none.
        EXPECT_EQ(Report->PropertiesValuesFilled(), c.Parameters.isEmpty());
        for (qsizetype i = 0; i < c.Parameters.size(); ++i) {
            TKClass_InputPropertyValue* value = values->Value(i);
            ASSERT_NE(value->PropertyDefinitions(), nullptr);
            EXPECT_EQ(value->PropertyDefinitions()->PropertyType(), c.Parameters[i].first);
            EXPECT_EQ(value->PropertyDefinitions()->Description(), c.Parameters[i].second);
            EXPECT_FALSE(value->ShowVariations);
            EXPECT_FALSE(value->ShowUseInAnalysisName);
            EXPECT_TRUE(value->InputValue().isEmpty());
            // The numeric parameter is entered as a number and the others, the date included, as
            // text.
            if (c.Parameters[i].first == iptp_numeric)
                value->SetRealValue(c.Values[i].toDouble());
            else
                value->SetInputValue(c.Values[i]);
        }
        EXPECT_TRUE(Report->PropertiesValuesFilled());
        Report->ProducePropertiesValues();
        const QJsonObject read = Saved();
        // A value such as "Sand & gravel <2 mm>" that went into the XML unescaped would already
        // fail here, before the texts are compared.
        ASSERT_TRUE(read[u"wellFormed"_s].toBool()) << read[u"error"_s].toString().toStdString();
        QString text = read[u"text"_s].toString();
        // Lets the number appear with three decimals as well: "a 2.500 b2.500" becomes "a 2.5
        // b2.5" before the comparison.
        if (c.Parameters.size() == 1 && c.Parameters[0].first == iptp_numeric)
            text.replace(u"2.500"_s, u"2.5"_s);
        EXPECT_EQ(text, c.Text);
        if (!c.StylesInner.isEmpty()) {
            EXPECT_TRUE(read[u"styles"_s].toString().contains(u"<text:p>Top</text:p>"_s));
        }
        Report->CloseDocument();
    }
}

TEST_F(ODTReportTest, MacrosAreResolvedOrMarkedAsErrors)
{
    // The second spelling used below is "#KOLVEX:GETMAKRO$%SysDate$#", which differs from this one
    // in its prefix and in the macro's name, but only by letter case.
    const QString date = u"#Kolvex:getmakro$%SYSDATE$#"_s;
    const QString unknown = u"#Kolvex:getmakro$%UNKNOWN$#"_s;
    // With true the result takes the place of a resolved placeholder. With false the placeholder
    // stays, marked as a success, and the result follows it.
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "keep");
        Open({u"on "_s + date + u", again "_s + date.toUpper().replace(u"%SYSDATE"_s, u"%SysDate"_s),
              u"x "_s + unknown});
        // Adds the definitions of the two mark styles that the spans made by ProduceMakros refer
        // to by name.
        Report->PrepareDocument();
        Report->ProduceMakros(replace);
        // One entry for both spellings of the date macro.
        const QStringList expected = {u"0|3|"_s + date + u'|' + GetResMessage(1043),
                                      u"2|3|"_s + unknown + u'|' + GetResMessageFmt(8601, {u"$%UNKNOWN$"_s})};
        // The first spelling stands for both in the protocol, and the unknown macro gets an entry
        // of its own whether or not placeholders are replaced.
        EXPECT_EQ(Protocol(), expected);
        const QJsonObject read = Saved();
        ASSERT_TRUE(read[u"wellFormed"_s].toBool()) << read[u"error"_s].toString().toStdString();
        QJsonArray expectedSpans;
        if (replace) {
            // The "x" follows the number directly because it begins the second paragraph.
            EXPECT_EQ(read[u"text"_s].toString(), u"on %1, again %1x %2"_s.arg(SysDateNumber(), unknown));
        } else {
            // The number %2 appears twice, once behind each kept spelling, while the unknown macro
            // %4 has no result behind it.
            EXPECT_EQ(read[u"text"_s].toString(),
                      u"on %1%2, again %3%2x %4"_s.arg(date, SysDateNumber(),
                                                       date.toUpper().replace(u"%SYSDATE"_s, u"%SysDate"_s), unknown));
            expectedSpans.append(QJsonObject{{u"style"_s, u"KolvexReplaceSuccess"_s}, {u"text"_s, date}});
            expectedSpans.append(QJsonObject{{u"style"_s, u"KolvexReplaceSuccess"_s},
                                             {u"text"_s, date.toUpper().replace(u"%SYSDATE"_s, u"%SysDate"_s)}});
        }
        // An unresolved macro stays in the text and is marked in both modes, so this span is
        // expected last in both.
        expectedSpans.append(QJsonObject{{u"style"_s, u"KolvexErrorMessage"_s}, {u"text"_s, unknown}});
        EXPECT_EQ(read[u"spans"_s].toArray(), expectedSpans);
        const QString content = read[u"content"_s].toString();
        EXPECT_TRUE(content.contains(TKCLASS_KolvexOpenDocumentText::ErrorStyle));
        EXPECT_TRUE(content.contains(TKCLASS_KolvexOpenDocumentText::SuccessStyle));
        Report->CloseDocument();
    }
}

TEST_F(ODTReportTest, MarkStylesAreAddedOnceAndOnlyBeforeAStyle)
{
    Open({u"text"_s});
    Report->PrepareDocument();
    // The second call must find the styles in place; a second definition of the same name would
    // raise the counts below to 2.
    Report->PrepareDocument();
    const QString content = Report->Document();
    EXPECT_EQ(content.count(u"KolvexErrorMessage"_s), 1);
    EXPECT_EQ(content.count(u"KolvexReplaceSuccess"_s), 1);
    // The mark styles go in front of the template's own style, which serves as the place to insert
    // them.
    EXPECT_LT(content.indexOf(u"KolvexReplaceSuccess"_s), content.indexOf(u"<style:style style:name=\"P1\""_s));
    Report->CloseDocument();

    // Without any style in the template there is no place to insert the mark styles, and
    // PrepareDocument adds none.
    Open({u"#Kolvex:getmakro$%UNKNOWN$#"_s}, false);
    Report->PrepareDocument();
    EXPECT_FALSE(Report->Document().contains(u"<style:style"_s));
    // A placeholder needs two "#" to be marked.
    const QString before = Report->Document();
    Report->ReplaceMarked(u"only#one"_s, true, QString(), QString());
    // This text does occur in the document but holds no "#". Were it marked, a span would wrap a
    // closing tag and break the XML.
    Report->ReplaceMarked(u"</text:p>"_s, true, u"x"_s, QString());
    EXPECT_EQ(Report->Document(), before);
    // The unknown macro is still put in a span although the style it names is not defined in this
    // template.
    Report->ProduceMakros(false);
    const QJsonObject read = Saved();
    EXPECT_TRUE(read[u"wellFormed"_s].toBool());
    EXPECT_EQ(read[u"spans"_s].toArray().size(), 1);
}

TEST_F(ODTReportTest, PictureFormatsHaveTheirNumbers)
{
    // Letter case and a missing dot make no difference. An unknown or empty extension falls back
    // to 31, the number of ".wmf", so only the flag tells the two apart.
    const struct {
        const char* Extension;
        qint32 Number;
        bool Known;
    } cases[] = {{".JPG", 1, true}, {".jpg", 1, true}, {"png", 11, true}, {".Emf", 21, true},
                 {".wmf", 31, true}, {".gif", 31, false}, {"", 31, false}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves it untouched fails.
        bool known = !c.Known;
        EXPECT_EQ(TKCLASS_KolvexOpenDocumentText::ImageFormatNumber(QString::fromLatin1(c.Extension), &known), c.Number)
            << c.Extension;
        EXPECT_EQ(known, c.Known) << c.Extension;
    }
}

// The requests are assembled and kept in memory; the placeholders stay; what cannot be built
// is protocolled (text placeholders marked).
TEST_F(ODTReportTest, LayoutPlaceholdersGiveRequestsOrProtocolledFailures)
{
    // The placeholder is the frame's name, while the picture format comes from the extension in
    // the href. The ";" in "P1;7" belongs to the value and does not split it.
    const QString image =
        u"<draw:frame draw:name=\"#Kolvex:getimage?LAYOUT=plan.klg&amp;ObjectID=P1;7#\"><draw:image "
        u"xlink:href=\"Pictures/plan.gif\" xlink:type=\"simple\"/></draw:frame>"_s;
    // Blanks around "&" are dropped, and the key decides the section: QueryA goes to
    // [QueryParams], QLConfigX to [QLConfigs], and LAYOUT and ElementName to [Params].
    const QString good = u"#Kolvex:gettext?LAYOUT=sub/log.klg &amp; QueryA=5 &amp; QLConfigX=1 &amp; ElementName=Head#"_s;
    // This path and the next would leave the template's folder, one upwards and one by being
    // absolute, and are refused with message 15200. The last placeholder names no layout at all
    // and gets 15201.
    const QString parent = u"#Kolvex:gettext?LAYOUT=../secret.klg#"_s;
    const QString absolute = u"#Kolvex:gettext?LAYOUT=/etc/passwd#"_s;
    const QString missing = u"#Kolvex:gettext?ObjectID=3#"_s;
    Open({image, good, parent, absolute, missing});
    Report->PrepareDocument();
    // The database and user names go into each request; the password must not, as the loop over
    // the requests checks.
    Report->ProduceLayouts(u"NodeDB"_s, u"geo"_s, u"s3cret"_s, true);
    // Layout paths are taken relative to the template's folder, so "plan.klg" must appear as this
    // folder followed by "plan.klg".
    const QString folder = QFileInfo(Path(u"template.odt"_s)).absolutePath() + u'/';
    const QStringList requests = Report->LayoutRequests();
    ASSERT_EQ(requests.size(), 2);
    // A section is written only if it has entries: this request has [Objects] and [Image], the
    // text request below has neither. ImageType 31 is the fallback for ".gif".
    EXPECT_EQ(requests[0], u"[Database]\r\nName=NodeDB\r\nUsername=geo\r\n\r\n[Objects]\r\nObjectID=P1;7\r\n\r\n"
                           u"[Params]\r\nEXECUTE=ProducePortalImage\r\nLAYOUT=%1plan.klg\r\n"
                           u"[Image]\r\nImageType=31\r\nCompression=70\r\n"_s.arg(folder));
    EXPECT_EQ(requests[1], u"[Database]\r\nName=NodeDB\r\nUsername=geo\r\n\r\n[QueryParams]\r\nQueryA=5\r\n\r\n"
                           u"[QLConfigs]\r\nQLConfigX=1\r\n\r\n[Params]\r\nEXECUTE=ProducePortalImage\r\n"
                           u"LAYOUT=%1sub/log.klg\r\nElementName=Head\r\n"_s.arg(folder));
    for (const QString& request : requests)
        EXPECT_FALSE(request.contains(u"s3cret"_s));
    // An unknown picture format gives an entry of type 1 but the request is still built, whereas
    // the refusals of type 2 give no request.
    const QStringList imageMatch = {u"1|0|Pictures/plan.gif|"_s + GetResMessageFmt(8391, {u".gif"_s})};
    const QStringList expected = imageMatch
        + QStringList{u"2|2|"_s + parent + u'|' + GetResMessageFmt(15200, {u"../secret.klg"_s}),
                      u"2|2|"_s + absolute + u'|' + GetResMessageFmt(15200, {u"/etc/passwd"_s}),
                      u"2|2|"_s + missing + u'|' + GetResMessage(15201)};
    EXPECT_EQ(Protocol(), expected);
    const QJsonObject read = Saved();
    ASSERT_TRUE(read[u"wellFormed"_s].toBool()) << read[u"error"_s].toString().toStdString();
    const QJsonArray spans = read[u"spans"_s].toArray();
    // Only the three refused placeholders are marked. Here the message stands in the span behind
    // the placeholder, unlike the macro errors, where the span holds the placeholder alone.
    ASSERT_EQ(spans.size(), 3);
    EXPECT_EQ(spans[0][u"text"_s].toString(), parent + GetResMessageFmt(15200, {u"../secret.klg"_s}));
    EXPECT_EQ(spans[0][u"style"_s].toString(), u"KolvexErrorMessage"_s);
    // The good ones stay as they were.
    EXPECT_TRUE(read[u"content"_s].toString().contains(good));
    EXPECT_TRUE(read[u"content"_s].toString().contains(image));
}

TEST_F(ODTReportTest, TemplatesWithEntriesOutsideTheFolderAreRefusedWholly)
{
    const QByteArray content = ODTContent({u"x"_s});
    // Each entry is added to an otherwise valid template, so a refusal must also leave nothing of
    // the good entries behind. The link entry carries its target as its data.
    const struct {
        const char* Name;
        TODTEntry Bad;
    } cases[] = {
        {"parent segment", {u"../escaped.txt"_s, "bad"}},
        {"absolute name", {u"/tmp/kolvex-odt-absolute.txt"_s, "bad"}},
        {"link entry", {u"Pictures/link"_s, "/etc/passwd", true}},
    };
    const QString temp = QDir::tempPath();
    // Makes sure that the report's temporary folder is the test's own one; otherwise the folder
    // lists compared below would prove nothing.
    ASSERT_EQ(temp, QDir::cleanPath(Folder.filePath(u"tmp"_s)));
    const QStringList before = QDir(temp).entryList({u"KOL*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(WriteODT(Path(u"bad.odt"_s), content, ODTStyles(), {c.Bad}));
        try {
            Report->OpenDocument(Path(u"bad.odt"_s));
            ADD_FAILURE() << "opened";
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), 1631);
        }
        EXPECT_FALSE(Report->IsOpen());
        // An unpack folder begun before the refusal must be gone again, so the list is the same as
        // before the call.
        EXPECT_EQ(QDir(temp).entryList({u"KOL*"_s}, QDir::Dirs | QDir::NoDotAndDotDot), before);
        EXPECT_FALSE(QFileInfo::exists(Folder.filePath(u"../escaped.txt"_s)));
        EXPECT_FALSE(QFileInfo::exists(u"/tmp/kolvex-odt-absolute.txt"_s));
    }
    // Into a given folder: nothing of it is written either.
    const QString target = Path(u"unpacked"_s);
    // The file still holds the last case, the link entry. A folder named by the caller may be left
    // uncreated or empty, but not partly filled.
    EXPECT_THROW(Report->OpenDocument(Path(u"bad.odt"_s), target), EKolvexError);
    EXPECT_TRUE(!QFileInfo::exists(target) || QDir(target).isEmpty());
}

TEST_F(ODTReportTest, ResetFillsTheTemplateAgainAndTheTargetIsNeverTheTemplate)
{
    Open({u"Borehole TextParam?Name|"_s});
    // Read before the first round, to show at the end that neither filling nor saving changed the
    // template file.
    const QByteArray templateBytes = [&] {
        QFile file(Path(u"template.odt"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The pointer is used again in the second round, so ResetDocument has to keep the parameter
    // objects.
    TKClass_InputPropertyValue* value = Report->InputPropertiesValues()->Value(0);
    for (const QString& name : {u"B1"_s, u"B2"_s}) {
        value->SetInputValue(name);
        // Needed in each round, since the reset restores the template's text and so takes the mark
        // styles out again.
        Report->PrepareDocument();
        Report->ProducePropertiesValues();
        Report->ProduceMakros(true);
        const QJsonObject read = Saved(name + u".odt"_s);
        EXPECT_EQ(read[u"text"_s].toString(), u"Borehole "_s + name);
        // Brings the placeholder back and empties the protocol. Without this the second round
        // would find nothing to replace and save "Borehole B1" again.
        Report->ResetDocument();
        EXPECT_EQ(Report->ODTChangeProtocols()->Count(), 0);
    }
    EXPECT_EQ(Report->Document(), QString::fromUtf8(ODTContent({u"Borehole TextParam?Name|"_s})));
    // No name, a name of blanks only and the template's own path are all refused with the same
    // error.
    for (const QString& target : {QString(), u"  "_s, Path(u"template.odt"_s)}) {
        try {
            Report->SaveToFile(target);
            ADD_FAILURE() << target.toStdString();
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.KDError(), 15203);
        }
    }
    QFile file(Path(u"template.odt"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), templateBytes);
    // Another template closes the first one, whose temporary folder goes.
    const QString first = Report->ExtractFolder();
    ASSERT_TRUE(WriteODT(Path(u"second.odt"_s), ODTContent({u"two"_s}), ODTStyles()));
    // Opened without CloseDocument on purpose: the call itself has to close the first template,
    // remove its folder and drop its parameter.
    Report->OpenDocument(Path(u"second.odt"_s));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(Report->InputPropertiesValues()->Count(), 0);
    const QString second = Report->ExtractFolder();
    // Destroying the report while a template is open removes the unpack folder too.
    Report.reset();
    EXPECT_FALSE(QFileInfo::exists(second));
}

} // namespace
} // namespace TK_KolvexOpenDocumentText_test
