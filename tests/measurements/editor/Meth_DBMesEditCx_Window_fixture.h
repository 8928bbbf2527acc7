#pragma once

// The measurement editor's window on a SQLite project database with a measurement description,
// driven offscreen through the main-window stub: the user-interface harness, the set-up and
// tear-down every editor suite shares (program configuration in a registry folder of its own,
// object-type services, the system dictionaries and measurement description, the editor's
// start-up steps) with hooks for what a suite adds, and the nodes of the object manager.

#include "measurements/editor/Meth_DBMesEditCx.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "measurements/TK_MeasurementParameterGroup.h"
#include "measurements/editor/MeasurementsEditorStart.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tests/db/project/PJ_TC_Measurements_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace MesEditorTest {

// The user-interface set-up inside the database test: the main-window stub, the exceptions and
// help topics it saw, and on demand a recording interaction in place of the installed one.
class TUiHarness : public TKolvexUiTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    TKolvexMainWindowStub* Main() { return MainWindow(); }
    static void Process() { ProcessEvents(); }
    QStringList& ExceptionMessages() { return Exceptions; }
    const QList<qint32>& HelpTopics() const { return Help.Topics; }
    TKRecordingInteraction& Interaction() { return *FRecording; }
    void InstallRecording()
    {
        FRecording = std::make_unique<TKRecordingInteraction>();
        FPrevious = InstallKolvexInteraction(FRecording.get());
    }
    void RemoveRecording()
    {
        if (FRecording)
            InstallKolvexInteraction(FPrevious);
        FRecording.reset();
    }

private:
    void TestBody() override {}
    std::unique_ptr<TKRecordingInteraction> FRecording;
    IKolvexInteraction* FPrevious = nullptr;
};

// What a node of the object manager reports of the measuring-point type BRG.
inline void AddBoreholeInvType(TKClass_DataEditNodeInfo* Info)
{
    using namespace Qt::StringLiterals;
    Info->GetNodeInvTypes()->AddInvType(u"BRG"_s, u"Borehole points"_s, mprt_FilReg, QString(), 0);
}

// The measuring points of a node: each id with the name "Point NNN" after a tab.
inline void ListPoints(const QStringList& InvIDs, TStringList& IDs, TStringList& Names, TK_Kolvex*& Selectors)
{
    using namespace Qt::StringLiterals;
    Selectors = nullptr;
    for (const QString& id : InvIDs) {
        IDs.Add(id);
        Names.Add(id + u"\tPoint "_s + id.right(3));
    }
}

