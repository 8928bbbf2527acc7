#pragma once

// STORED FORMAT: part of the link configuration file. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// A kind of stored result that a post-processing analysis consumes (class id 1091): the
// analysis whose results count and how many of them the user must pick.
class TKClass_Pendra_Analyse_ExeResultType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Pendra_Analyse_ExeResultType, TK_Kolvex)
public:
    static constexpr quint8 PropResultAnalysisTypeGUID = 1;
    static constexpr quint8 PropMinSelectedResults = 2;
    static constexpr quint8 PropMaxSelectedResults = 3;

    QString ResultAnalysisTypeGUID() const { return GetPVString(PropResultAnalysisTypeGUID); }
    void SetResultAnalysisTypeGUID(const QString& value) { SetPVString(PropResultAnalysisTypeGUID, value); }
    qint32 MinSelectedResults() const { return GetPVInt32(PropMinSelectedResults); }
    void SetMinSelectedResults(qint32 value) { SetPVInt32(PropMinSelectedResults, value); }
    qint32 MaxSelectedResults() const { return GetPVInt32(PropMaxSelectedResults); }
    void SetMaxSelectedResults(qint32 value) { SetPVInt32(PropMaxSelectedResults, value); }

    // The Name of that analysis in the global configuration, or message 3469 "not defined".
    QString UserClassName() const override;

protected:
    TKClass_Pendra_Analyse_ExeResultType() = default;
    void InitProperties() override;
};
