#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/util/KolvexInteraction.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "queries/layer/KolvexLayerQueryServices.h"
#include "tables/KolvexTableServices.h"
#include "tests/dictionaries/Dictionaries_fixture.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <memory>

class TKClass_SVQ_Clausel;
class TKClass_SVQ_Clausels;
class TKClass_SVQ_Definitions;
class TKClass_SVQ_Execute;
class TKClass_SVQ_LayerQuery;
class TKClass_SVQ_Layers;

// A layer query as its parts see it: the object type, the layer table, its definitions as
// child 4 and its execute part as child 5, and answers of its checks set by the test, which records what it was asked.
class TKClass_TestLayerQuery : public TK_Kolvex, public IKolvexLayerQuery {
    TK_DECLARE_CLASS(TKClass_TestLayerQuery, TK_Kolvex)
public:
    QString ObjectTypeDesc() const override { return ObjectType; }
    QString LayerTabDesc() const override { return LayerTable; }
    bool ClassificationParamsHasThisID(quint16 AnID) override
    {
        AskedIDs.append(AnID);
        return UsedIDs.contains(AnID);
    }
    QString GetLayerDefSyntaxMsg(const QString& Inhalt) override
    {
        Asked.append(QStringLiteral("syntax ") + Inhalt);
        return SyntaxMessage;
    }
    bool CheckLayerIDList(const QString& IDs) override
    {
        Asked.append(QStringLiteral("ids ") + IDs);
        return !InvalidIDLists.contains(IDs);
    }
    bool HasLayerWithSearchMain(const QString& IDs, QString& LayerID) override
    {
        Asked.append(QStringLiteral("main-only ") + IDs);
        LayerID = MainOnlyLayers.value(IDs, QStringLiteral("?"));
        return MainOnlyLayers.contains(IDs);
    }
    bool IsThisLayerIDInSubLayerDef(quint16 AnID, QString& LayerID) override
    {
        Asked.append(QStringLiteral("confines ") + QString::number(AnID));
        LayerID = ConfiningLayer;
        return !ConfiningLayer.isEmpty();
    }
    qint32 CanDeleteThisLayerID(quint16 AnID) override
    {
        Asked.append(QStringLiteral("delete ") + QString::number(AnID));
        return DeleteReason;
    }
    bool CheckPaketIDList(const QString& IDs) override
    {
        Asked.append(QStringLiteral("packet ids ") + IDs);
        return !InvalidIDLists.contains(IDs);
    }
    bool CheckFolgeIDList(const QString& IDs) override
    {
        Asked.append(QStringLiteral("sequence ids ") + IDs);
        return !InvalidIDLists.contains(IDs);
    }
    bool CheckGeneralSchichtIDs(const QString& IDs, QString& PaketName) override
    {
        Asked.append(QStringLiteral("shared ") + IDs);
        PaketName = SharingPaket;
        return SharingPaket.isEmpty();
    }
    qint32 CanDeleteThisGeneralID(quint16 AnID) override
    {
        Asked.append(QStringLiteral("delete generalisation ") + QString::number(AnID));
        return GeneralDeleteReason;
    }
    qint32 CanDeleteThisPaketID(quint16 AnID) override
    {
        Asked.append(QStringLiteral("delete packet ") + QString::number(AnID));
        return PaketDeleteReason;
    }
    qint32 CanDeleteThisFolgeID(quint16 AnID) override
    {
        Asked.append(QStringLiteral("delete sequence ") + QString::number(AnID));
        return FolgeDeleteReason;
    }

    TKClass_SVQ_Definitions* Definitions() const;
    TKClass_SVQ_Execute* Execute() const;
    TKClass_SVQ_Clausels* Clausels() const;
    TKClass_SVQ_Layers* Layers() const;

    QString ObjectType = QStringLiteral("ABDBSEP3");
    QString LayerTable = QStringLiteral("LAYERS");
    QList<quint16> UsedIDs;
    QList<quint16> AskedIDs;
    // The answers of the checks: the syntax message, the id texts that name an unknown layer
    // definition, packet or sequence, the id texts with a definition searching only main layers
    // (with its description), the definition confining sub-layers by any id, the reasons to keep
    // a layer definition, a generalisation, a packet and a sequence, the packet sharing layer
    // definitions with another (none: no packet does).
    QString SyntaxMessage;
    QStringList InvalidIDLists;
    QHash<QString, QString> MainOnlyLayers;
    QString ConfiningLayer;
    qint32 DeleteReason = 0;
    qint32 GeneralDeleteReason = 0;
    qint32 PaketDeleteReason = 0;
    qint32 FolgeDeleteReason = 0;
    QString SharingPaket;
    // Every check asked, as "syntax <formula>", "ids <ids>", "packet ids <ids>", "sequence ids
    // <ids>", "shared <ids>", "main-only <ids>", "confines <id>", "delete <id>", "delete
    // generalisation <id>", "delete packet <id>" and "delete sequence <id>".
    QStringList Asked;

protected:
    TKClass_TestLayerQuery() = default;
    void InitProperties() override;
};

