#pragma once

#include "tests/dictionaries/TK_DictionaryRegistration_fixture.h"

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <ostream>

// Readable texts in the failure messages.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

class TKClass_KolvexObject;
class TKClass_Table;
class TKClass_UGL_Borehole;
class TKClass_UGL_Conf;
class TKClass_UGL_GroundType;
class TKClass_UGL_Layer;
class TKClass_UGL_Sample;
class TKClass_UGL_SubLayer;
class TUGLConfigs;

// The configurable layer description in a temporary installation: the dictionary registration,
// the system structures, the layer-description classes and the ground-description configuration
// "K1GROUND" of the system folder, loaded:
//
//   standard 3 "DIN", interbedding dictionary "UGLINT" (codes "no" "einheitlich", "w"
//   "wechsellagernd", "x" "mit
//   Lagen"); sample test types "KP,SP";
//   properties 12 "Grain" (dictionary "UGLGRAIN": "S" Sand, "G" Kies, "u" schluffig, "gr" grau
//   with texts in the languages 8 "grigio" and 22 "серый", masculine, adapted; "hl" hell, feminine
//   in 8 "chiara" and 22 "светлая", adapted; "$TRMINUS" "bis", "$TRPLUS" "und" (22 "и прочий");
//   type 1 "Hauptart" on "S" and "G"; delimiters ",-+"), 13 "Remark" (free
//   text), 14 "Colour" (dictionary "UGLMISS", not registered);
//   ground types 1 "Sand" (code "S"; links 12 required in main layers, 13, 14; display macro
//   "Sand $12$") and 2 "Clay" (code "T"; links 13, 12);
//   the default sheets write "<From>-<To> <Unit>: " and the ground types with their contents for
//   a main layer, "Sub " and the ground-type names for a sub-layer; the special style "Short"
//   ("SHORTDESC", language 22) writes the ground-type codes.
// Standard 5 "EN" follows with no ground types.
class UGLFixture : public DictionaryRegistrationFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    // The configuration before it is saved (the test may change it), and as loaded.
    static TKOwned<TKClass_UGL_Conf> MakeConfiguration();
    // Saves the configuration as the system's "K1GROUND" and loads it again.
    void InstallConfiguration(TKClass_UGL_Conf& Configuration);
    TKClass_UGL_Conf* Config() const;

    // A free-standing borehole of standard 3.
    static TKOwned<TKClass_UGL_Borehole> NewBorehole();
    // Appends a main layer to the borehole's (or the sample's) list with the bottom and, when
    // GroundTypeId is not 0, its main ground type.
    static TKClass_UGL_Layer* AddLayer(TKClass_UGL_Borehole& Borehole, double Bottom, quint16 GroundTypeId = 0);
    static TKClass_UGL_Layer* AddSampleLayer(TKClass_UGL_Sample& Sample, double Bottom, quint16 GroundTypeId = 0);
    static TKClass_UGL_SubLayer* AddSubLayer(TKClass_UGL_Layer& Layer);
    static TKClass_UGL_Sample* AddSample(TKClass_UGL_Borehole& Borehole, const QString& INVID, double Top,
                                         double Bottom, const QString& Type = QStringLiteral("KP"));
    // Sets the ground type's id, completes its values and sets the value of the property.
    static void SetGroundType(TKClass_UGL_GroundType& GroundType, quint16 Id);
    static void SetValue(TKClass_UGL_GroundType& GroundType, quint16 PropertyId, const QString& Value);

    // An object of type "K1BORLOG" (project AB1234, number 7) with the tables "K1GROUND" (the
    // layer structure of the configuration, class data) and "K1SAMPLE" (type 9: INVID 2, top 3,
    // bottom 4, name 5, date 6, TESTTYPE 7); "K1GROUND" is created, its class data a borehole.
    // WithClassTable adds the ordinary layer table "K1SRCLAS" (type 2: LOCID 0, RECID 1, the
    // bottom DEPTH 2, ROCK 3), not created; DepthNumberedClasses makes it depth-numbered (LOCID 0,
    // RECID 1, LAYERID 2, LAYERCNTR 3, DEPTHFROM 4, DEPTHTO 5, ROCK 6).
    TKOwned<TKClass_KolvexObject> NewObject(bool WithClassTable = false, bool DepthNumberedClasses = false) const;
    static TKClass_UGL_Borehole* BoreholeOf(TKClass_KolvexObject& Object);
    // Appends a sample record.
    static void AddSampleRecord(TKClass_KolvexObject& Object, const QString& INVID, const QString& Top,
                                const QString& Bottom, const QString& Name, const QString& TestType);

    TUGLConfigs* Configs = nullptr;
};
