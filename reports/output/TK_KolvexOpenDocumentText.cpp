/*
 * Fills an OpenDocument template in memory and packs the result into a new file. OpenDocument
 * unpacks the archive, loads the two XML texts, keeps a copy of each for ResetDocument and
 * collects the input placeholders. The produce methods then search and rewrite FDocument and
 * FStyles, and the unpack folder stays untouched until SaveToFile writes both texts there and zips
 * it. Marked replacements refer to styles that PrepareDocument inserts, so it has to run before
 * saving if the marks are to show. CloseDocument clears all of this state and deletes the unpack
 * folder only if it was a temporary one.
 */
#include "reports/output/TK_KolvexOpenDocumentText.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputProperty.h"
#include "config/TK_InputPropertyNumeric.h"
#include "config/TK_InputPropertyString.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "projects/TK_KolvexObject.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexRegExUtils.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>

#include <optional>

using namespace Qt::StringLiterals;

// The style names appear three times: here, in the spans below and in the checks of
// PrepareDocument. They must stay equal, or the marks lose their look or the styles are inserted
// twice.
const QString TKCLASS_KolvexOpenDocumentText::ErrorStyle =
    u"<style:style style:name=\"KolvexErrorMessage\" style:family=\"text\"><style:text-properties "
    u"fo:color=\"#ff3333\" fo:font-weight=\"bold\" style:font-weight-asian=\"bold\" "
    u"style:font-weight-complex=\"bold\" /></style:style>"_s;
const QString TKCLASS_KolvexOpenDocumentText::SuccessStyle =
    u"<style:style style:name=\"KolvexReplaceSuccess\" style:family=\"text\"><style:text-properties "
    u"fo:color=\"#00ff00\" /></style:style>"_s;
const QString TKCLASS_KolvexOpenDocumentText::ErrorSpan = u"<text:span text:style-name=\"KolvexErrorMessage\">"_s;
const QString TKCLASS_KolvexOpenDocumentText::SuccessSpan =
    u"<text:span text:style-name=\"KolvexReplaceSuccess\">"_s;
const QString TKCLASS_KolvexOpenDocumentText::SpanEnd = u"</text:span>"_s;

