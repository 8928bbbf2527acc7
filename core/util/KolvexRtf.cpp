// STORED FORMAT: a change here needs a round-trip test.
#include "core/util/KolvexRtf.h"

#include "core/util/CodePages.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtGui/QImageReader>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtGui/QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

namespace KolvexRtf_impl {
namespace {

// Reads RTF bytes into a QTextDocument and writes a document back as RTF bytes. The reader walks
// the bytes once with a stack of group states: text bytes gather in FBytes, are decoded into
// FText, and FlushText inserts them with the format on top of the stack, so gathered text has to
// go out before that state changes. Given chapter limits, it also builds tables, pictures and
// links within those caps. The writer produces the body first, because this fills the font and
// colour tables that the header in front of it needs. The functions at the end pick the reader by
// the leading bytes and convert between strings and bytes.
constexpr QChar kLineSeparator = QChar(0x2028);
// \fs counts half points, so 24 is 12 points, the same size the writer falls back to.
constexpr int kDefaultHalfPoints = 24;
// Groups nested deeper than this are read as part of their parent.
constexpr int kMaxGroupDepth = 1024;

enum TVertical : quint8 { vNormal, vSub, vSuper };
enum TListStyle : quint8 { lsNone, lsBullet, lsDecimal };
enum TDestination : quint8 { dText, dSkip, dFontTable, dColorTable, dPn, dPict, dFieldInst };
// pkNone and pkOther are both dropped by EndPicture; pkOther marks a format that was named but is
// not decoded.
enum TPictureKind : quint8 { pkNone, pkPng, pkJpeg, pkOther };

// The member defaults are the state that \plain restores, since ControlWord assigns a fresh
// TCharState there.
struct TCharState {
    int Font = -1;   // font number; -1 the default font
    int HalfPoints = kDefaultHalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Fore = 0;    // colour-table indexes; 0 none
    int Back = 0;
    TVertical Vertical = vNormal;
    int Link = -1;   // index of the field's link target (chapters); -1 none
};

// The member defaults are the state that \pard restores, which also ends list and table
// membership.
struct TParaState {
    Qt::Alignment Align = Qt::AlignLeft;
    int Left = 0;    // twips
    int First = 0;
    int Right = 0;
    TListStyle List = lsNone;
    int ListStart = 1;
    bool InTable = false;   // \intbl (chapters)
};

// Copied when a group opens and dropped when it closes, so a change made inside a group ends with
// it and nested groups inherit the destination.
struct TGroupState {
    TCharState Char;
    TParaState Para;
    TDestination Dest = dText;
    int UcSkip = 1;
};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hex digit; callers use this to end a \' escape and to pass
// over line breaks in picture data.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose content is dropped (they may hold text that is no document text).
bool IsSkippedDestination(const QByteArray& word)
{
    // In a chapter, ChapterControlWord is asked first and takes "pict" and "fldinst" before this
    // list can drop them. "nonshppict" stays dropped there too, so that the second rendition of a
    // picture is not read as well.
    static const char* const names[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
        "footerr", "footerf", "pntext", "pntxtb", "pntxta", "listtable", "listoverridetable", "filetbl", "revtbl",
        "footnote", "annotation", "xe", "tc", "txe", "listtext", "rsidtbl", "generator", "themedata",
        "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "fldinst", "bkmkstart", "bkmkend", "nonshppict",
        "shppict", "userprops", "docvar", "template", "comment", "atnid", "atnauthor"};
    for (const char* name : names) {
        if (word == name)
            return true;
    }
    return false;
}

// Serves one Read into a document that is already empty. It keeps a reference to the bytes and a
// pointer to the limits, so both must outlive it.
class TRtfReader {
public:
    // With chapter limits the reader also takes tables, PNG and JPEG pictures and hyperlink
    // fields.
    TRtfReader(const QByteArray& rtf, QTextDocument* document, const TKolvexRtfChapterLimits* chapter = nullptr)
        : FData(rtf)
        , FDocument(document)
        , FCursor(document)
        , FCodePage(SystemCodePage())
        , FChapter(chapter)
        , FMaxDepth(chapter ? std::clamp(chapter->MaxGroupDepth, 2, kMaxGroupDepth) : kMaxGroupDepth)
    {
        // This bottom entry stays for the whole read: PopGroup refuses to remove it, so Top() has
        // an entry even with surplus closing braces.
        FStack.push_back(TGroupState{});
    }

    // The main loop: braces push and pop states, a backslash goes to ReadControl, and other bytes
    // go to the current destination through AddByte.
    void Read()
    {
        const qsizetype n = FData.size();
        qsizetype i = 0;
        while (i < n) {
            const char c = FData.at(i);
            if (c == '{') {
                FlushText();
                ++i;
                // A group beyond the depth cap is counted instead of pushed. PopGroup takes from
                // that count first, so the closing braces still match their groups.
                if (int(FStack.size()) >= FMaxDepth)
                    ++FOverflow;
                else
                    FStack.push_back(FStack.back());
                FSkipCount = 0;
            } else if (c == '}') {
                // The text must go out while its own group is on top. In {\b x}y, flushing after
                // the pop would insert x without bold.
                FlushText();
                ++i;
                PopGroup();
                FSkipCount = 0;
            } else if (c == '\\') {
                i = ReadControl(i + 1);
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks are layout of the file, not text, and use up no fallback
                // character; a backslash in front of one makes it a paragraph end in ReadSymbol.
                ++i;
            } else {
                ++i;
                if (SkipFallback())
                    continue;
                AddByte(c);
            }
        }
        FlushText();
        Finish();
    }

private:
    TGroupState& Top() { return FStack.back(); }

