#pragma once

#include "tests/config/frames/ConfigFrames_fixture.h"
#include "tests/foundation/FoundationProject_fixture.h"
#include "core/util/KolvexInteraction.h"

#include <QtCore/QString>

#include <memory>
#include <optional>

class TKClass_PendraO_AnalyseExecute;

// The link's project (FoundationProjectTest) with the user-interface context and a frame
// handler that records the change codes, and helpers that plant stored analysis runs.
class FoundationFramesTest : public FoundationProjectTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A stored analysis run (K1GRANLY generator) of the project; its GUID.
    QString AddGenerator(int locID, const QString& name, const QString& prjID = QStringLiteral("PRJ001"));
    // A stored result run below the generator: its options row names the parent, the
    // analysis type and the result name. Returns its GUID.
    QString AddResult(int locID, const QString& generatorGUID, const QString& typeGUID, const QString& name,
                      const QString& prjID = QStringLiteral("PRJ001"));
    // A post-processing run (K1GRPANL) of the current project evaluating "Review" ({A-5}).
    TKClass_PendraO_AnalyseExecute* NewPostProcessingRun(int locID);

    std::optional<TUiContextScope> Ui;
    // The fixture's recording interaction again over the user interface's own.
    std::unique_ptr<TKInteractionGuard> RecordingGuard;
    std::unique_ptr<TRecordedFrameHandler> Handler;
    TKOwned<TKClass_KolvexObject> RunObject;
};
