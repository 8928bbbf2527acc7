#pragma once

#include "core/model/TK_Kolvex.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

class TKClass_Pendra_Config;

// The link's classes with those of the configuration and the dictionaries registered, the real
// messages, and a program configuration over a folder of the test's own whose main ini file
// holds IniLines; no global link configuration.
class FoundationTest : public MessagesFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // Writes the main ini file and reads the program configuration again.
    void RereadIni(const QString& IniLines);
    // The configuration file the link reads at start.
    QString ConfigFileName() const;

    static QByteArray StreamBytes(TK_Kolvex& Object);

    QTemporaryDir Dir;
};

// A configuration with a full catalogue: two units, three unit systems ("Metric" for ground
// models and analyses, "Imperial" for foundations, "All" for everything), two input parameters,
// the ground behaviours "f" and "c" in the dictionary, a basic analysis "Bearing" with two models
// (norms: active default, inactive default, plain) and a post-processing analysis "Summary"
// depending on it, two foundation classes with their types, one type with a predefined
// foundation, and the version "3.1".
TKOwned<TKClass_Pendra_Config> MakeFullConfiguration();
