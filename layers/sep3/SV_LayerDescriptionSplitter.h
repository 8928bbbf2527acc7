#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// One coded field text of an older layer description cut into its codes and the one-character
// delimiters between them, with the two corrections made on the text before it is parsed: main
// and secondary rock around the semicolon, and the short forms of transitions and of the "Z:l:",
// "Z:FL:" and "Z:Fl:" entries.
//
// Delimiter k stands after code k; after SetText of a non-empty text there is one code more than
// delimiters (a delimiter may have been emptied by a correction).
class TLayerDescriptionSplitter {
public:
    TLayerDescriptionSplitter();

    // The main-rock forms (entry i of Uppers) of the secondary-rock forms (entry i of Lowers);
    // case-sensitive, empty unless the converter fills them.
    TStringList& Uppers() { return m_Uppers; }
    TStringList& Lowers() { return m_Lowers; }
    // True: "(", ")", ",", "-" and ";" delimit; false: ",", "-" and ";" only (brackets stay inside
    // the codes, as in the stratigraphy).
    bool UseBrackets() const { return m_UseBrackets; }
    void SetUseBrackets(bool value) { m_UseBrackets = value; }

    const QStringList& Codes() const { return m_Codes; }
    const QStringList& Delimiters() const { return m_Delimiters; }
    // The index of the last ";" delimiter, -1 without one.
    int Semikolon() const { return m_Semikolon; }

    void SetText(const QString& AText);
    // Codes and delimiters joined again; after the last code only a ")" delimiter.
    QString GetText() const;
    // Codes before the last ";" found among the secondary-rock forms become main rock (9122),
    // then the codes after it found among the main-rock forms become secondary rock (9271) up to
    // the first that is not; without ";" at most the first code becomes main rock. One message
    // per change; whether anything changed.
    bool CheckMainRock(TStringList& AnActionList);
    // Expands the short forms ("U2-3" to "U2-U3", "Z:l:xy" to "du(xy)", "Z:l:-xy" to "duh(xy)",
    // "Z:FL:ab-cd" to "Z:FL(ab-cd)", "G:xy-ab" to "G:xy-G:ab"); whether anything changed. The
    // list is not written.
    bool CheckUebergang(TStringList& AnActionList);
    // The code listed before the code in a comma enumeration (a "voe" between passed over), or
    // an empty text.
    QString FindPreviousInAufz(const QString& ACode) const;
    // Every code equal to the old one becomes the new one.
    void ChangeCode(const QString& AOldCode, const QString& ANewCode);
    // Deletes the first code equal to AFirstCode with a delimiter next to it, and with a second
    // code other than "ldsDelOnlyOne" the codes after it up to the first code equal to the
    // second one, which stays. Brackets go in pairs, so the rest stays balanced.
    void DeleteRange(const QString& AFirstCode, const QString& ASecondCode);

private:
    bool IsDelimiter(QChar c) const;

    TStringList m_Uppers;
    TStringList m_Lowers;
    QStringList m_Codes;
    QStringList m_Delimiters;
    int m_Semikolon = -1;
    bool m_UseBrackets = true;
};
