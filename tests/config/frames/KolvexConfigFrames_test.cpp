#include "config/frames/KolvexConfigFrames.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "tables/TK_Record.h"
#include "tests/ui/grid/Grid_fixture.h"
#include "ui/grid/KolvexCxFilter.h"
#include "ui/grid/KolvexCxGridTexts.h"

#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

#include <cmath>
#include <tuple>

namespace KolvexConfigFrames_test {
namespace {

double Day(int year, int month, int day)
{
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}

// The grid fixture (real messages, the program's classes) with the library started and the grid
// texts localised as the program's start does it, and the date words' clock on 10 May 2024.
class ConfigFramesTest : public TKolvexGridTest {
protected:
    void SetUp() override
    {
        TKolvexGridTest::SetUp();
        SetSmartDateWordClock([] { return Day(2024, 5, 10) + 0.5; });
        StartConfigFrames();
        LocalizeGridResourceStrings();
    }
    void TearDown() override
    {
        StopConfigFrames();
        SetSmartDateWordClock({});
        ResetKolvexCxGridTexts();
        SetUserLanguageIndex(1);
        FreeSolutionDesign();
        TKolvexGridTest::TearDown();
    }

    // Messages with a German and an English text, through the solution's string resources.
    static void AddMessages(std::initializer_list<std::tuple<quint32, const char16_t*, const char16_t*>> messages)
    {
        if (!SolutionDesign())
            CreateSolutionDesign();
        TKClass_StringResources* resources = SolutionDesign()->StringResources();
        for (const auto& [id, german, english] : messages) {
            auto* entry = static_cast<TKClass_StringResourceEntry*>(
                resources->AddClassToCollection(TK_KolvexClass::Of<TKClass_StringResourceEntry>()));
            entry->SetResourceID(id);
            entry->SetResourceStringDEU(QString::fromUtf16(german));
            entry->SetResourceStringENG(QString::fromUtf16(english));
        }
        resources->SortUp(false);
    }
};

TEST_F(ConfigFramesTest, AssignmentsCoverEveryGridTextOnceWithExistingMessages)
{
    const auto assignments = KolvexGridTextAssignments();
    ASSERT_EQ(assignments.size(), 186u);
    QSet<int> assigned;
    const QSet<QString> forms = {QStringLiteral("plain"), QStringLiteral("dots"), QStringLiteral("parenthesized"),
                                 QStringLiteral("angled"), QStringLiteral("dotsparenthesized")};
    for (const TKolvexGridTextAssignment& a : assignments) {
        const QString key = QString::fromUtf16(a.Key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_FALSE(GetResMessage(a.MessageID).isEmpty()) << "message " << a.MessageID;
        EXPECT_TRUE(forms.contains(QString::fromUtf16(a.Form)));
        TKolvexCxGridText id = kcgt_Count;
        ASSERT_TRUE(FindKolvexCxGridText(key, id));
        EXPECT_FALSE(assigned.contains(id));
        assigned.insert(id);
    }
    EXPECT_EQ(assigned.size(), int(kcgt_Count));
    // The first and the last, and the forms.
    EXPECT_EQ(assignments.front().MessageID, 4717);
    EXPECT_EQ(QString::fromUtf16(assignments.back().Key), QStringLiteral("FooterMenuAverage"));
    const struct {
        const char16_t* Key;
        const char* Text;
    } forms_[] = {
        {u"NoDataToDisplay", "<No data to display>"}, {u"FilterCustomizeButton", "Customize..."},
        {u"FilterBoxAllCaption", "(All)"},            {u"FilterBoxCustomCaption", "(Custom...)"},
        {u"FooterMenuMin", "Minimum"},
    };
    for (const auto& f : forms_) {
        for (const TKolvexGridTextAssignment& a : assignments) {
            if (QStringView(a.Key) == QStringView(f.Key))
                EXPECT_EQ(GridTextAssignmentText(a), QString::fromLatin1(f.Text));
        }
    }
}

TEST_F(ConfigFramesTest, LocalizingSetsEveryTextFromItsMessageInOrder)
{
    // A text the package uses twice, and a message that serves two texts.
    AddMessages({{5094, u"UND", u"AND"}, {1651, u"OK", u"OK"}});
    SetUserLanguageIndex(0);
    for (const TKolvexGridTextAssignment& a : KolvexGridTextAssignments()) {
        TKolvexCxGridText id = kcgt_Count;
        ASSERT_TRUE(FindKolvexCxGridText(QString::fromUtf16(a.Key), id));
        EXPECT_EQ(KolvexCxGridText(id), GridTextAssignmentText(a)) << KolvexCxGridTextKey(id).toStdString();
    }
    EXPECT_EQ(KolvexCxGridText(kcgt_FilterBoolOperatorAnd), QStringLiteral("UND"));
    EXPECT_EQ(KolvexCxGridText(kcgt_FilterDialogOperationAnd), QStringLiteral("UND"));
    EXPECT_EQ(KolvexCxGridText(kcgt_PopupOK), QStringLiteral("OK")) << "the message replaces \"&OK\"";
    EXPECT_EQ(KolvexCxGridText(kcgt_DateWordToday), QStringLiteral("Today"));
}

TEST_F(ConfigFramesTest, ConfigurationWordsGoDirectlyBehindTheEndOfMonthWord)
{
    const QString expected = QStringLiteral(
        "'Today'|'Yesterday'|'Tomorrow'|'Monday'|'Tuesday'|'Wednesday'|'Thursday'|'Friday'|'Saturday'|"
        "'Sunday'|'first'|'second'|'third'|'fourth'|'fifth'|'sixth'|'seventh'|'bom'|'eom'|"
        "'Ostern'|'Himmelfahrt'|'Pfingsten'|'Kolvex'|'jd'|'Now'");
    EXPECT_EQ(KolvexCxDateWordPattern(), expected);
    // Localizing again builds the pattern anew: the words are there once.
    LocalizeGridResourceStrings();
    EXPECT_EQ(KolvexCxDateWordPattern(), expected);

    const struct {
        const char* Name;
        const char* Pattern;
        const char* Result;
        bool Inserted;
    } cases[] = {
        {"behind eom", "'a'|'eom'|'now'", "'a'|'eom'|'Ostern'|'Himmelfahrt'|'Pfingsten'|'Kolvex'|'jd'|'now'", true},
        {"eom at the end", "'a'|'eom'", "'a'|'eom'|'Ostern'|'Himmelfahrt'|'Pfingsten'|'Kolvex'|'jd'", true},
        {"eom without a bar before it", "'eom'|'now'", "'eom'|'now'", false},
        {"no eom", "'a'|'bom'", "'a'|'bom'", false},
        {"other case", "'a'|'EOM'", "'a'|'EOM'", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString pattern = QString::fromLatin1(c.Pattern);
        EXPECT_EQ(InsertSmartDateWords(pattern), c.Inserted);
        EXPECT_EQ(pattern, QString::fromLatin1(c.Result));
    }
    // A translated end-of-month word is looked for as translated.
    AddMessages({{1698, u"eomd", u"eom"}});
    SetUserLanguageIndex(0);
    EXPECT_TRUE(KolvexCxDateWordPattern().contains(QStringLiteral("|'eomd'|'Ostern'|")));
}

TEST_F(ConfigFramesTest, SmartDateWordsArriveInDateCells)
{
    double value = 0;
    ASSERT_TRUE(KolvexCxDateWordValue(QStringLiteral("ostern"), value));
    EXPECT_EQ(value, Day(2024, 3, 31));
    ASSERT_TRUE(KolvexCxDateWordValue(QStringLiteral("JD"), value));
    EXPECT_EQ(value, Day(2025, 1, 3));
    EXPECT_FALSE(KolvexCxDateWordValue(QStringLiteral("Fastnacht"), value));
    StopConfigFrames();
    EXPECT_FALSE(KolvexCxDateWordValue(QStringLiteral("ostern"), value)) << "the hook is gone";
}

TEST_F(ConfigFramesTest, LanguageChangeRelocalizesGridTextsAndKeepsTheDateWords)
{
    AddMessages({{4717, u"Keine Daten vorhanden", u"No data to display"},
                 {1733, u"Alle", u"All"},
                 {4759, u"Heute", u"Today"},
                 {4718, u"Spaltenkopf hierher ziehen", u"Drag a column header here"}});
    TKClass_Table* table = MakeStandardTable();
    AddRow(*table, {"a", "1", "2", "1.5", "05.03.2021"});
    TKolvexCxGrid* grid = ShowGrid(table, true);
    TKolvexCxTableView* view = grid->KolvexRootLevelView();
    grid->WithoutRecordOperation();
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<No data to display>"));

    SetUserLanguageIndex(0);   // the language menu; the form then refreshes its grid
    grid->LanguageChanged();
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<Keine Daten vorhanden>"));
    std::unique_ptr<QMenu> menu(view->CreateFilterPopup(4, nullptr));
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->text());
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.at(0), QStringLiteral("(Alle)"));
    EXPECT_TRUE(entries.contains(QStringLiteral("Heute"))) << entries.join(u',').toStdString();
    EXPECT_EQ(KolvexCxDateFilterItemName(foToday), QStringLiteral("Heute"));

    // A date cell takes the configuration's words in the new language as well.
    ClickCell(view, 0, 4);
    TypeIntoCell(view, 4, QStringLiteral("Ostern"));
    QWidget* editor = Editor(view);
    ASSERT_NE(editor, nullptr);
    TModalDialogDriver driver;
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_EQ(table->GetRecord(0)->GetValue(4), QStringLiteral("31.03.2024"));
    // And the localized word of the editors themselves.
    ClickCell(view, 0, 4);
    TypeIntoCell(view, 4, QStringLiteral("heute"));
    ASSERT_NE(Editor(view), nullptr);
    QTest::keyClick(Editor(view), Qt::Key_Return);
    EXPECT_EQ(table->GetRecord(0)->GetValue(4), DateToStrDMY(std::floor(CurrentDateTimeValue())));

    SetUserLanguageIndex(1);
    grid->LanguageChanged();
    EXPECT_EQ(view->EmptyGridText(), QStringLiteral("<No data to display>"));
}

} // namespace
} // namespace KolvexConfigFrames_test