    void PopGroup()
    {
        if (FOverflow > 0) {
            --FOverflow;
            return;
        }
        if (FStack.size() <= 1)
            return;   // an unbalanced "}" closes nothing
        const TGroupState closed = FStack.back();
        FStack.pop_back();
        // The result of a \pn group belongs to the paragraph around it. For
        // {\*\pn\pnlvlblt{\pntxtb ...}} the inner group closes as dSkip and changes nothing; the
        // outer one then hands lsBullet to its parent.
        if (closed.Dest == dPn && Top().Dest != dPn) {
            Top().Para.List = FPnStyle;
            Top().Para.ListStart = FPnStart;
        }
        // Ends an entry that has no ";" before its brace. After a ";" the font number is already
        // -1, and the call changes nothing.
        if (closed.Dest == dFontTable)
            EndFontEntry();
        // Runs after the pop, so the picture is placed by the paragraph state of the surrounding
        // group. A group nested in the picture does not end it.
        if (closed.Dest == dPict && Top().Dest != dPict)
            EndPicture();
    }

    // A \uN fallback character still to be skipped: whether this character is one.
    bool SkipFallback()
    {
        if (FSkipCount <= 0)
            return false;
        --FSkipCount;
        return true;
    }

    void AddByte(char c)
    {
        switch (Top().Dest) {
        case dText:
            // Text is kept as bytes until a run ends, because one character of a multi-byte code
            // page can arrive as several \' escapes that must be decoded together.
            FBytes.append(c);
            FTextSinceLastPar = true;
            // Remembered for Finish: by the end of the data the group that held the last text may
            // have been closed.
            FLastPara = Top().Para;
            break;
        case dFontTable:
            if (c == ';')
                EndFontEntry();
            else
                FFontName.append(c);
            break;
        case dColorTable:
            if (c == ';') {
                // An entry without components is stored as an invalid colour, so that the indexes
                // stay in step with the file. {\colortbl ;\red255;} gives an invalid entry 0 and
                // red as entry 1.
                FColors.append(FColorSet ? QColor(FRed, FGreen, FBlue) : QColor());
                FRed = FGreen = FBlue = 0;
                FColorSet = false;
            }
            break;
        case dPict:
            AddPictureHex(c);
            break;
        case dFieldInst:
            // Caps the memory a field instruction can take; the bytes beyond it are dropped.
            if (FFieldInst.size() < 4096)
                FFieldInst.append(c);
            break;
        default:
            break;
        }
    }

    // Adds a character that is already Unicode. The pending bytes are decoded first, otherwise
    // they would end up behind it.
    void AddChar(QChar ch)
    {
        if (Top().Dest != dText)
            return;
        FlushBytes();
        FText.append(ch);
        FTextSinceLastPar = true;
        FLastPara = Top().Para;
    }

    void FlushBytes()
    {
        if (FBytes.isEmpty())
            return;
        FText.append(DecodeCodePage(FBytes, FCodePage));
        FBytes.clear();
    }

    // Called on ";", on the next \f and at a group's end. Resetting the number to -1 makes
    // repeated calls harmless, and a name without a number is dropped. A number defined twice
    // keeps the later name.
    void EndFontEntry()
    {
        if (FFontNumber >= 0) {
            const QString name = DecodeCodePage(FFontName, FCodePage).trimmed();
            if (!name.isEmpty())
                FFonts.insert(FFontNumber, name);
        }
        FFontName.clear();
        FFontNumber = -1;
    }

    // Font and colour numbers are looked up when the text is inserted, so the tables have to come
    // before the text that uses them. A number that is not found leaves the property unset, and
    // the document's default applies.
    QTextCharFormat CharFormat(const TCharState& s) const
    {
        QTextCharFormat format;
        const int font = s.Font >= 0 ? s.Font : FDefaultFont;
        const QString family = FFonts.value(font);
        if (!family.isEmpty())
            format.setFontFamilies({family});
        format.setFontPointSize(s.HalfPoints / 2.0);
        format.setFontWeight(s.Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.Italic);
        format.setFontUnderline(s.Underline);
        // Index 0, an index past the table and an entry without components all leave the colour
        // unset.
        if (s.Fore > 0 && s.Fore < FColors.size() && FColors.at(s.Fore).isValid())
            format.setForeground(FColors.at(s.Fore));
        if (s.Back > 0 && s.Back < FColors.size() && FColors.at(s.Back).isValid())
            format.setBackground(FColors.at(s.Back));
        if (s.Vertical == vSub)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        else if (s.Vertical == vSuper)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (s.Link >= 0 && s.Link < FLinks.size()) {
            format.setAnchor(true);
            format.setAnchorHref(FLinks.at(s.Link));
        }
        return format;
    }

    void FlushText()
    {
        FlushBytes();
        if (FText.isEmpty())
            return;
        // Carriage returns and other control characters are no text of the document.
        QString text;
        text.reserve(FText.size());
        for (QChar ch : std::as_const(FText)) {
            // U+FFFC is dropped because QTextDocument uses it to stand for embedded objects.
            // U+2028 passes, and Qt shows it as a line break within the paragraph.
            if (ch == u'\t' || (ch.unicode() >= 0x20 && ch.unicode() != 0xFFFC))
                text.append(ch);
        }
        FText.clear();
        if (text.isEmpty())
            return;
        // Comes after the test for empty text, so that a run of nothing but control characters
        // opens no table or row.
        PlaceInTable(Top().Para.InTable);
        FCursor.insertText(text, CharFormat(Top().Char));
    }

