#include "tests/manager/nodes/SystemTree_fixture.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSpecialFunctions.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TExtIniFile.h"
#include "manager/MainForm.h"
#include "manager/SystemCommands.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

QStringList KOMSYCaptions(const TK_Kolvex& Node)
{
    return TKOMTestTree::ItemCaptions(TKOMTestTree::Item(Node));
}

// A main window closed outside a running event loop (QCoreApplication::exit from its close)
// leaves the quit pending, and every later modal loop would end at once: a short run of the
// application's loop takes it.
void ResetPendingQuit()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void SystemTreeTest::SetUp()
{
    ResetPendingQuit();
    // The program installs the system tree with its user interface; the tests' start list does
    // not hold that step.
    InstallSystemTree();
    KOMNodeTest::SetUp();
    // A test before may have left the silent mode of an automation start on: these tests drive
    // the dialogs the commands show.
    UiContext::Get().SetSilentMode(false);
    FPreviousQueries = InstallKolvexSystemQueries(&Queries);
    QDir().mkpath(SourceFolder());
    QDir().mkpath(QueryFolder() + QStringLiteral("Sub"));
}

void SystemTreeTest::TearDown()
{
    InstallKolvexSystemQueries(FPreviousQueries);
    KOMNodeTest::TearDown();
    RemoveSystemTree();
    ResetPendingQuit();
}

QString SystemTreeTest::SourceFolder() const
{
    return ProgramConfig()->GetConfigSystem()->GetSourceFolder();
}

QString SystemTreeTest::QueryFolder() const
{
    return EFO_IncludeTrailingDelimiter(ProgramConfig()->GetConfigSystem()->GetQueryDefFolder());
}

void SystemTreeTest::Touch(const QString& FileName)
{
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QFile file(FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << FileName.toStdString();
}

TKOMSY_System& SystemTreeTest::ExpandedRoot()
{
    if (Root().Count() == 0) {
        Root().TreeViewUI_ExpandNode(false);
        ProcessEvents();
    }
    return Root();
}

void SystemTreeTest::Expand(TKOM_Elementar& Node)
{
    bool allowed = false;
    Node.TreeViewUI_HandleExpandingEvent(allowed);
    if (allowed)
        Node.TreeViewUI_ExpandNode(false);
}

void SystemTreeTest::SetEditMode(bool Edit)
{
    RereadIni(Edit ? QStringLiteral("SysObjChange=1\r\n") : QStringLiteral("SysObjChange=0\r\n"));
}

void SystemTreeTest::RereadIni(const QString& SystemLines, const QString& SpecialLines)
{
    const QString fileName = TestFolder + QStringLiteral("reread.ini");
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((QStringLiteral("[System]\r\n") + SystemLines + QStringLiteral("\r\n[SpecialFunctions]\r\n") +
                SpecialLines + QStringLiteral("\r\n"))
                   .toUtf8());
    file.close();
    TExtIniFile ini(fileName);
    ProgramConfig()->GetConfigSystem()->ReadFromKolvexIni(ini);
    ProgramConfig()->GetConfigSpecialFunctions()->ReadFromKolvexIni(ini);
}

void SystemTreeTest::BindMethods(const QList<TMethodIdent>& Idents)
{
    for (TMethodIdent ident : Idents)
        RegisterMethod(ident, -1);
}

QList<TKOMSYMethod> SystemTreeTest::MethodsOf(TKOM_Elementar& Node)
{
    TK3_MethodList& list = Methods().MethodList;
    list.Clear();
    Node.GetMethodList();
    QList<TKOMSYMethod> result;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const TK3_Method* method = list.Item(i);
        result.append({method->MethodIdent, method->MethodCallType == MCT_Popup ? -1 : method->MethodImage,
                       method->MethodName});
    }
    list.Clear();
    return result;
}

void PrintTo(const TKOMSYMethod& Method, std::ostream* Stream)
{
    *Stream << "{" << int(Method.Ident) << ", " << Method.Image << ", \"" << Method.Caption.toStdString() << "\"}";
}
