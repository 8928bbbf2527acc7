#pragma once

// STORED FORMAT: the class data of the link's analysis objects. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

// One stored result run selected by a post-processing run (class id 1093).
class TKClass_PendraO_Analyse_ExeResult : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PendraO_Analyse_ExeResult, TK_Kolvex)
public:
    static constexpr quint8 PropResultAnalysisGUID = 1;
    static constexpr quint8 PropResultAnalysisTypeGUID = 2;
    static constexpr quint8 PropResultAnalysisName = 3;

    // The OBJECTGUID of the result run object, its configured analysis type and its name.
    QString ResultAnalysisGUID() const { return GetPVString(PropResultAnalysisGUID); }
    void SetResultAnalysisGUID(const QString& value) { SetPVString(PropResultAnalysisGUID, value); }
    QString ResultAnalysisTypeGUID() const { return GetPVString(PropResultAnalysisTypeGUID); }
    void SetResultAnalysisTypeGUID(const QString& value) { SetPVString(PropResultAnalysisTypeGUID, value); }
    QString ResultAnalysisName() const { return GetPVString(PropResultAnalysisName); }
    void SetResultAnalysisName(const QString& value) { SetPVString(PropResultAnalysisName, value); }

    // ResultAnalysisName.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_PendraO_Analyse_ExeResult() = default;
    void InitProperties() override;
};
