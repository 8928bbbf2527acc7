#pragma once

#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class TKolvexMainWindowStub;

// Readable texts in the failure messages of the UI tests.
// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name().toStdString();
}

// A help system that records what it was asked.
class TRecordingHelpService : public IKolvexHelpService {
public:
    void ShowHelpTopic(qint32 topic) override { Topics.append(topic); }
    void ToggleHelpWindow() override { ++Toggles; }

    QList<qint32> Topics;
    int Toggles = 0;
};

// Registers the English texts of the user-interface framework (button captions, "Error",
// the input hint, the wrapping of foreign exceptions) until the message tables exist.
void RegisterUiEnglishTexts();

// The fixture of every user-interface test. The test main (kolvex_testmain_ui) runs the
// program's TKolvexApplication under QT_QPA_PLATFORM=offscreen, with XDG_CONFIG_HOME in a
// temporary folder and the English locale. Around every test the fixture:
// - registers the English texts, creates the UiContext as the main window does (cursors,
//   transition effects, image lists) and installs a recording help service (Help);
// - replaces the application's exception handler by one that records the messages
//   (Exceptions); a test that expects exceptions reads and clears them, any left at the end
//   fail the test (a test that checks the default handler restores it with a guard);
// - on request creates, installs and shows a main-window stub (MainWindow());
// - afterwards frees the stub, runs the pending deletions, frees the UiContext and clears the
//   fallback texts, so that every test starts clean.
//
//     class MyFormTest : public TKolvexUiTest {};
//     TEST_F(MyFormTest, ...) { MainWindow()->...; MsgBoxShow(...); ... }
class TKolvexUiTest : public ::testing::Test {
protected:
    // Defined where the main-window stub is complete, so that suites need not include it.
    TKolvexUiTest();
    ~TKolvexUiTest() override;
    void SetUp() override;
    void TearDown() override;

    // The installed and shown main-window stub, created on first use.
    TKolvexMainWindowStub* MainWindow();
    // Delivers the posted events and messages (twice, for posts made while delivering).
    static void ProcessEvents();

    TRecordingHelpService Help;
    // Messages of the exceptions that reached the application's exception handler.
    QStringList Exceptions;

private:
    std::unique_ptr<TKolvexMainWindowStub> FMainWindow;
    std::unique_ptr<TKExceptionHandlerGuard> FExceptionGuard;
};
