#pragma once

// STORED FORMAT: the warnings and log options of a regression. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Table;

enum TRegressionWarningType : quint8 { ret_unknown, ret_SourceSerie, ret_SourceData };

// One warning of a regression calculation (class id 1130).
class TKClass_RegressionWarning : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionWarning, TK_Kolvex)
public:
    static constexpr quint8 PropErrorType = 1;
    static constexpr quint8 PropDescription = 2;

    TRegressionWarningType ErrorType() const { return TRegressionWarningType(GetPVByte(PropErrorType)); }
    void SetErrorType(TRegressionWarningType value) { SetPVByte(PropErrorType, value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }

protected:
    TKClass_RegressionWarning() = default;
    void InitProperties() override;
};

// Folder and switches of the regression log files (class id 1211).
class TKClass_RegressionLogOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionLogOptions, TK_Kolvex)
public:
    static constexpr quint8 PropLogFolder = 1;
    static constexpr quint8 PropLogMissingInfluencingParam = 2;
    static constexpr quint8 PropLogMergedInfluencingParams = 3;
    static constexpr quint8 PropLogUsedInputValues = 4;
    static constexpr quint8 PropLogWarnings = 5;

    QString LogFolder() const { return GetPVString(PropLogFolder); }
    void SetLogFolder(const QString& value) { SetPVString(PropLogFolder, value); }
    bool LogMissingInfluencingParam() const { return GetPVBoolean(PropLogMissingInfluencingParam); }
    void SetLogMissingInfluencingParam(bool value) { SetPVBoolean(PropLogMissingInfluencingParam, value); }
    bool LogMergedInfluencingParams() const { return GetPVBoolean(PropLogMergedInfluencingParams); }
    void SetLogMergedInfluencingParams(bool value) { SetPVBoolean(PropLogMergedInfluencingParams, value); }
    bool LogUsedInputValues() const { return GetPVBoolean(PropLogUsedInputValues); }
    void SetLogUsedInputValues(bool value) { SetPVBoolean(PropLogUsedInputValues, value); }
    bool LogWarnings() const { return GetPVBoolean(PropLogWarnings); }
    void SetLogWarnings(bool value) { SetPVBoolean(PropLogWarnings, value); }

    // Run time: the common stem of the log files of the current calculation (folder included).
    QString LogFileName;

    // The folder the log files go to. Logs hold measured values and a stored document may come
    // from anyone, so LogFolder is used only when it lies inside the program's log folder
    // (KolvexUserLogFolder; a relative folder is taken inside it, links resolved); any other
    // folder gives the program's log folder. Empty without a LogFolder.
    QString UsedLogFolder() const;
    // LogFolder is set and lies outside the program's log folder.
    bool LogFolderOutside() const;

    // The folder (UsedLogFolder) exists and at least one switch is on.
    bool CanLog() const;
    bool CanLogWarnigns() const;
    bool CanLogParamEvents() const;
    bool CanLogInputValues() const;
    // With CheckNeeded a missing folder inside the program's log folder raises 8212; for a
    // folder outside it the program's log folder is created. When CanLog, LogFileName becomes
    // "<UsedLogFolder>/LOG_dd.mm.yyyy (hh.nn.ss)" from the clock; a stem already made in this run gets
    // " 2", " 3" ... appended so that a second calculation in the same second keeps the first
    // one's files. Otherwise LogFileName is left as it is.
    void CheckGenerateLogFileName(bool CheckNeeded);

    // Message 6634 "Protocol".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 203; }

protected:
    TKClass_RegressionLogOptions() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The warnings of the last calculation, which also writes the log files (class id 1131).
// The file names are runtime state; an empty name means that file is not written.
class TKClass_RegressionWarningList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_RegressionWarningList, TK_Kolvex)
public:
    TKClass_RegressionWarning* Item(qsizetype index) const;

    // Removes the warnings and sets the three file names from the options' stem; the warnings
    // and merge-results files are created empty, or with the line of message 11851 when the
    // options' folder lies outside the program's log folder. Without options or stem no file is
    // named.
    void InitNewCalulation(const TKClass_RegressionLogOptions* ALogOptions);
    // Appends a warning; with a warnings file also its description as one line.
    void AddError(TRegressionWarningType AErrorType, const QString& ADescription);
    // One line into the merge-results file, when it is written.
    void AddPreProcessMessage(const QString& AMessage);
    // The table as ";"-separated CSV with a header line into the input-values file, when it is
    // written.
    void LogInputValues(const TKClass_Table& ATable) const;
    // Every description followed by a carriage return and a line feed.
    QString ErrorText() const;

    QString WarningsLogName() const { return FWarningsLogName; }
    QString MatchLogName() const { return FMatchLogName; }
    QString InputLogName() const { return FInputLogName; }

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_RegressionWarningList() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;

private:
    QString FWarningsLogName;
    QString FMatchLogName;
    QString FInputLogName;
};

// Registers 1130, 1131 and 1211.
void RegisterRegressionWarningClasses();
