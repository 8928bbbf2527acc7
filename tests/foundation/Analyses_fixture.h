#pragma once

#include "foundation/PendraAnalysesOwner.h"
#include "foundation/TK_PendraO_Action.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "tests/foundation/Foundation_fixture.h"

class TKClass_PendraO_Analyses;
class TKClass_Pendra_Config;

// Owners of analysis lists for the tests: a ground model (found as one by its class id), an
// action and a run, each a generator or a result as set, counting their rebuilds.
class TTestGroundMass : public TKClass_PendraO_GroundMass {
    TK_DECLARE_CLASS(TTestGroundMass, TKClass_PendraO_GroundMass)
public:
    TKClass_PendraO_Analyses* Analyses() const { return PendraO_Analyses(); }
    bool IsGenerator() const override { return Generator; }
    void PrepareProperties() override { ++Prepared; }
    bool Generator = true;
    int Prepared = 0;

protected:
    TTestGroundMass() = default;
};

class TTestAction : public TKClass_PendraO_Action {
    TK_DECLARE_CLASS(TTestAction, TKClass_PendraO_Action)
public:
    bool IsGenerator() const override { return Generator; }
    void PrepareProperties() override { ++Prepared; }
    bool Generator = true;
    int Prepared = 0;

protected:
    TTestAction() = default;
};

class TTestRun : public TKClass_PendraO_AnalyseExecute {
    TK_DECLARE_CLASS(TTestRun, TKClass_PendraO_AnalyseExecute)
public:
    bool IsGenerator() const override { return Generator; }
    void PrepareProperties() override { ++Prepared; }
    TPendraAnalysisProcessType AnalysisProcessType() const override { return ProcessType; }
    bool Generator = true;
    int Prepared = 0;
    TPendraAnalysisProcessType ProcessType = panltp_basic;

protected:
    TTestRun() = default;
};

// The catalogue of AnalysesTest (below) built into the configuration.
void BuildAnalysesCatalogue(TKClass_Pendra_Config& config);

// The link's classes and the test ground model, and a global configuration:
//   foundation classes {C-1} with type {T-1} "Pad" and {C-2} with {T-2} "Pile";
//   "Base" {A-1}: model "Bearing capacity" {M-1} (tag "bc") with "EC7" {N-1} (default, for
//   {T-1}), "DIN" {N-2} (exclusive in every context), "Old" {N-3} (default, inactive), and
//   model "Settlement" {M-2} with "S1" {N-4} (default) and "S2" {N-5};
//   "Middle" {A-2} depending on "Base", model {M-3} with {N-6} (default, for {T-1});
//   "Top" {A-3} depending on "Middle", model {M-4} with {N-7} (default, for {T-1});
//   "Other" {A-4}, model {M-5} with {N-8} (default, for {T-2});
//   "Review" {A-5}, post-processing, consuming results of "Base" and "Other".
class AnalysesTest : public FoundationTest {
protected:
    void RegisterClasses() override;
    void SetUp() override;

    static TKClass_Pendra_Config& Config();
    // The test ground model is registered apart from the real one.
    static constexpr quint16 GroundMassClassID = 64804;
};