    // Gives the cursor's block its paragraph properties and its list. It runs when the paragraph
    // ends, as its control words may come after its first text.
    void FinishBlock(const TParaState& para)
    {
        QTextBlockFormat format;
        format.setAlignment(para.Align);
        // Twenty twips make one unit here: \li720 becomes a margin of 36, which the writer's Twips
        // turns back into 720.
        format.setLeftMargin(para.Left / 20.0);
        format.setRightMargin(para.Right / 20.0);
        format.setTextIndent(para.First / 20.0);
        FCursor.setBlockFormat(format);
        const QTextBlock block = FCursor.block();
        if (para.List == lsNone) {
            FLastList = nullptr;
            return;
        }
        // The block joins the previous list only if it directly follows that list's last block and
        // has the same style. Otherwise two lists with an ordinary paragraph between them would
        // merge.
        if (FLastList && FLastListStyle == para.List && FLastListBlock + 1 == block.blockNumber()) {
            FLastList->add(block);
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(para.List == lsBullet ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
            // The start number travels as a property of the list format, from which the writer
            // takes it for \pnstart and the item numbers.
            listFormat.setProperty(KolvexRtfListStartProperty, para.ListStart);
            listFormat.setIndent(1);
            // Joins the block to the new list (its block format keeps the margins).
            FLastList = FCursor.createList(listFormat);
            FLastListStyle = para.List;
        }
        FLastListBlock = block.blockNumber();
    }

    void Paragraph()
    {
        if (Top().Dest != dText)
            return;
        FlushText();
        PlaceInTable(Top().Para.InTable);
        // Must come before insertBlock, since it formats the block the cursor is in. The new block
        // starts with a copy of this format, which its own FinishBlock replaces later.
        FinishBlock(Top().Para);
        FCursor.insertBlock();
        ++FParagraphs;
        FTextSinceLastPar = false;
    }

    // Settles the last block. As Paragraph opens a new block after each mark, "a\par b\par" has
    // left an empty third one, which is removed; "a\par b" has b in the last block, which still
    // needs its format.
    void Finish()
    {
        if (FTable) {
            // A table still open at the end: what follows it is the end of the document.
            LeaveTable();
            if (!FTextSinceLastPar)
                return;
        }
        // A block behind a table is kept even when empty, because QTextDocument needs one there.
        if (FParagraphs > 0 && !FTextSinceLastPar && !AfterTable()) {
            // The final paragraph mark ends the last paragraph: no empty one after it.
            FCursor.movePosition(QTextCursor::End);
            FCursor.deletePreviousChar();
            return;
        }
        // The last paragraph has no mark: it keeps the properties its text was read under.
        FinishBlock(FLastPara);
    }

    // A control word or symbol after the backslash at i; returns the position after it.
    qsizetype ReadControl(qsizetype i)
    {
        const qsizetype n = FData.size();
        if (i >= n)
            return i;
        const char c = FData.at(i);
        if (!IsLetter(c)) {
            return ReadSymbol(i);
        }
        const qsizetype start = i;
        // A control word is taken up to 32 letters long; letters after that are read as text.
        while (i < n && IsLetter(FData.at(i)) && i - start < 32)
            ++i;
        const QByteArray word = FData.mid(start, i - start);
        bool hasParam = false;
        int param = 0;
        if (i < n && (FData.at(i) == '-' || IsDigit(FData.at(i)))) {
            bool negative = false;
            if (FData.at(i) == '-') {
                negative = true;
                ++i;
            }
            qint64 value = 0;
            const qsizetype digits = i;
            while (i < n && IsDigit(FData.at(i))) {
                // Digits past the tenth are consumed but not counted, so the value cannot
                // overflow. A parameter of eleven nines is read as 9999999999 and then capped to
                // 1000000000, which fits an int with either sign.
                if (i - digits < 10)
                    value = value * 10 + (FData.at(i) - '0');
                ++i;
            }
            // A "-" without digits is consumed but counts as no parameter.
            hasParam = i > digits;
            value = std::min<qint64>(value, 1000000000);
            param = int(negative ? -value : value);
        }
        // One space after a control word is its delimiter and belongs to it; a second one is text.
        if (i < n && FData.at(i) == ' ')
            ++i;
        // Handled ahead of everything else, because the raw bytes may contain braces and
        // backslashes that the main loop would take for syntax. The count is limited to what is
        // left of the data.
        if (FChapter && word == "bin") {
            // Binary data of that many bytes follows (picture data in chapters).
            const qsizetype count = std::clamp<qsizetype>(param, 0, n - i);
            if (Top().Dest == dPict)
                AddPictureBytes(FData.mid(i, count));
            return i + count;
        }
        if (word == "u") {
            if (SkipFallback())
                return i;
            AddChar(QChar(char16_t(param < 0 ? param + 65536 : param)));
            FSkipCount = Top().UcSkip;
            return i;
        }
        // A whole control word counts as one fallback character and has no effect.
        if (SkipFallback())
            return i;
        // The text so far must be inserted before the word changes the state: in "a\b b" only the
        // second letter is bold.
        FlushText();
        ControlWord(word, hasParam, param);
        // Keeps properties that are set after the last text: "x\qc" at the end of the data still
        // centres x.
        if (Top().Dest == dText)
            FLastPara = Top().Para;
        return i;
    }

    qsizetype ReadSymbol(qsizetype i)
    {
        const char c = FData.at(i);
        switch (c) {
        case '\'': {
            int digits = 0;
            // Stops at the end of the data as well as at a character that is no hex digit, so a
            // cut-off escape is not read past the end.
            while (digits < 2 && i + 1 + digits < FData.size() && HexValue(FData.at(i + 1 + digits)) >= 0)
                ++digits;
            if (digits == 2) {
                // For example \'e4 is 14 * 16 + 4 = 228, one byte in the document's code page.
                const char byte = char(HexValue(FData.at(i + 1)) * 16 + HexValue(FData.at(i + 2)));
                if (!SkipFallback())
                    AddByte(byte);
            }
            // An incomplete escape drops its one digit.
            return i + 1 + digits;
        }
        case '\\':
        case '{':
        case '}':
            if (!SkipFallback())
                AddByte(c);
            return i + 1;
        case '~':
            if (!SkipFallback())
                AddChar(QChar(0x00A0));
            return i + 1;
        case '_':
            if (!SkipFallback())
                AddChar(QChar(0x2011));
            return i + 1;
        case '*':
            // Only remembered here; the next ControlWord uses it up to decide whether the group is
            // dropped.
            FPendingStar = true;
            return i + 1;
        case '\r':
        case '\n':
            Paragraph();
            return i + 1;
        default:
            // \- (optional hyphen), \| and unknown symbols show nothing.
            return i + 1;
        }
    }

    // The order of the tests matters: the \* mark, a dropped group, words that open a table or
    // list destination, chapter words, dropped destinations, then the words of the current
    // destination. What is left applies to text.
    void ControlWord(const QByteArray& word, bool hasParam, int param)
    {
        TGroupState& s = Top();
        const bool star = FPendingStar;
        FPendingStar = false;
        if (star) {
            // The destination stays as it is, so that the \pict group inside is reached.
            if (FChapter && s.Dest != dSkip && word == "shppict")
                return;   // the picture group of a chapter is read
            if (FChapter && s.Dest != dSkip && word == "fldinst") {
                s.Dest = dFieldInst;
                return;
            }
            if (word == "pn") {
                s.Dest = dPn;
                FPnStyle = lsNone;
                FPnStart = 1;
            } else {
                // Other destinations marked with \* are dropped whole, known or not; this is what
                // the mark asks of a reader.
                s.Dest = dSkip;
            }
            return;
        }
        // Words inside a dropped group change nothing; its inner groups inherit dSkip through the
        // copied state.
        if (s.Dest == dSkip)
            return;
        if (word == "fonttbl") {
            s.Dest = dFontTable;
            return;
        }
        if (word == "colortbl") {
            s.Dest = dColorTable;
            // A further colour table replaces the earlier one, so its indexes start at 0 again.
            FColors.clear();
            return;
        }
        if (word == "pn") {
            s.Dest = dPn;
            FPnStyle = lsNone;
            FPnStart = 1;
            return;
        }
        // Must come before IsSkippedDestination, which would otherwise drop the pictures and field
        // instructions that chapters take.
        if (FChapter && ChapterControlWord(s, word, hasParam, param))
            return;
        if (IsSkippedDestination(word)) {
            s.Dest = dSkip;
            return;
        }
        switch (s.Dest) {
        case dFontTable:
            if (word == "f") {
                EndFontEntry();
                FFontNumber = param;
            }
            return;
        case dColorTable:
            if (word == "red") {
                FRed = std::clamp(param, 0, 255);
                FColorSet = true;
            } else if (word == "green") {
                FGreen = std::clamp(param, 0, 255);
                FColorSet = true;
            } else if (word == "blue") {
                FBlue = std::clamp(param, 0, 255);
                FColorSet = true;
            }
            return;
        case dPn:
            // \pnlvlbody and \pnlvlcont mean a numbered list only while no style is set, whereas
            // \pndec sets one outright.
            if (word == "pnlvlblt")
                FPnStyle = lsBullet;
            else if (word == "pndec" || ((word == "pnlvlbody" || word == "pnlvlcont") && FPnStyle == lsNone))
                FPnStyle = lsDecimal;
            else if (word == "pnstart" && hasParam)
                FPnStart = std::max(param, 0);
            return;
        default:
            break;
        }
        TCharState& ch = s.Char;
        TParaState& para = s.Para;
        // Switches without a parameter turn on: \b and \b1 set bold, \b0 clears it.
        const bool on = !hasParam || param != 0;
        if (word == "par") {
            Paragraph();
        } else if (word == "line") {
            AddChar(kLineSeparator);
        } else if (word == "tab") {
            AddChar(QChar(u'\t'));
        } else if (word == "b") {
            ch.Bold = on;
        } else if (word == "i") {
            ch.Italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash") {
            ch.Underline = on;
        } else if (word == "ulnone") {
            ch.Underline = false;
        } else if (word == "f") {
            ch.Font = param;
        } else if (word == "fs") {
            // \fs0 and \fs without a number are ignored, because the size set in CharFormat must
            // stay above zero. The cap is 1638 points.
            if (hasParam && param > 0)
                ch.HalfPoints = std::min(param, 3276);
        } else if (word == "cf") {
            ch.Fore = std::max(param, 0);
        } else if (word == "highlight" || word == "cb" || word == "chcbpat") {
            ch.Back = std::max(param, 0);
        } else if (word == "sub") {
            ch.Vertical = vSub;
        } else if (word == "super") {
            ch.Vertical = vSuper;
        } else if (word == "nosupersub") {
            ch.Vertical = vNormal;
        } else if (word == "plain") {
            ch = TCharState{};
        } else if (word == "pard") {
            para = TParaState{};
        } else if (word == "ql") {
            para.Align = Qt::AlignLeft;
        } else if (word == "qc") {
            para.Align = Qt::AlignHCenter;
        } else if (word == "qr") {
            para.Align = Qt::AlignRight;
        } else if (word == "qj") {
            para.Align = Qt::AlignJustify;
        } else if (word == "li") {
            // The range of 31680 twips is 22 inches in either direction.
            para.Left = std::clamp(param, -31680, 31680);
        } else if (word == "ri") {
            para.Right = std::clamp(param, -31680, 31680);
        } else if (word == "fi") {
            para.First = std::clamp(param, -31680, 31680);
        } else if (word == "uc") {
            s.UcSkip = std::clamp(param, 0, 10);
        } else if (word == "deff") {
            // The default font and the code page belong to the whole document, so they are reader
            // fields and closing a group does not undo them.
            FDefaultFont = param;
        } else if (word == "ansicpg") {
            if (param > 0 && param < 65536)
                FCodePage = param;
        } else if (word == "emdash") {
            AddChar(QChar(0x2014));
        } else if (word == "endash") {
            AddChar(QChar(0x2013));
        } else if (word == "bullet") {
            AddChar(QChar(0x2022));
        } else if (word == "lquote") {
            AddChar(QChar(0x2018));
        } else if (word == "rquote") {
            AddChar(QChar(0x2019));
        } else if (word == "ldblquote") {
            AddChar(QChar(0x201C));
        } else if (word == "rdblquote") {
            AddChar(QChar(0x201D));
        } else if (word == "emspace") {
            AddChar(QChar(0x2003));
        } else if (word == "enspace") {
            AddChar(QChar(0x2002));
        }
    }

    // ---- Chapters: tables, pictures and hyperlink fields.

    // The control words only chapters take; true when the word was one of them.
    bool ChapterControlWord(TGroupState& s, const QByteArray& word, bool hasParam, int param)
    {
        // Each word inside a picture is consumed here, known or not, so none can reach the text
        // state. The scales keep a minimum of 1 percent, so a picture never shrinks to nothing
        // through them.
        if (s.Dest == dPict) {
            if (word == "pngblip")
                FPictKind = pkPng;
            else if (word == "jpegblip")
                FPictKind = pkJpeg;
            else if (word == "emfblip" || word == "wmetafile" || word == "dibitmap" || word == "wbitmap"
                     || word == "macpict" || word == "pmmetafile")
                FPictKind = pkOther;
            else if (word == "picwgoal")
                FPictGoalWidth = std::clamp(param, 0, 31680 * 4);
            else if (word == "pichgoal")
                FPictGoalHeight = std::clamp(param, 0, 31680 * 4);
            else if (word == "picscalex")
                FPictScaleX = std::clamp(param, 1, 1000);
            else if (word == "picscaley")
                FPictScaleY = std::clamp(param, 1, 1000);
            return true;
        }
        // Control words in a field instruction are ignored. A field switch is escaped in the file
        // as \\l, so it arrives as bytes through ReadSymbol and not as a control word.
        if (s.Dest == dFieldInst)
            return true;
        if (word == "pict") {
            FlushText();
            s.Dest = dPict;
            // These fields are shared by all pictures of the document, so each \pict starts them
            // afresh.
            FPictKind = pkNone;
            FPictData.clear();
            FPictNibble = -1;
            FPictGoalWidth = FPictGoalHeight = 0;
            FPictScaleX = FPictScaleY = 100;
            return true;
        }
        if (word == "field") {
            // Without this, a field that has no instruction would take the link target of the
            // field before it.
            FFieldInst.clear();
            return true;
        }
        if (word == "fldinst") {
            s.Dest = dFieldInst;
            return true;
        }
        if (word == "fldrslt") {
            // The instruction group comes before the result group, so the target is known here.
            // The result's text carries the link index until its group closes; past 4096 links the
            // text is still shown, without a link.
            const QString target = HyperlinkTarget();
            if (!target.isEmpty() && FLinks.size() < 4096) {
                FLinks.append(target);
                s.Char.Link = int(FLinks.size() - 1);
            }
            return true;
        }
        if (word == "intbl") {
            s.Para.InTable = true;
            return true;
        }
        if (word == "trowd") {
            // A new row definition. The \cellx words that follow are only counted, as their
            // positions are not used.
            FRowColumns = 0;
            return true;
        }
        if (word == "cellx") {
            FRowColumns = std::min(FRowColumns + 1, FChapter->MaxTableColumns);
            return true;
        }
        if (word == "cell") {
            EndCell();
            return true;
        }
        if (word == "row") {
            // Only marks the row as ended. PlaceInTable adds the next row when content for it
            // comes, so that the table does not end in an empty row.
            if (FTable)
                FRowEnded = true;
            return true;
        }
        if (word == "nestcell") {
            // Nested tables are flattened into the outer cell: a tab after each inner cell, a line
            // break after each inner row.
            AddChar(QChar(u'\t'));
            return true;
        }
        if (word == "nestrow") {
            AddChar(kLineSeparator);
            return true;
        }
        return false;
    }

    // The target of a HYPERLINK field instruction (its first argument, quotes removed); empty
    // for any other field.
    QString HyperlinkTarget() const
    {
        const QString instruction = DecodeCodePage(FFieldInst, FCodePage).trimmed();
        if (!instruction.startsWith(QStringLiteral("HYPERLINK"), Qt::CaseInsensitive))
            return QString();
        // Skips the nine letters of HYPERLINK. From HYPERLINK "a b" \o "tip" the target is a b,
        // the text between the first two quotes.
        QString rest = instruction.mid(9).trimmed();
        // Switches such as \l (a bookmark) are not followed.
        if (rest.startsWith(u'\\'))
            return QString();
        if (rest.startsWith(u'"')) {
            const qsizetype end = rest.indexOf(u'"', 1);
            // Without a closing quote the whole rest is the target.
            return end > 0 ? rest.mid(1, end - 1) : rest.mid(1);
        }
        return rest.section(u' ', 0, 0);
    }

    void AddPictureHex(char c)
    {
        const int value = HexValue(c);
        // Line breaks and spaces between the digits end here, and a waiting half byte survives
        // them. At the cap the rest is dropped, which EndPicture recognises by the size.
        if (value < 0 || FPictData.size() >= FChapter->MaxPictureBytes)
            return;
        if (FPictNibble < 0) {
            FPictNibble = value;
            return;
        }
        // Two digits make one byte: "8" and then "9" give 8 * 16 + 9 = 137.
        FPictData.append(char(FPictNibble * 16 + value));
        FPictNibble = -1;
    }

    void AddPictureBytes(const QByteArray& bytes)
    {
        const qint64 room = FChapter->MaxPictureBytes - FPictData.size();
        if (room > 0)
            FPictData.append(bytes.left(qsizetype(std::min<qint64>(room, bytes.size()))));
    }

    void EndPicture()
    {
        QByteArray data;
        // The swap takes the data and leaves the field empty in one step, whichever way the method
        // returns.
        data.swap(FPictData);
        // Data that has reached the cap may have been cut off, so it is refused; the largest
        // picture accepted is one byte smaller. The second cap covers the pictures of the whole
        // document together.
        if ((FPictKind != pkPng && FPictKind != pkJpeg) || data.isEmpty()
            || data.size() >= FChapter->MaxPictureBytes
            || FPicturesBytes + data.size() > FChapter->MaxPicturesBytes)
            return;
        FPicturesBytes += data.size();
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, FPictKind == pkPng ? "png" : "jpeg");
        reader.setAutoTransform(false);
        // In megabytes: the image reader refuses a picture whose decoded form would need more.
        reader.setAllocationLimit(128);
        // The size comes from the picture's header, so an oversized one is refused before its
        // pixels are decoded.
        const QSize size = reader.size();
        const int side = FChapter->MaxPictureSide;
        if (!size.isValid() || size.width() > side || size.height() > side)
            return;
        QImage image;
        if (!reader.read(&image) || image.isNull())
            return;
        // The counter keeps the names unique in the document; the image format refers to the
        // picture by this name alone.
        const QString name = QStringLiteral("kolvex-rtf-picture:%1").arg(++FPictures);
        FDocument->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        // Twips at 96 pixels per inch are 15 a pixel.
        const double width = FPictGoalWidth > 0 ? FPictGoalWidth / 15.0 : image.width();
        const double height = FPictGoalHeight > 0 ? FPictGoalHeight / 15.0 : image.height();
        // A goal width of 1440 twips is 96 pixels, and with \picscalex50 it becomes 48. The result
        // is at least one pixel.
        format.setWidth(std::max(1.0, width * FPictScaleX / 100.0));
        format.setHeight(std::max(1.0, height * FPictScaleY / 100.0));
        PlaceInTable(Top().Para.InTable);
        FCursor.insertImage(format);
        FTextSinceLastPar = true;
        FLastPara = Top().Para;
    }