// The editor's window suites. A suite adds its own start-up steps, its editor classes and state
// once the editor has started, and what it releases once the editors are closed.
class MesEditorUiFixture : public MeasurementFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRegistry.isValid());
        FOldXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", FRegistry.path().toLocal8Bit());
        // The program configuration first: the database fixture's own configuration of the
        // connection layer then stands over it.
        CreateProgramConfig(FRegistry.path());
        InstallObjectTypeServices();
        MeasurementFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FUi.Start();
        if (RecordsInteraction())
            FUi.InstallRecording();
        CreateSystemDictionaryRegistration();
        FSystem = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
        FPreviousSystem = InstallKolvexSystemMeasurementDescription(FSystem.get());
        Handler().UnRegisterMethodClasses();
        FSteps.reset(new TKStartupSteps);
        RegisterStartupSteps(*FSteps);
        FSteps->Start(kstp_Classes);
        FSteps->Start(kstp_UserInterface);
        Handler().RegisterMethodClasses();
        EditorStarted();
    }
    void TearDown() override
    {
        if (!IsSkipped() && FSteps) {
            for (TMES_Editor* editor : Editors())
                editor->Free();
            TUiHarness::Process();
            EditorsClosed();
            FSteps->Stop();
            FSteps.reset();
            Nodes.clear();
            DatabaseNode.reset();
            InstallKolvexSystemMeasurementDescription(FPreviousSystem);
            FSystem.reset();
            FreeSystemDictionaryRegistration();
            FUi.RemoveRecording();
            FUi.Stop();
        }
        MeasurementFixture::TearDown();
        UninstallObjectTypeServices();
        FreeProgramConfig();
        qputenv("XDG_CONFIG_HOME", FOldXdg);
    }

    // Whether the suite answers the editor's questions and reads its notices through a recording
    // interaction.
    virtual bool RecordsInteraction() const { return false; }
    virtual void RegisterStartupSteps(TKStartupSteps& Steps) { RegisterMeasurementsEditorStartupSteps(Steps); }
    // After the start-up: the suite's own editor classes and state.
    virtual void EditorStarted() {}
    // After the editors are freed, before the start-up is stopped.
    virtual void EditorsClosed() {}

    TKolvexMethodHandler& Handler() { return FUi.Main()->MethodHandler(); }
    static QList<TMES_Editor*> Editors()
    {
        QList<TMES_Editor*> list;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* editor = qobject_cast<TMES_Editor*>(widget))
                list.append(editor);
        }
        return list;
    }
    // Starts the editor on the node as the object manager does.
    TMES_Editor* Start(TKOM_Elementar* node, TMethodIdent ident = CWT_MESEditor)
    {
        TKolvexMethodForm* form = FUi.Main()->ShowKolvexMethod(ident, -1, nullptr, {}, node, ewpt_Ignore, QPoint());
        TUiHarness::Process();
        return qobject_cast<TMES_Editor*>(form);
    }
    // A node of the kind below the database node of the test's database (made of the same class on
    // first use); the fixture owns both.
    template <class TNode>
    TNode* AddNodeOf(TKOMNodeKind Kind)
    {
        if (!DatabaseNode) {
            TKOwned<TNode> database = TK_Kolvex::CreateRoot<TNode>();
            database->Kind = komnk_Database;
            database->Database = &Db();
            DatabaseNode.reset(database.release());
        }
        TKOwned<TNode> node = TK_Kolvex::CreateChild<TNode>(DatabaseNode.get());
        node->Kind = Kind;
        return Keep(std::move(node));
    }
    // The node, owned by the fixture from now on.
    template <class TNode>
    TNode* Keep(TKOwned<TNode> Node)
    {
        Nodes.push_back(TKOwned<TKOM_Elementar>(Node.release()));
        return static_cast<TNode*>(Nodes.back().get());
    }
    // A data type of the list (named after its code) with one number field, PREFIXVAL1, in the
    // parameter group P01.
    static TKClass_MeasurementDataType* AddValueType(TKClass_MeasurementDataTypes& list, const QString& code,
                                                     const QString& prefix)
    {
        using namespace Qt::StringLiterals;
        TKClass_MeasurementDataType* type = list.AddDataType(code, code + u" name"_s, 0);
        TKClass_FieldDefs* defs =
            type->GetMeasurementParameterGroups()->AddGroup(u"P01"_s, u"Values"_s, 0)->GetParamDefs();
        defs->AddField(prefix + u"VAL1"_s, u"N"_s, 8, 2, 1, 0, prefix + u" value"_s)->SetField_Grp(u"P01"_s);
        return type;
    }
    // The data type of the system measurement description, added on first use.
    TKClass_MeasurementDataType* SystemType(const QString& code)
    {
        TKClass_MeasurementDataType* type = FSystem->GetDataTypes()->FindDataType(code);
        return type ? type : FSystem->GetDataTypes()->AddDataType(code, code, 0);
    }

    QTemporaryDir FRegistry;
    QByteArray FOldXdg;
    TUiHarness FUi;
    std::unique_ptr<TKStartupSteps> FSteps;
    TKOwned<TKClass_MeasurementDescription> FSystem;
    TKClass_MeasurementDescription* FPreviousSystem = nullptr;
    TKOwned<TKOM_Elementar> DatabaseNode;
    std::vector<TKOwned<TKOM_Elementar>> Nodes;
};

#define SQLITE_ONLY()                                                                                        \
    if (GetParam() != KDOTestBackend::SQLite)                                                                \
        GTEST_SKIP() << "the window's tests run on SQLite";

}   // namespace MesEditorTest
