#pragma once

#include <QtCore/QString>

#include <functional>

// The one way an archive document (a file or a link taken from a database) reaches the
// desktop. A database from elsewhere may point at anything, so:
//   - http and https links open directly;
//   - links of any other scheme open only after the user confirmed the shown target;
//   - files open only when their type is a viewable one (documents, pictures, plain text,
//     office files, media); executables, scripts, ".desktop" files and files with an exec bit
//     are refused.
enum TADCOpenDecision : quint8 {
    adcod_Open,     // hand over without asking
    adcod_Confirm,  // ask first
    adcod_Refuse,   // never hand over
};

// What happens with a target; Reason receives the cause of a refusal. A local "file:" URL is
// judged as its file.
TADCOpenDecision ADC_OpenDecision(const QString& Target, QString* Reason = nullptr);

// Opens the target as decided: raises 1044 naming the target (with the cause) for a refused one;
// false when the user declined a confirmation, true when handed over.
bool ADC_OpenDocumentTarget(const QString& Target);

// What hands a target over (default: links to the desktop's URL handler, files through
// OpenWithAssociatedProgram). Returns the previous one; an empty one restores the default.
using TADCOpenProc = std::function<void(const QString& Target, bool IsLink)>;
TADCOpenProc SetADCOpenProc(TADCOpenProc Proc);
