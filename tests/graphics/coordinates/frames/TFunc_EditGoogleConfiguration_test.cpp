// The web-map settings command of the system tree, started from its node as a user starts it:
// the configuration file opens in the property dialog and is saved on OK only.
#include "graphics/coordinates/frames/TFunc_EditGoogleConfiguration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "graphics/coordinates/GraphicsCoordinatesStart.h"
#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "db/connection/KDO_ADOConnection.h"
#include "db/project/PJ_TC.h"
#include "graphics/coordinates/TGoogleHelper.h"
#include "graphics/coordinates/TK_GoogleConfiguration.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "graphics/coordinates/frames/GraphicsCoordinatesFramesStart.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

namespace TFunc_EditGoogleConfiguration_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Runs the web map settings and the map page of a query node inside the started main window, with
// a project database behind it. Both tests first write a configuration file to the place where the
// program looks for it, then let the program read it. The first edits that file through the
// property dialog and reads it back from disk; the second gives two database objects known
// coordinates and checks the markers in the generated HTML.
class GoogleConfigCommandTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override
    {
        RegisterGraphicsCoordinatesStartupSteps(Steps);
        RegisterGraphicsCoordinatesFramesStartupSteps(Steps);
    }

    // Brings the system tree to the front and looks up the settings node by its class. The root is
    // expanded only while it has no children, and events are processed so that the nodes exist
    // before the search. Returns null if there is no system root.
    TKOMSY_GoogleConfiguration* SettingsNode()
    {
        Window->MainPageControl->setCurrentIndex(1);
        ProcessEvents();
        auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
        if (!root)
            return nullptr;
        if (root->Count() == 0) {
            KOMExpandNode(*root);
            ProcessEvents();
        }
        return root->GetSystemClass<TKOMSY_GoogleConfiguration>();
    }
};

TEST_F(GoogleConfigCommandTest, TheSettingsOpenInThePropertyDialogAndAreSavedOnOKOnly)
{
    const QString file = GoogleConfigurationFileName();
    ASSERT_FALSE(file.isEmpty());
    const TKOwned<TKClass_GoogleConfiguration> stored = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    // A recognisable value: finding 9 in the dialog later proves that it loaded this file.
    stored->SetDefaultZoom(9);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    stored->SaveKolvexClassToFile(file);
    TKOMSY_GoogleConfiguration* node = SettingsNode();
    ASSERT_NE(node, nullptr);
    Select(*node);
    ASSERT_TRUE(OfferedCommands().contains(MessageText(4906)));
    // Cancel has to come first: the file then still holds 100. After a confirmed run it would hold
    // 42 and the check for the cancelled one would fail.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        TModalDialogDriver driver;
        QString title;
        QSize size;
        // Title and size are copied while the dialog is open, for the checks after the command has
        // returned.
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord& record) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            ASSERT_NE(properties, nullptr) << record.ClassName.toStdString();
            title = record.Title;
            size = properties->size();
            auto* config = dynamic_cast<TKClass_GoogleConfiguration*>(properties->WorkParams);
            ASSERT_NE(config, nullptr);
            EXPECT_EQ(config->DefaultZoom(), 9) << "loaded from the file";
            // Changes the dialog's working object directly rather than through an input field;
            // this is the change that OK saves and Cancel discards.
            config->SetMaxCount(42);
            // Rejecting a changed dialog opens a question, which the driver must answer too. The
            // zero timer lets this handler return before that second window appears.
            if (confirm)
                QTest::mouseClick(properties->ButtonOK, Qt::LeftButton);
            else
                QTimer::singleShot(0, properties, [properties] { properties->reject(); });
        });
        if (!confirm)   // the change is to be discarded: the dialog asks
            driver.ExpectClick(u"&Yes"_s);
        ASSERT_TRUE(StartOffered(MessageText(4906)));
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), confirm ? 1 : 2) << "cancelling a change asks first";
        EXPECT_EQ(size, QSize(600, 650));
        const QString expected = ProgramConfig()->ConfigSystem()->SystemEdit() ? MessageText(4912)
                                                                               : MessageText(4913) + u':';
        EXPECT_EQ(title, expected);
        // Read into a fresh object, so the check sees what is on disk and not the dialog's object.
        const TKOwned<TKClass_GoogleConfiguration> saved = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
        saved->LoadKolvexClassFromFile(file, true);
        EXPECT_EQ(saved->MaxCount(), confirm ? 42 : 100);
    }
}

