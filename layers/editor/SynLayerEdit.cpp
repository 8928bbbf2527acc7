/*
 * Edits and checks layer descriptions as plain text: each line is one layer, "/" separates its
 * fields, and with components a line starting with ">" is a sub layer of the main line above it.
 * SetActSV loads the text and the two table structures from the object, and GetActSV writes the
 * text back. Typing writes back through AdHocChange and then refreshes the graphic, while FLoading
 * mutes those reactions during changes made by the program. The check is a free function without
 * any widget; it stops at the first error, and the editor turns that result into a selection and a
 * message. Colouring is done lazily, just before a line is painted.
 */
#include "layers/editor/SynLayerEdit.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/FormatSettingsChange.h"
#include "core/util/KolvexColor.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "graphics/primitives/TK_Font.h"
#include "layers/editor/DLG_BaseEdit_Sep3Kolvex.h"
#include "layers/editor/Kl_GraphicBox.h"
#include "layers/editor/LayerTextDisplay.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <algorithm>
#include <vector>
#include <QtCore/QVarLengthArray>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

// ---- Dictionary check through the registration ----

bool TKolvexLayerTextDictionaryCheck::DictionaryExists(const QString& descriptor)
{
    // Without a registration no dictionary exists, so the full check reports 1861 for each filled
    // field after the first that names one.
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    return registration && registration->GetDictionaryByDescriptor(descriptor);
}

bool TKolvexLayerTextDictionaryCheck::IsSEP3Dictionary(const QString& descriptor)
{
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    return registration && registration->IsSEP3Dictionary(descriptor);
}

bool TKolvexLayerTextDictionaryCheck::CheckLong(const QString& descriptor, const QString& text, bool longEdit,
                                               TTK_ValidInfo& info)
{
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    const auto* dictionary =
        registration ? dynamic_cast<TKClass_Dictionary*>(registration->GetDictionaryByDescriptor(descriptor)) : nullptr;
    // A descriptor that finds nothing, or something other than a TKClass_Dictionary, lets the text
    // pass. The full check asks DictionaryExists first and reports a missing dictionary there, so
    // this branch adds no second error.
    if (!dictionary)
        return true;
    return dictionary->SYNTAX_CheckLong(text, longEdit, info);
}

bool TKolvexLayerTextDictionaryCheck::ValidateMulti(const QString& text, TTK_ValidInfo& info)
{
    // Checks against the TVQC_Multi dictionary, whatever dictionary the field itself names.
    // Without a registration the text passes.
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    return !registration || registration->ValidateDictionary(TVQC_Multi, text, info);
}

// ---- The full check ----

namespace SynLayerEdit_impl {
namespace {

// An error length that stands for "up to the end of the line". HasSyntaxMsg compares with the same
// number, 2048, so both places must change together.
constexpr qint32 ToLineEnd = 2048;

// Right blanks removed (the platform's TrimRight: characters up to the blank).
QString trimRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.left(end);
}

// Same blank rule as trimRight, without a copy. The view points into the caller's string, which
// must outlive it.
QStringView trimRightView(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.left(end);
}

QString trimmed(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).unicode() <= u' ')
        ++start;
    return trimRight(text.mid(start));
}

// Cuts blanks at both ends without a copy. A text of blanks gives an empty view, because the
// second loop stops at start.
QStringView trimmedView_(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start).unicode() <= u' ')
        ++start;
    while (end > start && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(start, end - start);
}

// Counts with the same blank rule as the trimming functions, so column plus count is exactly where
// the trimmed text starts.
int leadingBlanks(QStringView text)
{
    int count = 0;
    while (count < text.size() && text.at(count).unicode() <= u' ')
        ++count;
    return count;
}

// The ">" marks a sub layer only when the object has components; otherwise such a line is read as
// a main layer.
bool isSubLine(const QString& line, bool hasComponents)
{
    return hasComponents && trimmed(line).startsWith(u'>');
}