namespace TK_KolvexOpenDocumentText_impl {
namespace {

// The lazy ".*?" ends a match at the first "|", so "NumParam?a| NumParam?b|" on one line gives two
// placeholders, not one.
const QString kNumParam = u"(?im)NumParam\\?.*?\\|"_s;
const QString kDateParam = u"(?im)DateParam\\?.*?\\|"_s;
const QString kTextParam = u"(?im)TextParam\\?.*?\\|"_s;
const QString kMakro = u"(?im)#Kolvex:getmakro.*?#"_s;
const QString kLayoutText = u"(?im)#Kolvex:gettext.*?#"_s;
// Runs on past the closing "#" to "xlink:type", so that the match also holds the xlink:href
// attribute from which BuildLayoutRequest takes the picture name.
const QString kLayoutImage = u"(?im)#Kolvex:getimage.*?xlink:type"_s;

constexpr quint16 kMsgLayoutOutside = 15200;
constexpr quint16 kMsgLayoutMissing = 15201;
constexpr quint16 kMsgNoPicture = 15202;
constexpr quint16 kMsgNoTarget = 15203;

// The unpacking caps of a template: its pictures may be large, its entries few.
const TKolvexUnzipLimits kTemplateLimits{4096, qint64(1024) * 1024 * 1024};

// Line breaks as CR LF; a byte-order mark dropped.
QString ReadText(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(1044, {FileName});
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // All breaks are first brought to a single LF and only then widened. Replacing LF directly
    // would turn an existing CR LF into CR CR LF.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_s, u"\r\n"_s);
    return text;
}

void WriteText(const QString& FileName, const QString& Text)
{
    // The file is replaced only by the commit, so a short write or a failed commit raises 1709 and
    // leaves the former file as it was.
    QSaveFile file(FileName);
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EKolvexError::CreateResFmt(1709, {FileName});
}

QString UnescapeXML(QString Text)
{
    Text.replace(u"&lt;"_s, u"<"_s);
    Text.replace(u"&gt;"_s, u">"_s);
    Text.replace(u"&quot;"_s, u"\""_s);
    Text.replace(u"&apos;"_s, u"'"_s);
    // The ampersand comes last: "&amp;lt;" must become "&lt;". Done first, it would produce a new
    // entity that the other steps decode once more to "<".
    Text.replace(u"&amp;"_s, u"&"_s);
    return Text;
}

// Every occurrence of the text, without case, replaced by what the function makes of it.
template <class F>
void ReplaceAllNoCase(QString& Target, const QString& Text, F Make)
{
    // An empty text is found at every position without moving the search on, so the loop below
    // would not end.
    if (Text.isEmpty())
        return;
    QString result;
    qsizetype from = 0;
    qsizetype at = Target.indexOf(Text, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    // The search goes on in the unchanged Target behind each occurrence, and the output grows
    // separately. Inserted text is therefore not searched again, which ReplaceMarked needs because
    // its replacement contains the placeholder itself. The function receives the occurrence as it
    // is spelled in the text.
    while (at >= 0) {
        result += QStringView(Target).mid(from, at - from);
        result += Make(Target.mid(at, Text.size()));
        from = at + Text.size();
        at = Target.indexOf(Text, from, Qt::CaseInsensitive);
    }
    result += QStringView(Target).mid(from);
    Target = std::move(result);
}

// The pairs of a layout placeholder: after the first "?" up to the next "#", split at "&".
QStringList LayoutPairs(const QString& Placeholder)
{
    const qsizetype question = Placeholder.indexOf(u'?');
    if (question < 0)
        return {};
    qsizetype end = Placeholder.indexOf(u'#', question + 1);
    if (end < 0)
        end = Placeholder.size();
    // Entities are decoded before the split, because the "&" between pairs is written as "&amp;"
    // in XML: "?LAYOUT=a&amp;ObjectID=5#" gives "LAYOUT=a" and "ObjectID=5".
    const QString params = UnescapeXML(Placeholder.mid(question + 1, end - question - 1));
    QStringList pairs;
    for (const QString& pair : params.split(u'&', Qt::SkipEmptyParts)) {
        const QString trimmed = pair.trimmed();
        if (!trimmed.isEmpty())
            pairs.append(trimmed);
    }
    return pairs;
}

QString PairName(const QString& Pair)
{
    return Pair.section(u'=', 0, 0).trimmed();
}

QString PairValue(const QString& Pair)
{
    // Only the first "=" separates, so "A=b=c" has the value "b=c". A pair without "=" has an
    // empty value, and PairName returns the whole pair.
    const qsizetype equals = Pair.indexOf(u'=');
    return equals < 0 ? QString() : Pair.mid(equals + 1).trimmed();
}

bool IsBelowFolder(const QString& Path, const QString& Folder)
{
    // The added "/" keeps a sibling with the same beginning out: "/data/rep2/x" is not below
    // "/data/rep". The comparison is purely textual, so the caller has to pass a cleaned path. The
    // folder itself does not count as below.
    const QString root = QDir::cleanPath(Folder) + u'/';
    return Path.startsWith(root) && Path.size() > root.size();
}

} // namespace
} // namespace TK_KolvexOpenDocumentText_impl

namespace odtimpl = TK_KolvexOpenDocumentText_impl;

void TKCLASS_KolvexOpenDocumentText::InitProperties()
{
    TK_Kolvex::InitProperties();
}

void TKCLASS_KolvexOpenDocumentText::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // Both objects live until FreeRuntimeFields. Apart from CloseDocument, the methods use them
    // without a null test.
    FInputPropertiesValues = TK_Kolvex::CreateRoot<TKClass_InputPropertiesValues>();
    FODTChangeProtocols = TK_Kolvex::CreateRoot<TKClass_ODTChangeProtocols>();
}

void TKCLASS_KolvexOpenDocumentText::FreeRuntimeFields()
{
    try {
        CloseDocument();
    } catch (...) {
        // A folder that cannot be removed stays behind; freeing goes on.
    }
    FInputPropertiesValues.reset();
    FODTChangeProtocols.reset();
    TK_Kolvex::FreeRuntimeFields();
}

