// STORED FORMAT: the warnings and log options of a regression. A change needs a round-trip test.
#include "graphics/charts/regression/TK_RegressionWarnings.h"

#include "config/TK_KolvexConfig.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/charts/GraphicsChartsClassIDs.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "tables/TK_Table.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

namespace TK_RegressionWarnings_impl {
namespace {

// Collects the warnings of a regression calculation and writes up to three text logs about it. The
// log options settle the folder and a common file stem in CheckGenerateLogFileName;
// InitNewCalulation of the warning list then derives the file names from that stem. After that,
// AddError, AddPreProcessMessage and LogInputValues write to their file if its name is set, so an
// empty name is the switch for "do not log". The stem has to be made before InitNewCalulation, or
// the calculation runs without logs. File errors in the text logs are raised as EKolvexError.
constexpr quint16 kMsgFolderMissing = 8212;
constexpr quint16 kMsgFileNotCreated = 1709;
constexpr quint16 kMsgProtocol = 6634;
constexpr quint16 kMsgLogFolderOutside = 11851;

bool folderExists(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

// The absolute path with "." and ".." resolved, and its links where it exists.
QString resolvedPath(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a path that does not exist, so a folder not made yet falls
    // back to the cleaned absolute path and can still be compared.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The stored folder resolved (a relative one inside the log folder); empty when it lies
// outside the program's log folder.
QString folderInsideLogFolder(const QString& folder)
{
    // Root and folder go through the same resolving, so that "." or ".." in either of them cannot
    // distort the comparison.
    const QString root = resolvedPath(KolvexUserLogFolder());
    const QString path = resolvedPath(QDir::isAbsolutePath(folder) ? folder : KolvexUserLogFolder() + folder);
    // The added slash makes the comparison end at a folder name: with the root "/logs", "/logs/a"
    // is inside and "/logs2" is not. The root itself counts as inside.
    if (path == root || path.startsWith(root + u'/'))
        return path;
    return {};
}

// The stems made in this run, so that two calculations in one second do not share files.
QSet<QString>& usedStems()
{
    // Lives until the program ends and is shared by all log options, so stems differ between
    // regressions too.
    static QSet<QString> stems;
    return stems;
}

// Creates the file empty (an existing file is emptied).
void createEmpty(const QString& fileName)
{
    // The file closes when this object goes out of scope; appendLine opens it anew for its text.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
}

// Appends the text and a line end in UTF-8, flushed at once.
void appendLine(const QString& fileName, const QString& text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
    // The file is not opened in text mode, so the line end is a single "\n" on every platform.
    const QByteArray bytes = text.toUtf8() + '\n';
    // QFile buffers its output, so a full disk may show only in the flush; a short write and a
    // failed flush are both reported.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {fileName});
}

} // namespace
} // namespace TK_RegressionWarnings_impl

void RegisterRegressionWarningClasses()
{
    static const struct {
        TK_KolvexClass Class;
        quint16 ID;
    } rows[] = {
        {ClassOf<TKClass_RegressionWarning>(), RegressionWarningClassID},
        {ClassOf<TKClass_RegressionWarningList>(), RegressionWarningListClassID},
        {ClassOf<TKClass_RegressionLogOptions>(), RegressionLogOptionsClassID},
    };
    for (const auto& row : rows)
        RegisterModelClass(row.Class, row.ID);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionWarning

void TKClass_RegressionWarning::InitProperties()
{
    TK_Kolvex::InitProperties();
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropErrorType))
        SetErrorType(ret_unknown);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescription);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionLogOptions

void TKClass_RegressionLogOptions::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLogFolder);
    // All four logs start switched on, yet a new object logs nothing: its folder is empty, and so
    // CanLog is false.
    for (const quint8 ident : {PropLogMissingInfluencingParam, PropLogMergedInfluencingParams, PropLogUsedInputValues,
                               PropLogWarnings}) {
        if (InitProperty(ClassOf<TK_PropertyByte>(), ident))
            SetPVBoolean(ident, true);
    }
}

