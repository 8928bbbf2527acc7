/*
 * Gives a measurement import its source as a table. CreateKolvexImportHelper asks the installed
 * factory first and falls back to a built-in helper for delimited text. That helper reads lazily:
 * its setters only record the choice and mark the table unread, and the first call that needs data
 * goes through TableData to Read. A transformation replaces the table read, while the field
 * definitions as read stay apart. Choose the file and the header option before transforming,
 * because a later change leads to a fresh read.
 */
#include "measurements/data/TKolvexImportHelper.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/TextFiles.h"
#include "tables/KolvexLDMImportOptions.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"

#include <QtCore/QFileInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace TKolvexImportHelper_impl {
namespace {

constexpr quint16 kMsgSourceNotReadable = 11819;   // "The import source '%s' cannot be read ..."
constexpr quint16 kMsgNoImportFile = 11820;        // "No import file is given."
constexpr quint16 kMsgTables = 1137;               // "Tables"

// A local static is built on the first call, so a factory can be installed during start-up
// whatever the initialization order of other files. The reference lets
// InstallKolvexImportHelperFactory exchange it in place.
TKolvexImportHelperFactory& installedFactory()
{
    static TKolvexImportHelperFactory factory;
    return factory;
}

bool IsDelimitedTextFile(const QString& FileName)
{
    // suffix() is the part after the last dot, so "Run.2.CSV" gives "csv" and counts as delimited
    // text.
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return suffix == u"csv"_s || suffix == u"txt"_s || suffix == u"tab"_s || suffix == u"asc"_s;
}

// Delimited text files through the table layer; every other source is refused.
class TDelimitedTextImportHelper final : public TKolvexImportHelper {
public:
    void SetSelectedFile(const QString& FileName) override
    {
        FFileName = FileName.trimmed();
        FRead = false;
    }
    QString SelectedFile() const override { return FFileName; }
    TKolvexImportFileType SelectedFileType() const override
    {
        return IsDelimitedTextFile(FFileName) ? kift_txt : KolvexImportFileTypeOf(FFileName);
    }
    QStringList TableNames() const override { return {}; }
    QString TableListLabel() const override { return GetResMessage(kMsgTables) + u':'; }
    void SetSelectedTable(const QString& TableName) override
    {
        // A delimited text file holds one table.
        FTableName = TableName;
    }
    QString SelectedTable() const override { return FTableName; }
    void SetFirstLineHeader(bool Value) override
    {
        FFirstLineHeader = Value;
        // The header option decides how the first line is taken, so the file must be read again.
        // That also drops a transformation made before.
        FRead = false;
    }
    bool FirstLineHeader() const override { return FFirstLineHeader; }
    QString FileFilter() const override { return u"*.csv;*.txt;*.tab;*.asc;|*.csv;*.txt;*.tab;*.asc;"_s; }
    bool TransformDataSourceLDM(const IKMesImportDataSourceLDM& Options) override
    {
        // TableData reads the file first if needed. The source stays in FTable until the
        // transformation has succeeded, so a refusal leaves it untouched.
        TKClass_Table* source = TableData();
        TKOwned<TKClass_Table> transformed = TK_Kolvex::CreateRoot<TKClass_Table>();
        if (!transformed->TransformLDMTable(source, Options))
            return false;
        // Replaces the source table, so pointers taken earlier from TableData or ImportData must
        // not be used afterwards. FRead stays true, and later calls therefore get the transformed
        // table.
        FTable = std::move(transformed);
        return true;
    }
    bool TransformDataSourceOctoware() override
    {
        // Makes sure the file was read and gave records. The transformation itself starts from the
        // file name, not from the table.
        if (!GetHasImportData())
            return false;
        TKOwned<TKClass_Table> transformed = TK_Kolvex::CreateRoot<TKClass_Table>();
        if (!transformed->TransformOctowareTable(FFileName))
            return false;
        FTable = std::move(transformed);
        return true;
    }
    bool GetHasImportData() override
    {
        // Needs no null check: Read creates FTable before anything in it can return early.
        const TKClass_Table* table = TableData();
        return table->GetRecordCount() > 0 && table->GetFieldDefs()->Count() > 0;
    }
    TKClass_Table* ImportData() override
    {
        TKClass_Table* table = TableData();
        // A table without fields counts as nothing read and gives null, where TableData still
        // hands out the empty table.
        return table->GetFieldDefs()->Count() > 0 ? table : nullptr;
    }
    TKClass_Table* TableData() override
    {
        if (!FRead)
            Read();
        return FTable.get();
    }
    TKClass_FieldDefs* OriginalStructure() override
    {
        // Called only for its effect: it reads the file if that is still due, which fills
        // FStructure.
        TableData();
        return FStructure.get();
    }
    void GetSourceFieldNames(TStringList& List) override
    {
        List.Clear();
        TKClass_Table* table = ImportData();
        if (!table)
            return;
        for (qint32 i = 0; i < qint32(table->GetFieldDefs()->Count()); ++i)
            List.Add(table->GetFieldDefs()->GetFieldName(i));
        // Without class data, or with class data of another type, the cast gives null and the list
        // ends with the table's own fields.
        if (const auto* remarks = dynamic_cast<const TKClass_FieldDefs*>(table->GetTableClassData())) {
            for (qint32 i = 0; i < qint32(remarks->Count()); ++i)
                List.Add(remarks->GetFieldName(i));
        }
    }
    QStringList ProtocolLines() const override { return FProtocol; }

private:
    void Read()
    {
        // Set before the work, so a refused or failed source is not tried again on each access.
        // The empty table stays until SetSelectedFile or SetFirstLineHeader asks for a new read.
        FRead = true;
        FTable = TK_Kolvex::CreateRoot<TKClass_Table>();
        FStructure.reset();
        FProtocol.clear();
        if (FFileName.isEmpty()) {
            FProtocol.append(GetResMessage(kMsgNoImportFile));
            return;
        }
        if (!IsDelimitedTextFile(FFileName)) {
            FProtocol.append(GetResMessageFmt(kMsgSourceNotReadable, {FFileName}));
            return;
        }
        // A file that cannot be read raises the program's error with its name.
        TStringList lines;
        lines.SetText(LoadTextFile(FFileName));
        // Only the first line decides: "a;b,c;d" has two semicolons and one comma, so the
        // semicolon splits every line. An empty file has no first line to count in.
        const QChar delimiter = lines.Count() > 0 ? KolvexImportDelimiterOf(lines.Strings(0)) : QChar(u';');
        FTable->ReadFromASCII(lines, delimiter, FFirstLineHeader);
        // An object of its own, so that a transformation replacing FTable does not replace the
        // structure as read.
        FStructure = TK_Kolvex::CreateRoot<TKClass_FieldDefs>();
        FStructure->AssignClass(FTable->GetFieldDefs());
    }