QString TKCLASS_KolvexOpenDocumentText::EscapeXML(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    // Working character by character keeps the "&" of an entity just added from being escaped
    // again: "a<b & c" becomes "a&lt;b &amp; c". An apostrophe passes unchanged.
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case '&':
            result += u"&amp;"_s;
            break;
        case '<':
            result += u"&lt;"_s;
            break;
        case '>':
            result += u"&gt;"_s;
            break;
        case '"':
            result += u"&quot;"_s;
            break;
        default:
            result += c;
        }
    }
    return result;
}

qint32 TKCLASS_KolvexOpenDocumentText::ImageFormatNumber(const QString& Extension, bool* Known)
{
    QString ext = Extension.toUpper();
    if (!ext.startsWith(u'.'))
        ext.prepend(u'.');
    // 31 serves both WMF and unknown extensions, and only Known tells them apart: "png" gives 11
    // and true, "tif" gives 31 and false.
    qint32 number = 31;
    bool known = true;
    if (ext == u".JPG"_s)
        number = 1;
    else if (ext == u".PNG"_s)
        number = 11;
    else if (ext == u".EMF"_s)
        number = 21;
    else if (ext != u".WMF"_s)
        known = false;
    if (Known)
        *Known = known;
    return number;
}

void TKCLASS_KolvexOpenDocumentText::OpenDocument(const QString& AFileName, const QString& AExtractFolder)
{
    // The open document is closed before the new name is checked, so after a failed call no
    // document is open, not even the earlier one.
    if (IsOpen())
        CloseDocument();
    if (!QFileInfo(AFileName).isFile())
        throw EKolvexError::CreateResFmt(1044, {AFileName});
    QString folder = AExtractFolder;
    QString tempFile;
    const bool temporary = folder.isEmpty();
    if (temporary) {
        // The folder takes its name from the temporary file: "/tmp/ab12.tmp" leads to
        // "/tmp/ab12/". The file name is kept as well, because both have to be removed later.
        tempFile = EFO_GetTempFileName(u".tmp"_s);
        const QFileInfo info(tempFile);
        folder = info.absolutePath() + u'/' + info.completeBaseName();
    }
    folder = EFO_IncludeTrailingDelimiter(QDir::cleanPath(folder));
    // Noted before unpacking, so that a failure does not delete a folder that was already there.
    const bool existed = QFileInfo::exists(folder);
    try {
        UnzipFileToFolder(AFileName, folder, 0, odtimpl::kTemplateLimits);
        FDocument = odtimpl::ReadText(folder + u"content.xml"_s);
        FStyles = odtimpl::ReadText(folder + u"styles.xml"_s);
    } catch (...) {
        // content.xml may have been read before styles.xml failed, so both texts are emptied
        // before the error goes on to the caller.
        FDocument.clear();
        FStyles.clear();
        if (temporary) {
            if (!existed)
                EFO_DeleteFolder(folder);
            QFile::remove(tempFile);
        }
        throw;
    }
    // The fields that make the document count as open are set only after unpacking and reading
    // have succeeded. CollectInputProperties follows last because it searches the loaded texts.
    FDocumentSave = FDocument;
    FStylesSave = FStyles;
    FFileName = AFileName;
    FExtractFolder = folder;
    FIsTempFolder = temporary;
    FTempFile = tempFile;
    CollectInputProperties();
}

void TKCLASS_KolvexOpenDocumentText::CloseDocument()
{
    // The names are copied and the fields cleared before anything is deleted. If deleting the
    // folder throws, the object is already in its closed state and a second call does nothing more
    // on disk.
    const QString folder = FExtractFolder;
    const bool temporary = FIsTempFolder;
    const QString tempFile = FTempFile;
    FDocument.clear();
    FDocumentSave.clear();
    FStyles.clear();
    FStylesSave.clear();
    FFileName.clear();
    FExtractFolder.clear();
    FTempFile.clear();
    FIsTempFolder = false;
    FLayoutRequests.clear();
    // The null tests let this run even when the sub-objects do not exist, since FreeRuntimeFields
    // calls it as well.
    if (FODTChangeProtocols)
        FODTChangeProtocols->FreeAll();
    if (FInputPropertiesValues)
        FInputPropertiesValues->FreeAll();
    if (temporary) {
        if (!folder.isEmpty() && QFileInfo::exists(folder))
            EFO_DeleteFolder(folder);
        if (!tempFile.isEmpty())
            QFile::remove(tempFile);
    }
}