// Digits with at most one "." (or ","), at most 15 digits in all: the value is the digits as an
// integer divided by a power of ten, both exact, so the one division rounds as the full parser
// does. False for any other form.
bool readPlainDecimal(QStringView text, double& value)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Example: "-12,50" gives mantissa 1250 with fraction 2, so 1250 / 100 = 12.5 and the sign
    // makes it -12.5.
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.front() == u'-';
    if (negative || (!text.isEmpty() && text.front() == u'+'))
        ++i;
    qint64 mantissa = 0;
    int digits = 0;
    int fraction = -1;   // digits after the separator, -1 before it
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            // Up to 15 digits fit exactly into a double. A longer number goes to the full parser
            // in readNumber.
            if (++digits > 15)
                return false;
            mantissa = mantissa * 10 + (c - u'0');
            if (fraction >= 0)
                ++fraction;
        } else if ((c == u'.' || c == u',') && fraction < 0 && digits > 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    // An empty text, a lone sign or a form such as "5." is not decided here; returning false hands
    // it to the full parser.
    if (digits == 0 || fraction == 0)
        return false;
    const double magnitude = double(mantissa) / powers[fraction < 0 ? 0 : fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

// A depth with "," or "." as decimal separator.
bool readNumber(QStringView text, double& value)
{
    if (readPlainDecimal(text, value))
        return true;
    bool ok = false;
    if (text.contains(u',')) {
        QString copy = text.toString();
        copy.replace(u',', u'.');
        value = copy.toDouble(&ok);
    } else {
        value = text.toDouble(&ok);
    }
    return ok;
}

// What the check reads of one field, taken once per check.
struct TCheckField {
    QString LongName;
    QString Dictionary;
    qint32 MaxLength = 0;
    TVAL_InpFldType Kind = TV_NoDict;
    // True for field type N. Such a field has the program's decimal separator turned into "."
    // before it is read or handed to a dictionary.
    bool Numeric = false;
    // Marks the field named SART, which may not be left empty; other fields after the first may.
    bool Sart = false;
    bool DictionaryExists = false;
    bool Sep3 = false;
};

// Collects the field data before the line loop, so that dictionaries are looked up once per field
// and not once per line. The index in the list is the index of the "/" part. A null structure
// gives an empty list.
std::vector<TCheckField> checkFields(const TKClass_TableStructure* structure, ILayerTextDictionaryCheck& dictionaries)
{
    std::vector<TCheckField> fields;
    const TKClass_FieldDefs* defs = structure ? structure->FieldDefs() : nullptr;
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        const TKClass_FieldDef* def = defs->GetFieldDef(i);
        TCheckField field;
        field.LongName = def->Field_Long();
        field.Dictionary = def->Field_Dic();
        field.MaxLength = def->Field_Len();
        field.Kind = def->DictionaryInputType();
        field.Numeric = def->Field_TypeC() == u'N';
        field.Sart = def->Field_Name().compare(u"SART", Qt::CaseInsensitive) == 0;
        if (!field.Dictionary.isEmpty()) {
            field.DictionaryExists = dictionaries.DictionaryExists(field.Dictionary);
            // Asked only for a dictionary that exists, so Sep3 implies DictionaryExists.
            field.Sep3 = field.DictionaryExists && dictionaries.IsSEP3Dictionary(field.Dictionary);
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

} // namespace
} // namespace SynLayerEdit_impl

// Checks line by line and field by field and returns at the first error, with its line, column,
// length and field name. ErrorNumber 0 means the text is valid. Columns count in the line as
// typed, including leading blanks and the ">", so that the editor can select the place directly.
TLayerTextCheckResult LayerTextFullCheck(const QStringList& Lines, const TKClass_TableStructure& MainTabDef,
                                         const TKClass_TableStructure* SubTabDef, bool HasComponents,
                                         const TKClass_TableStructure* LayerStructure,
                                         ILayerTextDictionaryCheck& Dictionaries, QChar DecimalSeparator)
{
    using namespace SynLayerEdit_impl;
    TLayerTextCheckResult result;
    // 1.
    qsizetype last = Lines.size() - 1;
    // Finds the last line with content; blank lines after it are not checked. With components a
    // lone ">" counts as blank too: "5/S", ">", "" leaves only the first line to check.
    while (last >= 0) {
        const QString line = trimmed(Lines.at(last));
        const QString content = isSubLine(line, HasComponents) ? trimmed(line.mid(1)) : line;
        if (!content.isEmpty())
            break;
        --last;
    }
    // A text without any content is valid.
    if (last < 0)
        return result;

    const TKClass_TableDescription* description = MainTabDef.Description();
    const bool negativeAllowed = description && description->IsNegAllowed();
    const bool nullBased = description && description->IsNullBased();
    // Field 0 of a line is the depth-to field of the layer table, so part f belongs to table field
    // depthTo + f: with depthTo 3, part 2 is field 5. A value of -1 means there is no such
    // mapping.
    const qint32 depthTo = LayerStructure ? LayerStructure->GetDepthToFldNr() : -1;
    const std::vector<TCheckField> mainFields = checkFields(&MainTabDef, Dictionaries);
    const std::vector<TCheckField> subFields = checkFields(SubTabDef, Dictionaries);
    QVarLengthArray<qsizetype, 32> separators;
    // One buffer per field index, sized for the longer of the two structures because main and sub
    // lines share them.
    std::vector<QString> fieldTexts(std::max(mainFields.size(), subFields.size()));
    // Depth range of the latest main layer. It is carried from line to line: the next main depth
    // must lie below mainBase, and sub layers must lie within mainTop to mainBase.
    bool haveMainDepth = false;
    double mainTop = 0;
    double mainBase = 0;

    // A reference into the result, so whatever a dictionary writes about its error reaches the
    // caller without copying.
    TTK_ValidInfo& info = result.ValidInfo;
    // Adds offset to ErrorStart, so ErrorStart must be relative to that offset when this is
    // called: 0 for the check's own errors, a position within the field for a dictionary's. A
    // negative length keeps the length the dictionary has set.
    auto fail = [&](qint32 number, qsizetype line, qint32 offset, qint32 length) {
        info.IsValid = false;
        info.ErrorNumber = number;
        info.ErrorStart += offset;
        if (length >= 0)
            info.ErrorLength = length;
        result.ErrorNumber = number;
        result.Line = qint32(line);
        result.Column = info.ErrorStart;
        result.Length = info.ErrorLength;
    };

    // 2.
    for (qsizetype l = 0; l <= last; ++l) {
        // Cleared per line, so the errors found before the field loop start from a clean
        // ErrorStart.
        info.Clear();
        qint32 offset = 0;
        const QStringView line = trimRightView(Lines.at(l));
        const bool sub = HasComponents && trimmedView_(line).startsWith(u'>');
        QStringView text = line;
        if (sub) {
            // A sub layer needs a main layer above it, so the first line cannot be one.
            if (l == 0) {
                fail(4132, l, 0, ToLineEnd);
                break;
            }
            // Keeps the column of the text after the ">": for "  >1/S" the ">" is at 2, so the
            // fields start at column 3.
            offset = qint32(line.indexOf(u'>')) + 1;
            text = line.mid(offset);
        }
        // Trailing blank lines were cut above, so a blank line here stands between or before
        // layers and is an error.
        if (trimmedView_(text).isEmpty()) {
            fail(1858, l, offset, ToLineEnd);
            break;
        }
        // Without a sub structure, sub lines are checked against the main fields.
        const std::vector<TCheckField>& fields = sub && SubTabDef ? subFields : mainFields;
        const qsizetype fieldCount = qsizetype(fields.size());
        // The "/" positions, one scan; more than the structure has fields minus one fail.
        separators.clear();
        // Stops at fieldCount hits, enough to prove there are too many: three fields allow two
        // "/", so a third one fails and the rest need not be found. A structure without fields
        // fails on any line.
        for (qsizetype at = text.indexOf(u'/'); at >= 0 && separators.size() < fieldCount;
             at = text.indexOf(u'/', at + 1))
            separators.append(at);
        if (separators.size() > fieldCount - 1) {
            info.ErrorStart = 0;
            fail(1864, l, 0, qint32(line.size()));
            break;
        }
        // The end of the text acts as a closing separator, so part f always lies between
        // separators f - 1 and f. "5/S/x" gives 1, 3, 5, and part 1 is the one character from 2 to
        // 3.
        separators.append(text.size());
        bool failed = false;
        // Runs over all fields of the structure, not just the typed parts, so that a required
        // field beyond the last "/" is noticed as well.
        for (qsizetype f = 0; f < fieldCount && !failed; ++f) {
            const TCheckField& field = fields[size_t(f)];
            // The part of the field; empty beyond the last one.
            QStringView raw;
            if (f < separators.size()) {
                const qsizetype partStart = f == 0 ? 0 : separators.at(f - 1) + 1;
                raw = text.mid(partStart, separators.at(f) - partStart);
            }
            info.MaxFieldLen = field.MaxLength;
            const QStringView part = trimmedView_(raw);
            // A numeric field reads the program's decimal separator as ".".
            QString replaced;
            // Views either part or the local string replaced; both live until the end of this pass
            // of the loop.
            QStringView numberText = part;
            if (f == 0 && field.Numeric && DecimalSeparator != u'.' && part.contains(DecimalSeparator)) {
                replaced = part.toString();
                replaced.replace(DecimalSeparator, u'.');
                numberText = replaced;
            }
            qint32 error = 0;
            qint32 length = -1;
            // The order of the cases matters: filled fields after the first go to their
            // dictionary, a filled first field is a depth (range for sub, single value for main),
            // and what remains are empty fields.
            if (!part.isEmpty() && f > 0) {
                if (!field.Dictionary.isEmpty()) {
                    // The field's buffer of the previous line is reused when nobody kept it.
                    QString& value = fieldTexts[size_t(f)];
                    if (value.isDetached() && !value.isNull()) {
                        value.resize(part.size());
                        std::copy(part.begin(), part.end(), value.data());
                    } else {
                        value = part.toString();
                    }
                    if (field.Numeric && DecimalSeparator != u'.')
                        value.replace(DecimalSeparator, u'.');
                    const qint32 layerField = depthTo >= 0 ? depthTo + qint32(f) : -1;
                    info.FieldDictionary = field.Dictionary;
                    // Both settings come from the layer table's own field, not from the text
                    // structure; without a mapped field they fall back to false and 2.
                    info.LayerSEPCombat = LayerStructure && layerField >= 0 && LayerStructure->IsSEPCombat(layerField);
                    info.LayerSepDefWB = LayerStructure && layerField >= 0 ? LayerStructure->GetSEPDefWB(layerField) : 2;
                    if (!field.DictionaryExists) {
                        error = 1861;
                        length = qint32(value.size());
                    } else {
                        // Field 0 of a main line is checked before its other fields, so the range
                        // is already that of the current layer. After depths 3 and 5 it is 3 to 5.
                        // Sub lines hand over the range of their main layer.
                        if (field.Sep3) {
                            info.LayerTop = mainTop;
                            info.LayerBottom = mainBase;
                            info.LayerSubLayer = sub;
                        }
                        // NoEditC, NoEditK and EditK fields are checked as long text by their own
                        // dictionary, with editing allowed for EditK alone. Other kinds go to the
                        // multi dictionary.
                        const TVAL_InpFldType kind = field.Kind;
                        const bool valid = (kind == TVKK_NoEditC || kind == TVKK_NoEditK || kind == TVKK_EditK)
                                             ? Dictionaries.CheckLong(field.Dictionary, value, kind == TVKK_EditK, info)
                                             : Dictionaries.ValidateMulti(value, info);
                        // The dictionary's own number wins, and 1866 stands in when it gave none.
                        // length stays -1, so the start and length set by the dictionary are kept.
                        if (!valid)
                            error = info.ErrorNumber != 0 ? info.ErrorNumber : 1866;
                    }
                }
                // A plain field passes.
            } else if (!part.isEmpty() && sub) {
                // A sub depth is a range "from-to" in which either end may be missing: "1.0-2.5"
                // has both, "1.0" only the start, "-2.5" only the end. A dash is thus read as the
                // range sign, not as a minus.
                const qsizetype dash = numberText.indexOf(u'-');
                const QStringView from = trimmedView_(dash < 0 ? numberText : numberText.left(dash));
                const QStringView to = dash < 0 ? QStringView() : trimmedView_(numberText.mid(dash + 1));
                double fromValue = 0;
                double toValue = 0;
                // Ends that are present must be numbers (1844) and lie within the main layer, its
                // limits included (1876). In a layer from 2 to 5, "2-3" passes and "1-3" fails.
                if ((!from.isEmpty() && !readNumber(from, fromValue)) || (!to.isEmpty() && !readNumber(to, toValue)))
                    error = 1844;
                else if ((!from.isEmpty() && (fromValue < mainTop || fromValue > mainBase))
                         || (!to.isEmpty() && (toValue < mainTop || toValue > mainBase)))
                    error = 1876;
                if (error != 0)
                    length = qint32(part.size());
            } else if (!part.isEmpty()) {
                double depth = 0;
                if (!readNumber(numberText, depth)) {
                    // Tested in this order so that each error is specific: not a number, then
                    // negative without permission, then the order of depths.
                    error = 1844;
                } else if (depth < 0 && !negativeAllowed) {
                    error = 1865;
                } else if (depth != 0 || nullBased) {
                    // Depths must grow strictly: after 2 and 5, another 5 fails. haveMainDepth
                    // keeps the first depth from being compared with the initial 0, which would
                    // reject a first depth of 0 where that is allowed.
                    if (haveMainDepth && depth <= mainBase) {
                        error = 1845;
                    } else {
                        // The new layer starts where the previous one ended, the first at 0.
                        // mainTop has to be taken before mainBase is overwritten.
                        mainTop = haveMainDepth ? mainBase : 0;
                        mainBase = depth;
                        haveMainDepth = true;
                    }
                } else {
                    // A depth of 0 is accepted only when the table description is null based.
                    error = 1845;
                }
                if (error != 0)
                    length = qint32(part.size());
            } else if (f == 0 && !sub) {
                // A main line must begin with its depth. A sub line may leave it out.
                error = 1843;
                length = ToLineEnd;
            } else if (field.Sart) {
                error = 1637;
                length = 1;
            }
            if (error != 0) {
                // Moves to the first visible character of the part. In "10/ xS" part 1 starts at
                // column 3, and its one blank moves the error to column 4.
                offset += leadingBlanks(raw);
                // The check's own errors select from the field's start; a dictionary's start
                // lies inside the field.
                if (length >= 0)
                    info.ErrorStart = 0;
                result.ErrorField = field.LongName;
                fail(error, l, offset, length);
                failed = true;
            } else {
                // Steps over the raw part with its blanks and the "/" after it. Beyond the last
                // typed part this runs past the line end; HasSyntaxMsg limits the column to the
                // line.
                offset += qint32(raw.size()) + 1;
            }
        }
        if (failed)
            break;
    }
    // Valid fields leave values behind, such as the field length and dictionary of the last one;
    // they must not look like details of an error.
    if (result.ErrorNumber == 0)
        info.Clear();
    return result;
}

// ---- Highlighter ----

TKolvexLayerTextHighlighter::TKolvexLayerTextHighlighter(QTextDocument* document)
    : QObject(document), FDocument(document)
{
    // Changed lines are coloured again; new lines start uncoloured (state -1).
    connect(document, &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        // When the change reaches past the last block this is invalid, and the loop ends at the
        // end of the document instead.
        const QTextBlock last = FDocument->findBlock(from + added);
        for (QTextBlock block = FDocument->findBlock(from); block.isValid(); block = block.next()) {
            block.setUserState(-1);
            if (block == last)
                break;
        }
    });
}

void TKolvexLayerTextHighlighter::rehighlight()
{
    // A new generation makes the state stored in the coloured blocks outdated at once, without
    // visiting them. The repaint then colours the visible ones again.
    ++FGeneration;
    FDocument->markContentsDirty(0, FDocument->characterCount());
}

bool TKolvexLayerTextHighlighter::IsHighlighted(const QTextBlock& block) const
{
    // The block's user state holds the generation it was last coloured in.
    return block.userState() == FGeneration;
}

// Splits a line into numbers, names, quoted strings and symbols and returns ranges for those that
// need a format. "12,5/S" gives a number range of 4 characters from 0 and a symbol range of 1 from
// 4; the S gets none.
QList<QTextLayout::FormatRange> TKolvexLayerTextHighlighter::Ranges(const QString& text) const
{
    QList<QTextLayout::FormatRange> ranges;
    const auto add = [&](qsizetype start, qsizetype end, const QTextCharFormat& format) {
        // Neighbours of the same format form one range.
        if (!ranges.isEmpty() && ranges.last().start + ranges.last().length == start
            && ranges.last().format == format) {
            ranges.last().length += int(end - start);
            return;
        }
        ranges.append({int(start), int(end - start), format});
    };
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = data[i];
        // Each pass takes at least one character, so the loop always moves on, also over blanks.
        qsizetype j = i + 1;
        if (c.isDigit()) {
            // Both "." and "," continue a number, whichever decimal separator is set.
            while (j < n && (data[j].isDigit() || data[j] == u'.' || data[j] == u','))
                ++j;
            add(i, j, NumberFormat);
        } else if (c.isLetter() || c == u'_') {
            // Identifiers are drawn in the editor's text colour and font (SetEditMode keeps
            // IdentifierFormat equal to them): no range of their own.
            while (j < n && (data[j].isLetterOrNumber() || data[j] == u'_'))
                ++j;
        } else if (c == u'"' || c == u'\'') {
            // Runs to the same quote character or, if the string is not closed, to the line end.
            while (j < n && data[j] != c)
                ++j;
            if (j < n)
                ++j;
            add(i, j, StringFormat);
        } else if (!c.isSpace()) {
            add(i, j, SymbolFormat);
        }
        i = j;
    }
    return ranges;
}