void TKClass_RegressionLogOptions::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The stem belongs to a run and is not stored; it stays empty until CheckGenerateLogFileName
    // makes one.
    LogFileName.clear();
}

QString TKClass_RegressionLogOptions::UsedLogFolder() const
{
    const QString folder = LogFolder();
    // An empty folder means "no logging" and must stay empty here. Replacing it by the program's
    // folder, as is done below for an outside one, would switch the logs on.
    if (folder.isEmpty())
        return {};
    const QString inside = TK_RegressionWarnings_impl::folderInsideLogFolder(folder);
    return inside.isEmpty() ? KolvexUserLogFolder() : inside;
}

bool TKClass_RegressionLogOptions::LogFolderOutside() const
{
    const QString folder = LogFolder();
    return !folder.isEmpty() && TK_RegressionWarnings_impl::folderInsideLogFolder(folder).isEmpty();
}

bool TKClass_RegressionLogOptions::CanLog() const
{
    // Two conditions have to hold: the folder in use exists and at least one of the four switches
    // is on. The three narrower tests below follow the same pattern.
    return TK_RegressionWarnings_impl::folderExists(UsedLogFolder()) &&
           (LogMissingInfluencingParam() || LogMergedInfluencingParams() || LogUsedInputValues() || LogWarnings());
}

bool TKClass_RegressionLogOptions::CanLogWarnigns() const
{
    return TK_RegressionWarnings_impl::folderExists(UsedLogFolder()) && LogWarnings();
}

bool TKClass_RegressionLogOptions::CanLogParamEvents() const
{
    // Missing and merged parameters share one log file, so either switch is enough.
    return TK_RegressionWarnings_impl::folderExists(UsedLogFolder()) &&
           (LogMissingInfluencingParam() || LogMergedInfluencingParams());
}

bool TKClass_RegressionLogOptions::CanLogInputValues() const
{
    return TK_RegressionWarnings_impl::folderExists(UsedLogFolder()) && LogUsedInputValues();
}

void TKClass_RegressionLogOptions::CheckGenerateLogFileName(bool CheckNeeded)
{
    using namespace TK_RegressionWarnings_impl;
    // Only the substitute folder is created on demand. A stored folder inside the log folder is
    // not, and if it is missing the check below reports it.
    if (LogFolderOutside())
        QDir().mkpath(KolvexUserLogFolder());
    const QString folder = UsedLogFolder();
    // An empty folder fails this check as well. The message names the folder as stored, which is
    // the text the user can correct.
    if (CheckNeeded && !folderExists(folder))
        throw EKolvexError::CreateResFmt(kMsgFolderMissing, {LogFolder()});
    if (!CanLog())
        return;
    // The clock is read once for date and time, so a change of second or day between the two
    // formats cannot mix them.
    const double now = CurrentDateTimeValue();
    QString stem = folder;
    if (!stem.endsWith(u'/'))
        stem += u'/';
    // In this format "nn" stands for the minutes. 14:07:09 becomes "(14.07.09)", with dots because
    // Windows allows no colon in a file name.
    stem += QStringLiteral("LOG_") + FormatDateTimeText(QStringLiteral("dd.mm.yyyy"), now, FormatSettings()) +
            QStringLiteral(" (") + FormatDateTimeText(QStringLiteral("hh.nn.ss"), now, FormatSettings()) + u')';
    QString unique = stem;
    // The first stem of a second stays plain; the next ones get " 2", " 3" and so on.
    for (int number = 2; usedStems().contains(unique); ++number)
        unique = stem + u' ' + QString::number(number);
    usedStems().insert(unique);
    LogFileName = unique;
}

QString TKClass_RegressionLogOptions::UserClassName() const
{
    return MessageText(TK_RegressionWarnings_impl::kMsgProtocol);
}

// ---------------------------------------------------------------------------------------------
// TKClass_RegressionWarningList