// Searches the current texts, not the saved ones, so the findings depend on the replacements made
// so far. Repeated placeholders are kept.
QStringList TKCLASS_KolvexOpenDocumentText::AllMatches(const QString& Pattern) const
{
    TStringList list;
    RegExAllMatches(FDocument, Pattern, list, true);
    RegExAllMatches(FStyles, Pattern, list, false);
    QStringList result;
    for (qsizetype i = 0; i < list.Count(); ++i)
        result.append(list[i]);
    return result;
}

QStringList TKCLASS_KolvexOpenDocumentText::DistinctMatches(const QString& Pattern) const
{
    QStringList result;
    QSet<QString> seen;
    for (const QString& match : AllMatches(Pattern)) {
        // The lower-case form serves only for comparison; the spelling found first is returned.
        // One entry is enough for all spellings because the replacements ignore case too:
        // "TextParam?Name|" also stands for "textparam?name|".
        const QString key = match.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result.append(match);
    }
    return result;
}

// Creates one input value for each distinct placeholder: numbers first, then dates, then texts.
// The macro name is the complete match, because ProducePropertiesValues later uses it as the text
// to search for.
void TKCLASS_KolvexOpenDocumentText::CollectInputProperties()
{
    const struct {
        const QString& Pattern;
        TInputPropertyType Type;
    } kinds[] = {
        {odtimpl::kNumParam, iptp_numeric},
        {odtimpl::kDateParam, iptp_date},
        {odtimpl::kTextParam, iptp_text},
    };
    for (const auto& kind : kinds) {
        for (const QString& match : DistinctMatches(kind.Pattern)) {
            TKOwned<TKClass_InputProperty> definition = TK_Kolvex::CreateRoot<TKClass_InputProperty>();
            definition->SetPropertyType(kind.Type);
            definition->SetMacroName(match);
            const qsizetype question = match.indexOf(u'?');
            // The description lies between "?" and the closing "|", and the 2 takes off both. For
            // "NumParam?Depth|" the "?" is at 8 and the size is 15, so 5 characters from position
            // 9 give "Depth".
            definition->SetDescription(odtimpl::UnescapeXML(match.mid(question + 1, match.size() - question - 2)));
            if (kind.Type == iptp_numeric) {
                if (TKClass_InputPropertyNumeric* numeric = definition->NumericDefinitions()) {
                    // To be entered: no default stands in for it.
                    numeric->SetWithoutDefaultValue(true);
                    numeric->SetDecimals(3);
                }
            } else if (kind.Type == iptp_text) {
                if (TKClass_InputPropertyString* text = definition->StringDefinitions())
                    text->SetPropertyType(tipt_Simple);
            }
            TKClass_InputPropertyValue* value = FInputPropertiesValues->AddProperty(definition.get(), QString(), false);
            value->SetVisible(true);
            value->ShowVariations = false;
            value->ShowUseInAnalysisName = false;
        }
    }
}

void TKCLASS_KolvexOpenDocumentText::PrepareDocument()
{
    const qsizetype at = FDocument.indexOf(u"<style:style style"_s);
    // Covers both a missing style element (-1) and one at the very start (0); the content then
    // stays without the mark styles.
    if (at <= 0)
        return;
    if (!FDocument.contains(u"style:name=\"KolvexErrorMessage\""_s))
        FDocument.insert(at, ErrorStyle);
    // Inserted at the same position as the style above, so it ends up in front of it when both
    // were missing. The checks by name make a repeated call harmless.
    if (!FDocument.contains(u"style:name=\"KolvexReplaceSuccess\""_s))
        FDocument.insert(at, SuccessStyle);
}

void TKCLASS_KolvexOpenDocumentText::ReplacePlain(const QString& Placeholder, const QString& Result)
{
    // Only the result is escaped. The placeholder is compared with the raw XML, so it must be
    // given as it stands there, entities included, which is how the match methods return it.
    const QString escaped = EscapeXML(Result);
    for (QString* text : {&FDocument, &FStyles})
        odtimpl::ReplaceAllNoCase(*text, Placeholder, [&escaped](const QString&) -> QString { return escaped; });
}