void TKolvexLayerTextHighlighter::HighlightBlock(const QTextBlock& block)
{
    // A QTextBlock is a handle to the document's block, so the changes made through this copy
    // reach the document.
    QTextBlock target = block;
    target.layout()->setFormats(Ranges(target.text()));
    target.setUserState(FGeneration);
    // The line is laid out again with its formats; the document's change record is closed.
    FDocument->markContentsDirty(block.position(), block.length());
}

// ---- Editor ----

TSynLayerEdit::TSynLayerEdit(QWidget* AOwner)
    : QPlainTextEdit(AOwner)
{
    setObjectName(QStringLiteral("SynLayerEdit"));
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Points to the check that uses the registration until another one is set.
    DictionaryCheck = &FRegistrationCheck;
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (FLoading)
            return;
        const int line = textCursor().blockNumber();
        // Moves within a line change nothing for the graphic; only reaching another line reports
        // the layer.
        if (line != FLastCaretLine) {
            FLastCaretLine = line;
            AdHocChange(false);
        }
    });
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        // Text changes are written back to the object at once, except while the program loads the
        // text.
        if (!FLoading && (removed || added))
            AdHocChange(true);
    });
    // The observer keeps a pointer to this editor, so the destructor has to remove it.
    FFormatObserver = AddFormatSettingsObserver(
        [this](const TFormatSettings& settings) { DecimalSeparatorChanged(settings.DecimalSeparator); });
}