    // Puts the cursor where the next text of a paragraph goes: into the current cell of the open
    // table when the paragraph is one of a table (the table is begun or continued by a row),
    // behind the table when it is not.
    void PlaceInTable(bool inTable)
    {
        // Without chapter limits no table is ever opened, and the cursor stays where it is.
        if (!FChapter)
            return;
        // After a table has hit its cap, the rest of its text stays outside; the first paragraph
        // that is not in a table lifts this, so that a later table can open.
        if (!inTable || FTableFull) {
            if (!inTable)
                FTableFull = false;
            if (FTable)
                LeaveTable();
            return;
        }
        if (!FTable) {
            // Text marked \intbl without a row definition still gets a table of one column.
            const int columns = std::max(FRowColumns, 1);
            FTable = FCursor.insertTable(1, columns);
            FTableRow = 0;
            FTableCell = 0;
            FRowEnded = false;
            MoveToCell();
            return;
        }
        if (FRowEnded) {
            // Computed in 64 bits so that the product cannot overflow. With a cap of 100 cells and
            // 10 columns, ten rows fit, and the eleventh would make 110.
            if (qint64(FTable->rows() + 1) * FTable->columns() > FChapter->MaxTableCells) {
                // A table beyond the cap goes on as paragraphs behind it.
                LeaveTable();
                FTableFull = true;
                return;
            }
            FTable->appendRows(1);
            ++FTableRow;
            FTableCell = 0;
            FRowEnded = false;
            // A row defined with more cells widens the whole table when the cap allows; a row with
            // fewer leaves its last cells empty.
            if (FRowColumns > FTable->columns() && qint64(FTable->rows()) * FRowColumns <= FChapter->MaxTableCells)
                FTable->appendColumns(FRowColumns - FTable->columns());
            MoveToCell();
            return;
        }
        if (FTableCell >= FTable->columns()) {
            // Text of a cell beyond the row's columns: one more column while the caps allow,
            // else the last cell takes it.
            if (FTable->columns() < FChapter->MaxTableColumns
                && qint64(FTable->rows()) * (FTable->columns() + 1) <= FChapter->MaxTableCells)
                FTable->appendColumns(1);
            else
                FTableCell = FTable->columns() - 1;
            MoveToCell();
        }
    }