// A layer query of the object type "ABDBSEP3" with the sign library "SEP3" and every kind of
// part, each value away from its default:
//   conditions   1 "Sand" (PETRO "S"), 2 "Kies" (PETRO "G")
//   definitions  1 "Sand" "$1:" (result code 101, formula "$%MAECHT$ * 2"), 2 "Kies" "$2:"
//                (102), 3 "Sand und Kies" "$1: AND $2:" searching main layers only, 4 "Sand
//                mit Kies" "$1:" asking a sub-layer of definition 2
//   packets      1 "Sande" (1, 3; thickness 0.5 to 10, formula "$%MAECHT$ + $Par$", storeys
//                1, 3), 2 "Kiese" (2; combined across at most 2 enclosed packets), 3 "Gemenge"
//                (1, 2)
//   sequences    1 "Sand auf Kies" (1, 0, 2; depth interval 2 to 30, below the ground water),
//                2 "Kies auf Gemenge" (2, 3)
//   classifications 1 "Alle" (0), 2 "Sande" (1, 3); generalisations 1 "Quartär" (1, 2), 2 "Alle
//                Pakete" (0); profile types 1 "Terrassen" (1), 2 "Alle Folgen" (0)
//   calculations 1 "Mächtigkeit Kies" over definition 2, 2 "Paketsumme" over packet 1 of
//                generalisation 1; geothermal operation 1 "Entzug" over classification 1
TKOwned<TKClass_SVQ_LayerQuery> FilledLayerQuery();

// A registration over the dictionaries the fixture owns, found ignoring case.
class TLayerQueryDictionaries : public IKolvexDictionaryRegistration {
public:
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        return Dictionaries.value(descriptor.toUpper());
    }
    QHash<QString, TKClass_Dictionary*> Dictionaries;
};

// What the editor shows of an object: its name, image and help topic.
struct TSVQ_Presentation {
    const TK_Kolvex* Object;
    QString Name;
    qint32 Image;
    qint32 Help;
};
void ExpectPresentations(std::initializer_list<TSVQ_Presentation> Rows);

// The SEP3 dictionary "S3PETRO" (delimiters ",()-+") with a code tree:
//   Sande [SAND]: S Sand, below it fS Feinsand (below it fSe Feinstsand), mS Mittelsand and
//                 gS Grobsand
//   Kiese [KIES]: G Kies
//   Beimengungen [BEIM]: u schluffig, t tonig, h humos
// and St Steine outside the tree. Every code but St takes a quantity digit (1 to 5); a certainty
// marker ("!" or "?") may follow. The layer-query classes (with the fill signs of the graphics
// primitives and the previous version's layer-query records) and a recording interaction are
// installed.
class QueriesLayerFixture : public DictionaryFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterClasses() override;

    // A condition on the field "PETRO" with the search codes, prepared.
    static TKOwned<TKClass_SVQ_Clausel> NewClausel(const QString& SingleDef);
    // A layer query with one condition on "PETRO"; the condition, prepared, in Condition.
    TKOwned<TKClass_TestLayerQuery> NewLayerQuery(TKClass_SVQ_Clausel*& Condition) const;
    // The condition on the value, parsed with the petrography dictionary into a fresh tree.
    static bool Evaluate(const TKClass_SVQ_Clausel& Condition, const QString& Value);
    // The message of the object's failed check (which must name the object); empty when it is
    // valid.
    static QString Invalid(TK_Kolvex& Object);

    TKClass_Dictionary* Petro = nullptr;
    TLayerQueryDictionaries Registration;
    TKRecordingInteraction Interaction;

private:
    TKOwned<TKClass_Dictionary> FPetro;
    IKolvexDictionaryRegistration* FPreviousRegistration = nullptr;
    std::unique_ptr<TKInteractionGuard> FInteractionGuard;
};