// Sets up a ready but empty editor. The highlighter must exist before ApplyFont and SetEditMode,
// since both write into its formats. It is a child of the document and goes with it.
TSynLayerEdit* TSynLayerEdit::CreateKolvex(QWidget* AOwner, bool AllowEdit)
{
    auto* edit = new TSynLayerEdit(AOwner);
    if (AOwner)
        edit->setGeometry(AOwner->rect());
    edit->Syntaxer = new TKolvexLayerTextHighlighter(edit->document());
    edit->viewport()->update();
    edit->ApplyFont();
    edit->KolvexObject = nullptr;
    edit->ActDesc.clear();
    edit->HasComponents = false;
    edit->MainTabDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    edit->SubTabDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
    edit->InEditMode = !AllowEdit;
    edit->SetEditMode(AllowEdit);
    return edit;
}

TSynLayerEdit::~TSynLayerEdit()
{
    RemoveFormatSettingsObserver(FFormatObserver);
}

void TSynLayerEdit::ApplyFont()
{
    const TLayerTextDisplay& display = LayerTextDisplay();
    // The stored face ("Courier New", "FixedSys") drawn through the program's face table.
    InstallKolvexFontSubstitutes();
    const QString family = KolvexFontFamily(display.FontName);
    QFont font;
    // When the face table gives another family, the stored name stays first and the other is the
    // fallback.
    font.setFamilies(family.compare(display.FontName, Qt::CaseInsensitive) == 0
                         ? QStringList{family}
                         : QStringList{display.FontName, family});
    font.setPointSize(display.FontSize);
    font.setBold(display.FontBold);
    setFont(font);
    if (Syntaxer) {
        for (QTextCharFormat* format : {&Syntaxer->NumberFormat, &Syntaxer->IdentifierFormat, &Syntaxer->SymbolFormat,
                                        &Syntaxer->StringFormat})
            format->setFontWeight(display.FontBold ? QFont::Bold : QFont::Normal);
        // Laid out lines hold copies of the formats, so changed formats show only after colouring
        // again.
        Syntaxer->rehighlight();
    }
}