    QString FFileName;
    QString FTableName;
    bool FFirstLineHeader = true;
    bool FRead = false;
    TKOwned<TKClass_Table> FTable;
    TKOwned<TKClass_FieldDefs> FStructure;
    QStringList FProtocol;
};

} // namespace
} // namespace TKolvexImportHelper_impl

QChar KolvexImportDelimiterOf(const QString& Line)
{
    QChar best = u';';
    qsizetype bestCount = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
        const qsizetype count = Line.count(candidate);
        // Strictly greater, so the earlier candidate wins a tie: in a line with one tab and one
        // comma the tab is taken first and the comma's equal count does not displace it.
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

TKolvexImportFileType KolvexImportFileTypeOf(const QString& FileName)
{
    if (FileName.isEmpty())
        return kift_noselected;
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    if (suffix == u"xls"_s)
        return kift_xls;
    if (suffix == u"xlsx"_s)
        return kift_xls2007;
    if (suffix == u"mdb"_s || suffix == u"accdb"_s)
        return kift_mdb;
    if (suffix == u"dbf"_s)
        return kift_dbf;
    return kift_txt;
}

std::unique_ptr<TKolvexImportHelper> CreateKolvexImportHelper()
{
    using namespace TKolvexImportHelper_impl;
    // An empty std::function tests false. A factory that returns null also falls through to the
    // built-in helper, so the caller always gets an object.
    if (const TKolvexImportHelperFactory& factory = installedFactory()) {
        if (std::unique_ptr<TKolvexImportHelper> helper = factory())
            return helper;
    }
    return std::make_unique<TDelimitedTextImportHelper>();
}

TKolvexImportHelperFactory InstallKolvexImportHelperFactory(TKolvexImportHelperFactory Factory)
{
    // The caller can keep the returned factory and install it again later. Helpers already created
    // are not affected.
    return std::exchange(TKolvexImportHelper_impl::installedFactory(), std::move(Factory));
}
