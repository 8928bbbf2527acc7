/*
 * Runs a measurement import described by a parameter text, with no window. SetParams must hand
 * over the text before ExecuteModalOK, which does the whole run: it sets up the import, reads the
 * source through an import helper, builds and executes the import, and gathers messages in one
 * protocol. Program errors become protocol lines, and the protocol is saved last, if the
 * parameters name a file for it.
 */
#include "measurements/editor/Func_MesAutoImport.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "measurements/data/TKolvexImportHelper.h"
#include "measurements/data/TK_KMesImport.h"
#include "measurements/data/TK_KMesImportDataSource.h"
#include "measurements/data/TK_KMesImportMesPointLink.h"
#include "tables/TK_Table.h"
#include "ui/forms/KolvexProtokoll.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace Func_MesAutoImport_impl {
namespace {

constexpr quint16 kMsgStart = 2367;     // "Start"
constexpr quint16 kMsgEnd = 2941;       // "End"
constexpr quint16 kMsgNoImportData = 8931;    // "There are no data records that can be imported."
constexpr qsizetype kHeadLines = 2;     // the start line and its underline

// A line naming the moment, followed by its underline.
void AddStampLine(TPTO_Protokoll& Protocol, quint16 MessageId)
{
    Protocol.Add(MessageText(MessageId) + u": "_s + DateTimeToStrDMYHMS(CurrentDateTimeValue()));
    Protocol.AddUnderline(u'=');
}

void AddLines(TPTO_Protokoll& Protocol, const QStringList& Lines)
{
    for (const QString& line : Lines)
        Protocol.Add(line);
}

} // namespace
} // namespace Func_MesAutoImport_impl

TFunc_MesAutoImport::TFunc_MesAutoImport(QWidget* Owner)
    : TKolvexMethodForm(Owner)
{
    setObjectName(u"Func_MesAutoImport"_s);
}

TFunc_MesAutoImport::~TFunc_MesAutoImport()
{
    // Covers a text that was set but never run, or whose run ended in an error of another kind.
    // After a normal run Params is already empty.
    Params.fill(u' ');
}

void TFunc_MesAutoImport::ExecuteModalOK(bool& TreeFocus)
{
    using namespace Func_MesAutoImport_impl;
    Q_UNUSED(TreeFocus);
    // Progress and questions go nowhere: nobody is there to answer.
    TKRecordingInteraction silent;
    // Declared after the object it refers to, so it is destroyed first and never outlives it.
    TKInteractionGuard interaction(silent);

    // 1.
    TPTO_Protokoll protocol;
    AddStampLine(protocol, kMsgStart);
    // Created outside the try block because the name of the protocol file is read from it after
    // the catch.
    TKOwned<TKClass_KMesImport> import = TK_Kolvex::CreateRoot<TKClass_KMesImport>();
    try {
        // 2.
        TPJO_Database* database = nullptr;
        QStringList errors;
        import->InitializeFromParams(database, Params, errors);
        AddLines(protocol, errors);
        // Any error line from the set-up raises the count above the two head lines, so with one
        // error the count is 3 and the import is skipped.
        if (protocol.GetCount() <= kHeadLines && database) {
            // 3.
            TKClass_KMesImportDataSource* source = import->GetDataSource();
            std::unique_ptr<TKolvexImportHelper> helper = CreateKolvexImportHelper();
            // All three choices come before the first call that reads, since changing them later
            // could discard a table already read or transformed.
            helper->SetSelectedFile(import->FParamsImportFile);
            helper->SetSelectedTable(import->FParamsImportTable);
            helper->SetFirstLineHeader(import->FParamsFirstLineHeader);
            // A list layout whose fields the source lacks imports nothing.
            const bool transformed =
                source->GetImportFormat() != kmipfo_ldm || helper->TransformDataSourceLDM(*source->GetOptionsLDM());
            // Must come before ProtocolLines: without a list layout this is the first call that
            // makes the built-in helper read, and refusals are noted only while reading.
            const bool hasData = helper->GetHasImportData() && transformed;
            AddLines(protocol, helper->ProtocolLines());
            if (!hasData) {
                // 4.
                protocol.Add(MessageText(kMsgNoImportData));
            } else {
                // 5.
                if (import->BuildImportData(*database, helper->TableData()))
                    import->ExecuteImportData(helper->TableData());
                // Taken whether or not the build succeeded, so its messages reach the protocol
                // even when nothing was executed.
                AddLines(protocol, import->ImportProtocol());
                if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration())
                    registration->UnLoadDictionary(import->GetMesPointLink()->MesPointDictionary());
            }
        }
    } catch (const EKolvexError& e) {
        // 6. Errors of other kinds pass on.
        QStringList lines;
        GetErrorLinesReversed(e, lines);
        AddLines(protocol, lines);
    }
    // Placed after the catch and before the early returns, so the text is blanked after success,
    // after a program error and without a protocol file.
    Params.fill(u' ');
    Params.clear();

    // 7.
    const QString fileName = import->FParamsImpRepFile;
    if (fileName.isEmpty())
        return;
    protocol.AddEmptyLine();
    AddStampLine(protocol, kMsgEnd);
    // A relative name is resolved against the current directory. mkpath also creates missing
    // parent folders, and the second check ends the run quietly if that failed.
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    if (!QDir(folder).exists())
        return;
    protocol.SetSaveName(fileName);
    try {
        protocol.SaveToFile();
    } catch (const EKolvexError&) {
        // Nobody to tell: the earlier protocol stays as it was.
    }
}