// Switches between editing and a grey read-only view. Most other actions test InEditMode, so it is
// set here together with the widget's read-only state.
void TSynLayerEdit::SetEditMode(bool AllowEdit)
{
    InEditMode = AllowEdit;
    setReadOnly(!AllowEdit);
    const QColor grey = KolvexCxColor(0x808080);
    // Names get no range of their own from the highlighter, so they are drawn in this palette
    // colour. It has to match IdentifierFormat below.
    const QColor text = AllowEdit ? KolvexCxColor(0x000000) : grey;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, text);
    setPalette(palette);
    if (Syntaxer) {
        Syntaxer->NumberFormat.setForeground(AllowEdit ? KolvexCxColor(0x800080) : grey);
        Syntaxer->IdentifierFormat.setForeground(AllowEdit ? KolvexCxColor(0x000000) : grey);
        Syntaxer->SymbolFormat.setForeground(AllowEdit ? KolvexCxColor(0xFF0000) : grey);
        Syntaxer->StringFormat.setForeground(AllowEdit ? KolvexCxColor(0x0000FF) : grey);
        Syntaxer->rehighlight();
    }
    // Only the nearest enclosing form is told to refresh its status bar.
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<TKolvexSubForm*>(parent)) {
            form->RefreshStatusBarText();
            break;
        }
    }
}

QStringList TSynLayerEdit::Lines() const
{
    QStringList lines;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        lines.append(block.text());
    // An empty document still has one empty block. It is returned as no lines at all, so an empty
    // text does not look like one blank layer.
    if (lines.size() == 1 && lines.first().isEmpty() && document()->isEmpty())
        lines.clear();
    return lines;
}

void TSynLayerEdit::SetActSV(TKClass_KolvexObject* AObject, const QString& AActDesc, int ZuZeile)
{
    // Keeps setPlainText from triggering AdHocChange, which would write a text still being loaded
    // back to the object.
    FLoading = true;
    KolvexObject = AObject;
    ActDesc = AActDesc;
    TStringList lines;
    // Remembered because the loaded text uses it. The check reads depths with this separator, and
    // DecimalSeparatorChanged compares against it.
    LoadedDecimalSeparator = FormatSettings().DecimalSeparator;
    if (KolvexObject) {
        // Fresh structures for each load, filled by the object together with the lines. Without an
        // object the text becomes empty and the former structures stay.
        MainTabDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        SubTabDef = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        KolvexObject->LAYERS_CreateFullTextEditor(ActDesc, lines, LoadedDecimalSeparator, HasComponents,
                                                  MainTabDef.get(), SubTabDef.get());
    }
    QStringList text;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        text.append(lines[i]);
    setPlainText(text.join(u'\n'));
    document()->setModified(false);
    FLoading = false;
    // ZuZeile counts from 1 while MoveCaretTo counts from 0 and limits the value to the existing
    // lines.
    MoveCaretTo(0, ZuZeile - 1);
    FLastCaretLine = textCursor().blockNumber();
    // Called directly, since the caret signal does not come when the caret has not moved.
    AdHocChange(false);
}

void TSynLayerEdit::GetActSV()
{
    if (!KolvexObject)
        return;
    QStringList lines = Lines();
    // Blank lines at the end are no layers and are not written to the object.
    while (!lines.isEmpty() && SynLayerEdit_impl::trimmed(lines.last()).isEmpty())
        lines.removeLast();
    TStringList copy;
    for (const QString& line : lines)
        copy.Add(line);
    if (HasComponents) {
        // With components the object also receives the lines as they stand, blank ones at the end
        // included, besides the shortened copy.
        TStringList memoLines;
        for (const QString& line : Lines())
            memoLines.Add(line);
        KolvexObject->LAYERS_UpdateFullTextComponents(ActDesc, MainTabDef.get(), SubTabDef.get(), copy, &memoLines);
    } else {
        KolvexObject->LAYERS_UpdateFullText(ActDesc, copy);
    }
}

// Writes the text back before loading it again, otherwise edits would be lost. SetActSV takes the
// separator from FormatSettings itself; NewSeparator only serves to skip a change that changes
// nothing.
void TSynLayerEdit::DecimalSeparatorChanged(QChar NewSeparator)
{
    if (!KolvexObject || NewSeparator == LoadedDecimalSeparator)
        return;
    QPoint caret;
    GetCaretPos(caret);
    GetActSV();
    SetActSV(KolvexObject, ActDesc, caret.y() + 1);
    // SetActSV leaves the caret in column 0, so the column is restored afterwards.
    MoveCaretTo(caret.x(), caret.y());
}

