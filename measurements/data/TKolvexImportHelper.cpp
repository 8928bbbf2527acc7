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

TKolvexImportHelperFactory& installedFactory()
{
    static TKolvexImportHelperFactory factory;
    return factory;
}

bool IsDelimitedTextFile(const QString& FileName)
{
    const QString suffix = QFileInfo(FileName).suffix().toLower();
    return suffix == u"csv"_s || suffix == u"txt"_s || suffix == u"tab"_s || suffix == u"asc"_s;
}

// The delimiter the line holds most often; semicolon before tab before comma on a tie, and a
// semicolon for a line without any (a single column).
QChar DelimiterOf(const QString& Line)
{
    QChar best = u';';
    qsizetype bestCount = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
        const qsizetype count = Line.count(candidate);
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

// Delimited text files through the table layer; every other source is refused.
class TDelimitedTextImportHelper final : public TKolvexImportHelper {
public:
    void SetSelectedFile(const QString& FileName) override
    {
        FFileName = FileName.trimmed();
        FRead = false;
    }
    void SetSelectedTable(const QString& TableName) override
    {
        // A delimited text file holds one table.
        Q_UNUSED(TableName);
    }
    void SetFirstLineHeader(bool Value) override
    {
        FFirstLineHeader = Value;
        FRead = false;
    }
    bool TransformDataSourceLDM(const IKMesImportDataSourceLDM& Options) override
    {
        TKClass_Table* source = TableData();
        TKOwned<TKClass_Table> transformed = TK_Kolvex::CreateRoot<TKClass_Table>();
        const bool done = transformed->TransformLDMTable(source, Options);
        FTable = std::move(transformed);
        return done;
    }
    bool GetHasImportData() override
    {
        const TKClass_Table* table = TableData();
        return table->GetRecordCount() > 0 && table->GetFieldDefs()->Count() > 0;
    }
    TKClass_Table* TableData() override
    {
        if (!FRead)
            Read();
        return FTable.get();
    }
    QStringList ProtocolLines() const override { return FProtocol; }

private:
    void Read()
    {
        FRead = true;
        FTable = TK_Kolvex::CreateRoot<TKClass_Table>();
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
        const QChar delimiter = lines.Count() > 0 ? DelimiterOf(lines.Strings(0)) : QChar(u';');
        FTable->ReadFromASCII(lines, delimiter, FFirstLineHeader);
    }

    QString FFileName;
    bool FFirstLineHeader = true;
    bool FRead = false;
    TKOwned<TKClass_Table> FTable;
    QStringList FProtocol;
};

} // namespace
} // namespace TKolvexImportHelper_impl

std::unique_ptr<TKolvexImportHelper> CreateKolvexImportHelper()
{
    using namespace TKolvexImportHelper_impl;
    if (const TKolvexImportHelperFactory& factory = installedFactory()) {
        if (std::unique_ptr<TKolvexImportHelper> helper = factory())
            return helper;
    }
    return std::make_unique<TDelimitedTextImportHelper>();
}

TKolvexImportHelperFactory InstallKolvexImportHelperFactory(TKolvexImportHelperFactory Factory)
{
    return std::exchange(TKolvexImportHelper_impl::installedFactory(), std::move(Factory));
}