TEST_F(GoogleConfigCommandTest, AQueryNodesMapPageCarriesItsObjectsAtTheirDegrees)
{
    CreateProject(u"P00001"_s, u"Alpha"_s);
    const qint16 first = AddObject(u"BOHRUNG"_s);
    const qint16 second = AddObject(u"BOHRUNG"_s);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    // In system 31467 an easting of 3500000 lies on the 9 degree meridian. At about 52.33 degrees
    // north one degree of longitude is roughly 68 km, so 10000 m further east gives about 9.147
    // degrees.
    for (const auto& [loc, x] : {std::pair{first, 3500000.0}, std::pair{second, 3510000.0}}) {
        QSqlQuery query(Database()->ADOConnection()->Database());
        query.prepare(u"UPDATE "_s + Table(u"LOC_LOCREG"_s)
                      + u" SET XCOORD = ?, YCOORD = ? WHERE PRJ_ID = 'P00001' AND LOCID = ?"_s);
        query.addBindValue(x);
        query.addBindValue(5800000.0);
        query.addBindValue(loc);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    // The coordinate system chosen before, not asked again.
    WriteSystemRegistryBool(GoogleMapsRegistryKey, QString(), u"ShowCSDialog"_s, false);
    WriteSystemRegistryInteger(GoogleMapsRegistryKey, QString(), u"EPSGCode"_s, 31467);
    const QString file = GoogleConfigurationFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    const TKOwned<TKClass_GoogleConfiguration> stored = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    // One placeholder for the marker file and one for the object rows, so both can be checked in a
    // page that holds nothing else.
    stored->SetHTMLTemplateString(u"<img src='$%MarkerIcon$'>\n$%LocationFragment$"_s);
    // The marker is handed over as encoded PNG bytes, hence the way through a memory buffer.
    QImage pin(12, 20, QImage::Format_ARGB32);
    pin.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pin.save(&buffer, "PNG");
    stored->SetMarker(png);
    stored->SaveKolvexClassToFile(file);

    TKOMDB_ObjectQuery* all = QueryNode();
    ASSERT_NE(all, nullptr);
    ASSERT_NE(KolvexWebMap(), nullptr) << "installed at start";
    // Starts as true so that the false expected below must come from the call.
    bool messageOnly = true;
    TStringList files;
    const QString page = all->GetGoogleMapsHtml(messageOnly, &files);
    EXPECT_FALSE(messageOnly);
    ASSERT_EQ(files.Count(), 1);
    const QString marker = files.Strings(0);
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_TRUE(TempFiles().contains(marker)) << "removed with the program's temporary files";
    // The page names the marker by its bare file name, without the folder.
    EXPECT_TRUE(page.startsWith(u"<img src='"_s + QFileInfo(marker).fileName() + u"'>"_s)) << page.toStdString();
    // Matches one row per object, such as ['a',52.33,9.0,'b'], with the latitude before the
    // longitude. The last group catches the comma between rows and is empty where there is none.
    static const QRegularExpression fragment(u"\\['([^']*)',([-0-9.e]+),([-0-9.e]+),'([^']*)'\\](,?)\n"_s);
    QList<QRegularExpressionMatch> matches;
    for (auto it = fragment.globalMatch(page); it.hasNext();)
        matches.append(it.next());
    ASSERT_EQ(matches.size(), 2) << page.toStdString();
    QList<double> longitudes;
    for (const QRegularExpressionMatch& match : std::as_const(matches)) {
        EXPECT_NEAR(match.captured(2).toDouble(), 52.33, 0.05) << "latitude";
        longitudes.append(match.captured(3).toDouble());
        EXPECT_FALSE(match.captured(4).isEmpty()) << "the object's identifier";
    }
    // Sorted because the order of the objects in the page is not presumed; the comma checks below
    // use the page order instead.
    std::sort(longitudes.begin(), longitudes.end());
    EXPECT_NEAR(longitudes.at(0), 9.0, 0.01);
    EXPECT_NEAR(longitudes.at(1), 9.147, 0.01);
    EXPECT_EQ(matches.at(0).captured(5), u","_s);
    EXPECT_EQ(matches.at(1).captured(5), QString()) << "the last marker has no comma";
    EraseSystemRegistrySection(GoogleMapsRegistryKey, QString());
}

} // namespace
} // namespace TFunc_EditGoogleConfiguration_test
