#pragma once

#include "foundation/TK_Pendra_Analyse.h"

class TK_Kolvex;

// What the chosen analyses and their model norms ask of the object that holds them: a ground
// model (class id 804), a foundation action (810) or an analysis run (811). The owner class
// implements it beside TK_Kolvex; an owner that does not (yet) counts as no generator, rebuilds
// nothing and runs basic analyses.
class IPendraAnalysesOwner {
public:
    // The owner is an input object the user prepares, not a result of the analysis program.
    virtual bool IsGenerator() const = 0;
    // Rebuilds the owner's input values after its analyses or norms changed.
    virtual void PrepareProperties() = 0;
    // The process type of a run; basic for ground models and actions.
    virtual TPendraAnalysisProcessType AnalysisProcessType() const { return panltp_basic; }

protected:
    ~IPendraAnalysesOwner() = default;
};

// The nearest enclosing ground model, action and run of the object (the object itself not
// included); none when there is none.
TK_Kolvex* PendraEnclosingGroundMass(const TK_Kolvex& object);
TK_Kolvex* PendraEnclosingAction(const TK_Kolvex& object);
TK_Kolvex* PendraEnclosingRun(const TK_Kolvex& object);
// The owner's answers; none for none or an owner that does not implement them.
IPendraAnalysesOwner* PendraAnalysesOwner(TK_Kolvex* owner);
// The owner is a generator; false for none.
bool PendraOwnerIsGenerator(TK_Kolvex* owner);