// Runs the full check and, on an error, selects the faulty text and fills ErrorField and ErrorMsg
// for ShowErrorFieldAndMsg. False means no error, and is also returned without checking when
// read-only, without an object or without fields.
bool TSynLayerEdit::HasSyntaxMsg()
{
    ValidInfo.Clear();
    if (!InEditMode || !KolvexObject || !MainTabDef || MainTabDef->FieldDefs()->Count() == 0)
        return false;
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(ActDesc);
    const TLayerTextCheckResult result =
        LayerTextFullCheck(Lines(), *MainTabDef, SubTabDef.get(), HasComponents,
                           table ? table->GetTableStructure() : nullptr, *DictionaryCheck, LoadedDecimalSeparator);
    ValidInfo = result.ValidInfo;
    if (result.ErrorNumber == 0)
        return false;
    ErrorField = result.ErrorField;
    QTextCursor cursor(document()->findBlockByNumber(result.Line));
    // A block's length counts its line break, which must not be selected.
    const int lineLength = cursor.block().length() - 1;
    const int start = qBound(0, result.Column, lineLength);
    // Both ends are limited to the line. In a line of 6 characters, column 4 with length 3 selects
    // 4 to 6; length 2048 selects to the end.
    const int end = result.Length == 2048 ? lineLength : qBound(start, start + result.Length, lineLength);
    cursor.setPosition(cursor.block().position() + start);
    cursor.setPosition(cursor.block().position() + end, QTextCursor::KeepAnchor);
    // Setting the selection may move the caret to another line, which should not report a layer
    // change here.
    FLoading = true;
    setTextCursor(cursor);
    FLoading = false;
    // The text belonging to the error number comes first; the message the check left in ValidInfo
    // is used when there is none.
    ErrorMsg = ValidInfo.ValidMessageByErrorNumber();
    if (ErrorMsg.isEmpty())
        ErrorMsg = ValidInfo.ErrorMessage;
    return true;
}

bool TSynLayerEdit::CheckSyntax(bool ShowOK)
{
    if (HasSyntaxMsg()) {
        ShowErrorFieldAndMsg();
        return false;
    }
    // The confirmation appears only in edit mode, because a read-only text has not been checked.
    if (ShowOK && InEditMode)
        MsgBoxResOK(1642, 1635, mtInformation);
    return true;
}

void TSynLayerEdit::ShowErrorFieldAndMsg()
{
    // Errors of the standard type get a message box. The others carry SEP3 details and open the
    // input tree, through the registered dialogs if there are any.
    if (ValidInfo.LayerValidType != rt_standard) {
        if (IKolvexSep3Dialogs* dialogs = KolvexSep3Dialogs())
            dialogs->ShowSep3InputTreeDialog(ValidInfo, ErrorField);
        else
            ::ShowSep3InputTreeDialog(ValidInfo, ErrorField);
    } else {
        MsgBoxOK(ErrorMsg, MessageText(1635), mtWarning);
    }
}

bool TSynLayerEdit::IsSubLine(const QString& line) const
{
    return SynLayerEdit_impl::isSubLine(line, HasComponents);
}

const TKClass_TableStructure* TSynLayerEdit::LineStructure(bool SubLine) const
{
    return SubLine ? SubTabDef.get() : MainTabDef.get();
}

// The field index is the number of "/" left of the caret: in "5/S" a caret behind the S gives 1,
// one right before the "/" gives 0. The result can exceed the structure, so callers compare it
// with the field count.
int TSynLayerEdit::FieldUnderCaret(bool& SubLine) const
{
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    SubLine = IsSubLine(line);
    return int(line.left(cursor.positionInBlock()).count(u'/'));
}

QString TSynLayerEdit::GetActFieldName() const
{
    if (!InEditMode || !KolvexObject)
        return {};
    bool sub = false;
    const int field = FieldUnderCaret(sub);
    const TKClass_TableStructure* structure = LineStructure(sub);
    if (!structure || field >= structure->FieldDefs()->Count())
        return {};
    return u' ' + structure->FieldDefs()->GetFieldDef(field)->Field_Long();
}

// Counts main lines down to and including the caret line, so the result counts from 1. On a sub
// line it is the number of its main layer: with "2", ">1", "5" the first two lines give 1, the
// third 2.
int TSynLayerEdit::CurrentMainLayer() const
{
    const int caretLine = textCursor().blockNumber();
    int count = 0;
    QTextBlock block = document()->firstBlock();
    for (int i = 0; i <= caretLine && block.isValid(); ++i, block = block.next()) {
        if (!IsSubLine(block.text()))
            ++count;
    }
    return count;
}

// Counts from 1 within the main layer by walking up over the sub lines directly above. It expects
// the caret to be on a sub line.
int TSynLayerEdit::CurrentSubLayer() const
{
    int count = 1;
    for (QTextBlock block = textCursor().block().previous(); block.isValid() && IsSubLine(block.text());
         block = block.previous())
        ++count;
    return count;
}

// Column and line count from 0 and are limited to the text, so callers may pass values outside it.
void TSynLayerEdit::MoveCaretTo(int NewX, int NewY)
{
    QTextBlock block = document()->findBlockByNumber(qBound(0, NewY, document()->blockCount() - 1));
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + qBound(0, NewX, block.length() - 1));
    setTextCursor(cursor);
}

void TSynLayerEdit::MoveCaretBy(int NewX, int NewY)
{
    QPoint caret;
    GetCaretPos(caret);
    MoveCaretTo(caret.x() + NewX, caret.y() + NewY);
}

void TSynLayerEdit::GetCaretPos(QPoint& APos) const
{
    const QTextCursor cursor = textCursor();
    APos = QPoint(cursor.positionInBlock(), cursor.blockNumber());
}

int TSynLayerEdit::GetLineCount() const
{
    // Agrees with Lines(): an empty document has no lines, although it has one block.
    return document()->isEmpty() ? 0 : document()->blockCount();
}

void TSynLayerEdit::InsertLine()
{
    if (!InEditMode)
        return;
    QTextCursor cursor = textCursor();
    // The break goes in at the line start, so the current line moves down unchanged and the caret
    // ends on the new empty line above it.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.insertText(QStringLiteral("\n"));
    cursor.movePosition(QTextCursor::PreviousBlock);
    setTextCursor(cursor);
}