    void MoveToCell()
    {
        // Goes to the end of the cell, so that new text follows what the cell already holds.
        FCursor = FTable->cellAt(FTableRow, std::min(FTableCell, FTable->columns() - 1)).lastCursorPosition();
    }

    // Closes one cell. For "\trowd\cellx1\cellx2\intbl a\cell b\cell\row", a opens a table of one
    // row and two columns, the first \cell moves to column 1, the second leaves FTableCell at 2,
    // and \row marks the row as ended.
    void EndCell()
    {
        if (Top().Dest != dText)
            return;
        FlushText();
        // Called even when the cell has no text, so that an empty cell still opens its table or
        // row and keeps its column.
        PlaceInTable(true);
        if (!FTable) {
            // No table (beyond the cap): the cell ends as a paragraph.
            Paragraph();
            return;
        }
        // Formats the cell's last paragraph without opening another, as a cell needs no empty
        // paragraph at its end.
        FinishBlock(Top().Para);
        // The next cell's text goes into the next column; past the last one PlaceInTable adds
        // a column when more text of the row comes.
        ++FTableCell;
        if (FTableCell < FTable->columns())
            MoveToCell();
        FTextSinceLastPar = false;
    }

    void LeaveTable()
    {
        // Moves from the table's last position to the block behind it, which QTextDocument keeps
        // after every table.
        FCursor.setPosition(FTable->lastPosition());
        FCursor.movePosition(QTextCursor::NextBlock);
        FTable = nullptr;
        FRowEnded = false;
        // A list does not go on from a cell into the text behind the table.
        FLastList = nullptr;
    }

