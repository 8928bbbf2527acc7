#pragma once

// STORED FORMAT: the stored system-password record and the link parameter code are read by
// other installations and the web portal. A change needs a round-trip test.

#include <QtCore/QString>

class TKCustomIniFile;

// ---- The system password ----
// The edit-security password is kept as a salted PBKDF2-HMAC-SHA256 hash, never reversibly:
//   "PBKDF2-SHA256$<iterations>$<salt, Base64>$<hash, Base64>"
// The salt is 16 random bytes drawn when the password is set, so every installation has its own;
// the hash is 32 bytes over the password's UTF-8 bytes. Verifying recomputes the hash with the
// record's salt and iterations and compares in constant time.

constexpr int SystemPasswordDefaultIterations = 600000;
// The iterations a record may name; records outside are refused (no hash is computed).
constexpr int SystemPasswordMinIterations = 1000;
constexpr int SystemPasswordMaxIterations = 10000000;

// The stored record of the password. Iterations outside the limits raise std::invalid_argument.
QString HashSystemPassword(const QString& password, int iterations = SystemPasswordDefaultIterations);
// Whether the password is the one of the record; false for an empty or malformed record.
bool VerifySystemPassword(const QString& storedRecord, const QString& password);
// Whether the text is a record of the form above (it says nothing about the password).
bool IsSystemPasswordRecord(const QString& text);

// In the main settings file: section "System", key "SysPassword". An empty password removes the
// key (the configuration has no password then).
void WriteSystemPassword(TKCustomIniFile& ini, const QString& password,
                         int iterations = SystemPasswordDefaultIterations);
bool HasSystemPassword(TKCustomIniFile& ini);
// False when no password is stored or the record is malformed.
bool CheckSystemPassword(TKCustomIniFile& ini, const QString& password);

// The rule the password dialog applies to a new password: only the letters A to Z and a to z
// and the digits 0 to 9 (message 2510 "Please only use letters and numbers for the
// password."). True for the empty text.
bool IsScrambleAlphabetText(const QString& text);

// ---- Link parameters for the web portal ----
// ScrambleTextWithPrefix hides the parameter text of a web-portal link from plain sight so that
// links are not edited by hand. It is obfuscation, not protection: anyone with the tables can
// reverse it, and the portal does exactly that with the same tables.
//
// The tables: a character set (at most 223 characters, each once), a code table of 223 distinct
// two-character codes (entry n is characters 2n-1 and 2n of one text), a two-letter prefix and
// a link offset. A character at position p (1-based) of the set is coded as the code table
// entry at the index offset + p, wrapped into 1..223.
struct TKLinkScrambleTables {
    QString CharacterSet;
    QString CodeTable;   // 446 characters
    QString Prefix;      // 2 characters
    qint32 Offset = 0;
};

// The built-in tables: the characters U+0020 to U+007E and U+00A0 to U+00FF, a code table of
// letters and digits only (so that coded links need no escaping), prefix "KS", offset 61.
const TKLinkScrambleTables& DefaultLinkScrambleTables();
// The tables in use (process-wide): the built-in ones until replaced.
const TKLinkScrambleTables& LinkScrambleTables();
// Raises EKolvexError for tables that break the rules above; the tables in use stay then.
void SetLinkScrambleTables(const TKLinkScrambleTables& tables);
void ResetLinkScrambleTables();
// Replaces the tables in use from an ini section, keys "CharacterSet" (ranges of hexadecimal
// code points such as "0020-007E,00A0-00FF"), "CodeTable", "Prefix" and "Offset"; a key that is
// missing keeps the built-in value. Raises EKolvexError as SetLinkScrambleTables.
void ReadLinkScrambleTables(TKCustomIniFile& ini, const QString& section);

// The prefix followed by two code characters per character of the text. A character outside the
// character set raises EKolvexError.
QString ScrambleTextWithPrefix(const QString& text);