void TSynLayerEdit::DeleteLine()
{
    if (!InEditMode)
        return;
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    // Removes the line with its break by selecting up to the start of the next line.
    if (cursor.block().next().isValid())
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    else {
        // The last line has no break behind it, so the one before it is removed instead; otherwise
        // an empty line would remain. A single line is just emptied.
        if (cursor.block().previous().isValid()) {
            cursor.movePosition(QTextCursor::PreviousBlock);
            cursor.movePosition(QTextCursor::EndOfBlock);
        }
        // Taken from the editor's own caret, which still stands in the line to delete, while
        // cursor may already be in the line above.
        QTextCursor end = textCursor();
        end.movePosition(QTextCursor::EndOfBlock);
        cursor.setPosition(end.position(), QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TSynLayerEdit::DoClipCmd(TClipBoardCommand Command)
{
    if (!InEditMode)
        return;
    switch (Command) {
    case clpcm_Cut: cut(); break;
    case clpcm_Copy: copy(); break;
    case clpcm_Paste: paste(); break;
    }
}

// Handles Backspace at the start of a line below an empty one by removing that empty line. False
// leaves the key to the normal handling.
bool TSynLayerEdit::DeleteLeftCommand()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() || cursor.positionInBlock() != 0 || cursor.blockNumber() == 0)
        return false;
    QTextBlock previous = cursor.block().previous();
    if (!previous.text().isEmpty())
        return false;
    QTextCursor remove(previous);
    remove.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    remove.removeSelectedText();
    return true;
}

bool TSynLayerEdit::DeleteRightCommand()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        QTextCursor start(document());
        start.setPosition(cursor.selectionStart());
        QTextCursor end(document());
        end.setPosition(cursor.selectionEnd());
        // Handles only selections of whole lines, from the start of one line to the start of a
        // later one. Anything else is left to the normal deletion.
        if (start.positionInBlock() != 0 || end.positionInBlock() != 0 || end.blockNumber() <= start.blockNumber())
            return false;
        QTextCursor remove(document());
        remove.setPosition(start.position());
        remove.setPosition(end.position(), QTextCursor::KeepAnchor);
        remove.removeSelectedText();
        setTextCursor(remove);
        return true;
    }
    // Without a selection only an empty line that has a line after it is removed, together with
    // its break.
    if (cursor.positionInBlock() != 0 || !cursor.block().text().isEmpty() || !cursor.block().next().isValid())
        return false;
    QTextCursor remove(cursor.block());
    remove.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    remove.removeSelectedText();
    return true;
}

void TSynLayerEdit::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    if (InEditMode && plain && event->key() == Qt::Key_Backspace && DeleteLeftCommand()) {
        event->accept();
        return;
    }
    if (InEditMode && plain && event->key() == Qt::Key_Delete && DeleteRightCommand()) {
        event->accept();
        return;
    }
    // The normal handling comes first, then the function keys. HandleKeyDown sets a handled key to
    // 0, which here changes only the local copy.
    QPlainTextEdit::keyPressEvent(event);
    int key = event->key();
    HandleKeyDown(key, event->modifiers());
}

void TSynLayerEdit::HandleKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    switch (Key) {
    case Qt::Key_F2:
        DictionarySearch();
        Key = 0;
        break;
    case Qt::Key_F3:
        CheckSyntax(true);
        Key = 0;
        break;
    case Qt::Key_F6:
        SEP3Tree();
        Key = 0;
        break;
    default: break;
    }
}

void TSynLayerEdit::SEP3Tree()
{
    if (!InEditMode || !KolvexObject)
        return;
    bool sub = false;
    const int field = FieldUnderCaret(sub);
    const TKClass_TableStructure* structure = LineStructure(sub);
    QString text;
    QString dictionary;
    if (structure && field < structure->FieldDefs()->Count()) {
        dictionary = structure->FieldDefs()->GetFieldDef(field)->Field_Dic();
        QString line = textCursor().block().text();
        // Cut off so that the first part holds just the depth. The field index is not affected, as
        // it counts "/" only.
        if (sub)
            line = line.mid(line.indexOf(u'>') + 1);
        // value() gives an empty string when the line has fewer parts, which leads to the message
        // below.
        text = SynLayerEdit_impl::trimmed(line.split(u'/').value(field));
    }
    if (!text.isEmpty() && !dictionary.isEmpty() && DictionaryCheck->IsSEP3Dictionary(dictionary)) {
        if (IKolvexSep3Dialogs* dialogs = KolvexSep3Dialogs())
            dialogs->ShowSep3TextTreeDialog(dictionary, text);
        else
            ::ShowSep3TextTreeDialog(dictionary, text);
        return;
    }
    MsgBoxResOK(4049, 4048, mtInformation);
}

void TSynLayerEdit::DictionarySearch()
{
    if (!InEditMode || !KolvexObject)
        return;
    bool sub = false;
    const int field = FieldUnderCaret(sub);
    const TKClass_TableStructure* structure = LineStructure(sub);
    if (!structure || field >= structure->FieldDefs()->Count())
        return;
    const QString descriptor = structure->FieldDefs()->GetFieldDef(field)->Field_Dic();
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    // A field without a dictionary, or with one that is not a TKClass_Dictionary, ends the search
    // without a message.
    auto* dictionary = descriptor.isEmpty() || !registration
                         ? nullptr
                         : dynamic_cast<TKClass_Dictionary*>(registration->GetDictionaryByDescriptor(descriptor));
    if (!dictionary)
        return;
    // The "/"-field of the caret line around the caret.
    const QTextCursor cursor = textCursor();
    QString line = cursor.block().text();
    if (sub)
        line = line.mid(line.indexOf(u'>') + 1);
    const QString text = SynLayerEdit_impl::trimmed(line.split(u'/').value(field));
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(ActDesc);
    const TKClass_TableStructure* layers = table ? table->GetTableStructure() : nullptr;
    const qint32 depthTo = layers ? layers->GetDepthToFldNr() : -1;
    // The same mapping from text field to layer table field as in the full check.
    const qint32 layerField = depthTo >= 0 ? depthTo + field : -1;
    const quint16 language = MainTabDef->Description() ? MainTabDef->Description()->Tab_LanguageID() : 0;
    const QString translation = dictionary->TRANSLATE_Content(
        text, language, layers && layerField >= 0 ? layers->GetSEPDefWB(layerField) : 2,
        layers && layerField >= 0 && layers->IsSEPCombat(layerField), tlo_AppendBlanks, TTranslateTextKind::Klartext);
    QString result;
    // Without a chosen code the text stays as it is.
    if (!SearchDictionaryCodeExt(dictionary, text, translation, QString(), QString(), {}, result))
        return;
    QTextCursor insert = textCursor();
    // Goes in at the caret or replaces the selection; the rest of the field stays.
    insert.insertText(result);
    setTextCursor(insert);
}