void TKCLASS_KolvexOpenDocumentText::ReplaceMarked(const QString& Placeholder, bool Error, const QString& Text,
                                                   const QString& Suffix)
{
    // The two positions are taken once from the placeholder and used for every occurrence, as an
    // occurrence differs from it at most in case. Whatever lies outside the outer "#" signs stays
    // outside the span.
    const qsizetype first = Placeholder.indexOf(u'#');
    const qsizetype last = Placeholder.lastIndexOf(u'#');
    if (first < 0 || last <= first)
        return;
    const QString open = Error ? ErrorSpan : SuccessSpan;
    const QString inside = EscapeXML(Text);
    const QString after = EscapeXML(Suffix);
    for (QString* text : {&FDocument, &FStyles}) {
        odtimpl::ReplaceAllNoCase(*text, Placeholder, [&](const QString& occurrence) -> QString {
            return occurrence.left(first) + open + occurrence.mid(first, last - first + 1) + inside + SpanEnd + after
                + occurrence.mid(last + 1);
        });
    }
}

void TKCLASS_KolvexOpenDocumentText::ProducePropertiesValues()
{
    // A value without a definition is passed over, since the text to search for comes from there.
    // Once replaced, a placeholder is gone from the texts, so changed input shows only after
    // ResetDocument and another run.
    for (TKClass_InputPropertyValue* value : FInputPropertiesValues->Values()) {
        const TKClass_InputProperty* definition = value->PropertyDefinitions();
        if (definition)
            ReplacePlain(definition->MacroName(), value->ResultValue());
    }
}

bool TKCLASS_KolvexOpenDocumentText::PropertiesValuesFilled() const
{
    // Looks at the raw input, whereas ProducePropertiesValues inserts the ResultValue.
    for (const TKClass_InputPropertyValue* value : FInputPropertiesValues->Values()) {
        if (value->InputValue().isEmpty())
            return false;
    }
    return true;
}

void TKCLASS_KolvexOpenDocumentText::ProduceMakros(bool AReplace)
{
    const QStringList placeholders = DistinctMatches(odtimpl::kMakro);
    if (placeholders.isEmpty())
        return;
    TKActionScope action(quint16(5935), qint32(placeholders.size()));
    for (const QString& placeholder : placeholders) {
        // The macro is the part between the first two "$": "#Kolvex:getmakro?$Date$#" gives
        // "$Date$". Without such a pair the inner part is empty and "$$" is evaluated.
        const qsizetype open = placeholder.indexOf(u'$');
        const qsizetype close = open < 0 ? -1 : placeholder.indexOf(u'$', open + 1);
        const QString inner = (open >= 0 && close > open) ? placeholder.mid(open + 1, close - open - 1) : QString();
        const QString macro = u'$' + inner + u'$';
        TKOwned<TKClass_KolvexObject> evaluator = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        const QString result = evaluator->RUNTIME_CalcSimpleMacros(macro);
        // Two outcomes count as failure: "%CERR" directly after the first character of the result,
        // or a macro that comes back unchanged. An empty result counts as resolved.
        const bool resolved = result.indexOf(u"%CERR"_s) != 1 && result != macro;
        if (resolved) {
            FODTChangeProtocols->AddEntry(placeholder, GetResMessage(1043), odtmt_ProduceMakro, odtmet_success);
            if (AReplace)
                ReplacePlain(placeholder, result);
            else
                ReplaceMarked(placeholder, false, QString(), result);
        } else {
            FODTChangeProtocols->AddEntry(placeholder, GetResMessageFmt(8601, {macro}), odtmt_ProduceMakro,
                                          odtmet_error);
            // A failed macro is marked whatever AReplace says, so that its placeholder stays
            // visible in the report.
            ReplaceMarked(placeholder, true, QString(), QString());
        }
    }
}

