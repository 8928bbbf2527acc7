#pragma once

#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

class TKClass_KolvexConfig;

// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

// The real class-id table and message texts, and a fresh installation folder per test: the
// executable is taken to lie in Root + "PROGRAM/", so the application folder is Root. Every
// test ends with the program configuration freed, the command line, the user-name source and
// the date and format settings back at their defaults.
class KolvexConfigTest : public MessagesFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // The installation folder with a trailing "/".
    QString Root() const;
    // The path below the installation folder.
    QString Path(const QString& relative) const;
    // Writes the file (with its folders) below the installation folder; returns its path.
    QString Write(const QString& relative, const QByteArray& content);
    QString MakeFolder(const QString& relative);
    // The content of a file below the installation folder as lines, without the line ends.
    QStringList Lines(const QString& relative) const;

    // The command line of the start (without the program name).
    void SetArguments(const QStringList& arguments);
    // Writes Root + "KOLVEX.INI" (nothing for a null text) and creates the program configuration
    // with an empty folder, as the main window does; returns it.
    TKClass_KolvexConfig* Create(const QByteArray& iniText);
    // Frees the program configuration and creates it again over the same files.
    TKClass_KolvexConfig* Recreate();

    QTemporaryDir Dir;
    QStringList Arguments;
};

// The main ini file with the given sections, each a name and its lines.
QByteArray IniText(std::initializer_list<std::pair<const char*, QStringList>> sections);