// Reports the layer under the caret to the graphic and the event, after writing the text back if
// asked.
void TSynLayerEdit::AdHocChange(bool WriteBack)
{
    // With neither a graphic nor an event nothing happens, the write back included. An owner
    // without them has to call GetActSV itself.
    if (!GraphicBox && !OnAdHocChangeEvent)
        return;
    if (!KolvexObject)
        return;
    const TKClass_Table* table = KolvexObject->TABLES_FindTable(ActDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return;
    // Must come before the record is read below, so that the record reflects the typed text.
    if (WriteBack)
        GetActSV();
    qint32 layer = -1;
    int number = textCursor().blockNumber() + 1;
    if (HasComponents) {
        number = CurrentMainLayer();
        if (IsSubLine(textCursor().block().text())) {
            // Components are found by the layer ID of their main record, so that record is read
            // first; number then becomes the position within it. Main layers keep the ID -1.
            const TKClass_Record* main = KolvexObject->TABLES_GetRecord(ActDesc, number - 1, -1);
            const qint32 idField = structure->GetDepthLayerIDFld();
            layer = main && idField >= 0 ? main->GetValue(idField).toInt() : -1;
            number = CurrentSubLayer();
        }
    }
    TKClass_Record* record = KolvexObject->TABLES_GetRecord(ActDesc, number - 1, layer);
    // A line may have no record, for example a blank line at the end that was not written.
    if (!record)
        return;
    if (GraphicBox) {
        GraphicBox->AdHocLayerEdit_Change(KolvexObject, ActDesc, QString(), number, layer, record);
        GraphicBox->PaintBox()->repaint();
    }
    if (OnAdHocChangeEvent)
        OnAdHocChangeEvent(this, record);
}

void TSynLayerEdit::paintEvent(QPaintEvent* event)
{
    if (Syntaxer) {
        const QPointF offset = contentOffset();
        const qreal bottom = viewport()->rect().bottom();
        // Colours only the lines in view that are outdated, so a long text costs no more than a
        // screenful. It has to run before the base class paints them.
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            if (blockBoundingGeometry(block).translated(offset).top() > bottom)
                break;
            if (block.isVisible() && !Syntaxer->IsHighlighted(block))
                Syntaxer->HighlightBlock(block);
        }
    }
    QPlainTextEdit::paintEvent(event);
}

void TSynLayerEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* font = menu.addAction(MessageText(1022));
    font->setObjectName(QStringLiteral("PopCmdFont"));
    // The event may be used here because exec returns only after the menu has closed, and the
    // action fires within it.
    connect(font, &QAction::triggered, this, [this, event] {
        if (TDLG_BaseEdit_LayerEditFont::Execute(event->globalPos()))
            ApplyFont();
    });
    menu.exec(event->globalPos());
}

// ---- Font dialog ----

TDLG_BaseEdit_LayerEditFont::TDLG_BaseEdit_LayerEditFont(QWidget* owner)
    : TKolvexDlgForm(owner)
{
    setObjectName(QStringLiteral("DLG_BaseEdit_LayerEditFont"));
    setWindowTitle(MessageText(1022));
    setFixedSize(260, 200);
    BFont = new QComboBox(this);
    BFont->setObjectName(QStringLiteral("BFont"));
    BFont->setGeometry(8, 8, 160, 24);
    BFont->addItems({QStringLiteral("Courier New"), QStringLiteral("FixedSys")});
    BSize = new QListWidget(this);
    BSize->setObjectName(QStringLiteral("BSize"));
    BSize->setGeometry(8, 40, 60, 110);
    for (int size = 8; size <= 12; ++size)
        BSize->addItem(QString::number(size));
    CBBold = new QCheckBox(this);
    CBBold->setObjectName(QStringLiteral("CBBold"));
    CBBold->setText(MessageText(3046));
    CBBold->setGeometry(80, 40, 160, 24);
    ButtonOK = new QPushButton(MessageText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(92, 164, 75, 25);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(MessageText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(175, 164, 75, 25);

    const TLayerTextDisplay& display = LayerTextDisplay();
    const int font = BFont->findText(display.FontName);
    // A stored face that is not in the list selects the first entry.
    BFont->setCurrentIndex(font < 0 ? 0 : font);
    const QList<QListWidgetItem*> sizes = BSize->findItems(QString::number(display.FontSize), Qt::MatchExactly);
    // The same for a size outside 8 to 12: a stored 14 selects 8.
    BSize->setCurrentRow(sizes.isEmpty() ? 0 : BSize->row(sizes.first()));
    CBBold->setChecked(display.FontBold);
    // Sets the size list's state for the initial face, since the signal is connected only
    // afterwards.
    FontChanged();
    connect(BFont, &QComboBox::currentIndexChanged, this, [this] { FontChanged(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TDLG_BaseEdit_LayerEditFont::FontChanged()
{
    // Disabling keeps the selected row, so confirming with FixedSys still stores a size.
    BSize->setEnabled(BFont->currentText() != u"FixedSys");
}

void TDLG_BaseEdit_LayerEditFont::ButtonOKClick()
{
    // The shared display settings are written here only, so cancelling leaves them as they were.
    // Editors show them after ApplyFont.
    TLayerTextDisplay& display = LayerTextDisplay();
    display.FontName = BFont->currentText();
    if (BSize->currentItem())
        display.FontSize = BSize->currentItem()->text().toInt();
    display.FontBold = CBBold->isChecked();
    SetModalResult(mrOk);
}

// Shows the dialog at the given position and returns true for OK. The result is taken before the
// dialog is freed.
bool TDLG_BaseEdit_LayerEditFont::Execute(const QPoint& TopLeft)
{
    auto* dialog = TKolvexSubForm::Create<TDLG_BaseEdit_LayerEditFont>(QApplication::activeWindow());
    dialog->move(TopLeft);
    const bool ok = dialog->ShowModal() == mrOk;
    dialog->Free();
    return ok;
}
