/*
 * Colours Visual Basic source line by line and sets up the script editor for it.
 * PrepareVBScriptEdit attaches the highlighter to the editor's document, after which Qt calls
 * highlightBlock for each text block that needs colouring. No block state is stored, so a line is
 * coloured from its own text alone and an open string does not reach into the next line.
 */
#include "graphics/logs/frames/KolvexVBHighlighter.h"

#include "dictionaries/frames/KolvexScriptEdit.h"
#include "graphics/primitives/TK_Font.h"

#include <QtCore/QSet>
#include <QtGui/QFont>
#include <QtGui/QPalette>
#include <QtGui/QTextDocument>

namespace KolvexVBHighlighter_impl {
namespace {

const QSet<QString>& Keywords()
{
    // Built once, on first use, and shared by all highlighters. Entries must be lower case because
    // IsKeyword lowers the word before the lookup.
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"and",      "as",     "boolean", "byref",  "byte",     "byval",    "call",     "case",    "const",
              "currency", "date",   "dim",     "do",     "double",   "each",     "else",     "elseif",  "empty",
              "end",      "enum",   "erase",   "error",  "exit",     "explicit", "false",    "for",     "function",
              "get",      "global", "gosub",   "goto",   "if",       "in",       "integer",  "is",      "let",
              "like",     "long",   "loop",    "me",     "mod",      "new",      "next",     "not",     "nothing",
              "null",     "object", "on",      "option", "optional", "or",       "preserve", "private", "property",
              "public",   "redim",  "resume",  "return", "select",   "set",      "single",   "static",  "step",
              "string",   "sub",    "then",    "to",     "true",     "type",     "until",    "variant", "wend",
              "while",    "with",   "xor"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

bool IsWordChar(QChar c)
{
    // Digits and the underscore count as part of a word, so "end_1" is looked up whole and its
    // "end" stays plain.
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace
} // namespace KolvexVBHighlighter_impl

TKolvexVBHighlighter::TKolvexVBHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    KeywordFormat.setForeground(QColor(0x00, 0x00, 0x80));
    KeywordFormat.setFontWeight(QFont::Bold);
    StringFormat.setForeground(QColor(0x80, 0x00, 0x00));
    CommentFormat.setForeground(QColor(0x00, 0x80, 0x00));
    CommentFormat.setFontItalic(true);
}

bool TKolvexVBHighlighter::IsKeyword(const QString& word)
{
    return KolvexVBHighlighter_impl::Keywords().contains(word.toLower());
}

void TKolvexVBHighlighter::highlightBlock(const QString& text)
{
    using KolvexVBHighlighter_impl::IsWordChar;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'"') {
            // To the closing quote; "" stays inside, an open string runs to the end.
            qsizetype end = i + 1;
            while (end < n) {
                if (text.at(end) != u'"') {
                    ++end;
                    continue;
                }
                // A doubled quote is skipped as a pair. For "a""b" the scan steps over the quotes
                // at 2 and 3, stops at the one at 5 and colours positions 0 to 5.
                if (end + 1 < n && text.at(end + 1) == u'"') {
                    end += 2;
                    continue;
                }
                ++end;
                break;
            }
            setFormat(int(i), int(end - i), StringFormat);
            i = end;
            continue;
        }
        // Reached outside strings only, as the branch above consumes a string whole; an apostrophe
        // in quotes therefore starts no comment.
        if (c == u'\'') {
            setFormat(int(i), int(n - i), CommentFormat);
            return;
        }
        if (IsWordChar(c)) {
            qsizetype end = i;
            while (end < n && IsWordChar(text.at(end)))
                ++end;
            const QString word = text.mid(i, end - i);
            // Tested on the whole word, so "remark" does not start a comment. The keyword set has
            // no "rem", as this branch returns first.
            if (word.compare(u"rem", Qt::CaseInsensitive) == 0) {
                setFormat(int(i), int(n - i), CommentFormat);
                return;
            }
            if (IsKeyword(word))
                setFormat(int(i), int(end - i), KeywordFormat);
            i = end;
            continue;
        }
        ++i;
    }
}

TKolvexVBHighlighter* PrepareVBScriptEdit(TKolvexScriptEdit* Edit)
{
    const QString face = QStringLiteral("Courier New");
    InstallKolvexFontSubstitutes();
    const QString family = KolvexFontFamily(face);
    QFont font;
    // The requested face stays first and the mapped family serves as fallback; if both names are
    // equal, the list holds it once.
    font.setFamilies(family.compare(face, Qt::CaseInsensitive) == 0 ? QStringList{family} : QStringList{face, family});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    Edit->setFont(font);
    QPalette colours = Edit->palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    Edit->setPalette(colours);
    return new TKolvexVBHighlighter(Edit->document());
}