    // Whether the cursor's block directly follows a table (its paragraph mark is none of a
    // paragraph that could be removed).
    bool AfterTable() const
    {
        if (!FChapter)
            return false;
        // A copy of the cursor does the looking, so FCursor does not move.
        QTextCursor before(FCursor);
        before.movePosition(QTextCursor::StartOfBlock);
        if (!before.movePosition(QTextCursor::PreviousBlock))
            return false;
        return before.currentTable() != nullptr;
    }

    const QByteArray& FData;
    QTextDocument* FDocument;
    QTextCursor FCursor;
    int FCodePage;
    const TKolvexRtfChapterLimits* FChapter;
    int FMaxDepth;
    // Pictures and fields of chapters.
    TPictureKind FPictKind = pkNone;
    QByteArray FPictData;
    // The first digit of a byte that waits for its second; -1 when none does.
    int FPictNibble = -1;
    int FPictGoalWidth = 0;
    int FPictGoalHeight = 0;
    int FPictScaleX = 100;
    int FPictScaleY = 100;
    qint64 FPicturesBytes = 0;
    int FPictures = 0;
    QByteArray FFieldInst;
    // Only appended to, because character states hold indexes into it.
    QStringList FLinks;
    // The open table of a chapter.
    QTextTable* FTable = nullptr;
    int FTableRow = 0;
    int FTableCell = 0;
    int FRowColumns = 0;
    bool FRowEnded = false;
    bool FTableFull = false;
    std::vector<TGroupState> FStack;
    // Open groups that were too deep to be pushed on the stack.
    int FOverflow = 0;
    int FSkipCount = 0;
    bool FPendingStar = false;
    // Bytes that still wait for decoding; they always come after what FText holds.
    QByteArray FBytes;
    QString FText;
    bool FTextSinceLastPar = false;
    TParaState FLastPara;
    int FParagraphs = 0;
    // Font table.
    QHash<int, QString> FFonts;
    int FDefaultFont = 0;
    int FFontNumber = -1;
    QByteArray FFontName;
    // Colour table.
    QList<QColor> FColors;
    int FRed = 0;
    int FGreen = 0;
    int FBlue = 0;
    bool FColorSet = false;
    // The \pn group being read.
    TListStyle FPnStyle = lsNone;
    int FPnStart = 1;
    // The list the previous paragraph joined.
    QTextList* FLastList = nullptr;
    TListStyle FLastListStyle = lsNone;
    // Starts at -2 so that adding 1 matches no block number.
    int FLastListBlock = -2;
};

// ---------------------------------------------------------------------------------------------
// Writer

class TRtfWriter {
public:
    explicit TRtfWriter(const QTextDocument* document)
        : FDocument(document)
        , FCodePage(SystemCodePage())
    {
        const QFont font = document->defaultFont();
        FDefaultFamily = font.family();
        FDefaultPoints = font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
        // Registers the default family first, so that it gets number 0, to which \deff0 and the
        // \f0 of the list marks refer.
        FontIndex(FDefaultFamily);
    }

