/*
 * Puts the message texts, format settings and date settings into a fixed English state before each
 * test and resets the settings afterwards, so results do not depend on the machine's locale. The
 * base fixture is set up first and torn down last.
 */
#include "tests/ui/controls/KVEdit_fixture.h"

#include "core/messages/MessageText.h"
#include "core/util/DateSettings.h"
#include "core/util/FormatSettings.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

void KVEditTest::SetUp()
{
    TKolvexUiTest::SetUp();
    struct Text {
        quint16 Id;
        const char* English;
    };
    static const Text texts[] = {
        {1635, "Input control"},
        {1637, "An entry is required here."},
        {1638, "The entry does not comply with the required format: %s"},
        {1639, "This value lies outside the range from %d  to %d."},
        {1640, "Please give a number with %d to %d figures before (and including ) the decimal point and %d to %d "
               "after the decimal point."},
        {1645, "The date %s is invalid!"},
        {6132, "Invalid time entry!"},
    };
    for (const Text& t : texts)
        RegisterFallbackMessageText(t.Id, QString::fromUtf8(t.English));
    ResetFormatSettings();
    // The reset comes first, then the United Kingdom locale gives day-first dates such as
    // 31/02/2014 and a decimal point.
    InstallFormatSettings(FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    ResetKolvexDateSettings();
    Form = std::make_unique<QWidget>();
    Form->setObjectName(QStringLiteral("KVEditForm"));
    Form->setGeometry(100, 100, 420, 400);
}

void KVEditTest::TearDown()
{
    Form.reset();
    // Handles events still queued after the form is gone, while the test's settings are in force.
    ProcessEvents();
    ResetFormatSettings();
    ResetKolvexDateSettings();
    TKolvexUiTest::TearDown();
}

void KVEditTest::Activate()
{
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
}

void KVEditTest::UseDecimalSeparator(QChar separator)
{
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = separator;
    // Keeps the two separators different: "," for decimals gives "." for dates, anything else
    // gives "/".
    settings.DateSeparator = separator == u',' ? u'.' : u'/';
    InstallFormatSettings(settings);
}
