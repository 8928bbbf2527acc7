/*
 * Reads object name and depth range out of file names with a regular expression given by the user.
 * ProcessExpression compiles the expression, looks up the three named groups once, and adds one
 * item for each file whose base name matches. The results are texts, not numbers; they can then be
 * filtered by object name or joined into a document name.
 */
#include "documents/TK_DocImportDepths.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"

// Must stand before the include: pcre2.h needs it to map the generic names to the 8-bit functions,
// which is why pattern and file names are passed as UTF-8.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace TK_DocImportDepths_impl {
namespace {

constexpr quint16 kMsgStopped = 17100;

struct TCodeFree {
    void operator()(pcre2_code* Code) const { pcre2_code_free(Code); }
};
struct TMatchDataFree {
    void operator()(pcre2_match_data* Data) const { pcre2_match_data_free(Data); }
};
struct TContextFree {
    void operator()(pcre2_match_context* Context) const { pcre2_match_context_free(Context); }
};

// The file name without folder ("\" or "/") and without the part after its last ".".
QString baseName(const QString& File)
{
    // Both separators count on every platform. Without one the index is -1 and mid(0) keeps the
    // whole text; "cores\B12_100_101.jpg" gives "B12_100_101".
    const qsizetype slash = std::max(File.lastIndexOf(u'\\'), File.lastIndexOf(u'/'));
    QString name = File.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

// The group numbers of the three names, found in the name table without regard to case; 0 for
// a name the expression lacks.
std::array<quint32, 3> groupNumbers(const pcre2_code* Code)
{
    static const std::array<QByteArray, 3> names{"OBJECTNAME", "DEPTHFROM", "DEPTHTO"};
    std::array<quint32, 3> numbers{0, 0, 0};
    quint32 count = 0;
    quint32 entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(Code, PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(Code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(Code, PCRE2_INFO_NAMETABLE, &table);
    for (quint32 i = 0; table && i < count; ++i) {
        PCRE2_SPTR entry = table + size_t(i) * entrySize;
        // A table entry starts with the group number in two bytes, high byte first, followed by
        // the zero-terminated name: bytes 0 and 2 mean group 2.
        const quint32 number = (quint32(entry[0]) << 8) | entry[1];
        const QByteArray name(reinterpret_cast<const char*>(entry + 2));
        // The test for 0 keeps the first entry found when several names differ only in case.
        for (size_t n = 0; n < names.size(); ++n)
            if (numbers[n] == 0 && name.compare(names[n], Qt::CaseInsensitive) == 0)
                numbers[n] = number;
    }
    return numbers;
}

QString groupText(pcre2_match_data* Data, quint32 Number)
{
    // Number 0 stands for a missing name here, but PCRE2 takes it as the whole match, so it must
    // not get through.
    if (Number == 0)
        return {};
    PCRE2_UCHAR* text = nullptr;
    PCRE2_SIZE length = 0;
    // Also fails for a group that took no part in the match; the text is then empty.
    if (pcre2_substring_get_bynumber(Data, Number, &text, &length) != 0)
        return {};
    const QString result = QString::fromUtf8(reinterpret_cast<const char*>(text), qsizetype(length));
    // PCRE2 allocated this copy, so it is freed here once the QString holds the text.
    pcre2_substring_free(text);
    return result;
}

} // namespace
} // namespace TK_DocImportDepths_impl

QString TKClass_DocImportDepth::GetDocumentName(const QString& ADocName) const
{
    // With an empty ADocName, object "B12" and depths "100" and "101" give "B12_100_101"; empty
    // depths still leave both underscores.
    return (ADocName.isEmpty() ? ObjectName : ADocName) + u'_' + DepthFrom + u'_' + DepthTo;
}

void TKClass_DocImportDepth::CopyMembers(const TKClass_DocImportDepth& Source)
{
    // GetCollectionByObjectName copies items through this method, so a field added to the class is
    // lost there unless it is added here.
    FileName = Source.FileName;
    ObjectName = Source.ObjectName;
    DepthFrom = Source.DepthFrom;
    DepthTo = Source.DepthTo;
}

void TKClass_DocImportDepths::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(TK_KolvexClass::Of<TKClass_DocImportDepth>());
}

TKClass_DocImportDepth* TKClass_DocImportDepths::AddItem()
{
    return ObjectAs<TKClass_DocImportDepth>(AddClassToCollection(TK_KolvexClass::Of<TKClass_DocImportDepth>()));
}

void TKClass_DocImportDepths::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_DocImportDepth>();
    options.MinItemCount = 0;
}