    QByteArray Write()
    {
        QByteArray body;
        // This also visits the blocks inside table cells, which are therefore written as ordinary
        // paragraphs.
        for (QTextBlock block = FDocument->begin(); block.isValid(); block = block.next())
            WriteBlock(block, body);
        QByteArray out = "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(FCodePage) + "\\deff0\\uc1{\\fonttbl";
        for (qsizetype i = 0; i < FFonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil " + Escaped(FFonts.at(i)) + ";}";
        out += "}";
        if (!FColors.isEmpty()) {
            // The leading ";" is the empty entry 0, which means no colour; ColorIndex therefore
            // counts from 1.
            out += "{\\colortbl ;";
            for (const QColor& color : std::as_const(FColors))
                out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
                    + "\\blue" + QByteArray::number(color.blue()) + ";";
            out += "}";
        }
        out += "\r\n\\viewkind4" + body + "}\r\n";
        return out;
    }

private:
    int FontIndex(const QString& family)
    {
        const qsizetype index = FFonts.indexOf(family);
        if (index >= 0)
            return int(index);
        FFonts.append(family);
        return int(FFonts.size() - 1);
    }

    int ColorIndex(const QColor& color)
    {
        // Transparency is dropped, since RTF colours have none; colours that differ only in it
        // share one entry.
        const QColor opaque(color.red(), color.green(), color.blue());
        const qsizetype index = FColors.indexOf(opaque);
        if (index >= 0)
            return int(index) + 1;
        FColors.append(opaque);
        return int(FColors.size());
    }

    static int Twips(qreal points) { return int(std::lround(points * 20.0)); }

    void WriteBlock(const QTextBlock& block, QByteArray& out)
    {
        const QTextBlockFormat format = block.blockFormat();
        // A reader carries paragraph properties on to the next paragraph, so each one starts from
        // the defaults and writes only what differs.
        out += "\\pard";
        const Qt::Alignment align = format.alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            out += "\\qc";
        else if (align & Qt::AlignRight)
            out += "\\qr";
        else if (align & Qt::AlignJustify)
            out += "\\qj";
        if (const int left = Twips(format.leftMargin()))
            out += "\\li" + QByteArray::number(left);
        if (const int right = Twips(format.rightMargin()))
            out += "\\ri" + QByteArray::number(right);
        if (const int first = Twips(format.textIndent()))
            out += "\\fi" + QByteArray::number(first);
        if (QTextList* list = block.textList()) {
            const QTextListFormat listFormat = list->format();
            const bool bullet = listFormat.style() == QTextListFormat::ListDisc
                || listFormat.style() == QTextListFormat::ListCircle
                || listFormat.style() == QTextListFormat::ListSquare;
            if (bullet) {
                // \pntext is the mark as plain text for readers that do not know \pn. The reader
                // above drops it and takes the style from the \pn group.
                out += "{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}";
            } else {
                const int start = listFormat.hasProperty(KolvexRtfListStartProperty)
                    ? listFormat.intProperty(KolvexRtfListStartProperty)
                    : 1;
                // itemNumber counts from 0: in a list that starts at 3, the second item gets 3 + 1
                // = 4.
                const int number = start + list->itemNumber(block);
                out += "{\\pntext\\f0 " + QByteArray::number(number) + ".\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart"
                    + QByteArray::number(start) + "\\pndec{\\pntxta.}}";
            }
        }
        QByteArray previousKey;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QByteArray key = CharProperties(fragment.charFormat());
            // The properties are written only where they change. The key starts empty and
            // CharProperties never returns an empty string, so the first fragment always writes
            // its own.
            if (key != previousKey) {
                // The space ends the last control word; without it, following letters or digits
                // would be read as part of that word.
                out += key + " ";
                previousKey = key;
            }
            out += Escaped(fragment.text());
        }
        // A paragraph without text still writes its font and size.
        if (previousKey.isEmpty())
            out += CharProperties(block.charFormat()) + " ";
        out += "\\par\r\n";
    }

