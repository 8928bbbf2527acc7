#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_Table;

// The measuring-point link of a measurement import (class id 1156): the source field that
// names the measuring point (property 1) and the link table (child 2) with the columns
// "$%MESPOINTLINK" (the point's identifier, coded by the import's measuring-point dictionary)
// and "$%MESPOINTLINKSOURCE" (the source value).
//
// The measuring points offered are kept by the object and, when a dictionary registration is
// installed, registered as an in-memory dictionary of the object's own name ("%IMDIMD" and the
// object's number), so two imports never unload each other's points.
class TKClass_KMesImportMesPointLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KMesImportMesPointLink, TK_Kolvex)
public:
    static constexpr quint8 PropLinkField = 1;
    static constexpr quint8 ObjLinkTable = 2;
    static constexpr qint32 ColMesPoint = 0;
    static constexpr qint32 ColSource = 1;

    QString LinkField() const { return GetPVString(PropLinkField); }
    void SetLinkField(const QString& value) { SetPVString(PropLinkField, value); }
    TKClass_Table* LinkTable() const;

    // The name of this object's measuring-point dictionary.
    QString MesPointDictionary() const { return FDictionary; }
    // The measuring points offered: identifier and name.
    const QList<QPair<QString, QString>>& MesPoints() const { return FMesPoints; }
    // The name of an offered point; empty when the identifier is none.
    QString MesPointName(const QString& identifier) const;
    bool IsMesPoint(const QString& identifier) const;

    // From lines "identifier<TAB>name": the offered points (and their dictionary), then the
    // column widths. Nothing happens for an empty list.
    void SetupMesPoints(const QStringList& lines);
    // The distinct, trimmed, non-empty values of the link field of the table; empty when the
    // table lacks the field (or there is none).
    void SetupDataSourceItems(const TKClass_Table* sourceTable);
    const QStringList& SourceItems() const { return FSourceItems; }
    // Display widths of the two columns from the longest point name L: L and 75 - L while L is
    // below 39, else 37 each.
    void SetupColumnWidths();

    void AddLink(const QString& mesPoint, const QString& sourceValue);
    // Links each unlinked point with the first unlinked source value equal (ignoring case) to
    // its identifier or its name; true when a link was made.
    bool AutoLink();
    // The row's point is offered and its source value is among the source items.
    bool IsValidLink(qsizetype row) const;
    // Deletes the rows that are not valid; true when one was deleted.
    bool DeleteInvalid();
    bool HasMesPointKolvex(const QString& mesPoint) const;
    bool HasMesPointDataSource(const QString& sourceValue) const;
    // Empties the link table and reads lines name=value: the texts before and after the first
    // "=" right-trimmed, the source side without one leading and one trailing single quote; the
    // source is the right side when SourceRight is set, else the left. A link is added when both
    // are non-empty. Returns the right-trimmed text before "=" of the first line.
    QString ImportLinks(const QStringList& lines, bool SourceRight);
    // The links as pairs of source value and point, in row order.
    QList<QPair<QString, QString>> GetLinkItems() const;
    // The point linked to the source value (ignoring case); empty when none.
    QString FindMesPoint(const QString& sourceValue) const;
    // After links were added by code: the link field is set and the linked values count as
    // source items and the linked points as offered points.
    void PrepareAddedLinks(const QString& linkField);

protected:
    TKClass_KMesImportMesPointLink() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void AfterInitProperties() override;

private:
    void RegisterDictionary() const;

    QString FDictionary;
    QList<QPair<QString, QString>> FMesPoints;
    QStringList FSourceItems;
    bool FDictionaryRegistered = false;
};

void RegisterKMesImportMesPointLinkClasses();

constexpr quint16 KMesImportMesPointLinkClassID = 1156;
