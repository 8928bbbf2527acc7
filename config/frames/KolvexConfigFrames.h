#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <span>

// The widget part of the configuration: the texts of the grid, filter, tree-list and date views
// in the user's language, and the configuration's date words in the grid's date editors.

// One assignment of a grid text: the message, its form and the key of the grid text
// (ui/grid/KolvexCxGridTexts.h).
struct TKolvexGridTextAssignment {
    quint16 MessageID;
    const char16_t* Form;   // "plain", "dots", "parenthesized", "angled", "dotsparenthesized"
    const char16_t* Key;
};

// The 186 assignments in the order they are made (config/data/GridTextAssignments.tsv).
std::span<const TKolvexGridTextAssignment> KolvexGridTextAssignments();
// The text of the assignment's message in its form ("dots" adds "...", "parenthesized" puts it
// in parentheses, "angled" in angle brackets, "dotsparenthesized" both "..." and parentheses).
QString GridTextAssignmentText(const TKolvexGridTextAssignment& assignment);

// Sets the grid texts from the message texts in the user's language, in the order of the
// assignments, then lets the date editors build their word pattern again from the new texts and
// inserts the configuration's words (SmartDateWord) behind the word for the end of the month:
// "|'Ostern'|'Himmelfahrt'|'Pfingsten'|'Kolvex'|'jd'" directly after "|" + the text of message
// 1698 in single quotes. Without that word in the pattern the pattern stays as it was built.
void LocalizeGridResourceStrings();
// Step 3 of it on the pattern: inserts the configuration's words directly behind "|" + the text
// of message 1698 in single quotes; false, with the pattern unchanged, without that word.
bool InsertSmartDateWords(QString& Pattern);

// The editor frames of the library that the start routine names in the frame-class table (the
// registration item's frame aside).
QList<TK3PropertyFrameClass> ConfigFrameClasses();

// The start routine of the library (a step of the user-interface start): installs SmartDateWord
// as the date editors' word hook, adds the library's frames to the frame-class name index (before
// RegisterFrameClasses), keeps the grid texts in the user's language on every language change
// (the main window puts them into it at its first activation, LocalizeGridResourceStrings); installs the dialog that offers a missing object type for download
// (ObjectTypeNeeded) and posts main-window command 70 after object types were installed.
// StopConfigFrames undoes it.
void StartConfigFrames();
void StopConfigFrames();

class TKStartupSteps;
// The library's start-up steps: StartConfigFrames with the user interface (before the frame-class
// table is built), the long-help key of the configuration for the forms, and the registration of
// the library's commands with the method handler.
void RegisterConfigFramesStartupSteps(TKStartupSteps& Steps);