void TKClass_DocImportDepths::ProcessExpression(const QStringList& AFileList, const QString& ARegEx)
{
    using namespace TK_DocImportDepths_impl;
    // Never lower-cased: that would turn "\D", "\S" and "\W" into their opposites.
    const QByteArray pattern = ARegEx.trimmed().toUtf8();
    int error = 0;
    PCRE2_SIZE offset = 0;
    // PCRE2_CASELESS does what lower-casing would be wanted for, and leaves the escapes alone.
    std::unique_ptr<pcre2_code, TCodeFree> code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()),
                                                              PCRE2_SIZE(pattern.size()), PCRE2_CASELESS | PCRE2_UTF,
                                                              &error, &offset, nullptr));
    if (!code) {
        std::array<PCRE2_UCHAR, 256> message{};
        pcre2_get_error_message(error, message.data(), message.size());
        // Thrown before any item is added. The offset counts UTF-8 bytes of the trimmed pattern,
        // so it runs ahead of the character position after a non-ASCII character.
        throw EKolvexError::CreateStr(QString::fromUtf8(reinterpret_cast<const char*>(message.data())) + u" ("_s +
                                      QString::number(offset) + u')');
    }
    const std::array<quint32, 3> groups = groupNumbers(code.get());
    // Sized for the groups of this pattern and reused for each file, so the groups must be read
    // before the next match overwrites them.
    std::unique_ptr<pcre2_match_data, TMatchDataFree> data(pcre2_match_data_create_from_pattern(code.get(), nullptr));
    std::unique_ptr<pcre2_match_context, TContextFree> context(pcre2_match_context_create(nullptr));
    // The limits bound the backtracking, so that a costly expression ends with an error code
    // instead of holding up the loop.
    pcre2_set_match_limit(context.get(), kDocImportMatchLimit);
    pcre2_set_depth_limit(context.get(), kDocImportDepthLimit);
    QString stopped;
    for (const QString& file : AFileList) {
        const QByteArray subject = baseName(file).toUtf8();
        const int result = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(subject.constData()),
                                       PCRE2_SIZE(subject.size()), 0, 0, data.get(), context.get());
        if (result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT || result == PCRE2_ERROR_HEAPLIMIT) {
            // Only the first stopped file is remembered for the message; the remaining files are
            // still tried.
            if (stopped.isEmpty())
                stopped = file;
            continue;
        }
        // Negative covers no match as well as other errors; such a file gets no item.
        if (result < 0)
            continue;
        // Items are added to those already present; the collection is not emptied first.
        TKClass_DocImportDepth* item = AddItem();
        item->FileName = file;
        item->ObjectName = groupText(data.get(), groups[0]);
        item->DepthFrom = groupText(data.get(), groups[1]);
        item->DepthTo = groupText(data.get(), groups[2]);
    }
    // Sorted before the throw, so after a stopped match the caller still finds the items of the
    // other files, in order.
    SortUp(false);
    if (!stopped.isEmpty())
        throw EKolvexError::CreateResFmt(kMsgStopped, {ARegEx.trimmed(), stopped});
}

void TKClass_DocImportDepths::GetCollectionByObjectName(const QString& AObjectName,
                                                        TKClass_DocImportDepths& ADocImportDepths) const
{
    // The target must be a different collection, as this would otherwise free the items the loop
    // is about to read.
    ADocImportDepths.FreeAll();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_DocImportDepth* item = Item(i);
        if (item && item->ObjectName.compare(AObjectName, Qt::CaseInsensitive) == 0)
            ADocImportDepths.AddItem()->CopyMembers(*item);
    }
}
