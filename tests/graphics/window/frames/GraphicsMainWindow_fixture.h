#pragma once

// The graphics window started on the main-window stub as the object manager starts it, with
// a temporary folder for document files and a program configuration (the file history).

#include "config/TK_KolvexConfig.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/window/frames/GRFMain.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "tests/graphics/window/frames/GraphicsWindow_fixture.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

namespace GraphicsMainWindowFixture {

// A node of the object manager of the given family.
class TGrfTestNode : public TKOM_Elementar {
    TK_DECLARE_CLASS(TGrfTestNode, TKOM_Elementar)
public:
    TKOMNodeKind Kind = komnk_Object;
    TKOMNodeKind GetKOMNodeKind() const override { return Kind; }

protected:
    TGrfTestNode() = default;
};

class GraphicsMainWindowTest : public GraphicsWindowTest {
protected:
    void SetUp() override
    {
        GraphicsWindowTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        ASSERT_TRUE(ConfigFolder.isValid());
        CreateProgramConfig(ConfigFolder.path());
        InitFrameClassRegistry();
        Main = MainWindow();
    }
    void TearDown() override
    {
        if (Main && Main->Methods().FindMethodForm(CWT_GrfMain))
            Main->Methods().CloseKolvexMethod(CWT_GrfMain);
        ProcessEvents();
        FreeFrameClassRegistry();
        FreeProgramConfig();
        GraphicsWindowTest::TearDown();
    }

    // Starts the window on an object node as the object manager's graphic button does: in
    // graphic mode, its layout-overview start cleared by the starter.
    TGRF_MAIN* Start()
    {
        RegisterGraphicsWindowMethods(Main->MethodHandler());
        Main->SelectedNode = Node.get();
        Main->ShowKolvexMethod(CWT_GrfMain, -1, nullptr, [](TKolvexMethodForm* Form) {
            if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(Form))
                graphics->SetStartWithQV(false);
        }, Node.get(), ewpt_Ignore, QPoint());
        ProcessEvents();
        return qobject_cast<TGRF_MAIN*>(Main->Methods().FindMethodForm(CWT_GrfMain));
    }
    // A graphic document file with the description.
    QString Document(const QString& Name, const QString& Description = QString())
    {
        const QString file = Folder.filePath(Name);
        TKOwned<TKClass_Graphic> saved = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        saved->SetDescription(Description);
        saved->SaveToFile(file);
        return file;
    }
    static QStringList TabTexts(const TGRF_MAIN& Window)
    {
        QStringList texts;
        for (int i = 0; i < Window.PageCt->count(); ++i)
            texts.append(Window.PageCt->tabText(i));
        return texts;
    }

    QTemporaryDir Folder;
    QTemporaryDir ConfigFolder;
    TKolvexMainWindowStub* Main = nullptr;
    TKOwned<TGrfTestNode> Node = TK_Kolvex::CreateRoot<TGrfTestNode>();
};

// Types the name into the save dialog and saves; the dialog's own overwrite question (a modal
// inside this action) is left out.
inline void TypeAndSave(QWidget* Dialog, const QString& Folder, const QString& Typed)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(Dialog);
    ASSERT_NE(fileDialog, nullptr) << Dialog->metaObject()->className();
    fileDialog->setDirectory(Folder);
    fileDialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    fileDialog->selectFile(Folder + QLatin1Char('/') + Typed);
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(Typed);
    // Return in the name field saves, whatever the list still loads.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace GraphicsMainWindowFixture

using GraphicsMainWindowFixture::GraphicsMainWindowTest;
using GraphicsMainWindowFixture::TGrfTestNode;
using GraphicsMainWindowFixture::TypeAndSave;