// Sorts the pairs into the sections of the request, checks the layout path and, for a picture, its
// name, and only then writes the text. Each failing check adds one line to Failure and leaves
// Request untouched. LayoutValue is set even on failure, once a layout was named, because
// ProduceLayouts shows it as progress.
bool TKCLASS_KolvexOpenDocumentText::BuildLayoutRequest(const QString& Placeholder, bool Image,
                                                        const QString& ADatabaseName,
                                                        const QString& ADataBaseUserName, QString& Request,
                                                        QString& LayoutValue, QStringList& Failure)
{
    const QString crlf = u"\r\n"_s;
    const QStringList pairs = odtimpl::LayoutPairs(Placeholder);
    QStringList objects, queries, configs, elements;
    LayoutValue.clear();
    for (const QString& pair : pairs) {
        const QString name = odtimpl::PairName(pair);
        // This name must match completely, and the last such pair wins. The tests below only look
        // for a part of the name and do not exclude each other, so one pair can land in several
        // sections.
        if (name.compare(u"LAYOUT"_s, Qt::CaseInsensitive) == 0)
            LayoutValue = odtimpl::PairValue(pair);
        const qsizetype object = pair.indexOf(u"ObjectID"_s, 0, Qt::CaseInsensitive);
        // Drops whatever precedes "ObjectID" in the name: "MyObjectID=5" is entered as
        // "ObjectID=5".
        if (name.contains(u"ObjectID"_s, Qt::CaseInsensitive))
            objects.append(pair.mid(object));
        if (name.contains(u"Query"_s, Qt::CaseInsensitive))
            queries.append(pair);
        if (name.contains(u"QLConfig"_s, Qt::CaseInsensitive))
            configs.append(pair);
        if (!Image && name.contains(u"ElementName"_s, Qt::CaseInsensitive))
            elements.append(pair);
    }
    if (LayoutValue.isEmpty()) {
        Failure.append(GetResMessage(odtimpl::kMsgLayoutMissing));
        return false;
    }
    // The layout lies below the template's folder; ".." or an absolute path lead elsewhere.
    const QString folder = QFileInfo(FFileName).absolutePath();
    // Backslashes become "/" first, so that cleanPath resolves a ".." written in either style
    // before the comparison: "sub\..\..\x" leads above the folder and is refused.
    const QString relative = QString(LayoutValue).replace(u'\\', u'/');
    const QString joined = QDir::cleanPath(QDir(folder).filePath(relative));
    bool below = !QDir::isAbsolutePath(relative) && odtimpl::IsBelowFolder(joined, folder);
    // An existing layout is compared a second time with links resolved, so a link inside the
    // folder that points elsewhere is refused too. The folder is resolved as well, as it may
    // itself be reached through a link. A missing file has no canonical path, hence the test for
    // existence.
    if (below && QFileInfo::exists(joined)) {
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        below = odtimpl::IsBelowFolder(QFileInfo(joined).canonicalFilePath(), canonicalFolder);
    }
    if (!below) {
        Failure.append(GetResMessageFmt(odtimpl::kMsgLayoutOutside, {LayoutValue}));
        return false;
    }
    QString picture;
    qint32 format = 0;
    if (Image) {
        static const QRegularExpression href(u"xlink:href=\"([^\"]*)\""_s, QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = href.match(Placeholder);
        picture = match.hasMatch() ? odtimpl::UnescapeXML(match.captured(1)) : QString();
        // A missing href attribute and an empty one end the same way, without a request.
        if (picture.isEmpty()) {
            Failure.append(GetResMessage(odtimpl::kMsgNoPicture));
            return false;
        }
        const QString extension = u'.' + QFileInfo(picture).suffix();
        bool known = true;
        format = ImageFormatNumber(extension, &known);
        // An unknown extension is only a warning: the request is still built, with format 31. A
        // picture name without a suffix gives "." and ends up here as well.
        if (!known)
            FODTChangeProtocols->AddEntry(picture, GetResMessageFmt(8391, {extension}), odtmt_ImageFormat,
                                          odtmet_warning);
    }
    Request.clear();
    // The login stays out of the request: it is never carried out, and a password is not
    // passed around in a text.
    Request += u"[Database]"_s + crlf + u"Name="_s + ADatabaseName + crlf + u"Username="_s + ADataBaseUserName + crlf
        + crlf;
    // An empty list writes nothing at all, not even its heading.
    const auto section = [&](const char* Name, const QStringList& Lines) {
        if (Lines.isEmpty())
            return;
        Request += u'[' + QLatin1StringView(Name) + u']' + crlf;
        for (const QString& line : Lines)
            Request += line + crlf;
        Request += crlf;
    };
    section("Objects", objects);
    section("QueryParams", queries);
    section("QLConfigs", configs);
    Request += u"[Params]"_s + crlf + u"EXECUTE=ProducePortalImage"_s + crlf + u"LAYOUT="_s
        + EFO_IncludeTrailingDelimiter(folder) + LayoutValue + crlf;
    // These lines have no heading of their own and belong to [Params], so they must follow it
    // directly. For a picture the list is empty.
    for (const QString& line : elements)
        Request += line + crlf;
    if (Image)
        Request += u"[Image]"_s + crlf + u"ImageType="_s + QString::number(format) + crlf + u"Compression=70"_s + crlf;
    return true;
}

void TKCLASS_KolvexOpenDocumentText::ProduceLayouts(const QString& ADatabaseName, const QString& ADataBaseUserName,
                                                    const QString& ADataBasePassword, bool AReplace)
{
    Q_UNUSED(ADataBasePassword);
    Q_UNUSED(AReplace);
    // The list describes only the latest run, so requests from an earlier one are dropped even if
    // no placeholder is found now.
    FLayoutRequests.clear();
    for (const bool image : {true, false}) {
        const QStringList placeholders =
            image ? AllMatches(odtimpl::kLayoutImage) : DistinctMatches(odtimpl::kLayoutText);
        if (placeholders.isEmpty())
            continue;
        TKActionScope action(quint16(2697), qint32(placeholders.size()), kdaOpt_AllowCancel);
        TKBusyCursorScope busy;
        for (const QString& placeholder : placeholders) {
            QString request, layout;
            QStringList failure;
            const bool built =
                BuildLayoutRequest(placeholder, image, ADatabaseName, ADataBaseUserName, request, layout, failure);
            KolvexInteraction().SetActionTxtInc(layout);
            if (built) {
                FLayoutRequests.append(request);
                continue;
            }
            const QString text = failure.join(u"\r\n"_s);
            FODTChangeProtocols->AddEntry(placeholder, text, image ? odtmt_ProduceImage : odtmt_ProduceText,
                                          odtmet_error);
            // A picture placeholder runs across attributes of an XML element, where an inserted
            // span would break the markup. Its failure therefore appears only in the protocol.
            if (!image)
                ReplaceMarked(placeholder, true, text, QString());
            if (KolvexInteraction().ActionCancelled())
                break;
        }
    }
}

void TKCLASS_KolvexOpenDocumentText::SaveToFile(const QString& AFileName)
{
    if (AFileName.trimmed().isEmpty())
        throw EKolvexError::CreateRes(odtimpl::kMsgNoTarget);
    const QFileInfo target(AFileName);
    const QFileInfo source(FFileName);
    // Canonical paths also recognise the template under another spelling or through a link. They
    // are empty for a missing file, so both files must exist before the comparison means anything.
    if (source.exists() && target.exists() && target.canonicalFilePath() == source.canonicalFilePath())
        throw EKolvexError::CreateRes(odtimpl::kMsgNoTarget);
    // Needs an open document, because FExtractFolder is empty otherwise and both names would be
    // relative. The texts in memory stay as they are, so the report can be saved again under
    // another name.
    odtimpl::WriteText(FExtractFolder + u"content.xml"_s, FDocument);
    odtimpl::WriteText(FExtractFolder + u"styles.xml"_s, FStyles);
    ZipOneFolder(FExtractFolder, FExtractFolder, AFileName, kzf_OpenDocument);
}

void TKCLASS_KolvexOpenDocumentText::ResetDocument()
{
    // The placeholders are back, so the produce methods can run again with the input values, which
    // are kept. Styles added by PrepareDocument are gone with the old text and have to be inserted
    // anew. The files in the unpack folder change only with the next SaveToFile.
    FDocument = FDocumentSave;
    FStyles = FStylesSave;
    FODTChangeProtocols->FreeAll();
    FLayoutRequests.clear();
}