void TKClass_RegressionWarningList::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_RegressionWarning>());
}

void TKClass_RegressionWarningList::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FWarningsLogName.clear();
    FMatchLogName.clear();
    FInputLogName.clear();
}

TKClass_RegressionWarning* TKClass_RegressionWarningList::Item(qsizetype index) const
{
    return ObjectAs<TKClass_RegressionWarning>(CollectionItemClass(index));
}

void TKClass_RegressionWarningList::InitNewCalulation(const TKClass_RegressionLogOptions* ALogOptions)
{
    using namespace TK_RegressionWarnings_impl;
    // Warnings and file names of the previous calculation go before any early return, so a
    // calculation without logs cannot append to the earlier files.
    FreeAll();
    FWarningsLogName.clear();
    FMatchLogName.clear();
    FInputLogName.clear();
    // Without a stem (no CheckGenerateLogFileName yet) nothing is written, not even into the
    // working folder.
    if (!ALogOptions || ALogOptions->LogFileName.isEmpty())
        return;
    const QString& stem = ALogOptions->LogFileName;
    // A stored folder that was not used is named in the logs, with the folder they went to.
    const QString outside = ALogOptions->LogFolderOutside()
                                ? GetResMessageFmt(kMsgLogFolderOutside,
                                                   {ALogOptions->LogFolder(), ALogOptions->UsedLogFolder()})
                                : QString();
    if (ALogOptions->CanLogWarnigns()) {
        // The file is created even if no warning follows, so an empty log shows that the
        // calculation ran without one. A folder that cannot be written to is also noticed here and
        // not at the first warning.
        FWarningsLogName = stem + QStringLiteral("_Warnings.txt");
        createEmpty(FWarningsLogName);
        if (!outside.isEmpty())
            appendLine(FWarningsLogName, outside);
    }
    if (ALogOptions->CanLogParamEvents()) {
        FMatchLogName = stem + QStringLiteral("_MergeResults.txt");
        createEmpty(FMatchLogName);
        if (!outside.isEmpty())
            appendLine(FMatchLogName, outside);
    }
    // Just the name is set; the file is written by LogInputValues. The note about the folder is
    // left out, since this file holds the table as CSV.
    if (ALogOptions->CanLogInputValues())
        FInputLogName = stem + QStringLiteral("_InputValues.txt");
}

void TKClass_RegressionWarningList::AddError(TRegressionWarningType AErrorType, const QString& ADescription)
{
    auto* warning = ObjectAs<TKClass_RegressionWarning>(AddClassToCollection(ClassOf<TKClass_RegressionWarning>()));
    if (warning) {
        warning->SetErrorType(AErrorType);
        warning->SetDescription(ADescription);
    }
    // The log line does not depend on the list entry. It holds the description alone, without the
    // warning type.
    if (!FWarningsLogName.isEmpty())
        TK_RegressionWarnings_impl::appendLine(FWarningsLogName, ADescription);
}

void TKClass_RegressionWarningList::AddPreProcessMessage(const QString& AMessage)
{
    // These messages go to the file only; they are not added to the list, so ErrorText does not
    // contain them.
    if (!FMatchLogName.isEmpty())
        TK_RegressionWarnings_impl::appendLine(FMatchLogName, AMessage);
}

void TKClass_RegressionWarningList::LogInputValues(const TKClass_Table& ATable) const
{
    // The name is empty until InitNewCalulation has found this log switched on, and the call then
    // does nothing.
    if (!FInputLogName.isEmpty())
        ATable.SaveToSimpleCSV(FInputLogName, true);
}

QString TKClass_RegressionWarningList::ErrorText() const
{
    QString text;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_RegressionWarning* warning = Item(i))
            text += warning->Description() + QStringLiteral("\r\n");
    }
    return text;
}

void TKClass_RegressionWarningList::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    // Sets the item class alone; the other options stay as the base class gives them.
    options.CollectionClass = ClassOf<TKClass_RegressionWarning>();
}
