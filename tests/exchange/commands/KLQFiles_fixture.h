/*
 * Extends the object-command fixture with layer-query files on disk and access to their nodes in
 * the system tree. SetUp fixes the clock, installs the program's services and writes one file into
 * the system folder and one into a folder that it adds to the search paths. The node helpers then
 * open the tree on demand, each building on LayerQueriesNode. TearDown puts back the clock and the
 * system queries that SetUp replaced.
 */
#pragma once

// The system tree with the layer-query registry of the program: the layer-query files of the
// system folder and of a folder of the user's own, the layer-queries node expanded, and the
// layer log as the object type with coded layer descriptions.

#include "app/KolvexProgramServices.h"
#include "config/KolvexStartupSteps.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/util/DateTimeText.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

class KLQFilesTest : public ObjectCommandsTest {
protected:
    // Called from ObjectCommandsTest::SetUp before the window starts, so these steps are
    // registered by the time the program's start needs them.
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override
    {
        RegisterGraphicsPrimitivesStartupSteps(Steps);
        RegisterQueriesLayerStartupSteps(Steps);
        RegisterQueriesFramesStartupSteps(Steps);
        // The editor a new file goes on to shows its property frames.
        Steps.Register(kstp_UserInterface, QStringLiteral("frame class registry"), &InitFrameClassRegistry,
                       &FreeFrameClassRegistry, kstr_First + 1);
        // Ranked last, so that the registry registered above exists before the classes enter it;
        // there is nothing to undo, hence the empty stop step.
        Steps.Register(kstp_UserInterface, QStringLiteral("frame classes"), &RegisterFrameClasses, {}, kstr_Last);
    }

    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that method, so the failure has to
        // be checked here before its window and folders are used.
        if (HasFatalFailure())
            return;
        FPreviousClock = SetCurrentDateTimeClock(&FixedNow);
        // Clears the installed queries and keeps the former ones for TearDown; this must precede
        // the installation of the program's services, or the value kept would be theirs.
        FPreviousQueries = InstallKolvexSystemQueries(nullptr);
        InstallKolvexProgramServices();
        ObjectTypeDefinitions()->AppendObjectType({QStringLiteral("K1BORLOG"), QStringLiteral("Layer log"), 0, {}});
        ASSERT_NE(KolvexLayerQueries(), nullptr);
        SystemFolder = TSVQ_LayerQueries::GetSystemFolder();
        SystemFile = WriteQuery(SystemFolder, QStringLiteral("System.KLQ"));
        OwnFolder = TestFolder + QStringLiteral("mine/");
        OwnFile = WriteQuery(OwnFolder, QStringLiteral("Own.KLQ"));
        // The folder is added once its file is written, and the new search is requested last, so
        // that it covers both folders.
        KolvexLayerQueries()->AddSearchPath(OwnFolder);
        KolvexLayerQueries()->DoNewSearch = true;
    }

    void TearDown() override
    {
        // The replaced globals outlive the test object, so they go back before the base class
        // takes down the rest.
        SetCurrentDateTimeClock(FPreviousClock);
        InstallKolvexSystemQueries(FPreviousQueries);
        ObjectCommandsTest::TearDown();
    }

    // 31 December 2026, 10:47:33.250.
    static double FixedNow()
    {
        double date = 0;
        double time = 0;
        TryEncodeDate(2026, 12, 31, date);
        TryEncodeTime(10, 47, 33, 250, time);
        return CombineDateAndTime(date, time);
    }

    // A layer query of the object type; with a layer name it holds one condition ("Sand": PETRO
    // is S) and one layer definition of that name using it.
    static QString WriteQuery(const QString& Folder, const QString& Name,
                              const QString& ObjectType = QStringLiteral("K1BORLOG"),
                              const QString& LayerName = QString())
    {
        // Creates missing parent folders too, and does nothing when the folder is already there.
        QDir().mkpath(Folder);
        TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(ObjectType);
        if (!LayerName.isEmpty()) {
            TKClass_SVQ_Clausel* clause = query->Definitions()->Clausels()->AddClausel();
            clause->SetClauselName(QStringLiteral("Sand"));
            clause->SetClauselField(QStringLiteral("PETRO"));
            clause->ClauselDef()->SetSingleDef(QStringLiteral("S"));
            TKClass_SVQ_Layer* layer = query->Definitions()->Layers()->AddLayer();
            layer->SetLayerName(LayerName);
            // The definition refers to the condition by its number, so the clause added above has
            // to be the first one.
            layer->SetLayerDef(QStringLiteral("$1:"));
        }
        const QString file = QDir(Folder).filePath(Name);
        query->SaveKolvexClassToFile(file);
        return file;
    }

    TKOMSY_LayerQueries* LayerQueriesNode()
    {
        // The system tree is on the second page, which is brought to the front before its nodes
        // are asked for.
        Window->MainPageControl->setCurrentIndex(1);
        ProcessEvents();
        auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
        if (!root)
            return nullptr;
        if (root->Count() == 0) {
            KOMExpandNode(*root);
            ProcessEvents();
        }
        auto* queries = root->GetSystemClass<TKOMSY_LayerQueries>();
        // The children appear only after expanding; a node that already has some is left as it is,
        // so repeated calls keep the nodes a test holds.
        if (queries && queries->Count() == 0) {
            KOMExpandNode(*queries);
            ProcessEvents();
        }
        return queries;
    }

    // Gives null both when the branch cannot be reached and when no node has the file name.
    TKOMSY_LayerQuery* QueryNode(const QString& FileName)
    {
        TKOMSY_LayerQueries* queries = LayerQueriesNode();
        return queries ? queries->GetSVQueryByFileName(FileName) : nullptr;
    }

    // The file names of the layer-queries node's children.
    QStringList ListedFiles()
    {
        QStringList files;
        if (TKOMSY_LayerQueries* queries = LayerQueriesNode()) {
            for (qsizetype i = 0; i < queries->Count(); ++i)
                if (auto* query = ObjectAs<TKOMSY_LayerQuery>(queries->ChildNode(i)))
                    files.append(query->PhysFileName);
        }
        return files;
    }

    QString SystemFolder;
    QString SystemFile;
    QString OwnFolder;
    QString OwnFile;

private:
    TCurrentDateTimeClock FPreviousClock;
    IKolvexSystemQueries* FPreviousQueries = nullptr;
};