    // Starts with \plain, so that the result describes the format completely and can be compared
    // as a key. As a side effect it enters fonts and colours in the tables of the header.
    QByteArray CharProperties(const QTextCharFormat& format)
    {
        QByteArray out = "\\plain";
        const QStringList families = format.fontFamilies().toStringList();
        const QString family = families.isEmpty() || families.first().isEmpty() ? FDefaultFamily : families.first();
        out += "\\f" + QByteArray::number(FontIndex(family));
        const qreal points = format.fontPointSize() > 0 ? format.fontPointSize() : FDefaultPoints;
        // 10.5 points become 21 half points. The minimum is 1, because the reader ignores \fs0.
        out += "\\fs" + QByteArray::number(std::max(1, int(std::lround(points * 2))));
        // RTF knows only bold or not: weights above medium are written as bold and come back as
        // QFont::Bold.
        if (format.fontWeight() > QFont::Medium)
            out += "\\b";
        if (format.fontItalic())
            out += "\\i";
        if (format.fontUnderline())
            out += "\\ul";
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
            out += "\\cf" + QByteArray::number(ColorIndex(format.foreground().color()));
        if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
            out += "\\highlight" + QByteArray::number(ColorIndex(format.background().color()));
        if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            out += "\\sub";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            out += "\\super";
        return out;
    }

    // The bytes of the character in the code page, or none when the code page lacks it.
    QByteArray CodePageBytes(QChar ch)
    {
        const auto found = FEncoded.constFind(ch.unicode());
        if (found != FEncoded.cend())
            return found.value();
        QByteArray bytes = EncodeCodePage(QString(ch), FCodePage);
        if (DecodeCodePage(bytes, FCodePage) != QString(ch))
            bytes.clear();
        FEncoded.insert(ch.unicode(), bytes);
        return bytes;
    }

    QByteArray Escaped(const QString& text)
    {
        static const char hex[] = "0123456789abcdef";
        QByteArray out;
        out.reserve(text.size());
        for (QChar ch : text) {
            const char16_t u = ch.unicode();
            // These three characters are RTF syntax and would otherwise open a group, close one or
            // start a control word.
            if (u == u'\\' || u == u'{' || u == u'}') {
                out += '\\';
                out += char(u);
            } else if (u == u'\t') {
                // The trailing space is the delimiter, as the next letter of the text would
                // otherwise join the word.
                out += "\\tab ";
            } else if (u == 0x2028) {
                out += "\\line ";
            } else if (u == 0x00A0) {
                out += "\\~";
            } else if (u < 0x20 || u == 0xFFFC) {
                // Control characters and embedded objects are no stored text.
            } else if (u < 0x80) {
                out += char(u);
            } else if (const QByteArray bytes = CodePageBytes(ch); !bytes.isEmpty()) {
                // A multi-byte character becomes one escape for each byte, which the reader
                // gathers again before decoding.
                for (char b : bytes) {
                    out += "\\'";
                    out += hex[(uchar(b) >> 4) & 0xF];
                    out += hex[uchar(b) & 0xF];
                }
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + "?";
            }
        }
        return out;
    }

    const QTextDocument* FDocument;
    int FCodePage;
    QString FDefaultFamily;
    qreal FDefaultPoints = 12.0;
    QStringList FFonts;
    QList<QColor> FColors;
    QHash<char16_t, QByteArray> FEncoded;
};

} // namespace
} // namespace KolvexRtf_impl

void KolvexRtfToDocument(const QByteArray& rtf, QTextDocument* document)
{
    using namespace KolvexRtf_impl;
    if (!document)
        return;
    // The readers insert at the start of the document and rely on it being empty.
    document->clear();
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        // Plain text: its lines become paragraphs; control characters are no stored text.
        QString text = DecodeSystemCodePage(rtf);
        // Line feeds are kept because setPlainText splits at them; the carriage return of a line
        // end is dropped.
        text.removeIf([](QChar ch) { return ch.unicode() < 0x20 ? ch != u'\t' && ch != u'\n' : ch.unicode() == 0xFFFC; });
        document->setPlainText(text);
        return;
    }
    TRtfReader reader(rtf, document);
    reader.Read();
}

void KolvexRtfChapterToDocument(const QByteArray& rtf, QTextDocument* document, const TKolvexRtfChapterLimits& limits)
{
    using namespace KolvexRtf_impl;
    if (!document)
        return;
    // Bytes that are no RTF take the plain text path of the other function, so the limits do not
    // apply to them.
    if (!rtf.trimmed().startsWith("{\\rtf")) {
        KolvexRtfToDocument(rtf, document);
        return;
    }
    document->clear();
    TRtfReader reader(rtf, document, &limits);
    reader.Read();
}

QByteArray KolvexDocumentToRtf(const QTextDocument* document)
{
    // A null document gives empty bytes, not an empty RTF document.
    if (!document)
        return {};
    return KolvexRtf_impl::TRtfWriter(document).Write();
}

void SetRichEditRTFString(const QString& Text, QTextDocument* RichEdit)
{
    KolvexRtfToDocument(EncodeSystemCodePage(Text), RichEdit);
}

QString GetRichEditRTFString(const QTextDocument* RichEdit)
{
    return DecodeSystemCodePage(KolvexDocumentToRtf(RichEdit));
}
