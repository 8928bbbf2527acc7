#pragma once

#include "tests/projects/Layers_fixture.h"

#include "core/legacy/KL3_Signs.h"
#include "core/model/KolvexTranslationTypes.h"

#include <QtCore/QHash>
#include <QtCore/QString>

class TKClass_Dictionary;
class TKClass_DictionaryCode;
class TKClass_KolvexObject;

// The sign library of language 1: sign 90 is an additional pattern (type 10), sign 91 of type
// 11, every other sign an ordinary pattern.
class TPictureSignRegistry : public IKolvexSignRegistry {
public:
    TSgnDrawType GetSignTypeByNumber(const QString& descriptor, qint32 number) const override;
};
class TPictureTranslationTypes : public IKolvexTranslationTypes {
public:
    bool HasTranslationType(quint16 id) const override { return id == 1; }
    QString GetSignTable(quint16 id) const override { return id == 1 ? QStringLiteral("SIGNS") : QString(); }
};

// A code of a fixture dictionary: sign properties, kind and graphic.
struct TPictureCode {
    const char16_t* Code;
    const char16_t* Long;
    const char16_t* Norm;
    quint8 Intensity = 0;
    quint16 Sign1 = 0;
    quint16 Sign2 = 0;
    quint8 Kind = 0;          // symbol-log group: 0 ordinary, 1 consistency, 2 ground water
    quint16 DrawType = 0;     // graphic type
    quint16 Symbol = 0;
    quint8 Width = 100;
    const char16_t* WidthRule = u"";
    quint32 Groups = 0;       // code group bits
    bool NoSign = false;      // the option to draw no sign
    bool Comma = false;       // the option to use commas
    quint32 BackColor = 0xFFFFFF;
};

// Layer and ground-water objects with the dictionary "SOILS" (language 1, delimiters ";,()-+" with ";" the main delimiter, external/internal codes,
// quantifiers 1 = 30 %, 2 = 15 % with the norm extension "%MACRON", 3 = 40 %; "-" translated
// " to " in long texts):
//   G gravel [G] intensity 10 sign 11; S sand [S] 10, 12; H stones [H] 10, 14; Y rock [Y] 12, 13;
//   C clay [C] 11, 15; M marl [M] 13, 16; u silty [u] 3, 21 (code group 1); t clayey [t] 3, 22
//   (code group 1); o organic [o] 3, 23; ma to mg minor components [ma..mg] 3, 61 to 67; A shells [A] 10, sign 90 (additional pattern);
//   X fill [X], draw no sign; B boulders [B] 10, 17, width rule "BWEN_GROBBODEN";
//   P part [P] 10, 18, width rule "20%-50%"; L list [L] 10, 19, width rule "G=40,S";
//   K1, K2, K3 consistencies (draw types 4, 5, 6; symbols 41, 42, 43);
//   W ground water of draw type 5, V ground water of draw type 3.
// "GWKIND" (language 1): codes "1", "2", "4", "7", "13" with their number as draw type.
class PicturesFixture : public LayersFixture {
protected:
    void RegisterClasses() override;
    void SetUp() override;
    void TearDown() override;

    static TKClass_Dictionary* AddCodes(const QString& Descriptor, const QString& Delimiters,
                                        std::initializer_list<TPictureCode> Codes);
    // An object of the type with the table LAY (type 2: DEPTH 2, SOIL 3 with "SOILS" for sign
    // levels 1 and 2, REM 4, GRBMIN 5, GRBMAX 6) and NUMB (type 2, depth-numbered: ... DEPTHTO 5,
    // SOIL 6 level 1, KONS 7), plus the tables given.
    static TKOwned<TKClass_KolvexObject> NewPictureObject(const QString& Type, const QList<TCustomerTable>& More = {},
                                                          const QStringList& GenData = {});
    // Sets the field's dictionary and sign levels (bit mask of levels 1 to 3).
    static void SetSignField(TKClass_KolvexObject& Object, const QString& Table, const QString& Field,
                             const QString& Dictionary, quint32 Levels);

    TPictureSignRegistry Signs;
    TPictureTranslationTypes Types;
};
