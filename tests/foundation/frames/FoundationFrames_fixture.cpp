/*
 * Layers the user-interface context, the recording interaction and the recording frame handler
 * over the stored project, and releases them in reverse order. Stored runs are planted in two
 * stages: the GUID returned by AddGenerator is passed to AddResult, which writes it as the parent
 * into the result's options row. NewPostProcessingRun keeps its object in RunObject, so the
 * pointer it returns is valid only until the next call or TearDown.
 */
#include "tests/foundation/frames/FoundationFrames_fixture.h"

#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyses.h"

using namespace Qt::StringLiterals;

void FoundationFramesTest::SetUp()
{
    FoundationProjectTest::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be asked
    // for here before building on the project.
    if (IsSkipped() || HasFatalFailure())
        return;
    Ui.emplace();
    RecordingGuard = std::make_unique<TKInteractionGuard>(FInteraction);
    Handler = std::make_unique<TRecordedFrameHandler>();
}

void FoundationFramesTest::TearDown()
{
    RunObject.reset();
    Handler.reset();
    RecordingGuard.reset();
    Ui.reset();
    FoundationProjectTest::TearDown();
}

QString FoundationFramesTest::AddGenerator(int locID, const QString& name, const QString& prjID)
{
    const QString guid = AddStored(u"K1GRANLY"_s, locID, name, 1, {}, prjID);
    // The register names the object as the object editor's save does.
    Run(u"UPDATE %1 SET LONGNAME = '%2' WHERE LOCID = %3"_s.arg(T(u"LOC_LOCREG"_s), name, QString::number(locID)));
    return guid;
}

QString FoundationFramesTest::AddResult(int locID, const QString& generatorGUID, const QString& typeGUID,
                                        const QString& name, const QString& prjID)
{
    const QString guid = AddStored(u"K1GRANLY"_s, locID, name, 2, {}, prjID);
    Run(u"UPDATE %1 SET PARENTGUID = '%2', ANTYPEGUID = '%3', RESOBJNAME = '%4' WHERE LOCID = %5"_s.arg(
        T(u"LOC_K1GROOPT"_s), generatorGUID, typeGUID, name, QString::number(locID)));
    return guid;
}

TKClass_PendraO_AnalyseExecute* FoundationFramesTest::NewPostProcessingRun(int locID)
{
    RunObject = Create(u"K1GRPANL"_s, locID);
    auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*RunObject));
    if (!run)
        return nullptr;
    run->CurrentProject = &Project();
    run->PendraO_Analyses()->AddAnalyse(u"{A-5}"_s);
    return run;
}
